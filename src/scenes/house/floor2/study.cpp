// The study: a green room of books and a big desk, where the family keeps its money in an iron safe
// against the north wall. A hole low in the west wall comes through from the guest room's cubby.

#include "art/furniture_C.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

nl::Room& study(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kStudy, {.west = kShared, .east = kShared, .north = kShared});
    Room room(w, "Study", lowCorner(r, plan::kFloor2Y), highCorner(r, plan::kFloor2Y));
    // Bottle-green distemper under a boarded ceiling, unlike the library's wood and any papered room:
    // the desk and the safe stand out against it.
    room.walls(Finish::Plaster);
    colours(room, {0.85f, 0.78f, 0.62f}, {0.78f, 0.55f, 0.36f}, {0.7f, 0.6f, 0.52f});
    room.surface(Surface::Plaster).tint = vec4(0.42f, 0.58f, 0.46f, 1);
    doorway(room, r, west, r.x0, -12);
    crawlHole(room, r, west, r.x0, -18);
    doorway(room, r, east, r.x1, -12, DoorKind::Inner);
    doorway(room, r, north, -8, r.z1);
    room.wall(south).window(6);

    room.floor();
    ceiling(room, Surface::Boards);
    room.beams(3);

    room.add(furniture::safe(), against(north, 3), "Safe");
    room.add(furniture::desk(), at(6, 9.5f, 180), "StudyDesk");
    room.add(art::chair(), at(6.2f, 11.2f, 170));
    room.add(furniture::bookshelf(3), against(east, 3));
    room.add(furniture::bookshelf(3), against(east, 13));
    room.add(furniture::armchair(), at(9.5f, 2.6f, 20));
    room.add(art::longcaseClock(), against(west, 12.5f));
    room.hangPicture(north, 11, 3.0f, 1.1f, 1.4f);

    room.lamp(tableLamp({4.8f, 1.5f, 9.3f}));  // on the desk
    room.lamp(hanging(6, 5, 1.6f));

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
