// The playing commands on the real house: the stick leans as asked and the look field turns the view
// onto what is named, both through fingers on the screen; and a desk's keys work the pockets and the
// drop button as a thumb would.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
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

// With a clean bandage in the hand its button stands clear of the crouch, jump and hand buttons on
// a wide screen and on a squarer one, a thumb's breadth between their edges so that a thumb meant
// for one does not take the other, and a thumb on its middle presses it and nothing else.
TEST(RigThumbs, TheBandageButtonStandsClearOfTheOtherThumbButtons) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    ASSERT_EQ(rig.run("give CleanBandage").rfind(R"({"ok":true)", 0), 0u);
    rig.run("wait 0.3");
    auto rectOf = [&](const char* name) {
        Object* o = rig.world().findAny(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->get<Widget>()->screenRect() : Rect{};
    };
    constexpr float kThumb = 48;  // screen pixels on a 720-high screen
    auto apart = [](const Rect& a, const Rect& b) {
        return a.x + a.width + kThumb <= b.x || b.x + b.width + kThumb <= a.x ||
               a.y + a.height + kThumb <= b.y || b.y + b.height + kThumb <= a.y;
    };
    for (ivec2 screen : {ivec2(1280, 720), ivec2(960, 720)}) {
        input(rig.world()).setScreenSize(screen);
        rig.run("wait 0.1");
        Object* bandage = rig.world().findAny("BandageButton");
        ASSERT_NE(bandage, nullptr);
        ASSERT_TRUE(bandage->activeInHierarchy()) << "the bandage in the hand puts its button up";
        const Rect b = bandage->get<Widget>()->screenRect();
        for (const char* other : {"CrouchButton", "JumpButton", "PlayerHand"})
            EXPECT_TRUE(apart(b, rectOf(other))) << other << " at " << screen.x << "x" << screen.y;
        const Widget* hit = ui(rig.world()).hit(b.center());
        ASSERT_NE(hit, nullptr) << screen.x << "x" << screen.y;
        EXPECT_TRUE(&hit->object() == bandage || hit->object().parent() == bandage)
            << hit->object().name() << " at " << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace nl::rig
