// What the brothers hear in the real house: a thing dropped calls them to where it fell, and Bob
// comes down the storeys and through the shut doors to look; what fell out of the house comes back;
// the pieces of furniture fall, call, and are put back once someone has been to look.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "enemies/enemy_brain.h"
#include "enemies/noise/furniture_control.h"
#include "enemies/noise/hearing_control.h"
#include "enemies/noise/knock_over.h"
#include "enemies/noise/objects_make_sound.h"
#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "player/hub/follow.h"
#include "player/interact_inventory.h"
#include "player/joystick_holder.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"
#include "shared/cast.h"
#include "shared/devices.h"
#include "shared/doors.h"
#include "shared/falling_things.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {
namespace {

namespace plan = scenes::house::plan;

constexpr float kFeetToBody = 0.78f;
/// Beyond the locked roof door, where nobody sees him.
constexpr vec3 kNobodySees{-20, plan::kFloor4Y, 22.4f};

/// One house for a group of tests: loading it is the slow part.
class Hearing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefs = std::make_unique<Preferences>();
        prefs->setInt(prefkey::Intro, 1);
        world = std::make_unique<World>(WorldSetup{.seed = 3, .prefs = prefs.get()});
        scenes::registerScenes(*world);
        world->loadScene("Scene");
        // The night opens black, with his body held: the tests begin when it is his.
        auto* fps = player().get<MobileFPS>();
        for (int i = 0; i < 100 && !fps->enabled(); ++i) world->frame(0.1f);
        standPlayer(kNobodySees);
        run(0.5f);
    }
    static void TearDownTestSuite() {
        world.reset();
        prefs.reset();
    }

    static void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) world->frame(1.0f / 60);
    }
    static Object& player() { return *world->find(names::Player); }
    static void standPlayer(vec3 feet, float yaw = 0) {
        player().transform().setPose(feet + vec3(0, kFeetToBody, 0), eulerToQuat(vec3(0, yaw, 0)));
    }
    static EnemyBrain* brotherIfAny(Enemy who) {
        Object* o = world->find(cast::name(who));
        return o ? o->get<EnemyBrain>() : nullptr;
    }
    static EnemyBrain& brother(Enemy who) { return *brotherIfAny(who); }
    static void wake(Enemy who) {
        EnemyBrain& b = brother(who);
        b.navComponent->setEnabled(true);
        b.setEnabled(true);
    }
    /// What the hand lets fall when the player drops a thing of this kind.
    static Object& dropAt(ItemKind kind, vec3 at) {
        auto& hub = *world->find(names::GameController)->get<InteractInventory>();
        return world->place(*hub.Templates[static_cast<std::size_t>(kind)], at, quat(1, 0, 0, 0));
    }
    static Object* liveNoise() { return world->find(cast::noise::Live); }
    static bool played(const char* sound) {
        const auto& sounds = world->events().sounds;
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }
    /// Stands before the thing on the floor at `floorY`, looks at it and presses the hand button.
    static bool pressInFrontOf(Object& thing, float floorY) {
        const vec3 p = thing.transform().position();
        standPlayer(vec3(p.x, floorY, p.z) + thing.transform().forward() * 1.8f);
        auto* fps = player().get<MobileFPS>();
        auto& hub = *world->find(names::GameController)->get<InteractInventory>();
        for (int i = 0; i < 90; ++i) {
            fps->Look(thing, 5);
            world->frame(1.0f / 60);
        }
        if (!hub.ReadyToInteract) return false;
        world->events().clear();
        hub.HandInteract();
        return true;
    }

    static inline std::unique_ptr<Preferences> prefs;
    static inline std::unique_ptr<World> world;
};

float flat(vec3 a, vec3 b) {
    return glm::distance(vec2(a.x, a.z), vec2(b.x, b.z));
}

TEST_F(Hearing, ThingsThatFallOutOfTheHouseAreSentBackToTheHall) {
    // Dropped far outside the walls and below every floor, as a thing thrown off the roof.
    Object& lost = dropAt(ItemKind::Hammer, {-60, -20, -60});
    run(3);
    const vec3 at = lost.transform().position();
    EXPECT_LT(flat(at, {plan::kResetPoint.x, 0, plan::kResetPoint.z}), 2) << at.x << " " << at.z;
    EXPECT_NEAR(at.y, plan::kResetPoint.y, 1.5f);
    world->destroy(lost);
    run(0.1f);
}

