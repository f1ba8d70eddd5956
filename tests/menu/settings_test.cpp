/*
 * Runs the menu's settings controls against a preferences store, each in a bare world without the
 * menu scene. A control reads the store when its world runs its first frame, so the tests set keys
 * and wire components before calling frame(). Afterwards they change a slider, a toggle or the
 * store itself and look at what is stored, shown or applied, with or without another frame, since
 * some effects are immediate and others wait for one. Replacing the world while keeping the store
 * plays the part of leaving the menu and coming back.
 */
#include <gtest/gtest.h>

#include "menu/game_quality.h"
#include "menu/save_toggle.h"
#include "menu/settings_sliders.h"
#include "platform/audio/audio.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "shared/prefs_keys.h"

namespace nl {
namespace {

/// The store outlives the page, as it does when the menu is left and entered again.
struct MenuTest : ::testing::Test {
    // Has to stand before the world, whose initialiser calls fresh() and hands out this store's
    // address.
    Preferences prefs;
    std::unique_ptr<World> world = fresh();

    std::unique_ptr<World> fresh() { return std::make_unique<World>(WorldSetup{.prefs = &prefs}); }
    void frame() { world->frame(0.02f); }

    Slider& slider(float lo, float hi) {
        auto& s = world->create("Slider").add<Slider>();
        s.minValue = lo;
        s.maxValue = hi;
        return s;
    }
    /// The settings page: both sliders, 0 to 10.
    void settingsPage() {
        // The component is added first and given its slider afterwards, so the page must be
        // complete before the first frame() makes use of it.
        world->create("Sensitivity").add<Sensitivity>().SensitivitySlider = slider(0, 10);
        world->create("Volume").add<GameVolume>().volumeSlider = slider(0, 10);
    }
    // Reads the slider and not the store, so a test can tell what the player sees from what is
    // saved. The name must be "Sensitivity" or "Volume", as settingsPage() creates them.
    float shown(const char* name) {
        Object* o = world->find(name);
        if (auto* s = o->get<Sensitivity>()) return s->SensitivitySlider->value();
        return o->get<GameVolume>()->volumeSlider->value();
    }
};

using MenuSliders = MenuTest;
using MenuQuality = MenuTest;
using MenuSaveToggle = MenuTest;

TEST_F(MenuSliders, AFreshStoreShowsAndStoresTheDefaultsAtOnce) {
    settingsPage();
    frame();
    EXPECT_EQ(shown("Sensitivity"), 2.0f);
    EXPECT_EQ(shown("Volume"), 5.0f);
    EXPECT_EQ(prefs.getFloat(prefkey::MouseSens), 2.0f);
    EXPECT_EQ(prefs.getFloat(prefkey::GameVolume), 5.0f);
    // The slider's value goes to the master volume unscaled: 5 on a slider of 0 to 10 is a volume
    // of 5.
    EXPECT_EQ(audio(*world).masterVolume(), 5.0f);
}

TEST_F(MenuSliders, StoredValuesShowAndAZeroComesBackAsTheDefault) {
    prefs.setFloat(prefkey::MouseSens, 3.5f);
    prefs.setFloat(prefkey::GameVolume, 8.0f);
    settingsPage();
    frame();
    EXPECT_EQ(shown("Sensitivity"), 3.5f);
    EXPECT_EQ(shown("Volume"), 8.0f);
    EXPECT_EQ(audio(*world).masterVolume(), 8.0f);

    // Dragged to the bottom: stored as it is, and the volume follows in the same frame.
    world->find("Sensitivity")->get<Sensitivity>()->SensitivitySlider->setValue(0);
    world->find("Volume")->get<GameVolume>()->volumeSlider->setValue(0);
    frame();
    EXPECT_EQ(prefs.getFloat(prefkey::MouseSens), 0.0f);
    EXPECT_EQ(audio(*world).masterVolume(), 0.0f);

    // The store still holds both zeros. A page that starts on 0 treats it like a missing value and
    // shows 2 and 5, so a zero lasts only as long as the page it was set on.
    world = fresh();
    settingsPage();
    frame();
    EXPECT_EQ(shown("Sensitivity"), 2.0f);
    EXPECT_EQ(shown("Volume"), 5.0f);
}

TEST_F(MenuQuality, TheStoredChoicePicksTheLevelAndOtherNumbersLeaveIt) {
    world->create("Quality").add<GameQuality>();
    RenderSettings& render = renderSettings(*world);
    struct Case {
        int stored, level;
    };
    // 7 follows 2, so "unchanged" is told from "Medium".
    for (Case c : {Case{1, 0}, Case{0, 1}, Case{2, 2}, Case{7, 2}}) {
        prefs.setInt(prefkey::GraphSettings, c.stored);
        frame();
        EXPECT_EQ(render.qualityLevel(), c.level) << c.stored;
    }
    // The level is already 2 here, so going from the stored 7 back to 2 must not count as a change
    // either.
    const auto changes = render.qualityChanges();
    prefs.setInt(prefkey::GraphSettings, 2);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(render.qualityChanges(), changes) << "setting the same level again every frame changes nothing";
}

// References into a world: they are good until that world is replaced or the part itself is
// destroyed.
struct Option {
    SaveToggle& control;
    Toggle& toggle;
    Object& shown;
};

// Builds a toggle, the option that stores it under one key, and an extra object that is shown
// while the stored value equals onValue. authoredOn is the state the page was drawn with, set
// silently so that it does not pass for a player's change. Call it before the first frame, when
// the option reads the store.
Option option(World& w, bool authoredOn, int onValue, int offValue) {
    Object& o = w.create("Option");
    auto& toggle = o.add<Toggle>();
    toggle.setIsOnSilently(authoredOn);
    auto& control = o.add<SaveToggle>();
    control.ToggleObject = o;
    control.savedPrefs = prefkey::Mirror;
    control.onValue = onValue;
    control.offValue = offValue;
    control.ActiveOrDisable = true;
    Object& extra = w.create("Extra");
    control.ActiveOrDisableObject = extra;
    return {control, toggle, extra};
}

TEST_F(MenuSaveToggle, AStoredOnStartsOnAndSwitchingOffStoresAtOnce) {
    prefs.setInt(prefkey::Mirror, 1);
    // Drawn off while the store says on, so the toggle can only come up on by reading the store.
    Option o = option(*world, false, 1, 0);
    frame();
    EXPECT_TRUE(o.toggle.isOn());
    EXPECT_TRUE(o.shown.activeSelf());

    o.toggle.setIsOn(false);
    // Checked without a frame: the toggle's change is stored at once, while the extra object
    // catches up in the next frame.
    EXPECT_EQ(prefs.getInt(prefkey::Mirror), 0);
    EXPECT_TRUE(o.shown.activeSelf());
    frame();
    EXPECT_FALSE(o.shown.activeSelf());

    // The object follows the store, whoever writes it.
    prefs.setInt(prefkey::Mirror, 1);
    frame();
    EXPECT_TRUE(o.shown.activeSelf());
}

TEST_F(MenuSaveToggle, AnAbsentKeyReadsOffAndIsStored) {
    // Drawn on with nothing stored. The missing key reads as 0, which is this option's offValue,
    // so the toggle goes off and the 0 is written.
    Option o = option(*world, true, 1, 0);
    frame();
    EXPECT_FALSE(o.toggle.isOn());
    EXPECT_TRUE(prefs.has(prefkey::Mirror));
    EXPECT_EQ(prefs.getInt(prefkey::Mirror), 0);
}

// A value that is neither on nor off keeps the toggle as the page drew it and stores nothing until
// the player changes it.
TEST_F(MenuSaveToggle, AValueThatIsNeitherLeavesTheToggleAsDrawn) {
    for (bool authoredOn : {false, true}) {
        SCOPED_TRACE(authoredOn);
        world = fresh();
        // Set anew in each pass, because the pass before ended by storing 3 or 0. With 3 for on
        // and 0 for off, 1 is neither.
        prefs.setInt(prefkey::Mirror, 1);
        Option o = option(*world, authoredOn, 3, 0);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(o.toggle.isOn(), authoredOn);
        EXPECT_EQ(prefs.getInt(prefkey::Mirror), 1);
        EXPECT_FALSE(o.shown.activeSelf());

        // Drawn off, the toggle goes on, stores 3 and shows the extra object; drawn on, it goes
        // off, stores 0 and keeps it hidden.
        o.toggle.setIsOn(!authoredOn);
        frame();
        EXPECT_EQ(prefs.getInt(prefkey::Mirror), authoredOn ? 0 : 3);
        EXPECT_EQ(o.shown.activeSelf(), !authoredOn);
    }
}

TEST_F(MenuSaveToggle, AToggleThatOutlivesItsOptionStoresNothing) {
    Option o = option(*world, false, 1, 0);
    Object& toggleObject = world->create("Lone");
    auto& lone = toggleObject.add<Toggle>();
    // Swapped before the first frame, so the option takes up the lone toggle, which sits on an
    // object of its own and survives the option.
    o.control.ToggleObject = toggleObject;
    frame();
    world->destroy(o.control);
    frame();
    lone.setIsOn(true);
    // The 0 was written in the first frame for the missing key. A toggle still tied to the
    // destroyed option would have made it 1.
    EXPECT_EQ(prefs.getInt(prefkey::Mirror), 0);
}

}  // namespace
}  // namespace nl
