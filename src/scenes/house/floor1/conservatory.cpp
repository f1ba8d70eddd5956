// The conservatory: glass to the north and east over the yard and the fields, the plants long dead in
// their pots, the tiles cracked by frost.

#include "art/furniture_B.h"
#include "scenes/house/floor1/ground_floor.h"

namespace nl::scenes::house {

using namespace kit;

void conservatory(World& w, GroundFloor& g) {
    Room room(w, "Conservatory", {16 + kShared, 0, 4 + kShared}, {28, kRoomHeight, 20});
    room.ceiling();
    palette(room, {0.9f, 0.92f, 0.85f}, {0.8f, 0.62f, 0.5f}, {0.85f, 0.88f, 0.82f});
    room.walls(Finish::Plaster);
    room.wall(west).door(along(room, west, 12), 2.2f, 4.5f);    // to the billiard room
    room.wall(south).door(along(room, south, 22), 2.2f, 4.5f);  // to the workshop
    threshold(room, west, along(room, west, 12), 2.2f, kShared);
    threshold(room, south, along(room, south, 22), 2.2f, kShared);
    // Glass nearly the whole height of the outer walls.
    room.wall(north).window(room.size().x * 0.5f, 9.0f, 0.9f, 4.4f);
    room.wall(east).window(room.size().z * 0.5f, 13.0f, 0.9f, 4.4f);

    room.floor(Surface::Tile);
    room.add(art::plantStand(), against(north, 3.0f), "PlantStand");
    room.add(art::plantStand(), against(east, 4.0f));
    room.add(art::pottingBench(), against(west, 4.0f), "PottingBench");
    room.add(art::armchair(), at(7.0f, 5.0f, -30));
    room.add(art::table(), at(5.2f, 5.6f, 15));

    room.lamp(tableLamp({5.2f, 1.35f, 5.6f}));

    g.conservatory = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
