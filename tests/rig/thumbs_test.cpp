// The playing commands on the real house: the stick leans as asked and the look field turns the view
// onto what is named, both through fingers on the screen.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/render/render.h"
#include "player/joystick_holder.h"
#include "rig/rig.h"
#include "scenes/scenes.h"

namespace nl::rig {
namespace {

TEST(RigThumbs, TheStickLeansWhereItIsHeld) {
    Rig rig({}, scenes::registerScenes);
    ASSERT_EQ(rig.run("load Scene"), R"({"ok":true,"scene":"Scene"})");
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
    rig.run("load Scene");
    // A fresh start looks about at once: the settings page stores its default from the first frame.
    EXPECT_EQ(rig.run("pref MouseSens"), R"({"ok":true,"value":2})");
    for (const char* thing : {"Ladder", "Landing2", "Ladder"}) {
        const std::string answer = rig.run(fmt::format("face {}", thing));
        EXPECT_EQ(answer.rfind(R"({"ok":true,"viewport":[0.)", 0), 0u) << thing << ": " << answer;
    }
}

}  // namespace
}  // namespace nl::rig
