// The brain on its own: patrol and the wait at a waypoint, the break, a noise and the search after
// it, the chase and how it is given up, and the doors in his way.
#include "brain_house.h"

namespace nl::test {

TEST(EnemyPatrol, ReachesHisWaypointWaitsTenSecondsAndGoesOn) {
    BrainHouse house;
    house.alone(*house.bob);
    house.frames(1);
    EnemyAIBob& bob = *house.bob;
    house.sendTo(bob, *house.waypoints[0]);
    ASSERT_GE(house.until([&] { return bob.waypointStop; }, 10), 0);
    EXPECT_LT(bob.distanceWaypoint, 5);
    const float waited = house.until([&] { return !bob.waypointStop; }, 12);
    EXPECT_NEAR(waited, 10, 0.05f);
    EXPECT_TRUE(bob.waypointStart);
    EXPECT_EQ(bob.timer, 0);
    // The new waypoint is the die's pair.
    const auto n = static_cast<std::size_t>(bob.number);
    EXPECT_EQ(bob.target.get(), house.waypoints[(n - 1) / 2]);
}

}  // namespace nl::test

namespace nl::test {

namespace {

EnemyBrain& brother(BrainHouse& h, Enemy e) {
    return e == Enemy::Bob ? static_cast<EnemyBrain&>(*h.bob) : *h.buck;
}

bool on(const Ref<Object>& o) {
    return o && o->activeSelf();
}

}  // namespace

// Bob drinks his coffee at his table, Buck sits on his seat: blind and dumb for fifteen seconds, then
// off to one of the first few waypoints.
TEST(EnemyPatrol, TakesHisBreakAtHisBreakPointForFifteenSeconds) {
    for (Enemy e : {Enemy::Bob, Enemy::Buck}) {
        SCOPED_TRACE(cast::name(e));
        BrainHouse house;
        EnemyBrain& who = brother(house, e);
        house.alone(who);
        house.frames(1);
        Object& point = *who.breakPoint();
        house.sendTo(who, point);
        ASSERT_GE(house.until([&] { return who.onBreak; }, 20), 0);
        EXPECT_FALSE(who.eye->activeSelf());
        EXPECT_TRUE(house.bodyClips(who).isPlaying(who.values.breakClip));
        if (e == Enemy::Bob) {
            EXPECT_TRUE(on(house.bob->CoffeeHand));
            EXPECT_FALSE(on(house.bob->CoffeeCup));
        } else {
            const Transform& seat = house.buck->buckShitPosition->transform();
            EXPECT_LT(glm::distance(who.transform().position(), seat.position()), 0.01f);
            EXPECT_LT(angleBetween(who.transform().rotation(), seat.rotation()), 1);
        }
        house.world.events().clear();
        const float lasted = house.until([&] { return !who.onBreak; }, 20);
        EXPECT_NEAR(lasted, 15, 0.05f);
        EXPECT_TRUE(who.eye->activeSelf());
        EXPECT_LT(glm::distance(who.transform().position(), point.transform().position()), 0.01f);
        if (e == Enemy::Bob) {
            EXPECT_FALSE(on(house.bob->CoffeeHand));
            EXPECT_TRUE(on(house.bob->CoffeeCup));
        } else {
            EXPECT_TRUE(house.heard("toilet_flush"));
        }
        // The die after a break picks among the first few waypoints, never the break point.
        const auto n = static_cast<std::size_t>(who.number);
        EXPECT_LE(n, static_cast<std::size_t>(who.values.dieAfterBreak));
        EXPECT_EQ(who.target.get(), house.waypoints[(n - 1) / 2]);
        EXPECT_NE(who.target.get(), &point);
        EXPECT_GE(house.until([&] { return who.moving; }, 1), 0);
    }
}

// A noise behind the shut door: he goes there, opens the door on his way, searches eight seconds where
// it was and speaks as he leaves (Buck jeers at a player in the cage); the marker goes with the search.
TEST(EnemyPatrol, GoesToANoiseAndSearchesThereEightSeconds) {
    struct Case {
        Enemy who;
        bool caged;
        const char* says;
    };
    for (const Case c : {Case{Enemy::Bob, false, "bob_mutter"}, Case{Enemy::Buck, false, "bob_mutter"},
                         Case{Enemy::Buck, true, "buck_jeer"}}) {
        SCOPED_TRACE(std::string(cast::name(c.who)) + (c.caged ? ", player caged" : ""));
        BrainHouse house;
        EnemyBrain& who = brother(house, c.who);
        house.alone(who);
        house.body->InBur = c.caged;
        house.frames(1);
        Object& noise = house.noiseFor(who, vec3(6, 0, 19));
        ASSERT_GE(house.until([&] { return who.startTimerSearch; }, 30), 0);
        EXPECT_EQ(who.target.get(), &noise);
        EXPECT_LT(flatDistance(who.transform().position(), noise.transform().position()), 5);
        EXPECT_EQ(house.shutDoor(), nullptr) << "the door on his way is open";
        ASSERT_GE(house.until([&] { return who.standing(); }, 3), 0);
        house.frames(1);
        EXPECT_TRUE(house.bodyClips(who).isPlaying(cast::clips::Look));
        house.world.events().clear();
        const float searched = house.until([&] { return !who.startTimerSearch; }, 10);
        EXPECT_GT(searched, 6);
        EXPECT_LE(searched, 8.05f);
        EXPECT_FALSE(who.hearObject);
        EXPECT_FALSE(who.searching);
        EXPECT_TRUE(house.heard(c.says));
        EXPECT_EQ(house.world.find(cast::markerName(c.who)), nullptr);
    }
}

}  // namespace nl::test

