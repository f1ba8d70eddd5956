/*
 * Builds look cases for sockets, blueprints, screws and the pump, and runs the effects that follow
 * when one is used. Each case pairs a `matches` test, which finds the `Sockets` component on the
 * hub and compares the object looked at, with an `act` that changes the hand, the scene and the
 * progress flags. The `act` steps use that component without a null check, so they rely on
 * `matches` having succeeded first. Progress lives partly in flags and partly in which placed
 * objects are active, so hiding or showing an object can also change what later cases do.
 */
#include "player/hub/socket_cases.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui.h"
#include "player/hub/case_tools.h"
#include "player/hub/door_interaction.h"
#include "player/interact_inventory.h"
#include "shared/devices.h"
#include "shared/difficulty.h"

namespace nl {

// Waits out the lever's clip before the hatch moves; a missing lever or animation gives a wait of
// 0 seconds. `DiamondPlace` is looked at only after the wait, and its clip and its hinge sound are
// each optional.
Sequence Sockets::YellowKeySwitched() {
    const auto* lever = YellowKeySwitch ? YellowKeySwitch->get<Animation>() : nullptr;
    co_await seconds(lever ? lever->length(socketclips::YellowSwitch) : 0.0f);
    if (!DiamondPlace) co_return;
    if (auto* clips = DiamondPlace->get<Animation>()) clips->play(socketclips::HiddenHatch);
    if (auto* hinges = DiamondPlace->get<AudioSource>()) hinges->play();
}

// The voice is the `SoundEffects` object of the hub on this same game object. A missing clip, hub,
// voice or audio source means silence, so callers need no checks of their own.
void Sockets::play(const Ref<Sound>& clip) const {
    if (!clip) return;
    const auto* hub = get<InteractInventory>();
    Object* voice = hub ? hub->SoundEffects.get() : nullptr;
    if (AudioSource* source = voice ? voice->get<AudioSource>() : nullptr) source->playOneShot(clip);
}

// Reads the placed objects themselves, not a counter, so a caller has to show or hide its part
// before calling this or the lamp reflects the old state.
void Sockets::showReady() const {
    using casetools::active;
    casetools::show(ReadyLamp, active(CogInPlace) && active(DoorSwitchInPlace));
}

}  // namespace nl

