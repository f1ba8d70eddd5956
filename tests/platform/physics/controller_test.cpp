// The character controller: sliding, corners, ramps, ledges, walls at any frame rate, recovery.

#include <cmath>

#include "fixture.h"

namespace nl {
namespace {

using test::box;

/// A floor with its top at y = 0 and a walker standing on it at `at`: capsule 0.4 wide, 2 tall,
/// from its feet at the object's position.
struct Walker {
    // The members are built in the order written, and each one uses those above it: the world must
    // come first, then the body, and only then the references to its components.
    World w;
    Object& floor = box(w, "Floor", vec3(0, -0.5f, 0), vec3(40, 1, 40));
    Object& body = make(w);
    CharacterController& cc = *body.get<CharacterController>();
    test::Ears& ears = body.add<test::Ears>();

    static Object& make(World& w) {
        Object& o = w.create("Walker");
        // A centre at y = 1 with a height of 2 puts the capsule's lowest point at the object's
        // position, so at().y reads directly as the height of the feet.
        o.add<CharacterController>(0.4f, 2.0f, vec3(0, 1, 0));
        return o;
    }
    vec3 at() const { return body.transform().position(); }

    /// Walks for `seconds` at `fps` with a steady push down, as the player's own gravity gives.
    /// Returns how many frames ended off the ground.
    int walk(vec3 velocity, float seconds, float fps = 50, float down = 2) {
        int airborne = 0;
        const float dt = 1 / fps;
        // Rounded and not cut off, because a product such as seconds * fps may come out just below
        // a whole number and lose a frame.
        for (int i = 0; i < int(std::lround(seconds * fps)); ++i) {
            w.frame(dt);
            // The downward part is a constant speed and does not build up as a real fall would: 2
            // units/s at 50 fps is 0.04 in a frame.
            cc.move((velocity - vec3(0, down, 0)) * dt);
            if (!cc.isGrounded()) ++airborne;
        }
        return airborne;
    }
};

TEST(ControllerMoves, StandsOnTheFloorAndIsGrounded) {
    Walker s;
    s.walk(vec3(0), 0.2f);
    EXPECT_TRUE(s.cc.isGrounded());
    EXPECT_NEAR(s.at().y, 0, 0.05f);
    s.cc.move(vec3(0));
    EXPECT_TRUE(s.cc.isGrounded());  // standing still on the floor is still on the ground
}

// The wall's near face is at z = 1.9, so a capsule of radius 0.4 has to stop at 1.5. The upper
// bound allows only rounding, while the lower one leaves 0.1 for a gap kept from the wall.
// Unhindered, x would reach 4.
TEST(ControllerMoves, SlidesAlongAWall) {
    Walker s;
    box(s.w, "Wall", vec3(0, 1, 2), vec3(20, 2, 0.2f));
    s.walk(vec3(4, 0, 4), 1);
    EXPECT_LT(s.at().z, 1.9f - 0.4f + 1e-3f);
    EXPECT_GT(s.at().z, 1.9f - 0.4f - 0.1f);  // up against it
    EXPECT_GT(s.at().x, 3.5f);                // and slid along it, hardly slowed
}

// Both walls stop the capsule at 1.5. Each way out then presses into one wall while leaving the
// other: 3 units/s for 0.5 s is 1.5, which brings x back to about 0, and after it z.
TEST(ControllerMoves, LeavesACornerWithoutSticking) {
    Walker s;
    box(s.w, "WallNorth", vec3(0, 1, 2), vec3(20, 2, 0.2f));
    box(s.w, "WallEast", vec3(2, 1, 0), vec3(0.2f, 2, 20));
    s.walk(vec3(5, 0, 5), 1);
    EXPECT_NEAR(s.at().x, 1.5f, 0.1f);
    EXPECT_NEAR(s.at().z, 1.5f, 0.1f);
    EXPECT_LE(s.at().x, 1.5f + 1e-3f);
    s.walk(vec3(-3, 0, 3), 0.5f);  // along the north wall, away from the east one
    EXPECT_LT(s.at().x, 0.2f);
    s.walk(vec3(3, 0, -3), 0.5f);  // and back, along the east wall
    EXPECT_LT(s.at().z, 0.2f);
}

class ControllerFrameRates : public ::testing::TestWithParam<float> {};

TEST_P(ControllerFrameRates, NeverPassesThroughAWallOrTheFloor) {
    const float fps = GetParam();
    Walker s;
    box(s.w, "Wall", vec3(0, 1, 3), vec3(20, 4, 0.1f));
    for (int i = 0; i < int(fps * 2); ++i) {
        s.w.frame(1 / fps);
        // At 20 fps this is 0.6 forward and 1 down in a single move, against a wall only 0.1
        // thick. At 240 fps it is 0.05 forward, which tries many tiny pushes against the same
        // wall.
        s.cc.move(vec3(0, -20, 12) / fps);
        // Asserted in each frame, so that a capsule that went through is caught at the frame where
        // it happened.
        ASSERT_LT(s.at().z, 2.95f - 0.4f + 1e-3f) << "frame " << i;
        ASSERT_GT(s.at().y, -0.01f) << "frame " << i;
    }
    EXPECT_TRUE(s.cc.isGrounded());
    // A fall from high up lands on the floor however long the frames.
    s.body.transform().setPosition(vec3(-5, 30, 0));
    float speed = 0;
    for (int i = 0; i < int(fps * 4); ++i) {
        // The speed goes on growing after the landing, which comes at about 2.5 s of the 4. By the
        // end it is about 39 units/s, so at 20 fps each move presses almost 2 units into a floor
        // that is 1 thick.
        speed += 9.81f / fps;
        s.cc.move(vec3(0, -speed / fps, 0));
        ASSERT_GT(s.at().y, -0.01f) << "frame " << i;
    }
    EXPECT_TRUE(s.cc.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Fps, ControllerFrameRates, ::testing::Values(20.0f, 60.0f, 240.0f));

/// A 30 degree ramp rising along +z from z = 0 to a landing at height 2.
Object& ramp(World& w) {
    // For a height of 2 the run is 2 / tan(30) = 3.46. The landing starts at that same z with its
    // top at 2, so the crest has neither gap nor lip.
    const float top = 2, run = top / std::tan(glm::radians(30.0f));
    Object& o = w.create("Ramp");
    o.add<MeshCollider>(std::vector<vec3>{{-3, 0, 0}, {3, 0, 0}, {3, top, run}, {-3, top, run}},
                        std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    box(w, "Landing", vec3(0, top - 0.5f, run + 3), vec3(6, 1, 6));
    return o;
}

class ControllerRamps : public ::testing::TestWithParam<float> {};

TEST_P(ControllerRamps, ClimbsARampAndWalksDownWithoutLeavingTheGround) {
    const float fps = GetParam();
    Walker s;
    ramp(s.w);
    s.body.transform().setPosition(vec3(0, 0, -2));
    // Walking 7.5 units/s down this slope needs a drop of about 4.3 units/s, but the push down is
    // only 0.5. So on the way down the controller itself has to keep the feet on the ramp; the
    // count of airborne frames must stay 0.
    EXPECT_EQ(s.walk(vec3(0, 0, 7.5f), 1.5f, fps, 0.5f), 0);
    EXPECT_NEAR(s.at().y, 2, 0.05f);
    // Over the crest and down, at a walk and at a run.
    EXPECT_EQ(s.walk(vec3(0, 0, -3), 1, fps, 0.5f), 0);
    EXPECT_EQ(s.walk(vec3(0, 0, -7.5f), 1.5f, fps, 0.5f), 0);
    EXPECT_NEAR(s.at().y, 0, 0.05f);
    EXPECT_LT(s.at().z, -2.0f);
}

INSTANTIATE_TEST_SUITE_P(Fps, ControllerRamps, ::testing::Values(20.0f, 50.0f, 240.0f));

// The same walk is made twice and only the slope limit changes in between, so the limit alone
// decides. The ramp rises 4 at 60 degrees: the default limit must be lower than that for the first
// walk to be stopped, and 70 lets the second one through.
TEST(ControllerMoves, GroundSteeperThanTheSlopeLimitIsAWall) {
    Walker s;
    Object& steep = s.w.create("Steep");
    const float run = 4 / std::tan(glm::radians(60.0f));
    steep.add<MeshCollider>(std::vector<vec3>{{-3, 0, 0}, {3, 0, 0}, {3, 4, run}, {-3, 4, run}},
                            std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    box(s.w, "Landing", vec3(0, 3.95f, run + 5), vec3(6, 0.1f, 10));
    s.walk(vec3(0, 0, 5), 1.5f);
    EXPECT_LT(s.at().y, 0.3f);
    s.cc.slopeLimit = 70;
    s.walk(vec3(0, 0, 5), 1.5f);
    EXPECT_GT(s.at().y, 3.9f);
}

// One case of the ledge test: how high the ledge is, the two settings of the controller, and
// whether it should end up on top.
struct Ledge {
    float height, stepOffset, slopeLimit;
    bool climbs;
};

class ControllerLedges : public ::testing::TestWithParam<Ledge> {};

TEST_P(ControllerLedges, ClimbsWhatTheStepOffsetAllows) {
    const Ledge l = GetParam();
    Walker s;
    // The box is 10 long and centred at z = 7, so its face is at z = 2 and its top at exactly the
    // given height. A capsule that is stopped ends at 2 - 0.4 = 1.6.
    box(s.w, "Ledge", vec3(0, l.height / 2, 7), vec3(6, l.height, 10));
    s.cc.stepOffset = l.stepOffset;
    s.cc.slopeLimit = l.slopeLimit;
    s.walk(vec3(0, 0, 4), 1.5f);
    if (l.climbs) {
        EXPECT_NEAR(s.at().y, l.height, 0.05f);
        EXPECT_GT(s.at().z, 2.5f);
    } else {
        EXPECT_NEAR(s.at().y, 0, 0.05f);
        EXPECT_LT(s.at().z, 2.0f - 0.4f + 0.01f);
    }
}

// A step offset of 0.09 climbs 0.08 but not 0.3. The third case shows that a slope limit of 180
// does not by itself get the walker up a wall of 2, and the fourth that an offset of 2.55 does.
INSTANTIATE_TEST_SUITE_P(Heights, ControllerLedges,
                         ::testing::Values(Ledge{0.08f, 0.09f, 50, true}, Ledge{0.3f, 0.09f, 50, false},
                                           Ledge{2.0f, 0.09f, 180, false}, Ledge{2.0f, 2.55f, 180, true}));

TEST(ControllerMoves, IsPushedOutOfABoxThatMovedIntoIt) {
    Walker s;
    s.walk(vec3(0), 0.1f);
    Object& crate = box(s.w, "Crate", vec3(3, 0.5f, 0), vec3(1));
    crate.transform().setPosition(vec3(0.7f, 0.5f, 0));  // overlaps the capsule by 0.2
    // A move of zero length must still search for overlaps and resolve them. The crate's face is
    // at x = 0.2, so the capsule has to end with its centre at about -0.2.
    s.cc.move(vec3(0));
    // A point on the capsule's axis at height 0.5 lies in its straight part, which runs from 0.4
    // to 1.6. There the distance to the crate can be compared with the full radius.
    const vec3 axis(s.at().x, 0.5f, s.at().z);
    EXPECT_GE(glm::length(crate.get<Collider>()->closestPoint(axis) - axis), 0.4f - 1e-3f);
    EXPECT_LT(s.at().x, -0.09f);
    EXPECT_NEAR(s.at().y, 0, 0.05f);
}

TEST(ControllerMoves, ReportsEachHitWithTheWayItWasMoving) {
    // One that hears nothing else hears the hits too.
    struct Bumper : Component {
        int hits = 0;
        void onControllerHit(const ControllerHit&) override { ++hits; }
    };
    Walker s;
    Bumper& bumper = s.body.add<Bumper>();
    Object& crate = box(s.w, "Crate", vec3(0, 0.5f, 2), vec3(1));
    s.walk(vec3(0, 0, 3), 0.5f);
    // The controller must tell every listener on its object, so a component that takes just this
    // one event counts as many hits as the ears do.
    EXPECT_EQ(bumper.hits, int(s.ears.controllerHits.size()));
    bool sawCrate = false, sawFloor = false;
    for (auto& h : s.ears.controllerHits) {
        if (&h.object() == &crate) {
            sawCrate = true;
            // The walk moves 3 forward and 2 down at once, a direction whose z is only about 0.83.
            // A value near 1 here, and one below -0.9 in y for the floor, means the forward and
            // the downward parts have to be moved and reported separately.
            EXPECT_NEAR(h.moveDirection.z, 1, 1e-3f);
            EXPECT_LT(h.normal.z, -0.9f);
        }
        if (&h.object() == &s.floor) {
            sawFloor = true;
            EXPECT_LT(h.moveDirection.y, -0.9f);
        }
    }
    EXPECT_TRUE(sawCrate);
    EXPECT_TRUE(sawFloor);
}

TEST(ControllerMoves, FollowsItsObjectAndFitsUnderALowBeamCrouched) {
    Walker s;
    box(s.w, "Beam", vec3(0, 1.75f, 3), vec3(6, 0.5f, 1));  // its underside at 1.5
    s.walk(vec3(0, 0, 4), 1.5f);
    EXPECT_LT(s.at().z, 2.5f - 0.4f + 1e-3f);
    s.cc.setHeight(1.2f);
    // The centre goes down with the height: 0.6 is half of 1.2, so the feet stay at 0. With the
    // old centre of 1 the capsule would float and reach up to 1.6, into the beam.
    s.cc.setCenter(vec3(0, 0.6f, 0));
    s.walk(vec3(0, 0, 4), 1.5f);
    EXPECT_GT(s.at().z, 4.0f);
    // The object is moved from outside, and the next move must start from there. Half a second at
    // 1 unit/s then gives -9.5.
    s.body.transform().setPosition(vec3(-10, 0, -10));
    s.walk(vec3(1, 0, 0), 0.5f);
    EXPECT_NEAR(s.at().x, -9.5f, 0.05f);
    EXPECT_NEAR(s.at().z, -10, 1e-3f);
}

// The walker has neither a RigidBody nor a setMover call, so its controller alone must make it
// count as moving. The zone covers z from 2 to 4: after one second the walker is at about 4 and
// still touches it, after two it is at 8 and has left.
TEST(ControllerMoves, MeetsZonesAsTheMover) {
    Walker s;
    Object& zone = box(s.w, "Zone", vec3(0, 1, 3), vec3(2), true);
    auto& zoneEars = zone.add<test::Ears>();
    s.walk(vec3(0, 0, 4), 1);
    ASSERT_FALSE(zoneEars.heard.empty());
    EXPECT_EQ(zoneEars.heard.front(), "enter Walker");
    EXPECT_EQ(s.ears.heard.front(), "enter Zone");
    s.walk(vec3(0, 0, 4), 1);
    EXPECT_EQ(zoneEars.heard.back(), "exit Walker");
}

TEST(ControllerMoves, PassesWhatItIsToldToIgnore) {
    Walker s;
    Object& door = box(s.w, "Door", vec3(0, 1, 2), vec3(4, 2, 0.1f));
    Object& glass = box(s.w, "Glass", vec3(0, 1, 4), vec3(4, 2, 0.1f));
    glass.setLayer(7);
    // Each walk of 0.5 s covers 2 units. The door stops the first at about 1.55, the glass stops
    // the second at about 3.55, and the third is free.
    s.walk(vec3(0, 0, 4), 0.5f);
    EXPECT_LT(s.at().z, 1.6f);
    physics(s.w).ignoreCollision(s.cc, *door.get<Collider>());
    s.walk(vec3(0, 0, 4), 0.5f);
    EXPECT_GT(s.at().z, 2.0f);
    EXPECT_LT(s.at().z, 3.6f);
    // This mask keeps every layer except 7, so the floor still holds the walker up.
    s.cc.collisionMask = ~layerBit(7);
    s.walk(vec3(0, 0, 4), 0.5f);
    EXPECT_GT(s.at().z, 4.0f);
}

}  // namespace
}  // namespace nl
