// Walking on the mesh: paths around walls, the nearest reachable point, doors that stop an agent
// until they open, agents meeting in a doorway, and agents that are switched off.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"

using namespace nl;

namespace {

/// Gives its agent the same destination every physics step, as an enemy's brain does.
class Follower : public Component {
public:
    vec3 goal{0};
    void onPhysicsStep() override { get<NavAgent>()->setDestination(goal); }
};

class NavigationWorld : public ::testing::Test {
protected:
    World world;
    nl::Navigation& nav = navigation(world);

    void SetUp() override {
        physics(world);
        block("Floor", vec3(0, -0.1f, 0), vec3(20, 0.2f, 20));
    }
    Object& block(std::string name, vec3 at, vec3 size) {
        Object& o = world.create(std::move(name));
        o.transform().setPosition(at);
        o.add<BoxCollider>(size);
        return o;
    }
    /// A wall across the floor at z = 0 from x = `from` to x = `to`.
    void wall(float from, float to) {
        block("Wall", vec3((from + to) / 2, 1.5f, 0), vec3(to - from, 3, 0.4f));
    }
    NavAgent& agent(std::string name, vec3 at) {
        Object& o = world.create(std::move(name));
        o.transform().setPosition(at);
        return o.add<NavAgent>();
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) world.frame(0.02f);
    }
    static float along(const std::vector<vec3>& path) {
        float d = 0;
        for (std::size_t i = 1; i < path.size(); ++i) d += glm::distance(path[i - 1], path[i]);
        return d;
    }
    /// Where the path crosses z = 0, on each leg that crosses it.
    static std::vector<float> crossings(const std::vector<vec3>& path) {
        std::vector<float> xs;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const vec3 a = path[i - 1], b = path[i];
            if ((a.z < 0) != (b.z < 0)) xs.push_back(a.x + (b.x - a.x) * (-a.z / (b.z - a.z)));
        }
        return xs;
    }
};

TEST_F(NavigationWorld, APathGoesAroundAWall) {
    wall(-7, 7);
    nav.build();
    ASSERT_TRUE(nav.ready());

    const std::vector<vec3> path = nav.findPath(vec3(0, 0, -5), vec3(0, 0, 5));
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(glm::distance(path.back(), vec3(0, 0, 5)), 0, 0.2f);
    EXPECT_GT(along(path), 14.0f);
    for (float x : crossings(path)) EXPECT_GT(std::abs(x), 7.3f);  // clear of the wall's end

    NavAgent& walker = agent("Walker", vec3(0, 0, -5));
    ASSERT_TRUE(walker.setDestination(vec3(0, 0, 5)));
    run(12);
    EXPECT_LT(glm::distance(walker.transform().position(), vec3(0, 0, 5)), 0.1f);
    EXPECT_EQ(walker.velocity(), vec3(0));
    EXPECT_EQ(walker.remainingDistance(), 0);
    EXPECT_GT(walker.transform().forward().z, 0.5f);  // it faced its way in
}

TEST_F(NavigationWorld, AnUnreachableDestinationMeansTheNearestReachablePoint) {
    // A closed cell in the far corner, its floor cut off from ours.
    block("CellN", vec3(6, 1.5f, 9), vec3(6, 3, 0.4f));
    block("CellS", vec3(6, 1.5f, 3), vec3(6, 3, 0.4f));
    block("CellW", vec3(3, 1.5f, 6), vec3(0.4f, 3, 6));
    block("CellE", vec3(9, 1.5f, 6), vec3(0.4f, 3, 6));
    nav.build();

    EXPECT_FALSE(nav.samplePosition(vec3(0, 0, 60), 2).has_value());
    const auto onFloor = nav.samplePosition(vec3(0, 1, 0), 2);
    ASSERT_TRUE(onFloor.has_value());
    EXPECT_NEAR(onFloor->y, 0, 0.2f);

    struct Case {
        vec3 asked;
        float nearest;  // how far the nearest reachable point is, about
    };
    // Off the floor's edge, and inside the cell (just outside its walls is nearest).
    for (const Case& c : {Case{vec3(0, 0, 60), 50.6f}, Case{vec3(6, 0, 6), 3.8f}}) {
        NavAgent& a = agent("Seeker", vec3(-5, 0, -5));
        ASSERT_TRUE(a.setDestination(c.asked));
        EXPECT_NEAR(glm::distance(a.destination(), c.asked), c.nearest, 0.8f);
        run(10);
        EXPECT_LT(glm::distance(a.transform().position(), a.destination()), 0.1f);
        EXPECT_EQ(a.velocity(), vec3(0));
        world.destroy(a.object());
    }
}

