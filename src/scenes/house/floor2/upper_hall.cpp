// The upper hall: the first floor's crossing, from the stairwell landing to the library, the gallery,
// the bathroom and the back stair. A steel locker from the mill stands by the back stair door, big
// enough to stand in.

#include "scenes/house/upstairs.h"
#include "scenes/kit/zones.h"

namespace nl::scenes::house::upstairs {

using namespace kit;

nl::Room& upperHall(World& w, const Piece&) {
    constexpr plan::Rect r =
        standBack(plan::kUpperHall, {.west = kShared, .south = kShared, .north = kShared});
    Room room(w, "UpperHall", lowCorner(r, plan::kFloor2Y), highCorner(r, plan::kFloor2Y));
    // Duck-egg distemper over a brown dado, plain as a landing is: the hall below keeps the paper.
    room.walls(Finish::Papered);
    colours(room, {0.55f, 0.72f, 0.72f}, {0.5f, 0.4f, 0.32f}, {1, 1, 1});
    room.surface(Surface::Plaster).tint = vec4(0.85f, 0.84f, 0.78f, 1);  // the ceiling
    doorway(room, r, south, 0, r.z0);
    doorway(room, r, south, 14, r.z0, DoorKind::Inner);
    doorway(room, r, west, r.x0, 5.25f, DoorKind::Inner);
    doorway(room, r, west, r.x0, 0);
    doorway(room, r, north, 6, r.z1, DoorKind::Inner);
    room.wall(east).window(6);  // over the east wing's roof

    room.floor();
    ceiling(room, Surface::Plaster);
    room.beams(5, true);

    room.add(doors::locker(), against(north, 2.2f));
    room.add(doors::chestOfDrawers(3), against(south, 9), "UpperHallDrawers");
    room.add(art::longcaseClock(), against(north, 14.5f));
    room.add(art::bench(), against(north, 18));
    room.add(art::chair(), at(17.5f, 2.5f, -120));
    room.hangPicture(south, 9, 3.2f, 1.2f, 1.0f);

    room.lamp(hanging(5, 6, 1.6f));
    room.lamp(hanging(15, 6, 1.6f));

    nl::Room& component = room.component();
    room.build();
    repaper(room, Surface::Wallpaper, Surface::Plaster);
    return component;
}

}  // namespace nl::scenes::house::upstairs
