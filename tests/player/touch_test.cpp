// The on-screen controls under real fingers: the stick, the look field, and the double-click and
// long-press add-ons.

#include <gtest/gtest.h>

#include "fixture.h"

namespace nl::test {
namespace {

// Lays simulated fingers on the stick, the look field and the buttons and checks the lean, the
// turn and the callbacks that result. A gesture keeps one finger id from fingerDown through
// fingerMove to fingerUp, with frames in between so the controls can take up each change. The
// stick's lean shows in InputDirection and the look finger's movement in TouchDist; fps turns them
// into walking, body yaw and camera pitch. Here yaw is in degrees from +z, positive towards +x,
// while a positive rotationX looks down.
float yaw(const PlayerFixture& f) {
    return glm::degrees(std::atan2(f.player->transform().forward().x, f.player->transform().forward().z));
}

TEST(PlayerStick, LeansTowardsTheFingerAndStopsAtTheRim) {
    PlayerFixture f;
    const Rect base = f.stick->jsContainer->screenRect();

    f.fingerDown(2, f.stickPoint({0, 0.5f}));
    f.frame(1.0f / 60);
    EXPECT_NEAR(f.stick->InputDirection.y, 0.5f, 1e-3f) << "a tap already leans";
    EXPECT_NEAR(f.stick->InputDirection.x, 0, 1e-3f);

    // Three times past full lean to the side: the length must be cut to 1 while the direction
    // stays purely sideways.
    f.fingerMove(2, f.stickPoint({3, 0}));
    f.frame(1.0f / 60);
    EXPECT_NEAR(glm::length(f.stick->InputDirection), 1, 1e-4f) << "beyond the base is full lean";
    EXPECT_NEAR(f.stick->InputDirection.x, 1, 1e-4f);
    EXPECT_EQ(f.stick->InputDirection.z, 0);
    EXPECT_NEAR(f.stick->joystick->anchoredPosition.x, base.width * 1.6f / 3, 0.5f)
        << "the knob stops short of the rim";

    // Lifted far outside the base, the finger must still let go of the stick and bring both lean
    // and knob back to zero.
    f.fingerUp(2, f.stickPoint({3, 0}));
    f.frame(1.0f / 60);
    EXPECT_EQ(f.stick->InputDirection, vec3(0));
    EXPECT_EQ(f.stick->joystick->anchoredPosition, vec2(0));
}

// Finger ids are not places in the touch list: whichever finger lifts, the other goes on undisturbed.
TEST(PlayerTouch, StickAndLookFingersStayIndependent) {
    for (bool liftStickFirst : {true, false}) {
        PlayerFixture f;
        // The finger laid down first has the higher id, and neither id equals a position in a list
        // of two, so mixing up id and index would show.
        const int stickFinger = 7, lookFinger = 3;
        const vec2 field{900, 400};
        f.fingerDown(stickFinger, f.stickPoint({0, 0.8f}));
        f.frame(1.0f / 60);
        f.fingerDown(lookFinger, field);
        f.frame(1.0f / 60);

        f.fingerMove(lookFinger, field + vec2(20, 0));
        f.frame(1.0f / 60);
        // TouchDist is the movement since the previous frame, which is why it falls back to zero
        // one frame later.
        EXPECT_EQ(f.look->TouchDist, vec2(20, 0));
        f.frame(1.0f / 60);
        EXPECT_EQ(f.look->TouchDist, vec2(0)) << "a resting finger does not look";

        if (liftStickFirst) {
            f.fingerUp(stickFinger, f.stickPoint({0, 0.8f}));
            f.frame(1.0f / 60);
            // Taken after the release frame, so the comparison covers the time in which only the
            // look finger is left, resting.
            const float before = yaw(f);
            f.run(0.1f);
            EXPECT_EQ(f.look->TouchDist, vec2(0)) << "the view must not jump when the stick lifts";
            EXPECT_NEAR(yaw(f), before, 1e-3f);
            EXPECT_EQ(f.stick->InputDirection, vec3(0));
            // The finger was last at an offset of (20, 0), so moving to (30, 5) must give (10, 5).
            // Measuring from the first touch would give (30, 5).
            f.fingerMove(lookFinger, field + vec2(30, 5));
            f.frame(1.0f / 60);
            EXPECT_EQ(f.look->TouchDist, vec2(10, 5)) << "and it still follows its own finger";
        } else {
            f.fingerUp(lookFinger, field + vec2(20, 0));
            f.frame(1.0f / 60);
            f.frame(1.0f / 60);
            EXPECT_FALSE(f.look->Pressed);
            EXPECT_EQ(f.look->TouchDist, vec2(0));
            // The stick finger has not moved since the start, so its lean must survive another
            // finger's release without any new movement.
            EXPECT_NEAR(f.stick->InputDirection.y, 0.8f, 1e-3f) << "the stick holds its lean";
            const vec3 at = f.feetPosition();
            f.run(0.2f);
            EXPECT_GT(glm::length(f.feetPosition() - at), 0.5f) << "and still walks";
        }
    }
}

TEST(PlayerTouch, DraggingTurnsTheBodyAndPitchesTheCameraWithinLimits) {
    PlayerFixture f;
    const vec2 field{900, 400};
    f.fingerDown(3, field);
    // A frame with the finger at rest fixes the starting point from which the drag is measured.
    f.frame(1.0f / 60);
    f.fingerMove(3, field + vec2(60, 0));
    f.run(0.05f);
    EXPECT_GT(yaw(f), 0.5f) << "dragging right turns right";
    EXPECT_NEAR(f.camera->transform().localEuler().y, 0, 1e-3f) << "the camera only pitches";

    for (int i = 1; i <= 40; ++i) {
        // Each frame drags 400 further down, 16000 in all and far off the screen. The look must go
        // on following the finger there, and the pitch must end exactly on the limit.
        f.fingerMove(3, field + vec2(60, -400.0f * i));
        f.frame(1.0f / 60);
    }
    EXPECT_FLOAT_EQ(f.fps->rotationX, f.fps->maxXRotation) << "dragging down looks down, to the limit";
}

TEST(PlayerButtons, DoubleClickTimesEachPairFromItsFirstClick) {
    PlayerFixture f;
    int fired = 0;
    f.doubleClick->onDoubleClick.push_back([&] { ++fired; });
    f.tap(*f.clickButton);  // each tap takes two frames
    f.tap(*f.clickButton);
    EXPECT_EQ(fired, 1) << "the second click within 0.4 s fires";
    // If the second click were also kept as the start of a pair, this one would fire at once and
    // the count would be 2.
    f.tap(*f.clickButton);
    EXPECT_EQ(fired, 1) << "the third starts a new pair";
    f.tap(*f.clickButton);
    EXPECT_EQ(fired, 2);

    f.tap(*f.clickButton);
    // Longer than the 0.4 s window, so the next click is too late to fire but opens a new pair,
    // which the one after it completes.
    f.run(0.45f);
    f.tap(*f.clickButton);
    EXPECT_EQ(fired, 2) << "too slow: a new first click";
    f.tap(*f.clickButton);
    EXPECT_EQ(fired, 3);
}

TEST(PlayerButtons, LongPressFiresOnceAfterHalfASecond) {
    struct Case {
        float hold;
        bool interactable;
        int fires;
    };
    // The holds lie on both sides of half a second. The 2 s hold is four times as long and must
    // still fire just once, and a button that is not interactable must not fire at all.
    for (const Case c :
         {Case{0.3f, true, 0}, Case{0.7f, true, 1}, Case{2.0f, true, 1}, Case{0.7f, false, 0}}) {
        PlayerFixture f;
        int fired = 0;
        f.longPress->onLongPress.push_back([&] { ++fired; });
        f.clickButton->interactable = c.interactable;
        const vec2 at = f.centreOf(*f.clickButton);
        f.fingerDown(11, at);
        f.run(c.hold);
        f.fingerUp(11, at);
        // Time goes on after the lift to catch a timer that was not stopped: a 0.3 s hold plus
        // this wait makes 0.6 s, enough to fire late.
        f.run(0.3f);
        EXPECT_EQ(fired, c.fires) << "held " << c.hold << (c.interactable ? "" : ", unusable");
        EXPECT_EQ(f.longPress->isLongPressed, false) << "lifting clears it";
    }
}

}  // namespace
}  // namespace nl::test

