// What the brothers know and how they show it: the registry's props and the mask it passes on a
// frame late, the head that turns to the player as far as a neck goes, and the turn-away from the
// wall while the player is held.
#include "brain_house.h"
#include "enemies/enemies_finding.h"

namespace nl::test {

TEST(EnemiesRegistry, ArmsTheGuestsByTheOptionsAndHidesBothForAnyOtherValue) {
    struct Case {
        int option;
        bool one, zero;
    };
    for (const Case c : {Case{1, true, false}, Case{0, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(c.option);
        Preferences prefs;
        prefs.setInt(prefkey::GrampsShotgun, c.option);
        prefs.setInt(prefkey::Slingshot, c.option);
        World world{WorldSetup{.prefs = &prefs}};
        auto& registry = world.create(names::GameController).add<EnemiesFinding>();
        Object* props[4];
        const char* names[4] = {"Shotgun", "Cane", "Slingshot", "Bat"};
        for (int i = 0; i < 4; ++i) props[i] = &world.create(names[i]);
        registry.GrandpaShotgun = props[0];
        registry.GrandpaCane = props[1];
        registry.MorvaSlingShot = props[2];
        registry.MorvaBat = props[3];
        world.frame(0.02f);
        EXPECT_EQ(props[0]->activeSelf(), c.one);
        EXPECT_EQ(props[1]->activeSelf(), c.zero);
        EXPECT_EQ(props[2]->activeSelf(), c.one);
        EXPECT_EQ(props[3]->activeSelf(), c.zero);
    }
}

TEST(EnemiesRegistry, TellsTheBrothersOfTheMaskAFrameAfterItComesIntoTheHand) {
    BrainHouse house;
    auto& registry = house.controller->add<EnemiesFinding>();
    registry.enemies[index(Enemy::Bob)] = &house.bob->object();
    registry.enemies[index(Enemy::Buck)] = &house.buck->object();
    house.frames(2);
    house.hub->Place3->sprite = house.mask;
    house.frames(1);
    EXPECT_FALSE(house.bob->PlayerHavingMask);
    house.frames(1);
    EXPECT_TRUE(house.bob->PlayerHavingMask);
    EXPECT_TRUE(house.buck->PlayerHavingMask);
    house.hub->Place3->sprite = house.emptySprite;
    house.frames(2);
    EXPECT_FALSE(house.bob->PlayerHavingMask);
}

// Switched on, the head turns towards its target until the neck will go no further; switched off,
// it goes back to where the body holds it.
TEST(EnemyHead, TurnsToItsTargetWithinTheNecksReachAndBack) {
    World world;
    Object& figure = world.create("Figure");
    auto& motor = figure.add<HeadLook>();
    Object* bone = &figure;
    for (const char* b : {"Hips", "Spine", "Chest", "Neck", "Head"}) {
        bone = &world.create(b, bone);
        bone->transform().setLocalPosition(vec3(0, 0.4f, 0));
    }
    Object& head = *bone;
    Object& target = world.create("Target");
    motor.target = target;
    struct Case {
        vec3 at;
        float yaw, pitch;  // degrees the head ends turned, within the reach
    };
    const vec3 eye = head.transform().position();
    const Case cases[] = {
        {eye + vec3(2, 0, 2), 45, 0},      // to the right, within reach
        {eye + vec3(3, 0, -1), 70, 0},     // behind his shoulder: as far as the neck goes
        {eye + vec3(0, -4, 4), 0, 40},     // at his feet: his chin down on his chest
        {eye + vec3(-1, 1, 1), -45, -25},  // up to the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        target.transform().setPosition(c.at);
        motor.setOn(true);
        for (int i = 0; i < 100; ++i) world.frame(0.02f);
        vec3 e = quatToEuler(head.transform().localRotation());
        EXPECT_NEAR(deltaAngle(0, e.y), c.yaw, 1);
        EXPECT_NEAR(deltaAngle(0, e.x), c.pitch, 1);
        motor.setOn(false);
        for (int i = 0; i < 100; ++i) world.frame(0.02f);
        EXPECT_EQ(motor.weight(), 0);
    }
}

// Held by the catch lock and facing a wall, he turns two degrees a step until the wall is out of
// his way; a hit holds him as he is.
TEST(EnemyCatch, TurnsAwayFromTheWallWhileThePlayerIsHeld) {
    for (bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "hit" : "unhit");
        BrainHouse house;
        EnemyAIBob& bob = *house.bob;
        house.alone(bob);
        house.frames(1);
        bob.transform().setPose(vec3(2, 0, 6), eulerToQuat(vec3(0, 270, 0)));  // to the west wall
        bob.navComponent->setStopped(true);                                    // as the catcher stops him
        bob.playerGetCaught = true;
        bob.hitByDart = hit;
        house.frames(1);
        const float first = bob.transform().euler().y;
        EXPECT_NEAR(first, hit ? 270 : 272, 0.01f);
        house.seconds(3);
        const float turned = bob.transform().euler().y;
        house.seconds(1);
        EXPECT_NEAR(bob.transform().euler().y, turned, 0.01f) << "he stops once the wall is behind him";
        if (!hit) {
            const Transform& ray = bob.RotateRay->transform();
            EXPECT_FALSE(physics(house.world).raycast(ray.position(), ray.forward(), 5));
            EXPECT_GT(turned, 272);
        }
    }
}

}  // namespace nl::test

namespace nl::test {

// His head follows the player while he hunts him, and not while he opens a door or has him caught.
TEST(EnemyHead, FollowsThePlayerOnlyWhileHeHunts) {
    BrainHouse house;
    EnemyAIBob& bob = *house.bob;
    house.alone(bob);
    house.standPlayerAt(vec3(6, 0, 21));
    house.frames(1);
    const HeadLook& head = *bob.animationHolder->get<HeadLook>();
    EXPECT_FALSE(head.on()) << "on patrol";
    EXPECT_EQ(head.target.get(), bob.playerPos.get());
    bob.seePlayer = true;
    house.frames(1);
    EXPECT_TRUE(head.on()) << "hunting";
    ASSERT_GE(house.until([&] { return bob.seeDoor; }, 10), 0);
    house.frames(1);
    EXPECT_FALSE(head.on()) << "at the door";
    bob.playerGetCaught = true;
    house.seconds(2);
    EXPECT_FALSE(head.on()) << "the player held";
}

}  // namespace nl::test
