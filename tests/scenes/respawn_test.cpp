// Falling and coming back in the real house: every storey tells the respawn that the player is on it,
// stairs included; each brother's spawn points stand on the walking mesh, each on a floor that bars it;
// and a brother shot down lies as a body of his own on the boards, then gets up whole off the
// player's floor.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "art/people/body.h"
#include "enemies/enemy_ai_bob.h"
#include "enemies/enemy_ragdoll_fade.h"
#include "enemies/enemy_restart.h"
#include "gameflow/player_dead.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"
#include "shared/names.h"

namespace nl {
namespace {

namespace plan = scenes::house::plan;

/// The body stands this far above its feet.
constexpr float kFeetToBody = 0.78f;

vec3 at(plan::Spot s) {
    return {s.x, s.y, s.z};
}

/// The storey a place belongs to: the cave and the tunnel down to it count as the cellar.
Floor floorAt(float y) {
    if (y < plan::kFloor1Y - 3) return Floor::Cellar;
    return static_cast<Floor>(static_cast<int>(std::lround(y / plan::kStorey)) + 1);
}

class Respawn : public ::testing::Test {
protected:
    struct Loaded {
        Preferences prefs;
        World world{WorldSetup{.seed = 3, .prefs = &prefs}};
        Loaded() {
            scenes::registerScenes(world);
            world.loadScene("Scene");
        }
    };
    static void SetUpTestSuite() { house_ = std::make_unique<Loaded>(); }
    static void TearDownTestSuite() { house_.reset(); }

