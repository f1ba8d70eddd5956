// The box room under the attic: bare boards, the family's leavings in crates and trunks, cases
// stacked for a journey, a bulb on a flex. Whoever wakes here has the attic's trap door over his head.

#include "art/furniture_C.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

nl::Room& boxRoom(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kBoxRoom, {.south = kShared, .east = kShared});
    Room room(w, "BoxRoom", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    room.walls(Finish::Boarded);
    colours(room, {1, 1, 1}, {0.9f, 0.78f, 0.62f}, {0.95f, 0.85f, 0.7f});
    doorway(room, r, east, r.x1, 18.25f, DoorKind::Inner);
    doorway(room, r, south, -20, r.z0, DoorKind::Inner);
    room.wall(west).window(6, 1.6f);
    room.wall(north).window(12, 1.6f);

    // The attic's hatch opens in the ceiling over the middle of the room.
    constexpr plan::Door hatch = plan::kMonsterHatch;
    const float h = hatch.width / 2;
    const Area opening{hatch.x - h - r.x0, hatch.z - h - r.z0, hatch.x + h - r.x0, hatch.z + h - r.z0};
    room.floor();
    ceiling(room, Surface::Boards, {opening});
    room.beams(3, true, {0, 0, 16, 12});
    art::Geometry& trim = room.surface(Surface::Beam);
    const float y0 = room.size().y, y1 = plan::kStorey - 0.3f;
    trim.block(room.world({opening.x0 - 0.2f, y0, opening.z0 - 0.2f}),
               room.world({opening.x1 + 0.2f, y1, opening.z0}));
    trim.block(room.world({opening.x0 - 0.2f, y0, opening.z1}),
               room.world({opening.x1 + 0.2f, y1, opening.z1 + 0.2f}));
    trim.block(room.world({opening.x0 - 0.2f, y0, opening.z0}), room.world({opening.x0, y1, opening.z1}));
    trim.block(room.world({opening.x1, y0, opening.z0}), room.world({opening.x1 + 0.2f, y1, opening.z1}));

    mark(room, "StartPoint3", vec3(plan::kStart3.x, 0, plan::kStart3.z) - room.origin() * vec3(1, 0, 1), 180);
    room.add(furniture::trunk(), against(north, 3), "BoxRoomTrunk");
    room.add(furniture::trunk(), at(1.6f, 2.2f, 80));
    room.add(art::crate(), at(13.5f, 3.0f, 10));
    room.add(art::crate(), at(14.6f, 4.4f, -15));
    room.add(art::crate(), at(13.9f, 6.0f, 40));
    room.add(art::crate(), at(1.3f, 4.4f, 5));
    room.add(art::crate(), at(1.5f, 5.9f, -25));
    room.addLoose(art::crate(), at(3.2f, 9.6f, 30), 4, "LooseCrate");
    room.add(doors::closet(), against(east, 10));
    room.add(art::chair(), at(11, 9.5f, 140));
    room.add(furniture::rockingHorse(), at(5.5f, 3.5f, 60));
    // Luggage by the walls, packed for leaving and never taken down.
    room.add(furniture::luggage(), at(1.4f, 8.6f, 95));
    room.add(furniture::luggage(), at(11.3f, 11.0f, 180));

    // The bulb hangs over the crates by the east wall, off to the side of whoever wakes under the
    // hatch looking south, so that it lights his first sight of the room rather than filling it.
    room.lamp(hanging(11.5f, 4.5f, 1.8f));

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
