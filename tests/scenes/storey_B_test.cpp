// The ground floor and the yard as a player meets them: the real scene on the real physics, walked by
// the stick.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "player/hub/door_interaction.h"
#include "player/interact_inventory.h"
#include "player/joystick_holder.h"
#include "player/mobile_fps.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"
#include "shared/doors.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {
namespace {

namespace plan = scenes::house::plan;
constexpr float kFeetToBody = 0.78f;  // the body stands this far above its feet

class StoreyGround : public ::testing::Test {
protected:
    StoreyGround() {
        prefs.setInt(prefkey::Intro, 1);  // he wakes empty-handed
        scenes::registerScenes(world);
        world.loadScene("Scene");
        body = world.find(names::Player);
        fps = body->get<MobileFPS>();
        // The night opens black, with his body held: the tests begin when it is his.
        for (int i = 0; i < 100 && !fps->enabled(); ++i) world.frame(0.1f);
    }
    void frame() {
        world.frame(1.0f / 60);
        fell = std::max(fell, fps->FallTime);
        knockedDown |= fps->landBad;
    }
    void stand(vec3 feet, float yaw) {
        body->transform().setPose(feet + vec3(0, kFeetToBody, 0), eulerToQuat(vec3(0, yaw, 0)));
        for (int i = 0; i < 12; ++i) world.frame(1.0f / 60);
        fell = 0;
        knockedDown = false;
    }
    /// Leans on the stick straight ahead until `done` or the time is up.
    template <class Done>
    void walkUntil(float seconds, Done done) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
            fps->movementJoystick->InputDirection = vec3(0, 1, 0);
            frame();
        }
        fps->movementJoystick->Reser();
        for (int i = 0; i < 6; ++i) frame();
    }
    void walk(float seconds) {
        walkUntil(seconds, [] { return false; });
    }
    vec3 feet() const { return body->transform().position() - vec3(0, kFeetToBody, 0); }

    Preferences prefs;
    World world{WorldSetup{.seed = 1, .prefs = &prefs}};
    Object* body = nullptr;
    MobileFPS* fps = nullptr;
    float fell = 0;
    bool knockedDown = false;
};

constexpr const char* kRooms[] = {"Parlour",  "DiningRoom",   "Kitchen",      "Pantry",
                                  "BackHall", "Cloakroom",    "BilliardRoom", "Workshop",
                                  "Store",    "Conservatory", "Yard",         "Outhouse"};

TEST_F(StoreyGround, EveryRoomIsBuiltWithoutAComplaintAndItsBoundsHoldItsFloor) {
    const auto& log = world.events().log;
    EXPECT_TRUE(log.empty()) << log.front();  // e.g. a room with more lamps than the renderer lights
    for (const char* label : kRooms) {
        SCOPED_TRACE(label);
        Object* o = world.find(label);
        ASSERT_NE(o, nullptr);
        auto* room = o->get<Room>();
        ASSERT_NE(room, nullptr);
        int floors = 0;
        for (Object* child : o->children()) {
            if (!child->compareTag(tags::Floor) && !child->compareTag(tags::Gravel)) continue;
            if (child->name() != "Floor") continue;
            ++floors;
            const vec3 c = child->transform().position();
            const vec3 half = child->get<BoxCollider>()->size() * 0.5f;
            EXPECT_TRUE(room->contains(c - half + 0.01f) && room->contains(c + half - 0.01f))
                << child->path();
        }
        EXPECT_GT(floors, 0);
    }
    // Out in the yard the feet hear gravel.
    for (Object* child : world.find("Yard")->children()) {
        if (child->name() == "Floor") {
            EXPECT_TRUE(child->compareTag(tags::Gravel));
        }
    }
}

// Each doorway of the floor, walked through from one side to the other: the two rooms cut it in the
// same place, and nothing stands in it.
struct Doorway {
    const char* between;
    float x, z;
    bool acrossX;  // the doorway is in a wall running north-south
};
constexpr Doorway kDoorways[] = {
    {"parlour, dining room", -16, -12, true},  {"parlour, kitchen", -22, -4, false},
    {"dining room, pantry", -8, -4, false},    {"kitchen, pantry", -12, 0, true},
    {"pantry, back hall", -4, 0, true},        {"back hall, cloakroom", 4, 0, true},
    {"back hall, billiard room", 4, 18, true}, {"cloakroom, billiard room", 10, 4, false},
    {"cloakroom, workshop", 16, 0, true},      {"workshop, conservatory", 22, 4, false},
    {"billiard, conservatory", 16, 12, true},  {"yard, outhouse", 21, 34, false},
    {"hall, dining room", -4, -10, true},      {"hall, back hall", 2, -4, false},
};
// Doorways whose doors the hand does not open; the enemies' way through the house still passes them.
constexpr Doorway kShutDoorways[] = {{"workshop, store", 22, -12, false}, {"back hall, yard", 0, 20, false}};
// Doorways onto the back stair's landing, whose far side is built with the cellar.
constexpr Doorway kStairDoorways[] = {{"kitchen, back stair", -12, 18.25f, true},
                                      {"back hall, back stair", -4, 18.25f, true}};