    World& world() { return house_->world; }
    Object& player() { return *world().find(names::Player); }
    EnemyRestart& restart() { return *world().find(names::GameController)->get<EnemyRestart>(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world().frame(1.0f / 60);
    }
    void standAt(vec3 feet) {
        player().transform().setPosition(feet + vec3(0, kFeetToBody, 0));
        frames(3);
    }
    /// The one floor marked, or Count for none; fails when more than one is.
    Floor marked() {
        Floor found = Floor::Count;
        for (std::size_t f = 0; f < kFloors; ++f)
            if (restart().PlayerIn[f]) {
                EXPECT_EQ(found, Floor::Count) << "two floors marked at once";
                found = static_cast<Floor>(f);
            }
        return found;
    }

    static std::unique_ptr<Loaded> house_;
};

std::unique_ptr<Respawn::Loaded> Respawn::house_;

TEST_F(Respawn, EveryPlaceTheBrothersGoMarksItsOwnFloor) {
    // A room or two of every storey, out of doors too, the three places a day begins and every spawn
    // point.
    std::vector<plan::Spot> places{
        plan::kStart1,  plan::kStart2, plan::kStart3,  plan::kResetPoint, {16, -10, 34},  // the cave
        {22, -6, 14},   {10, -6, 2},   {-20, -6, 12},  {-22, 0, 8},       {0, 0, 30},     // the yard
        {22, 0, 12},    {4, 6, 14},    {6, 6, 2},      {-22, 6, -12},     {6, 12, 2},
        {-22, 12, -15}, {6, 12, -18},  {-20, 18, -10}, {12, 18, 8},       {-20, 18, 22},  // the roof walk
    };
    for (const plan::Spot& p : places) {
        SCOPED_TRACE(::testing::Message() << "at " << p.x << " " << p.y << " " << p.z);
        standAt(at(plan::kResetPoint) +
                vec3(0, plan::kStorey * (p.y < 3 ? 2 : 0), 0));  // somewhere else first
        standAt(at(p));
        EXPECT_EQ(marked(), floorAt(p.y));
    }
}

// Up and down both stairs a step at a time: each step marks the floor below or the floor above, and
// the top and the bottom of a flight mark their own floors.
TEST_F(Respawn, AWalkUpOrDownAStairMarksTheFloorItComesTo) {
    struct Flight {
        plan::Spot foot, head;
    } flights[] = {{plan::kMainFoot1, plan::kMainHead1},           {plan::kMainFoot2, plan::kMainHead2},
                   {plan::kBackFoot0, plan::kBackHead0},           {plan::kBackFoot1, plan::kBackHead1},
                   {plan::kBackFoot2, plan::kBackHead2},           {plan::kBackFoot3, plan::kBackHead3},
                   {plan::kCellarStepsTop, plan::kCellarStepsFoot}};
    for (const Flight& f : flights) {
        const vec3 low = f.foot.y < f.head.y ? at(f.foot) : at(f.head);
        const vec3 high = f.foot.y < f.head.y ? at(f.head) : at(f.foot);
        SCOPED_TRACE(::testing::Message() << "the flight from " << low.x << " " << low.y << " " << low.z);
        const Floor below = floorAt(low.y), above = floorAt(high.y);
        for (auto [from, to, ends] : {std::tuple{low, high, above}, std::tuple{high, low, below}}) {
            standAt(from);
            for (float t = 0; t <= 1.0001f; t += 0.05f) {
                standAt(glm::mix(from, to, t) + vec3(0, 0.05f, 0));
                const Floor now = marked();
                EXPECT_TRUE(now == below || now == above);
            }
            EXPECT_EQ(marked(), ends);
        }
    }
}

TEST_F(Respawn, EachSpawnPointStandsOnTheWalkingMeshOnAFloorThatBarsIt) {
    for (Enemy e : {Enemy::Bob, Enemy::Buck})
        for (std::size_t p = 0; p < 4; ++p) {
            SCOPED_TRACE(::testing::Message() << cast::name(e) << "'s point " << p);
            const vec3 point = restart().SpawnPos[index(e)][p];
            const auto onMesh = navigation(world()).samplePosition(point, 1);
            ASSERT_TRUE(onMesh.has_value());
            EXPECT_LT(glm::distance(*onMesh, point), 0.4f)
                << onMesh->x << " " << onMesh->y << " " << onMesh->z;
            EXPECT_TRUE(EnemyRestart::kBarredBy[index(e)][p] & floorBit(floorAt(point.y)));
        }
}

TEST_F(Respawn, AShotBrotherLiesOnTheBoardsThenGetsUpWholeOffThePlayersFloor) {
    Object* found = world().find(cast::name(Enemy::Bob));
    if (!found) GTEST_SKIP() << "the brothers are not in the house";
    Object& bob = *found;
    auto& brain = *bob.get<EnemyAIBob>();
    brain.setEnabled(true);
    bob.get<NavAgent>()->setEnabled(true);
    const vec3 fell{-2, 0, -10};
    // The night's set-up starts him at one of his places in its first frame; after that he is put
    // in the hall as his walker knows it.
    frames(2);
    ASSERT_TRUE(bob.get<NavAgent>()->warp(fell));
    standAt(vec3(4, 0, -16));  // the hall, across the room from him
    ASSERT_EQ(marked(), Floor::Floor1);
    frames(5);
    brain.hitByGun = true;
    frames(3 * 60);

    EnemyRagdollFade* lying = nullptr;
    for (EnemyRagdollFade* f : world().componentsOf<EnemyRagdollFade>())
        if (f->who == Enemy::Bob) lying = f;
    ASSERT_NE(lying, nullptr);
    EXPECT_FALSE(brain.animationHolder->activeSelf());
    const auto bones = lying->object().getAllInChildren<RigidBody>();
    EXPECT_EQ(bones.size(), static_cast<std::size_t>(art::people::kBones));
    for (RigidBody* bone : bones) {
        const vec3 p = bone->transform().position();
        // A joint may lie a little into the boards where its flesh presses them; one through them
        // falls to the storey below.
        EXPECT_GT(p.y, -0.1f) << bone->object().name() << " sank through the floor";
        EXPECT_LT(p.y, 1.2f) << bone->object().name() << " still up";
        EXPECT_LT(glm::distance(vec2(p.x, p.z), vec2(fell.x, fell.z)), 4.0f) << "thrown across the hall";
    }

    // Where he gets up is the question here, not when.
    ASSERT_TRUE(restart().TimeStarted[index(Enemy::Bob)]);
    restart().WaitTime[index(Enemy::Bob)] = 0;
    frames(2);
    EXPECT_FALSE(brain.ragdollSpawn);
    EXPECT_TRUE(brain.animationHolder->activeSelf());
    EXPECT_TRUE(brain.eye->activeSelf());
    EXPECT_NE(floorAt(bob.transform().position().y), Floor::Floor1);
    EXPECT_LT(glm::distance(bob.transform().position(), at(plan::kBobRespawns[2])), 0.5f)
        << "with the player on the ground floor only the gallery is left to him";
    EXPECT_TRUE(lying->ragdollFade) << "his body goes once he is up";
}

// Shot over his coffee, he falls with the cup still in his hand.
TEST_F(Respawn, BobShotOverHisCoffeeFallsWithTheCupInHisHand) {
    Object* bob = world().find(cast::name(Enemy::Bob));
    if (!bob) GTEST_SKIP() << "the brothers are not in the house";
    auto& brain = *bob->get<EnemyAIBob>();
    brain.setEnabled(true);
    bob->get<NavAgent>()->setEnabled(true);
    standAt(vec3(-22, 6, 8));  // upstairs in his room, out of the way
    Object& table = *brain.breakPoint();
    bob->transform().setPosition(table.transform().position() + vec3(1.5f, 0, 0));
    brain.target = table;
    for (int i = 0; i < 60 * 20 && !brain.onBreak; ++i) frames(1);
    ASSERT_TRUE(brain.onBreak);
    ASSERT_TRUE(brain.CoffeeHand->activeSelf());
    brain.hitByGun = true;
    frames(10);
    Object* lying = nullptr;
    for (EnemyRagdollFade* f : world().componentsOf<EnemyRagdollFade>())
        if (f->who == Enemy::Bob && f->ragdollFade == false) lying = &f->object();
    ASSERT_NE(lying, nullptr);
    Object* cup =
        lying->child(art::people::bonePath(art::people::Bone::HandR) + "/" + brain.CoffeeHand->name());
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(cup->activeSelf());
    frames(70);                   // his wait has begun
    restart().PlayerDead = true;  // and up again, for the tests after this one
    frames(2);
    EXPECT_FALSE(brain.ragdollSpawn);
}

// On a day the player wakes in the cage the key hangs on Buck's belt; shot down, his body shows no
// key that the hand cannot take.
TEST_F(Respawn, BucksBodyShowsNoKeyEvenWhenHeCarriesIt) {
    Object* found = world().find(cast::name(Enemy::Buck));
    if (!found) GTEST_SKIP() << "the brothers are not in the house";
    auto& buck = *found->get<EnemyBrain>();
    buck.setEnabled(true);
    found->get<NavAgent>()->setEnabled(true);
    Object* key = world().findAny(names::BurKeyBuck);
    ASSERT_NE(key, nullptr);
    key->setActive(true);
    standAt(vec3(-22, 6, 8));
    frames(5);
    buck.hitByGun = true;
    frames(10);
    EnemyRagdollFade* lying = nullptr;
    for (EnemyRagdollFade* f : world().componentsOf<EnemyRagdollFade>())
        if (f->who == Enemy::Buck && !f->ragdollFade) lying = f;
    ASSERT_NE(lying, nullptr);
    for (Object* thing : lying->object().child(art::people::bonePath(art::people::Bone::Hips))->children())
        EXPECT_EQ(thing->get<RigidBody>() != nullptr, thing->activeSelf()) << thing->name() << " shown";
    key->setActive(false);
    frames(70);                   // his wait has begun
    restart().PlayerDead = true;  // and up again, for the tests after this one
    frames(2);
    EXPECT_FALSE(buck.ragdollSpawn);
}

// Down when the player dies, he is up again at once, and the new day finds him whole: visible, his
// body gone, and no wait left over to fetch him away later.
TEST_F(Respawn, ADeathBringsTheKnockedOutBackAndTheNewDayFindsHimWhole) {
    Object* found = world().find(cast::name(Enemy::Buck));
    if (!found) GTEST_SKIP() << "the brothers are not in the house";
    auto& buck = *found->get<EnemyBrain>();
    buck.setEnabled(true);
    found->get<NavAgent>()->setEnabled(true);
    standAt(vec3(4, 0, -16));
    frames(5);
    buck.hitByGun = true;
    frames(90);
    ASSERT_TRUE(restart().TimeStarted[index(Enemy::Buck)]);

    auto& director = *world().find(names::GameController)->get<PlayerDead>();
    director.BobKilledPlayer = true;
    frames(3);
    EXPECT_FALSE(buck.ragdollSpawn) << "up again at once";
    EXPECT_LT(glm::distance(found->transform().position(), at(plan::kBuckRespawns[0])), 0.5f);

    bool began = false;
    for (int i = 0; i < 60 * 40 && !(began && !director.IsStarting); ++i) {
        frames(1);
        began |= director.IsStarting;
    }
    ASSERT_TRUE(began && !director.IsStarting) << "no new day";
    EXPECT_TRUE(buck.animationHolder->activeSelf());
    EXPECT_TRUE(buck.eye->activeSelf());
    EXPECT_FALSE(buck.hit());
    for (EnemyRagdollFade* f : world().componentsOf<EnemyRagdollFade>())
        EXPECT_NE(f->who, Enemy::Buck) << "his body still lies there";
    for (bool counting : restart().TimeStarted) EXPECT_FALSE(counting);
    EXPECT_EQ(marked(), floorAt(player().transform().position().y - kFeetToBody));
}

}  // namespace
}  // namespace nl
