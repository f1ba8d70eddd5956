// What the game may read back from its sound sources: they play for exactly their length of game
// time with no device at all, one-shots overlap, and switching a source off silences it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/audio/audio.h"

using namespace nl;

namespace {

std::unique_ptr<Sound> silence(const char* name, float seconds) {
    return std::make_unique<Sound>(name, std::vector<float>(std::lround(seconds * Sound::kRate), 0.0f));
}

struct Stage {
    World world;
    Object& holder = world.create("Holder");
    AudioSource& source = holder.add<AudioSource>();

    void run(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) world.frame(dt);
    }
};

// Starts its source from a per-frame step, as the game's components do.
class PlayOnFirstFrame : public Component {
public:
    void onFrame() override {
        if (!done) get<AudioSource>()->play();
        done = true;
    }
    bool done = false;
};

}  // namespace

TEST(AudioSource, StartedFromAStepItEndsItsLengthOfGameTimeLater) {
    Stage s;
    auto clip = silence("knock", 0.5f);
    s.source.setClip(clip.get());
    s.holder.add<PlayOnFirstFrame>();
    s.run(1);
    ASSERT_TRUE(s.source.isPlaying());
    const double started = s.world.clock().time();
    while (s.source.isPlaying()) s.run(1);
    EXPECT_NEAR(s.world.clock().time() - started, 0.5, 1e-4);
}

TEST(AudioSource, PlaysForExactlyItsLengthOfGameTime) {
    struct Case {
        float length, pitch, dt;
        int framesToEnd;
    };
    const Case cases[] = {
        {1.0f, 1, 0.02f, 50},  // the physics step
        {1.0f, 2, 0.02f, 25},  // twice as fast
        {0.5f, 1, 0.1f, 5},    // long frames
        {0.3f, 0.5f, 0.05f, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch << " dt " << c.dt);
        Stage s;
        auto clip = silence("knock", c.length);
        s.source.setClip(clip.get());
        s.source.pitch = c.pitch;
        s.world.frame(c.dt);
        s.source.play();  // between frames, as a component's step would
        s.run(c.framesToEnd - 1, c.dt);
        EXPECT_TRUE(s.source.isPlaying());
        EXPECT_NEAR(s.source.time(), (c.framesToEnd - 1) * c.dt * c.pitch, 1e-4);
        s.run(1, c.dt);
        EXPECT_FALSE(s.source.isPlaying());
        EXPECT_EQ(s.source.time(), 0);
    }
}

TEST(AudioSource, LoopsUntilStoppedAndRecordsEachStart) {
    Stage s;
    auto clip = silence("hum", 0.2f);
    s.source.setClip(clip.get());
    s.source.loop = true;
    s.source.play();
    s.run(25);
    EXPECT_TRUE(s.source.isPlaying());
    EXPECT_NEAR(s.source.time(), 0.1f, 1e-4);  // two and a half times round
    s.source.play();                           // playing again starts over
    EXPECT_EQ(s.source.time(), 0);
    s.source.stop();
    EXPECT_FALSE(s.source.isPlaying());
    EXPECT_EQ(s.world.events().sounds, (std::vector<std::string>{"hum", "hum"}));
}

TEST(AudioSource, OneShotsOverlapAndEachEndsByItself) {
    Stage s;
    auto step = silence("step", 0.5f);
    auto music = silence("music", 10);
    s.source.setClip(music.get());
    s.source.play();
    s.source.playOneShot(step.get());
    s.run(10);  // 0.2 s
    s.source.playOneShot(step.get(), 0.5f);
    s.run(10);  // 0.4 s
    EXPECT_EQ(s.source.oneShotsPlaying(), 2);
    s.run(5);  // 0.5 s: the first has ended
    EXPECT_EQ(s.source.oneShotsPlaying(), 1);
    s.run(10);  // 0.7 s: so has the second
    EXPECT_EQ(s.source.oneShotsPlaying(), 0);
    EXPECT_TRUE(s.source.isPlaying());  // the source's own clip went on beneath them
    EXPECT_EQ(s.world.events().sounds, (std::vector<std::string>{"music", "step", "step"}));
}

