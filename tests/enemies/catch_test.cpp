// The brain's endings: the catch and the lock it puts on the others, the mask stare, and the
// knock-outs that leave a body lying and a gone text showing.
#include <functional>

#include "brain_house.h"

namespace nl::test {

namespace {

/// The player a step in front of his eye, where a brother who sees him catches him.
void faceToFace(BrainHouse& house, EnemyBrain& who, float apart = 1.8f) {
    who.transform().setRotation(quat(1, 0, 0, 0));
    house.standPlayerAt(who.transform().position() + vec3(0, 0, apart));
}

}  // namespace

TEST(EnemyCatch, CatchesOnlyAPlayerHeSeesWhoIsNeitherSafeNorDownAndOnlyWhileUnhit) {
    struct Case {
        const char* what;
        std::function<void(BrainHouse&)> before;
        bool caught;
    };
    const Case cases[] = {
        {"in reach and seen", [](BrainHouse&) {}, true},
        {"in a safe hiding place", [](BrainHouse& h) { h.body->HidingSafePlace = true; }, false},
        {"knocked down", [](BrainHouse& h) { h.body->landBad = true; }, false},
        {"hit by an arrow", [](BrainHouse& h) { h.bob->hitByArrow = true; }, false},
        {"hit by a dart", [](BrainHouse& h) { h.bob->hitByDart = true; }, false},
        {"shot", [](BrainHouse& h) { h.bob->hitByGun = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrainHouse house;
        EnemyAIBob& bob = *house.bob;
        house.alone(bob);
        house.frames(1);
        faceToFace(house, bob);
        c.before(house);
        for (int i = 0; i < 10; ++i) {
            bob.seePlayer = true;
            house.frames(1);
        }
        EXPECT_EQ(bob.attackingPlayer, c.caught);
        EXPECT_EQ(bob.playerGetCaught, c.caught);
        EXPECT_EQ(house.director->BobKilledPlayer, c.caught);
        if (c.caught) {
            EXPECT_TRUE(house.bodyClips(bob).isPlaying(cast::clips::Attack));
        }
    }
}

// Both brothers have the player in reach in the same step: the first to run catches, the other is
// locked out at once and held still once the catch sequence has begun. Buck's catch raises his own
// death request, and his baton glows.
TEST(EnemyCatch, TheFirstCatcherLocksAndHoldsTheOthers) {
    BrainHouse house;
    EnemyAIBob& bob = *house.bob;
    EnemyAIBuck& buck = *house.buck;
    house.frames(1);
    buck.transform().setPosition(bob.transform().position() + vec3(1.2f, 0, 0));
    faceToFace(house, bob);
    buck.transform().setRotation(quat(1, 0, 0, 0));
    bob.seePlayer = buck.seePlayer = true;
    house.frames(1);
    ASSERT_NE(bob.attackingPlayer, buck.attackingPlayer) << "exactly one catches";
    EnemyBrain& catcher = bob.attackingPlayer ? static_cast<EnemyBrain&>(bob) : buck;
    EnemyBrain& other = bob.attackingPlayer ? static_cast<EnemyBrain&>(buck) : bob;
    EXPECT_TRUE(other.playerGetCaught);
    EXPECT_TRUE(other.getPlayer[index(catcher.values.who)]);
    EXPECT_EQ(house.director->BobKilledPlayer, &catcher == &bob);
    EXPECT_EQ(house.director->BuckKilledPlayer, &catcher == &buck);
    // Whatever the other was about, he stands still with "idle" while the catch goes on.
    other.navComponent->speed = 5;
    house.seconds(1);
    EXPECT_EQ(other.navComponent->speed, 0);
    EXPECT_TRUE(house.bodyClips(other).isPlaying(cast::clips::Idle));
    EXPECT_FALSE(other.attackingPlayer);
}

TEST(EnemyCatch, BucksBatonGlowsThroughHisCatch) {
    BrainHouse house;
    EnemyAIBuck& buck = *house.buck;
    house.alone(buck);
    Material baton("Baton");
    buck.baton = &baton;
    Object& sparks = house.world.create("ElectricPlayer");
    sparks.setActive(false);
    buck.ElectricPlayer = sparks;
    house.frames(1);
    faceToFace(house, buck);
    buck.seePlayer = true;
    house.frames(1);
    ASSERT_TRUE(buck.attackingPlayer);
    EXPECT_EQ(baton.color, EnemyAIBuck::kBatonLive);
    house.seconds(2.6f);
    EXPECT_TRUE(sparks.activeSelf()) << "the current reaches the player";
    house.seconds(1.4f);
    EXPECT_FALSE(sparks.activeSelf());
    EXPECT_EQ(baton.color, EnemyAIBuck::kBatonDead);
}

// The mask keeps him from seeing the player who stands before him, but he stares until the player
// lets go of it: eight seconds on Normal, none at all on Impossible.
TEST(EnemyMask, StaresThePlayerDownUntilHeDropsTheMask) {
    struct Case {
        Difficulty level;
        float limit;
    };
    for (const Case c : {Case{Difficulty::Normal, 8}, Case{Difficulty::Impossible, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        BrainHouse house(c.level);
        EnemyAIBob& bob = *house.bob;
        house.alone(bob);
        house.frames(1);
        faceToFace(house, bob);
        house.holdMask(true);
        const float stared = house.until([&] { return house.hub->Place3->sprite == house.emptySprite; }, 12);
        EXPECT_NEAR(stared, c.limit, 0.1f) << "from the first step the player stood before him";
        EXPECT_EQ(house.placed("DroppedMask"), 1u);
        EXPECT_FALSE(bob.playerGetCaught) << "he never saw him";
        EXPECT_NE(bob.target.get(), house.player) << "and goes on his way";
    }
}

// Each hit lays him out once, however long its flag stays up: a body left lying where he stood,
// his own hidden, and the gone text of the level. Arrows and darts fell him after three seconds
// with a text one level up; the poison works at the end of his coffee.
TEST(EnemyKnockOut, EachHitLaysHimOutOnceWithItsBodyAndText) {
    struct Case {
        const char* what;
        Difficulty level;
        std::function<void(BrainHouse&)> hit;
        const char* clip;
        float falls;  // seconds after the hit
        const char* body;
        const char* text;  // none on Practice
    };
    const Case cases[] = {
        {"shot", Difficulty::Normal, [](BrainHouse& h) { h.bob->hitByGun = true; }, nullptr, 0,
         "BrotherRagdoll", "BobGoneShot0"},
        {"shot on Practice", Difficulty::Practice, [](BrainHouse& h) { h.bob->hitByGun = true; }, nullptr, 0,
         "BrotherRagdoll", nullptr},
        {"arrow", Difficulty::Normal, [](BrainHouse& h) { h.bob->hitByArrow = true; },
         cast::clips::ArrowHitBob, 3, "BrotherRagdoll", "BobGoneShot2"},
        {"dart on Impossible", Difficulty::Impossible, [](BrainHouse& h) { h.bob->hitByDart = true; },
         cast::clips::DartHitTwins, 3, "BrotherRagdoll", "BobGone5"},
        {"poisoned coffee", Difficulty::Easy,
         [](BrainHouse& h) {
             h.bob->coffeeTest->Poisoned = true;
             h.bob->breakTimer = 0;  // his coffee is drunk
         },
         nullptr, 0.5f, "PoisonedRagdoll", "BobGone1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrainHouse house(c.level);
        EnemyAIBob& bob = *house.bob;
        house.alone(bob);
        house.frames(1);
        c.hit(house);
        house.frames(1);
        if (c.clip) {
            EXPECT_TRUE(house.bodyClips(bob).isPlaying(c.clip));
        }
        const float fell = house.until([&] { return house.placed(c.body) > 0; }, 5);
        EXPECT_NEAR(fell, c.falls, 0.1f);
        EXPECT_TRUE(bob.ragdollSpawn);
        EXPECT_FALSE(bob.animationHolder->activeSelf());
        house.seconds(4);
        EXPECT_EQ(house.placed(c.body), 1u) << "once";
        auto shown = [&] {
            std::string name = "none";
            for (Object* o : house.world.objects())
                if (o->get<EnemiesGoneText>() && o->activeSelf()) name = o->name();
            return name;
        };
        EXPECT_EQ(shown(), c.text ? c.text : "none");
        house.seconds(2.1f);
        EXPECT_EQ(shown(), "none") << "six seconds, and the text is gone";
    }
}

}  // namespace nl::test

namespace nl::test {

// On Impossible Bob drinks the poisoned cup unharmed, and it stays poisoned for the next time.
TEST(EnemyKnockOut, OnImpossibleBobDrinksThePoisonUnharmed) {
    BrainHouse house(Difficulty::Impossible);
    EnemyAIBob& bob = *house.bob;
    house.alone(bob);
    house.frames(1);
    bob.coffeeTest->Poisoned = true;
    bob.breakTimer = 0;
    house.seconds(2);
    EXPECT_TRUE(bob.coffeeTest->Poisoned);
    EXPECT_FALSE(bob.bobPoisoned);
    EXPECT_FALSE(bob.ragdollSpawn);
    EXPECT_EQ(house.placed("PoisonedRagdoll"), 0u);
}

}  // namespace nl::test
