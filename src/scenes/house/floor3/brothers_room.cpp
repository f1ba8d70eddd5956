// The brothers' room: two beds, one of them a box bed whose hollow base lifts at its foot, deep enough
// for a man to lie in. A hole low in the east wall opens under the linen cupboard's bottom shelf.

#include "art/doors.h"
#include "art/falling_props.h"
#include "art/furniture_C.h"
#include "art/sound/falls.h"
#include "scenes/house/falling.h"
#include "scenes/house/upstairs.h"
#include "scenes/kit/zones.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

namespace {

// The box bed against the north wall: a panelled base, hollow, its lid at the foot. Room terms.
void boxBed(Room& room) {
    constexpr float x0 = 11.6f, x1 = 14.4f, z0 = 7.3f, z1 = 12, top = 1.7f, board = 0.12f;
    room.block("BoxBed", {x0, 0, z0}, {x0 + board, top, z1}, Surface::Wood, tags::Untagged);
    room.block("BoxBed", {x1 - board, 0, z0}, {x1, top, z1}, Surface::Wood, tags::Untagged);
    room.block("BoxBed", {x0, top - board, z0}, {x1, top, z1}, Surface::Wood, tags::Untagged);
    room.block("BoxBedHead", {x0, 0, z1 - 0.2f}, {x1, 3.2f, z1}, Surface::Wood, tags::Untagged);
    room.block("BoxBedding", {x0 + 0.1f, top, z0 + 0.1f}, {x1 - 0.1f, top + 0.25f, z1 - 0.3f}, Surface::Cloth,
               tags::Untagged);
    hidingPlace(room, "BedLockerInside", {x0 + board, 0, z0 + 0.1f}, {x1 - board, top - board, z1 - 0.2f},
                Hiding::Locker);
    // The lid across its foot folds down onto the floor when the hand pulls it.
    flap(room, "LuckaBedLocker", {x0 + board, 0, z0 - 0.075f}, 0,
         furniture::panel(x1 - x0 - 2 * board, top - board, Surface::Wood),
         art::doors::tilt("bedLockeropen", 0, -88, 0.7f));
}

}  // namespace

nl::Room& brothersRoom(World& w, const Piece&) {
    constexpr plan::Rect r =
        standBack(plan::kBrothersRoom, {.south = kShared, .east = kShared, .north = kShared});
    Room room(w, "BrothersRoom", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    // Distempered walls, a boy's room's pale blue, and none of the hall's paper.
    room.walls(Finish::Plaster);
    colours(room, {1.0f, 0.95f, 0.7f}, {0.5f, 0.45f, 0.4f}, {0.85f, 0.78f, 0.7f});
    room.surface(Surface::Plaster).tint = vec4(0.62f, 0.72f, 0.82f, 1);
    doorway(room, r, north, -20, r.z1);
    doorway(room, r, south, -22, r.z0, DoorKind::Inner);
    doorway(room, r, south, -14, r.z0, DoorKind::Inner);
    crawlHole(room, r, east, r.x1, 0);
    room.wall(west).window(6);

    room.floor();
    ceiling(room, Surface::Plaster);
    room.beams(3);
    boxBed(room);

    room.add(furniture::bed(), against(north, 3), "BrothersBed");
    room.add(doors::chestOfDrawers(3), against(west, 2.2f), "BrothersDrawers");
    room.add(art::table(), at(8, 4.5f, 90));
    room.add(art::chair(), at(6.8f, 4.2f, 80));
    room.add(furniture::bed(), against(west, 5.2f), "YoungerBrothersBed");
    room.add(furniture::trunk(), at(10.0f, 0.8f, 0));  // against the south wall between the doors
    room.hangPicture(west, 9.5f, 3.0f, 1.0f, 1.2f);
    room.hangPicture(east, 2.5f, 3.2f, 1.4f, 1.0f);
    // The two of them as boys, either side of the door to the box room.
    knockable(room, falling::Piece::BobPainting, art::falling::portrait("bob", {0.35f, 0.42f, 0.3f}),
              against(north, 5.4f), sounds::pictureFall(), {.lift = 2.0f, .mass = 2});
    knockable(room, falling::Piece::BuckPainting, art::falling::portrait("buck", {0.4f, 0.34f, 0.5f}),
              against(north, 10.6f), sounds::pictureFall(), {.lift = 2.0f, .mass = 2});

    room.lamp(tableLamp({8, 1.35f, 4.5f}));  // on the table
    room.lamp(hanging(8, 8, 1.8f));

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
