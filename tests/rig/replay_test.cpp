// The same seed and the same script give the same game: the same answers and the same picture.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "rig/rig.h"
#include "scenes/scenes.h"

namespace nl::rig {
namespace {

namespace fs = std::filesystem;

struct Playthrough {
    std::vector<std::string> answers;
    std::string picture;
};

// Each call builds its own rig, so no game state passes from one playthrough to the next. Answers
// are gathered whether they succeed or fail, and the caller judges them.
Playthrough play(const fs::path& shot) {
    Rig rig({}, scenes::registerScenes);
    Playthrough p;
    const std::string lines[] = {
        "pref MouseSens 2", "load Scene",
        "stick 0 1",        "wait 1",
        "stick 0.7 0.5",    "wait 0.5",
        "stick 0 0",        "face Ladder",
        "key space",        "wait 0.5",
        "show Player",      "state",
        "events",           "shot " + shot.string(),
    };
    for (const std::string& line : lines) p.answers.push_back(rig.run(line));
    // The shot is the script's last command, so the file is there to read once the loop ends.
    std::ifstream in(shot, std::ios::binary);
    p.picture.assign(std::istreambuf_iterator<char>(in), {});
    return p;
}

TEST(RigReplay, TheSameSeedAndScriptGiveTheSameAnswersAndPicture) {
    const fs::path dir = fs::path(testing::TempDir()) / ("rig-replay-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const Playthrough first = play(dir / "shot.png");
    // The same file name keeps the two scripts identical. The first picture is already in memory
    // when this run overwrites it.
    const Playthrough second = play(dir / "shot.png");
    // Two runs that failed alike would also compare equal, so success is checked first, as is an
    // empty picture below.
    for (const std::string& a : first.answers) EXPECT_EQ(a.rfind(R"({"ok":true)", 0), 0u) << a;
    EXPECT_EQ(first.answers, second.answers);
    ASSERT_FALSE(first.picture.empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing the pictures' bytes.
    EXPECT_TRUE(first.picture == second.picture) << "the two pictures differ";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nl::rig
