// The playing commands on the real house: the stick leans as asked and the look field turns the view
// onto what is named, both through fingers on the screen; and a desk's keys work the pockets and the
// drop button as a thumb would.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/render/render.h"
#include "player/joystick_holder.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/scenes.h"

namespace nl::rig {
namespace {

TEST(RigThumbs, TheStickLeansWhereItIsHeld) {
    Rig rig({}, scenes::registerScenes);
    ASSERT_EQ(rigtest::loadQuietHouse(rig), R"({"ok":true,"scene":"Scene"})");
    auto sticks = rig.world().componentsOf<JoystickHolder>();
    ASSERT_EQ(sticks.size(), 1u);
    const JoystickHolder& stick = *sticks.front();
    const vec2 leans[] = {{0, 1}, {0.5f, 0}, {-0.3f, -0.4f}, {1, 1}, {-3, 0}};
    for (vec2 lean : leans) {
        ASSERT_EQ(rig.run(fmt::format("stick {} {}", lean.x, lean.y)), R"({"ok":true})");
        const vec2 expected = glm::length(lean) > 1 ? glm::normalize(lean) : lean;
        EXPECT_NEAR(stick.InputDirection.x, expected.x, 0.02f) << lean.x << "," << lean.y;
        EXPECT_NEAR(stick.InputDirection.y, expected.y, 0.02f) << lean.x << "," << lean.y;
    }
    rig.run("stick 0 0");
    EXPECT_EQ(stick.InputDirection, vec3(0));
}

TEST(RigThumbs, FacingBringsTheThingToTheMiddleOfTheView) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    // A fresh start looks about at once: the settings page stores its default from the first frame.
    EXPECT_EQ(rig.run("pref MouseSens"), R"({"ok":true,"value":2})");
    for (const char* thing : {"Ladder", "Landing2", "Ladder"}) {
        const std::string answer = rig.run(fmt::format("face {}", thing));
        EXPECT_EQ(answer.rfind(R"({"ok":true,"viewport":[0.)", 0), 0u) << thing << ": " << answer;
    }
}

// What each slot shows, by the rig's own answer for it.
std::string sprite(Rig& rig, const char* slot) {
    const std::string answer = rig.run(fmt::format("show {}", slot));
    const std::string key = R"("sprite":")";
    const auto at = answer.find(key);
    if (at == std::string::npos) return answer;
    return answer.substr(at + key.size(), answer.find('"', at + key.size()) - at - key.size());
}

TEST(RigThumbs, OnADeskOneAndTwoSwapThePocketsWithTheHandAndQDrops) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    // The crowbar goes to the first pocket when the coin comes into the hand, the coin to the second
    // when the key does.
    for (const char* kind : {"Crowbar", "GoldCoin", "RedKey"})
        ASSERT_EQ(rig.run(fmt::format("give {}", kind)).rfind(R"({"ok":true)", 0), 0u) << kind;
    rig.run("wait 0.3");
    const struct {
        const char* key;
        const char *pocket1, *pocket2, *hand;
    } steps[] = {
        {"1", "RedKey", "GoldCoin", "Crowbar"},
        {"2", "RedKey", "Crowbar", "GoldCoin"},
        {"q", "RedKey", "Crowbar", "Empty"},
    };
    for (const auto& s : steps) {
        ASSERT_EQ(rig.run(fmt::format("key {}", s.key)), R"({"ok":true})");
        rig.run("wait 0.5");
        EXPECT_EQ(sprite(rig, "Place1"), s.pocket1) << "after " << s.key;
        EXPECT_EQ(sprite(rig, "Place2"), s.pocket2) << "after " << s.key;
        EXPECT_EQ(sprite(rig, "Place3"), s.hand) << "after " << s.key;
    }
}

}  // namespace
}  // namespace nl::rig
