// The back hall: the servants' way through the house, flagged and painted the green of a railway
// waiting room. The yard door at its north end is boarded shut from inside; down its east side the
// cellar steps go under the floor.

#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/plan.h"
#include "scenes/kit/doors.h"

namespace nl::scenes::house {

using namespace kit;

namespace {

void cellarSteps(Room& room) {
    const vec3 top = local(room, {plan::kCellarStepsTop.x, 0, plan::kCellarStepsTop.z});
    const vec3 foot =
        local(room, {plan::kCellarStepsFoot.x, plan::kCellarStepsFoot.y, plan::kCellarStepsFoot.z});
    const float half = plan::kFlightWidth / 2, x0 = top.x - half, x1 = top.x + half;
    const float w = room.size().x, d = room.size().z;
    // The floor keeps clear of the stair's opening.
    room.floor({0, 0, w, top.z}, Surface::Stone);
    room.floor({0, top.z, x0, foot.z}, Surface::Stone);
    room.floor({0, foot.z, w, d}, Surface::Stone);
    room.stairs({.foot = foot,
                 .forward = {0, 0, -1},
                 .width = plan::kFlightWidth,
                 .rise = -foot.y,
                 .run = plan::kFlightRun});
    // Railed along the opening above, and down the open side of the flight.
    room.rail({x0, 0, top.z}, {x0, 0, foot.z});
    room.rail({x0, 0, foot.z}, {x1, 0, foot.z});
    room.rail({x0, 0, top.z}, {x0, foot.y, foot.z}, {}, 1.5f);
    // The opening's boxed edges, down to the cellar's ceiling.
    room.block("StairWell_Side", {x0 - 0.15f, -0.9f, top.z}, {x0, 0, foot.z}, Surface::Beam, tags::Untagged);
}

}  // namespace

void backHall(World& w) {
    Room room(w, "BackHall", {-4 + kShared, 0, -4 + kAgainst}, {4 - kShared, kRoomHeight, 20});
    room.ceiling(Surface::Ceiling);
    palette(room, {0.62f, 0.74f, 0.62f}, {0.8f, 0.78f, 0.72f}, {0.45f, 0.55f, 0.45f});
    room.walls(Finish::Plaster);
    room.wall(south).door(along(room, south, 2), 2.2f, 4.5f);  // to the front hall
    room.wall(west)
        .door(along(room, west, 0), 2.2f, 4.5f)        // to the pantry
        .door(along(room, west, 18.25f), 2.2f, 4.5f);  // to the back stair
    room.wall(east)
        .door(DoorKind::Inner, along(room, east, 0), 2.2f, 4.5f)    // to the cloakroom
        .door(DoorKind::Inner, along(room, east, 18), 2.2f, 4.5f);  // to the billiard room
    // The yard door, boarded over; the board comes off with a bar or a hammer, and is hung on it
    // by the mark.
    room.wall(north).lockedDoor(along(room, north, plan::kYardDoor.x), 2.2f, 4.5f);
    threshold(room, south, along(room, south, 2), 2.2f, kAgainst);
    for (float z : {0.0f, 18.25f}) threshold(room, west, along(room, west, z), 2.2f, kShared);
    for (float z : {0.0f, 18.0f}) threshold(room, east, along(room, east, z), 2.2f, kShared);
    const vec3 yardDoor = local(room, {plan::kYardDoor.x, 0, plan::kYardDoor.z});
    mark(w, room, "YardDoorPlanks", room.world({yardDoor.x, 2.3f, yardDoor.z - 0.12f}));

    cellarSteps(room);

    room.add(art::coatRack(), against(west, 12), "CoatRack_BackHall");
    room.add(art::bench(), against(west, 8.5f));
    room.add(art::bucket(), at(1.2f, room.size().z - 1.2f));

    room.lamp(hanging(3.5f, 4.5f, 1.8f));
    room.lamp(hanging(2.5f, room.size().z - 3, 1.8f));

    room.build();
}

}  // namespace nl::scenes::house
