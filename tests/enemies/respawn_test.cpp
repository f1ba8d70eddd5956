// Knocked out and back: how long the body lies and the man stays down on each level, where he gets up
// again (never on the player's floor), what a death or an escape does to the waits, and that he comes
// back whole.
#include <set>

#include "brain_house.h"
#include "enemies/ad_force_to_body.h"
#include "enemies/enemy_ragdoll_fade.h"
#include "enemies/enemy_restart.h"
#include "gameflow/exit_check.h"
#include "platform/render/render.h"

namespace nl::test {

namespace {

/// The brain house with the respawn on its game controller and bodies that really lie, fade and go.
/// Each body is one loose box, pushed from its middle unless an arrow laid it down.
struct RespawnHouse : BrainHouse {
    EnemyRestart* restart = nullptr;
    ExitCheck* exit = nullptr;
    /// Spawn point p of either brother: two in each room, apart.
    static constexpr vec3 kPoints[4] = {{2, 0, 22}, {10, 0, 22}, {2, 0, 8}, {10, 0, 8}};

    explicit RespawnHouse(Difficulty level = Difficulty::Normal, std::uint64_t seed = 1)
        : BrainHouse(level, seed) {
        restart = &controller->add<EnemyRestart>();
        exit = &controller->add<ExitCheck>();
        for (EnemyBrain* b : {static_cast<EnemyBrain*>(bob), static_cast<EnemyBrain*>(buck)}) {
            restart->enemies[index(b->values.who)] = b;
            for (std::size_t p = 0; p < 4; ++p) restart->SpawnPos[index(b->values.who)][p] = kPoints[p];
        }
        bob->forceRagdoll = &body("BobRagdoll", Enemy::Bob, false);
        bob->Ragdoll = &body("BobPoisonedRagdoll", Enemy::Bob, true);
        buck->forceRagdoll = &body("BuckRagdoll", Enemy::Buck, false);
    }

    Template& body(const char* name, Enemy who, bool poisoned) {
        return world.makeTemplate(name, [who, poisoned, this](Object& o) {
            auto& fade = o.add<EnemyRagdollFade>();
            fade.ragdollFade = false;
            fade.who = who;
            fade.poisoned = poisoned;
            Object& trunk = world.create("Trunk", &o);
            trunk.transform().setLocalPosition(vec3(0, 0.5f, 0));
            trunk.add<BoxCollider>(vec3(0.6f, 0.4f, 1.6f));
            trunk.add<RigidBody>(60.0f);
            fade.ForceObject = trunk;
            if (!poisoned) trunk.add<adForceToBody>();
            materials.push_back(std::make_unique<Material>("Skin"));
            fade.ragdollTexture = {materials.back().get()};
        });
    }

    EnemyRagdollFade* lying(Enemy who) const {
        for (EnemyRagdollFade* f : world.componentsOf<EnemyRagdollFade>())
            if (f->who == who) return f;
        return nullptr;
    }
    /// The spawn point he stands nearest.
    int pointOf(const EnemyBrain& b) const {
        int best = 0;
        for (int p = 1; p < 4; ++p)
            if (flatDistance(b.transform().position(), kPoints[p]) <
                flatDistance(b.transform().position(), kPoints[best]))
                best = p;
        return best;
    }

