// The family's chapel: limewash over pine panelling, flagstones, pews to an altar against the south
// wall under a timber cross, moonlight from two tall windows. Its key socket and switch are on the
// wall by the altar, and one flag in the aisle is a hatch.

#include "art/doors.h"
#include "art/furniture_C.h"
#include "art/hatch_lids.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

namespace {

// The hatch in the aisle and the shallow well under it, which keeps what the family hides.
void hiddenHatch(Room& room, plan::Rect r) {
    constexpr plan::Door hatch = plan::kHiddenHatch;
    const float h = hatch.width / 2;
    const Area hole{hatch.x - h - r.x0, hatch.z - h - r.z0, hatch.x + h - r.x0, hatch.z + h - r.z0};
    floorAround(room, Surface::Stone, {hole});
    // The well reaches down into the floor's depth, no further: the guest room's ceiling is below.
    constexpr float deep = -0.45f, wall = 0.1f;
    room.block("HatchWell", {hole.x0, deep - 0.1f, hole.z0}, {hole.x1, deep, hole.z1}, Surface::Stone);
    room.block("HatchWell", {hole.x0, deep, hole.z0}, {hole.x0 + wall, 0, hole.z1}, Surface::Stone,
               tags::Untagged);
    room.block("HatchWell", {hole.x1 - wall, deep, hole.z0}, {hole.x1, 0, hole.z1}, Surface::Stone,
               tags::Untagged);
    room.block("HatchWell", {hole.x0, deep, hole.z0}, {hole.x1, 0, hole.z0 + wall}, Surface::Stone,
               tags::Untagged);
    room.block("HatchWell", {hole.x0, deep, hole.z1 - wall}, {hole.x1, 0, hole.z1}, Surface::Stone,
               tags::Untagged);
    // Shut, the hatch is one more flag, but for the iron on it and the seam round it. It lifts on
    // its south edge when the yellow key's switch is thrown.
    const float side = hole.x1 - hole.x0 - 2 * wall;
    flap(room, "DiamondPlace", {hole.x0 + wall, -art::kTrapDoorThickness, hole.z0 + wall}, 0,
         art::flagTrapDoor(side, side), art::doors::tilt("HidingLuckaNer", 0, -170, 1.6f));
    mark(room, "HatchWellFloor", {(hole.x0 + hole.x1) / 2, deep, (hole.z0 + hole.z1) / 2});
}

}  // namespace

nl::Room& chapel(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kChapel, {.east = kShared, .north = kShared});
    Room room(w, "Chapel", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    // Limewashed white over dark pine panelling, as a house chapel is kept: the moonlight from the
    // tall windows lies cold on it, and it is unlike the blue room next door.
    room.walls(Finish::Papered);
    colours(room, {0.9f, 0.88f, 0.82f}, {0.55f, 0.42f, 0.32f}, {1, 1, 1});
    doorway(room, r, north, -22, r.z1);
    doorway(room, r, east, r.x1, -14, DoorKind::Inner);
    room.wall(west).window(5, 1.4f, 1.8f, 3.2f).window(11, 1.4f, 1.8f, 3.2f);

    hiddenHatch(room, r);
    ceiling(room, Surface::Plaster);
    room.beams(4, true);

    room.add(furniture::altar(), against(south, 6), "Altar");
    // The pews stand back from the chancel, clear of the door from the watching room and of its
    // leaf as it swings in.
    for (float z : {7.9f, 10.3f, 12.7f, 14.9f}) {
        room.add(furniture::pew(), at(2.9f, z, 180));
        room.add(furniture::pew(), at(9.1f, z, 180));
    }
    mark(room, "YellowKeySocket", {10.2f, 2.4f, 0.05f});
    mark(room, "ChapelSwitch", {11.2f, 2.4f, 0.05f});
    room.hangPicture(east, 4, 3.0f, 1.2f, 1.8f);
    // A plain cross of dark timber on the wall over the altar.
    art::Geometry& timber = room.surface(Surface::Beam);
    const float middle = room.size().x - 6;
    timber.block(room.world({middle - 0.09f, 2.9f, 0}), room.world({middle + 0.09f, 4.7f, 0.1f}));
    timber.block(room.world({middle - 0.6f, 4.0f, 0}), room.world({middle + 0.6f, 4.18f, 0.1f}));

    room.lamp(tableLamp({6.9f, 1.7f, 0.6f}));  // candles on the altar
    room.lamp(sconce(east, 12, 3.4f));

    nl::Room& component = room.component();
    room.build();
    repaper(room, Surface::Wallpaper, Surface::Plaster);
    return component;
}

}  // namespace nl::scenes::house::upstairs