namespace nl::test {

// Seen once, he chases; fourteen seconds without a sight of the player he gives up and searches
// where he stands.
TEST(EnemyChase, StartsOnSightAndEndsInASearchFourteenSecondsAfterLosingIt) {
    BrainHouse house;
    EnemyAIBob& bob = *house.bob;
    house.alone(bob);
    house.standPlayerAt(vec3(6, 0, 21));
    house.frames(1);
    bob.seePlayer = true;
    house.frames(1);
    EXPECT_TRUE(bob.isFollow);
    EXPECT_TRUE(bob.huntPlayer);
    EXPECT_EQ(bob.target.get(), house.player);
    EXPECT_EQ(bob.navComponent->speed, 3.8f);
    house.seconds(0.5f);
    EXPECT_EQ(bob.timerSee, 0) << "the countdown waits while he sees";
    bob.seePlayer = false;
    const float gaveUp = house.until([&] { return !bob.isFollow; }, 20);
    EXPECT_NEAR(gaveUp, 14, 0.05f);
    EXPECT_FALSE(bob.huntPlayer);
    EXPECT_TRUE(bob.searching);
    EXPECT_TRUE(bob.startTimerSearch);
    EXPECT_FALSE(bob.playerGetCaught);
    EXPECT_GT(bob.transform().position().z, 12) << "he followed the player through the door";
}

// He stands a second before a shut door, opens it and walks on. One who sees the player through it
// keeps pressing on, and opens it after the same second.
TEST(EnemyDoors, StandsASecondBeforeAShutDoorOpensItAndWalksOn) {
    for (bool seen : {false, true}) {
        SCOPED_TRACE(seen ? "seeing the player" : "on patrol");
        BrainHouse house;
        EnemyAIBob& bob = *house.bob;
        house.alone(bob);
        house.standPlayerAt(vec3(6, 0, 22));
        house.frames(1);
        Object& door = house.door();
        if (seen)
            bob.seePlayer = true;
        else
            house.sendTo(bob, *house.waypoints[8]);
        ASSERT_GE(house.until([&] { return bob.seeDoor; }, 10), 0);
        house.frames(1);
        EXPECT_EQ(bob.navComponent->speed == 0, !seen);
        const float stood = house.until([&] { return !door.compareTag("innerdoorclosed"); }, 3);
        EXPECT_NEAR(stood, 1, 0.05f);
        house.seconds(1.5f);
        EXPECT_EQ(door.tag(), doors::model(doors::Kind::Inner).openTag);
        EXPECT_GE(house.until([&] { return bob.transform().position().z > 13; }, 6), 0);
        EXPECT_FALSE(bob.playerGetCaught);
    }
}

// A locker stops a chase that has lost the player: he opens it only when the player hides in one,
// and otherwise stands before it with his lost-sight countdown held. The player stands inside both
// times; with the locker's hiding zone switched off he does not count as hidden.
TEST(EnemyDoors, OpensALockerOnlyForAPlayerHidingInOne) {
    for (bool hiding : {true, false}) {
        SCOPED_TRACE(hiding ? "hiding in the locker" : "not hidden");
        BrainHouse house;
        EnemyAIBob& bob = *house.bob;
        house.alone(bob);
        Object& locker = house.locker();
        if (!hiding) house.world.findAny("Locker/LockerInside")->setActive(false);
        bob.transform().setPose(vec3(7.5f, 0, 9), eulerToQuat(vec3(0, 90, 0)));
        house.standPlayerAt(BrainHouse::kLocker);
        house.frames(1);
        ASSERT_EQ(locker.tag(), doors::model(doors::Kind::Locker).closedTag);
        bob.seePlayer = true;
        house.frames(1);
        bob.seePlayer = false;
        ASSERT_GE(house.until([&] { return bob.seeDoor; }, 5), 0);
        house.seconds(2);
        EXPECT_EQ(bob.playerHiding, hiding);
        EXPECT_EQ(locker.compareTag(doors::model(doors::Kind::Locker).closedTag), !hiding);
        if (!hiding) {
            EXPECT_EQ(bob.timerSee, 0);
            EXPECT_TRUE(bob.isFollow) << "the countdown is held";
        }
    }
}

}  // namespace nl::test

namespace nl::test {

// A player who stands unhidden at his side draws him, seen or not; one in a hiding place does not.
TEST(EnemyPatrol, TheCloseTriggerDrawsHimToAnUnhiddenPlayer) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "unhidden");
        BrainHouse house;
        EnemyAIBob& bob = *house.bob;
        house.alone(bob);
        house.frames(1);
        house.body->HidingSafePlace = hidden;
        house.standPlayerAt(bob.transform().position() + vec3(1.2f, 0, 0));
        house.frames(3);
        EXPECT_EQ(bob.gonnaSmack, !hidden);
        EXPECT_EQ(bob.target.get() == house.player, !hidden);
        EXPECT_FALSE(bob.playerGetCaught) << "unseen, he does not catch";
    }
}

// Bound for a noise he cannot reach, a man who stands forty seconds without getting anywhere is sent
// on to a new waypoint.
TEST(EnemyPatrol, TheWatchdogSendsOnAManWhoStandsFortySeconds) {
    BrainHouse house;
    EnemyAIBob& bob = *house.bob;
    house.alone(bob);
    house.standPlayerAt(vec3(6, 0, -40));  // far outside
    house.frames(1);
    bob.walkSpeed = bob.morvasFollowSpeed = 0;  // nothing brings him there
    bob.hearObject = true;
    bob.target = house.waypoints[8];
    bob.navComponent->speed = 0;
    const float t = house.until([&] { return !bob.hearObject; }, 60);
    EXPECT_NEAR(t, 40, 0.05f);
    EXPECT_EQ(bob.safeTimer, 0);
}

}  // namespace nl::test
