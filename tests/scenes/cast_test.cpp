// The brothers in the real house: every waypoint of theirs is on a way they can walk, each one woken
// goes round more than one storey, and one who sees a player standing in the open chases him down
// and catches him, which asks the death director for a death.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "enemies/enemy_ai_bob.h"
#include "enemies/enemy_ai_buck.h"
#include "gameflow/life_line_system.h"
#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/preferences/preferences.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "scenes/scenes.h"
#include "shared/cast.h"
#include "shared/difficulty.h"
#include "shared/names.h"

namespace nl {

namespace {

/// The real house, loaded once for a group of tests.
class CastInTheHouse : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefs = std::make_unique<Preferences>();
        world = std::make_unique<World>(WorldSetup{.seed = 3, .prefs = prefs.get()});
        scenes::registerScenes(*world);
        world->loadScene("Scene");
    }
    static void TearDownTestSuite() {
        world.reset();
        prefs.reset();
    }

    static EnemyBrain& brother(Enemy who) {
        Object* o = world->findAny(cast::name(who));
        EXPECT_NE(o, nullptr) << cast::name(who);
        return *o->get<EnemyBrain>();
    }
    /// Wakes him as the wake zone would, and sends the other out of the house.
    static EnemyBrain& wakeAlone(Enemy who) {
        const Enemy other = who == Enemy::Bob ? Enemy::Buck : Enemy::Bob;
        brother(other).object().setActive(false);
        EnemyBrain& b = brother(who);
        b.object().setActive(true);
        b.navComponent->setEnabled(true);
        b.setEnabled(true);
        // The player waits out in the yard, where neither goes.
        player().transform().setPosition(vec3(10, 0.8f, 34));
        world->frame(0.02f);
        return b;
    }
    static void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 50); i < n; ++i) world->frame(0.02f);
    }
    static Object& player() { return *world->find(names::Player); }

    static inline std::unique_ptr<Preferences> prefs;
    static inline std::unique_ptr<World> world;
};

int storey(float y) {
    return static_cast<int>(std::floor((y + 1) / 6));
}

}  // namespace

class CastPatrol : public CastInTheHouse {};

// A waypoint that no path reaches would hold him at the nearest point until the watchdog sends him
// on: each one must be the end of a path from where he starts the night.
TEST_F(CastPatrol, EveryWaypointIsOnAWayHeCanWalk) {
    const Navigation& nav = navigation(*world);
    for (Enemy who : {Enemy::Bob, Enemy::Buck}) {
        EnemyBrain& b = brother(who);
        std::set<int> storeys;
        for (std::size_t i = 0; i < b.nav.size(); ++i) {
            SCOPED_TRACE(testing::Message() << cast::name(who) << " nav" << i + 1);
            const vec3 point = b.nav[i]->transform().position();
            const auto path = nav.findPath(b.transform().position(), point);
            ASSERT_FALSE(path.empty());
            EXPECT_LT(glm::distance(path.back(), point), 0.6f);
            storeys.insert(storey(point.y));
        }
        EXPECT_GE(storeys.size(), 3u) << cast::name(who);
    }
}

// Woken alone, each goes round his waypoints and reaches them on more than one storey, never
// leaving the floor on the way.
TEST_F(CastPatrol, EachWokenBrotherWalksHisRoundOverSeveralStoreys) {
    for (Enemy who : {Enemy::Bob, Enemy::Buck}) {
        SCOPED_TRACE(cast::name(who));
        EnemyBrain& b = wakeAlone(who);
        std::set<int> reached;
        int arrivals = 0;
        bool wasStopped = false;
        for (int step = 0; step < 50 * 60 * 5; ++step) {
            world->frame(0.02f);
            const vec3 at = b.transform().position();
            ASSERT_LT(std::abs(at.y - 6 * std::round(at.y / 6)), 3.1f)
                << "off the floor at " << at.x << " " << at.z;
            if (b.waypointStop && !wasStopped) {
                ++arrivals;
                reached.insert(storey(at.y));
            }
            wasStopped = b.waypointStop;
            if (reached.size() >= 2 && arrivals >= 4) break;
        }
        EXPECT_GE(arrivals, 4);
        EXPECT_GE(reached.size(), 2u);
        b.object().setActive(false);
    }
}

// Sent to his break point, each takes his break where the house keeps it: Bob with the cup from
// the kitchen table in his hand, Buck on his seat in the bathroom, which flushes when he gets up.
TEST_F(CastPatrol, EachTakesHisBreakWhereTheHouseKeepsIt) {
    for (Enemy who : {Enemy::Bob, Enemy::Buck}) {
        SCOPED_TRACE(cast::name(who));
        EnemyBrain& b = wakeAlone(who);
        b.waypointStop = false;  // no wait at the last waypoint to send him elsewhere
        b.number = static_cast<float>(2 * b.values.breakPoint + 1);
        b.newNav();
        float t = 0;
        for (; t < 240 && !b.onBreak; t += 0.02f) {
            world->frame(0.02f);
        }
        ASSERT_TRUE(b.onBreak) << "he never got to his break";
        EXPECT_FALSE(b.eye->activeSelf());
        if (who == Enemy::Bob) {
            EXPECT_TRUE(static_cast<EnemyAIBob&>(b).CoffeeHand->activeSelf());
            EXPECT_FALSE(static_cast<EnemyAIBob&>(b).CoffeeCup->activeSelf());
        } else {
            auto& buck = static_cast<EnemyAIBuck&>(b);
            EXPECT_LT(glm::distance(b.transform().position(), buck.buckShitPosition->transform().position()),
                      0.01f);
            ASSERT_TRUE(buck.ToiletSound);
        }
        for (t = 0; t < 20 && b.onBreak; t += 0.02f) world->frame(0.02f);
        EXPECT_FALSE(b.onBreak);
        EXPECT_TRUE(b.eye->activeSelf());
        if (who == Enemy::Bob) {
            EXPECT_TRUE(static_cast<EnemyAIBob&>(b).CoffeeCup->activeSelf());
        } else {
            EXPECT_TRUE(static_cast<EnemyAIBuck&>(b).ToiletSound->isPlaying());
        }
        b.object().setActive(false);
    }
}

