/*
 * Casts a ray along the view each frame and hands the first matching look case to offer, which
 * shows the prompt and runs the case's action if a press is waiting. HandInteract and PumpInteract
 * only set latches, so a case's action runs inside the frame step and not in the button call. What
 * a slot holds is told by comparing its sprite pointer with the one kept per kind. The slot steps,
 * the hint timer and the fill state follow the look within the same frame.
 */
#include "player/interact_inventory.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui.h"
#include "player/hold_buttons.h"
#include "player/hub/look_chain.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "shared/names.h"
#include "weapons/ammo_counters.h"

namespace nl {

namespace {

constexpr const char* kPocket1Key = "1";
constexpr const char* kPocket2Key = "2";
constexpr const char* kPumping = "pumping";

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

Sprite* spriteIn(const Ref<Image>& slot) {
    return slot ? slot->sprite.get() : nullptr;
}

}  // namespace

// The frame.

void InteractInventory::onCreate() {
    // onFirstFrame inverts this value, so it must be layer 8 alone by then: 0x100 becomes
    // 0xFFFFFEFF. Inverting it a second time would leave the ray with layer 8 only.
    layerMask = 1u << 8;
}

void InteractInventory::onFirstFrame() {
    // Layer 8 holds the things the eye passes through.
    layerMask = ~layerMask;
    if (WaterFloor) WaterFloor->setTag(tags::Water);
}

void InteractInventory::onFrame() {
    if (MainCamera) {
        const vec3 d = MainCamera->transform().forward();
        const MobileFPS* body = Player ? Player->get<MobileFPS>() : nullptr;
        if (CantInteract) {
            InventoryHandOff();
        } else {
            // During a knock-down no ray is cast and the last prompt state stays; HandInteract
            // refuses presses for that time by testing landBad itself.
            if (!(body && body->landBad)) InteractObjects(d);
            InventoryHand();
        }
    }
    InventoryController();
    hintTimer();
    AnswerCheck();
    if (DelaySlot > 0) {
        // Counted down before the keys are read, so a key pressed in the frame the delay runs out
        // already finds 0. With 0.1 s frames, 0.25 goes to 0.15, 0.05, then -0.05, which is
        // clamped to 0.
        DelaySlot -= clock().deltaTime();
        if (DelaySlot < 0) DelaySlot = 0;
    }
    const Input& keys = input(world());
    if (keys.keyDown(kPocket1Key)) PressPlace1();
    if (keys.keyDown(kPocket2Key)) PressPlace2();
}

void InteractInventory::onPhysicsStep() {
    if (!CantInteract && MainCamera) {
        const Transform& eye = MainCamera->transform();
        // A hit on the player's own body decides nothing: Dropable keeps its last value.
        const auto hit = physics(world()).raycast(eye.position(), eye.forward(), kDropRoom);
        if (!hit)
            Dropable = true;
        else if (!hit->object().compareTag(tags::Player))
            Dropable = false;
    }
    // Nothing is dropped into a wall right in front of the eyes.
    for (const Ref<Object>& b : {dropButton, Ref<Object>(Place3 ? &Place3->object() : nullptr)})
        if (b)
            if (Button* button = b->get<Button>()) button->interactable = Dropable;
}

void InteractInventory::InteractObjects(vec3 d) {
    const auto hit = physics(world()).raycast(MainCamera->transform().position(), d, kLookReach, layerMask);
    if (!hit) {
        withdrawPrompt();
        return;
    }
    Object& met = hit->object();
    const Look look{*this, met};
    // The order of the chain is its priority, since the first match ends the search. If no case
    // matches, the prompt state stays as it was.
    for (const LookCase& c : lookChain())
        if (c.matches(look)) return offer(c, met);
}

void InteractInventory::offer(const LookCase& c, Object& met) {
    switch (c.prompt) {
        case Prompt::Withdraw:
            return withdrawPrompt();
        // A Hold case must have an act: it is called unchecked, every frame the case matches, and
        // leaves a latched Interact alone.
        case Prompt::Hold: {
            Look look{*this, met};
            return c.act(look);
        }
        case Prompt::Named:
        case Prompt::Bare:
            ReadyToInteract = true;
            // The view can pass straight from one object to the next without a miss between, so
            // the previous name has to be hidden first.
            AllTextOff(true);
            show(PlayerHand, true);
            if (c.prompt == Prompt::Named && c.name) show(NameTexts[static_cast<std::size_t>(*c.name)], true);
            RingOn();
            break;
        case Prompt::Plain:
            ReadyToInteract = true;
            show(PlayerHand, true);
            RingOn();
            break;
    }
    if (!Interact) return;
    // The press is used up whether the case succeeds or refuses.
    Interact = false;
    show(PlayerHand, false);
    show(Ring, false);
    Look look{*this, met};
    if (c.act) c.act(look);
}

// A latched press stays: it is taken by the next thing the ray meets that a case fits.
void InteractInventory::withdrawPrompt() {
    show(Ring, false);
    ReadyToInteract = false;
    PressPump = false;
    show(PlayerHand, false);
    AllTextOff(true);
    show(FillButton, false);
    PressFill = false;
}

void InteractInventory::hintTimer() {
    if (!textTimerOnOff) return;
    textTimer += clock().deltaTime();
    // The name texts go off along with the hints; a Named case that still matches shows its name
    // again at the next look.
    if (textTimer > kHintSeconds) {
        textTimer = 0;
        textTimerOnOff = false;
        AllTextOff(true);
        AllTextOff(false);
    }
}

void InteractInventory::AnswerCheck() {
    const KeepButton* fill = FillButton ? FillButton->get<KeepButton>() : nullptr;
    // Rebuilt from the touch every frame, after the look, so letting go of the button ends the
    // filling and its sound at once.
    PressFill = fill && fill->isTouching;
    const GasMeter* gauge = gasMeter();
    show(FillingGasSound, handHolds(ItemKind::GasCylinder) && PressFill && gauge && gauge->GasCount < 1);
}

// Buttons.

void InteractInventory::HandInteract() {
    if (!ReadyToInteract) return;
    const PlayerControl* stance = Player ? Player->get<PlayerControl>() : nullptr;
    const MobileFPS* body = Player ? Player->get<MobileFPS>() : nullptr;
    if ((stance && stance->isMenu) || (body && body->landBad)) return;
    // The latch waits for the next offer of a Named, Bare or Plain case, which clears it and acts.
    Interact = true;
    show(PlayerHand, false);
    show(Ring, false);
}

void InteractInventory::PumpInteract() {
    const PlayerControl* stance = Player ? Player->get<PlayerControl>() : nullptr;
    if (stance && stance->isMenu) return;
    PressPump = true;
    show(HoldToPump, false);
    show(Ring, false);
}

void InteractInventory::RingOn() {
    show(Ring, true);
}

void InteractInventory::AllTextOff(bool ObjectText) {
    if (!ObjectText) {
        for (const Ref<Object>& h : Hints) show(h, false);
        return;
    }
    for (const Ref<Object>& t : NameTexts) show(t, false);
    // Speed 0 holds the pump's clip at its current pose instead of ending it.
    if (PumpInPlace)
        if (Animation* a = PumpInPlace->get<Animation>()) a->setSpeed(kPumping, 0);
    show(HoldToPump, false);
    show(FillButton, false);
}

void InteractInventory::showHint(Hint h) {
    AllTextOff(false);
    show(Hints[static_cast<std::size_t>(h)], true);
    // Restarting the count gives a hint that replaces another its own full three seconds.
    textTimer = 0;
    textTimerOnOff = true;
}

void InteractInventory::OneShot(HandSound audio) {
    const Ref<Sound>& clip = Sounds[static_cast<std::size_t>(audio)];
    if (!clip || !SoundEffects) return;
    if (AudioSource* source = SoundEffects->get<AudioSource>()) source->playOneShot(clip);
}

void InteractInventory::OneShotA(HandSound audio, float volume) {
    const Ref<Sound>& clip = Sounds[static_cast<std::size_t>(audio)];
    if (!clip) return;
    if (AudioSource* source = get<AudioSource>()) source->playOneShot(clip, volume);
}

// What the slots hold.

bool InteractInventory::kindOf(const Sprite* s, ItemKind& out) const {
    // The null test matters: an unset entry in Sprites is null too, and an empty slot would match
    // it. On false, out is left unwritten.
    if (!s || s == EmptySprite.get()) return false;
    for (std::size_t k = 0; k < kItemKinds; ++k)
        if (Sprites[k].get() == s) {
            out = static_cast<ItemKind>(k);
            return true;
        }
    return false;
}

bool InteractInventory::handHolds(ItemKind k) const {
    const Sprite* s = spriteIn(Place3);
    return s && s == spriteOf(k);
}

bool InteractInventory::handEmpty() const {
    // Only receives the result and is never read. A picture that belongs to no kind counts as an
    // empty hand.
    ItemKind k;
    return !kindOf(spriteIn(Place3), k);
}

RevolverAmmo* InteractInventory::revolverAmmo() const {
    return get<RevolverAmmo>();
}
StoneControl* InteractInventory::stones() const {
    return get<StoneControl>();
}
SprayCounter* InteractInventory::spray() const {
    return get<SprayCounter>();
}
AmmoSystem* InteractInventory::ammoSystem() const {
    return get<AmmoSystem>();
}
GasMeter* InteractInventory::gasMeter() const {
    return GasMeter_ ? GasMeter_->get<GasMeter>() : nullptr;
}

}  // namespace nl