TEST_F(NavigationWorld, AShutDoorStopsAnAgentUntilItOpens) {
    wall(-10, -1);
    wall(1, 10);
    Object& door = block("Door", vec3(0, 1.5f, 0), vec3(2, 3, 0.2f));
    NavObstacle& leaf = door.add<NavObstacle>(vec3(2, 3, 0.2f));
    nav.build();

    NavAgent& a = agent("Enemy", vec3(0, 0, -4));
    ASSERT_TRUE(a.setDestination(vec3(0, 0, 4)));
    for (float x : crossings(a.path())) EXPECT_LT(std::abs(x), 1.0f);  // planned through the door

    run(3);
    EXPECT_LT(a.transform().position().z, -0.5f);
    EXPECT_TRUE(a.hasPath());
    EXPECT_EQ(a.velocity(), vec3(0));

    leaf.setEnabled(false);
    run(4);
    EXPECT_LT(glm::distance(a.transform().position(), vec3(0, 0, 4)), 0.1f);
}

TEST_F(NavigationWorld, ACarvingObstacleChangesThePlan) {
    wall(-10, -1);
    wall(1, 7);
    Object& door = world.create("Door");
    door.transform().setPosition(vec3(0, 1.5f, 0));
    NavObstacle& leaf = door.add<NavObstacle>(vec3(2, 3, 0.2f));
    nav.build();

    NavAgent& a = agent("Enemy", vec3(0, 0, -4));
    a.setDestination(vec3(0, 0, 4));
    for (float x : crossings(a.path())) EXPECT_LT(std::abs(x), 1.0f);

    leaf.carve = true;
    run(0.02f);
    ASSERT_FALSE(crossings(a.path()).empty());
    for (float x : crossings(a.path())) EXPECT_GT(x, 7.0f);  // round by the far gap

    leaf.carve = false;
    run(0.02f);
    for (float x : crossings(a.path())) EXPECT_LT(std::abs(x), 1.0f);
}

// An open door carves its leaf out of the plan; the way past it is laid along the edge of the cut,
// which the mesh takes to its cells. Walked, that way must not be refused by the leaf it keeps
// clear of: the agent gets past the open leaf, whichever side of a cell the cut's edge falls on.
TEST_F(NavigationWorld, AnAgentWalksPastAnOpenDoorAlongTheEdgeOfItsCut) {
    wall(-10, -1.1f);
    wall(1.1f, 10);
    nav.build();
    for (float hinge : {-1.1f, -1.05f, -1.0f, -0.97f, -0.93f}) {
        SCOPED_TRACE(hinge);
        // Swung open, the leaf stands out from the jamb into the far side, along the way through.
        Object& door = world.create("Door");
        door.transform().setPosition(vec3(hinge, 1.5f, 1.1f));
        NavObstacle& leaf = door.add<NavObstacle>(vec3(0.32f, 3, 2.2f));
        leaf.carve = true;
        NavAgent& a = agent("Enemy", vec3(0.6f, 0, -4));
        auto& f = a.object().add<Follower>();
        f.goal = vec3(-3, 0, 4);
        run(8);
        EXPECT_LT(glm::distance(a.transform().position(), nav.samplePosition(f.goal, 1).value_or(f.goal)),
                  0.3f);
        world.destroy(a.object());
        world.destroy(door);
        run(0.04f);
    }
}

TEST_F(NavigationWorld, TwoAgentsPassEachOtherInADoorway) {
    wall(-10, -1);
    wall(1, 10);
    nav.build();
    NavAgent& in = agent("In", vec3(0, 0, -4));
    NavAgent& out = agent("Out", vec3(0.05f, 0, 4));
    in.setDestination(vec3(0, 0, 4));
    out.setDestination(vec3(0, 0, -4));
    run(8);
    EXPECT_LT(glm::distance(in.transform().position(), vec3(0, 0, 4)), 0.2f);
    EXPECT_LT(glm::distance(out.transform().position(), vec3(0, 0, -4)), 0.2f);
    EXPECT_EQ(in.velocity(), vec3(0));
    EXPECT_EQ(out.velocity(), vec3(0));
}

