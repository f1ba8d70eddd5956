// Whole nights won by touch: on Practice, the rig's solve plays the night's layout to a way out
// from the plan of the locks, reading the codes off their clue boards, and the ending hands over
// to the menu.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>

#include "rig/rig.h"
#include "scenes/scenes.h"
#include "shared/names.h"

namespace nl::rig {
namespace {

struct Night {
    int layout;  // 1 to 6
    const char* way;
    int roofAccess;
};

// The list of tests reads a night by its name, not by its bytes.
std::string title(const Night& n) {
    return fmt::format("Layout{}{}{}", n.layout, n.way, n.roofAccess ? "WithRoofAccess" : "");
}
void PrintTo(const Night& n, std::ostream* os) {
    *os << title(n);
}

std::string nameOf(const testing::TestParamInfo<Night>& info) {
    return title(info.param);
}

class Solve : public testing::TestWithParam<Night> {};

TEST_P(Solve, TheNightIsWonByTouchAndTheMenuFollows) {
    const Night& n = GetParam();
    Rig rig{{}, scenes::registerScenes};
    rig.run("pref DifficultyData 4");
    rig.run("pref Intro 1");
    rig.run(fmt::format("pref RoofAccess {}", n.roofAccess));
    rig.run(fmt::format("pref randomNR {}", n.layout - 1));
    rig.run("load Scene");
    const std::string answer = rig.run(fmt::format("solve {}", n.way));
    EXPECT_EQ(answer.rfind(R"({"ok":true)", 0), 0u) << answer;
    EXPECT_NE(answer.find(fmt::format(R"("layout":{})", n.layout)), std::string::npos) << answer;
    EXPECT_EQ(rig.world().sceneName(), names::MenuScene);
}

// The nights the rig wins today, by layout; `solve` on the others answers where it sticks. Layout 1
// by the cellar still sticks at the guest room's mattress, hidden by the door's leaf from where the
// walk stops.
INSTANTIATE_TEST_SUITE_P(Nights, Solve,
                         testing::Values(Night{1, "front", 0}, Night{1, "roof", 0},                         //
                                         Night{1, "roof", 1},                                               //
                                         Night{2, "front", 0}, Night{2, "cellar", 0}, Night{2, "roof", 0},  //
                                         Night{2, "roof", 1},                                               //
                                         Night{3, "front", 0}, Night{3, "cellar", 0}, Night{3, "roof", 0},  //
                                         Night{3, "roof", 1},                                               //
                                         Night{4, "front", 0}, Night{4, "cellar", 0}, Night{4, "roof", 0},  //
                                         Night{4, "roof", 1},                                               //
                                         Night{5, "front", 0}, Night{5, "cellar", 0}, Night{5, "roof", 0},  //
                                         Night{5, "roof", 1},                                               //
                                         Night{6, "front", 0}, Night{6, "cellar", 0}, Night{6, "roof", 0},  //
                                         Night{6, "roof", 1}),
                         nameOf);

}  // namespace
}  // namespace nl::rig
