// The pantry: a cold whitewashed cell of shelves between the kitchen, the dining room and the back
// hall, the way the dishes went round.

#include "art/furniture_B.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/kit/doors.h"

namespace nl::scenes::house {

using namespace kit;

void pantry(World& w, GroundFloor& g) {
    Room room(w, "Pantry", {-12 + kShared, 0, -4 + kShared}, {-4 - kShared, kRoomHeight, 4 - kShared});
    room.ceiling();
    palette(room, {0.78f, 0.84f, 0.92f}, {0.75f, 0.75f, 0.78f}, {0.65f, 0.65f, 0.6f});
    room.walls(Finish::Plaster);
    room.wall(west).door(along(room, west, 0), 2.2f, 4.5f);                   // to the kitchen
    room.wall(east).door(DoorKind::Inner, along(room, east, 0), 2.2f, 4.5f);  // to the back hall
    room.wall(south).door(along(room, south, -8), 2.2f, 4.5f);                // to the dining room
    threshold(room, west, along(room, west, 0), 2.2f, kShared);
    threshold(room, east, along(room, east, 0), 2.2f, kShared);
    threshold(room, south, along(room, south, -8), 2.2f, kShared);

    room.floor(Surface::Stone);
    room.add(art::larderShelves(), against(north, 1.8f), "Shelves_Pantry");
    room.add(art::larderShelves(), against(north, room.size().x - 1.8f), "Shelves_Pantry2");
    room.addLoose(art::crate(), at(6.9f, 1.0f, 8), 4);

    room.lamp(hanging(4, 3.6f, 2.0f));

    g.pantry = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
