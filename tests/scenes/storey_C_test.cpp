// The first and second floors as a player meets them: the real scene, the real physics, a thumb on
// the stick.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "house_fixture.h"
#include "platform/animation/animation.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "player/hub/door_interaction.h"
#include "player/joystick_holder.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "player/safe_trigger.h"
#include "scenes/house/plan.h"
#include "scenes/kit/room.h"
#include "scenes/scenes.h"
#include "shared/doors.h"
#include "shared/names.h"

namespace nl {
namespace {

namespace plan = scenes::house::plan;

// One room of the upper floors. `label` must be the exact name of the room's scene object, since
// the tests look it up by that string. `rect` is its footprint in x and z, and `y` is the height
// of its floor.
struct RoomOnPlan {
    const char* label;
    plan::Rect rect;
    float y;
};

// The tests below loop over this table, so a room added to the plan is checked by them once it has
// a row here. The plan's single machine room is split into three rows, cut across x at the two
// grates. Neighbouring rows share the cut as their edge, so moving a grate moves both.
constexpr RoomOnPlan kRooms[]{
    {"PlayersRoom", plan::kPlayersRoom, plan::kFloor2Y},
    {"Bathroom", plan::kBathroom, plan::kFloor2Y},
    {"GuestRoom", plan::kGuestRoom, plan::kFloor2Y},
    {"Study", plan::kStudy, plan::kFloor2Y},
    {"Gallery", plan::kGallery, plan::kFloor2Y},
    {"UpperHall", plan::kUpperHall, plan::kFloor2Y},
    {"Library", plan::kLibrary, plan::kFloor2Y},
    {"LibraryCloset", plan::kLibraryCloset, plan::kFloor2Y},
    {"BoxRoom", plan::kBoxRoom, plan::kFloor3Y},
    {"BrothersRoom", plan::kBrothersRoom, plan::kFloor3Y},
    {"LinenCupboard", plan::kLinenCupboard, plan::kFloor3Y},
    {"Chapel", plan::kChapel, plan::kFloor3Y},
    {"CctvRoom", plan::kCctvRoom, plan::kFloor3Y},
    {"BrokenLanding", plan::kBrokenLanding, plan::kFloor3Y},
    {"TopHall", plan::kTopHall, plan::kFloor3Y},
    {"MachineRoom",
     {plan::kMachineRoom.x0, plan::kMachineRoom.z0, plan::kGrate5.x, plan::kMachineRoom.z1},
     plan::kFloor3Y},
    {"CogBay",
     {plan::kGrate5.x, plan::kMachineRoom.z0, plan::kGrate6.x, plan::kMachineRoom.z1},
     plan::kFloor3Y},
    {"ChuteBay",
     {plan::kGrate6.x, plan::kMachineRoom.z0, plan::kMachineRoom.x1, plan::kMachineRoom.z1},
     plan::kFloor3Y},
};

// Tells whether p lies inside r once each side is drawn in by `margin`; the edge itself counts as
// outside. With the default 0.4, a rect from x 0 to 10 takes x between 0.4 and 9.6. Height is
// ignored, so a caller who cares which storey the point is on must compare y as well.
bool within(plan::Rect r, vec3 p, float margin = 0.4f) {
    return p.x > r.x0 + margin && p.x < r.x1 - margin && p.z > r.z0 + margin && p.z < r.z1 - margin;
}

// Walks by a real finger on the stick, and keeps count of any fall on the way.
class Storey : public InTheHouse {
protected:
    // Steps the world at 60 frames a second, adding half a frame before the cast so that a product
    // a hair under a whole number isn't cut down by one: 0.3 s gives 18.5, hence 18 frames. The
    // fall records are taken after each frame, because a fall that starts and ends within the span
    // would not show at its end.
    void frames(float seconds) {
        const int n = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < n; ++i) {
            world.frame(1.0f / 60);
            longestFall = std::max(longestFall, fps->FallTime);
            knockedDown |= fps->landBad;
        }
    }
    // Sets the player down with his feet at the given point, facing `yaw` degrees, and lets him
    // settle. The fall records are cleared after the settling, not before it, so the small drop
    // onto the floor isn't charged to the walk that follows. His posture is left as it was: a
    // crouched player stays crouched.
    void stand(vec3 feet, float yaw) {
        body->transform().setPose(feet + vec3(0, kFeetToBody, 0), eulerToQuat(vec3(0, yaw, 0)));
        frames(0.3f);
        longestFall = 0;
        knockedDown = false;
    }
    /// A finger down on the stick, leaning straight ahead, held for `seconds`, then lifted.
    void walkAhead(float seconds) {
        // The finger goes down at the middle of the stick and then moves, so the lean is measured
        // from a centred touch. The three events share one id, which makes them a single finger.
        // The frames after the lift let the release be handled before the caller looks. The fall
        // records are not cleared here, so they add up over several walks.
        const Rect r = fps->movementJoystick->jsContainer->screenRect();
        const vec2 at = r.center() + vec2(0, r.height * 0.5f);
        input(world).push({.kind = InputEvent::Kind::FingerDown, .id = 3, .position = r.center()});
        input(world).push({.kind = InputEvent::Kind::FingerMove, .id = 3, .position = at});
        frames(seconds);
        input(world).push({.kind = InputEvent::Kind::FingerUp, .id = 3, .position = at});
        frames(0.2f);
    }
    // The tests use this same call to get the player up again, so begin here with him standing or
    // the assertion fails. A failed ASSERT returns from this helper alone; the calling test goes
    // on.
    void crouch() {
        control->playerCrouching();
        frames(0.5f);
        ASSERT_TRUE(control->isCrouch);
    }
    // The greatest `FallTime` seen after any frame since the last `stand`. Walks are held to less
    // than 0.18 of it, which leaves room for the short drops of ordinary steps.
    float longestFall = 0;
    bool knockedDown = false;
};

// A label found anywhere in a log line fails the test, whatever the line says, so a new message
// that merely mentions one of these rooms will trip it too.
TEST_F(Storey, UpstairsLoadsWithItsReferencesSetAndNoWarningFromItsRooms) {
    for (const std::string& line : world.events().log)
        for (const RoomOnPlan& room : kRooms) EXPECT_EQ(line.find(room.label), std::string::npos) << line;
    for (const RoomOnPlan& room : kRooms) {
        Object* o = world.find(room.label);
        ASSERT_NE(o, nullptr) << room.label;
        // Goes through the whole world and keeps what lies under this room, so a required
        // reference left unset on a nested part is reported with its path.
        for (Object* each : world.objects()) {
            if (!each->isChildOf(*o)) continue;
            for (const auto& c : each->components())
                EXPECT_TRUE(c->unsetRequired().empty()) << each->path() << " " << c->className();
        }
    }
    ASSERT_NE(world.find(names::NewDayTrigger), nullptr);
    EXPECT_TRUE(world.find(names::NewDayTrigger)->get<BoxCollider>()->isTrigger());
}

// Two opposite corners, 0.3 in from the walls and just above the boards, stand for the whole
// floor: a box that holds both holds the rectangle between them.
TEST_F(Storey, EachRoomHoldsItsFloorAndIsSeenFromItsDoorways) {
    for (const RoomOnPlan& r : kRooms) {
        Object* o = world.find(r.label);
        ASSERT_NE(o, nullptr) << r.label;
        const nl::Room* room = o->get<nl::Room>();
        ASSERT_NE(room, nullptr) << r.label;
        for (vec2 corner :
             {vec2(r.rect.x0 + 0.3f, r.rect.z0 + 0.3f), vec2(r.rect.x1 - 0.3f, r.rect.z1 - 0.3f)})
            EXPECT_TRUE(room->contains(vec3(corner.x, r.y + 0.2f, corner.y))) << r.label;
        // This point is over the room but a storey and one unit higher than its floor. A room
        // volume tall enough to hold it would also claim a player walking on the floor above.
        EXPECT_FALSE(room->contains(vec3(r.rect.x0 + 1, r.y + plan::kStorey + 1, r.rect.z0 + 1)))
            << r.label << " reaches into the floor above";
        EXPECT_FALSE(room->neighbours.empty()) << r.label;
    }
}

// Nothing is left in a doorway upstairs: no picture hangs across one, and no piece of furniture
// stands where it narrows the way through.
TEST_F(Storey, NothingHangsOrStandsInADoorway) {
    std::vector<scenes::kit::Passage> doors;
    // Only doors and crawl holes are kept; other kinds of passage place no limit on what stands
    // near them.
    for (const scenes::kit::Passage& p : scenes::kit::passages(world))
        if (p.kind == scenes::kit::Passage::Door || p.kind == scenes::kit::Passage::Crawl) doors.push_back(p);
    int pictures = 0, pieces = 0;
    for (const RoomOnPlan& r : kRooms) {
        Object* room = world.find(r.label);
        ASSERT_NE(room, nullptr) << r.label;
        for (Object* o : room->children()) {
            const vec3 p = o->transform().position();
            const auto* box = o->get<BoxCollider>();
            const bool picture = o->name() == "Picture";
            // A piece is an object with a solid box and a mesh of its own. Triggers are passed
            // over because they block nobody. Anything named "Picture" is treated as a picture
            // whether it has a box or not.
            const bool piece = box && !box->isTrigger() && o->get<MeshRenderer>();
            if (!picture && !piece) continue;
            ++(picture ? pictures : pieces);
            // How far from a doorway's middle a thing may stand: half the doorway and a shoulder, and
            // for a piece its own half-width.
            const float clear = picture ? 1.7f : 1.2f + std::max(box->size().x, box->size().z) / 2;
            for (const scenes::kit::Passage& door : doors) {
                // Doorways at another height are skipped, or a table directly above a door
                // downstairs would count as blocking it. Within one storey the distance is
                // measured flat, in x and z. A solid box 2 by 1 must keep 1.2 + 1 = 2.2 away: half
                // the longer side is used, so the way the piece is turned makes no difference.
                if (std::abs(p.y - door.at.y) > (picture ? 2.4f : 3.0f)) continue;
                EXPECT_GT(glm::distance(vec2(p.x, p.z), vec2(door.at.x, door.at.z)), clear)
                    << o->path() << " is in the doorway at " << door.at.x << " " << door.at.z;
            }
        }
    }
    // These counts keep the test from passing on nothing: if the pictures were renamed or the
    // pieces lost their boxes, the loop above would skip them and compare no distances.
    EXPECT_GT(pictures, 5);
    EXPECT_GT(pieces, 50);
}

// Where each start point of the two floors stands, on the boards of its room.
TEST_F(Storey, StartPointsStandOnTheFloorsThePlanGives) {
    struct Start {
        const char* name;
        plan::Spot spot;
        plan::Rect room;
    };
    for (const Start& s : {Start{"StartPoint1", plan::kStart1, plan::kPlayersRoom},
                           Start{"StartPoint3", plan::kStart3, plan::kBoxRoom}}) {
        Object* o = world.find(s.name);
        ASSERT_NE(o, nullptr) << s.name;
        const vec3 p = o->transform().position();
        EXPECT_NEAR(glm::distance(p, vec3(s.spot.x, s.spot.y, s.spot.z)), 0, 1e-3f) << s.name;
        // The start point's own position is used as the place for the feet. After settling they
        // must still be at that height, which proves there are boards under the point and not just
        // that the coordinates agree.
        stand(p, 0);
        EXPECT_NEAR(feet().y, s.spot.y, 0.1f) << s.name << ": nothing stands on it";
        EXPECT_TRUE(within(s.room, feet())) << s.name;
    }
    Object* route = world.find(names::GrandpaRoute);
    ASSERT_NE(route, nullptr);
    // The seat is written in the route's local space, and the 1 in w makes it a point, so the
    // route's position is applied as well as its rotation. Moving the route or the plan's seat
    // without the other breaks this.
    const vec3 seat = route->transform().localToWorld() * vec4(-18.82f, -3.961f, 46.39f, 1);
    EXPECT_NEAR(glm::distance(seat, vec3(plan::kCctvSeat.x, plan::kCctvSeat.y, plan::kCctvSeat.z)), 0, 1e-3f);
}

// Walked through by the stick, from one room into the next.
struct Passage {
    const char* name;
    // Where the feet start, on the near side of the doorway. It has to be about two units short of
    // the door, because the door is looked for two units ahead.
    vec3 from;
    // Degrees about the vertical: 0 walks toward +z, 90 toward +x, 180 toward -z and -90 toward
    // -x.
    float yaw;
    plan::Rect into;
    // How long the stick is held; 1.6 s is 96 frames. Too short a time leaves the player in the
    // doorway, and too long may carry him out of the far side of a small room.
    float seconds = 1.6f;
};

constexpr Passage kPassages[]{
    {"UpperHallToLibrary", {6, 6, 5}, 0, plan::kLibrary},
    {"UpperHallToBathroom", {-1, 6, 0}, -90, plan::kBathroom},
    {"BathroomToStudy", {-8, 6, -1.5f}, 180, plan::kStudy},
    {"StudyToGuestRoom", {-13, 6, -12}, -90, plan::kGuestRoom},
    {"StudyToGallery", {-7, 6, -12}, 90, plan::kGallery},
    {"GalleryToUpperHall", {0, 6, -7}, 0, plan::kUpperHall},
    {"StairwellToGallery", {10.5f, 6, -5.8f}, -90, plan::kGallery},
    {"StairwellToUpperHall", {14, 6, -6}, 0, plan::kUpperHall},
    {"StairwellToBrokenLanding", {10.5f, 12, -18.75f}, -90, plan::kBrokenLanding},
    {"BrokenLandingToTopHall", {5, 12, -7}, 0, plan::kTopHall},
    {"BrokenLandingToCctvRoom", {-1, 12, -8}, -90, plan::kCctvRoom},
    {"CctvRoomToChapel", {-13, 12, -14}, -90, plan::kChapel},
    {"CctvRoomToBrothersRoom", {-14, 12, -7}, 0, plan::kBrothersRoom},
    {"BrothersRoomToBoxRoom", {-20, 12, 5}, 0, plan::kBoxRoom},
    {"TopHallToMachineRoom", {6, 12, 5}, 0, plan::kMachineRoom},
};

class StoreyPassage : public Storey, public ::testing::WithParamInterface<Passage> {
protected:
    /// Opens the shut door nearest the point, as the hand would, and waits for it to stand open.
    void openDoorNear(vec3 point) {
        // The search goes by the closed tag, so a door already standing open is never picked.
        // Distance is taken in all three axes, and the 2.5 limit then rejects a door on another
        // storey or in the next wall. The tag must have changed by the end of the wait, which
        // shows that the opening ran through and not just that the clip began.
        const doors::Model& inner = doors::model(doors::Kind::Inner);
        Object* nearest = nullptr;
        for (Object* d : world.findAllWithTag(inner.closedTag))
            if (!nearest || glm::distance(d->transform().position(), point) <
                                glm::distance(nearest->transform().position(), point))
                nearest = d;
        ASSERT_NE(nearest, nullptr);
        ASSERT_LT(glm::distance(nearest->transform().position(), point), 2.5f) << "no door in this doorway";
        ASSERT_TRUE(nearest->get<Animation>()->play(inner.openClip));
        frames(1.5f);
        EXPECT_TRUE(nearest->compareTag(inner.openTag));
    }
};

// Stands the player before the doorway, opens its door, walks him through and looks at where he
// ended. The height is compared as well as the rectangle, since a player who dropped through a
// slot in the boards could still be inside the rectangle one floor down.
TEST_P(StoreyPassage, TheDoorwayLetsTheStickThroughOnTheLevel) {
    const Passage& p = GetParam();
    stand(p.from, p.yaw);
    ASSERT_NEAR(feet().y, p.from.y, 0.1f) << "no floor where the walk starts";
    // The point comes from the body's facing, so it must be worked out after `stand`. For the walk
    // from (6, 6, 5) at yaw 0 it is (6, 6, 7).
    openDoorNear(p.from + body->transform().forward() * 2.0f);
    walkAhead(p.seconds);
    EXPECT_TRUE(within(p.into, feet(), 0.3f)) << "stopped at " << feet().x << ", " << feet().z;
    EXPECT_NEAR(feet().y, p.from.y, 0.1f);
    EXPECT_LT(longestFall, 0.18f);
    EXPECT_FALSE(knockedDown);
}

// The name of each entry becomes the end of its test's name, and gtest accepts only unique names
// made of letters, digits and underscores there. That is why these names have no spaces, unlike
// the labels of the mesh test below.
INSTANTIATE_TEST_SUITE_P(Doorways, StoreyPassage, ::testing::ValuesIn(kPassages),
                         [](const auto& info) { return std::string(info.param.name); });

// A path planned over the floors, from one side of each doorway to the other: for a crouched body
// and for a wide one, as a walker's planner and the enemies see the house. Doors are left out of
// such a mesh, so what breaks it is the house itself: a slot left between two rooms' boards, or
// furniture in the way.
TEST_F(Storey, EveryDoorwayUpstairsIsOnTheWalkingMesh) {
    struct Way {
        const char* name;
        vec3 from, to;
        bool crawl = false;  // a hole only the crouched body fits
    };
    // Each pair lies on either side of one opening. The points may be a little off the mesh, as
    // they are moved onto it before a path is asked for, but each must be nearer to its own room's
    // floor than to anything else.
    constexpr Way kWays[]{
        {"stairwell to upper hall", {12, 6, -6}, {14, 6, -2.5f}},
        {"stairwell to gallery", {9.5f, 6, -5.8f}, {6.5f, 6, -5.8f}},
        {"gallery to upper hall", {0, 6, -5.5f}, {0, 6, -2.5f}},
        {"gallery to study", {-2.5f, 6, -12}, {-5.5f, 6, -12}},
        {"study to guest room", {-14.5f, 6, -12}, {-17.5f, 6, -12}},
        {"upper hall to bathroom", {-2.5f, 6, 0}, {-5.5f, 6, 0}},
        {"bathroom to study", {-8, 6, -2.5f}, {-8, 6, -5.5f}},
        {"bathroom to back stair", {-8, 6, 2.5f}, {-8, 6, 5.5f}},
        {"upper hall to back stair", {-2.5f, 6, 5.25f}, {-5.5f, 6, 5.25f}},
        {"back stair to player's room", {-10.5f, 6, 5.25f}, {-13.5f, 6, 5.25f}},
        {"upper hall to library", {6, 6, 6.5f}, {6, 6, 9.5f}},
        {"library to its closet", {10.5f, 6, 13}, {13.5f, 6, 13}},
        {"stairwell to broken landing", {12, 12, -18.75f}, {5, 12, -10}},
        {"broken landing to top hall", {5, 12, -5.5f}, {5, 12, -2.5f}},
        {"broken landing to watching room", {-2.5f, 12, -8}, {-5.5f, 12, -8}},
        {"watching room to chapel", {-14.5f, 12, -14}, {-17.5f, 12, -14}},
        {"watching room to brothers' room", {-14, 12, -5.5f}, {-14, 12, -2.5f}},
        {"brothers' room to chapel", {-22, 12, -2.5f}, {-22, 12, -5.5f}},
        {"brothers' room to box room", {-20, 12, 6.5f}, {-20, 12, 9.5f}},
        {"box room to back stair", {-13.5f, 12, 18.25f}, {-10.5f, 12, 18.25f}},
        {"top hall to linen cupboard", {-2.5f, 12, 0}, {-5.5f, 12, 0}},
        {"brothers' room to linen cupboard", {-13.5f, 12, 0}, {-10.5f, 12, 0}, true},
        {"top hall to machine room", {6, 12, 6.5f}, {6, 12, 9.5f}},
        {"machine room to back stair", {-2.5f, 12, 18.25f}, {-5.5f, 12, 18.25f}},
        {"back stair to attic", {-10.5f, 18, 5.5f}, {-10, 18, 0}},
        {"attic to terrace", {6.5f, 18, 8}, {9.5f, 18, 8}},
    };
    // The terrace's window stands forced, as the crowbar leaves it.
    world.findAny(doors::RoofWindowName)->get<BoxCollider>()->setEnabled(false);
    // A separate mesh is built for each radius, because the radius decides how far the walkable
    // floor is drawn back from walls and furniture. A gap 1.2 wide has room for the 0.4 body but
    // closes for the 0.8 one.
    for (const float radius : {0.4f, 0.8f}) {
        Navigation mesh(world);
        mesh.agentRadius = radius;
        mesh.agentHeight = 1.45f;
        mesh.agentClimb = 0.25f;
        mesh.maxSlope = 40;
        mesh.build();
        for (const Way& way : kWays) {
            // The crawl hole is tried with the narrow body alone; with the wide one it is expected
            // to be shut.
            if (way.crawl && radius > 0.5f) continue;
            const auto from = mesh.samplePosition(way.from, 1), to = mesh.samplePosition(way.to, 1);
            ASSERT_TRUE(from && to) << way.name << ": no floor to walk on";
            const std::vector<vec3> path = mesh.findPath(*from, *to);
            ASSERT_FALSE(path.empty()) << way.name;
            // A path that isn't empty may still stop short of its goal, so its last point is
            // compared with the target.
            EXPECT_LT(glm::distance(path.back(), *to), 0.3f)
                << way.name << " (" << radius << "): the way stops at " << path.back().x << ", "
                << path.back().z;
            // Through the doorway, not round by another room or another floor.
            float length = 0;
            for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
            // The bound allows twice the straight distance and 2 more: points 3 apart may be
            // joined by a path of up to 8. A longer one has gone round through other rooms, which
            // means this doorway is blocked.
            EXPECT_LT(length, glm::distance(*from, *to) * 2 + 2) << way.name << " (" << radius << ")";
        }
    }
}

TEST_F(Storey, UpAndDownTheMainStairBetweenTheTwoFloorsWithNoFalseFall) {
    // Starts 1.2 before the foot of the stair and faces -z, the way the flight climbs.
    stand({plan::kMainFoot2.x, plan::kMainFoot2.y, plan::kMainFoot2.z + 1.2f}, 180);
    walkAhead(2.6f);
    EXPECT_NEAR(feet().y, plan::kFloor3Y, 0.2f);
    EXPECT_LT(feet().z, plan::kMainHead2.z + 0.5f);

    // Only the facing is turned for the way down. Calling `stand` here would clear the fall
    // records, and the checks at the end are meant to cover both the climb and the descent.
    body->transform().setRotation(eulerToQuat(vec3(0, 0, 0)));
    walkAhead(2.6f);
    EXPECT_NEAR(feet().y, plan::kFloor2Y, 0.2f);
    EXPECT_LT(longestFall, 0.18f) << "a step down the stair counted as a fall";
    EXPECT_FALSE(knockedDown);
}

TEST_F(Storey, TheBrokenLandingsGapDropsOneStoreyIntoTheGallery) {
    // No doorway joins the two, yet each is seen from the other through the hole in the boards.
    const nl::Room* landing = world.find("BrokenLanding")->get<nl::Room>();
    const nl::Room* gallery = world.find("Gallery")->get<nl::Room>();
    // Compares by address and looks one way only, since each room keeps its own list of
    // neighbours. Hence it is asked from both sides.
    auto sees = [](const nl::Room& from, const nl::Room& other) {
        return std::any_of(from.neighbours.begin(), from.neighbours.end(),
                           [&](const Ref<nl::Room>& n) { return n.get() == &other; });
    };
    EXPECT_TRUE(sees(*landing, *gallery));
    EXPECT_TRUE(sees(*gallery, *landing));

    // Through the break in the rail along the gap's north edge.
    const float x = glm::mix(plan::kLandingGap.x0, plan::kLandingGap.x1, 0.58f);
    // The x is 58% of the way along the gap, so a gap from 0 to 10 would be entered at 5.8. Moving
    // the break in the rail means changing that share, or the player will walk into the rail. The
    // frames after the walk give him time to fall and land before his height is read.
    stand({x, plan::kFloor3Y, plan::kLandingGap.z1 + 1.2f}, 180);
    walkAhead(0.8f);
    frames(2.5f);
    EXPECT_NEAR(feet().y, plan::kFloor2Y, 0.2f);
    EXPECT_TRUE(within(plan::kGallery, feet(), 0));
    EXPECT_FALSE(fps->FallDied) << "one storey knocks down, it does not kill";

    // The ledge beyond the gap is boarded off from the landing's side.
    stand({plan::kLedge.x0 + 1.5f, plan::kFloor3Y, plan::kLedge.z1 + 1.2f}, 180);
    walkAhead(1.0f);
    // He set out 1.2 on the +z side of the ledge and walked toward -z, so still being beyond its
    // edge shows that the boards stopped him.
    EXPECT_GT(feet().z, plan::kLedge.z1);
}

TEST_F(Storey, TheLandingsChestHasRoomAllRoundAndItsOpenDrawersCanBeLookedInto) {
    // What lies in a drawer is found by a player standing in front of it, or stepping to its side.
    Object* chest = world.findAny("BrokenLanding/LandingDrawers");
    ASSERT_NE(chest, nullptr);
    const Transform& t = chest->transform();
    const vec3 out = t.forward(), across = t.right();
    constexpr float kStandOff = 0.55f + 0.1f;  // the body's girth, and a little room
    // Tries a ball of the body's girth with its centre 0.7 above the floor. Its lowest point is
    // 0.7 - 0.55 = 0.15 up, so the floor itself doesn't count as an obstacle.
    auto fits = [&](vec3 feet) {
        return !physics(world).checkSphere(vec3(feet.x, plan::kFloor3Y + 0.7f, feet.z), 0.55f);
    };
    std::vector<Object*> drawers;
    for (Object* part : chest->children())
        if (part->name().starts_with("Drawer")) drawers.push_back(part);
    ASSERT_FALSE(drawers.empty());
    const nl::doors::Model& clips = doors::model(doors::Kind::Drawer);
    for (Object* drawer : drawers) {
        SCOPED_TRACE(drawer->name());
        // Pulled out alone, as one looks through a chest a drawer at a time.
        ASSERT_TRUE(drawer->get<Animation>()->play(clips.openClip));
        frames(1.0f);
        // Read after the clip has run, so it is the front of the drawer as pulled out; every point
        // below is measured from it.
        const vec3 front = drawer->transform().position();
        // The middle of its floor, half its depth behind the front.
        const vec3 inside = front - out * 0.44f - vec3(0, 0.19f, 0);
        const vec3 before = front + out * kStandOff;
        ASSERT_TRUE(fits(before));
        // Either side of the drawer, level with its middle.
        for (const float side : {-1.0f, 1.0f})
            EXPECT_TRUE(fits(inside + across * side * (1.0f + kStandOff))) << "no room on side " << side;
        const vec3 eye = vec3(before.x, plan::kFloor3Y + 2.1f, before.z);
        // Looks from standing height down to the drawer's floor. What the line meets first must
        // belong to the drawer or be a loose body, so a chest top or a neighbouring drawer in the
        // way fails here.
        const auto hit = physics(world).linecast(eye, inside);
        ASSERT_TRUE(hit.has_value());
        // The drawer's own floor, or what lies on it.
        const Object& met = hit->object();
        const auto* loose = met.get<RigidBody>();
        EXPECT_TRUE(&met == drawer || met.isChildOf(*drawer) || (loose && !loose->isKinematic()))
            << "the look meets " << met.path();
        // Shut again before the next one is tried, or this drawer would hang over the one below
        // and block the look into it.
        drawer->get<Animation>()->play(clips.closeClip);
        frames(1.0f);
    }
}

TEST_F(Storey, TheLidsTheHandOpensByNameSwingClear) {
    struct Lid {
        const char* name;
        const char* clip;
    };
    for (const Lid& l : {Lid{"ChuteHatch", "sopLuckaOpen"}, Lid{"LuckaBedLocker", "bedLockeropen"},
                         Lid{"BadrumsSkopsDoor", "badrumsDoorOpen"}, Lid{"DiamondPlace", "HidingLuckaNer"},
                         Lid{"MonsterHatch", doors::MonsterHatchClip}}) {
        Object* lid = world.find(l.name);
        ASSERT_NE(lid, nullptr) << l.name;
        // A slanting vector is turned rather than an axis, because a lid swinging about that axis
        // would leave it unmoved. The angle found is smaller than the swing: a quarter turn about
        // y takes (1, 1, 1) to (1, 1, -1), which is about 70 degrees. For a hinge along an axis,
        // the limit of 45 needs a swing of about 56.
        const vec3 shut = lid->transform().rotation() * vec3(1, 1, 1);
        ASSERT_TRUE(lid->get<Animation>()->play(l.clip)) << l.name;
        frames(1.2f);
        const vec3 open = lid->transform().rotation() * vec3(1, 1, 1);
        EXPECT_GT(glm::degrees(std::acos(glm::dot(glm::normalize(shut), glm::normalize(open)))), 45)
            << l.name;
    }
    const auto* hand = world.find(names::GameController)->get<DoorInteraction>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->SopLucka.get(), world.find("ChuteHatch"));
}

