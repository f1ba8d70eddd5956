// The workshop in the east wing: brick walls, a bench as thick as a sleeper, the tools on their
// board; the scale on the wall and its beam, the refill station by the door, and in the south wall
// the steel door of the store that only opens when the power is off.

#include "art/furniture_B.h"
#include "scenes/actors/hub.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/plan.h"
#include "scenes/kit/doors.h"

namespace nl::scenes::house {

using namespace kit;

void workshop(World& w) {
    Room room(w, "Workshop", {16 + kAgainst, 0, -12 + kShared}, {28, kRoomHeight, 4 - kShared});
    room.ceiling(Surface::Boards);
    palette(room, {0.85f, 0.62f, 0.5f}, {0.62f, 0.58f, 0.52f}, {0.6f, 0.55f, 0.45f});
    room.walls(Finish::Brick);
    room.wall(west).door(along(room, west, 0), 2.2f, 4.5f);                      // to the cloakroom
    room.wall(north).door(DoorKind::Inner, along(room, north, 22), 2.2f, 4.5f);  // to the conservatory
    // The store's electric door, shut until the power is cut.
    room.wall(south).door(DoorKind::Electric, along(room, south, plan::kElectricDoor.x),
                          plan::kElectricDoor.width, 4.5f);
    threshold(room, west, along(room, west, 0), 2.2f, kAgainst);
    threshold(room, north, along(room, north, 22), 2.2f, kShared);
    threshold(room, south, along(room, south, plan::kElectricDoor.x), plan::kElectricDoor.width, kShared);
    room.wall(east).window(along(room, east, -2), 2.4f).window(along(room, east, -8), 2.4f);

    room.floor(Surface::Boards).beams(3);

    room.add(art::workbench(), against(east, along(room, east, -5)), "Workbench");
    room.add(art::toolBoard(), against(east, along(room, east, -5)));
    room.add(art::steelShelves(), against(north, along(room, north, 18.6f)), "Shelves_Workshop");
    room.add(doors::chestOfDrawers(3), against(south, along(room, south, 18)), "Drawers_Workshop");
    room.addLoose(art::crate(), at(1.6f, 8.8f, 15), 4);
    mark(w, room, "RevolverBlueprint", room.world({room.size().x - 1.2f, 1.5f, 10.2f}));
    // The gas refill stands with its back to the west wall, where its pipe comes through; what is
    // laid beside it goes by the mark.
    mark(w, room, "RefillStation", room.world({1.0f, 0, 3.2f}));
    makeRefillStation(w, room.world({0.45f, 0, 3.2f}), 90).setParent(&room.object());
    mark(w, room, "WallScale", {20.6f, 2.6f, -11.7f});
    mark(w, room, "WallScaleBeam", {20.6f, 3.6f, -11.7f});

    room.lamp(hanging(5, 7.5f, 1.2f));
    room.lamp(sconce(west, along(room, west, -8), 3.2f));

    room.build();
}

}  // namespace nl::scenes::house
