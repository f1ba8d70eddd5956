#include "ui_fixture.h"

namespace nl::testing {
namespace {

using WidgetsPointers = UiTest;

// Two thumbs: one on the joystick, one on the look field. Each keeps its own events, and lifting one
// does not disturb the other's drag.
TEST_F(WidgetsPointers, TwoFingersOnTwoWidgetsEachGetTheirOwnEvents) {
    Recorder& left = recorded(image("Stick", {200, 200}, {200, 200}));
    Recorder& right = recorded(image("Look", {900, 360}, {600, 600}));

    finger(K::FingerDown, 0, {200, 200});
    finger(K::FingerDown, 1, {900, 300});
    finger(K::FingerMove, 0, {250, 220});
    finger(K::FingerMove, 1, {950, 320});
    frame();
    EXPECT_EQ(left.take(), (Seen{"enter 0", "down 0", "drag 0"}));
    EXPECT_EQ(right.take(), (Seen{"enter 1", "down 1", "drag 1"}));
    EXPECT_EQ(widgets.owner(0), &left.object());
    EXPECT_EQ(widgets.owner(1), &right.object());

    // Finger 0 drags far over the look field and lifts there: the stick keeps it to the end, and
    // the look field hears only that it passed.
    finger(K::FingerMove, 0, {700, 300});
    finger(K::FingerUp, 0, {700, 300});
    finger(K::FingerMove, 1, {1000, 340});
    frame();
    EXPECT_EQ(left.take(), (Seen{"exit 0", "drag 0", "up 0"}));
    EXPECT_EQ(right.take(), (Seen{"enter 0", "exit 0", "drag 1"}));
    EXPECT_EQ(right.lastPosition, vec2(1000, 340));
    EXPECT_EQ(widgets.owner(0), nullptr);
    EXPECT_EQ(widgets.owner(1), &right.object());
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].id, 1);
}

// Canvases stack by sort order, then by hierarchy order; a label passes its press to the button it
// sits on; a clear rectangle catches nothing; a bare picture blocks what is under it.
TEST_F(WidgetsPointers, TheTopmostTargetTakesThePress) {
    Object& backObject = world.create("Back");
    backObject.add<Canvas>().sortOrder = -1;  // made later, drawn under
    Recorder& behind = recorded(image("Behind", {640, 360}, {1000, 400}, &backObject));
    Recorder& low = recorded(image("Low", {640, 360}, {400, 400}));
    image("Shade", {1000, 360}, {60, 60});  // a picture over the right end of Behind

    Object& topObject = world.create("Top");
    topObject.add<Canvas>().sortOrder = 5;
    Image& button = image("Button", {640, 360}, {100, 100}, &topObject);
    Recorder& pressed = recorded(button);
    Object& labelObject = world.create("Label", &button.object());
    auto& label = labelObject.add<Text>();
    label.sizeDelta = {80, 30};
    Object& clearObject = world.create("Clear", &topObject);
    auto& clear = clearObject.add<Widget>();
    clear.anchorMin = vec2(0);
    clear.anchorMax = vec2(1);
    clear.sizeDelta = vec2(0);
    clearObject.add<Recorder>();

    EXPECT_EQ(widgets.hit({640, 360}), &label);
    EXPECT_EQ(widgets.hit({1000, 360})->object().name(), "Shade");
    EXPECT_EQ(widgets.hit({1120, 360}), behind.object().get<Image>());

    struct Case {
        vec2 at;
        Recorder* gets;
    };
    for (Case c :
         {Case{{640, 360}, &pressed}, {{780, 360}, &low}, {{1000, 360}, nullptr}, {{1120, 360}, &behind}}) {
        finger(K::FingerDown, 3, c.at);
        finger(K::FingerUp, 3, c.at);
        frame();
        const Seen tap{"enter 3", "down 3", "exit 3", "up 3", "click 3"};
        for (Recorder* r : {&pressed, &low, &behind})
            EXPECT_EQ(r->take(), r == c.gets ? tap : Seen{}) << r->object().name() << " at " << c.at.x;
    }
}

// The hit test keeps its own account of canvases and widgets and lays rectangles out as it walks:
// it must agree with the layout however deep a widget sits, and follow canvases shown late or
// destroyed and widgets taken off their objects.
TEST_F(WidgetsPointers, HitsFollowTheLayoutAndWhatComesAndGoes) {
    Image& panel = image("Panel", {640, 360}, {400, 300});
    Object& bandObject = world.create("Band", &panel.object());
    auto& band = bandObject.add<Widget>();  // lays out only: the strip along the panel's top
    band.anchorMin = {0, 1};
    band.anchorMax = {1, 1};
    band.pivot = {0.5f, 1};
    band.sizeDelta = {-40, 60};
    Object& tipObject = world.create("Tip", &bandObject);
    auto& tip = tipObject.add<Text>();
    tip.anchorMin = tip.anchorMax = {1, 0.5f};
    tip.anchoredPosition = {-10, 0};
    tip.sizeDelta = {30, 20};
    const Rect r = tip.screenRect();
    EXPECT_EQ(widgets.hit(r.center()), &tip);
    EXPECT_EQ(widgets.hit({r.x - 2, r.center().y}), &panel);

    // A canvas of the same order made hidden, shown later, lies over the first one.
    Object& lateObject = world.create("Late");
    lateObject.setActive(false);
    lateObject.add<Canvas>();
    Image& cover = image("Cover", {640, 360}, {100, 100}, &lateObject);
    EXPECT_EQ(widgets.hit({640, 360}), &panel);
    lateObject.setActive(true);
    EXPECT_EQ(widgets.hit({640, 360}), &cover);

    // Its picture taken off, the label beside it on the same object catches instead; the canvas
    // gone, the first one is under the finger again.
    auto& caption = cover.object().add<Text>();
    world.destroy(cover);
    EXPECT_EQ(widgets.hit({640, 360}), &caption);
    world.destroy(lateObject);
    EXPECT_EQ(widgets.hit({640, 360}), &panel);
}

