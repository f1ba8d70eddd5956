// The depths and the heights of the house as a player meets them: the cellar, the cave, the back
// stair and the attic in the real scene, on the real physics, walked by the stick.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "house/moving_platform.h"
#include "house_fixture.h"
#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "player/joystick_holder.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "player/player_footstep.h"
#include "player/safe_trigger.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"
#include "shared/names.h"

namespace nl {
namespace {

const char* const kRooms[] = {
    "Tunnel",          "Cave",          "Den",        "Cistern",         "Vault",           "BoilerRoom",
    "WineCellar",      "WineNook",      "CageRoom",   "CoalCellar",      "Passage",         "RubbishRoom",
    "GrateHallWest",   "GrateHallEast", "TunnelRoom", "BackStairCellar", "BackStairGround", "BackStairFirst",
    "BackStairSecond", "Attic",         "Terrace",    "RoofWalk",
};

class StoreyDepths : public InTheHouse {};

TEST_F(StoreyDepths, DepthsAndHeightsLoadWhole) {
    for (const std::string& line : world.events().log)
        for (const char* label : kRooms)
            EXPECT_NE(line.rfind(std::string(label) + ":", 0), 0u) << line;  // too many lamps, too steep
    for (const char* label : kRooms) {
        Object* room = world.find(label);
        ASSERT_NE(room, nullptr) << label;
        std::vector<Object*> open{room};
        while (!open.empty()) {
            Object* o = open.back();
            open.pop_back();
            for (const auto& c : o->components())
                EXPECT_TRUE(c->unsetRequired().empty()) << o->path() << " " << c->className();
            for (Object* child : o->children()) open.push_back(child);
        }
    }
}

TEST_F(StoreyDepths, EveryRoomsBoundsHoldItsFloorAndItsNeighboursSeeIt) {
    for (const char* label : kRooms) {
        Object* o = world.find(label);
        ASSERT_NE(o, nullptr) << label;
        auto* room = o->get<Room>();
        ASSERT_NE(room, nullptr) << label;
        EXPECT_FALSE(room->neighbours.empty()) << label << " is seen from nowhere";
        int floors = 0;
        for (Object* child : o->children()) {
            if (!child->compareTag(tags::Floor) || !child->get<BoxCollider>()) continue;
            ++floors;
            const vec3 top = child->transform().position() + vec3(0, 0.2f, 0);
            EXPECT_TRUE(room->contains(top))
                << label << ": " << child->name() << " at " << top.x << " " << top.y << " " << top.z;
        }
        // The nook under the wine racks and the cage stand on the floors of the rooms round them.
        if (std::string(label) != "WineNook" && std::string(label) != "Cage") {
            EXPECT_GT(floors, 0) << label;
        }
    }
}

// The nook is boxed in inside the wine cellar with no opening onto it: its boards must still be drawn
// from the cellar, and the cellar seen from the nook.
TEST_F(StoreyDepths, TheWineNookAndTheCellarRoundItSeeEachOther) {
    Room* nook = world.find("WineNook")->get<Room>();
    Room* cellar = world.find("WineCellar")->get<Room>();
    auto sees = [](const Room& from, const Room& to) {
        return std::any_of(from.neighbours.begin(), from.neighbours.end(),
                           [&](const Ref<Room>& n) { return n.get() == &to; });
    };
    EXPECT_TRUE(sees(*nook, *cellar));
    EXPECT_TRUE(sees(*cellar, *nook));
}

// Each flight of the back stair, walked up and then down by the stick at 60 frames a second. The
// feet start on the floor before the flight and end on the one beyond it.
struct Flight {
    const char* name;
    vec3 below, above;  // feet, a few steps off each end
    float upYaw;
};
constexpr Flight kFlights[] = {
    {"cellar to ground", {-5.5f, -6, 5.0f}, {-5.5f, 0, 18.6f}, 0},
    {"ground to first", {-10.5f, 0, 18.6f}, {-10.5f, 6, 5.0f}, 180},
    {"first to second", {-5.5f, 6, 5.0f}, {-5.5f, 12, 18.6f}, 0},
    {"second to attic", {-10.5f, 12, 18.6f}, {-10.5f, 18, 4.8f}, 180},
};

TEST_F(StoreyDepths, TheBackStairIsWalkedUpAndDownWithoutAFall) {
    for (const Flight& f : kFlights) {
        stand(f.below, f.upYaw);
        walk({0, 1}, 3.2f);
        run(0.3f);
        EXPECT_NEAR(feet().y, f.above.y, 0.25f) << f.name << " up";
        EXPECT_FALSE(fps->landBad) << f.name << " up";

        stand(f.above, f.upYaw + 180);
        walk({0, 1}, 3.2f);
        run(0.3f);
        EXPECT_NEAR(feet().y, f.below.y, 0.25f) << f.name << " down";
        EXPECT_FALSE(fps->landBad || fps->FallDied) << f.name << " down";
    }
}

TEST_F(StoreyDepths, TheCisternIsWadedKneeDeep) {
    PlayerFootstep& step = *fps->footstep;
    stand({-20, -6, -10}, 0);
    run(0.2f);
    EXPECT_TRUE(step.walkWater);
    walk({0, 1}, 1.0f);
    EXPECT_NEAR(feet().y, -6, 0.1f) << "the water is waded through, standing on the cistern's floor";
    EXPECT_GT(feet().z, -9);
}

TEST_F(StoreyDepths, TheBrickedDoorwayShutsTheCaveOffUntilItIsKnockedThrough) {
    const vec3 before{22, -6, 17.5f};  // in the tunnel room, facing the old doorway
    stand(before, 0);
    walk({0, 1}, 2.0f);
    EXPECT_LT(feet().z, 20) << "the bricks hold";

    world.find(names::BrickWall)->setActive(false);
    stand(before, 0);
    walk({0, 1}, 3.5f);
    EXPECT_NEAR(feet().y, -10, 0.25f) << "down the rock steps to the cave floor";
    EXPECT_GT(feet().z, 28);
    EXPECT_FALSE(fps->landBad);

    walk({0, -1}, 4.0f);
    EXPECT_NEAR(feet().y, -6, 0.25f) << "and back up into the cellar";
    EXPECT_LT(feet().z, 20);
}

TEST_F(StoreyDepths, TheWineNookIsReachedOnlyCrouchedAndHidesThePlayer) {
    const vec3 beforeHole{13.6f, -6, -18};  // in the boiler room, the hole east of here
    stand(beforeHole, 90);
    walk({0, 1}, 1.5f);
    EXPECT_LT(feet().x, 16) << "standing, the hole is too low";

    crouch();
    walk({0, 1}, 2.5f);
    run(0.1f);
    EXPECT_GT(feet().x, 16.4f);
    EXPECT_TRUE(fps->HidingSafePlace);
}

// Being put in each hiding place raises its own flag of the body, and leaving lowers it.
TEST_F(StoreyDepths, EachHidingPlaceRaisesItsFlag) {
    struct Case {
        const char* room;
        bool SafeTrigger::*kind;
        bool MobileFPS::*flag;
    };
    const Case cases[] = {
        {"Cave", &SafeTrigger::HidingPlace, &MobileFPS::HidingSafePlace},
        {"Attic", &SafeTrigger::HidingPlace, &MobileFPS::HidingSafePlace},
        {"GrateHallEast", &SafeTrigger::LockerPlace, &MobileFPS::HidingLocker},
        {"Attic", &SafeTrigger::LockerPlace, &MobileFPS::HidingLocker},
        {"CageRoom", &SafeTrigger::InBur, &MobileFPS::InBur},
    };
    for (const Case& c : cases) {
        Object* zone = nullptr;
        for (SafeTrigger* t : world.componentsOf<SafeTrigger>())
            if (t->*c.kind && t->object().path().rfind(std::string(c.room) + "/", 0) == 0)
                zone = &t->object();
        ASSERT_NE(zone, nullptr) << c.room;
        const vec3 middle = zone->transform().position();
        const float floorY = middle.y - zone->get<BoxCollider>()->size().y / 2;
        stand({middle.x, floorY + 0.15f, middle.z}, 0);
        run(0.2f);
        EXPECT_TRUE(fps->*c.flag) << zone->path();
        stand({2, 0, -12}, 0);  // the middle of the hall
        run(0.2f);
        EXPECT_FALSE(fps->*c.flag) << zone->path() << " still up after leaving";
    }
}

// The attic's hole: the platform waiting at its west edge is stepped onto level from the boards,
// and beside it the hole drops a man one storey, knocked down but alive.
TEST_F(StoreyDepths, TheAtticPlatformIsSteppedOnLevelAndTheHoleBesideItDropsOneStorey) {
    namespace plan = scenes::house::plan;
    constexpr plan::Rect gap = plan::kAtticGap;
    const float midZ = (gap.z0 + gap.z1) / 2;
    // It shuttles over the hole: wait for it at its west stop.
    const auto* platform = world.findAny("Platform")->get<MovingPlatform>();
    ASSERT_NE(platform, nullptr);
    for (int i = 0; i < 80 && glm::distance(platform->transform().position(), platform->points[0]) > 0.01f;
         ++i)
        run(0.25f);
    stand({gap.x0 - 1.0f, plan::kFloor4Y, midZ}, 90);
    walk({0, 1}, 0.3f);
    run(0.5f);
    EXPECT_GT(feet().x, gap.x0 + 0.3f) << "out over the hole";
    EXPECT_NEAR(feet().y, plan::kFloor4Y, 0.1f) << "on the platform, level with the boards, at " << feet().x;
    EXPECT_FALSE(fps->landBad);

    stand({gap.x1 - 1.0f, plan::kFloor4Y, gap.z1 + 1.2f}, 180);
    walk({0, 1}, 1.0f);
    run(2.0f);
    EXPECT_NEAR(feet().y, plan::kFloor3Y, 0.25f) << "stopped at " << feet().x << " " << feet().z;
    EXPECT_TRUE(fps->landBad) << "a storey's fall knocks him down";
    EXPECT_FALSE(fps->FallDied);
}

// The walking mesh the rig plans on, cut for the crouched body: every room down here that nothing
// guards is joined to the hall on it, and so is the cave once the old doorway is knocked through. A
// slot in the floor of a doorway, or a thing left in it, parts two rooms here long before a walk
// finds it.
Navigation& crouchedMesh(World& w, std::unique_ptr<Navigation>& mesh) {
    mesh = std::make_unique<Navigation>(w);
    mesh->agentRadius = 0.4f;
    mesh->agentHeight = 1.45f;
    mesh->agentClimb = 0.25f;
    mesh->maxSlope = 40;
    mesh->build();
    return *mesh;
}

// `within`: how long the way may be, for a way that must not go round by another stair.
void expectJoined(const Navigation& mesh, vec3 from, const char* label, vec3 to, float within = 1e9f) {
    const auto on = mesh.samplePosition(to, 1.0f);
    ASSERT_TRUE(on) << label << " has no floor to walk on at " << to.x << " " << to.y << " " << to.z;
    const std::vector<vec3> path = mesh.findPath(from, *on);
    ASSERT_FALSE(path.empty()) << label;
    EXPECT_LT(glm::distance(path.back(), *on), 0.5f)
        << "no way to " << label << ": the path stops at " << path.back().x << " " << path.back().y << " "
        << path.back().z;
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    EXPECT_LT(length, within) << "the way to " << label << " goes round";
}

TEST_F(StoreyDepths, EveryUnguardedRoomIsJoinedToTheHallOnTheWalkingMesh) {
    struct Place {
        const char* label;
        vec3 feet;
    };
    const Place places[] = {
        {"Passage", {0, -6, 8}},
        {"CageRoom", {-5.5f, -6, -2}},
        {"Cistern", {-20, -6, -8}},
        {"CoalCellar", {-20, -6, 12}},
        {"BoilerRoom", {6, -6, -12}},
        {"WineCellar", {22, -6, -12}},
        {"WineNook", {17.6f, -6, -18.2f}},
        {"RubbishRoom", {10, -6, 12}},
        {"GrateHallWest", {10, -6, 2}},
        {"GrateHallEast", {22, -6, 2}},
        {"TunnelRoom", {22, -6, 14}},
        {"BackStairCellar", {-8, -6, 5}},
        {"BackStairGround", {-8, 0, 18}},
        {"BackStairFirst", {-8, 6, 5}},
        {"BackStairSecond", {-8, 12, 18}},
        {"Attic", {-10, 18, 0}},
        {"the electric door", {22, 0, -10}},
    };
    std::unique_ptr<Navigation> mesh;
    const Navigation& walking = crouchedMesh(world, mesh);
    const vec3 hall{2, 0, -17};
    for (const Place& p : places) expectJoined(walking, hall, p.label, p.feet);
    expectJoined(walking, {6, -6, -12}, "the electric door from the boiler room", {22, 0, -10});
    // Each way down joins the ground floor to the cellar by itself.
    expectJoined(walking, {2.5f, 0, 3.5f}, "the foot of the cellar steps", {2.5f, -6, 17.5f}, 18);
    expectJoined(walking, {-8, 0, 18.5f}, "the foot of the back stair", {-5.5f, -6, 5.5f}, 18);

    world.find(names::BrickWall)->setActive(false);
    const Navigation& knockedThrough = crouchedMesh(world, mesh);
    expectJoined(knockedThrough, hall, "Tunnel", {22, -8, 24});
    expectJoined(knockedThrough, hall, "Cave", {10, -10, 32});
    expectJoined(knockedThrough, hall, "Den", {24, -10, 37});
}

// The vault's iron leaves are as good as a wall until their clips swing them into the vault; then
// the player walks through. The lock turns by its own clip, its handles hidden until they are set.
TEST_F(StoreyDepths, TheValveDoorHoldsTheVaultUntilItsLeavesSwingOpen) {
    const vec3 beforeIt{-14.2f, -6, -12};  // in the cistern's water, facing the door
    stand(beforeIt, 90);
    walk({0, 1}, 2.5f);
    EXPECT_LT(feet().x, -12.2f) << "the shut leaves hold";

    Object& lock = *world.find(names::ValveDoorLock);
    int handles = 0;
    for (Object* child : lock.children())
        if (child->name() == names::Valve1InPlace || child->name() == names::Valve2InPlace) {
            ++handles;
            EXPECT_FALSE(child->activeSelf()) << child->name() << " is shown before it is set";
        }
    EXPECT_EQ(handles, 2);
    ASSERT_TRUE(lock.get<Animation>()->play(clips::ValveDoorLockSpin));
    ASSERT_TRUE(world.find(names::ValveDoorL)->get<Animation>()->play(clips::ValveDoorH));
    ASSERT_TRUE(world.find(names::ValveDoorR)->get<Animation>()->play(clips::ValveDoorV));
    run(3.0f);

    stand(beforeIt, 90);
    walk({0, 1}, 3.0f);
    EXPECT_GT(feet().x, -10.5f) << "through the open door into the vault";
    EXPECT_NEAR(feet().y, -6, 0.1f);
}

// The den's hatch stands raised into the den, so that the cave runs on into it; dropped, it shuts the
// den's mouth.
TEST_F(StoreyDepths, TheDenHatchStandsRaisedUntilItIsDropped) {
    const vec3 inTheCave{24, -10, 31.5f};
    stand(inTheCave, 0);
    walk({0, 1}, 2.0f);
    EXPECT_GT(feet().z, 34.8f) << "under the raised hatch into the den";

    ASSERT_TRUE(world.find(names::DenHatch)->get<Animation>()->play(clips::DenHatchClose));
    run(1.0f);
    stand(inTheCave, 0);
    walk({0, 1}, 2.0f);
    EXPECT_LT(feet().z, 34) << "the dropped hatch shuts the den";
}

}  // namespace
}  // namespace nl
