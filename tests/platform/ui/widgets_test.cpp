/*
 * Checks the state that images, toggles and sliders keep, and when they report a change. Values
 * are set both from code and by fingers sent through `Input`, and listeners append to a list, so
 * comparing the whole list also shows that no extra call was made. Fades are stepped frame by
 * frame against the world's clock.
 */
#include "ui_fixture.h"

namespace nl::testing {
namespace {

using WidgetsImage = UiTest;
using WidgetsToggle = UiTest;
using WidgetsSlider = UiTest;

TEST_F(WidgetsImage, FillAmountIsKeptWithinZeroToOne) {
    Image& bar = image("Bar", {100, 100}, {200, 20});
    for (auto [set, want] : {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}}) {
        bar.setFillAmount(set);
        EXPECT_FLOAT_EQ(bar.fillAmount(), want) << set;
    }
}

TEST_F(WidgetsImage, AlphaCrossFadesOnGameTimeAndHoldsWhilePaused) {
    Image& veil = image("Veil", {640, 360}, {1280, 720});
    veil.color.a = 0.8f;
    frame();
    veil.crossFadeAlpha(0, 1.0f);
    // Half of the one-second fade leaves a factor of 0.5, which multiplies the colour's own alpha:
    // 0.5 * 0.8 = 0.4.
    for (int i = 0; i < 5; ++i) frame(0.1f);
    EXPECT_NEAR(veil.displayedAlpha(), 0.4f, 1e-4f);

    world.clock().setTimeScale(0);
    for (int i = 0; i < 5; ++i) frame(0.1f);
    EXPECT_NEAR(veil.displayedAlpha(), 0.4f, 1e-4f);

    world.clock().setTimeScale(1);
    // Five frames would finish the fade; the extra three show that it stays at 0.
    for (int i = 0; i < 8; ++i) frame(0.1f);
    EXPECT_NEAR(veil.displayedAlpha(), 0, 1e-4f);

    // A fade on real time goes on through a pause; one of no length is at once.
    world.clock().setTimeScale(0);
    veil.crossFadeAlpha(1, 0.2f, true);
    // Halfway from 0 to 1 the factor is 0.5, so 0.4 shows again although game time stands still.
    frame(0.1f);
    EXPECT_NEAR(veil.displayedAlpha(), 0.4f, 1e-4f);
    veil.crossFadeAlpha(0.25f, 0);
    // 0.25 * 0.8 = 0.2, read without running a frame.
    EXPECT_NEAR(veil.displayedAlpha(), 0.2f, 1e-4f);
}

TEST_F(WidgetsToggle, FiresOnlyOnAChangeAlsoWhenSetFromCode) {
    Image& box = image("Box", {100, 100}, {50, 50});
    auto& toggle = box.object().add<Toggle>();
    Object& tick = world.create("Tick", &box.object());
    toggle.checkmark = tick;
    std::vector<bool> heard;
    toggle.onValueChanged.push_back([&](bool on) { heard.push_back(on); });

    toggle.setIsOn(false);
    toggle.setIsOn(true);
    toggle.setIsOn(true);
    // The toggle starts off, so the first call changes nothing, and of the two that follow only
    // the first is heard.
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(tick.activeSelf());

    toggle.setIsOnSilently(false);
    frame();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(tick.activeSelf());

    // A tap flips it; a tap while it is not interactable does nothing.
    finger(K::FingerDown, 0, {100, 100});
    finger(K::FingerUp, 0, {100, 100});
    frame();
    toggle.interactable = false;
    finger(K::FingerDown, 0, {100, 100});
    finger(K::FingerUp, 0, {100, 100});
    frame();
    // The second `true` is the tap: the silent call had turned the toggle off, so the tap turned
    // it on again.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(WidgetsSlider, FollowsTheFingerWithinItsRangeAndTellsOnlyChanges) {
    Image& track = image("Track", {600, 100}, {400, 20});  // 400..800 on screen
    auto& slider = track.object().add<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    Image& handle = image("Handle", {0, 0}, {20, 20}, &track.object());
    slider.handle = handle;
    std::vector<float> heard;
    slider.onValueChanged.push_back([&](float v) { heard.push_back(v); });

    finger(K::FingerDown, 0, {500, 100});
    finger(K::FingerMove, 0, {500, 110});  // up and down does not move it
    finger(K::FingerMove, 0, {900, 100});  // past the end
    frame();
    // 500 lies a quarter of the way along 400..800, giving 2.5; 900 is held to the maximum of 10.
    // The move to y = 110 leaves the value alone and so adds no entry.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10}));
    EXPECT_FLOAT_EQ(handle.anchorMin.x, 1);

    slider.wholeNumbers = true;
    slider.setValue(3.4f);
    slider.setValue(-7);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    // 3.4 is rounded to 3, and -7 is held to the minimum of 0.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10, 3, 0}));
}

}  // namespace
}  // namespace nl::testing
