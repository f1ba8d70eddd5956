// The house as a player meets it: the real scene on the real physics, walked by the stick.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "gameflow/life_line_system.h"
#include "gameflow/player_dead.h"
#include "house_fixture.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "player/climb_trigger.h"
#include "player/interact_inventory.h"
#include "player/joystick_holder.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "player/player_footstep.h"
#include "player/player_walking_water.h"
#include "player/safe_trigger.h"
#include "scenes/house/plan.h"
#include "scenes/kit/doors.h"
#include "scenes/scenes.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {
namespace {

// Places in house terms, as the feet of a standing player.
constexpr vec3 kStairFoot{14.5f, 0, -18.6f};         // the main stair climbs north from here
constexpr vec3 kBeforeLadder{12, 0, -11.5f};         // the ladder in the well, north of here
constexpr vec3 kBeforeCrawlHole{11.6f, 0, -6};       // the cupboard's hole, east of here
constexpr vec3 kTopLandingGap{13.9f, 12, -18.8f};    // the broken rail is just north of here
constexpr vec3 kTopLandingWhole{12.2f, 12, -18.8f};  // the rail still stands north of here
constexpr vec3 kHallBoards{2, 0, -17};
constexpr vec3 kGravel{-1.6f, -0.08f, -8.6f};
constexpr vec3 kPuddle{-2.7f, -0.08f, -5.5f};

class House : public InTheHouse {};

TEST_F(House, LoadsWithEveryReferenceSetAndThePiecesTheRulesNeed) {
    EXPECT_TRUE(world.events().log.empty()) << world.events().log.front();  // e.g. a room with too many lamps
    for (Object* o : world.objects())
        for (const auto& c : o->components())
            EXPECT_TRUE(c->unsetRequired().empty()) << o->path() << " " << c->className();

    EXPECT_TRUE(body->compareTag(tags::Player));
    EXPECT_EQ(body->layer(), layers::Player);
    EXPECT_TRUE(fps->enabled() && control->enabled());
    Object* hub = world.find(names::GameController);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->get<InteractInventory>() && hub->get<LifeLineSystem>() && hub->get<PlayerDead>());

    ASSERT_FALSE(world.findAllWithTag(tags::Water).empty());
    EXPECT_NE(world.findWithTag(tags::Water)->get<PlayerWalkingWater>(), nullptr);
    EXPECT_FALSE(world.findAllWithTag(tags::Gravel).empty());
    EXPECT_FALSE(world.findAllWithTag(tags::Floor).empty());
    EXPECT_FALSE(world.componentsOf<ClimbTrigger>().empty());
    bool safePlace = false;
    for (auto* s : world.componentsOf<SafeTrigger>()) safePlace |= s->HidingPlace;
    EXPECT_TRUE(safePlace);
    bool loose = false;
    for (auto* r : world.componentsOf<RigidBody>()) loose |= !r->isKinematic();
    EXPECT_TRUE(loose);
}

TEST_F(House, TheMainStairClimbsToTheFirstLanding) {
    stand(kStairFoot, 0);
    walk({0, 1}, 2.5f);
    EXPECT_NEAR(feet().y, 6, 0.2f);
    EXPECT_GT(feet().z, -7.5f);
    EXPECT_FALSE(fps->landBad);
}

TEST_F(House, TheLadderIsClimbedStandingButNotCrouched) {
    stand(kBeforeLadder, 0);
    walk({0, 1}, 2.5f);
    EXPECT_NEAR(feet().y, 6, 0.3f) << "standing, the ladder goes up to the landing";

    stand(kBeforeLadder, 0);
    crouch();
    walk({0, 1}, 2.5f);
    EXPECT_LT(feet().y, 1) << "crouched, it is only a steep board";
}

