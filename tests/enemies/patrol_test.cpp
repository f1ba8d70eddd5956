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