TEST_F(Storey, TheTurningBookcaseLetsAPersonIntoTheClosetAndOutAgain) {
    auto* hand = world.find(names::GameController)->get<DoorInteraction>();
    Object* bookcase = world.find("SnurrDoor");
    ASSERT_TRUE(hand && bookcase);
    // A button on each side, each within reach of the bookcase's sweep.
    for (Object* button : {hand->DoorSwitchInPlace.get(), hand->DoorSwitchInPlace2.get()}) {
        ASSERT_NE(button, nullptr);
        const vec3 p = button->transform().position();
        // Measured flat, so the height at which a button is mounted doesn't count against its
        // reach.
        EXPECT_LT(glm::distance(vec2(p.x, p.z), vec2(plan::kRevolvingDoor.x, plan::kRevolvingDoor.z)), 2.2f);
    }
    EXPECT_TRUE(hand->DoorSwitchInPlace->isChildOf(*world.find("Library")));
    EXPECT_TRUE(hand->DoorSwitchInPlace2->isChildOf(*world.find("LibraryCloset")));

    // Half way round, the bookcase stands edge on: a step either side of it goes through.
    for (const float yaw : {90.0f, -90.0f}) {
        // Facing +x he starts 1.5 on the -x side, in the library; facing -x he starts in the
        // closet. The 0.7 added in z sets him off the pivot, so that he passes beside the
        // bookcase's edge and not into it.
        const float side = yaw > 0 ? -1.5f : 1.5f;
        stand({plan::kRevolvingDoor.x + side, plan::kFloor2Y, plan::kRevolvingDoor.z + 0.7f}, yaw);
        ASSERT_TRUE(bookcase->get<Animation>()->play(doors::model(doors::Kind::Revolving).openClip));
        // The wait brings the bookcase to its half turn before he moves. If the clip's length
        // changes, this time has to change with it, or he meets the bookcase broadside.
        frames(1.3f);
        walkAhead(1.2f);
        frames(1.0f);
        EXPECT_TRUE(within(yaw > 0 ? plan::kLibraryCloset : plan::kLibrary, feet(), 0.1f))
            << "stopped at " << feet().x << ", " << feet().z;
    }
}