TEST_F(House, OnlyACrouchedPlayerGetsIntoTheCupboardAndHidesThere) {
    stand(kBeforeCrawlHole, 90);
    walk({0, 1}, 1.5f);
    EXPECT_LT(feet().x, 13) << "standing, the hole is too low";
    EXPECT_FALSE(fps->HidingSafePlace);

    crouch();
    walk({0, 1}, 2.0f);
    EXPECT_GT(feet().x, 13.6f);
    run(0.1f);
    EXPECT_TRUE(fps->HidingSafePlace);
    EXPECT_TRUE(fps->underHole) << "the cupboard is too low to stand up in";
    EXPECT_FALSE(fps->CrouchButton->usable());
}

TEST_F(House, TheTopLandingKillsThroughItsBrokenRailAndHoldsWhereTheRailStands) {
    stand(kTopLandingWhole, 0);
    walk({0, 1}, 2.0f);
    EXPECT_NEAR(feet().y, 12, 0.2f);
    EXPECT_FALSE(fps->FallDied);

    stand(kTopLandingGap, 0);
    walk({0, 1}, 0.6f);
    run(2.5f);
    EXPECT_LT(feet().y, 6) << "more than a storey down the well";
    EXPECT_TRUE(fps->FallDied);
}

TEST_F(House, FeetKnowTheBoardsTheGravelAndTheWater) {
    PlayerFootstep& step = *fps->footstep;
    stand(kHallBoards, 0);
    run(0.2f);
    EXPECT_TRUE(step.walkFloor);

    stand(kGravel, 0);
    run(0.2f);
    EXPECT_TRUE(step.walkGrass);

    stand(kPuddle, 0);
    run(0.2f);
    EXPECT_TRUE(step.walkWater);
}

TEST_F(House, WalkingIntoTheLooseCrateShovesIt) {
    Object* crate = world.find("LooseCrate");
    ASSERT_NE(crate, nullptr);
    const vec3 was = crate->transform().position();
    stand(was + vec3(0, -was.y, -2.2f), 0);
    walk({0, 1}, 1.0f);
    EXPECT_GT(crate->transform().position().z - was.z, 0.3f);
}

TEST_F(House, TheDeskKeysReachTheStickAndTheCrouchButton) {
    run(0.2f);
    const vec3 was = feet();
    const vec3 ahead = body->transform().forward();
    input(world).push({.kind = InputEvent::Kind::KeyDown, .key = "w"});
    run(0.5f);
    input(world).push({.kind = InputEvent::Kind::KeyUp, .key = "w"});
    run(0.2f);
    EXPECT_GT(glm::dot(feet() - was, ahead), 1.0f) << "W leans on the stick";

    input(world).push({.kind = InputEvent::Kind::KeyDown, .key = "c"});
    run(0.1f);
    input(world).push({.kind = InputEvent::Kind::KeyUp, .key = "c"});
    run(0.5f);
    EXPECT_TRUE(control->isCrouch) << "C presses the crouch button";
}