TEST_F(StoreyGround, EveryDoorwayIsWalkedThroughBothWaysWithItsDoorOpen) {
    const auto& inner = nl::doors::model(nl::doors::Kind::Inner);
    for (Object* door : world.findAllWithTag(inner.closedTag))
        ASSERT_TRUE(door->get<Animation>()->play(inner.openClip));
    for (int i = 0; i < 180; ++i) world.frame(1.0f / 60);
    for (const Doorway& d : kDoorways)
        for (float way : {1.0f, -1.0f}) {
            SCOPED_TRACE(std::string(d.between) + (way > 0 ? " forth" : " back"));
            const vec3 across = d.acrossX ? vec3(way, 0, 0) : vec3(0, 0, way);
            const vec3 door(d.x, 0, d.z);
            stand(door - across * 1.8f, d.acrossX ? 90 * way : (way > 0 ? 0.0f : 180.0f));
            walk(0.9f);
            EXPECT_GT(glm::dot(feet() - door, across), 1.0f);
            EXPECT_NEAR(feet().y, 0, 0.1f);
        }
}

// A crouched body finds its way through every doorway on a mesh of the house as it stands, doors
// and all their leaves left out: a sill, a frame or a chair in a doorway, or two floors that fail to
// meet, and the way round is long or there is none.
TEST_F(StoreyGround, EveryDoorwayIsOnTheWalkingMeshOfACrouchedBody) {
    Navigation mesh(world);
    mesh.agentRadius = 0.4f;
    mesh.agentHeight = 1.45f;
    mesh.agentClimb = 0.25f;
    mesh.maxSlope = 40;
    mesh.build();
    ASSERT_TRUE(mesh.ready());
    std::vector<Doorway> all(std::begin(kDoorways), std::end(kDoorways));
    all.insert(all.end(), std::begin(kShutDoorways), std::end(kShutDoorways));
    all.insert(all.end(), std::begin(kStairDoorways), std::end(kStairDoorways));
    for (const Doorway& d : all) {
        SCOPED_TRACE(d.between);
        const vec3 across = d.acrossX ? vec3(1, 0, 0) : vec3(0, 0, 1);
        const vec3 door(d.x, 0, d.z), from = door - across * 2.0f, to = door + across * 2.0f;
        const std::vector<vec3> path = mesh.findPath(from, to);
        ASSERT_FALSE(path.empty()) << "no mesh under " << from.x << "," << from.z;
        EXPECT_LT(glm::distance(path.back(), to), 0.3f)
            << "ends at " << path.back().x << "," << path.back().z;
        float length = 0;
        for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
        EXPECT_LT(length, 5.0f);
    }
    // And down the cellar steps, straight, to the cellar passage.
    const plan::Spot top = plan::kCellarStepsTop, foot = plan::kCellarStepsFoot;
    const vec3 from(top.x, 0, top.z - 2), to(foot.x, foot.y, foot.z + 1.5f);
    const std::vector<vec3> path = mesh.findPath(from, to);
    ASSERT_FALSE(path.empty());
    EXPECT_LT(glm::distance(path.back(), to), 0.3f) << "ends at " << path.back().y << ", " << path.back().z;
    EXPECT_LT(path.size(), 4u) << "the steps are one straight flight";
}

TEST_F(StoreyGround, TheCellarStepsAreWalkedUpAndDownWithoutAFall) {
    const plan::Spot top = plan::kCellarStepsTop, foot = plan::kCellarStepsFoot;
    stand({foot.x, foot.y + 0.05f, foot.z - 0.4f}, 180);  // on the lowest step, facing up
    walkUntil(4, [&] { return feet().z < top.z - 1; });
    EXPECT_NEAR(feet().y, 0, 0.1f) << "up in the back hall";
    EXPECT_FALSE(knockedDown);
    EXPECT_LT(fell, 0.3f);

    stand({top.x, 0, top.z - 1.5f}, 0);
    walkUntil(4, [&] { return feet().z > foot.z - 1.5f; });
    // Still on the flight, at its height there, having never left it.
    const float along = (feet().z - top.z) / (foot.z - top.z);
    EXPECT_NEAR(feet().y, foot.y * along, 0.35f);
    EXPECT_GT(along, 0.7f);
    EXPECT_FALSE(knockedDown);
    EXPECT_LT(fell, 0.3f);
}

TEST_F(StoreyGround, InsideTheCloakroomLockerThePlayerIsHidden) {
    Object* locker = world.find("Locker_Cloakroom");
    ASSERT_NE(locker, nullptr);
    const vec3 at = locker->transform().position();
    stand({at.x, 0, at.z + 2.6f}, 180);
    EXPECT_FALSE(fps->HidingLocker);
    stand({at.x, 0.05f, at.z}, 0);
    EXPECT_TRUE(fps->HidingLocker);
    EXPECT_FALSE(fps->HidingSafePlace);
    stand({at.x, 0, at.z + 2.6f}, 0);
    EXPECT_FALSE(fps->HidingLocker) << "out again, the flag falls";
}

