#include "scenes/panels/hud.h"

#include <string>
#include <string_view>

#include "art/blood.h"
#include "art/icons.h"
#include "player/fixed_touch_field.h"
#include "player/joystick_holder.h"
#include "scenes/actors/item_looks.h"
#include "shared/lettering.h"
#include "shared/names.h"

namespace nl::scenes {

namespace {

// Sizes in reference pixels of a 720-high screen; a thumb is about 110 of them on a phone, and
// nothing to be pressed is smaller than a fingertip.
constexpr float kStickBase = 270, kStickKnob = 115;
constexpr float kJumpSize = 140, kCrouchSize = 118, kHandSize = 128;
// A slot's picture, which takes the thumb, fills most of its frame.
constexpr float kSlotPicture = 0.86f;
constexpr float kSlotSize = 112, kHandSlotSize = 124;
// Words over the house lie on a ground of shadow, so that a lit wall behind them cannot swallow them.
constexpr vec4 kShadow{0, 0, 0, 0.62f};
constexpr vec2 kLifeSize{230, 26};

// On a desk, C presses the crouch button.
constexpr std::string_view kCrouchKey = "c";
// And E the hand button, for whatever is under the aim; 1 and 2 tap the pockets, Q the drop button.
constexpr std::string_view kHandKey = "e";
constexpr std::string_view kPocketKeys[2] = {"1", "2"};
constexpr std::string_view kDropKey = "q";
// And H the bandage button.
constexpr std::string_view kBandageKey = "h";

struct Layout {
    vec2 anchor{0.5f};
    vec2 position{0};
    vec2 size{100};
};

Object& group(World& w, const char* name, Object& parent) {
    Object& o = w.create(name, &parent);
    auto& r = o.add<Widget>();
    r.fillParent();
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
    // The base is where a thumb leans the stick; its ring is drawn wider than that, through the
    // knob's middle at a full lean, so that the knob never leaves its ring for the glass around it.
    Image& base = image(w, "Joystick", *hud.joystickParent, {{0, 0}, {215, 200}, vec2(kStickBase)}, nullptr);
    base.color = vec4(0);
    base.raycastTarget = true;
    constexpr float kRing = 2 * kStickBase * JoystickHolder::kKnobReach / art::kStickRimAt;
    image(w, "Ring", base.object(), {{0.5f, 0.5f}, {0, 0}, vec2(kRing)}, &art::icon(art::Icon::StickBase));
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

Text& label(World& w, const char* name, Object& parent, const Layout& l, const char* words, float size) {
    Object& o = w.create(name, &parent);
    auto& t = o.add<Text>();
    t.anchorMin = t.anchorMax = l.anchor;
    t.anchoredPosition = l.position;
    t.sizeDelta = l.size;
    t.text = words;
    t.font = "typewriter";
    t.fontSize = size;
    t.color = vec4(0.86f, 0.82f, 0.72f, 1);
    t.raycastTarget = false;
    return t;
}

Object& wordButton(World& w, const char* name, Object& parent, const Layout& l, const char* words) {
    Button& b = button(w, name, parent, l, art::Icon::Button);
    label(w, "Label", b.object(), {{0.5f, 0.5f}, {0, 0}, l.size}, words, lettering::kNote);
    return b.object();
}

void addInventory(World& w, Hud& hud, Object& canvas) {
    hud.inventoryParent = &group(w, "InventoryParent", canvas);
    const struct {
        const char* frame;
        const char* slot;
        float x, size;
    } slots[] = {{"Pocket1", "Place1", -360, kSlotSize},
                 {"Pocket2", "Place2", -240, kSlotSize},
                 {"HandSlot", "Place3", -100, kHandSlotSize}};
    for (int i = 0; i < 3; ++i) {
        const auto& s = slots[i];
        Image& frame = image(w, s.frame, *hud.inventoryParent, {{1, 1}, {s.x, -75}, vec2(s.size)},
                             &art::icon(art::Icon::Slot));
        // The whole frame takes the thumb; the picture in it is the item.
        Image& item =
            image(w, s.slot, frame.object(), {{0.5f, 0.5f}, {0, 0}, vec2(s.size * kSlotPicture)}, nullptr);
        item.raycastTarget = true;
        item.preserveAspect = true;
        Button& tap = item.object().add<Button>();
        if (i < 2) tap.deskKey = std::string(kPocketKeys[i]);
        hud.slots[i] = &item;
    }
    hud.dropButton = &wordButton(w, "dropButton", *hud.inventoryParent,
                                 {{1, 1}, {-100, -200}, {kHandSlotSize, lettering::kFingertip}}, "DROP");
    hud.dropButton->get<Button>()->deskKey = std::string(kDropKey);
    hud.handButton = &button(w, "PlayerHand", *hud.inventoryParent, {{1, 0.5f}, {-120, 10}, vec2(kHandSize)},
                             art::Icon::Hand);
    hud.handButton->deskKey = std::string(kHandKey);
    hud.handButton->object().setActive(false);
    hud.fillButton = &wordButton(w, "FillButton", *hud.inventoryParent,
                                 {{1, 0.5f}, {-120, 10}, vec2(kHandSize)}, "HOLD TO FILL");
    hud.fillButton->setActive(false);
    hud.holdToPump =
        &wordButton(w, "HoldToPump", *hud.inventoryParent, {{1, 0.5f}, {-120, 10}, vec2(kHandSize)}, "PUMP");
    hud.holdToPump->setActive(false);
}

void addGauges(World& w, Hud& hud, Object& canvas) {
    // Under the pockets, beside the hand slot, where the eye goes when the gun is up.
    Image& back =
        image(w, "GasMeter", canvas, {{1, 1}, {-300, -160}, {150, 26}}, &art::icon(art::Icon::LifeFrame));
    hud.gasMeter = &back.object();
    hud.gasBackground = &back;
    Image& fill = image(w, "GasImage", back.object(), {{0.5f, 0.5f}, {0, 0}, {136, 14}},
                        &art::icon(art::Icon::LifeLine));
    fill.fill = Image::Fill::Horizontal;
    fill.color = vec4(0.45f, 0.85f, 0.95f, 1);
    fill.setFillAmount(0);
    hud.gasFill = &fill;
    hud.gasCylinderIcon =
        &image(w, "GasCylinder", back.object(), {{0, 0.5f}, {-18, 0}, vec2(22)}, &art::icon(art::Icon::Dot))
             .object();
    hud.gasGlow =
        &image(w, "Glow", back.object(), {{0.5f, 0.5f}, {0, 0}, {160, 34}}, &art::icon(art::Icon::Slot))
             .object();
    hud.gasShots =
        &label(w, "ShootCount", back.object(), {{1, 0.5f}, {-20, -34}, {60, 34}}, "0", lettering::kLabel);
    hud.gasShots->backing = kShadow;
    hud.gasMeter->setActive(false);

    Object& stones = group(w, "StoneCounter", canvas);
    hud.stoneCounter = &stones;
    hud.stoneCounterText =
        &label(w, "StoneCounterText", stones, {{0, 1}, {70, -96}, {120, 36}}, "x0", lettering::kLabel);
    hud.stoneCounterText->backing = kShadow;
}

void addWords(World& w, Hud& hud, Object& canvas) {
    // The name of what is under the aim sits just below it; a hint higher up, where the eye is.
    for (std::size_t i = 0; i < kNameTexts; ++i) {
        const Words& t = kNameTextWords[i];
        Text& name =
            label(w, t.object, canvas, {{0.5f, 0.5f}, {0, -84}, {760, 44}}, t.words, lettering::kBody + 2);
        name.backing = kShadow;
        hud.nameTexts[i] = &name.object();
        hud.nameTexts[i]->setActive(false);
    }
    for (std::size_t i = 0; i < kHints; ++i) {
        const Words& t = kHintWords[i];
        // Two lines at most across the narrowest screen.
        Text& hint =
            label(w, t.object, canvas, {{0.5f, 0.5f}, {0, 150}, {880, 100}}, t.words, lettering::kBody + 2);
        hint.backing = kShadow;
        hint.font = "serif";  // narrower than the typewriter: a long hint stays on two lines
        hud.hints[i] = &hint.object();
        hud.hints[i]->setActive(false);
    }
    Image& ring =
        image(w, "Ring", canvas, {{0.5f, 0.5f}, {0, 0}, vec2(54)}, &art::icon(art::Icon::StickBase));
    hud.ring = &ring.object();
    hud.ring->setActive(false);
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

Image& wholeScreen(World& w, const char* name, Object& parent, Sprite* sprite, vec4 colour) {
    Object& o = w.create(name, &parent);
    auto& img = o.add<Image>();
    img.fillParent();
    img.sprite = sprite;
    img.color = colour;
    o.setActive(false);
    return img;
}

// A clean bandage in the hand puts this up a button's height over the crouch button, clear of it, of
// the jump and hand buttons and of the roll held in the view; a press binds the wound.
void addBandageButton(World& w, Hud& hud, Object& parent) {
    Button& b = button(w, "BandageButton", parent, {{1, 0}, {-330, 400}, vec2(kHandSize)}, art::Icon::Button);
    b.deskKey = std::string(kBandageKey);
    Image& look = image(w, "BandageLook", b.object(), {{0.5f, 0.5f}, {0, 0}, vec2(kHandSize * 0.62f)},
                        &itemIcon(ItemKind::CleanBandage));
    look.preserveAspect = true;
    hud.bandageButton = &b.object();
    hud.bandageButton->setActive(false);
}

// The blood lies over the controls and under the black screens; neither takes a touch, so the
// player can still run while he bleeds.
void addBlood(World& w, Hud& hud, Object& canvas) {
    hud.bloodScreen = &wholeScreen(w, "BloodScreen", canvas, &art::bloodOverlay(art::Blood::Stuck), vec4(1));
    hud.bloodScreen->raycastTarget = false;
    hud.bloodScreenHit =
        &wholeScreen(w, "BloodScreenHit", canvas, &art::bloodOverlay(art::Blood::Hit), vec4(1));
    hud.bloodScreenHit->raycastTarget = false;
}

// Made last so that they lie over every other control; while one is up nothing behind it is
// touched. The opening's screen is the uppermost.
void addBlackScreens(World& w, Hud& hud, Object& canvas) {
    hud.blackScreen = &wholeScreen(w, "BlackScreen", canvas, nullptr, vec4(0, 0, 0, 1));
    hud.blackScreenStart = &wholeScreen(w, "BlackScreenStart", canvas, nullptr, vec4(0, 0, 0, 1));
}

}  // namespace

Hud buildHud(World& w) {
    Hud hud;
    Object& canvas = w.create("Hud");
    canvas.add<Canvas>().referenceHeight = 720;
    hud.canvas = &canvas;
    Object& play = group(w, "AllUIs", canvas);
    hud.allUIs = &play;
    addLookField(w, hud, play);
    addStick(w, hud, play);
    addButtons(w, hud, play);
    addInventory(w, hud, play);
    addBandageButton(w, hud, play);
    addLifeLineAndDot(w, hud, play);
    addGauges(w, hud, play);
    addWords(w, hud, play);
    addBlood(w, hud, canvas);
    addBlackScreens(w, hud, canvas);

    UiSystem& ui = nl::ui(w);
    ui.setDeskJoystick(hud.joystick->jsContainer.get());
    ui.setDeskLookField(hud.look->object().get<Widget>());
    ui.setMouseCaptured(true);
    return hud;
}

}  // namespace nl::scenes
