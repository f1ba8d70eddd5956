// The back stair: the servants' way from the cellar to the attic, lit by a bare bulb on each storey.
// Each storey of the shaft was done out when its floor was: bare sooty brick in the cellar, the
// kitchen passage's green distemper on the ground floor, buff on the first, and boards under the
// roof, so that a glance tells the player which floor he has climbed to. Its flights climb a storey each,
// turning at the landings round a narrow well that drops all the way to the cellar floor; the last flight
// comes up through the attic floor. It meets every storey beside the rooms of the west side.

#include <cmath>

#include "art/furniture_A.h"
#include "scenes/house/cellar/cellar.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

namespace {

constexpr float kStorey = plan::kStorey;
// Stair terms, from the south-west corner of the shaft: the well between the flights' rails.
constexpr float kWellWest = -9 - (plan::kBackStair.x0 + kHalfWall);
constexpr float kWellEast = -7 - (plan::kBackStair.x0 + kHalfWall);
constexpr float kSouthEdge = plan::kBackLandingSouth.z1 - (plan::kBackStair.z0 + kHalfWall);
constexpr float kNorthEdge = plan::kBackLandingNorth.z0 - (plan::kBackStair.z0 + kHalfWall);
// A newel post's width, as the banisters make them.
constexpr float kNewel = 0.22f;

struct Storey {
    const char* label;
    plan::Spot foot, head;  // of the flight that starts on this storey
    bool northLanding;      // else the landing is on the south side
    Finish finish;
    Surface walls;  // what that finish is made of, to be tinted
    vec3 colour;
};

constexpr Storey kStoreys[4]{
    {"BackStairCellar",
     plan::kBackFoot0,
     plan::kBackHead0,
     false,
     Finish::Brick,
     Surface::Brick,
     {0.58f, 0.55f, 0.52f}},
    {"BackStairGround",
     plan::kBackFoot1,
     plan::kBackHead1,
     true,
     Finish::Plaster,
     Surface::Plaster,
     {0.62f, 0.78f, 0.6f}},
    {"BackStairFirst",
     plan::kBackFoot2,
     plan::kBackHead2,
     false,
     Finish::Plaster,
     Surface::Plaster,
     {0.92f, 0.8f, 0.6f}},
    {"BackStairSecond",
     plan::kBackFoot3,
     plan::kBackHead3,
     true,
     Finish::Boarded,
     Surface::Wainscot,
     {1.3f, 1.15f, 0.95f}},
};

// The board under a flight, seen from below; the steps themselves show only their faces.
void soffit(Room& room, const art::Flight& f) {
    const vec3 fwd = glm::normalize(f.forward);
    const vec3 slope = fwd * f.run + vec3(0, f.rise, 0);
    const vec3 dir = glm::normalize(slope);
    const quat rot = lookRotation(dir, kUp);
    const vec3 foot = room.world(f.foot);
    room.surface(Surface::Wood)
        .box(foot + slope * 0.5f - rot * kUp * 0.45f, {f.width, 0.12f, glm::length(slope)}, rot);
}

}  // namespace

void backStair(World& w, Depths& d) {
    for (int i = 0; i < 4; ++i) {
        const Storey& s = kStoreys[i];
        const float y = plan::kCellarY + kStorey * static_cast<float>(i);
        Room room(w, s.label, low(plan::kBackStair, y), high(plan::kBackStair, y + kStorey));
        room.walls(s.finish);
        for (Side side : {north, south, east, west}) room.wall(side).height(kStorey);
        tint(room, s.walls, s.colour);
        const vec3 o = room.origin(), size = room.size();

        // Doors onto each storey.
        switch (i) {
            case 0:
                // The coal cellar and the passage hang these doors, and the cage room's is an open
                // arch: swung in here, any one of them would cut the narrow landing in two.
                doorway(room, west, -12, 5.25f);
                doorway(room, south, -8, 4);
                doorway(room, east, -4, 5.25f);
                room.floor(Surface::Stone);
                break;
            case 1:
                doorway(room, west, -12, 18.25f);
                doorway(room, east, -4, 18.25f);
                // The kitchen's mop and bucket, and a chair to sit on while the bell is answered.
                room.add(art::bucket(), at(size.x / 2 - 0.6f, size.z - 0.5f));
                room.add(art::chair(), at(size.x / 2 + 0.6f, size.z - 0.5f, 180));
                break;
            case 2:
                doorway(room, west, -12, 5.25f);
                doorway(room, south, -8, 4);
                doorway(room, east, -4, 5.25f);
                break;
            case 3:
                doorway(room, west, -12, 18.25f);
                doorway(room, east, -4, 18.25f);
                room.add(art::trunk(), against(north, size.x / 2));  // carried up, never carried further
                break;
        }

        // The landing the flight from below arrives on, with its rail along the well.
        // Its newels stand beside the flights' own at the corners of the well, not in them: two posts
        // in one place flicker.
        if (i > 0) {
            const float west = kWellWest + kNewel, east = kWellEast - kNewel;
            if (s.northLanding) {
                room.block("Landing", {0, -0.3f, kNorthEdge}, {size.x, 0, size.z}, Surface::Boards);
                room.rail({west, 0, kNorthEdge}, {east, 0, kNorthEdge});
            } else {
                room.block("Landing", {0, -0.3f, 0}, {size.x, 0, kSouthEdge}, Surface::Boards);
                room.rail({west, 0, kSouthEdge}, {east, 0, kSouthEdge});
            }
        }

        // The flight up to the next storey, railed on the well side.
        const vec3 foot = vec3(s.foot.x, s.foot.y, s.foot.z) - o;
        const vec3 head = vec3(s.head.x, s.head.y, s.head.z) - o;
        const vec3 forward = glm::normalize(vec3(0, 0, head.z - foot.z));
        const art::Flight flight{.foot = foot,
                                 .forward = forward,
                                 .width = plan::kFlightWidth,
                                 .rise = kStorey,
                                 .run = plan::kFlightRun};
        room.stairs(flight);
        soffit(room, flight);
        const float railX = foot.x > size.x / 2 ? kWellEast : kWellWest;
        room.rail({railX, 0, foot.z}, {railX, kStorey, head.z});

        // A bulb on the wall over the landing, where the turn is.
        const bool lampNorth = s.northLanding || i == 0;
        Lamp bulb = sconce(lampNorth ? north : south, size.x * 0.5f, 3.4f);
        bulb.intensity = 2.6f;
        bulb.range = 13;
        room.lamp(bulb);
        // And a dimmer one at the flight's foot, on the wall its risers face, so that each step is
        // seen as a step and not as a black bar.
        const Side faced = forward.z > 0 ? south : north;
        Lamp atTheFoot = sconce(faced, along(room, faced, s.foot.x, s.foot.z), 2.6f);
        atTheFoot.intensity = 1.5f;
        atTheFoot.range = 11;
        room.lamp(atTheFoot);
        d.backStair[i] = &room.component();
        room.build();
    }
}

}  // namespace nl::scenes::house
