// The movement stick as a thumb sees it in the real house: at a full lean the knob stays on its
// ring, and when the thumb lifts the knob is back in the middle.

#include <gtest/gtest.h>

#include "glass_fit.h"
#include "player/joystick_holder.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/scenes.h"

namespace nl::rig {
namespace {

TEST(RigStick, LeantFarTheKnobStaysOnItsRingAndComesHomeWhenTheThumbLifts) {
    Rig rig({}, scenes::registerScenes);
    ASSERT_EQ(rigtest::loadQuietHouse(rig), R"({"ok":true,"scene":"Scene"})");
    World& w = rig.world();
    JoystickHolder& stick = *w.componentsOf<JoystickHolder>().front();
    Object* ring = nullptr;
    for (Object* child : stick.object().children())
        if (child->name() == "Ring") ring = child;
    ASSERT_NE(ring, nullptr) << "the stick has no ring drawn";
    for (ivec2 screen : glassfit::kScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        input(w).setScreenSize(screen);
        rig.run("wait 0.1");  // the glass is laid out again at the next frame
        for (const char* lean : {"stick 0 0.95", "stick -0.95 0", "stick 0.67 -0.67"}) {
            SCOPED_TRACE(lean);
            // A thumb just inside the base's edge; the knob follows it as it keeps moving, a step a frame.
            for (int frame = 0; frame < 60; ++frame) ASSERT_EQ(rig.run(lean), R"({"ok":true})");
            const Rect drawn = ring->get<Widget>()->screenRect();
            const vec2 knob = stick.joystick->screenRect().center();
            // The rim runs a little inside the ring's picture; the knob's middle may not pass it.
            EXPECT_LE(glm::length(knob - drawn.center()), drawn.width / 2 * 0.95f)
                << "the knob is off its ring";
            EXPECT_GT(glm::length(knob - drawn.center()), drawn.width / 4) << "a full lean hardly shows";
            ASSERT_EQ(rig.run("stick 0 0"), R"({"ok":true})");
            EXPECT_EQ(stick.joystick->anchoredPosition, vec2(0)) << "the knob stays out when the thumb lifts";
            EXPECT_EQ(stick.InputDirection, vec3(0));
        }
    }
}

}  // namespace
}  // namespace nl::rig