TEST(AudioSource, ANewClipStopsItButTheSameClipDoesNot) {
    Stage s;
    auto chase = silence("chase", 5), spider = silence("spider", 5);
    s.source.setClip(chase.get());
    s.source.play();
    s.run(10);
    s.source.setClip(chase.get());  // set every frame by whoever picks the music
    EXPECT_TRUE(s.source.isPlaying());
    EXPECT_NEAR(s.source.time(), 0.2f, 1e-4);
    s.source.setClip(spider.get());
    EXPECT_FALSE(s.source.isPlaying());
    EXPECT_EQ(s.source.time(), 0);
    EXPECT_EQ(s.source.clip(), spider.get());
}

TEST(AudioSource, PauseHoldsItsPlaceAndPlayResumesThere) {
    Stage s;
    auto clip = silence("chase", 5);
    s.source.setClip(clip.get());
    s.source.play();
    s.run(25);
    s.source.pause();
    EXPECT_FALSE(s.source.isPlaying());
    s.run(25);
    s.source.play();
    EXPECT_TRUE(s.source.isPlaying());
    EXPECT_NEAR(s.source.time(), 0.5f, 1e-4);
    s.source.stop();
    s.source.play();  // after a stop it starts from the beginning
    EXPECT_EQ(s.source.time(), 0);
}

TEST(AudioSource, GlobalPauseHoldsAllButThoseMarkedToIgnoreIt) {
    Stage s;
    Object& panel = s.world.create("Panel");
    AudioSource& click = panel.add<AudioSource>();
    click.spatial = false;
    click.ignorePause = true;
    auto music = silence("music", 5), tick = silence("click", 0.1f);
    s.source.setClip(music.get());
    s.source.play();
    s.run(5);
    audio(s.world).setPaused(true);
    click.playOneShot(tick.get());
    s.run(10);
    EXPECT_NEAR(s.source.time(), 0.1f, 1e-4);
    EXPECT_EQ(click.oneShotsPlaying(), 0);
    audio(s.world).setPaused(false);
    s.run(5);
    EXPECT_NEAR(s.source.time(), 0.2f, 1e-4);

    // A new scene starts with every sound free, as it starts with the clock running.
    s.world.addScene("Next", [](World&) {});
    audio(s.world).setPaused(true);
    s.world.loadScene("Next");
    EXPECT_FALSE(audio(s.world).paused());
}

TEST(AudioSource, FallsSilentWhenSwitchedOffAndPlaysOnEnable) {
    World world;
    auto bed = silence("bed", 3), step = silence("step", 1);
    Object* holder = nullptr;
    AudioSource* source = nullptr;
    {
        World::Building building(world);  // as a scene is built
        holder = &world.create("Holder");
        source = &holder->add<AudioSource>();
        source->setClip(bed.get());
        source->playOnEnable = true;
    }
    EXPECT_TRUE(source->isPlaying());  // the object became active with the scene
    source->playOneShot(step.get());
    for (int i = 0; i < 10; ++i) world.frame(0.02f);

    holder->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 0);
    source->play();  // a source that is switched off plays nothing
    source->playOneShot(step.get());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 0);

    holder->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);

    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->setEnabled(true);
    world.destroy(*holder);
    world.frame(0.02f);
    world.frame(0.02f);  // gone with its object, and nothing left behind to trip over
}

TEST(AudioSource, AClipDestroyedUnderItEndsIt) {
    Stage s;
    auto clip = silence("door", 2);
    s.source.setClip(clip.get());
    s.source.play();
    s.source.playOneShot(clip.get());
    s.run(1);
    clip.reset();
    s.run(1);
    EXPECT_FALSE(s.source.isPlaying());
    EXPECT_EQ(s.source.oneShotsPlaying(), 0);
}

TEST(AudioSource, VolumesAreKeptInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float set, source, master;
    };
    // A value that is not a number leaves the last one standing.
    const Case cases[] = {{-1, 0, 0}, {0.4f, 0.4f, 0.4f}, {1.5f, 1, 1.5f}, {12, 1, 10}, {nan, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        Stage s;
        s.source.setVolume(c.set);
        audio(s.world).setMasterVolume(c.set);
        EXPECT_EQ(s.source.volume(), c.source);
        EXPECT_EQ(audio(s.world).masterVolume(), c.master);
    }
}
