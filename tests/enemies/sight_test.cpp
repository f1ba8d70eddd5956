// The eyes: a clear line to the player, near enough for how he stands and in front of the eye, is a
// sight; a wall, the mask or a look behind clears it; out of range, or protected, it stays as it was.
#include <functional>

#include "brain_house.h"
#include "enemies/enemy_sight.h"

namespace nl::test {

namespace {

/// Bob's eyes on his eye object, looking along his way, at a point on the player's head. The
/// player's own body is on the layer the eyes pass through, so that the line meets the point.
EnemySight& giveEyes(BrainHouse& house, EnemyBrain& who) {
    house.player->setLayer(layers::Layer10);
    Object& head = house.world.create("PlayerHead", house.player);
    head.transform().setLocalPosition(vec3(0, 2.1f, 0));
    head.add<SphereCollider>(0.25f);
    auto& sight = who.eye->add<EnemySight>();
    sight.myTransform = *who.eye;
    sight.target = {&head};
    sight.enemy = who;
    sight.player = house.player;
    return sight;
}

}  // namespace

TEST(EnemySight, SeesAClearNearPlayerInFrontOfHimAndNoOther) {
    struct Case {
        const char* what;
        Difficulty level;
        vec3 player;  // Bob stands at (1, 0, 13) looking north-east up the north room
        std::function<void(BrainHouse&)> also;
        bool seen;
    };
    const auto none = [](BrainHouse&) {};
    const auto turnedAway = [](BrainHouse& h) {
        h.bob->transform().setRotation(eulerToQuat(vec3(0, 225, 0)));
    };
    const Case cases[] = {
        {"in the open, near", Difficulty::Normal, {5, 0, 17}, none, true},
        {"in the open, far on Normal", Difficulty::Normal, {11.5f, 0, 23.5f}, none, true},
        {"as far on Easy: out of range", Difficulty::Easy, {11.5f, 0, 23.5f}, none, false},
        {"behind the wall", Difficulty::Normal, {5, 0, 6}, none, false},
        {"behind him", Difficulty::Normal, {5, 0, 17}, turnedAway, false},
        {"holding the mask", Difficulty::Normal, {5, 0, 17}, [](BrainHouse& h) { h.holdMask(true); }, false},
        {"in a safe place",
         Difficulty::Normal,
         {5, 0, 17},
         [](BrainHouse& h) { h.body->HidingSafePlace = true; },
         false},
        {"in a safe place on Impossible",
         Difficulty::Impossible,
         {5, 0, 17},
         [](BrainHouse& h) { h.body->HidingSafePlace = true; },
         true},
        {"in the cage on Impossible",
         Difficulty::Impossible,
         {5, 0, 17},
         [](BrainHouse& h) { h.body->InBur = true; },
         false},
        {"a level outside the table sees as on Easy",
         static_cast<Difficulty>(9),
         {11.5f, 0, 23.5f},
         none,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrainHouse house(c.level);
        EnemyAIBob& bob = *house.bob;
        house.alone(bob);
        giveEyes(house, bob);
        bob.transform().setPose(vec3(1, 0, 13), eulerToQuat(vec3(0, 45, 0)));
        bob.walkSpeed = 0;
        house.standPlayerAt(c.player);
        c.also(house);
        house.frames(3);
        EXPECT_EQ(bob.seePlayer, c.seen);
    }
}

// A chase goes on while the line stays clear, however far the player gets; the first wall ends it.
TEST(EnemySight, KeepsAPlayerInViewOutOfRangeAndLosesHimBehindCover) {
    BrainHouse house(Difficulty::Easy);
    EnemyAIBob& bob = *house.bob;
    house.alone(bob);
    giveEyes(house, bob);
    bob.transform().setPose(vec3(1, 0, 13), eulerToQuat(vec3(0, 45, 0)));
    bob.walkSpeed = bob.morvasFollowSpeed = 0;
    house.standPlayerAt(vec3(4, 0, 16));
    house.frames(3);
    ASSERT_TRUE(bob.seePlayer);
    house.standPlayerAt(vec3(11.5f, 0, 23.5f));
    house.frames(3);
    EXPECT_TRUE(bob.seePlayer) << "out of range, still in view";
    house.standPlayerAt(vec3(6, 0, 6));
    house.frames(3);
    EXPECT_FALSE(bob.seePlayer) << "behind the wall";
}

}  // namespace nl::test
