// What the feet hear and where the player hides: footsteps by surface, the splash, the head-bob clip
// for each life line and the hiding zones.

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"

namespace nl::test {
namespace {

// Puts the player on different ground, in water and in hiding zones, and checks which sounds,
// clips and flags follow. stepsWhileWalking is the shared ear for footsteps: it empties the sound
// list, walks for a while, lifts the finger and keeps the names that begin with "Step". The water
// tests also stage falls by writing the fall state into fps, and the hiding tests read the flags
// that place and run leave there. Taking sounds empties the list, so each reading covers only the
// time since the one before.
std::vector<std::string> stepsWhileWalking(PlayerFixture& f, float seconds) {
    f.takeSounds();
    f.fingerDown(4, f.stickPoint({0, 0.1f}));
    f.run(seconds);
    f.fingerUp(4, f.stickPoint({0, 0.1f}));
    // One more frame lets the lifted finger take effect before the sounds are collected.
    f.frame(1.0f / 60);
    std::vector<std::string> steps;
    for (const std::string& s : f.takeSounds())
        if (s.rfind("Step", 0) == 0) steps.push_back(s);
    return steps;
}

TEST(PlayerFootsteps, SetFollowsTheSurfaceAndNightmareSparesTheWater) {
    struct Case {
        vec3 spot;
        bool nightmare;
        const char* set;
    };
    const Case cases[] = {
        {kHallSpot, false, "StepFloor"},    {kGrassSpot, false, "StepGrass"},
        {kHallSpot, true, "StepNightmare"}, {kGrassSpot, true, "StepNightmare"},
        {kWaterSpot, false, "StepWater"},   {kWaterSpot, true, "StepWater"},
    };
    for (const Case& c : cases) {
        PlayerFixture f;
        f.prefs.setInt(prefkey::NightMare, c.nightmare ? 1 : 0);
        f.place(c.spot);
        const auto steps = stepsWhileWalking(f, 1.5f);
        // At least two steps are required, or the prefix loop below would pass on an empty list.
        EXPECT_GE(steps.size(), 2u) << c.set;
        for (const std::string& s : steps)
            EXPECT_EQ(s.rfind(c.set, 0), 0u) << s << " where " << c.set << " belongs";
    }
}

TEST(PlayerFootsteps, QuietWhenStandingOrDead) {
    PlayerFixture f;
    f.takeSounds();
    // As long as the walks that must give at least two steps above, so silence here means
    // something.
    f.run(1.5f);
    EXPECT_TRUE(f.takeSounds().empty()) << "standing still";
    EXPECT_FALSE(f.feet->isWalking);

    // The stick is still pushed in the next call, so the silence has to come from this flag and
    // not from missing input.
    f.feet->playerDead = true;
    EXPECT_TRUE(stepsWhileWalking(f, 1.2f).empty()) << "dead";
}

// Jumping again and again while running: the feet fall silent in the air and speak on the ground.
TEST(PlayerFootsteps, SilentInTheAirAndBackAfterTheLanding) {
    PlayerFixture f;
    f.place({-15, 0, -18}, 90);
    f.takeSounds();
    f.fingerDown(4, f.stickPoint({0, 1}));
    const vec2 jump = f.centreOf(*f.jumpButton);
    int airFrames = 0, groundSteps = 0, airSteps = 0;
    bool pressing = false;
    for (int i = 0; i < 150; ++i) {
        // A press lasts one frame and is lifted on the next. New presses are tried only at frames
        // 0, 40, 80 and 120, and skipped if he is still in the air.
        if (pressing) {
            f.fingerUp(20, jump);
            pressing = false;
        } else if (!f.fps->Jumping && i % 40 == 0) {
            f.fingerDown(20, jump);
            pressing = true;
        }
        f.frame(1.0f / 60);
        // Steps are sorted by the Jumping flag as it stands after the frame, so a step heard in
        // the frame that clears it counts as a ground step.
        int steps = 0;
        for (const std::string& s : f.takeSounds()) steps += s.rfind("Step", 0) == 0;
        (f.fps->Jumping ? airSteps : groundSteps) += steps;
        airFrames += f.fps->Jumping;
    }
    // Over half a second in the air is required; without real jumps, zero air steps would prove
    // nothing.
    EXPECT_GT(airFrames, 30) << "the jumps took place";
    EXPECT_EQ(airSteps, 0);
    EXPECT_GT(groundSteps, 0);
}

TEST(PlayerFootsteps, HeadBobClipFollowsTheLifeLineAndStopWalkingStopsIt) {
    // A life of exactly 0.75 already takes the second clip and exactly 0.5 the third, which then
    // serves all the way down, as 0.2 shows.
    const std::pair<float, const char*> cases[] = {{1.0f, clips::HeadBob[0]},
                                                   {0.75f, clips::HeadBob[1]},
                                                   {0.5f, clips::HeadBob[2]},
                                                   {0.2f, clips::HeadBob[2]}};
    for (auto [life, bob] : cases) {
        PlayerFixture f;
        f.lifeLine->setFillAmount(life);
        f.fingerDown(4, f.stickPoint({0, 0.5f}));
        f.run(0.5f);
        EXPECT_TRUE(f.cameraAnim->isPlaying(bob)) << "life " << life;
        EXPECT_TRUE(f.fps->isWalking);
        // The finger is still down and no frame follows, so the clip and both walking flags must
        // stop within this call.
        f.feet->stopWalking();
        EXPECT_FALSE(f.cameraAnim->isPlaying(bob)) << "life " << life;
        EXPECT_FALSE(f.fps->isWalking);
        EXPECT_FALSE(f.feet->isWalking);
    }
}

TEST(PlayerWater, SplashesOncePerEntryAndHandsTheSurfaceBack) {
    PlayerFixture f;
    auto splashes = [&] {
        const auto sounds = f.takeSounds();
        return std::count(sounds.begin(), sounds.end(), f.splashSound->name);
    };
    f.takeSounds();
    f.place(kWaterSpot);
    // A full second in the water, so a splash repeated on later frames would push the count above
    // one.
    f.run(1);
    EXPECT_EQ(splashes(), 1);
    EXPECT_TRUE(f.feet->walkWater);
    EXPECT_FALSE(f.feet->walkFloor);

    f.place(kHallSpot);
    // Leaving has to reset played, which lets the next entry splash again.
    EXPECT_FALSE(f.water->played);
    EXPECT_FALSE(f.feet->walkWater);
    EXPECT_TRUE(f.feet->walkFloor) << "the ground ray finds the floor again";

    f.place(kWaterSpot);
    EXPECT_EQ(splashes(), 1) << "a new entry splashes again";
}

TEST(PlayerWater, JumpIntoWaterSplashesButWalkingOffIntoItIsSilent) {
    PlayerFixture f;
    f.place(kWaterSpot);
    f.run(0.6f);
    // The splash and any other sound from the entry are dropped before the landings are staged.
    f.takeSounds();
    f.fps->Jumping = true;  // the soft landing of a jump that came down in the water
    f.fps->FallTime = 0.3f;
    f.fps->IsFalling = true;
    f.fps->isGrounded = false;
    // At least one frame runs, and more follow while the counter reads zero steps, so the sounds
    // are not judged before a step has been counted.
    do f.frame(1.0f / 60);
    while (f.counter->steps == 0);
    EXPECT_TRUE(f.heard(f.takeSounds(), f.waterSound));

    // The same staged fall, but Jumping is not set again, so it passes for walking off an edge.
    f.fps->FallTime = 0.3f;
    f.fps->IsFalling = true;
    f.fps->isGrounded = false;
    do f.frame(1.0f / 60);
    while (f.counter->steps == 0);
    EXPECT_FALSE(f.heard(f.takeSounds(), f.waterSound));
}

TEST(PlayerHiding, EachZoneRaisesItsOwnFlagWhileThePlayerIsInside) {
    struct Case {
        vec3 spot;
        // A pointer to member lets one loop read a different flag for each zone.
        bool MobileFPS::*flag;
        const char* kind;
    };
    const Case cases[] = {{kLockerSpot, &MobileFPS::HidingLocker, "locker"},
                          {kSafeSpot, &MobileFPS::HidingSafePlace, "safe spot"},
                          {kCageSpot, &MobileFPS::InBur, "cage"}};
    for (const Case& c : cases) {
        PlayerFixture f;
        f.place(c.spot);
        EXPECT_TRUE(f.fps->*c.flag) << c.kind;
        // The flags add up as 0 or 1. With the zone's own flag already known to be true, a sum of
        // 1 means the other two are false.
        int raised = f.fps->HidingLocker + f.fps->HidingSafePlace + f.fps->InBur;
        EXPECT_EQ(raised, 1) << c.kind << " raises only its own flag";
        f.place(kHallSpot);
        EXPECT_FALSE(f.fps->*c.flag) << c.kind << " after leaving";
    }
}

TEST(PlayerHiding, OpenCageDoorGivesTheCageAway) {
    PlayerFixture f;
    f.place(kCageSpot);
    // If he were not hidden to begin with, the check after opening the door would pass for the
    // wrong reason.
    ASSERT_TRUE(f.fps->InBur);
    f.inventory->BurDoorOpen = true;
    f.run(0.05f);
    EXPECT_FALSE(f.fps->InBur) << "still inside, but the door is open";
    // He never leaves the zone, so the cage must be judged again while he is inside and not just
    // on entry.
    f.inventory->BurDoorOpen = false;
    f.run(0.05f);
    EXPECT_TRUE(f.fps->InBur);
}

}  // namespace
}  // namespace nl::test
