// The top hall: the second floor's crossing, grey-green and cold, between the broken landing,
// the machine room's door and grate, and the linen cupboard. A mill locker stands against the west wall. In
// the linen cupboard the bottom shelf is a low dark slot that a crouching man fits under.

#include "art/furniture_C.h"
#include "scenes/house/upstairs.h"
#include "scenes/kit/zones.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

namespace {

nl::Room& linenCupboard(World& w) {
    constexpr plan::Rect r = standBack(plan::kLinenCupboard, {kShared, kShared, kShared, kShared});
    Room room(w, "LinenCupboard", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    room.walls(Finish::Boarded);
    colours(room, {1, 1, 1}, {0.95f, 0.88f, 0.78f}, {1, 0.95f, 0.9f});
    crawlHole(room, r, west, r.x0, 0);
    doorway(room, r, east, r.x1, 0, DoorKind::Inner);
    room.floor();
    ceiling(room, Surface::Boards);

    // The bottom shelf along the west wall, over the hole: the slot under it hides.
    constexpr float depth = 2.6f, top = 1.9f;
    room.block("LowShelf", {0, top, 0.2f}, {depth, top + 0.15f, 7.8f}, Surface::Wood, tags::Untagged);
    room.block("LowShelfFront", {depth - 0.1f, top - 0.25f, 0.2f}, {depth, top, 7.8f}, Surface::Wood,
               tags::Untagged);
    hidingPlace(room, "HidingPlace", {0.1f, 0, 0.3f}, {depth - 0.2f, top - 0.3f, 7.7f}, Hiding::SafePlace);
    room.add(furniture::slattedShelves(3.2f, 4), against(north, 5.2f), "LinenShelves");
    room.add(furniture::slattedShelves(3.2f, 4), against(south, 2.8f), "LinenShelvesSouth");

    Lamp gaps = chinks({4, 4.5f, 4});  // through the boards, enough to see the linen by
    gaps.intensity = 1.8f;
    gaps.range = 8;
    room.lamp(gaps);
    nl::Room& component = room.component();
    room.build();
    return component;
}

// The runner from the west door to the bench by the window: oxblood with a pale border, worn grey
// down its middle where the feet went. It lies a hair above the boards so that the two never fight.
void runner(Room& room) {
    const vec3 size = room.size();
    constexpr float z0 = 4.6f, z1 = 6.6f, lift = 0.004f;
    art::Geometry& cloth = room.surface(Surface::Cloth);
    cloth.tint = vec4(0.46f, 0.14f, 0.12f, 1);
    cloth.block(room.world({0.6f, lift, z0}), room.world({size.x - 0.8f, 0.02f, z1}));
    // The border is trim laid on the cloth; the skirting and the frames keep their own paint.
    art::Geometry& border = room.surface(Surface::Trim);
    const vec4 paint = border.tint;
    border.tint = vec4(0.78f, 0.7f, 0.52f, 1);
    for (float z : {z0 + 0.12f, z1 - 0.2f})
        border.block(room.world({0.7f, 0.02f, z}), room.world({size.x - 0.9f, 0.024f, z + 0.08f}));
    border.tint = paint;
}

}  // namespace

nl::Room& topHall(World& w, const Piece&, nl::Room*& linen) {
    constexpr plan::Rect r = standBack(plan::kTopHall, {.west = kShared, .south = kShared, .north = kShared});
    Room room(w, "TopHall", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    // A cold slate-and-grey striped paper over a near-black dado, the floor down the middle covered
    // by a long oxblood runner: not the duck-egg distemper of the hall a floor below, nor the bare
    // lime-wash of the broken landing beyond the door.
    room.walls(Finish::Papered);
    colours(room, {0.6f, 0.68f, 0.74f}, {0.24f, 0.2f, 0.18f}, {0.62f, 0.58f, 0.54f});
    room.surface(Surface::Plaster).tint = vec4(0.82f, 0.8f, 0.74f, 1);  // the ceiling
    doorway(room, r, south, 5, r.z0);
    doorway(room, r, west, r.x0, 0);
    doorway(room, r, north, 6, r.z1, DoorKind::Inner);
    sill(room, north, along(r, north, plan::kGrate4.x, r.z1), plan::kDoorWidth);
    room.wall(north).grate(4, along(r, north, plan::kGrate4.x, r.z1), plan::kDoorWidth, plan::kDoorHeight);
    room.wall(east).window(6);

    room.floor();
    ceiling(room, Surface::Plaster);
    room.beams(5, true);
    runner(room);

    room.add(doors::locker(), against(west, 9.6f));
    room.add(doors::closet(), against(south, 3.5f), "TopHallWardrobe");
    room.add(art::bench(), against(east, 2.4f));
    room.add(doors::linenPress(), against(east, 8.6f), "TopHallLinenPress");  // folds down on its bottom edge
    room.add(furniture::trunk(), against(north, 16));
    room.add(art::coatRack(), against(south, 7));
    room.hangPicture(north, 13.5f, 3.0f, 1.2f, 1.0f);

    room.lamp(hanging(4, 5, 1.6f));
    room.lamp(hanging(15, 6, 1.6f));

    nl::Room& component = room.component();
    room.build();
    repaper(room, Surface::Wallpaper, Surface::StripedPaper);
    linen = &linenCupboard(w);
    return component;
}

}  // namespace nl::scenes::house::upstairs
