// The study: the mill-owner's desk room, green-walled, with not a book in it. The big desk stands out
// on its rug facing the door, a chair for whoever was called in before it; the mill's drawings lie
// in plan chests and are pinned over them along the east wall, and the family keeps its money in an
// iron safe against the north wall. A hole low in the west wall comes through from the guest room's
// cubby.

#include "art/code_locks.h"
#include "art/falling_props.h"
#include "art/furniture_C.h"
#include "art/sound/falls.h"
#include "scenes/house/falling.h"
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

    // The safe is built as a lock, with its door, its buttons and what it keeps; this is where it
    // stands, its back to the north wall.
    mark(room, "SafeStand", {3, 0, room.size().z - art::codelocks::kSafeDepth / 2 - 0.05f}, 180);
    // A worn Turkey rug under the desk and the two chairs, the one bright thing in the room.
    art::Geometry& rug = room.surface(Surface::Cloth);
    rug.tint = vec4(0.45f, 0.16f, 0.12f, 1);
    rug.block(room.world({3.2f, 0, 6.6f}), room.world({8.8f, 0.02f, 12.6f}));
    rug.tint = vec4(0.2f, 0.16f, 0.28f, 1);  // its border
    rug.block(room.world({3.5f, 0.02f, 6.9f}), room.world({8.5f, 0.025f, 7.2f}));
    rug.block(room.world({3.5f, 0.02f, 12.0f}), room.world({8.5f, 0.025f, 12.3f}));
    room.add(furniture::desk(), at(6, 9.5f, 180), "StudyDesk");
    room.add(art::chair(), at(6.2f, 11.2f, 170));
    // For whoever was called in, left standing where a hip catches it; it goes over on its back.
    knockable(room, falling::Piece::Chair, art::chair(), at(5.6f, 7.4f, 15), sounds::chairFall(),
              {.away = {0, 0, -1}, .listen = topOfTheBack(art::chair()), .mass = 5, .tip = 9});
    room.add(furniture::planChest(), against(east, 3.4f));
    room.add(furniture::planChest(), against(east, 12.4f));
    room.add(furniture::pinnedPlans(3.4f), against(east, 3.4f));
    room.add(furniture::pinnedPlans(3.4f), against(east, 12.4f));
    room.add(furniture::armchair(), at(7.6f, 2.6f, 20));  // by the window, clear of the chests
    room.add(art::longcaseClock(), against(west, 12.5f));
    room.hangPicture(north, 11, 3.0f, 1.1f, 1.4f);
    // The old man's beetle, hung low between the crawl hole and the door.
    knockable(room, falling::Piece::BeetlePainting, art::falling::beetlePainting(), against(west, 5),
              sounds::pictureFall(), {.lift = 2.0f, .mass = 2});

    room.lamp(tableLamp({4.8f, 1.5f, 9.3f}));  // on the desk
    room.lamp(hanging(6, 5, 1.6f));

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
