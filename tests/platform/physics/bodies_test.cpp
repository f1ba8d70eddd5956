// Loose and kinematic bodies: gravity, forces, resting, carrying, sweeping and repeatability.

#include "fixture.h"

namespace nl {
namespace {

using test::ball;
using test::box;
using test::steps;

// The floor's top lies at y = -0.5 + 0.5 = 0, so a ball of radius 0.25 rests with its centre at
// 0.25. The drop of 2.75 takes about 0.75 s, or 38 steps of 0.02 s; the rest of the 150 steps let
// any bounce die out before the speed is checked.
TEST(PhysicsBodies, AFallingBallLandsAndComesToRest) {
    World w;
    box(w, "Floor", vec3(0, -0.5f, 0), vec3(10, 1, 10));
    Object& b = ball(w, "Ball", vec3(0, 3, 0), 0.25f);
    steps(w, 150);
    EXPECT_NEAR(b.transform().position().y, 0.25f, 0.02f);
    EXPECT_LT(glm::length(b.get<RigidBody>()->velocity()), 0.05f);
}

struct Push {
    ForceMode mode;
    float amount, mass;
};

// One step of each kind of push, on a body with no gravity, gives 4 units/s.
class PhysicsForces : public ::testing::TestWithParam<Push> {};

TEST_P(PhysicsForces, OneStepOfPushGivesTheRightSpeed) {
    // The push is given from inside the physics step, because a plain force acts for the length of
    // one step. A local struct cannot call the test's GetParam(), so the parameter is copied into
    // it before the first step runs.
    struct Pusher : Component {
        Push push;
        bool done = false;
        void onPhysicsStep() override {
            // Without this flag the push would be repeated in the later steps, and the second
            // speed check would see far more than 4.
            if (done) return;
            done = true;
            get<RigidBody>()->addForce(vec3(push.amount, 0, 0), push.mode);
        }
    };
    World w;
    Object& o = ball(w, "Ball", vec3(0), 0.5f, GetParam().mass);
    o.get<RigidBody>()->setUseGravity(false);
    o.add<Pusher>().push = GetParam();
    steps(w, 1);
    EXPECT_NEAR(o.get<RigidBody>()->velocity().x, 4.0f, 1e-4f);
    steps(w, 5);  // a plain force is spent in its one step
    EXPECT_NEAR(o.get<RigidBody>()->velocity().x, 4.0f, 1e-4f);
    // Six steps at 4 units/s make 0.48. The first step must already move the ball at its new
    // speed, so velocity has to be updated before position; the other order would give 0.40 and
    // fail.
    EXPECT_NEAR(o.transform().position().x, 4.0f * 0.02f * 6, 1e-3f);
}

// Force is divided by mass and lasts 0.02 s: 200 * 0.02 / 1 = 4 and 400 * 0.02 / 2 = 4.
// Acceleration ignores the mass of 3: 200 * 0.02 = 4. Impulse is divided by mass but not scaled by
// time: 8 / 2 = 4. VelocityChange is the speed itself, whatever the mass.
INSTANTIATE_TEST_SUITE_P(Modes, PhysicsForces,
                         ::testing::Values(Push{ForceMode::Force, 200, 1}, Push{ForceMode::Force, 400, 2},
                                           Push{ForceMode::Acceleration, 200, 3},
                                           Push{ForceMode::Impulse, 8, 2},
                                           Push{ForceMode::VelocityChange, 4, 5}));

class PhysicsTunnelling : public ::testing::TestWithParam<float> {};

// The wall fills z from 4.975 to 5.025 and the dart is 0.1 across. In one step it covers 0.6, 3 or
// 12 units at the three speeds, so a check of end positions alone would miss the wall. Unhindered,
// even the slowest would be at 18 after the 30 steps.
TEST_P(PhysicsTunnelling, AQuickSmallBodyStopsAtAThinWall) {
    World w;
    box(w, "Wall", vec3(0, 0, 5), vec3(4, 4, 0.05f));
    Object& dart = ball(w, "Dart", vec3(0), 0.05f, 0.1f);
    RigidBody& rb = *dart.get<RigidBody>();
    rb.setUseGravity(false);
    rb.setVelocity(vec3(0, 0, GetParam()));
    steps(w, 30);
    EXPECT_LT(dart.transform().position().z, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PhysicsTunnelling, ::testing::Values(30.0f, 150.0f, 600.0f));

// The drawer is a flat plate without sides, so nothing but contact with its top can carry the
// thing along. Its top is at 0.05 and the thing is 0.2 tall, which puts the thing's resting centre
// at 0.15, just where it starts.
TEST(PhysicsBodies, AThingInAMovingDrawerGoesWithIt) {
    World w;
    Object& drawer = box(w, "Drawer", vec3(0, 0, 0), vec3(1, 0.1f, 1));
    drawer.add<RigidBody>().setKinematic(true);
    Object& thing = w.create("Thing");
    thing.transform().setPosition(vec3(0, 0.15f, 0));
    thing.add<BoxCollider>(vec3(0.2f));
    thing.add<RigidBody>(0.5f);
    steps(w, 20);  // settle
    const vec3 settled = thing.transform().position();
    // Opens by 0.8 over 0.4 s, as a clip would move it, then stops.
    for (int i = 1; i <= 20; ++i) {
        // Each move of 0.04 gets a step of its own, so the drawer has a speed of 0.04 / 0.02 = 2
        // units/s to pass on. One jump of 0.8 would be a different case.
        drawer.transform().setPosition(vec3(0, 0, 0.04f * i));
        steps(w, 1);
    }
    steps(w, 20);
    // Measured from the settled pose, so that a small shift while settling does not count. The 20
    // steps after the stop also show that the thing does not slide on.
    EXPECT_NEAR(thing.transform().position().z - settled.z, 0.8f, 0.03f);
    EXPECT_NEAR(thing.transform().position().y, settled.y, 0.02f);
}

// The door's front face starts at z = -0.9 and the crate's back face is at -0.25, so they meet at
// about the 17th move. The door ends at z = 1 with its face at 1.1, which would put a fully pushed
// crate at about 1.35; the check at 0.6 leaves plenty of room.
TEST(PhysicsBodies, AKinematicBodyPushesALooseOne) {
    World w;
    box(w, "Floor", vec3(0, -0.5f, 0), vec3(20, 1, 20));
    Object& pusher = box(w, "Door", vec3(0, 0.5f, -1), vec3(1, 1, 0.2f));
    pusher.add<RigidBody>().setKinematic(true);
    Object& crate = box(w, "Crate", vec3(0, 0.25f, 0), vec3(0.5f));
    crate.add<RigidBody>();
    for (int i = 1; i <= 50; ++i) {
        pusher.transform().setPosition(vec3(0, 0.5f, -1 + 0.04f * i));
        steps(w, 1);
    }
    EXPECT_GT(crate.transform().position().z, 0.6f);
}

TEST(PhysicsBodies, WhatStoodStillLongEnoughToSleepStillCarriesAndPushes) {
    // A drawer and a door left alone for seconds, the things by them asleep too, then moved again.
    World w;
    box(w, "Floor", vec3(0, -0.5f, 0), vec3(20, 1, 20));
    // The drawer is placed at x = 4, out of the door's path, and 1 unit above the floor. A thing
    // that was left behind would drop off it and fail the height check as well as the distance
    // one.
    Object& drawer = box(w, "Drawer", vec3(4, 1, 0), vec3(1, 0.1f, 1));
    drawer.add<RigidBody>().setKinematic(true);
    Object& thing = box(w, "Thing", vec3(4, 1.15f, 0), vec3(0.2f));
    thing.add<RigidBody>(0.5f);
    Object& door = box(w, "Door", vec3(0, 0.5f, -1), vec3(1, 1, 0.2f));
    door.add<RigidBody>().setKinematic(true);
    Object& crate = box(w, "Crate", vec3(0, 0.25f, 0), vec3(0.5f));
    crate.add<RigidBody>();
    // Six seconds of stillness let the bodies fall asleep. A kinematic body moved through its
    // transform must then wake what touches it, or the thing would hang in the air and the door
    // would pass into the crate.
    steps(w, 300);
    const vec3 settled = thing.transform().position();
    for (int i = 1; i <= 50; ++i) {
        // Fifty moves of 0.016 add up to 0.8, at 0.8 units/s. The door makes its own 2 units in
        // the same steps, so both wakings happen side by side.
        drawer.transform().setPosition(vec3(4, 1, 0.016f * i));
        door.transform().setPosition(vec3(0, 0.5f, -1 + 0.04f * i));
        steps(w, 1);
    }
    steps(w, 20);
    EXPECT_NEAR(thing.transform().position().z - settled.z, 0.8f, 0.03f);
    EXPECT_NEAR(thing.transform().position().y, settled.y, 0.02f);
    EXPECT_GT(crate.transform().position().z, 0.6f);
}

TEST(PhysicsBodies, ThingsLeftLyingFarOutInTheHouseFallAsleepAndStayAsleep) {
    // Far from the origin and turned every which way, the rounding of a pose carried through the
    // body's frame and back must not pass for a move that wakes it again.
    World w;
    box(w, "Floor", vec3(0, -0.5f, -14), vec3(40, 1, 40));
    std::vector<RigidBody*> things;
    for (int i = 0; i < 12; ++i) {
        // The things stand 3.1 apart in x and are at most 0.23 wide, so they never touch and each
        // must fall asleep by itself. The floor reaches from -20 to 20 in x and from -34 to 6 in
        // z, which holds the whole row.
        const vec3 at(-17.3f + 3.1f * float(i), 0.2f, -14.35f - 0.7f * float(i));
        Object& t = box(w, "Thing" + std::to_string(i), at, vec3(0.12f, 0.3f, 0.12f) + 0.01f * float(i));
        t.transform().setRotation(glm::angleAxis(0.37f + 0.61f * float(i), vec3(0, 1, 0)));
        // An off-centre collider keeps the shape's pose from being equal to the object's, so the
        // conversion between the two has something to round.
        t.get<Collider>()->setCenter(vec3(0.013f * float(i), 0, -0.007f * float(i)));
        things.push_back(&t.add<RigidBody>(0.3f));
    }
    steps(w, 200);
    for (int i = 0; i < 300; ++i) {
        steps(w, 1);
        // Checked after each step and not just at the end, because a body that woke for a moment
        // and dozed off again would otherwise go unnoticed. The pointers stay usable because
        // nothing is destroyed while they are held.
        for (RigidBody* b : things) ASSERT_TRUE(b->isSleeping()) << b->object().name() << " at step " << i;
    }
}

TEST(PhysicsBodies, CollisionsReachBothSidesWithWhereAndHowHard) {
    World w;
    Object& floor = box(w, "Floor", vec3(0, -0.5f, 0), vec3(10, 1, 10));
    auto& floorEars = floor.add<test::Ears>();
    Object& b = ball(w, "Ball", vec3(0, 2, 0), 0.25f);
    auto& ballEars = b.add<test::Ears>();
    // The ball falls 1.75 before it touches, which takes about 0.6 s or 30 steps. It lands at
    // about sqrt(2 * 9.81 * 1.75) = 5.9 units/s, well over the 4 asked for below.
    steps(w, 60);
    ASSERT_FALSE(ballEars.heard.empty());
    // The first entry is checked and not the whole list, since a bounce may add further partings
    // and hits.
    EXPECT_EQ(ballEars.heard.front(), "hit Floor");
    EXPECT_EQ(floorEars.heard.front(), "hit Ball");
    EXPECT_GT(ballEars.lastHit.normal.y, 0.9f);    // away from the floor, towards the ball
    EXPECT_LT(floorEars.lastHit.normal.y, -0.9f);  // and the other way for the floor
    EXPECT_NEAR(ballEars.lastHit.point.y, 0, 0.05f);
    EXPECT_GT(glm::length(ballEars.lastHit.relativeVelocity), 4.0f);  // fell about 1.75
    // The ball is lifted away by its transform and not by a force; the contact must still be
    // closed with a parting event in the steps that follow.
    b.transform().setPosition(vec3(0, 5, 0));
    steps(w, 2);
    EXPECT_EQ(ballEars.heard.back(), "parted Floor");
}

// The body has no collider of its own and the foot has no ears, so the hit has to travel from the
// child's collider up to the object that holds the RigidBody. A box of side 0.3 lying flat has its
// centre at 0.15; tipped on an edge it would be at about 0.21 and fail.
TEST(PhysicsBodies, ACollisionOnAChildReachesTheBodysObject) {
    World w;
    box(w, "Floor", vec3(0, -0.5f, 0), vec3(10, 1, 10));
    Object& body = w.create("Body");
    body.transform().setPosition(vec3(0, 2, 0));
    body.add<RigidBody>();
    auto& ears = body.add<test::Ears>();
    Object& foot = w.create("Foot", &body);
    foot.transform().setLocalPosition(vec3(0.5f, 0, 0));
    foot.add<BoxCollider>(vec3(0.3f));
    steps(w, 80);
    // The child's box came down with the body and now rests on the floor.
    EXPECT_NEAR(foot.transform().position().y, 0.15f, 0.03f);
    ASSERT_FALSE(ears.heard.empty());
    EXPECT_EQ(ears.heard.front(), "hit Floor");
    // The hit names the body's own collider that was touched, which is how a listener on the body
    // can tell its limbs apart.
    EXPECT_EQ(ears.lastHit.ownCollider, foot.get<BoxCollider>());
}

TEST(PhysicsBodies, IgnoredPairsAndLayersPassThrough) {
    World w;
    Object& floor = box(w, "Floor", vec3(0, -0.5f, 0), vec3(10, 1, 10));
    Object& a = ball(w, "A", vec3(-1, 1, 0), 0.25f);
    Object& b = ball(w, "B", vec3(1, 1, 0), 0.25f);
    b.setLayer(9);
    physics(w).ignoreCollision(*a.get<Collider>(), *floor.get<Collider>());
    physics(w).ignoreLayerCollision(0, 9);
    steps(w, 40);
    EXPECT_LT(a.transform().position().y, -1.0f);
    EXPECT_LT(b.transform().position().y, -1.0f);
}

TEST(PhysicsBodies, AColliderKnowsItsBodyThroughEveryChangeOfParentAndBody) {
    // The answer is kept between questions; each of these changes must renew it.
    World w;
    Object& cart = w.create("Cart");
    auto* wheels = &cart.add<RigidBody>();
    wheels->setUseGravity(false);
    Object& crate = box(w, "Crate", vec3(0), vec3(0.5f));
    Collider& side = *crate.get<Collider>();
    // A step is run first so that the crate has already been simulated without a body. From here
    // on the answers are asked for with no step in between, so the change itself has to renew
    // them.
    steps(w, 1);
    EXPECT_EQ(side.attachedRigidBody(), nullptr);
    crate.setParent(&cart);
    EXPECT_EQ(side.attachedRigidBody(), wheels) << "put in the cart";
    wheels->setEnabled(false);
    EXPECT_EQ(side.attachedRigidBody(), nullptr) << "the cart's body switched off";
    wheels->setEnabled(true);
    EXPECT_EQ(side.attachedRigidBody(), wheels) << "and on again";
    Object& own = w.create("Own", &cart);
    // The new parent has no body yet, so until one is added the search upwards still ends at the
    // cart.
    crate.setParent(&own);
    auto& nearer = own.add<RigidBody>();
    EXPECT_EQ(side.attachedRigidBody(), &nearer) << "a nearer body added";
    // Only the component is destroyed; its object stays as the crate's parent. The reference must
    // not be used after this.
    w.destroy(nearer);
    EXPECT_EQ(side.attachedRigidBody(), wheels) << "and taken away";
    cart.setActive(false);
    cart.setActive(true);
    EXPECT_EQ(side.attachedRigidBody(), wheels) << "after the cart was hidden and shown";
}

// Each run builds its own world, so a result that depended on memory addresses or on state left
// over from the run before could differ. The floats are compared exactly, without a tolerance,
// because a tiny difference grows as the pile settles.
TEST(PhysicsBodies, RunsRepeatBitForBit) {
    auto run = [] {
        World w;
        box(w, "Floor", vec3(0, -0.5f, 0), vec3(10, 1, 10));
        std::vector<Object*> pile;
        for (int i = 0; i < 8; ++i) {
            // The crates are 0.5 tall and 0.55 apart, so they start with gaps of 0.05, shifted and
            // turned a little more each time. That makes many uneven contacts whose order of
            // solving matters.
            Object& o = box(w, "Crate", vec3(0.07f * i, 0.5f + 0.55f * i, 0.03f * i), vec3(0.5f));
            o.transform().setEuler(vec3(0, 13.0f * i, 0));
            o.add<RigidBody>();
            pile.push_back(&o);
        }
        steps(w, 120);
        std::vector<float> out;
        for (Object* o : pile)
            for (float v :
                 {o->transform().position().x, o->transform().position().y, o->transform().position().z,
                  o->transform().rotation().x, o->transform().rotation().w})
                out.push_back(v);
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST(PhysicsBodies, AJointHoldsTwoBodiesTogether) {
    World w;
    Object& top = ball(w, "Top", vec3(0, 5, 0), 0.2f);
    top.get<RigidBody>()->setKinematic(true);
    Object& arm = w.create("Arm");
    // The arm is 1 long, so from 4.5 its upper end is just at the held ball's centre, y = 5. The
    // joint's point (0, 0.5, 0) in the arm's own frame therefore starts out matched, with no error
    // for the solver to pull in.
    arm.transform().setPosition(vec3(0, 4.5f, 0));
    arm.add<CapsuleCollider>(0.1f, 1.0f);
    arm.add<RigidBody>();
    arm.add<Joint>(Ref<RigidBody>(top.get<RigidBody>()), vec3(0, 0.5f, 0), vec3(0, 1, 0), 30.0f, 10.0f);
    // The sideways push makes the arm swing, so the joint has to hold against more than the
    // straight pull of gravity.
    arm.get<RigidBody>()->setVelocity(vec3(3, 0, 0));
    steps(w, 100);
    // The arm hangs from the joint instead of falling away.
    EXPECT_NEAR(glm::length(arm.transform().transformPoint(vec3(0, 0.5f, 0)) - vec3(0, 5, 0)), 0, 0.05f);
}

TEST(PhysicsBodies, ANestedRagdollFallsAsOnePieceWhateverOrderItsBodiesCameIn) {
    World w;
    test::box(w, "Floor", vec3(0, -0.5f, 0), vec3(10, 1, 10));
    Object& thigh = w.create("Thigh");
    thigh.transform().setPosition(vec3(0, 3, 0));
    Object& shin = w.create("Shin", &thigh);
    shin.transform().setLocalPosition(vec3(0, -1, 0));
    // The shin's body comes first, so a careless write-back would let the thigh drag it.
    shin.add<CapsuleCollider>(0.15f, 1.0f);
    auto& shinBody = shin.add<RigidBody>();
    thigh.add<CapsuleCollider>(0.15f, 1.0f);
    auto& thighBody = thigh.add<RigidBody>();
    // The point 0.5 above the shin's centre and the one 0.5 below the thigh's are both at y = 2.5
    // to begin with. The last distance check compares these same two points.
    shin.add<Joint>(Ref<RigidBody>(thighBody), vec3(0, 0.5f, 0), vec3(0, 1, 0), 20.0f, 10.0f);
    test::steps(w, 20);  // in the air still: both have fallen alike
    // The shin is a child of the thigh and also a body. If the thigh's new pose moved the shin
    // after its own was written, the shin would drop twice, about 0.8 too far by now.
    EXPECT_NEAR(shin.transform().position().y, thigh.transform().position().y - 1, 0.01f);
    // After 0.4 s the formula gives a fall of 0.785. Stepping velocity before position gives 9.81
    // * 0.0004 * 210 = 0.824, so the tolerance of 0.05 has to cover that difference of about 0.04.
    EXPECT_NEAR(thigh.transform().position().y, 3 - 0.5f * 9.81f * 0.4f * 0.4f, 0.05f);
    test::steps(w, 130);
    EXPECT_NEAR(glm::length(shin.transform().transformPoint(vec3(0, 0.5f, 0)) -
                            thigh.transform().transformPoint(vec3(0, -0.5f, 0))),
                0, 0.05f);
    EXPECT_LT(shin.transform().position().y, 1.0f);
    EXPECT_GT(shin.transform().position().y, 0.1f);
    EXPECT_LT(glm::length(shinBody.velocity()), 0.2f);
}

}  // namespace
}  // namespace nl
