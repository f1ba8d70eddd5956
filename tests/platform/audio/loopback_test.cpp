// The mix as it would leave the speakers, rendered with no device: its level, its sides, its limit,
// and that a second run gives the same samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>

#include "platform/audio/audio.h"
#include "platform/audio/wav.h"

using namespace nl;

namespace {

// Mono samples of a sine that starts at phase zero. The length is rounded to the nearest sample,
// so 0.05 s does not lose one to float error.
std::unique_ptr<Sound> tone(float amplitude, float seconds, float hz = 441) {
    std::vector<float> s(std::lround(seconds * Sound::kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * float(i) / Sound::kRate);
    return std::make_unique<Sound>("tone", std::move(s));
}

// Index 0 is the left side and 1 the right; the peak is taken over both.
struct Levels {
    float peak = 0;
    double rms[2] = {0, 0};
};

// Over the whole frames from `from` seconds on, so that the start of the voice does not count.
Levels measure(const std::vector<float>& stereo, float from = 0.1f) {
    // The mix must run longer than `from`, or there is nothing to divide by.
    Levels l;
    // Cut to a whole frame before doubling, so `first` is even and `i % 2` picks the side.
    const std::size_t first = std::size_t(from * Sound::kRate) * 2;
    double sum[2] = {0, 0};
    for (std::size_t i = first; i < stereo.size(); ++i) {
        l.peak = std::max(l.peak, std::abs(stereo[i]));
        sum[i % 2] += double(stereo[i]) * stereo[i];
    }
    const double n = double(stereo.size() - first) / 2;
    for (int c = 0; c < 2; ++c) l.rms[c] = std::sqrt(sum[c] / n);
    return l;
}

// The world comes first because the references below are initialized from it, in order of
// declaration.
struct Room {
    World world;
    AudioSystem& sound = audio(world);
    Object& ears = world.create("Ears");
    AudioListener& listener = ears.add<AudioListener>();
    Object& speaker = world.create("Speaker");
    AudioSource& source = speaker.add<AudioSource>();
    std::vector<float> mix;

    // EXPECT rather than ASSERT, which returns from its function and so cannot stand in a
    // constructor.
    Room() { EXPECT_TRUE(sound.openLoopback()); }

    void run(float seconds, float dt = 1.0f / 60) {
        // The margin absorbs the error of adding up `dt`: 0.5 s at 1/60 is 30 steps, where a sum
        // just short of 0.5 would add another. Other lengths round up to a whole step.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            world.frame(dt);
            // Sound is rendered after the frame and for the same `dt`, so it follows game time.
            // The mix grows from call to call, also across several runs.
            sound.renderLoopback(dt, mix);
        }
    }
};

}  // namespace

TEST(AudioLoopback, AFlatToneComesOutAtItsOwnLevelAtMasterFive) {
    Room r;
    auto clip = tone(0.5f, 1);
    r.source.setClip(clip.get());
    r.source.spatial = false;
    r.source.play();
    r.run(0.5f);
    // Thirty frames must add up to exactly half a second, two floats per sample frame, with none
    // lost between renders.
    ASSERT_EQ(r.mix.size(), std::size_t(0.5f * Sound::kRate) * 2);
    const Levels l = measure(r.mix);
    EXPECT_NEAR(l.peak, 0.5f, 0.01f);
    // A sine's RMS is its amplitude over the root of two, here about 0.354, and the same on both
    // sides as nothing is panned.
    for (double rms : l.rms) EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.01);
}

TEST(AudioLoopback, LouderThanFullScaleIsHeldUnderIt) {
    Room r;
    auto clip = tone(0.9f, 2);
    r.sound.setMasterVolume(10);  // twice full scale before the limiter
    r.source.setClip(clip.get());
    r.source.spatial = false;
    r.source.play();
    // Both voices start together and in phase, so they add: 0.9 + 0.9 is already 1.8 before the
    // raised master.
    r.source.playOneShot(clip.get());
    r.run(1.5f);
    const Levels l = measure(r.mix, 0.5f);
    EXPECT_LE(l.peak, 1.0f + 1e-6f);  // at full scale, within a rounding
    EXPECT_GT(l.peak, 0.9f);          // held there, not silenced
}