    std::vector<std::unique_ptr<Material>> materials;
};

EnemyBrain& brother(RespawnHouse& h, Enemy e) {
    return e == Enemy::Bob ? static_cast<EnemyBrain&>(*h.bob) : *h.buck;
}

enum class How { Gun, Arrow, Poison };

void knockOut(RespawnHouse& h, EnemyBrain& who, How how) {
    switch (how) {
        case How::Gun:
            who.hitByGun = true;
            break;
        case How::Arrow:
            who.hitByArrow = true;
            break;
        case How::Poison:
            h.bob->bobPoisoned = true;
            break;
    }
}

}  // namespace

TEST(EnemyRespawn, TheBodyLiesAndTheManStaysDownByLevelAndByHowHeFell) {
    // Seconds from the body's first frame: until it begins to fade, and until he is up again.
    struct Case {
        Difficulty level;
        How how;
        float lies, back;
    } cases[] = {
        {Difficulty::Normal, How::Gun, 45, 91},
        {Difficulty::Easy, How::Gun, 45, 151},
        {Difficulty::Hard, How::Gun, 30, 61},
        {Difficulty::Extreme, How::Gun, 15, 31},
        {Difficulty::Practice, How::Gun, 15, 31},
        {Difficulty::Impossible, How::Gun, 7.5f, 16},
        {Difficulty::Normal, How::Arrow, 45, 46},
        {Difficulty::Impossible, How::Arrow, 7.5f, 8.5f},
        {Difficulty::Easy, How::Poison, 30, 76},
        {Difficulty::Hard, How::Poison, 15, 31},
        {Difficulty::Impossible, How::Poison, 3.75f, 8.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << static_cast<int>(c.level) << ", knock-out " << static_cast<int>(c.how));
        RespawnHouse house(c.level);
        EnemyAIBob& bob = *house.bob;
        house.alone(bob);
        house.frames(1);
        knockOut(house, bob, c.how);
        ASSERT_GE(house.until([&] { return house.lying(Enemy::Bob) != nullptr; }, 4), 0);
        const Ref<EnemyRagdollFade> body = house.lying(Enemy::Bob);
        float fades = -1, back = -1;
        for (float t = 0; t < c.back + 2 && (fades < 0 || back < 0); t += 0.02f) {
            house.frames(1);
            if (fades < 0 && (!body || body->ragdollFade)) fades = t;
            if (back < 0 && !bob.ragdollSpawn) back = t;
        }
        EXPECT_NEAR(fades, c.lies, 0.05f);
        EXPECT_NEAR(back, c.back, 0.05f);
        EXPECT_TRUE(bob.animationHolder->activeSelf());
    }
}

TEST(EnemyRespawn, TheFadeTakesFiveSecondsAndLeavesNothing) {
    RespawnHouse house(Difficulty::Impossible);
    house.alone(*house.bob);
    house.frames(1);
    house.bob->hitByGun = true;
    house.frames(1);
    const Ref<EnemyRagdollFade> body = house.lying(Enemy::Bob);
    const Ref<Material> skin = body->ragdollTexture[0];
    ASSERT_GE(house.until([&] { return body->ragdollFade; }, 8), 0);
    house.seconds(2.5f);
    EXPECT_EQ(skin->shader, Material::Shader::Transparent);
    EXPECT_NEAR(skin->color.a, 0.5f, 0.02f);
    house.seconds(2.6f);
    EXPECT_EQ(house.lying(Enemy::Bob), nullptr);
}

TEST(EnemyRespawn, AShotThrowsTheBodyAwayFromThePlayerButAnArrowLaysItWhereHeStood) {
    for (How how : {How::Gun, How::Arrow}) {
        SCOPED_TRACE(how == How::Gun ? "shot" : "arrow");
        RespawnHouse house;
        EnemyAIBuck& buck = *house.buck;
        house.alone(buck);
        house.standPlayerAt(vec3(9, 0, 9));  // six to the north of him
        house.frames(1);
        const vec3 stood = buck.transform().position();
        knockOut(house, buck, how);
        ASSERT_GE(house.until([&] { return house.lying(Enemy::Buck) != nullptr; }, 4), 0);
        house.seconds(2);
        const vec3 lies = house.lying(Enemy::Buck)->ForceObject->transform().position();
        if (how == How::Gun)
            EXPECT_LT(lies.z, stood.z - 0.5f) << "pushed south, away from the player";
        else
            EXPECT_LT(flatDistance(lies, stood), 0.2f);
    }
}

TEST(EnemyRespawn, HeNeverGetsUpOnThePlayersFloorNorAtHisFirstPoint) {
    // The points each may come back at, with the player nowhere yet and on each floor.
    struct Case {
        int floor;  // -1 nowhere, else a Floor
        std::set<int> bob, buck;
    } cases[] = {
        {-1, {1, 2, 3}, {1, 2, 3}},
        {static_cast<int>(Floor::Cellar), {2, 3}, {2, 3}},
        {static_cast<int>(Floor::Floor1), {2}, {3}},
        {static_cast<int>(Floor::Floor2), {1}, {2, 3}},
        {static_cast<int>(Floor::Floor3), {2, 3}, {1, 2}},
        {static_cast<int>(Floor::Floor4), {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "floor " << c.floor);
        RespawnHouse house(Difficulty::Impossible, 7);
        if (c.floor >= 0) house.restart->playerOn(static_cast<Floor>(c.floor));
        house.frames(1);
        std::set<int> seen[2];
        for (int round = 0; round < 16; ++round) {
            house.bob->hitByGun = house.buck->hitByGun = true;
            auto waiting = [&] {
                return house.restart->TimeStarted[index(Enemy::Bob)] &&
                       house.restart->TimeStarted[index(Enemy::Buck)];
            };
            ASSERT_GE(house.until(waiting, 2), 0);
            // Where he gets up is the question here, not when.
            house.restart->WaitTime.fill(0);
            house.frames(1);
            for (Enemy e : {Enemy::Bob, Enemy::Buck}) {
                ASSERT_FALSE(brother(house, e).ragdollSpawn);
                seen[index(e)].insert(house.pointOf(brother(house, e)));
            }
        }
        EXPECT_EQ(seen[0], c.bob);
        EXPECT_EQ(seen[1], c.buck);
    }
}

TEST(EnemyRespawn, ADeathBringsEveryoneWaitingBackAtOnceAtHisFirstPoint) {
    RespawnHouse house;
    house.restart->playerOn(Floor::Floor3);  // which bars Bob's first point: a death takes it anyway
    house.frames(1);
    house.bob->hitByGun = true;
    house.buck->hitByDart = true;
    ASSERT_GE(house.until([&] { return house.restart->TimeStarted[index(Enemy::Buck)]; }, 6), 0);
    house.seconds(1);
    house.restart->PlayerDead = true;
    house.frames(1);
    for (Enemy e : {Enemy::Bob, Enemy::Buck}) {
        SCOPED_TRACE(cast::name(e));
        EXPECT_FALSE(brother(house, e).ragdollSpawn);
        EXPECT_EQ(house.pointOf(brother(house, e)), 0);
        EXPECT_LT(flatDistance(brother(house, e).transform().position(), RespawnHouse::kPoints[0]), 0.5f);
    }
    EXPECT_FALSE(house.restart->PlayerDead);
}

TEST(EnemyRespawn, NoOneComesBackWhileThePlayerIsEscaping) {
    RespawnHouse house(Difficulty::Impossible);
    house.alone(*house.bob);
    house.frames(1);
    house.bob->hitByGun = true;
    ASSERT_GE(house.until([&] { return house.restart->TimeStarted[index(Enemy::Bob)]; }, 2), 0);
    house.exit->EscapeStarted = true;
    const float left = house.restart->WaitTime[index(Enemy::Bob)];
    house.seconds(30);
    EXPECT_TRUE(house.bob->ragdollSpawn);
    EXPECT_EQ(house.restart->WaitTime[index(Enemy::Bob)], left);
    house.restart->PlayerDead = true;
    house.frames(1);
    EXPECT_TRUE(house.bob->ragdollSpawn) << "not even a death brings him back now";
}

// Knocked out on his break, he used to come back with his eye hidden, blind, and Bob with the cup.
TEST(EnemyRespawn, BackFromAKnockOutOnHisBreakHeIsWholeSeeingAndEmptyHanded) {
    for (Enemy e : {Enemy::Bob, Enemy::Buck}) {
        SCOPED_TRACE(cast::name(e));
        RespawnHouse house(Difficulty::Impossible);
        EnemyBrain& who = brother(house, e);
        house.alone(who);
        house.frames(1);
        house.sendTo(who, *who.breakPoint());
        ASSERT_GE(house.until([&] { return who.onBreak; }, 20), 0);
        who.hitByGun = true;
        house.frames(1);
        ASSERT_TRUE(who.ragdollSpawn);
        ASSERT_GE(house.until([&] { return !who.ragdollSpawn; }, 20), 0);
        house.frames(1);
        EXPECT_TRUE(who.animationHolder->activeSelf());
        EXPECT_TRUE(who.eye->activeSelf());
        EXPECT_FALSE(who.onBreak);
        EXPECT_FALSE(who.hit());
        if (e == Enemy::Bob) {
            EXPECT_FALSE(house.bob->CoffeeHand->activeSelf());
            EXPECT_TRUE(house.bob->CoffeeCup->activeSelf());
        }
        who.seePlayer = true;
        house.frames(1);
        EXPECT_TRUE(who.isFollow) << "he sees, and hunts";
    }
}

// Hit just before the player died, he begins the new day whole; his body must not lie on beside him,
// nor his old wait fetch him away later.
TEST(EnemyRespawn, ANewDayEndsHisWaitAndTakesHisBodyAway) {
    RespawnHouse house(Difficulty::Impossible);
    EnemyAIBob& bob = *house.bob;
    house.alone(bob);
    house.frames(1);
    bob.hitByGun = true;
    house.seconds(2);
    ASSERT_TRUE(house.restart->TimeStarted[index(Enemy::Bob)]);
    bob.newDay();
    house.frames(1);
    EXPECT_TRUE(house.lying(Enemy::Bob)->ragdollFade);
    house.seconds(5.1f);
    EXPECT_EQ(house.lying(Enemy::Bob), nullptr);
    float longestStep = 0;
    for (int i = 0; i < 1000; ++i) {
        const vec3 was = bob.transform().position();
        house.frames(1);
        longestStep = std::max(longestStep, glm::distance(was, bob.transform().position()));
    }
    EXPECT_FALSE(house.restart->TimeStarted[index(Enemy::Bob)]);
    EXPECT_LT(longestStep, 0.5f) << "fetched away to a spawn point";
}

// Shot in a chase, he used to get up still bound for the player and walk to him unseen.
TEST(EnemyRespawn, ShotInAChaseHeGetsUpWithNoOneInHisSights) {
    RespawnHouse house(Difficulty::Impossible);
    EnemyAIBuck& buck = *house.buck;
    house.alone(buck);
    house.standPlayerAt(vec3(6, 0, 9));
    house.frames(1);
    buck.seePlayer = true;
    house.frames(5);
    ASSERT_EQ(buck.target.get(), house.player);
    buck.seePlayer = false;
    buck.hitByGun = true;
    house.frames(1);
    ASSERT_GE(house.until([&] { return !buck.ragdollSpawn; }, 20), 0);
    EXPECT_NE(buck.target.get(), house.player);
    EXPECT_FALSE(buck.isFollow);
}

}  // namespace nl::test
