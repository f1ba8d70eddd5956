#include "scenes/panels/hud.h"

#include <string>
#include <string_view>

#include "art/icons.h"
#include "player/fixed_touch_field.h"
#include "player/joystick_holder.h"
#include "shared/names.h"

namespace nl::scenes {

namespace {

// Sizes in reference pixels of a 720-high screen; a thumb is about 110 of them on a phone.
constexpr float kStickBase = 270, kStickKnob = 115;
constexpr float kJumpSize = 140, kCrouchSize = 118, kHandSize = 128;
constexpr float kSlotSize = 92, kHandSlotSize = 112;
constexpr vec2 kLifeSize{230, 26};

// On a desk, C presses the crouch button.
constexpr std::string_view kCrouchKey = "c";

struct Layout {
    vec2 anchor{0.5f};
    vec2 position{0};
    vec2 size{100};
};

Object& group(World& w, const char* name, Object& parent) {
    Object& o = w.create(name, &parent);
    auto& r = o.add<Widget>();
    r.anchorMin = vec2(0);
    r.anchorMax = vec2(1);
    r.sizeDelta = vec2(0);
    r.raycastTarget = false;
    return o;
}

Image& image(World& w, const char* name, Object& parent, const Layout& l, Sprite* sprite) {
    Object& o = w.create(name, &parent);
    auto& img = o.add<Image>();
    img.anchorMin = img.anchorMax = l.anchor;
    img.anchoredPosition = l.position;
    img.sizeDelta = l.size;
    img.sprite = sprite;
    img.raycastTarget = false;
    return img;
}

Button& button(World& w, const char* name, Object& parent, const Layout& l, art::Icon icon) {
    Image& img = image(w, name, parent, l, &art::icon(icon));
    img.raycastTarget = true;
    return img.object().add<Button>();
}

void addStick(World& w, Hud& hud, Object& canvas) {
    hud.joystickParent = &group(w, "JoystickParent", canvas);
    Image& base = image(w, "Joystick", *hud.joystickParent, {{0, 0}, {215, 200}, vec2(kStickBase)},
                        &art::icon(art::Icon::StickBase));
    base.raycastTarget = true;
    Image& knob = image(w, "Knob", base.object(), {{0.5f, 0.5f}, {0, 0}, vec2(kStickKnob)},
                        &art::icon(art::Icon::StickKnob));
    auto& stick = base.object().add<JoystickHolder>();
    stick.jsContainer = &base;
    stick.joystick = &knob;
    stick.sensitivity = 1;
    stick.SpeedLerp = 14;
    hud.joystick = &stick;
}

void addLookField(World& w, Hud& hud, Object& canvas) {
    // The right 60 % of the glass; the buttons made after it lie on top and take their own presses.
    Object& o = w.create("LookField", &canvas);
    auto& img = o.add<Image>();
    img.anchorMin = vec2(0.4f, 0);
    img.anchorMax = vec2(1, 1);
    img.sizeDelta = vec2(0);
    img.color = vec4(0);
    hud.look = &o.add<FixedTouchField>();
}

void addButtons(World& w, Hud& hud, Object& canvas) {
    hud.jumpButtonParent = &group(w, "JumpButtonParent", canvas);
    hud.jumpButton = &button(w, "JumpButton", *hud.jumpButtonParent, {{1, 0}, {-130, 150}, vec2(kJumpSize)},
                             art::Icon::Jump);
    hud.jumpButton->firesOnDown = true;

    hud.crouchDamage = &group(w, "CrouchDamage", canvas);
    hud.crouchButtonParent = &group(w, "CrouchButtonParent", *hud.crouchDamage);
    hud.crouchParent = &group(w, "CrouchParent", *hud.crouchButtonParent);
    hud.crouchButton = &button(w, "CrouchButton", *hud.crouchParent, {{1, 0}, {-290, 95}, vec2(kCrouchSize)},
                               art::Icon::Stand);
    hud.crouchButton->deskKey = std::string(kCrouchKey);
}

void addInventory(World& w, Hud& hud, Object& canvas) {
    // Placeholders until the inventory arrives: the two pockets, the hand slot and the hand button.
    hud.inventoryParent = &group(w, "InventoryParent", canvas);
    const struct {
        const char* frame;
        const char* slot;
        float x, size;
    } slots[] = {{"Pocket1", "Place1", -330, kSlotSize},
                 {"Pocket2", "Place2", -225, kSlotSize},
                 {"HandSlot", "Place3", -100, kHandSlotSize}};
    for (const auto& s : slots) {
        Image& frame = image(w, s.frame, *hud.inventoryParent, {{1, 1}, {s.x, -75}, vec2(s.size)},
                             &art::icon(art::Icon::Slot));
        Image& item = image(w, s.slot, frame.object(), {{0.5f, 0.5f}, {0, 0}, vec2(s.size * 0.72f)}, nullptr);
        item.color = vec4(0);  // empty
    }
    hud.handButton = &button(w, "HandButton", *hud.inventoryParent, {{1, 0.5f}, {-120, 10}, vec2(kHandSize)},
                             art::Icon::Hand);
}

void addLifeLineAndDot(World& w, Hud& hud, Object& canvas) {
    Image& frame =
        image(w, "LifeFrame", canvas, {{0, 1}, {30 + kLifeSize.x / 2 + 8, -42}, kLifeSize + vec2(16, 14)},
              &art::icon(art::Icon::LifeFrame));
    Image& line = image(w, "LifeLine", frame.object(), {{0.5f, 0.5f}, {0, 0}, kLifeSize},
                        &art::icon(art::Icon::LifeLine));
    line.fill = Image::Fill::Horizontal;
    line.setFillAmount(1);
    hud.lifeLine = &line;
    image(w, "Crosshair", canvas, {{0.5f, 0.5f}, {0, 0}, vec2(9)}, &art::icon(art::Icon::Dot));
}

}  // namespace

Hud buildHud(World& w) {
    Hud hud;
    Object& canvas = w.create("Hud");
    canvas.add<Canvas>().referenceHeight = 720;
    hud.canvas = &canvas;
    addLookField(w, hud, canvas);
    addStick(w, hud, canvas);
    addButtons(w, hud, canvas);
    addInventory(w, hud, canvas);
    addLifeLineAndDot(w, hud, canvas);

    UiSystem& ui = nl::ui(w);
    ui.setDeskJoystick(hud.joystick->jsContainer.get());
    ui.setDeskLookField(hud.look->object().get<Widget>());
    ui.setMouseCaptured(true);
    return hud;
}

}  // namespace nl::scenes