namespace nl::test {
namespace {

// A mirrored house turns the strafe and the yaw around, never the forward walk or the pitch.
TEST(PlayerTouch, MirroredWorldInvertsStrafeAndYawOnly) {
    for (int mirror : {0, 1}) {
        // The preference is handed to the constructor and not set on a finished fixture, so it is
        // part of the player's setup.
        PlayerFixture m([mirror](Preferences& p) { p.setInt(prefkey::Mirror, mirror); });
        // Multiplying by side lets one comparison serve both worlds: x must exceed 1 in the plain
        // one and fall below -1 in the mirrored one.
        const float side = mirror ? -1.0f : 1.0f;

        const vec3 from = m.feetPosition();
        // The lean has a length of about 0.85, inside the rim, so neither axis is cut back.
        m.fingerDown(4, m.stickPoint({0.6f, 0.6f}));
        m.run(0.5f);
        m.fingerUp(4, m.stickPoint({0.6f, 0.6f}));
        m.frame(1.0f / 60);
        const vec3 moved = m.feetPosition() - from;
        EXPECT_GT(moved.z, 1) << "forward stays forward";
        EXPECT_GT(moved.x * side, 1) << "strafe, mirror " << mirror;

        const vec2 field{900, 400};
        m.fingerDown(3, field);
        m.frame(1.0f / 60);
        // One diagonal drag moves yaw and pitch together, so the mirror must flip the first and
        // leave the second alone.
        m.fingerMove(3, field + vec2(60, -60));
        m.run(0.05f);
        EXPECT_GT(yaw(m) * side, 0.5f) << "yaw, mirror " << mirror;
        EXPECT_GT(m.fps->rotationX, 0.5f) << "dragging down looks down either way";
    }
}

TEST(PlayerTouch, PauseStopsWalkingAndLookingButKeepsTheStick) {
    PlayerFixture f;
    f.fingerDown(4, f.stickPoint({0, 0.8f}));
    // The stick has to take up its lean before the pause, or there would be nothing to keep.
    f.frame(1.0f / 60);
    f.fps->IsMenu = true;
    const vec3 at = f.feetPosition();
    f.fingerDown(3, {900, 400});
    f.frame(1.0f / 60);
    f.fingerMove(3, {960, 400});
    f.run(0.3f);
    // At the same lean an unpaused player covers more than 0.5 in 0.2 s, so 0.01 after 0.3 s means
    // he stood still.
    EXPECT_LT(glm::length(f.feetPosition() - at), 0.01f);
    EXPECT_NEAR(yaw(f), 0, 1e-3f);
    EXPECT_NEAR(f.stick->InputDirection.y, 0.8f, 1e-3f) << "the stick is not recentred";
}

// The ghost holds the gaze: the body turns towards her and the camera looks up at her face.
TEST(PlayerTouch, LookTurnsTheBodyAndPitchesTowardsATarget) {
    PlayerFixture f;
    Object* face = nullptr;
    {
        World::Building b(f.world);
        face = &f.world.create("Face");
        // Ten to the side and none ahead puts the target at a yaw of 90. Ten up over ten across is
        // 45 degrees, negative because looking up lowers rotationX.
        face->transform().setPosition(f.camera->transform().position() + vec3(10, 10, 0));
    }
    for (int i = 0; i < 120; ++i) {
        // Look is asked again before every frame for two seconds, and the result may be off by up
        // to one degree.
        f.fps->Look(*face, 5);
        f.frame(1.0f / 60);
    }
    EXPECT_NEAR(yaw(f), 90, 1) << "faces the target across the floor";
    EXPECT_NEAR(f.fps->rotationX, -45, 1) << "and looks up at it";
}

}  // namespace
}  // namespace nl::test