// Bob starts in the kitchen; the thing falls on the library's boards a storey up, past shut doors.
TEST_F(Hearing, ADroppedThingCallsBothBrothersAndBobComesUpAStoreyThroughShutDoorsToSearch) {
    if (!brotherIfAny(Enemy::Bob) || !brotherIfAny(Enemy::Buck))
        GTEST_SKIP() << "the brothers are not in the house";
    const vec3 where{4, plan::kFloor2Y + 1.2f, 12};
    std::map<Object*, bool> shut;
    for (Object* door : world->findAllWithTag(doors::model(doors::Kind::Inner).closedTag)) shut[door] = true;
    ASSERT_FALSE(shut.empty());

    Object& dropped = dropAt(ItemKind::Hammer, where);
    run(1.5f);
    Object* noise = liveNoise();
    ASSERT_NE(noise, nullptr);
    EXPECT_LT(flat(noise->transform().position(), where), 1);
    EXPECT_NEAR(noise->transform().position().y, plan::kFloor2Y, 0.6f);
    for (Enemy who : {Enemy::Bob, Enemy::Buck}) {
        EXPECT_NE(world->find(cast::markerName(who)), nullptr) << cast::name(who);
        EXPECT_TRUE(brother(who).hearObject) << cast::name(who);
    }

    EnemyBrain& bob = brother(Enemy::Bob);
    const vec3 from = bob.object().transform().position();
    ASSERT_LT(from.y, plan::kFloor2Y - 3);
    wake(Enemy::Bob);
    const vec3 marker = world->find(cast::markerName(Enemy::Bob))->transform().position();
    int opened = 0;
    bool searched = false;
    for (int s = 0; s < 150 * 4 && !searched; ++s) {
        run(0.25f);
        for (auto& [door, stillShut] : shut)
            if (stillShut && !door->compareTag(doors::model(doors::Kind::Inner).closedTag)) {
                stillShut = false;
                ++opened;
            }
        searched = bob.searching && bob.startTimerSearch;
    }
    const vec3 at = bob.object().transform().position();
    EXPECT_TRUE(searched) << "Bob got to " << at.x << " " << at.y << " " << at.z;
    EXPECT_LT(flat(at, marker), 5);
    EXPECT_NEAR(at.y, plan::kFloor2Y, 0.5f);
    EXPECT_GE(opened, 1) << "no shut door on his way opened";
    // Reaching it tells the house that someone has been to look.
    EXPECT_TRUE(world->find(names::GameController)->get<FurnitureControl>()->FoundGameObject);

    bob.setEnabled(false);
    bob.navComponent->setEnabled(false);
    world->destroy(dropped);
    run(0.1f);
}

// The cellar's tins, shaken by the hand, call Buck alone: the noise the brothers were already going
// to stays, Bob's marker with it, and only Buck's is moved to the bell.
TEST_F(Hearing, ShakingTheTinBellCallsBuckAloneAndLeavesTheOlderNoiseStanding) {
    Object& dropped = dropAt(ItemKind::Hammer, {plan::kResetPoint.x, 1.2f, plan::kResetPoint.z});
    run(1.5f);
    Object* older = liveNoise();
    ASSERT_NE(older, nullptr);
    EnemyBrain* bob = brotherIfAny(Enemy::Bob);
    EnemyBrain* buck = brotherIfAny(Enemy::Buck);
    for (EnemyBrain* b : {bob, buck})
        if (b) b->hearObject = false;

    Object& bell = *world->findAny(falling::CanBell);
    const vec3 hangs = bell.transform().position();
    ASSERT_TRUE(pressInFrontOf(bell, plan::kCellarY)) << "the hand is not offered the bell";
    run(1);

    EXPECT_TRUE(bell.get<Animation>()->isPlaying(falling::CanBellClip) ||
                bell.get<Animation>()->time(falling::CanBellClip) > 0);
    EXPECT_TRUE(played("tin_bell"));
    EXPECT_FALSE(older->destroyed()) << "the bell cleared the noise the others were going to";
    const Object* bucksMarker = world->find(cast::markerName(Enemy::Buck));
    ASSERT_NE(bucksMarker, nullptr);
    EXPECT_LT(flat(bucksMarker->transform().position(), hangs), 2);
    std::size_t bucks = 0;
    for (Object* o : world->findAllWithTag(cast::markerTag(Enemy::Buck)))
        if (!o->destroyed()) ++bucks;
    EXPECT_EQ(bucks, 1u) << "Buck keeps only the bell's marker";
    const Object* bobsMarker = world->find(cast::markerName(Enemy::Bob));
    ASSERT_NE(bobsMarker, nullptr);
    EXPECT_GT(flat(bobsMarker->transform().position(), hangs), 5) << "Bob's marker went to the bell";
    if (bob && buck) {
        EXPECT_TRUE(buck->hearObject);
        EXPECT_FALSE(bob->hearObject);
    }

    world->destroy(dropped);
    standPlayer(kNobodySees);
    run(0.3f);
}

// The microwave hums and lights up for its two seconds, its plate going round, and calls the
// brothers to the kitchen; then it goes dark and can be started again.
TEST_F(Hearing, TheMicrowaveRunsForTwoSecondsAndCallsTheBrothersToTheKitchen) {
    Object& oven = *world->findAny(falling::Microwave);
    Object& running = *oven.child("MicroSound");
    const auto& plate = *oven.child("Plate")->get<Animation>();
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(pressInFrontOf(oven, plan::kFloor1Y)) << "the hand is not offered the microwave";
        run(1);
        EXPECT_TRUE(running.activeInHierarchy()) << time;
        EXPECT_TRUE(running.child("Lamp")->get<Light>()->isActiveAndEnabled()) << time;
        EXPECT_TRUE(plate.isPlaying(devices::MicrowavePlateClip)) << time;
        EXPECT_TRUE(played("microwave_run")) << time;
        const Object* noise = liveNoise();
        ASSERT_NE(noise, nullptr) << time;
        EXPECT_LT(flat(noise->transform().position(), oven.transform().position()), 1) << time;
        run(1.2f);
        EXPECT_FALSE(running.activeInHierarchy()) << time;
        EXPECT_FALSE(plate.isPlaying(devices::MicrowavePlateClip)) << time;
    }
    standPlayer(kNobodySees);
    run(0.3f);
}