// A press that ends off its button is no click; a button that fires on the way down does so at once.
TEST_F(WidgetsPointers, ButtonsClickAtReleaseOverThemselvesOrAtPress) {
    Image& shoot = image("Shoot", {1100, 200}, {100, 100});
    auto& button = shoot.object().add<Button>();
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });

    finger(K::FingerDown, 0, {1100, 200});
    finger(K::FingerMove, 0, {900, 200});
    finger(K::FingerUp, 0, {900, 200});
    frame();
    EXPECT_EQ(clicks, 0);
    finger(K::FingerDown, 0, {1100, 200});
    finger(K::FingerMove, 0, {900, 200});
    finger(K::FingerMove, 0, {1110, 210});
    finger(K::FingerUp, 0, {1110, 210});
    frame();
    EXPECT_EQ(clicks, 1);

    button.firesOnDown = true;
    finger(K::FingerDown, 0, {1100, 200});
    frame();
    EXPECT_EQ(clicks, 2);
    finger(K::FingerUp, 0, {1100, 200});
    frame();
    EXPECT_EQ(clicks, 2);

    button.interactable = false;
    finger(K::FingerDown, 0, {1100, 200});
    finger(K::FingerUp, 0, {1100, 200});
    frame();
    EXPECT_EQ(clicks, 2);
}

// The joystick must hear its finger lift even if the panel it is on was hidden, or the player walks
// on forever; the same when the window loses focus with fingers and the mouse down.
TEST_F(WidgetsPointers, HiddenOwnersStillGetTheirDragsAndPointerUp) {
    Image& stick = image("Stick", {200, 200}, {200, 200});
    Recorder& seen = recorded(stick);
    finger(K::FingerDown, 0, {200, 200});
    frame();
    stick.object().setActive(false);
    finger(K::FingerMove, 0, {220, 200});
    finger(K::FingerUp, 0, {220, 200});
    frame();
    EXPECT_EQ(seen.take(), (Seen{"enter 0", "down 0", "drag 0", "up 0"}));
}

TEST_F(WidgetsPointers, FocusLostReleasesEveryPointerWithoutClicking) {
    Image& jump = image("Jump", {1100, 200}, {100, 100});
    Recorder& jumpSeen = recorded(jump);
    Recorder& lookSeen = recorded(image("Look", {700, 400}, {300, 300}));
    finger(K::FingerDown, 4, {1100, 200});
    in.push({K::MouseDown, 0, {700, 400}});
    frame();
    jumpSeen.take(), lookSeen.take();

    in.push({K::FocusLost});
    frame();
    EXPECT_EQ(jumpSeen.take(), (Seen{"exit 4", "up 4"}));
    EXPECT_EQ(lookSeen.take(), (Seen{"up -1"}));  // the mouse still hovers it
    EXPECT_TRUE(in.touches().empty());
    EXPECT_EQ(widgets.owner(4), nullptr);
    EXPECT_EQ(widgets.owner(UiSystem::kMouseFinger), nullptr);

    // What comes back after focus is a fresh press, not the end of the old one.
    finger(K::FingerUp, 4, {1100, 200});
    frame();
    EXPECT_TRUE(jumpSeen.take().empty());
}

// The mouse is a finger that hovers without pressing.
TEST_F(WidgetsPointers, TheMouseHoversEntersAndLeavesAsItMoves) {
    Recorder& a = recorded(image("A", {300, 300}, {100, 100}));
    Recorder& b = recorded(image("B", {600, 300}, {100, 100}));
    in.push({K::MouseMove, 0, {300, 300}});
    in.push({K::MouseMove, 0, {310, 300}});
    in.push({K::MouseMove, 0, {600, 300}});
    in.push({K::MouseDown, 0, {600, 300}});
    in.push({K::MouseUp, 0, {600, 300}});
    frame();
    EXPECT_EQ(a.take(), (Seen{"enter -1", "exit -1"}));
    EXPECT_EQ(b.take(), (Seen{"enter -1", "down -1", "up -1", "click -1"}));
}

}  // namespace
}  // namespace nl::testing
