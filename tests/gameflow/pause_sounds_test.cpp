// The calm music's switch and fades, and the sound object that switches itself off, each on a bare
// stage of its own.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "gameflow/music_toggle.h"
#include "gameflow/sound_play.h"
#include "platform/audio/audio.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "shared/prefs_keys.h"

namespace nl {
namespace {

constexpr float kDt = 0.02f;

void run(World& w, float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) w.frame(kDt);
}

/// The calm music on its own object, always switched on, and the switch on the panel as the house
/// makes it: on.
struct Music {
    explicit Music(std::optional<int> stored, int nightmare = 0) {
        if (stored) prefs.setInt(prefkey::MusicOnOff, *stored);
        prefs.setInt(prefkey::NightMare, nightmare);
        Object& holder = world.create("InGameMusic");
        source = &holder.add<AudioSource>();
        source->setClip(*calm);
        source->loop = true;
        source->playOnEnable = true;
        source->setVolume(0);
        Object& row = world.create("MusicToggle");
        toggle = &row.add<Toggle>();
        toggle->setIsOnSilently(true);
        music = &row.add<musicToggle>();
        music->m_Toggle = toggle;
        music->musicHolder = holder;
        music->NightmareMusic = *dark;
        world.frame(kDt);
    }
    Preferences prefs;
    World world{WorldSetup{.prefs = &prefs}};
    std::unique_ptr<Sound> calm = std::make_unique<Sound>("calm", std::vector<float>(Sound::kRate * 4, 0.1f));
    std::unique_ptr<Sound> dark = std::make_unique<Sound>("dark", std::vector<float>(Sound::kRate * 4, 0.1f));
    AudioSource* source = nullptr;
    Toggle* toggle = nullptr;
    musicToggle* music = nullptr;
};

// What the store says decides the switch; a value it does not know leaves the switch and the music
// as they were made: on, and not started.
TEST(MusicSwitch, FollowsTheStoreAndStoresEachChange) {
    const struct {
        std::optional<int> stored;
        bool on, plays;
    } cases[] = {{std::nullopt, true, true}, {0, true, true}, {1, false, false}, {7, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? *c.stored : -1);
        Music m(c.stored);
        EXPECT_EQ(m.toggle->isOn(), c.on);
        EXPECT_EQ(m.source->isPlaying(), c.plays);
        EXPECT_EQ(m.prefs.getInt(prefkey::MusicOnOff), c.stored.value_or(0));
    }
    Music m(0);
    run(m.world, 1.5f);
    const float at = m.source->time();
    m.toggle->setIsOn(false);
    EXPECT_EQ(m.prefs.getInt(prefkey::MusicOnOff), 1);
    EXPECT_FALSE(m.source->isPlaying());
    m.toggle->setIsOn(true);
    EXPECT_EQ(m.prefs.getInt(prefkey::MusicOnOff), 0);
    EXPECT_TRUE(m.source->isPlaying());
    EXPECT_NEAR(m.source->time(), at, 1e-4f) << "it goes on where it was paused";
}

// The music comes up to its volume in a second and holds there; a day's end takes it down at half
// a volume a second, and a paused house holds either fade where it is.
TEST(MusicSwitch, FadesInOverASecondAndOutWhileADayEnds) {
    Music m(0);
    run(m.world, 0.5f);
    EXPECT_NEAR(m.source->volume(), 0.1f, 0.01f);
    m.world.clock().setTimeScale(0);
    run(m.world, 1);
    EXPECT_NEAR(m.source->volume(), 0.1f, 0.01f);
    m.world.clock().setTimeScale(1);
    run(m.world, 1);
    EXPECT_FLOAT_EQ(m.source->volume(), musicToggle::kMaxVolume);
    m.music->PauseMusic = true;
    run(m.world, 0.2f);
    EXPECT_NEAR(m.source->volume(), 0.1f, 0.01f);
    run(m.world, 0.3f);
    EXPECT_EQ(m.source->volume(), 0);
}

TEST(MusicSwitch, ANightmarePlaysItsOwnPieceQuieter) {
    Music m(0, 1);
    EXPECT_EQ(m.source->clip(), m.dark.get());
    run(m.world, 2);
    EXPECT_FLOAT_EQ(m.source->volume(), musicToggle::kNightmareVolume);
}

// Switched on again before it has gone, it waits its whole time again from then, on game time.
TEST(SoundThatGoes, SwitchesItselfOffItsTimeAfterEachSwitchingOn) {
    World w;
    Object& o = w.create("Sting");
    auto& gone = o.add<disableSound>();
    gone.SetTime = 7;
    run(w, 3);
    o.setActive(false);
    o.setActive(true);
    run(w, 2);
    w.clock().setTimeScale(0);
    run(w, 10);
    EXPECT_TRUE(o.activeSelf()) << "paused, the time does not run out";
    w.clock().setTimeScale(1);
    run(w, 4.9f);
    EXPECT_TRUE(o.activeSelf());
    run(w, 0.2f);
    EXPECT_FALSE(o.activeSelf());
}

}  // namespace
}  // namespace nl
