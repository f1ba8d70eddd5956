// The brothers loose in the real house: on patrol on several seeds, and in a chase at the top
// difficulty's speed, none of them jams, steps off the floor or walks through a shut door, and
// between them they get round the storeys their waypoints are on.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "rig/rig.h"
#include "scenes/scenes.h"

namespace nl::rig {
namespace {

void expectSound(const Rig::PatrolReport& r) {
    ASSERT_FALSE(r.cast.empty());
    EXPECT_FALSE(r.caught);
    for (const Rig::PatrolReport::One& one : r.cast) {
        SCOPED_TRACE(one.name);
        EXPECT_EQ(one.jams, 0) << "longest stall " << one.longestStall << " s at " << one.stalledAt.x << ", "
                               << one.stalledAt.y << ", " << one.stalledAt.z;
        EXPECT_EQ(one.offFloorFrames, 0)
            << "first at " << one.offFloorAt.x << ", " << one.offFloorAt.y << ", " << one.offFloorAt.z;
        EXPECT_EQ(one.shutDoorFrames, 0) << one.shutDoor;
        EXPECT_FALSE(one.nonFinite);
    }
}

TEST(Patrol, TheBrothersWalkTheHouseOnEverySeedWithoutAJam) {
    for (const std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Options o;
        o.seed = seed;
        o.fps = 30;
        Rig rig(o, scenes::registerScenes);
        rig.run("load Scene");
        const Rig::PatrolReport r = rig.patrolRun(180, false);
        expectSound(r);
        std::set<int> storeys;
        for (const auto& one : r.cast) {
            EXPECT_GE(one.arrivals, 1) << one.name << " reached none of his waypoints";
            storeys.insert(one.storeys.begin(), one.storeys.end());
        }
        EXPECT_GE(storeys.size(), 2u);
    }
}

TEST(Patrol, AChaseAtTheTopSpeedHoldsToo) {
    Options o;
    o.fps = 30;
    Rig rig(o, scenes::registerScenes);
    rig.run("pref Difficulty 5");
    rig.run("load Scene");
    const Rig::PatrolReport r = rig.patrolRun(60, true);
    expectSound(r);
    EXPECT_GT(r.playerMoves, 0) << "nobody ever came near the player";
}

}  // namespace
}  // namespace nl::rig