// Each of the nine knocked off its place comes down on the boards of its room, calls, and lies there
// until the house puts it back where it stood.
TEST_F(Hearing, EveryPieceKnockedDownCallsFromTheFloorAndIsPutBackAfterASearch) {
    auto& tidy = *world->find(names::GameController)->get<FurnitureControl>();
    tidy.FoundGameObject = false;
    tidy.FixTimer = 0;
    std::map<std::string, float> storeyOf;
    for (const char* name : falling::kPieceNames) {
        Object* piece = world->findAny(name);
        ASSERT_NE(piece, nullptr) << name;
        ASSERT_TRUE(piece->get<RigidBody>()->isKinematic()) << name;
        storeyOf[name] = std::floor(piece->transform().position().y / plan::kStorey) * plan::kStorey;
    }
    for (const char* name : falling::kPieceNames) {
        Object& piece = *world->findAny(name);
        const vec3 stood = piece.get<ObjectMoveCheck>()->OldPos;
        piece.getInChildren<KnockOver>()->knock(stood - vec3(0, 0, 1));
        bool called = false;
        for (int s = 0; s < 16 && !called; ++s) {
            run(0.25f);
            called = piece.getInChildren<ObjectsMakeSound>()->MadeNoice;
        }
        EXPECT_TRUE(called) << name << " never came down on a floor";
        run(0.75f);
        const Object* noise = liveNoise();
        ASSERT_NE(noise, nullptr) << name;
        EXPECT_LT(flat(noise->transform().position(), piece.transform().position()), 2) << name;
        EXPECT_NEAR(piece.get<Collider>()->bounds().min.y, storeyOf[name], 0.15f)
            << name << " is not on its floor";
    }
    run(5);
    for (const char* name : falling::kPieceNames) {
        const Object& piece = *world->findAny(name);
        EXPECT_TRUE(piece.get<RigidBody>()->isKinematic()) << name << " still rolls";
    }

    tidy.FoundGameObject = true;
    run(15.5f);
    EXPECT_FALSE(tidy.FoundGameObject);
    for (const char* name : falling::kPieceNames) {
        const Object& piece = *world->findAny(name);
        EXPECT_LT(glm::distance(piece.transform().position(), piece.get<ObjectMoveCheck>()->OldPos), 1e-3f)
            << name;
        EXPECT_FALSE(piece.getInChildren<ObjectsMakeSound>()->MadeNoice) << name;
    }
}

// A jar knocked off breaks on the floor it falls to, calls the brothers there and is gone for good.
TEST_F(Hearing, AJarKnockedOffSmashesCallsAndIsGoneForGood) {
    for (const char* name : {"PantryJar", "BoilerRoomJar"}) {
        Object* jar = world->findAny(name);
        ASSERT_NE(jar, nullptr) << name;
        const Ref<Object> kept(jar);
        const vec3 stood = jar->transform().position();
        world->events().clear();
        jar->getInChildren<KnockOver>()->knock(stood);
        run(2);
        const Object* noise = liveNoise();
        ASSERT_NE(noise, nullptr) << name;
        EXPECT_LT(flat(noise->transform().position(), stood), 2) << name;
        EXPECT_TRUE(played("fall_smash")) << name;
        run(13);
        EXPECT_FALSE(kept) << name << " still lies there";
    }
}

// The player's own body knocks the study chair over as he walks into it, but not crouched.
TEST_F(Hearing, WalkingIntoTheChairUprightKnocksItOverButCreepingPastDoesNot) {
    Object& chair = *world->findAny(falling::name(falling::Piece::Chair));
    const vec3 c = chair.transform().position();
    auto* fps = player().get<MobileFPS>();
    auto* stance = player().get<PlayerControl>();
    auto walkInto = [&](bool crouched) {
        standPlayer(c + vec3(-2.2f, 0, 0), 90);
        run(0.3f);
        if (crouched != stance->isCrouch) stance->playerCrouching();
        run(0.6f);
        for (int i = 0; i < 90; ++i) {
            fps->movementJoystick->InputDirection = vec3(0, 1, 0);
            world->frame(1.0f / 60);
        }
        fps->movementJoystick->Reser();
        run(2);
    };
    walkInto(true);
    EXPECT_TRUE(chair.get<RigidBody>()->isKinematic()) << "a crouched player knocked it";
    walkInto(false);
    EXPECT_FALSE(chair.get<RigidBody>()->isKinematic()) << "the player walked into it and it stood";
    standPlayer(kNobodySees);
    run(0.3f);
}

}  // namespace
}  // namespace nl
