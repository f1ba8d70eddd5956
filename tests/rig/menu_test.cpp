// The front screen from a first start, by taps alone, into the house; and what was chosen there is
// on the toggles again when the game is started the next time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform/preferences/preferences.h"
#include "rig/rig.h"
#include "scenes/scenes.h"
#include "shared/prefs_keys.h"

namespace nl::rig {
namespace {

namespace fs = std::filesystem;

// What one run of the rig leaves behind: its exit status, and its standard output cut into lines,
// so that answers can be picked by position.
struct Played {
    int status;
    std::vector<std::string> answers;
};

// Each call is a fresh start of the rig, fed the script as if typed on its standard input. Nothing
// is handed from one call to the next but the preferences file at the given path, which is how the
// test tells remembered choices from ones still in memory.
Played play(const fs::path& prefs, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = runCommandLine({"--prefs", prefs.string(), "--size", "800x360"}, in, out, err,
                                      scenes::registerScenes);
    Played r{status, {}};
    std::istringstream lines(out.str());
    // A newline at the end of the output adds no empty answer, so the last element is the last
    // line printed.
    for (std::string line; std::getline(lines, line);) r.answers.push_back(line);
    return r;
}

bool says(const std::string& answer, const std::string& what) {
    return answer.find(what) != std::string::npos;
}

TEST(RigMenu, AFirstStartGoesInByTapsAndTheChoicesAreThereOnTheNextStart) {
    // The process id keeps test runs going on side by side out of each other's directory. Clearing
    // it first matters because a failed ASSERT returns before the removal at the end, and ids are
    // used again.
    const fs::path dir = fs::path(testing::TempDir()) / ("rig-menu-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "preferences";
    // A first start means no preferences file at all, not an empty one.
    ASSERT_FALSE(fs::exists(file));

    const Played first = play(file,
                              "load Menu\n"
                              "wait 6.2\n"
                              "tap YesButton\n"
                              "wait 2.6\n"
                              "tap HardToggle\n"
                              "tap WithGuests\n"
                              "tap ShotgunToggle\n"
                              "tap HighToggle\n"
                              "tap ExtrasButton\n"
                              "tap NightmareToggle\n"
                              "tap IntroToggle\n"
                              "tap BackButton\n"
                              "tap GoOnButton\n"
                              "tap MissionScreen/GoInButton\n"
                              "wait 0.5\n"
                              "state\n");
    ASSERT_EQ(first.status, 0) << testing::PrintToString(first.answers);
    EXPECT_TRUE(says(first.answers.back(), "\"scene\":\"Scene\"")) << first.answers.back();

    {
        // Read straight from the file, apart from the menu's own view of it; the block closes this
        // reader before the second start opens the same file.
        Preferences stored(file);
        EXPECT_EQ(stored.getInt(prefkey::Difficulty), 2);
        EXPECT_EQ(stored.getInt(prefkey::WithGuests), 1);
        EXPECT_EQ(stored.getInt(prefkey::GrampsShotgun), 1);
        EXPECT_EQ(stored.getInt(prefkey::GraphSettings), 2);
        EXPECT_EQ(stored.getInt(prefkey::NightMare), 1);
        EXPECT_EQ(stored.getInt(prefkey::Intro), 1);
        // No tap in the script names a control for these two, yet they must be stored along with
        // the choices.
        EXPECT_EQ(stored.getFloat(prefkey::MouseSens), 2.0f);
        EXPECT_EQ(stored.getFloat(prefkey::GameVolume), 5.0f);
    }

    const Played next = play(file,
                             "load Menu\n"
                             "show HardToggle\n"
                             "show NormalToggle\n"
                             "show ShotgunToggle\n"
                             "show HighToggle\n"
                             "show ExtrasPage/NightmareToggle\n"
                             "show ExtrasPage/IntroToggle\n");
    ASSERT_EQ(next.status, 0) << testing::PrintToString(next.answers);
    // One answer for each of the seven commands: index 0 answers the load, and 1 to 6 the toggles
    // in the order shown.
    ASSERT_EQ(next.answers.size(), 7u);
    for (int i : {1, 3, 4, 5, 6}) EXPECT_TRUE(says(next.answers[i], "\"on\":true")) << next.answers[i];
    // Index 2 is NormalToggle, which must be off since HardToggle was the one tapped.
    EXPECT_TRUE(says(next.answers[2], "\"on\":false")) << next.answers[2];
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nl::rig
