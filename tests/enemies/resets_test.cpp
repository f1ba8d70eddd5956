// A new day and a respawn: whatever the day before left him doing, he starts the next one whole, off
// his break, seeing, and unhit; and a poisoned Bob stays down until he comes back.
#include <functional>

#include "brain_house.h"

namespace nl::test {

namespace {

struct Reset {
    const char* what;
    void (EnemyBrain::*call)();
};
constexpr Reset kResets[] = {{"a new day", &EnemyBrain::newDay}, {"a respawn", &EnemyBrain::spawned}};

EnemyBrain& brother(BrainHouse& h, Enemy e) {
    return e == Enemy::Bob ? static_cast<EnemyBrain&>(*h.bob) : *h.buck;
}

}  // namespace

// Cut short, a break used to leave his eye hidden, so that he hunted blind, and Bob with the cup.
TEST(EnemyResets, ABreakCutShortLeavesHimSeeingAndHisHandsEmpty) {
    for (const Reset& r : kResets)
        for (Enemy e : {Enemy::Bob, Enemy::Buck}) {
            SCOPED_TRACE(std::string(r.what) + ", " + cast::name(e));
            BrainHouse house;
            EnemyBrain& who = brother(house, e);
            house.alone(who);
            house.frames(1);
            house.sendTo(who, *who.breakPoint());
            ASSERT_GE(house.until([&] { return who.onBreak; }, 20), 0);
            house.seconds(2);
            (who.*r.call)();
            house.frames(1);
            EXPECT_FALSE(who.onBreak);
            EXPECT_TRUE(who.eye->activeSelf());
            EXPECT_EQ(who.breakTimer, 15);
            if (e == Enemy::Bob) {
                EXPECT_FALSE(house.bob->CoffeeHand->activeSelf());
                EXPECT_TRUE(house.bob->CoffeeCup->activeSelf());
            } else {
                EXPECT_FALSE(house.buck->buckTakeAShit);
            }
            // He sees again, and hunts what he sees.
            who.seePlayer = true;
            house.frames(1);
            EXPECT_TRUE(who.isFollow);
        }
}

// Poisoned, he is held like a shot man: no sight, no noise and no chase moves him.
TEST(EnemyResets, APoisonedBobHuntsNoMore) {
    BrainHouse house;
    EnemyAIBob& bob = *house.bob;
    house.alone(bob);
    house.frames(1);
    bob.coffeeTest->Poisoned = true;
    bob.breakTimer = 0;
    ASSERT_GE(house.until([&] { return bob.ragdollSpawn; }, 2), 0);
    const vec3 lay = bob.transform().position();
    house.noiseFor(bob, vec3(6, 0, 19));
    for (int i = 0; i < 150; ++i) {
        bob.seePlayer = true;
        house.frames(1);
    }
    EXPECT_FALSE(bob.huntPlayer);
    EXPECT_FALSE(bob.isFollow);
    EXPECT_LT(glm::distance(bob.transform().position(), lay), 0.05f);
    bob.spawned();
    bob.seePlayer = true;
    house.frames(1);
    EXPECT_FALSE(bob.bobPoisoned);
    EXPECT_TRUE(bob.huntPlayer) << "back, he hunts again";
}

// Hit just before the player died, he used to begin the new day invisible but hunting, or held for
// good; now he begins it whole, and a knock-out still on its way never comes.
TEST(EnemyResets, ANewDayStartsHimWholeWhateverHitHimJustBefore) {
    struct Case {
        const char* what;
        std::function<void(EnemyAIBob&)> hit;
    };
    const Case cases[] = {
        {"shot", [](EnemyAIBob& b) { b.hitByGun = true; }},
        {"arrow still falling", [](EnemyAIBob& b) { b.hitByArrow = true; }},
        {"dart", [](EnemyAIBob& b) { b.hitByDart = true; }},
        {"poison still working",
         [](EnemyAIBob& b) {
             b.coffeeTest->Poisoned = true;
             b.breakTimer = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrainHouse house;
        EnemyAIBob& bob = *house.bob;
        house.alone(bob);
        house.frames(1);
        c.hit(bob);
        house.frames(5);
        bob.newDay();
        house.frames(1);
        EXPECT_TRUE(bob.animationHolder->activeSelf());
        EXPECT_FALSE(bob.hit());
        EXPECT_FALSE(bob.ragdollSpawn);
        EXPECT_FALSE(bob.dieTimerStart);
        const std::size_t lying = house.placed("BrotherRagdoll") + house.placed("PoisonedRagdoll");
        house.seconds(4);
        EXPECT_EQ(house.placed("BrotherRagdoll") + house.placed("PoisonedRagdoll"), lying);
        EXPECT_TRUE(bob.animationHolder->activeSelf());
        EXPECT_FALSE(bob.ragdollSpawn);
        bob.seePlayer = true;
        house.frames(1);
        EXPECT_TRUE(bob.isFollow) << "he hunts the new day";
    }
}

}  // namespace nl::test
