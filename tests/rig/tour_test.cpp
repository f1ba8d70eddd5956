// The tour: one picture for each room, each its own, and the screen as the player sees it.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "platform/render/render.h"
#include "quiet_house.h"
#include "rig/json.h"
#include "rig/rig.h"
#include "scenes/scenes.h"

namespace nl::rig {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RigTour, TakesOnePictureOfEachRoom) {
    // Each run its own folder: the plain and the sanitized builds' tests may run at once.
    const fs::path dir = fs::path(testing::TempDir()) / ("rig-tour-" + std::to_string(getpid())) / "pictures";
    fs::remove_all(dir.parent_path());
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    const std::string answer = rig.run("tour " + dir.string());
    ASSERT_EQ(answer.rfind(R"({"ok":true,"files":[)", 0), 0u) << answer;

    std::set<std::string> expected{(dir / "screen-Scene.png").string()};
    // The endings' sets are rooms too, up only while their ending plays: the tour leaves them out.
    for (const Room* room : rig.world().componentsOf<Room>())
        if (room->isActiveAndEnabled()) expected.insert((dir / (room->label + ".png")).string());
    ASSERT_GE(expected.size(), 4u);  // the hall, the stairwell, the cupboard and the screen at least
    std::set<std::string> pictures;
    for (const std::string& file : expected) {
        EXPECT_NE(answer.find(rig::quoted(file)), std::string::npos) << file;
        const std::string png = contents(file);
        EXPECT_EQ(png.substr(1, 3), "PNG") << file;
        pictures.insert(png);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}),
              static_cast<long>(expected.size()));
    // No two rooms look alike from their corners.
    EXPECT_EQ(pictures.size(), expected.size());
    fs::remove_all(dir.parent_path());
}

}  // namespace
}  // namespace nl::rig
