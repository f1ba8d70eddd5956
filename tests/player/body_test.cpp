// The body on its feet and in the air: landings by airtime, jumps at any frame rate, walking the
// same at any frame rate, ramps, walls, ledges and traps.

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"
#include "shared/difficulty.h"

namespace nl::test {
namespace {

// What a landing did to the player, as `landAfter` reads it from the fixture. `None` also stands
// for signs of more than one outcome at once.
enum class Outcome { None, Soft, Hurting, Deadly };

const char* name(Outcome o) {
    switch (o) {
        case Outcome::None:
            return "none";
        case Outcome::Soft:
            return "soft";
        case Outcome::Hurting:
            return "hurting";
        case Outcome::Deadly:
            return "deadly";
    }
    return "?";
}

// Lands the standing player as if he had been in the air for `airtime` seconds.
Outcome landAfter(PlayerFixture& f, float airtime) {
    // Drops the sounds made so far, so that a landing sound found below belongs to this landing.
    f.takeSounds();
    f.fps->FallTime = airtime;
    f.fps->IsFalling = true;
    f.fps->isGrounded = false;
    // A frame may pass without a physics step, and the landing is handled in a step, so frames run
    // until one has had at least one.
    do f.frame(1.0f / 60);
    while (f.counter->steps == 0);

    const auto sounds = f.takeSounds();
    const bool deadly = f.death->PlayerDamaged;
    const bool hurting = f.fps->landBad;
    // A soft landing needs both signs, the sound and the camera shake; either one alone does not
    // count.
    const bool soft = f.heard(sounds, f.landingSound) && f.shakeAnim->isPlaying(clips::PlayerLand);
    EXPECT_EQ(f.fps->FallTime, 0) << "every grounded step clears the airtime";
    // The flags add up as 0 or 1 each, so a sum over 1 means that outcomes overlapped, and no
    // single one is picked.
    if (deadly + hurting + soft > 1) return Outcome::None;
    return deadly ? Outcome::Deadly : hurting ? Outcome::Hurting : soft ? Outcome::Soft : Outcome::None;
}

TEST(PlayerLanding, OutcomeByAirtimeWithEachBoundaryInTheBandBelow) {
    struct Case {
        float airtime;
        bool deadDamage;
        Outcome expected;
    };
    // Airtimes up to 0.18 do nothing, up to 0.42 land softly, up to 0.80 hurt, and longer ones
    // kill. With `DeadDamage` off, 0.81 gives no outcome at all rather than falling back to a
    // hurting one.
    const Case cases[] = {
        {0.10f, true, Outcome::None},   {0.18f, true, Outcome::None},    {0.19f, true, Outcome::Soft},
        {0.42f, true, Outcome::Soft},   {0.43f, true, Outcome::Hurting}, {0.80f, true, Outcome::Hurting},
        {0.81f, true, Outcome::Deadly}, {2.00f, true, Outcome::Deadly},  {0.81f, false, Outcome::None},
    };
    for (const Case& c : cases) {
        // Each case gets a new player, since a hurting or deadly landing leaves its marks on the
        // life line and the flags.
        PlayerFixture f;
        f.fps->DeadDamage = c.deadDamage;
        const Outcome got = landAfter(f, c.airtime);
        EXPECT_EQ(got, c.expected) << "airtime " << c.airtime << " gave " << name(got) << ", wanted "
                                   << name(c.expected);
        if (c.expected == Outcome::Hurting) {
            EXPECT_FLOAT_EQ(f.lifeLine->fillAmount(), 0.9f) << "Normal takes a tenth";
        } else {
            // A deadly landing leaves the life line full too: death is told by `PlayerDamaged` and
            // `FallDied`, not by an empty line.
            EXPECT_FLOAT_EQ(f.lifeLine->fillAmount(), 1.0f);
        }
        EXPECT_EQ(f.fps->FallDied, c.expected == Outcome::Deadly);
    }

    PlayerFixture crouched;
    crouched.tap(*crouched.crouchButton);
    crouched.run(0.4f);
    ASSERT_TRUE(crouched.fps->IsCrouched);
    crouched.takeSounds();
    // 0.3 is well inside the soft band, where a standing player would be heard and shaken.
    crouched.fps->FallTime = 0.3f;
    crouched.fps->IsFalling = true;
    crouched.fps->isGrounded = false;
    do crouched.frame(1.0f / 60);
    while (crouched.counter->steps == 0);
    EXPECT_FALSE(crouched.heard(crouched.takeSounds(), crouched.landingSound))
        << "a crouched soft landing is silent";
    EXPECT_FALSE(crouched.shakeAnim->isPlaying(clips::PlayerLand));
}

TEST(PlayerLanding, FallDamageFollowsTheDifficulty) {
    // The second number is what remains of a full life line after one hurting fall: Easy costs
    // 0.05, Hard 0.25, Impossible 0.5.
    const std::pair<Difficulty, float> cases[] = {
        {Difficulty::Normal, 0.9f},   {Difficulty::Easy, 0.95f},    {Difficulty::Hard, 0.75f},
        {Difficulty::Extreme, 0.65f}, {Difficulty::Practice, 0.9f}, {Difficulty::Impossible, 0.5f}};
    for (auto [level, left] : cases) {
        PlayerFixture f;
        // Set after the fixture is built, so the level has to be read later than that for the
        // landing to follow it.
        f.prefs.setInt(prefkey::Difficulty, static_cast<int>(level));
        landAfter(f, 0.6f);
        EXPECT_FLOAT_EQ(f.lifeLine->fillAmount(), left) << "difficulty " << static_cast<int>(level);
    }
    PlayerFixture odd;
    odd.prefs.setInt(prefkey::Difficulty, 9);
    landAfter(odd, 0.6f);
    EXPECT_FLOAT_EQ(odd.lifeLine->fillAmount(), 1.0f) << "a level outside the table changes nothing";
}

// Walking off a storey-high ledge: the controls go in the air, the landing knocks the player down,
// and after the fall and rise clips he has them back.
TEST(PlayerLanding, OneStoreyFallKnocksDownAndGivesTheControlsBack) {
    PlayerFixture f;
    f.place(kLedgeEdge, 90);
    f.fingerDown(3, f.stickPoint({0, 0.9f}));
    bool hiddenInAir = false, soundInAir = false;
    // Gives the walk and the fall at most two seconds, and stops at the frame in which the landing
    // hurts.
    for (int i = 0; i < 120 && !f.fps->landBad; ++i) {
        f.frame(1.0f / 60);
        if (f.fps->IsFalling && f.fps->FallTime > MobileFPS::kHurtingAirtime) {
            // These two flags ask for at least one such frame, while `PlayerMovable` must be false
            // in each frame past the hurting airtime.
            hiddenInAir |= !f.joystickGroup->activeSelf() && !f.jumpGroup->activeSelf();
            soundInAir |= f.fps->FallSound->activeSelf();
            EXPECT_FALSE(f.fps->PlayerMovable);
        }
    }
    f.fingerUp(3, f.stickPoint({0, 0.9f}));
    ASSERT_TRUE(f.fps->landBad) << "a one-storey fall hurts";
    EXPECT_TRUE(hiddenInAir);
    EXPECT_TRUE(soundInAir);
    EXPECT_FLOAT_EQ(f.lifeLine->fillAmount(), 0.9f);
    EXPECT_FALSE(f.fps->isAllowedToMove);
    EXPECT_FALSE(f.crouchDamage->activeSelf());
    EXPECT_TRUE(f.cameraAnim->isPlaying(clips::PlayerFall));

    // Long enough for both clips to play out; the checks above had to come first, while the player
    // was still down.
    f.run(1.2f);
    EXPECT_FALSE(f.fps->landBad);
    EXPECT_TRUE(f.fps->isAllowedToMove);
    EXPECT_FALSE(f.inventory->CantInteract);
    for (Object* group : {f.joystickGroup, f.jumpGroup, f.crouchGroup, f.inventoryGroup, f.crouchDamage})
        EXPECT_TRUE(group->activeSelf()) << group->name();
    EXPECT_NEAR(f.feetPosition().y, 0, 0.1f);
}

TEST(PlayerLanding, UsedUpLifeLineKeepsThePlayerDown) {
    PlayerFixture f;
    f.lifeLine->setFillAmount(0.05f);
    landAfter(f, 0.6f);
    // Two seconds is longer than the 1.2 after which a player with life left is up again in the
    // other tests, so he is not merely still rising.
    f.run(2);
    EXPECT_LE(f.lifeLine->fillAmount(), LifeLineSystem::kUsedUp);
    EXPECT_TRUE(f.fps->landBad);
    EXPECT_FALSE(f.joystickGroup->activeSelf());
}

TEST(PlayerLanding, SlingshotStoneKnocksDownWithTheSurfaceSoundOnly) {
    PlayerFixture f;
    f.takeSounds();
    f.fps->PlayerWasShot();
    f.frame(1.0f / 60);
    const auto sounds = f.takeSounds();
    EXPECT_TRUE(f.fps->landBad);
    EXPECT_FLOAT_EQ(f.lifeLine->fillAmount(), 0.9f);
    EXPECT_TRUE(f.heard(sounds, f.landingSound));
    EXPECT_TRUE(f.heard(sounds, f.landThud));
    // The count is taken on the `SoundEffects` source, which shows where the thud is played and
    // that it is played once.
    EXPECT_EQ(f.fps->SoundEffects->get<AudioSource>()->oneShotsPlaying(), 1) << "the thud is a sound effect";
    EXPECT_FALSE(f.shakeAnim->isPlaying(clips::PlayerLand)) << "no landing shake for a stone";
    f.run(1.2f);
    EXPECT_FALSE(f.fps->landBad);
    EXPECT_TRUE(f.jumpGroup->activeSelf());
}

// Presses the on-screen jump button and follows the jump: how high it went and whether it ended.
struct JumpTrace {
    float highest = 0;
    bool ended = false;
};

JumpTrace jumpAt(float fps) {
    PlayerFixture f;
    const float floor = f.feetPosition().y;
    const vec2 button = f.centreOf(*f.jumpButton);
    f.fingerDown(20, button);
    // The button is held for one frame only, which at 20 fps is 50 ms and at 240 fps about 4 ms.
    f.frame(1.0f / fps);
    f.fingerUp(20, button);
    JumpTrace t;
    // The same 1.5 seconds at any rate: 30 frames at 20 fps, 360 at 240 fps.
    const int frames = static_cast<int>(1.5f * fps);
    for (int i = 0; i < frames; ++i) {
        f.frame(1.0f / fps);
        t.highest = std::max(t.highest, f.feetPosition().y - floor);
    }
    // The jump has ended only if the flag is down, the body stands on something, and the feet are
    // back within 0.05 of the height they left.
    t.ended = !f.fps->Jumping && f.body->isGrounded() && std::abs(f.feetPosition().y - floor) < 0.05f;
    return t;
}

TEST(PlayerJump, EndsOnLandingAtAnyFrameRate) {
    for (float fps : {20.0f, 60.0f, 240.0f}) {
        const JumpTrace t = jumpAt(fps);
        EXPECT_GT(t.highest, 0.2f) << fps << " fps";
        EXPECT_TRUE(t.ended) << fps << " fps";
    }
}

// At 240 frames a second most frames have no physics step; a press in one of them still jumps,
// once.
TEST(PlayerJump, SpacePressedBetweenPhysicsStepsStillJumps) {
    PlayerFixture f;
    bool sawFrameWithoutStep = false;
    // Waiting 0 to 4 extra frames shifts the press against the physics steps, so that some presses
    // fall in a frame without one. All five jumps use the same player, so each must be over before
    // the next press.
    for (int offset = 0; offset < 5; ++offset) {
        for (int i = 0; i < offset; ++i) f.frame(1.0f / 240);
        const float floor = f.feetPosition().y;
        f.key("space", true);
        f.frame(1.0f / 240);
        sawFrameWithoutStep |= f.counter->steps == 0;
        f.key("space", false);
        float highest = 0;
        int takeOffs = 0;
        bool wasJumping = false;
        for (int i = 0; i < 360; ++i) {
            f.frame(1.0f / 240);
            highest = std::max(highest, f.feetPosition().y - floor);
            // Counts the changes from not jumping to jumping. As `wasJumping` starts out false, a
            // jump begun in the frame of the press itself is counted on the first pass.
            if (f.fps->Jumping && !wasJumping) ++takeOffs;
            wasJumping = f.fps->Jumping;
        }
        EXPECT_GT(highest, 0.2f) << "press at offset " << offset;
        EXPECT_LE(takeOffs, 1) << "one press is one jump";
        EXPECT_FALSE(f.fps->Jumping);
    }
    // Guards the test itself: without such a frame, the checks above would pass without having
    // tried the case they are for.
    EXPECT_TRUE(sawFrameWithoutStep) << "the test must press in a frame with no physics step";
}

TEST(PlayerJump, SpaceJumpsUnderALowCeilingThatLocksTheButton) {
    PlayerFixture f;
    Object* ceiling = nullptr;
    {
        World::Building b(f.world);
        ceiling = &f.world.create("LowBeam");
        ceiling->transform().setPosition(f.camera->transform().position() + vec3(0, 0.55f, 0));
        ceiling->add<BoxCollider>(vec3(3, 0.2f, 3));
    }
    f.run(0.1f);
    // Shows that the beam is low enough to lock the button; otherwise the jump below would prove
    // nothing about the key.
    EXPECT_FALSE(f.jumpButton->interactable);
    f.key("space", true);
    bool jumped = false;
    // The key is down for the first frame only; the other two leave time for a physics step to
    // take up the press.
    for (int i = 0; i < 3; ++i) {
        f.frame(1.0f / 60);
        f.key("space", false);
        jumped |= f.fps->Jumping;
    }
    EXPECT_TRUE(jumped) << "the key does not ask the button";
    f.run(1.5f);
    EXPECT_FALSE(f.fps->Jumping) << "a jump into a beam still ends";
}

float walkedAt(float fps, vec2 lean, float seconds) {
    PlayerFixture f;
    f.place({0, 0, -15});
    const vec3 from = f.feetPosition();
    f.fingerDown(4, f.stickPoint(lean));
    f.run(seconds, fps);
    f.fingerUp(4, f.stickPoint(lean));
    const vec3 d = f.feetPosition() - from;
    // Only the ground distance counts; a change in height is left out.
    return glm::length(vec2(d.x, d.z));
}

TEST(PlayerWalk, SameStickCoversTheSameGroundAtAnyFrameRate) {
    const float at60 = walkedAt(60, {0, 0.9f}, 1.5f);
    // 7.5 a second at full lean, times the lean of 0.9, for 1.5 seconds is about 10.1. The other
    // rates are then held to within 3 percent of the distance measured at 60 fps, not of this
    // figure.
    EXPECT_NEAR(at60, 7.5f * 0.9f * 1.5f, 0.5f);
    for (float fps : {20.0f, 240.0f}) EXPECT_NEAR(walkedAt(fps, {0, 0.9f}, 1.5f) / at60, 1.0f, 0.03f) << fps;
}

TEST(PlayerWalk, UpAndDownTheRampWithoutAFall) {
    for (float fps : {20.0f, 60.0f, 240.0f}) {
        PlayerFixture f;
        f.place(kRampFoot);
        // Kept across both walks and the turn between them, so one bad frame anywhere on the ramp
        // shows up at the end.
        float worstAirtime = 0;
        auto walk = [&](float seconds) {
            f.fingerDown(4, f.stickPoint({0, 0.95f}));
            for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
                f.frame(1.0f / fps);
                worstAirtime = std::max(worstAirtime, f.fps->FallTime);
            }
            f.fingerUp(4, f.stickPoint({0, 0.95f}));
            f.frame(1.0f / fps);
        };
        walk(2);
        EXPECT_NEAR(f.feetPosition().y, 4, 0.1f) << fps << " fps: up on the landing";
        // Turns the player round, so the same forward lean takes him back down.
        f.player->transform().setRotation(eulerToQuat(vec3(0, 180, 0)));
        walk(2);
        EXPECT_NEAR(f.feetPosition().y, 0, 0.1f) << fps << " fps: back down";
        // Below this airtime a landing has no outcome, so small gaps under the feet on the slope
        // go unnoticed.
        EXPECT_LT(worstAirtime, MobileFPS::kSoftAirtime) << fps << " fps";
        EXPECT_FALSE(f.fps->landBad);
        EXPECT_TRUE(f.joystickGroup->activeSelf());
    }
}

TEST(PlayerWalk, SlidesAlongAWall) {
    PlayerFixture f;
    f.place({kWallX - 3, 0, -12});
    const vec3 from = f.feetPosition();
    // The lean is split evenly. At 7.5 a second for a full one, each axis gets about 5.25 in this
    // second: more than the 3 to the wall, and enough for the 4 asked for along it.
    f.fingerDown(4, f.stickPoint({0.7f, 0.7f}));
    f.run(1);
    const vec3 to = f.feetPosition();
    EXPECT_LT(to.x, kWallX - 0.3f) << "the wall holds";
    // The two bounds on x belong together: the first fails if the body gets into the wall, the
    // second if it stops short of it.
    EXPECT_GT(to.x, kWallX - 0.6f) << "the body reached it";
    EXPECT_GT(to.z - from.z, 4.0f) << "and slid along it";
}

TEST(PlayerTrap, HoldsTheFeetButNotTheEyes) {
    PlayerFixture f;
    f.fps->Stucking = true;
    f.frame(1.0f / 60);
    EXPECT_FALSE(f.fps->AbleToMove);
    EXPECT_FALSE(f.joystickGroup->activeSelf());
    EXPECT_FALSE(f.jumpGroup->activeSelf());
    EXPECT_FALSE(f.crouchGroup->activeSelf());
    EXPECT_TRUE(f.inventoryGroup->activeSelf());

    // The stick is hidden, so lean it the way a stale finger would.
    const vec3 at = f.feetPosition();
    // Writes the stick's output directly, as a hidden stick gets no new press; the trap must hold
    // the feet against a lean that is still there.
    f.stick->InputDirection = vec3(0, 1, 0);
    const vec2 field = f.centreOf(*f.look);
    f.fingerDown(8, field);
    f.frame(1.0f / 60);
    // The drag on the look field runs while the lean is in place, so the two checks below cover
    // the same stretch of time.
    f.fingerMove(8, field + vec2(40, 0));
    f.run(0.2f);
    EXPECT_LT(glm::length(f.feetPosition() - at), 0.01f);
    EXPECT_GT(f.player->transform().euler().y, 0.1f) << "looking still turns";

    // Breaking the trap is a flag that the next frame acts on: it clears `Stucking` and gives the
    // controls back.
    f.fps->destroyedTrap = true;
    f.frame(1.0f / 60);
    EXPECT_FALSE(f.fps->Stucking);
    EXPECT_TRUE(f.fps->AbleToMove);
    EXPECT_TRUE(f.joystickGroup->activeSelf());
}

}  // namespace
}  // namespace nl::test
