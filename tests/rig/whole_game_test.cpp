// Whole games as a person plays them: from the front screen with no preferences kept, by taps alone,
// through a night to an ending and back to the menu; what was chosen on the front screen is there
// after a restart, and each new game lays the next layout; and a death in the middle of a night
// loses nothing the night needs.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "menu/settings_sliders.h"
#include "platform/ui/ui.h"
#include "player/interact_inventory.h"
#include "rig/rig.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"
#include "shared/cast.h"
#include "shared/items.h"
#include "shared/names.h"

namespace nl::rig {
namespace {

namespace fs = std::filesystem;

bool ok(const std::string& answer) {
    return answer.rfind(R"({"ok":true)", 0) == 0;
}

/// A folder of its own for the test's preferences file, which is not there yet.
struct Kept {
    fs::path dir, file;
    Kept() {
        dir = fs::path(testing::TempDir()) /
              fmt::format("rig-whole-{}-{}", getpid(),
                          testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "preferences";
    }
    ~Kept() { fs::remove_all(dir); }
};

Options onAScreen(const fs::path& prefs, ivec2 size = {1280, 720}) {
    Options o;
    o.size = size;
    o.prefsFile = prefs.string();
    return o;
}

/// Runs each command and fails the test on the first that the rig refuses.
void does(Rig& rig, std::initializer_list<std::string> commands) {
    for (const std::string& c : commands) {
        const std::string answer = rig.run(c);
        ASSERT_TRUE(ok(answer)) << c << ": " << answer;
    }
}

/// From the front screen into the house as it was last set: yes to the question, on past the
/// mission.
void startANight(Rig& rig) {
    does(rig, {"load Menu", "wait 6.2", "tap YesButton", "wait 2.6", "tap GoOnButton",
               "tap MissionScreen/GoInButton", "wait 1"});
    ASSERT_EQ(rig.world().sceneName(), names::HouseScene);
}

/// A whole night takes many minutes under the sanitizers, as the rig's other nights do; the release
/// pass plays it.
bool underTheSanitizers() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

/// The layout the night laid, 1 to 6; 0 for none.
int laidLayout(Rig& rig) {
    int laid = 0;
    for (int n = 0; n < 6; ++n)
        if (const Object* holder = rig.world().findAny(names::Presets[n]); holder && holder->activeSelf())
            laid = n + 1;
    return laid;
}

TEST(WholeGame, AFirstStartIsPlayedByTapsToAnEndingAndTheNextGameLaysTheNextLayout) {
    if (underTheSanitizers()) GTEST_SKIP() << "a whole night";
    const Kept kept;
    ASSERT_FALSE(fs::exists(kept.file));
    {
        Rig rig(onAScreen(kept.file), scenes::registerScenes);
        // Practice, and the opening skipped: he knows the story.
        does(rig, {"load Menu", "wait 6.2", "tap YesButton", "wait 2.6", "tap PracticeToggle",
                   "tap ExtrasButton", "tap IntroToggle", "tap BackButton"});
        // Twice he looks round the house and goes back to the menu from the pause panel: each new game
        // lays the next layout.
        for (int game = 1; game <= 2; ++game) {
            ASSERT_NO_FATAL_FAILURE(startANight(rig));
            EXPECT_EQ(laidLayout(rig), game);
            does(rig, {"wait 5", "tap PauseButton", "tap MainMenuButton", "tap YesButton", "wait 1"});
            ASSERT_EQ(rig.world().sceneName(), names::MenuScene);
        }
        ASSERT_NO_FATAL_FAILURE(startANight(rig));
        EXPECT_EQ(laidLayout(rig), 3);
        const std::string won = rig.run("solve cellar");
        EXPECT_TRUE(ok(won)) << won;
        EXPECT_EQ(rig.world().sceneName(), names::MenuScene) << "the ending hands over to the menu";
    }
    // The game started again: the choices stand on the front screen and the fourth layout comes.
    Rig again(onAScreen(kept.file), scenes::registerScenes);
    does(again, {"load Menu"});
    EXPECT_NE(again.run("show PracticeToggle").find(R"("on":true)"), std::string::npos);
    EXPECT_NE(again.run("show IntroToggle").find(R"("on":true)"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(startANight(again));
    EXPECT_EQ(laidLayout(again), 4);
}

// Every choice of the front screen that the menu's own test does not already take through a restart:
// each switched away from how a first start shows it, then read on the front screen of a new start.
TEST(WholeGame, EveryOtherChoiceAndBothSlidersAreThereAfterARestart) {
    const char* const choices[] = {
        "ExtraTraps",         "RoofAccessToggle", "HouseMusicToggle", "ChristmasToggle", "MirrorToggle",
        "ItemsToggle",        "OutlinesToggle",   "SlingshotToggle",  "MomSpiderToggle", "WyvessaOnOffToggle",
        "ShotgunOnOffToggle", "CCTVToggle",       "TamselToggle"};
    const char* const sliders[] = {"SensitivitySlider", "VolumeSlider"};
    const Kept kept;
    std::map<std::string, bool> chosen;
    std::map<std::string, float> set;
    {
        Rig rig(onAScreen(kept.file, {800, 360}), scenes::registerScenes);
        does(rig, {"load Menu", "wait 6.2", "tap YesButton", "wait 2.6", "tap ExtrasButton"});
        World& w = rig.world();
        // A row on the other leaf of the page is reached by turning to it, where the page has leaves.
        auto bringUp = [&](const char* name) {
            for (const char* tab : {"NightTab", "HouseTab"})
                if (!w.findAny(name)->activeInHierarchy() && w.findAny(tab))
                    does(rig, {fmt::format("tap {}", tab)});
        };
        for (const char* c : choices) {
            if (std::string(c) == "ExtraTraps") continue;
            bringUp(c);
            const bool was = w.findAny(c)->get<Toggle>()->isOn();
            does(rig, {fmt::format("tap {}", c)});
            chosen[c] = w.findAny(c)->get<Toggle>()->isOn();
            EXPECT_NE(chosen[c], was) << c;
        }
        for (const char* s : sliders) {
            bringUp(s);
            const Rect r = w.findAny(s)->get<Widget>()->screenRect();
            const vec2 at{r.x + r.width * 0.8f, r.y + r.height / 2};
            does(rig, {fmt::format("finger 5 down {} {}", at.x, at.y),
                       fmt::format("finger 5 up {} {}", at.x, at.y)});
            set[s] = w.findAny(s)->get<Slider>()->value();
        }
        does(rig, {"tap BackButton", "tap ExtraTraps"});
        chosen["ExtraTraps"] = w.findAny("ExtraTraps")->get<Toggle>()->isOn();
        EXPECT_TRUE(chosen["ExtraTraps"]);
        does(rig, {"tap GoOnButton", "tap MissionScreen/GoInButton", "wait 1"});
    }
    Rig again(onAScreen(kept.file, {800, 360}), scenes::registerScenes);
    does(again, {"load Menu", "wait 1"});
    for (const auto& [name, on] : chosen)
        EXPECT_EQ(again.world().findAny(name)->get<Toggle>()->isOn(), on) << name;
    for (const auto& [name, value] : set)
        EXPECT_NEAR(again.world().findAny(name)->get<Slider>()->value(), value, 1e-3f) << name;
    EXPECT_GT(set["SensitivitySlider"], Sensitivity::kDefault + 1) << "set well away from where it starts";
    EXPECT_GT(set["VolumeSlider"], GameVolume::kDefault + 1);
}

bool inTheCage(Rig& rig) {
    const vec3 p = rig.world().find(names::Player)->transform().position();
    const scenes::house::plan::Rect c = scenes::house::plan::kCage;
    return p.x > c.x0 && p.x < c.x1 && p.z > c.z0 && p.z < c.z1;
}

// On Normal, with the brothers awake: the screwdriver the night needs is in his hand and the crowbar
// in his pocket when Bob catches him. He wakes on the next day with the crowbar still in his pocket
// (it opens the cage, should he wake in it), finds the screwdriver where he fell, and the night is
// still won. The rest of the night is played with the brothers sent away, as on Practice: it is the
// death that is on trial.
TEST(WholeGame, ADeathMidNightDropsTheHeldThingWhereItCanBeFetchedAndTheNightIsStillWon) {
    if (underTheSanitizers()) GTEST_SKIP() << "a whole night";
    Rig rig({}, scenes::registerScenes);
    // The opening leaves the crowbar in his hand; the screwdriver sends it to his pocket.
    does(rig, {"pref DifficultyData 0", "pref Intro 0", "pref randomNR 3", "load Scene"});
    does(rig, {"use Preset4/ScrewDriver"});
    const InteractInventory& hub = *rig.world().find(names::GameController)->get<InteractInventory>();
    auto shows = [&](const char* slot, const char* sprite) {
        return rig.run(fmt::format("show {}", slot)).find(fmt::format(R"("sprite":"{}")", sprite)) !=
               std::string::npos;
    };
    auto holds = [&](const char* sprite) { return shows("Place3", sprite); };
    ASSERT_TRUE(holds("ScrewDriver"));
    ASSERT_TRUE(shows("Place1", "Crowbar"));

    // He goes looking for Bob until Bob has him.
    vec3 fellAt{0};
    for (int tries = 0; tries < 40 && !hub.CantInteract; ++tries) {
        rig.run(fmt::format("walk {}", cast::kNames[0]));
        fellAt = rig.world().find(names::Player)->transform().position();
        rig.run("wait 0.5");
    }
    ASSERT_TRUE(hub.CantInteract) << "Bob never caught him";
    for (int i = 0; i < 60 && hub.CantInteract; ++i) rig.run("wait 1");
    ASSERT_FALSE(hub.CantInteract) << "no new day came";
    EXPECT_TRUE(holds("Empty")) << "the death took the screwdriver out of his hand";
    EXPECT_TRUE(shows("Place1", "Crowbar")) << "what was in his pockets stays there";
    if (inTheCage(rig)) does(rig, {"tap Place1", "use BurDoor", "wait 2", "walk CageRoom"});

    std::vector<Object*> lying;
    for (Object* o : rig.world().findAllWithTag(itemInfo(ItemKind::ScrewDriver).tag))
        if (o->activeInHierarchy()) lying.push_back(o);
    ASSERT_EQ(lying.size(), 1u) << "one screwdriver in the house, the one he dropped";
    // He is drawn in to the brother and falls at his feet, so the thing drops a body's length or so
    // from where the catch began, and may roll on a little.
    EXPECT_LT(glm::distance(lying[0]->transform().position(), fellAt), 4.0f) << "it lies where he fell";

    for (const char* brother : {cast::kNames[0], cast::kNames[1]})
        does(rig, {fmt::format("hide {}", brother)});
    const std::string fetched = rig.run(fmt::format("use {}", lying[0]->path()));
    ASSERT_TRUE(ok(fetched)) << fetched;
    EXPECT_TRUE(holds("ScrewDriver"));
    const std::string won = rig.run("solve front");
    EXPECT_TRUE(ok(won)) << won;
}

}  // namespace
}  // namespace nl::rig