TEST(AudioLoopback, PlacedSoundsComeFromTheirSideAndFadeWithDistance) {
    auto clip = tone(0.5f, 1);
    // A new room for every placement, so no earlier voice leaks into the next measurement. Ears
    // and speaker share a height, which leaves the distance purely horizontal.
    auto render = [&](vec3 at, bool earsOn = true) {
        Room r;
        r.sound.setReverb(false);  // the dry path alone
        r.ears.transform().setPosition({0, 1, 0});
        r.speaker.transform().setPosition(at);
        r.listener.setEnabled(earsOn);
        r.source.setClip(clip.get());
        r.source.minDistance = 1;
        r.source.play();
        r.run(0.4f);
        return measure(r.mix);
    };
    // Facing along +z, so +x is on the right.
    const Levels right = render({2, 1, 0}), left = render({-2, 1, 0}), ahead = render({0, 1, 2});
    EXPECT_GT(right.rms[1], 2 * right.rms[0]);
    EXPECT_GT(left.rms[0], 2 * left.rms[1]);
    EXPECT_NEAR(ahead.rms[0], ahead.rms[1], 1e-3);
    const Levels far = render({0, 1, 8});
    // Fits a gain of minDistance over distance: 1/8 against 1/2.
    EXPECT_NEAR(far.rms[0] / ahead.rms[0], 0.25, 0.03);  // a quarter as loud at four times as far
    EXPECT_EQ(render({0, 1, 2}, false).peak, 0);         // nobody listening
}

TEST(AudioLoopback, PlacedSoundsEchoInTheRoomAndFlatOnesStayDry) {
    auto knock = tone(0.5f, 0.05f);
    auto tail = [&](bool spatial, bool reverb) {
        Room r;
        r.sound.setReverb(reverb);
        r.speaker.transform().setPosition({0, 0, 2});
        r.source.spatial = spatial;
        r.source.playOneShot(knock.get());
        r.run(0.5f);
        return measure(r.mix, 0.1f).peak;  // well after the knock itself has ended
    };
    // Only a placed sound with reverb on leaves a tail; the two cases below take away one
    // condition at a time.
    EXPECT_GT(tail(true, true), 1e-3f);
    EXPECT_LT(tail(true, false), 1e-6f);
    EXPECT_LT(tail(false, true), 1e-6f);
}

TEST(AudioLoopback, TwoRendersOfOneScriptAreIdentical) {
    auto script = [] {
        Room r;
        auto a = tone(0.4f, 0.7f, 330), b = tone(0.3f, 0.2f, 880);
        r.source.setClip(a.get());
        r.source.loop = true;
        r.source.play();
        r.speaker.transform().setPosition({1, 0, 3});
        // Fifteen steps of 0.021 s, then 47 of 0.013 s below: 0.926 s in all, so the looping 0.7 s
        // clip wraps round once, and the frame length changes midway.
        r.run(0.3f, 0.021f);
        r.source.playOneShot(b.get(), 0.8f);
        r.speaker.transform().setPosition({-2, 0, 1});
        r.run(0.6f, 0.013f);
        return r.mix;
    };
    const std::vector<float> first = script(), second = script();
    ASSERT_FALSE(first.empty());
    // Two silent mixes would also be equal, so the sound has to be there first.
    EXPECT_GT(measure(first).peak, 0.1f);
    // Compared sample by sample with no tolerance.
    EXPECT_TRUE(first == second);
}

TEST(AudioLoopback, WavFilesCarryTheMix) {
    const std::string path = testing::TempDir() + "audio_mix.wav";
    const std::vector<float> mix = {0, 0.5f, -1, 2};  // the last is held at full scale
    ASSERT_TRUE(writeWav(path, mix, 2, Sound::kRate));
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // A 44-byte header, then four samples of two bytes.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // Low byte first. The bytes are unsigned so that a low byte of 0x80 or more does not spill its
    // sign into the high one.
    auto sample = [&](int i) { return std::int16_t(bytes[44 + 2 * i] | bytes[45 + 2 * i] << 8); };
    // Full scale is 32767, so 0.5 gives 16383.5, rounded up, and -1 gives -32767, not -32768.
    EXPECT_EQ(sample(1), 16384);
    EXPECT_EQ(sample(2), -32767);
    EXPECT_EQ(sample(3), 32767);
    std::remove(path.c_str());
    // A file that cannot be opened is reported through the result.
    EXPECT_FALSE(writeWav(testing::TempDir() + "no/such/folder/mix.wav", mix, 2, Sound::kRate));
}