TEST_F(NavigationWorld, AnAgentSwitchedOffForgetsAndIgnoresOrders) {
    nav.build();
    struct Case {
        const char* how;
        void (*off)(NavAgent&, bool);
    };
    const Case cases[] = {
        {"disabled", [](NavAgent& a, bool on) { a.setEnabled(on); }},
        {"made inactive", [](NavAgent& a, bool on) { a.object().setActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        NavAgent& a = agent("Sleeper", vec3(0, 0, -5));
        a.setDestination(vec3(0, 0, 5));
        a.setStopped(true);
        run(0.1f);
        c.off(a, false);
        EXPECT_FALSE(a.setDestination(vec3(5, 0, 5)));
        a.setStopped(true);
        run(1);
        EXPECT_EQ(a.transform().position(), vec3(0, 0, -5));

        c.off(a, true);
        EXPECT_FALSE(a.hasPath());
        EXPECT_FALSE(a.isStopped());
        run(1);
        EXPECT_EQ(a.transform().position(), vec3(0, 0, -5));
        EXPECT_EQ(a.velocity(), vec3(0));
        world.destroy(a.object());
    }
}

TEST_F(NavigationWorld, TheSameDestinationEveryStepCostsNothing) {
    wall(-7, 7);
    nav.build();
    NavAgent& a = agent("Enemy", vec3(0, 0, -5));
    a.object().add<Follower>().goal = vec3(0, 0, 5);
    run(1);
    ASSERT_TRUE(a.hasPath());
    // The path is kept, not planned again.
    const vec3* kept = a.path().data();
    const float left = a.remainingDistance();
    EXPECT_TRUE(a.setDestination(vec3(0, 0, 5)));
    EXPECT_EQ(a.path().data(), kept);
    EXPECT_EQ(a.remainingDistance(), left);

    run(12);
    EXPECT_LT(glm::distance(a.transform().position(), vec3(0, 0, 5)), 0.1f);
    EXPECT_EQ(a.velocity(), vec3(0));
}

TEST_F(NavigationWorld, MovingTheObjectMovesTheAgent) {
    wall(-7, 7);
    nav.build();
    NavAgent& a = agent("Enemy", vec3(0, 0, -5));
    a.setDestination(vec3(0, 0, 5));
    run(1);
    a.transform().setPosition(vec3(-3, 0, 6));  // put on the far side, as a break point does
    run(4);
    EXPECT_LT(glm::distance(a.transform().position(), vec3(0, 0, 5)), 0.1f);
    EXPECT_LT(along(a.path()), 4.0f);
}

TEST_F(NavigationWorld, AKeptMeshServesOnlyTheSameHouseForTheSameAgent) {
    // A wall no other test builds, so that the first build here makes its mesh.
    Object& w = block("Wall", vec3(1.37f, 1.5f, 0), vec3(13.1f, 3, 0.4f));
    const vec3 from(0, 0, -5), to(0, 0, 5);
    nav.build();
    ASSERT_TRUE(nav.ready());
    EXPECT_FALSE(nav.reused());
    const std::vector<vec3> around = nav.findPath(from, to);
    ASSERT_EQ(crossings(around).size(), 1u);
    const float side = crossings(around)[0];  // round one end of the wall

    nav.build();
    EXPECT_TRUE(nav.reused());
    EXPECT_EQ(nav.findPath(from, to), around);

    struct Case {
        const char* change;
        void (*make)(Object& wall, nl::Navigation& nav, bool changed);
    };
    const Case cases[] = {
        {"the wall moved a hair",
         [](Object& wall, nl::Navigation&, bool changed) {
             wall.transform().setPosition(vec3(changed ? 1.371f : 1.37f, 1.5f, 0));
         }},
        {"the wall turned a hair",
         [](Object& wall, nl::Navigation&, bool changed) {
             wall.transform().setRotation(eulerToQuat(vec3(0, changed ? 0.01f : 0, 0)));
         }},
        {"a wider agent",
         [](Object&, nl::Navigation& nav, bool changed) { nav.agentRadius = changed ? 0.501f : 0.5f; }},
        {"a taller agent",
         [](Object&, nl::Navigation& nav, bool changed) { nav.agentHeight = changed ? 2.001f : 2.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make(w, nav, true);
        nav.build();
        EXPECT_FALSE(nav.reused());
        // Put back as it was, the house gets its own mesh again.
        c.make(w, nav, false);
        nav.build();
        EXPECT_TRUE(nav.reused());
        EXPECT_EQ(nav.findPath(from, to), around);
    }

    // A kept mesh can still be cut.
    nav.setCuts({{vec3(side - 2, 0, -1), vec3(side + 2, 3, 1)}});
    const std::vector<float> cut = crossings(nav.findPath(from, to));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_LT(cut[0] * side, 0);  // round the other end
}

TEST_F(NavigationWorld, AChangedHouseGetsAMeshOfItsOwn) {
    Object& w = block("Wall", vec3(0.43f, 1.5f, 0), vec3(13.3f, 3, 0.4f));
    nav.build();
    const float around = along(nav.findPath(vec3(0, 0, -5), vec3(0, 0, 5)));
    // Halved, the wall is walked round much nearer.
    w.transform().setLocalScale(vec3(0.5f, 1, 1));
    nav.build();
    EXPECT_FALSE(nav.reused());
    EXPECT_LT(along(nav.findPath(vec3(0, 0, -5), vec3(0, 0, 5))), around - 3);
}

}  // namespace
