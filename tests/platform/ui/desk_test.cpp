/*
 * Drives the desk controls of `UiSystem` and checks that keys and a captured mouse reach widgets
 * as fingers do. The fixture makes one image the desk joystick and another the look field, then
 * captures the mouse. Tests queue keys and motion on `Input`, run `frame()` to have them handled,
 * and read the result from the touch with the reserved finger id, from `Stick` and from the
 * `Recorder` on the widget.
 */
#include "ui_fixture.h"

namespace nl::testing {
namespace {

// The joystick's own sum, as the player's stick does it: the press point over half the base's size,
// cut to length 1.
class Stick : public Component {
public:
    vec2 direction{0};
    void onPointerDown(const PointerEvent& e) override { onDrag(e); }
    void onDrag(const PointerEvent& e) override {
        vec2 local;
        get<Widget>()->screenToLocal(e.position, e.pressCamera, local);
        // Each axis is divided by its own half: on the 240 by 160 base a press 120 to the right
        // gives x = 1, and one 80 up gives y = 1.
        direction = 2.0f * local / get<Widget>()->size();
        // Only a length over 1 is cut, so a centred press is never normalized, which would divide
        // by zero. A corner press of (1, 1) becomes about (0.71, 0.71).
        if (glm::length(direction) > 1) direction = glm::normalize(direction);
    }
    void onPointerUp(const PointerEvent&) override { direction = vec2(0); }
};

struct WidgetsDesk : UiTest {
    // The base is wider than high on purpose for the diagonal cases: a finger set off by 120 on
    // both axes would read as (1, 1.5) and lean too steeply.
    Image& base = image("StickBase", {200, 200}, {240, 160});
    Stick& stick = base.object().add<Stick>();
    Image& look = image("Look", {900, 400}, {700, 500});
    Recorder& lookSeen = recorded(look);

    WidgetsDesk() {
        in.setScreenSize({1920, 1080});  // the desk fingers must go through the screen's scale
        widgets.setDeskJoystick(&base);
        widgets.setDeskLookField(&look);
        widgets.setMouseCaptured(true);
    }
    const Touch* deskStick() const { return in.touch(UiSystem::kDeskStickFinger); }
    const Touch* deskLook() const { return in.touch(UiSystem::kDeskLookFinger); }
};

TEST_F(WidgetsDesk, WasdLeanOnTheJoystickThroughAFingerOfItsOwn) {
    const float d = std::sqrt(0.5f);
    struct Case {
        std::vector<const char*> keys;
        vec2 want;
    };
    // Two keys at right angles share a length of 1, about 0.71 each. Opposite keys cancel out, and
    // then no stick finger is put down at all.
    for (const Case& c : {Case{{"w"}, {0, 1}}, Case{{"a"}, {-1, 0}}, Case{{"s", "d"}, {d, -d}},
                          Case{{"w", "a"}, {-d, d}}, Case{{"w", "s"}, {0, 0}}}) {
        for (const char* k : c.keys) key(K::KeyDown, k);
        frame();
        EXPECT_NEAR(stick.direction.x, c.want.x, 1e-4f) << c.keys[0];
        EXPECT_NEAR(stick.direction.y, c.want.y, 1e-4f) << c.keys[0];
        EXPECT_EQ(deskStick() != nullptr, c.want != vec2(0));
        for (const char* k : c.keys) key(K::KeyUp, k);
        frame();
        EXPECT_EQ(stick.direction, vec2(0));
        EXPECT_EQ(deskStick(), nullptr);
    }
}

TEST_F(WidgetsDesk, TheStickFingerLiftsWhenTheMenuTakesTheMouse) {
    key(K::KeyDown, "w");
    frame();
    ASSERT_NE(deskStick(), nullptr);
    EXPECT_EQ(widgets.owner(UiSystem::kDeskStickFinger), &base.object());
    widgets.setMouseCaptured(false);
    // No frame runs before these checks, so the lift has to happen inside `setMouseCaptured`
    // itself.
    EXPECT_EQ(stick.direction, vec2(0));
    EXPECT_EQ(deskStick(), nullptr);
    frame();  // with the key still held
    EXPECT_EQ(deskStick(), nullptr);
}

TEST_F(WidgetsDesk, TheCapturedMouseDragsTheLookFieldAndNeverLifts) {
    mouseMotion({30, -10});
    frame();
    ASSERT_NE(deskLook(), nullptr);
    const vec2 centre = vec2(900, 400) * 1.5f;
    EXPECT_EQ(deskLook()->position, centre + vec2(30, -10) * UiSystem::kDeskMouseGain);
    frame();  // the mouse rests: the finger stays down where it was
    mouseMotion({5, 5});
    mouseMotion({5, 5});
    frame();
    // Motions add up from the press at the field's centre: 30 + 5 + 5 = 40 across and -10 + 5 + 5
    // = 0 up, times the gain and not times the screen's scale.
    EXPECT_EQ(deskLook()->position, centre + vec2(40, 0) * UiSystem::kDeskMouseGain);
    // The first motion both presses and drags, the later two only drag, and the resting frame adds
    // nothing.
    EXPECT_EQ(lookSeen.take(), (Seen{"enter 1001", "down 1001", "drag 1001", "drag 1001", "drag 1001"}));

    widgets.setMouseCaptured(false);
    EXPECT_EQ(deskLook(), nullptr);
    EXPECT_EQ(lookSeen.take(), (Seen{"exit 1001", "up 1001"}));
    mouseMotion({5, 5});  // a free mouse is only the mouse
    frame();
    EXPECT_EQ(deskLook(), nullptr);
}

// Keys hold down the buttons that name them, for as long as they are held, but only a button the
// player could press now.
TEST_F(WidgetsDesk, KeysPressOnlyButtonsThatCanBePressed) {
    Image& jumpImage = image("Jump", {1100, 200}, {100, 100});
    auto& jump = jumpImage.object().add<Button>();
    jump.deskKey = "space";
    Recorder& held = recorded(jumpImage);
    int jumps = 0;
    jump.onClick.push_back([&] { ++jumps; });

    key(K::KeyDown, "space");
    key(K::KeyDown, "space");  // the system's repeat
    frame();
    // The repeated key-down adds no second press, and a key, unlike a finger, sends no enter or
    // exit.
    EXPECT_EQ(held.take(), (Seen{"down 2000"}));
    key(K::KeyUp, "space");
    frame();
    EXPECT_EQ(held.take(), (Seen{"up 2000", "click 2000"}));
    EXPECT_EQ(jumps, 1);

    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    for (const Case& c : {Case{"hidden", [&] { jumpImage.object().setActive(false); }},
                          Case{"not interactable", [&] { jump.interactable = false; }},
                          Case{"disabled", [&] { jump.setEnabled(false); }}}) {
        // All three conditions are restored first, so each case fails the press for its own reason
        // alone. The count stays at the 1 left by the good press above.
        jumpImage.object().setActive(true);
        jump.interactable = true;
        jump.setEnabled(true);
        c.spoil();
        key(K::KeyDown, "space");
        frame();
        key(K::KeyUp, "space");
        frame();
        EXPECT_EQ(jumps, 1) << c.what;
    }
}

}  // namespace
}  // namespace nl::testing
