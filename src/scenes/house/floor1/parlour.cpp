// The parlour: the family's best room, kept for company that stopped coming. A cold grate, a sofa
// drawn up to it, and on the far wall the big radio set the old man still dances to.

#include "art/falling_props.h"
#include "art/furniture_B.h"
#include "art/sound/falls.h"
#include "scenes/house/falling.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/upstairs.h"
#include "scenes/kit/doors.h"

namespace nl::scenes::house {

using namespace kit;

void parlour(World& w) {
    Room room(w, "Parlour", {-28, 0, -20}, {-16 - kShared, kRoomHeight, -4 - kShared});
    room.ceiling(Surface::Ceiling);
    // The best room has the best paper: a rose damask, hung once the room is built.
    palette(room, {1.15f, 1.05f, 1.05f}, {0.7f, 0.55f, 0.45f}, {0.75f, 0.6f, 0.5f});
    room.walls(Finish::Papered);
    room.wall(east).door(DoorKind::Inner, along(room, east, -12), 2.2f, 4.5f);    // to the dining room
    room.wall(north).door(DoorKind::Inner, along(room, north, -22), 2.2f, 4.5f);  // to the kitchen
    room.wall(south).window(along(room, south, -22), 2.4f);
    room.wall(west).window(along(room, west, -9), 2.0f);
    threshold(room, east, along(room, east, -12), 2.2f, kShared);
    threshold(room, north, along(room, north, -22), 2.2f, kShared);

    room.floor();
    // A rug before the hearth, worn through where the feet went.
    art::Geometry& rug = room.surface(Surface::Cloth);
    rug.tint = vec4(0.5f, 0.25f, 0.22f, 1);
    rug.block(room.world({2.5f, 0, 3.5f}), room.world({8.5f, 0.02f, 10.5f}));

    room.add(art::fireplace(), against(west, along(room, west, -14)), "Fireplace");
    room.hangPicture(west, along(room, west, -14), 3.6f, 1.6f, 1.2f);
    room.add(art::sofa(), at(7.8f, 6.6f, -90));
    room.add(art::armchair(), at(3.2f, 10.8f, 160));
    room.add(art::armchair(), at(3.0f, 2.6f, 20));
    room.add(art::radio(), against(east, along(room, east, -7.5f)), "Radio");
    room.add(doors::chestOfDrawers(3), against(south, along(room, south, -18.6f)), "Drawers_Parlour");
    room.add(art::table(), at(9.4f, 13.9f, 10));
    room.add(art::longcaseClock(), against(north, along(room, north, -26.6f)));
    // The family's trophies either side of the kitchen door, low enough to catch a shoulder.
    knockable(room, falling::Piece::BuckHead, art::falling::buckHead(), against(north, 3.6f),
              sounds::headFall(), {.lift = 2.2f, .mass = 6});
    knockable(room, falling::Piece::BobHead, art::falling::bobHead(), against(north, 10.3f),
              sounds::headFall(), {.lift = 2.3f, .mass = 5});

    room.lamp(hanging(6, 7, 1.8f));
    // A wall light by the clock, high enough that nothing stands between it and the room: the radio
    // on the east wall and the table under the window both sit in its light.
    room.lamp(sconce(north, along(room, north, -19.5f), 3.6f));

    room.build();
    upstairs::repaper(room, Surface::Wallpaper, Surface::Damask);
}

}  // namespace nl::scenes::house
