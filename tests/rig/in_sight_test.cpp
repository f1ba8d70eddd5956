// What lies hidden is taken by a player who looks as a person looks: a key in a bottom drawer under
// the drawers pulled out over it, the mattress behind the guest room's open door, and the key in the
// gallery's niche once the dots have slid its picture away. Each is had by the walk, the eyes and a
// tap of the hand, from where a person would stand to see it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "player/hub/code_locks.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/scenes.h"
#include "shared/devices.h"
#include "shared/names.h"

namespace nl::rig {
namespace {

bool ok(const std::string& answer) {
    return answer.rfind(R"({"ok":true)", 0) == 0;
}

/// The quiet house laid out by the third layout, which keeps the blue key in the CCTV room's
/// bottom drawer and the red key in the dots' niche.
class InSight : public ::testing::Test {
protected:
    InSight() : rig({}, scenes::registerScenes) {
        rig.run("pref randomNR 2");
        rigtest::loadQuietHouse(rig);
    }
    bool holds(const std::string& kind) {
        return rig.run("show Place3").find(fmt::format(R"("sprite":"{}")", kind)) != std::string::npos;
    }
    std::string run(const std::string& command) { return rig.run(command); }

    Rig rig;
};

TEST_F(InSight, AKeyInTheBottomDrawerIsTakenWithTheDrawersAboveItPulledOutToo) {
    for (int d = 1; d <= 3; ++d) ASSERT_TRUE(ok(run(fmt::format("use CctvRoom/CctvDrawers/Drawer{}", d))));
    run("wait 1");
    const std::string answer = run("use Preset3/BlueKey");
    EXPECT_TRUE(ok(answer)) << answer;
    EXPECT_TRUE(holds("BlueKey"));
}

TEST_F(InSight, TheMattressIsHeavedFromInsideTheRoomNotPastTheDoorsLeaf) {
    const std::string answer = run(std::string("use ") + devices::Mattress);
    EXPECT_TRUE(ok(answer)) << answer;
    EXPECT_NE(rig.world().findAny(devices::MattressMoved), nullptr) << "the mattress did not move";
}

TEST_F(InSight, TheDotsSlideThePictureOffItsNicheAndTheKeyOnItsFloorIsTaken) {
    const std::string walked = run("walk MovingPainting");
    EXPECT_NE(walked.find(R"("room":"Gallery")"), std::string::npos)
        << "the picture is seen from the gallery: " << walked;
    // The test knows the code; a player reads it off its clue.
    const std::string code = rig.world().find(names::GameController)->get<CodeLocks>()->dotAnswer;
    ASSERT_EQ(code.size(), 3u);
    for (int line = 1; line <= 3; ++line)
        ASSERT_TRUE(
            ok(run(fmt::format("use DotPlate/Dot{}{}", line, code[static_cast<std::size_t>(line - 1)]))));
    run("wait 2");
    const std::string answer = run("use Preset3/RedKey");
    EXPECT_TRUE(ok(answer)) << answer;
    EXPECT_TRUE(holds("RedKey"));
}

}  // namespace
}  // namespace nl::rig