TEST_F(Storey, TheMonsterHatchBearsAManShutAndDropsHimIntoTheBoxRoomOpen) {
    Object* lid = world.find("MonsterHatch");
    ASSERT_NE(lid, nullptr);
    EXPECT_TRUE(lid->compareTag(doors::MonsterHatchTag));
    stand({plan::kMonsterHatch.x, plan::kFloor4Y, plan::kMonsterHatch.z}, 0);
    // First he must stay up on the shut lid. He is not moved before the clip plays, so the drop
    // that follows can come only from the lid giving way beneath him.
    frames(0.5f);
    EXPECT_NEAR(feet().y, plan::kFloor4Y, 0.1f) << "the shut lid lets him through";

    ASSERT_TRUE(lid->get<Animation>()->play(doors::MonsterHatchClip));
    frames(2.5f);
    EXPECT_NEAR(feet().y, plan::kFloor3Y, 0.2f);
    EXPECT_TRUE(within(plan::kBoxRoom, feet()));
}

// Each storey hides a man twice: a crawl-in safe place and a locker.
TEST_F(Storey, TheCrawlHolesHideOnlyACrouchedPlayer) {
    struct Crawl {
        const char* name;
        vec3 from;
        float yaw;
    };
    for (const Crawl& c : {Crawl{"guest room cubby, from the study", {-14.3f, 6, -18}, -90},
                           Crawl{"linen cupboard's shelf, from the brothers' room", {-14, 12, 0}, 90}}) {
        // The standing try comes first and must fail, then the same walk is made crouched from the
        // same spot. As the start, facing and time are equal, posture is the one difference
        // between the two.
        stand(c.from, c.yaw);
        walkAhead(1.5f);
        EXPECT_FALSE(fps->HidingSafePlace) << c.name << ": standing, the hole is too low";

        stand(c.from, c.yaw);
        crouch();
        walkAhead(1.5f);
        frames(0.1f);
        EXPECT_TRUE(fps->HidingSafePlace) << c.name;
        // Gets him up again, so that the standing try at the next hole really is made standing.
        control->playerCrouching();
        frames(0.5f);
    }
}

