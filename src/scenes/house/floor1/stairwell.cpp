// The stairwell: open from the hall floor to the roof timbers. The main stair climbs the east wall to
// a landing on the first floor, turns, and climbs the west wall to a landing on the second. The
// banisters have given way in places; a fall from the top landing into the well is two storeys.
// A workman's ladder stands in the well against the first landing, where its rail is gone.

#include <algorithm>
#include <cmath>

#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/house.h"
#include "scenes/house/plan.h"
#include "scenes/kit/zones.h"

namespace nl::scenes::house {

using namespace kit;

namespace {

constexpr float kStorey = 6;
// Stairwell terms: the first flight runs up the east side, the second back along the west side, the
// well between them.
// The rooms beside it upstairs build their half of the shared walls on the line, so the well's west
// and north walls stand half a wall back from it; every x below is still counted from the line.
constexpr float kBack = 0.15f;
constexpr float kWellWest = 3 - kBack, kWellEast = 5 - kBack;
constexpr float kFlightFoot = 2.5f, kFlightTop = 12.5f;
constexpr float kWide = 8 - kBack, kDeep = 16 - kBack;

// The first flight is boarded in underneath on its well side, from its foot to the cupboard under
// the landing: left open, it was a wedge that a crouching body could creep into beside the stair
// and wedge itself where the treads come down. The panel stands just inside the stringer.
void boardUnderFirstFlight(Room& room) {
    constexpr float kFrom = kWellEast + 0.05f, kTo = kWellEast + 0.15f;
    const float cupboard =
        plan::kUnderstairCupboard.z0 - room.world(vec3(0)).z;  // its front, on the well floor
    const float climb = kStorey / (kFlightTop - kFlightFoot);
    const float top = (cupboard - kFlightFoot) * climb;
    room.surface(Surface::Wainscot)
        .extrude({{-kFlightFoot, 0}, {-cupboard, top}, {-cupboard, 0}}, room.world({kFrom, 0, 0}),
                 room.world({kTo, 0, 0}));
    // A stair of boxes under the slope, each just below the treads over its start.
    constexpr float kStep = 0.5f;
    for (float z = kFlightFoot + kStep; z < cupboard; z += kStep) {
        const float h = (z - kFlightFoot) * climb - 0.1f;
        const float len = std::min(kStep, cupboard - z);
        room.collider("UnderFlight", room.world({(kFrom + kTo) / 2, h / 2, z + len / 2}),
                      {kTo - kFrom, h, len});
    }
}

}  // namespace

void stairwell(World& w, Piece& piece) {
    Room room(w, "Stairwell", {8 + kBack, 0, -20}, {16, 18, -4 - kBack});
    room.walls(Finish::Papered);
    // The hall's ochre paper goes on up the well: one space from the front door to the roof.
    room.surface(Surface::Wallpaper).tint = vec4(kHallPaper, 1);
    room.wall(west)
        .open(0.6f, 15.4f, kStorey)                              // into the hall
        .door(14.2f, 2.2f, 4.5f, kStorey)                        // the gallery
        .door(1.25f, 2.2f, 4.5f, kStorey * 2);                   // the broken landing
    room.wall(east).window(10 - kBack, 2.2f, 8, 3.2f);           // lights the first flight
    room.wall(south).window(4, 2.0f, kStorey * 2 + 1.8f, 2.6f);  // over the top landing
    room.wall(north).door(6 - kBack, 2.2f, 4.5f, kStorey);       // the upper hall

    room.floor().ceiling(Surface::Ceiling).beams(3, true);
    // The boards run on under the open side into the hall's, where the wall stands back.
    room.block("Threshold", {-kBack, -0.3f, 0.6f}, {0, 0, 15.4f}, Surface::Boards);

    room.stairs({.foot = {6.5f - kBack, 0, kFlightFoot},
                 .forward = {0, 0, 1},
                 .width = 3,
                 .rise = kStorey,
                 .run = 10});
    room.block("Landing1", {0, kStorey - 0.3f, kFlightTop}, {kWide, kStorey, kDeep}, Surface::Boards);
    room.stairs({.foot = {1.5f - kBack, kStorey, kFlightTop},
                 .forward = {0, 0, -1},
                 .width = 3,
                 .rise = kStorey,
                 .run = 10});
    boardUnderFirstFlight(room);
    room.block("Landing2", {0, kStorey * 2 - 0.3f, 0}, {kWide, kStorey * 2, kFlightFoot}, Surface::Boards);

    // Banisters on the well side, each broken somewhere.
    room.rail({kWellEast, 0, kFlightFoot}, {kWellEast, kStorey, kFlightTop}, {{0.55f, 0.72f}});
    room.rail({kWellWest, kStorey, kFlightTop}, {kWellWest, kStorey * 2, kFlightFoot}, {{0.3f, 0.42f}});
    room.rail({kWellWest, kStorey, kFlightTop}, {kWellEast, kStorey, kFlightTop}, {{0.1f, 0.9f}});
    room.rail({kWellWest, kStorey * 2, kFlightFoot}, {kWide, kStorey * 2, kFlightFoot}, {{0.45f, 0.7f}});

    Object& climb = room.ladder("Ladder", {4 - kBack, kStorey, kFlightTop - 0.05f}, south);
    climbable(climb, *piece.player);
    // Its stiles stand on past the landing's edge, something for the hands at the top. It leans as
    // steeply as every ladder of the house.
    const vec3 ladderTop = room.world({4 - kBack, kStorey, kFlightTop - 0.05f});
    const vec3 onUp = glm::normalize(vec3(0, std::tan(glm::radians(75.0f)), 1));
    for (float side : {-0.6f, 0.6f})
        art::beam(room.surface(Surface::Wood), ladderTop + vec3(side, 0, 0),
                  ladderTop + vec3(side, 0, 0) + onUp * 1.1f, 0.1f, 0.1f);

    room.hangPicture(north, 2.5f - kBack, kStorey + 2.4f, 1.0f, 1.3f);
    // A lamp on a long flex down the well lights the foot of the stairs and the first landing; a wall
    // light at the top landing.
    room.lamp(hanging(4 - kBack, 8, 10));
    room.lamp(sconce(east, 14.5f - kBack, kStorey * 2 + 3));

    piece.stairwell = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