TEST(HouseLoading, ASecondLoadMakesNoNewMeshesOrPictures) {
    auto meshesOf = [](World& w) {
        std::set<const void*> seen;
        for (auto* r : w.componentsOf<MeshRenderer>()) {
            seen.insert(r->mesh.get());
            for (auto& m : r->materials) seen.insert(m->texture.get());
        }
        return seen;
    };
    Preferences prefs;
    World first(WorldSetup{.prefs = &prefs}), second(WorldSetup{.prefs = &prefs});
    scenes::registerScenes(first);
    scenes::registerScenes(second);
    first.loadScene("Scene");
    second.loadScene("Scene");
    EXPECT_EQ(meshesOf(first), meshesOf(second));
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// The same thumb on the same stick, at a slow, an ordinary and a fast frame rate: the body must
// cover the same ground, and take the main stair up and down without once thinking it fell.
class HouseAtFrameRate : public ::testing::TestWithParam<int> {
protected:
    HouseAtFrameRate() {
        prefs.setInt(prefkey::Intro, 1);  // he wakes empty-handed
        scenes::registerScenes(world);
        world.loadScene("Scene");
        body = world.find(names::Player);
        fps = body->get<MobileFPS>();
        // The night opens black, with his body held: the tests begin when it is his.
        for (int i = 0; i < 100 && !fps->enabled(); ++i) world.frame(0.1f);
    }
    void frames(float seconds) {
        const int n = static_cast<int>(seconds * GetParam() + 0.5f);
        for (int i = 0; i < n; ++i) {
            world.frame(1.0f / GetParam());
            longestFall = std::max(longestFall, fps->FallTime);
            knockedDown |= fps->landBad;
        }
    }
    void stand(vec3 feet, float yaw) {
        body->transform().setPose(feet + vec3(0, kFeetToBody, 0), eulerToQuat(vec3(0, yaw, 0)));
        frames(0.3f);
        longestFall = 0;
    }
    /// A finger down on the stick, leaning straight ahead, held for `seconds`, then lifted.
    void walkAhead(float seconds) {
        const Rect r = fps->movementJoystick->jsContainer->screenRect();
        const vec2 at = r.center() + vec2(0, r.height * 0.5f);
        input(world).push({.kind = InputEvent::Kind::FingerDown, .id = 3, .position = r.center()});
        input(world).push({.kind = InputEvent::Kind::FingerMove, .id = 3, .position = at});
        frames(seconds);
        input(world).push({.kind = InputEvent::Kind::FingerUp, .id = 3, .position = at});
        frames(0.2f);
    }
    vec3 feet() const { return body->transform().position() - vec3(0, kFeetToBody, 0); }

    Preferences prefs;
    World world{WorldSetup{.seed = 1, .prefs = &prefs}};
    Object* body = nullptr;
    MobileFPS* fps = nullptr;
    float longestFall = 0;
    bool knockedDown = false;
};

TEST_P(HouseAtFrameRate, TheSameThumbCoversTheSameGround) {
    stand(kHallBoards, 0);
    const vec3 from = feet();
    walkAhead(0.5f);
    // 7.5 units a second at full lean, whatever the frame rate.
    EXPECT_NEAR(glm::distance(feet(), from), 3.75f, 0.05f);
    EXPECT_LT(longestFall, 0.18f);
}

TEST_P(HouseAtFrameRate, UpAndDownTheMainStairWithNoFalseFall) {
    stand(kStairFoot, 0);
    walkAhead(2.5f);
    EXPECT_NEAR(feet().y, 6, 0.2f);

    body->transform().setRotation(eulerToQuat(vec3(0, 180, 0)));
    walkAhead(2.5f);
    EXPECT_NEAR(feet().y, 0, 0.2f);
    EXPECT_LT(longestFall, 0.18f) << "a step down the stair counted as a fall";
    EXPECT_FALSE(knockedDown);
}

INSTANTIATE_TEST_SUITE_P(Rates, HouseAtFrameRate, ::testing::Values(20, 60, 240),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
}  // namespace nl

namespace nl {
namespace {

class HouseRooms : public InTheHouse {};

// Culling and the light through open doors go by which rooms see into which; a passage whose two
// rooms are not joined shows a black hole where the next room should be.
TEST_F(HouseRooms, EveryPassageJoinsTheTwoRoomsItLiesBetween) {
    using scenes::kit::Passage;
    int leadingOn = 0;
    for (const Passage& p : scenes::kit::passages(world)) {
        ASSERT_TRUE(p.from);
        if (!p.to) {
            // Only windows and the ways out look onto the night; any other opening onto nothing is
            // a room standing out of line with its neighbour.
            const scenes::house::plan::Rect& f = scenes::house::plan::kFootprint;
            const bool outerWall = std::min({std::abs(p.at.x - f.x0), std::abs(p.at.x - f.x1),
                                             std::abs(p.at.z - f.z0), std::abs(p.at.z - f.z1)}) < 0.5f;
            EXPECT_TRUE(p.kind == Passage::Window || (p.kind == Passage::Door && outerWall))
                << p.from->label << " opens onto nothing at " << p.at.x << " " << p.at.y << " " << p.at.z;
            continue;
        }
        ++leadingOn;
        auto joined = [](const Room& a, const Room& b) {
            return std::count_if(a.neighbours.begin(), a.neighbours.end(),
                                 [&](const Ref<Room>& n) { return n.get() == &b; });
        };
        EXPECT_EQ(joined(*p.from, *p.to), 1) << p.from->label << " to " << p.to->label;
        EXPECT_EQ(joined(*p.to, *p.from), 1) << p.to->label << " to " << p.from->label;
    }
    EXPECT_GT(leadingOn, 60);
}

// Three rooms built apart and never joined by hand: a doorway between the first two, a flight from
// the second up into the third.
TEST(RoomKit, PassagesJoinTheirRoomsAndADoorTakesTheLampsOfBoth) {
    using scenes::kit::at, scenes::kit::DoorKind, scenes::kit::east, scenes::kit::west;
    using Room = scenes::kit::Room;
    Preferences prefs;
    World world{WorldSetup{.seed = 1, .prefs = &prefs}};
    Room westRoom(world, "KitWest", {0, 0, 0}, {10, 6, 10});
    westRoom.wall(east).door(DoorKind::Inner, 5);
    Object& inTheDoorway = westRoom.add(art::crate(), at(9.7f, 5));
    Object& inTheRoom = westRoom.add(art::crate(), at(5, 5));
    westRoom.build();
    Room below(world, "KitBelow", {10, 0, 0}, {20, 6, 10});
    below.wall(west).door(5);
    below.stairs(art::Flight{.foot = {5, 0, 1}, .forward = {0, 0, 1}, .rise = 6, .run = 8});
    below.build();
    Room above(world, "KitAbove", {10, 6, 0}, {20, 12, 10});
    above.build();
    scenes::kit::joinThroughPassages(world);

    auto joined = [](const nl::Room& a, const nl::Room& b) {
        return std::count_if(a.neighbours.begin(), a.neighbours.end(),
                             [&](const Ref<nl::Room>& n) { return n.get() == &b; });
    };
    EXPECT_EQ(joined(westRoom.component(), below.component()), 1);
    EXPECT_EQ(joined(below.component(), westRoom.component()), 1) << "a doorway cut on both sides joins once";
    EXPECT_EQ(joined(below.component(), above.component()), 1);
    EXPECT_EQ(joined(above.component(), below.component()), 1);
    EXPECT_EQ(joined(westRoom.component(), above.component()), 0);

    Object* doorway = westRoom.object().child("Doorway");
    ASSERT_NE(doorway, nullptr);
    int leaves = 0;
    std::vector<Object*> open{doorway};
    while (!open.empty()) {
        Object* o = open.back();
        open.pop_back();
        open.insert(open.end(), o->children().begin(), o->children().end());
        if (auto* r = o->get<MeshRenderer>()) {
            ++leaves;
            EXPECT_EQ(r->roomOf(), &westRoom.component());
            ASSERT_EQ(r->alsoLitBy.size(), 1u) << o->path();
            EXPECT_EQ(r->alsoLitBy[0].get(), &below.component());
        }
    }
    EXPECT_GT(leaves, 0);
    ASSERT_EQ(inTheDoorway.get<MeshRenderer>()->alsoLitBy.size(), 1u);
    EXPECT_EQ(inTheDoorway.get<MeshRenderer>()->alsoLitBy[0].get(), &below.component());
    EXPECT_TRUE(inTheRoom.get<MeshRenderer>()->alsoLitBy.empty());
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

using KitRoom = scenes::kit::Room;

std::vector<MeshRenderer*> shellPieces(const KitRoom& room) {
    std::vector<MeshRenderer*> out;
    for (Object* o : room.object().children())
        if (o->name() == scenes::kit::kShellPiece) out.push_back(o->get<MeshRenderer>());
    return out;
}

/// The area of each surface of a mesh, one entry a submesh.
std::vector<double> areas(const Mesh& m) {
    std::vector<double> out;
    for (const Mesh::Submesh& s : m.submeshes) {
        double a = 0;
        for (std::uint32_t i = s.first; i + 2 < s.first + s.count; i += 3) {
            const vec3 p = m.positions[m.indices[i]];
            a += 0.5 * glm::length(
                           glm::cross(m.positions[m.indices[i + 1]] - p, m.positions[m.indices[i + 2]] - p));
        }
        out.push_back(a);
    }
    return out;
}

/// A long papered gallery with two windows and a door, lit by `lamps` bulbs down its middle.
void gallery(KitRoom& room, int lamps) {
    using namespace scenes::kit;
    room.walls(Finish::Papered);
    room.wall(south).window(9).window(27);
    room.wall(west).door(4);
    room.floor().ceiling().beams(6);
    for (int i = 0; i < lamps; ++i) room.lamp(hanging(3 + 6 * float(i), 4).reaching(8));
    room.build();
}

// Lamps down a room far longer than one object's share of them: the shell is cut so that every
// piece takes each lamp that lights it, and the cutting loses and doubles nothing.
TEST(RoomKit, ALongRoomIsLitByAllItsLampsAndItsShellIsCutWithoutLoss) {
    Preferences prefs;
    World world{WorldSetup{.seed = 1, .prefs = &prefs}};
    KitRoom lit(world, "KitLongGallery", {0, 0, 0}, {42, 6, 8});
    gallery(lit, 7);
    KitRoom dark(world, "KitLongGalleryUnlit", {0, 0, 20}, {42, 6, 28});
    gallery(dark, 0);
    EXPECT_TRUE(world.events().log.empty()) << world.events().log.front();

    const auto pieces = shellPieces(lit);
    ASSERT_GT(pieces.size(), 1u);
    const auto lights = lit.object().getAllInChildren<Light>();
    ASSERT_EQ(lights.size(), 9u) << "seven bulbs and the moon at two windows";
    for (MeshRenderer* piece : pieces) {
        int lighting = 0;
        for (Light* l : lights)
            lighting += scenes::kit::lightsNoticeably({l->transform().position(), l->range, l->intensity},
                                                      piece->mesh->boundsMin, piece->mesh->boundsMax);
        EXPECT_LE(lighting, kLampsPerObject[1]) << piece->mesh->name;
    }

    const auto whole = shellPieces(dark);
    ASSERT_EQ(whole.size(), 1u);
    const std::vector<double> expected = areas(*whole[0]->mesh);
    std::vector<double> total(expected.size(), 0.0);
    for (MeshRenderer* piece : pieces) {
        const auto a = areas(*piece->mesh);
        ASSERT_EQ(a.size(), total.size());
        for (std::size_t i = 0; i < a.size(); ++i) total[i] += a[i];
    }
    for (std::size_t i = 0; i < total.size(); ++i)
        EXPECT_NEAR(total[i], expected[i], expected[i] * 1e-4) << "surface " << i;
}

TEST(RoomKit, LampsCrowdedIntoOneCornerAreReported) {
    Preferences prefs;
    World world{WorldSetup{.seed = 1, .prefs = &prefs}};
    KitRoom room(world, "KitCrowdedNook", {0, 0, 0}, {6, 6, 6});
    room.floor().ceiling();
    for (int i = 0; i < 6; ++i) room.lamp(scenes::kit::tableLamp({1 + 0.3f * float(i), 1, 1}));
    room.build();
    ASSERT_EQ(world.events().log.size(), 1u);
    EXPECT_NE(world.events().log.front().find("KitCrowdedNook"), std::string::npos)
        << world.events().log.front();
}

}  // namespace
}  // namespace nl
