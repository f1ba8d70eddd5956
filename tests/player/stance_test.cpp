// Crouching, the forced stand-up, climb zones and pushing loose things.

#include <gtest/gtest.h>

#include "fixture.h"

namespace nl::test {
namespace {

// Works the player with simulated fingers and direct calls, then reads the body, sounds, icons and
// loose boxes to see how he answered. Each test builds its own PlayerFixture, so stance, zones and
// box positions start afresh. The usual path is tap, place or fingerDown for the action, then run
// or frame to let it take effect, then the checks. Where silence or a sound matters, takeSounds
// comes first to empty the list, or earlier noise would be counted.
TEST(PlayerStance, CrouchButtonIgnoresASecondPressWithinTheDebounce) {
    PlayerFixture f;
    f.takeSounds();
    f.tap(*f.crouchButton);
    EXPECT_TRUE(f.control->isCrouch);
    EXPECT_FALSE(f.control->AbleToCrouch);
    EXPECT_FALSE(f.crouchControl->activeSelf());
    EXPECT_EQ(f.crouchIcon->sprite, f.crouchSprite.get());
    EXPECT_TRUE(f.heard(f.takeSounds(), f.crouchSound));

    // Called directly instead of through another tap, so no frames pass and the AbleToCrouch guard
    // in the control itself is what must refuse the toggle.
    f.control->playerCrouching();
    EXPECT_TRUE(f.control->isCrouch) << "still inside the 0.1 s";

    f.run(0.15f);
    EXPECT_TRUE(f.control->AbleToCrouch);
    EXPECT_TRUE(f.crouchControl->activeSelf());
    EXPECT_LT(f.body->height(), PlayerControl::kStandHeight) << "the crouch clip lowered the body";
    EXPECT_TRUE(f.fps->IsCrouched);
    EXPECT_FALSE(f.jumpButton->interactable) << "no jumping while crouched";

    f.tap(*f.crouchButton);
    EXPECT_FALSE(f.control->isCrouch);
    // An exact height is compared next, so the rise needs time to finish; right after the tap the
    // body could still be partway up.
    f.run(0.4f);
    EXPECT_FLOAT_EQ(f.body->height(), PlayerControl::kStandHeight);
}

TEST(PlayerStance, ForcedStandUpIsInstantAndSilent) {
    PlayerFixture f;
    f.tap(*f.crouchButton);
    f.run(0.4f);
    // Without a lowered body the height check after StandUpNoAnim would pass even if the call did
    // nothing.
    ASSERT_LT(f.body->height(), PlayerControl::kStandHeight);
    f.takeSounds();
    f.world.events().clips.clear();

    // Stance, height, centre and icon are read before any frame runs, so the call itself must set
    // them. The single frame further down then gives a stray sound or the Rise clip its chance to
    // show up.
    f.control->StandUpNoAnim(false);
    EXPECT_FALSE(f.control->isCrouch);
    EXPECT_FLOAT_EQ(f.body->height(), 2.55f);
    EXPECT_EQ(f.body->center(), vec3(0, 0.52f, 0));
    EXPECT_EQ(f.shake->transform().localPosition(), vec3(0, 1.356f, 0));
    EXPECT_EQ(f.crouchIcon->sprite, f.standSprite.get());
    f.frame(1.0f / 60);
    EXPECT_TRUE(f.takeSounds().empty());
    EXPECT_FALSE(f.stance->isPlaying(clips::Rise));
    EXPECT_FALSE(f.fps->IsCrouched);
}

TEST(PlayerStance, CannotStandUpUnderALowCeiling) {
    PlayerFixture f;
    f.tap(*f.crouchButton);
    f.run(0.4f);
    {
        World::Building b(f.world);
        Object& table = f.world.create("Table");
        // Measured from the camera after the crouch, so the slab hangs 1.2 above the lowered eye,
        // not above the standing one.
        table.transform().setPosition(f.camera->transform().position() + vec3(0, 1.2f, 0));
        table.add<BoxCollider>(vec3(3, 0.2f, 3));
    }
    f.run(0.1f);
    EXPECT_TRUE(f.fps->underHole);
    EXPECT_FALSE(f.crouchButton->interactable);
}

struct ClimbValues {
    float slope, step;
};
ClimbValues valuesOf(const PlayerFixture& f) {
    return {f.body->slopeLimit, f.body->stepOffset};
}
// The when text names the stage, because a failure is reported at these lines whichever caller was
// checking.
void expectValues(const PlayerFixture& f, ClimbValues want, const char* when) {
    EXPECT_FLOAT_EQ(valuesOf(f).slope, want.slope) << when;
    EXPECT_FLOAT_EQ(valuesOf(f).step, want.step) << when;
}

TEST(PlayerClimb, ZoneGivesClimbingValuesOnlyToTheStandingPlayer) {
    // The climbing step of 2.55 equals the standing body height, against 0.09 when walking.
    constexpr ClimbValues climbing{180, 2.55f};
    constexpr ClimbValues walking{50, 0.09f};
    PlayerFixture f;
    expectValues(f, walking, "outside");
    f.place(kClimbSpot);
    expectValues(f, climbing, "standing inside");
    // The stance changes twice without leaving the zone, so the values must follow crouching as
    // well as entering.
    f.tap(*f.crouchButton);
    f.run(0.15f);
    expectValues(f, walking, "crouched inside");
    f.tap(*f.crouchButton);
    f.run(0.15f);
    expectValues(f, climbing, "standing again inside");
    f.place(kHallSpot);
    expectValues(f, walking, "left standing");

    // The second visit ends crouched, when walking values are already back; leaving must not
    // disturb them.
    f.place(kClimbSpot);
    f.tap(*f.crouchButton);
    f.run(0.15f);
    f.place(kHallSpot);
    expectValues(f, walking, "left crouched");
}

TEST(PlayerPush, ShovesALooseBoxButNotWhatItLandsOnOrWhatIsFixed) {
    PlayerFixture f;
    f.place(kLooseBox - vec3(0, 0.5f, 3));
    const vec3 boxFrom = f.looseBox->transform().position();
    f.fingerDown(4, f.stickPoint({0, 0.9f}));
    f.run(0.8f);
    f.fingerUp(4, f.stickPoint({0, 0.9f}));
    const vec3 boxTo = f.looseBox->transform().position();
    EXPECT_GT(boxTo.z - boxFrom.z, 0.2f) << "walked into, it moves ahead";
    EXPECT_NEAR(boxTo.x, boxFrom.x, 0.1f);

    PlayerFixture above;
    const vec3 under = above.looseBox->transform().position();
    // Dropped from above, he must end with his feet over 0.8. That proves he met the box, since a
    // miss would also leave it unmoved. Drift is measured in x and z only, so settling under him
    // does not count.
    above.place(kLooseBox + vec3(0, 2.5f, 0));
    above.run(0.5f);
    const vec3 after = above.looseBox->transform().position();
    EXPECT_GT(above.feetPosition().y, 0.8f) << "he stands on it";
    EXPECT_LT(glm::length(vec2(after.x - under.x, after.z - under.z)), 0.05f) << "landing on it is no push";
    // The body's sweeps report a plain fall as straight down, which shoves nothing either way; a
    // fall that drifts sideways onto the box must not shove it, a shallow downhill shove must.
    auto& push = *above.player->get<pushRigid>();
    ControllerHit onBox;
    onBox.collider = above.looseBox->object().get<BoxCollider>();
    onBox.moveLength = 0.1f;
    // Normalised this is about (0.50, -0.83, 0.25), mostly downward. The shallow direction used
    // later is about (0.86, -0.29, 0.43), so pushRigid has to draw its line between the two.
    onBox.moveDirection = glm::normalize(vec3(0.6f, -1, 0.3f));
    push.onControllerHit(onBox);
    const vec3 v = above.looseBox->velocity();
    EXPECT_LT(glm::length(vec2(v.x, v.z)), 1e-3f) << "coming down on it at a slant is no push";
    above.run(0.3f);
    const vec3 later = above.looseBox->transform().position();
    EXPECT_LT(glm::length(vec2(later.x - under.x, later.z - under.z)), 0.05f);
    // Collider and move length stay as they were, so the direction alone accounts for the
    // different outcome.
    onBox.moveDirection = glm::normalize(vec3(0.6f, -0.2f, 0.3f));
    push.onControllerHit(onBox);
    EXPECT_GT(above.looseBox->velocity().x, 0.5f) << "a shallow downhill move still shoves";

    PlayerFixture fixed;
    fixed.place(kFixedBox - vec3(0, 0.5f, 3));
    fixed.fingerDown(4, fixed.stickPoint({0, 0.9f}));
    fixed.run(0.6f);
    EXPECT_EQ(fixed.fixedBox->transform().position(), kFixedBox) << "a kinematic body is never pushed";
    EXPECT_EQ(fixed.fixedBox->velocity(), vec3(0));
}

}  // namespace
}  // namespace nl::test
