// The dining room: a table laid for eight that nobody has eaten at in years, the runner grey with dust
// and the candles burnt to stubs. Red paper, dark timber overhead.

#include "art/falling_props.h"
#include "art/furniture_B.h"
#include "art/sound/falls.h"
#include "scenes/house/falling.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/kit/doors.h"

namespace nl::scenes::house {

using namespace kit;

void diningRoom(World& w) {
    Room room(w, "DiningRoom", {-16 + kShared, 0, -20}, {-4 - kAgainst, kRoomHeight, -4 - kShared});
    room.ceiling(Surface::Ceiling);
    palette(room, {0.85f, 0.5f, 0.45f}, {0.55f, 0.42f, 0.35f}, {0.6f, 0.42f, 0.35f});
    room.walls(Finish::Papered);
    room.wall(west).door(along(room, west, -12), 2.2f, 4.5f);                    // to the parlour
    room.wall(east).door(along(room, east, -10), 2.2f, 4.5f);                    // to the hall
    room.wall(north).door(DoorKind::Inner, along(room, north, -8), 2.2f, 4.5f);  // to the pantry
    room.wall(south).window(along(room, south, -10), 2.4f);
    threshold(room, west, along(room, west, -12), 2.2f, kShared);
    threshold(room, east, along(room, east, -10), 2.2f, kAgainst);
    threshold(room, north, along(room, north, -8), 2.2f, kShared);

    room.floor().beams(3);

    // The table runs across the window end; the floor between the three doors is left clear, where
    // Bob comes into the house.
    const float cx = room.size().x * 0.5f, tz = 4.2f;
    room.add(art::diningTable(), at(cx, tz, 0), "DiningTable");
    for (float x : {-2.2f, 0.0f, 2.2f})
        for (float side : {-1.0f, 1.0f})
            room.add(art::chair(), at(cx + x, tz + side * 1.9f, side < 0 ? 0.0f : 180.0f),
                     x == 0 && side > 0 ? "CarverChair" : "");
    // A bottle left at the door end of the table: an elbow going by sends it on to the boards.
    const art::Prop& table = art::diningTable();
    knockable(room, falling::Piece::BottleTable, art::falling::bottle(),
              at(cx + table.size.x / 2 - 0.3f, tz + table.size.z / 2 - 0.12f), sounds::bottleFall(),
              {.lift = table.size.y, .mass = 0.8f});
    room.add(art::sideboard(), against(west, along(room, west, -16.8f)), "Sideboard_Dining");
    room.add(doors::chestOfDrawers(3), against(east, along(room, east, -15.6f)), "Drawers_Dining");
    room.hangPicture(east, along(room, east, -15.6f), 3.2f, 1.4f, 1.0f);
    room.hangPicture(west, along(room, west, -7.5f), 3.0f, 1.2f, 1.6f);

    room.lamp(hanging(cx - 1.8f, tz, 1.6f));
    room.lamp(hanging(cx + 1.8f, tz, 1.6f));
    // The wall light at the door end, where the table lamps do not reach and Bob comes in.
    room.lamp(sconce(west, along(room, west, -5.4f), 3.4f).burning(1.5f));

    room.build();
}

}  // namespace nl::scenes::house