// The boiler room's door swings open into the passage; its cut in the walking mesh leaves the way
// through the doorway running along the cut's very edge. Bob, who opened it, walks on through.
TEST_F(CastPatrol, BobWalksOnThroughTheDoorHeOpened) {
    EnemyBrain& b = wakeAlone(Enemy::Bob);
    b.waypointStop = false;
    b.navComponent->warp(vec3(4.8f, -6, -10.4f));  // in the boiler room, south of its door
    Object& dining = world->create("DiningRoomFloor");
    dining.transform().setPosition(vec3(-10, 0, -12));
    b.target = &dining;
    float t = 0;
    for (; t < 30 && b.transform().position().z < 0; t += 0.02f) {
        b.safeTimer = b.timer = 0;  // neither the watchdog nor a wait sends him elsewhere
        world->frame(0.02f);
    }
    EXPECT_GT(b.transform().position().z, 0) << "he stands in the doorway";
    b.object().setActive(false);
}

class CastHunt : public CastInTheHouse {};

// Bob comes into the kitchen from the pantry side and finds the player standing in its far corner:
// he sees him, chases and catches him, and the catch begins Bob's death: the player is hurt by a
// catch's share of his life.
TEST_F(CastHunt, BobSeesAPlayerInTheOpenChasesAndCatchesHim) {
    EnemyBrain& bob = wakeAlone(Enemy::Bob);
    run(0.1f);
    player().transform().setPosition(vec3(-24, 0.8f, -1));  // the kitchen's south-west corner
    bob.navComponent->warp(vec3(-16, 0, 4));
    bob.transform().setRotation(eulerToQuat(vec3(0, 235, 0)));
    run(0.1f);
    const Image& life = *world->find(names::GameController)->get<LifeLineSystem>()->LifeLine;
    const float before = life.fillAmount();
    float t = 0;
    for (; t < 10 && !bob.isFollow; t += 0.02f) world->frame(0.02f);
    ASSERT_TRUE(bob.isFollow) << "he never saw the player";
    EXPECT_TRUE(bob.huntPlayer);
    for (; t < 30 && !bob.playerGetCaught; t += 0.02f) world->frame(0.02f);
    ASSERT_TRUE(bob.playerGetCaught) << "he never caught him";
    EXPECT_TRUE(bob.attackingPlayer);
    run(5);
    EXPECT_NEAR(life.fillAmount(), before - 0.25f, 0.01f) << "a catch on Normal takes a quarter";
}

class CastHuntBuck : public CastInTheHouse {};

// Buck, the taller, stops two strides from the player he chases, where the player stands below the
// middle of his view: he must still see him there, and take him.
TEST_F(CastHuntBuck, BuckSeesAPlayerInTheOpenChasesAndCatchesHimAtArmsLength) {
    EnemyBrain& buck = wakeAlone(Enemy::Buck);
    run(0.1f);
    player().transform().setPosition(vec3(12, 6.8f, 2));  // the east end of the upper hall
    buck.navComponent->warp(vec3(0, 6, 2));
    buck.transform().setRotation(eulerToQuat(vec3(0, 90, 0)));
    run(0.1f);
    float t = 0;
    for (; t < 10 && !buck.isFollow; t += 0.02f) world->frame(0.02f);
    ASSERT_TRUE(buck.isFollow) << "he never saw the player";
    for (; t < 30 && !buck.playerGetCaught; t += 0.02f) world->frame(0.02f);
    EXPECT_TRUE(buck.playerGetCaught)
        << "he never caught him; he stands "
        << glm::distance(buck.transform().position(), player().transform().position()) << " from him";
}

class CastHuntHide : public CastInTheHouse {};

// Seen in the hall, the player ducks into the cupboard under the stair, out of Bob's sight and into
// a place where nobody is taken: Bob loses him, gives up the chase and searches, and never takes him.
TEST_F(CastHuntHide, APlayerWhoHidesInASafePlaceIsGivenUp) {
    EnemyBrain& bob = wakeAlone(Enemy::Bob);
    run(0.1f);
    player().transform().setPosition(vec3(6, 0.8f, -8));
    bob.navComponent->warp(vec3(-2, 0, -8));
    bob.transform().setRotation(eulerToQuat(vec3(0, 90, 0)));
    float t = 0;
    for (; t < 10 && !bob.isFollow; t += 0.02f) world->frame(0.02f);
    ASSERT_TRUE(bob.isFollow) << "he never saw the player";
    // Crouched, through the hole and into the cupboard's far end.
    player().get<PlayerControl>()->playerCrouching();
    run(0.5f);
    player().transform().setPosition(vec3(14.5f, 0.8f, -9.5f));
    run(1);
    ASSERT_TRUE(player().get<MobileFPS>()->HidingSafePlace) << "the cupboard does not hide him";
    bool gaveUp = false;
    for (t = 0; t < 40 && !bob.playerGetCaught; t += 0.02f) {
        world->frame(0.02f);
        gaveUp = gaveUp || (!bob.isFollow && !bob.huntPlayer);
    }
    EXPECT_FALSE(bob.playerGetCaught) << "he took a hidden player";
    EXPECT_TRUE(gaveUp) << "he kept up the chase of a player he could not see";
}

}  // namespace nl