TEST_F(Storey, TheLockersHideWhoeverIsInThem) {
    int lockers = 0;
    for (SafeTrigger* locker : world.componentsOf<SafeTrigger>()) {
        if (!locker->LockerPlace) continue;
        Object* o = &locker->object();
        // The house has lockers on other floors too, so those counted are picked by the room they
        // belong to. A locker moved under another room's object drops out of the count at the end.
        bool upstairs = false;
        for (const char* room : {"UpperHall", "TopHall", "BrothersRoom"})
            upstairs |= o->isChildOf(*world.find(room));
        if (!upstairs) continue;
        ++lockers;
        {
            crouch();
            // Takes the object's position as the middle of its box and goes down half the height
            // less 0.05, which puts the feet just above the bottom. For a box 2 high that is 0.95
            // below the middle.
            stand(o->transform().position() - vec3(0, o->get<BoxCollider>()->size().y * 0.5f - 0.05f, 0), 0);
            frames(0.1f);
            EXPECT_TRUE(fps->HidingLocker) << o->path();
            // No further wait is needed before the check, because `stand` itself runs 0.3 s of
            // frames, in which leaving the trigger is noticed.
            stand({6, plan::kFloor2Y, 2}, 0);  // out in the upper hall
            EXPECT_FALSE(fps->HidingLocker) << o->path();
            control->playerCrouching();
            frames(0.5f);
        }
    }
    // Also guards against an empty pass: with no locker found, the loop would have checked
    // nothing.
    EXPECT_EQ(lockers, 3) << "a locker in each hall and the bed-locker";
}

}  // namespace
}  // namespace nl
