// A death in the real house, from Bob's hands to the next day.

#include <gtest/gtest.h>

#include <set>

#include "enemies/enemy_ai_bob.h"
#include "enemies/enemy_ai_buck.h"
#include "gameflow/life_line_system.h"
#include "gameflow/player_dead.h"
#include "house_fixture.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/ui/ui.h"
#include "player/interact_inventory.h"
#include "scenes/house/plan.h"
#include "shared/cast.h"

namespace nl {
namespace {

namespace plan = scenes::house::plan;

class DeathInTheHouse : public InTheHouse {
protected:
    DeathInTheHouse() {
        director = world.find(names::GameController)->get<PlayerDead>();
        hub = world.find(names::GameController)->get<InteractInventory>();
        bob = world.find(cast::name(Enemy::Bob))->get<EnemyAIBob>();
        buck = world.find(cast::name(Enemy::Buck))->get<EnemyAIBuck>();
        run(1);
    }

    void wake(EnemyBrain& who) {
        who.navComponent->setEnabled(true);
        who.setEnabled(true);
    }
    /// Stands the player a step in front of Bob, face to face, with Bob awake.
    void faceBob() {
        wake(*bob);
        const Transform& him = bob->transform();
        const vec3 ahead = him.position() + him.forward() * 1.6f;
        const float yaw = him.euler().y + 180;
        stand(ahead, yaw);
    }
    bool hasControl() const {
        return director->PlayerAllUIs->activeSelf() && fps->enabled() && fps->isAllowedToMove &&
               !hub->CantInteract && !director->IsStarting;
    }
    static bool inTheHouse(vec3 p) { return p.x > -28 && p.x < 28 && p.z > -20 && p.z < 24 && p.y > -7; }
    /// Runs until the condition holds, at most `limit` seconds; whether it did.
    template <class F>
    bool runUntil(F done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            world.frame(1.0f / 60);
        }
        return done();
    }

    PlayerDead* director = nullptr;
    InteractInventory* hub = nullptr;
    EnemyAIBob* bob = nullptr;
    EnemyAIBuck* buck = nullptr;
};

// Caught by Bob with Buck lying shot: the new day gives the player back his controls at a start
// point, and both brothers begin it whole, away from his floor.
TEST_F(DeathInTheHouse, BobsCatchLeadsToANewDayWithControlBackAtAStartPoint) {
    wake(*buck);
    buck->hitByGun = true;
    faceBob();
    // His eyes are his own affair: here he is told he sees the player in front of him.
    ASSERT_TRUE(runUntil(
        [&] {
            bob->seePlayer = true;
            return bob->attackingPlayer;
        },
        5))
        << "Bob takes the player in front of him";
    ASSERT_TRUE(runUntil([&] { return director->IsStarting; }, 10)) << "the day reset follows the catch";
    ASSERT_TRUE(runUntil([&] { return hasControl(); }, 20)) << "and ends with the player's control back";

    const int where = director->WhereDoSpawn;
    ASSERT_TRUE(where >= 1 && where <= 3);
    const vec3 start = director->PlayerPos[static_cast<std::size_t>(where - 1)]->transform().position();
    EXPECT_LT(glm::distance(body->transform().position(), start), 0.5f);
    EXPECT_TRUE(inTheHouse(feet()));
    run(1);
    EXPECT_TRUE(fps->isGrounded) << "standing on the floor of the start point";

    for (EnemyBrain* who : {static_cast<EnemyBrain*>(bob), static_cast<EnemyBrain*>(buck)}) {
        SCOPED_TRACE(cast::name(who->values.who));
        EXPECT_TRUE(who->enabled());
        EXPECT_TRUE(who->animationHolder->activeInHierarchy()) << "seen again";
        EXPECT_TRUE(who->eye->activeInHierarchy());
        EXPECT_FALSE(who->hit());
        EXPECT_FALSE(who->ragdollSpawn);
        EXPECT_FALSE(who->playerGetCaught);
        // Never on the storey the player wakes on.
        const float storey = std::floor((who->transform().position().y + 0.5f) / 6) * 6;
        EXPECT_NE(storey, std::floor((feet().y + 0.5f) / 6) * 6);
    }
}

// Dying again and again (healed between times), the player wakes at each of the three start points in
// turn: on a floor of the house, and able to walk away.
TEST_F(DeathInTheHouse, EachStartPointWakesThePlayerOnItsFloorFreeToWalk) {
    auto& life = *world.find(names::GameController)->get<LifeLineSystem>();
    std::set<int> seen;
    for (int death = 0; death < 12 && seen.size() < 3; ++death) {
        life.HealthIncrease(1);
        director->PlayerGotExploded = true;
        run(0.1f);
        ASSERT_TRUE(runUntil([&] { return hasControl(); }, 20)) << "death " << death;
        const int where = director->WhereDoSpawn;
        if (!seen.insert(where).second) continue;
        SCOPED_TRACE(where);
        run(1);
        EXPECT_TRUE(fps->isGrounded);
        const vec3 start = director->PlayerPos[static_cast<std::size_t>(where - 1)]->transform().position();
        EXPECT_LT(glm::distance(body->transform().position(), start), 0.5f);
        EXPECT_TRUE(inTheHouse(feet()));
        const vec3 before = feet();
        walk({0, 1}, 0.6f);
        EXPECT_GT(glm::distance(feet(), before), 0.5f) << "he walks off from where he woke";
    }
    EXPECT_EQ(seen.size(), 3u);
}

// A clean bandage in the hand puts the bandage button up; a finger on it binds the wound and uses the
// bandage up, and the button goes again.
TEST_F(DeathInTheHouse, TheBandageButtonBindsAWoundWithTheBandageInTheHand) {
    input(world).setScreenSize({1280, 720});
    Object* opening = world.findAny("BlackScreenStart");
    ASSERT_TRUE(
        runUntil([&] { return !opening->activeInHierarchy() && director->PlayerAllUIs->activeSelf(); }, 60))
        << "the opening gives the player his controls";
    auto& life = *world.find(names::GameController)->get<LifeLineSystem>();
    Object* button = world.findAny("BandageButton");
    EXPECT_FALSE(button->activeInHierarchy());

    life.HealthDecrease(0.6f);
    hub->ChangeItem(hub->spriteOf(ItemKind::CleanBandage), HandSound::None);
    run(0.1f);
    ASSERT_TRUE(button->activeInHierarchy());
    const vec2 at = button->get<Widget>()->screenRect().center();
    input(world).push({.kind = InputEvent::Kind::FingerDown, .id = 7, .position = at});
    run(0.05f);
    input(world).push({.kind = InputEvent::Kind::FingerUp, .id = 7, .position = at});
    run(0.1f);
    EXPECT_NEAR(life.life(), 0.9f, 1e-4f) << "a bandage gives half a bar on Normal";
    EXPECT_TRUE(hub->handEmpty());
    EXPECT_FALSE(button->activeInHierarchy());
}

}  // namespace
}  // namespace nl