// The conservatory's glass runs down to a sill a hop clears: it must stop a body all the way up, or the
// yard has a way in round its boarded door and the fields beyond the east wall a way out of the house.
TEST_F(StoreyGround, TheConservatoryGlassHoldsAboveItsSill) {
    struct Look {
        vec3 from, way;
        float wall;  // the line of the glass, along the way
    };
    for (const Look& l : {Look{{22, 1.4f, 18}, {0, 0, 1}, 20}, Look{{26, 1.4f, 12}, {1, 0, 0}, 28},
                          Look{{18, 4.6f, 18}, {0, 0, 1}, 20}}) {
        const auto hit = physics(world).raycast(l.from, l.way, 5);
        ASSERT_TRUE(hit.has_value()) << "nothing in the glass at " << l.from.y;
        EXPECT_LT(glm::dot(hit->point, l.way), l.wall + 0.3f);
    }
}

// An enemy that comes into the house on this floor stands clear of the furniture where it appears, and
// Morva has room to stand at the sink.
TEST_F(StoreyGround, WhereTheEnemiesAppearAndStandIsClearOfFurniture) {
    std::vector<std::pair<plan::Spot, float>> spots{{plan::kSinkStand, 0.35f}};  // with her half-width
    for (const auto* spawns :
         {&plan::kMorvaSpawns, &plan::kGrandpaSpawns, &plan::kBuckSpawns, &plan::kBobSpawns})
        for (const plan::Spot& s : *spawns)
            if (s.y == 0) spots.emplace_back(s, 0.7f);  // the others are another floor's
    for (const auto& [s, half] : spots) {
        SCOPED_TRACE(std::to_string(s.x) + ", " + std::to_string(s.z));
        for (Collider* c : physics(world).overlapBox({s.x, 1.3f, s.z}, {half, 1.0f, half}, quat(1, 0, 0, 0)))
            ADD_FAILURE() << "in " << c->object().path();
    }
}

TEST_F(StoreyGround, TheHubKnowsTheRefillStationInTheWorkshop) {
    auto* hub = world.find(names::GameController)->get<InteractInventory>();
    ASSERT_NE(hub->RefillCollider.get(), nullptr);
    const vec3 at = hub->RefillCollider->transform().position() + vec3(0, 1, 0);
    EXPECT_TRUE(world.find("Workshop")->get<Room>()->contains(at));
}

// The hand knows the range's oven door and the larder's door. Shut, each covers its front; open, the
// oven's lies out over the kitchen floor and the larder's stands clear of its shelves.
TEST_F(StoreyGround, TheOvenAndTheLarderOpenTheirDoors) {
    const auto& hand = *world.find(names::GameController)->get<DoorInteraction>();
    struct Case {
        Object* door;
        const char* open;
        vec3 front;   // from the hinge to the middle of the shut door
        vec3 openAt;  // from the hinge to a ray down onto the open door, or none
    };
    const Case cases[] = {{hand.Ugn.get(), clips::OvenOpen, {0, 0.55f, -0.5f}, {0.55f, 1.0f, -0.5f}},
                          {hand.FrigdeDoor.get(), clips::LarderOpen, {0, 1.5f, -0.7f}, {}}};
    for (const Case& c : cases) {
        ASSERT_NE(c.door, nullptr);
        SCOPED_TRACE(c.door->name());
        const vec3 hinge = c.door->transform().position();
        auto meets = [&](vec3 from, vec3 way) {
            const auto hit = physics(world).raycast(from, way, 2);
            return hit && &hit->object() == c.door;
        };
        const vec3 before = hinge + c.front + vec3(1.5f, 0, 0);  // both face east
        EXPECT_TRUE(meets(before, {-1, 0, 0}));
        ASSERT_TRUE(c.door->get<Animation>()->play(c.open));
        for (int i = 0; i < 60; ++i) frame();
        EXPECT_FALSE(meets(before, {-1, 0, 0}));
        if (c.openAt != vec3(0)) {
            EXPECT_TRUE(meets(hinge + c.openAt, {0, -1, 0}));
        }
    }
    EXPECT_TRUE(hand.Ugn->compareTag(tags::OvenDoor));
}

TEST_F(StoreyGround, TheYardDoorAndTheStoreDoorStayShut) {
    stand({plan::kYardDoor.x, 0, plan::kYardDoor.z - 2}, 0);
    walk(1.0f);
    EXPECT_LT(feet().z, plan::kYardDoor.z);
    stand({plan::kElectricDoor.x, 0, plan::kElectricDoor.z + 2}, 180);
    walk(1.0f);
    EXPECT_GT(feet().z, plan::kElectricDoor.z);
}

}  // namespace
}  // namespace nl