namespace nl::socketcases {

namespace {

Sockets* sockets(const Look& l) {
    return l.hub.get<Sockets>();
}

using casetools::active;
using casetools::is;
using casetools::play;
using casetools::show;

// The held thing goes into the socket: the hand is empty, and no pocket has it.
void useUpHand(InteractInventory& hub) {
    // Replacing the sprite is what empties the hand. Nothing goes through `dropItem`, so no loose
    // copy appears in the world.
    if (hub.Place3) hub.Place3->sprite = hub.EmptySprite.get();
}

// A socket that takes one kind and shows it placed; anything else is refused with its hint.
LookCase oneKind(Ref<Object> Sockets::*socket, bool (*open)(const Sockets&), ItemKind kind, Hint refusal,
                 Prompt prompt, void (*placed)(Sockets&)) {
    // The lambdas copy the member pointer, function pointers and hints, because the case outlives
    // this call. With the wrong thing in hand `act` leaves after the hint, before the hand or the
    // socket has changed.
    LookCase c;
    c.matches = [=](const Look& l) {
        const Sockets* s = sockets(l);
        return s && is(s->*socket, l.met) && open(*s);
    };
    c.prompt = prompt;
    c.act = [=](Look& l) {
        if (!l.hub.handHolds(kind)) return l.hub.showHint(refusal);
        useUpHand(l.hub);
        placed(*sockets(l));
    };
    return c;
}

// For sockets with no flag of their own: their `placed` step hides the socket object instead, and
// the cog's is shown again when the cog is taken out.
bool always(const Sockets&) {
    return true;
}

// How hard the loosed cover is pushed off, per unit of its weight.
constexpr float kCoverShove = 3.0f;

// Without stored preferences the level counts as 0.
int difficulty(const Look& l) {
    World& w = l.met.world();
    return w.hasPrefs() ? difficultyLevel(w.prefs()) : 0;
}

}  // namespace

// Hard gives bandages 0 and 1, Extreme and Impossible only number 1. A level that matches no named
// difficulty falls past the switch and gives none.
std::array<bool, 3> bandagesAt(int level) {
    switch (static_cast<Difficulty>(level)) {
        case Difficulty::Normal:
        case Difficulty::Easy:
        case Difficulty::Practice:
            return {true, true, true};
        case Difficulty::Hard:
            return {true, true, false};
        case Difficulty::Extreme:
        case Difficulty::Impossible:
            return {false, true, false};
    }
    return {false, false, false};
}

// --- The chapel -----------------------------------------------------------------------------------

LookCase yellowKeyPlace() {
    // The socket object stays shown here, so `PlacedYellowKey` is what closes the case once the
    // key is in.
    return oneKind(
        &Sockets::YellowKeyPlace, [](const Sockets& s) { return !s.PlacedYellowKey; }, ItemKind::YellowKey,
        Hint::NeedYellowKey, Prompt::Bare,
        [](Sockets& s) {
            s.PlacedYellowKey = true;
            show(s.YellowKeyInPlace, true);
        });
}

LookCase yellowKeySwitch() {
    LookCase c;
    c.matches = [](const Look& l) {
        const Sockets* s = sockets(l);
        return s && is(s->YellowKeySwitch, l.met) && !s->UsedYellowSwitch;
    };
    c.prompt = Prompt::Bare;
    c.act = [](Look& l) {
        Sockets& s = *sockets(l);
        // A try without the key returns before `UsedYellowSwitch` is set, so the switch can be
        // tried again later.
        if (!active(s.YellowKeyInPlace) || !s.PlacedYellowKey) return l.hub.showHint(Hint::NothingHappens);
        play(s.YellowKeySwitch, socketclips::YellowSwitch);
        // Set before the sequence starts, not when the hatch opens, so a second press while the
        // lever is still moving cannot start another sequence.
        s.UsedYellowSwitch = true;
        s.play(s.TurnOnYellowKeySwitch);
        s.start(s.YellowKeySwitched());
    };
    return c;
}

// --- The cog machine ------------------------------------------------------------------------------

LookCase doorSwitchPlace() {
    return oneKind(&Sockets::DoorSwitchPlace, always, ItemKind::DoorSwitch, Hint::NeedDoorSwitch,
                   Prompt::Bare, [](Sockets& s) {
                       show(s.DoorSwitchInPlace, true);
                       show(s.DoorSwitchPlace, false);
                       s.play(s.PlaceObjects);
                       s.showReady();
                       // Its gear turns the library's bookcase: from now on the button there works.
                       if (auto* doors = s.get<DoorInteraction>()) show(doors->DoorSwitchInPlace, true);
                   });
}

LookCase machineCogPlace() {
    return oneKind(&Sockets::PlaceCogCollider, always, ItemKind::IronCog, Hint::NeedIronCog, Prompt::Bare,
                   [](Sockets& s) {
                       s.play(s.PlaceCog);
                       show(s.CogInPlace, true);
                       show(s.PlaceCogCollider, false);
                       s.showReady();
                   });
}

// The cog comes out again whenever he likes: the machine keeps the cradle where it has lifted it.
LookCase machineCogBack() {
    LookCase c;
    c.matches = [](const Look& l) {
        const Sockets* s = sockets(l);
        return s && is(s->CogInPlace, l.met);
    };
    c.prompt = Prompt::Named;
    c.name = NameText::IronCogText;
    c.act = [](Look& l) {
        Sockets& s = *sockets(l);
        // The socket comes back as the cog leaves it, which lets `machineCogPlace` match again.
        show(s.PlaceCogCollider, true);
        show(s.CogInPlace, false);
        s.showReady();
        // If the hand is full, `ChangeItem` moves what it holds to the first empty pocket, or
        // drops it when neither is free.
        l.hub.ChangeItem(l.hub.spriteOf(ItemKind::IronCog), HandSound::PickUpObjects);
        l.hub.OneShot(HandSound::PickUpObjects);
    };
    return c;
}

// The click sounds even when a part is missing, but only a successful start sets `doorSwitched`.
// Taking the cog out afterwards leaves that flag set, so putting it back does not make the button
// match again.
LookCase machineStart() {
    LookCase c;
    c.matches = [](const Look& l) {
        const Sockets* s = sockets(l);
        return s && is(s->DoorSwitchItem, l.met) && !s->doorSwitched;
    };
    c.prompt = Prompt::Bare;
    c.act = [](Look& l) {
        Sockets& s = *sockets(l);
        s.play(s.ClickButton);
        if (!active(s.CogInPlace) || !active(s.DoorSwitchInPlace))
            return l.hub.showHint(Hint::SomethingMissing);
        play(s.CogMovingPlatform, socketclips::Cradle);
        play(s.MachineWheel, socketclips::MachineTurns);
        play(s.CogInPlace, socketclips::MachineTurns);
        s.play(s.MovingMotor);
        s.doorSwitched = true;
    };
    return c;
}

// --- The blueprints -------------------------------------------------------------------------------

LookCase revolverBlueprint() {
    LookCase c;
    c.matches = [](const Look& l) {
        const Sockets* s = sockets(l);
        return s && l.met.compareTag(sockettags::GunBlueprint) && !s->Revolvered;
    };
    c.prompt = Prompt::Bare;
    c.act = [](Look& l) {
        Sockets& s = *sockets(l);
        constexpr std::array<ItemKind, 3> parts{ItemKind::Part1Revolver, ItemKind::Part2Revolver,
                                                ItemKind::Part3Revolver};
        // The value 3, one past the last index, means no part is held. Holding `Part2Revolver`
        // gives 1, which also picks the placed object, so `parts` and `RevolverPartInPlace` must
        // keep the same order.
        std::size_t held = parts.size();
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (l.hub.handHolds(parts[i])) held = i;
        if (held == parts.size()) return l.hub.showHint(Hint::ARevolverBluePrint);
        show(s.RevolverPartInPlace[held], true);
        s.play(s.PlaceObjects);
        useUpHand(l.hub);
        // The active placed parts are the tally: with two of three shown the case ends here and
        // stays open for the last one.
        for (const Ref<Object>& part : s.RevolverPartInPlace)
            if (!active(part)) return;
        for (const Ref<Object>& part : s.RevolverPartInPlace) show(part, false);
        show(s.RevolverCompleted, true);
        s.Revolvered = true;
        s.play(s.RevolverReady);
    };
    return c;
}

LookCase bandageBlueprint() {
    LookCase c;
    c.matches = [](const Look& l) {
        const Sockets* s = sockets(l);
        return s && l.met.compareTag(sockettags::BandageBlueprint) && !s->Bandaged;
    };
    c.prompt = Prompt::Bare;
    c.act = [](Look& l) {
        Sockets& s = *sockets(l);
        if (l.hub.handHolds(ItemKind::DirtyFabic))
            show(s.DirtyFarbicInPlace, true);
        else if (l.hub.handHolds(ItemKind::Bottle))
            show(s.bottleOn, true);
        else
            return l.hub.showHint(Hint::aBandageBluePrint);
        s.play(s.PlaceObjects);
        useUpHand(l.hub);
        // Cloth and bottle may come in either order; the first one placed stops here.
        if (!active(s.DirtyFarbicInPlace) || !active(s.bottleOn)) return;
        show(s.DirtyFarbicInPlace, false);
        show(s.bottleOn, false);
        s.Bandaged = true;
        // The difficulty is read when the blueprint is completed, not when the case is built.
        const std::array<bool, 3> made = bandagesAt(difficulty(l));
        for (std::size_t i = 0; i < made.size(); ++i)
            if (made[i]) show(s.CompleteBandage[i], true);
        s.play(s.RevolverReady);
    };
    return c;
}

// --- The screws -----------------------------------------------------------------------------------

LookCase screw(int number) {
    // Screws are numbered from 1, the array from 0: screw 5 is index 4. A number of 0 wraps to a
    // huge index, which the size test in `matches` turns away before the array is read.
    const auto i = static_cast<std::size_t>(number - 1);
    LookCase c;
    c.matches = [i](const Look& l) {
        const Sockets* s = sockets(l);
        return s && i < s->Screw.size() && is(s->Screw[i], l.met);
    };
    c.prompt = Prompt::Plain;
    c.act = [i](Look& l) {
        if (!l.hub.handHolds(ItemKind::ScrewDriver)) return l.hub.showHint(Hint::NeedScrewDriver);
        Sockets& s = *sockets(l);
        World& w = l.met.world();
        // Only the colliders go; the object stays so that its clip can still play.
        for (Collider* head : l.met.getAll<Collider>()) w.destroy(*head);
        s.play(s.ScrewSound);
        // Must come before the slot is overwritten, or the clip would be sought on
        // `NothingObject`.
        play(s.Screw[i], socketclips::ScrewOut);
        s.Screw[i] = s.NothingObject;
        // Indices 0 to 3 count towards the box and 4 to 7 towards the cover. Screw 6, index 5,
        // raises `PaintingScrew`; the fourth on either side sets off its effect, in whatever order
        // they come out.
        if (i < Sockets::kScrewsEach) {
            s.screwTime += 1;
            if (s.screwTime == Sockets::kScrewsEach) play(s.ScrewBox, socketclips::ScrewedBox);
        } else {
            s.PaintingScrew += 1;
            if (s.PaintingScrew == Sockets::kScrewsEach && s.PaintingProtect)
                if (auto* cover = s.PaintingProtect->get<RigidBody>()) {
                    // Free of its screws the cover tips the way it leans: a shove at its top sends
                    // it over, rather than leaving it balanced on its edge.
                    cover->setKinematic(false);
                    // The body has to stop being kinematic before the impulse below, since forces
                    // do not move a kinematic body.
                    cover->wakeUp();
                    // Flat on the boards it is thicker than a step: he walks over it as over rubble.
                    s.PaintingProtect->setLayer(layers::Rubble);
                    const Transform& t = s.PaintingProtect->transform();
                    // `lean` is the level part of the cover's own up direction. Tilted 10 degrees
                    // it is about 0.17 long and points the way the cover would fall.
                    const vec3 up = t.rotation() * vec3(0, 1, 0), lean(up.x, 0, up.z);
                    // An exactly upright cover has no lean to normalize, so it gets no shove.
                    // Otherwise the push scales with mass: a mass of 2 gets 6 and a mass of 10
                    // gets 30, the same change of speed.
                    if (glm::length(lean) > 1e-3f)
                        cover->addForceAtPosition(glm::normalize(lean) * kCoverShove * cover->mass(),
                                                  t.position() + up, ForceMode::Impulse);
                }
        }
    };
    return c;
}

// --- The pump -------------------------------------------------------------------------------------

LookCase pumpPlace() {
    // Showing `PumpHoldCollider` is what opens the `pumping` case, as the socket itself
    // disappears.
    return oneKind(&Sockets::PumpPlace, always, ItemKind::PumpHandle, Hint::NeedPumpHandle, Prompt::Plain,
                   [](Sockets& s) {
                       if (const auto* hub = s.get<InteractInventory>()) show(hub->PumpInPlace, true);
                       show(s.PumpHoldCollider, true);
                       show(s.PumpPlace, false);
                       s.play(s.PlaceObjects);
                   });
}

// Held, not pressed: the handle moves only while the pump button is down and stops where it is.
LookCase pumping() {
    LookCase c;
    c.matches = [](const Look& l) {
        const Sockets* s = sockets(l);
        return s && is(s->PumpHoldCollider, l.met);
    };
    c.prompt = Prompt::Hold;
    c.act = [](Look& l) {
        InteractInventory& hub = l.hub;
        Sockets& s = *sockets(l);
        hub.ReadyToInteract = true;
        show(hub.HoldToPump, true);
        hub.RingOn();
        auto* handle = hub.PumpInPlace ? hub.PumpInPlace->get<Animation>() : nullptr;
        // Speed 0 freezes the clip without rewinding it, so the next press carries on from the
        // same point of the stroke.
        if (!hub.PressPump) {
            if (handle) handle->setSpeed(socketclips::Pumping, 0);
            return;
        }
        show(hub.PlayerHand, false);
        // `PutPump` lets the clip be started once; later presses only set its speed. With no
        // handle animation the flag stays false.
        if (!s.PutPump && handle) {
            s.PutPump = true;
            handle->play(handle->defaultClip);
        }
        if (handle) handle->setSpeed(socketclips::Pumping, 1);
    };
    return c;
}

}  // namespace nl::socketcases
