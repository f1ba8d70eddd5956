// The pause panel by fingers alone, on the smallest screen the game is made for: the pause button
// holds the clock, the panel's switch keeps the music's choice in the store, and going on starts the
// clock again; and on a desk, Escape does the same.

#include <gtest/gtest.h>

#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/scenes.h"

namespace nl::rig {
namespace {

TEST(RigPause, AFingerPausesSwitchesTheMusicAndGoesOn) {
    Rig rig({.size = {800, 360}}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    ASSERT_EQ(rig.run("tap PauseButton"), R"({"ok":true})");
    EXPECT_NE(rig.run("state").find(R"("timeScale":0)"), std::string::npos);
    EXPECT_EQ(rig.run("tap MusicToggle"), R"({"ok":true})");
    EXPECT_EQ(rig.run("pref musicOnOff"), R"({"ok":true,"value":1})");
    EXPECT_EQ(rig.run("tap MusicToggle"), R"({"ok":true})");
    EXPECT_EQ(rig.run("pref musicOnOff"), R"({"ok":true,"value":0})");
    EXPECT_EQ(rig.run("tap ResumeButton"), R"({"ok":true})");
    EXPECT_NE(rig.run("state").find(R"("timeScale":1)"), std::string::npos);
    EXPECT_EQ(rig.run("tap ResumeButton").rfind(R"({"ok":false)", 0), 0u) << "the panel has gone";

    rig.run("key escape");
    EXPECT_NE(rig.run("state").find(R"("timeScale":0)"), std::string::npos);
    rig.run("key escape");
    EXPECT_NE(rig.run("state").find(R"("timeScale":1)"), std::string::npos);
}

}  // namespace
}  // namespace nl::rig
