// The front screen as it is built: the stored settings shown on its toggles, what a difficulty
// forces, the music, the pages fitting every screen, and the way into the house by taps alone.

#include <gtest/gtest.h>

#include <chrono>

#include "art/sound/menu_music.h"
#include "glass_fit.h"
#include "menu/loading_text.h"
#include "menu/menu_controller.h"
#include "menu/page_leaves.h"
#include "menu/save_toggle.h"
#include "menu/toggle_group.h"
#include "menu/who_hunts.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "scenes/scenes.h"
#include "shared/difficulty.h"
#include "shared/prefs_keys.h"

namespace nl {
namespace {

using namespace std::chrono;

// A fixed day outside December. The Christmas row is hidden in December, so tests that don't set
// today get the row shown whatever the real date is.
sys_days june() {
    return sys_days{year{2026} / June / 14};
}

// Opens the registered Menu scene and works it through toggles, fingers and frames. The store and
// today are members declared before the world, so they are destroyed after it: the world holds a
// pointer to the one and reads the other through its clock.
struct FrontScreen : ::testing::Test {
    Preferences prefs;
    sys_days today = june();
    std::unique_ptr<World> world;

    // May be called again within a test. The new world is built before the old one is dropped, and
    // the store carries over, so a second call acts like coming back to the menu later. References
    // taken from menu() or any() before such a call belong to the old world and must be fetched
    // again. Anything the menu should find stored has to be set before the call, because the scene
    // loads and runs its first frame here.
    void open(ivec2 screen = {1280, 720}) {
        // The clock reads today each time it is asked, so a test changes the date by assigning
        // today before open().
        world = std::make_unique<World>(WorldSetup{.prefs = &prefs, .wallClock = [this] { return today; }});
        input(*world).setScreenSize(screen);
        scenes::registerScenes(*world);
        world->loadScene("Menu");
        frame();
    }
    void frame() { world->frame(1.0f / 60); }
    // Runs whole frames of a sixtieth until their sum reaches s, so seconds(6.1f) is about 366
    // frames. Timers in the menu see ordinary short frames and not one long jump.
    void seconds(float s) {
        for (float t = 0; t < s; t += 1.0f / 60) frame();
    }
    MenuController& menu() { return *world->find("MenuController")->get<MenuController>(); }
    // Hidden objects are found too, which shown() depends on: it has to answer false for a control
    // on a put-away leaf, not fail to find it.
    Object& any(const char* path) {
        Object* o = world->findAny(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Asks about the whole chain of parents, so a control whose own flag is on still counts as not
    // shown while its page is hidden.
    bool shown(const char* path) { return any(path).activeInHierarchy(); }

    /// A finger down and up on the middle of a widget, a frame each, as a person taps.
    void tap(Object& o) {
        const vec2 at = o.get<Widget>()->screenRect().center();
        // The hit test must meet this very widget. A miss gives the empty string, which cannot
        // equal the object's name, so a covered control and an off-screen one both fail here. The
        // assertion leaves tap() alone and not the calling test, whose later checks still run.
        ASSERT_EQ(ui(*world).hit(at) ? ui(*world).hit(at)->object().name() : "", o.name())
            << o.name() << " is covered or off the screen";
        // Down and up carry the same id, so they count as one finger, and the frame between them
        // lets the press be handled before the release arrives.
        input(*world).push({.kind = InputEvent::Kind::FingerDown, .id = 7, .position = at});
        frame();
        input(*world).push({.kind = InputEvent::Kind::FingerUp, .id = 7, .position = at});
        frame();
    }
    void tap(const char* path) { tap(any(path)); }
};

// With nothing stored, the menu must settle on its defaults and also write them down during the
// first frame.
TEST_F(FrontScreen, AFreshStoreShowsNormalMediumAndNoOptionsAndPlaysTheNormalMusic) {
    open();
    MenuController& m = menu();
    EXPECT_TRUE(m.NormalToggle->isOn());
    // Each of these is checked by name, so a failure tells which toggle was on.
    for (Toggle* t :
         {m.EasyToggle.get(), m.HardToggle.get(), m.ExtremeToggle.get(), m.PracticeToggle.get(),
          m.ImpossibleToggle.get(), m.WithGuests.get(), m.ShotgunToggle.get(), m.ExtraTraps.get()})
        EXPECT_FALSE(t->isOn()) << t->object().name();
    EXPECT_TRUE(m.MediumToggle->isOn());
    EXPECT_FALSE(m.LowToggle->isOn() || m.HighToggle->isOn());
    EXPECT_TRUE(m.NormalText->activeSelf());
    EXPECT_FALSE(m.HardText->activeSelf() || m.ImpossibleText->activeSelf() || m.Impossible->activeSelf());
    // Sounds are compared by address: the source must hold the same clip object that the sound
    // function hands out.
    EXPECT_EQ(m.MusicMenu->clip(), sounds::menuMusic().get());
    EXPECT_TRUE(m.MusicMenu->isPlaying());

    // Stored from the first frame on, so the house reads what the menu shows.
    EXPECT_EQ(prefs.getInt(prefkey::Difficulty), 0);
    // Medium is stored as 0 and High as 2, so the numbers in the store do not run in the order of
    // quality.
    EXPECT_EQ(prefs.getInt(prefkey::GraphSettings), 0);
    EXPECT_EQ(prefs.getFloat(prefkey::MouseSens), 2.0f);
    EXPECT_EQ(prefs.getFloat(prefkey::GameVolume), 5.0f);

    // The buttons wait for the camera to come in from the door.
    EXPECT_FALSE(m.MenuButtons->activeSelf());
    // The buttons are still hidden after the first frame and must be up by 6.1 seconds. Tests that
    // tap them wait the same time first, or tap() would find nothing there.
    seconds(6.1f);
    EXPECT_TRUE(m.MenuButtons->activeSelf());
}

// Every key is written before open(), since the toggles take their state from the store while the
// scene starts.
TEST_F(FrontScreen, StoredSettingsComeBackOnTheToggles) {
    prefs.setInt(prefkey::Difficulty, 2);
    prefs.setInt(prefkey::WithGuests, 1);
    prefs.setInt(prefkey::GrampsShotgun, 1);
    prefs.setInt(prefkey::ExtraTraps, 1);
    prefs.setInt(prefkey::GraphSettings, 2);
    prefs.setInt(prefkey::NightMare, 1);
    prefs.setInt(prefkey::Intro, 1);
    open();
    MenuController& m = menu();
    EXPECT_TRUE(m.HardToggle->isOn());
    EXPECT_FALSE(m.NormalToggle->isOn());
    EXPECT_TRUE(m.WithGuests->isOn() && m.ShotgunToggle->isOn() && m.ExtraTraps->isOn());
    EXPECT_TRUE(m.HighToggle->isOn());
    EXPECT_TRUE(world->findAny("NightmareToggle")->get<Toggle>()->isOn());
    EXPECT_TRUE(world->findAny("IntroToggle")->get<Toggle>()->isOn());
    // The gun lies on the table because the guests and their shotgun are both stored as on; either
    // one alone is not enough.
    EXPECT_TRUE(m.ShotgunOnTable->activeSelf());
    EXPECT_TRUE(m.GSTips->activeSelf());
    EXPECT_FALSE(m.NormalTips->activeSelf());
    // About thirty more frames, because the menu writes the settings back as it runs. A toggle
    // that had started from its default would by now have overwritten the stored 2 with 0.
    seconds(0.5f);
    EXPECT_EQ(prefs.getInt(prefkey::Difficulty), 2);
    EXPECT_EQ(prefs.getInt(prefkey::GraphSettings), 2);
    EXPECT_EQ(prefs.getInt(prefkey::ExtraTraps), 1);
    EXPECT_EQ(prefs.getInt(prefkey::Intro), 1);
}

// Follows the order in which a forced option takes hold. The roof is locked in the frame that
// stores the new difficulty, the traps in the one after, so the checks between the two frames pin
// down that delay.
TEST_F(FrontScreen, ImpossibleLocksTheRoofAtOnceAndTheExtraTrapsAFrameLater) {
    open();
    MenuController& m = menu();
    m.ImpossibleToggle->setIsOn(true);
    frame();
    // Impossible is stored as 5. It has a toggle apart from the ordinary five, whose parent is
    // hidden while it is on.
    EXPECT_EQ(prefs.getInt(prefkey::Difficulty), 5);
    EXPECT_FALSE(m.DifficultyParent->activeSelf());
    EXPECT_TRUE(m.Impossible->activeSelf());
    EXPECT_TRUE(m.ImpossibleText->activeSelf());
    EXPECT_TRUE(m.RoofAccess->isOn());
    EXPECT_FALSE(m.RoofAccess->interactable);
    EXPECT_EQ(prefs.getInt(prefkey::RoofAccess), 1);
    // The traps follow what was stored in the frame before.
    EXPECT_FALSE(m.ExtraTraps->isOn());
    EXPECT_TRUE(m.ExtraTraps->interactable);
    frame();
    EXPECT_TRUE(m.ExtraTraps->isOn());
    EXPECT_FALSE(m.ExtraTraps->interactable);
    EXPECT_EQ(prefs.getInt(prefkey::ExtraTraps), 1);

    // Given up again: the five come back with the one chosen before, and the roof is free.
    m.ImpossibleToggle->setIsOn(false);
    frame();
    EXPECT_TRUE(m.DifficultyParent->activeSelf());
    EXPECT_TRUE(m.NormalToggle->isOn());
    EXPECT_EQ(prefs.getInt(prefkey::Difficulty), 0);
    EXPECT_TRUE(m.RoofAccess->interactable);
    // Leaving Impossible lifts the lock but does not undo the choice it forced: the roof stays on,
    // and the player may now switch it off.
    EXPECT_TRUE(m.RoofAccess->isOn());
}

// Extreme (3) forces the traps on and locks them. Going down to Hard (2) unlocks them without
// switching them off.
TEST_F(FrontScreen, ExtremeHoldsTheExtraTrapsAndHardLeavesThemOnButFree) {
    open();
    MenuController& m = menu();
    m.ExtremeToggle->setIsOn(true);
    frame();
    EXPECT_EQ(prefs.getInt(prefkey::Difficulty), 3);
    EXPECT_FALSE(m.NormalToggle->isOn());  // one at a time
    // The traps read the difficulty stored by the frame before, so the first frame stores 3 and
    // this second one applies it.
    frame();
    EXPECT_TRUE(m.ExtraTraps->isOn());
    EXPECT_FALSE(m.ExtraTraps->interactable);

    // Two frames again for the same delay: one to store 2, one to free the traps.
    m.HardToggle->setIsOn(true);
    frame();
    frame();
    EXPECT_EQ(prefs.getInt(prefkey::Difficulty), 2);
    EXPECT_TRUE(m.ExtraTraps->isOn());
    EXPECT_TRUE(m.ExtraTraps->interactable);
    EXPECT_EQ(prefs.getInt(prefkey::ExtraTraps), 1);
}

// The menu has no state for "nothing chosen": if none of the toggles is on, the frame picks
// Extreme and stores 3.
TEST_F(FrontScreen, WithNoDifficultyChosenExtremeStands) {
    open();
    MenuController& m = menu();
    // Switched off silently, so that none of the toggle's listeners reacts and the frame really
    // begins with no difficulty on.
    m.NormalToggle->setIsOnSilently(false);
    frame();
    EXPECT_TRUE(m.ExtremeToggle->isOn());
    EXPECT_EQ(prefs.getInt(prefkey::Difficulty), 3);
}

TEST_F(FrontScreen, TheShotgunRowAndTheTableGunFollowTheGuestsWhileTheChoiceIsStillStored) {
    open();
    MenuController& m = menu();
    // The row is the toggle's parent. Its own flag is read, so the answer does not depend on
    // whether the options page is open.
    Object& row = *m.ShotgunToggle->object().parent();
    EXPECT_FALSE(row.activeSelf());
    m.WithGuests->setIsOn(true);
    frame();
    EXPECT_TRUE(row.activeSelf());
    // Guests alone do not bring the gun: their shotgun has not been chosen yet.
    EXPECT_FALSE(m.ShotgunOnTable->activeSelf());
    m.ShotgunToggle->setIsOn(true);
    frame();
    EXPECT_TRUE(m.ShotgunOnTable->activeSelf());
    EXPECT_TRUE(m.GSTips->activeSelf() && !m.NormalTips->activeSelf());

    m.WithGuests->setIsOn(false);
    frame();
    EXPECT_FALSE(row.activeSelf());
    EXPECT_FALSE(m.ShotgunOnTable->activeSelf());
    // Sending the guests away stores 0 for them but leaves the shotgun's 1 alone. The gun leaves
    // the table because it needs both values, not because its own was cleared.
    EXPECT_EQ(prefs.getInt(prefkey::WithGuests), 0);
    EXPECT_EQ(prefs.getInt(prefkey::GrampsShotgun), 1);
}

// Without the guests their shotgun's row is hidden, and the traps close up under the guests' row
// instead of leaving an empty slot; with them the traps go back under the shotgun.
TEST_F(FrontScreen, TheTrapsRowClosesUpUnderTheGuestsWhileTheShotgunRowIsHidden) {
    open();
    MenuController& m = menu();
    // The page is switched on directly and given a frame before anything is measured.
    m.OptionsButton->setActive(true);
    frame();
    // Gives the same answer whichever way y runs and whichever row comes first. Rows at y 100 and
    // 160, each 40 high, give max(100, 160) - min(140, 200) = 20, and swapping them changes
    // nothing. Overlapping rows give a negative number.
    const auto between = [](const Toggle& upper, const Toggle& lower) {
        const Rect a = upper.get<Widget>()->screenRect(), b = lower.get<Widget>()->screenRect();
        return std::max(a.y, b.y) - std::min(a.y + a.height, b.y + b.height);  // the space between them
    };
    // With the shotgun hidden, this is the spacing of two neighbouring rows, and it serves below
    // as the measure for the full list.
    const float gap = between(*m.WithGuests, *m.ExtraTraps);
    EXPECT_GT(gap, 0);
    // A slot left empty would add at least a whole row's height to the gap, so half a height tells
    // the two layouts apart on any font or row size.
    EXPECT_LT(gap, m.WithGuests->get<Widget>()->screenRect().height / 2) << "a row's slot stands empty";

    // Now the shotgun stands between them, and both gaps must match the earlier one. Half a pixel
    // is allowed for rounding.
    m.WithGuests->setIsOn(true);
    frame();
    EXPECT_NEAR(between(*m.WithGuests, *m.ShotgunToggle), gap, 0.5f);
    EXPECT_NEAR(between(*m.ShotgunToggle, *m.ExtraTraps), gap, 0.5f);
}

// The mission says who hunts the player tonight: on Practice the brothers stay away, and the guests
// are named only when they come.
TEST_F(FrontScreen, TheMissionNamesOnlyThoseWhoHuntTonight) {
    const struct {
        Difficulty level;
        bool guests;
        bool brothersHunt;
    } cases[] = {{Difficulty::Normal, false, true},
                 {Difficulty::Normal, true, true},
                 {Difficulty::Impossible, true, true},
                 {Difficulty::Practice, false, false},
                 {Difficulty::Practice, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << int(c.level) << ", guests " << c.guests);
        // Both keys are written for each case, since the store is shared by all of them and would
        // otherwise carry the last case over. open() then builds a new menu that reads them.
        prefs.setInt(prefkey::Difficulty, int(c.level));
        prefs.setInt(prefkey::WithGuests, c.guests ? 1 : 0);
        open();
        // Goes straight to the mission page by the controller's own call; the way there by taps
        // has its own test.
        menu().Continue(0);
        frame();
        ASSERT_TRUE(menu().MissionScreen->activeSelf());
        const std::string said = any("WhoHunts").get<Text>()->text;
        // Each phrase is checked in both directions: it must be there when expected and absent
        // when not. The brothers' two phrases exclude each other, so every text has exactly one of
        // them.
        EXPECT_EQ(said.find("Bob and Buck hunt") != std::string::npos, c.brothersHunt) << said;
        EXPECT_EQ(said.find("stay away") != std::string::npos, !c.brothersHunt) << said;
        EXPECT_EQ(said.find("Morva") != std::string::npos, c.guests) << said;
    }
}

// Nightmare swaps the clip of one and the same source, in both directions. Playing is checked
// after each swap, since a new clip that was not started would leave the menu silent.
TEST_F(FrontScreen, TheMusicFollowsTheNightmareInTheSameFrame) {
    open();
    MenuController& m = menu();
    Toggle& nightmare = *world->findAny("NightmareToggle")->get<Toggle>();
    nightmare.setIsOn(true);
    frame();
    EXPECT_EQ(prefs.getInt(prefkey::NightMare), 1);
    EXPECT_EQ(m.MusicMenu->clip(), sounds::nightmareMenuMusic().get());
    EXPECT_TRUE(m.MusicMenu->isPlaying());
    nightmare.setIsOn(false);
    frame();
    EXPECT_EQ(m.MusicMenu->clip(), sounds::menuMusic().get());
    EXPECT_TRUE(m.MusicMenu->isPlaying());
}

TEST_F(FrontScreen, InDecemberTheChristmasRowIsHidden) {
    today = sys_days{year{2026} / December / 3};
    open();
    EXPECT_FALSE(menu().ChristmasToggle->activeSelf());
    // The date is changed before the second open(), so a newly built menu decides about the row
    // again.
    today = june();
    open();
    EXPECT_TRUE(menu().ChristmasToggle->activeSelf());
}

// This option is stored the other way round: 0 or no key means music on, 1 means off.
TEST_F(FrontScreen, TheHouseMusicOptionStoresNoughtForOn) {
    open();
    Toggle& music = *world->findAny("HouseMusicToggle")->get<Toggle>();
    EXPECT_TRUE(music.isOn());  // an absent key is music on
    // No frame is run before the check, so the value must be stored at the moment of the change.
    music.setIsOn(false);
    EXPECT_EQ(prefs.getInt(prefkey::MusicOnOff), 1);
}

TEST_F(FrontScreen, ATapOnTheChosenDifficultyKeepsIt) {
    open();
    seconds(6.1f);
    tap("YesButton");
    // Yes leads to the options after some movement, and tap() insists that its target is
    // uncovered, so the test lets that finish first.
    seconds(3);
    // A plain toggle would flip off under this tap. That would leave no difficulty on, which the
    // menu turns into Extreme.
    tap("NormalToggle");
    EXPECT_TRUE(menu().NormalToggle->isOn());
    tap("HardToggle");
    EXPECT_TRUE(menu().HardToggle->isOn());
    EXPECT_FALSE(menu().NormalToggle->isOn());
    EXPECT_EQ(prefs.getInt(prefkey::Difficulty), 2);
}

// No does not quit at once: the bars show right after the tap, and the quit request follows within
// 2.5 seconds.
TEST_F(FrontScreen, NoShutsTheBarsAndQuits) {
    open();
    seconds(6.1f);
    tap("NoButton");
    EXPECT_TRUE(shown("PrisonBar"));
    EXPECT_FALSE(world->quitRequested());
    seconds(2.5f);
    EXPECT_TRUE(world->quitRequested());
    // The log may hold other lines as well, so it is searched for the message and not compared as
    // a whole.
    bool said = false;
    for (const std::string& line : world->events().log) said = said || line == "Quit!";
    EXPECT_TRUE(said);
}

// Every control of every page and leaf, at the smallest and the usual screens of each shape, lies
// on the screen, is a fingertip each way, is the thing a finger there meets, and overlaps no other.
TEST_F(FrontScreen, EveryControlFitsAndCanBeHitOnEveryScreen) {
    for (ivec2 screen : glassfit::kScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        prefs.setInt(prefkey::WithGuests, 1);  // the shotgun's row shown too
        open(screen);
        MenuController& m = menu();
        for (Object* page :
             {m.MenuButtons.get(), m.OptionsButton.get(), m.MissionScreen.get(), m.TipScreen.get()}) {
            // Exactly one page is on at a time, so the controls of another page neither cover this
            // one's nor count as overlaps.
            for (Object* other :
                 {m.MenuButtons.get(), m.OptionsButton.get(), m.MissionScreen.get(), m.TipScreen.get()})
                other->setActive(other == page);
            frame();
            SCOPED_TRACE(page->name());
            glassfit::expectThumbFit(*world, glassfit::shownControls(*world));
        }
        // Impossible puts its warning where the ordinary five stood.
        m.TipScreen->setActive(false);
        m.OptionsButton->setActive(true);
        m.ImpossibleToggle->setIsOn(true);
        frame();
        glassfit::expectThumbFit(*world, glassfit::shownControls(*world));
        m.OptionsButton->setActive(false);
        m.Extra();
        frame();
        auto& leaves = *m.ExtrasPage->get<PageLeaves>();
        // The loop below shows leaves 0 and 1 by number, so the count is made certain first.
        ASSERT_EQ(leaves.leaves.size(), 2u);
        for (int leaf = 0; leaf < 2; ++leaf) {
            leaves.show(leaf);
            frame();
            SCOPED_TRACE(testing::Message() << "extras, leaf " << leaf);
            glassfit::expectThumbFit(*world, glassfit::shownControls(*world));
        }
    }
}

// The pages leave some of the hall round them even on the squarest screen, so that none runs to its
// edges.
TEST_F(FrontScreen, EveryPageKeepsAMarginOnEveryScreen) {
    for (ivec2 screen : glassfit::kScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        open(screen);
        MenuController& m = menu();
        // The margin grows with the screen's height: 20 at 720, 10 at 360. It is demanded at the
        // left and right; above and below, a page has only to stay on the screen.
        const float margin = 20 * float(screen.y) / 720;
        for (Object* page :
             {m.OptionsButton.get(), m.MissionScreen.get(), m.TipScreen.get(), m.ExtrasPage.get()}) {
            const Rect r = page->get<Widget>()->screenRect();
            EXPECT_TRUE(r.x >= margin && r.y >= 0 && r.x + r.width <= float(screen.x) - margin &&
                        r.y + r.height <= float(screen.y))
                << page->name() << " runs to the screen's edges";
        }
    }
}

// Every option is on one leaf of the extras or the other, and a tab shows its own leaf.
TEST_F(FrontScreen, TheExtrasTabsShowTheirLeafAndEveryOptionIsOnOne) {
    open();
    menu().Extra();
    frame();
    // Takes in the options of both leaves, the hidden one included, so its size is the total the
    // two counts must add up to.
    const std::vector<SaveToggle*> options = world->componentsOf<SaveToggle>();
    ASSERT_FALSE(options.empty());
    auto shownOptions = [&] {
        int n = 0;
        // Adds one for each option whose toggle is visible through all its parents; an option
        // without a toggle adds nothing.
        for (SaveToggle* o : options) n += o->ToggleObject && o->ToggleObject->activeInHierarchy();
        return n;
    };
    const int first = shownOptions();
    EXPECT_TRUE(shown("ExtrasPage/IntroToggle")) << "the extras open on the first leaf";
    tap("HouseTab");
    EXPECT_FALSE(shown("ExtrasPage/IntroToggle"));
    EXPECT_TRUE(shown("ExtrasPage/SensitivitySlider"));
    // The first leaf was counted before the tab was tapped and the second is counted now. Seven on
    // one and five on the other would need twelve options in all: one on neither leaf makes the
    // sum too small, one shown on both makes it too large.
    EXPECT_EQ(first + shownOptions(), static_cast<int>(options.size()));
    tap("NightTab");
    EXPECT_TRUE(shown("ExtrasPage/IntroToggle"));
    // Back and in again: the first leaf.
    tap("HouseTab");
    // Left while the second leaf is open, so coming back to the first proves that the extras reset
    // it.
    tap("BackButton");
    menu().Extra();
    frame();
    EXPECT_TRUE(shown("ExtrasPage/IntroToggle"));
}

// From an empty store to the house with nothing but fingers, on a small wide screen. The waits
// give the buttons and the options time to come up, since each tap needs its target uncovered.
TEST_F(FrontScreen, TapsAloneTakeAFreshStartIntoTheHouse) {
    open({800, 360});
    seconds(6.1f);
    tap("YesButton");
    seconds(2.6f);
    tap("PracticeToggle");
    tap("GoOnButton");
    EXPECT_TRUE(shown("MissionScreen"));
    tap("TipsButton");
    EXPECT_TRUE(shown("TipScreen"));
    tap("TipScreen/GoInButton");
    EXPECT_TRUE(shown("LoadingScreen"));
    // The scene change may take a few frames, and the loop allows five. It also ends when they run
    // out, so the scene's name is checked again after it.
    for (int i = 0; i < 5 && world->sceneName() != "Scene"; ++i) frame();
    EXPECT_EQ(world->sceneName(), "Scene");
    // Practice is stored as 4, so the choice made by tap has survived the change of scene.
    EXPECT_EQ(prefs.getInt(prefkey::Difficulty), 4);
}

// ---- the pieces on their own ------------------------------------------------------------------

struct Pieces : ::testing::Test {
    // Declared before the world, which is given its address.
    Preferences prefs;
    World world{WorldSetup{.prefs = &prefs}};
};

TEST_F(Pieces, TheLoadingDotsCountUpOnceASecondAndAnUnknownStyleStopsThem) {
    Texture tex("t", 1, 1);
    // The sprites share one tiny texture, since they are told apart by address and not by picture.
    Sprite s0("0", &tex), s1("1", &tex), s2("2", &tex), s3("3", &tex);
    Object& o = world.create("Loading");
    auto& img = o.add<Image>();
    img.sprite = &s0;
    auto& text = o.add<LoadingText>();
    text.Loading0 = &s0;
    text.Loading1 = &s1;
    text.Loading2 = &s2;
    text.Loading3 = &s3;
    text.based = &img;
    // The picture starts on s0, so the first change brings s1, and after s3 the count wraps to s0.
    const Sprite* seen[] = {&s1, &s2, &s3, &s0, &s1};
    for (const Sprite* want : seen) {
        // Each pass lasts 1.1 seconds: one frame of 0.1 and ten more. The checks fall at 1.1, 2.2,
        // 3.3, 4.4 and 5.5 seconds, where one to five changes are due, and the spare tenths never
        // add up to a sixth.
        world.frame(0.5f * 0.2f);  // no change within the second
        for (int i = 0; i < 10; ++i) world.frame(0.1f);
        EXPECT_EQ(img.sprite.get(), want);
    }
    text.TextStyle = 7;
    const Sprite* before = img.sprite.get();
    // Three seconds, in which a known style would have changed the picture about three times.
    for (int i = 0; i < 30; ++i) world.frame(0.1f);
    EXPECT_EQ(img.sprite.get(), before);
}

TEST_F(Pieces, AGroupKeepsOneOnAndHoldsTheChosenOne) {
    Object& o = world.create("Group");
    auto& group = o.add<ToggleGroup>();
    Toggle* t[3];
    // The reference is to the array's slot, so each new toggle is kept in t as well as in the
    // group's list.
    for (auto*& one : t) {
        one = &world.create("T", &o).add<Toggle>();
        group.toggles.push_back(one);
    }
    group.bind();
    t[0]->setIsOn(true);
    // Both are switched on with no frame between, and the later one must win.
    t[2]->setIsOn(true);
    world.frame(0.02f);
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[2]->isOn());
    // The chosen toggle is locked so that a tap cannot switch it off and leave none on; the others
    // stay free to take over.
    EXPECT_FALSE(t[2]->interactable);
    EXPECT_TRUE(t[0]->interactable && t[1]->interactable);
}

}  // namespace
}  // namespace nl
