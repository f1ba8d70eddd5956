/*
 * Builds the look chain's cases for what is undone with a key, a tool or a carried part: padlocks,
 * boards, the valve door, the tank, the scales, the cave's cog and lever, and the plank bridge. In
 * a case, matches decides whether the thing looked at is on offer, and act then tests the hand and
 * shows a hint if it refuses. Progress lives in flags on Locks and ExitCheck, in which objects are
 * shown, and in names and tags, so what act changes is what matches sees next time. Slower results
 * run as sequences started on Locks.
 */
#include "player/hub/lock_cases.h"

#include <string>

#include "enemies/beetle_ai.h"
#include "gameflow/exit_check.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui.h"
#include "player/hub/case_tools.h"
#include "player/hub/door_cases.h"
#include "player/interact_inventory.h"
#include "shared/doors.h"
#include "shared/locks.h"
#include "shared/names.h"

namespace nl {

// Started by valveDoorLock as the lock's spin begins. It waits out that clip's own length, so the
// leaves move once the bolts are drawn; a lock without an Animation gives a wait of 0. A missing
// leaf does not hold back the other.
Sequence Locks::ValveDoorOpening() {
    const auto* spin = ValveDoorLock ? ValveDoorLock->get<Animation>() : nullptr;
    co_await seconds(spin ? spin->length(clips::ValveDoorLockSpin) : 0);
    for (auto [leaf, clip] :
         {std::pair{ValveDoorL.get(), clips::ValveDoorH}, std::pair{ValveDoorR.get(), clips::ValveDoorV}}) {
        if (!leaf) continue;
        if (auto* moves = leaf->get<Animation>()) moves->play(clip);
        if (auto* voice = leaf->get<AudioSource>()) voice->play();
    }
}

// handWheelPlace starts this along with the sinking clip. The water stays shown for kDrainSeconds
// so that the clip has time to play, and after that the floor gets its tag and the water is
// hidden.
Sequence Locks::WaterDisappear() {
    co_await seconds(kDrainSeconds);
    if (auto* hub = get<InteractInventory>(); hub && hub->WaterFloor) hub->WaterFloor->setTag(tags::Floor);
    if (Water) Water->setActive(false);
}

void Locks::play(const Ref<Sound>& clip) const {
    if (!clip) return;
    const auto* hub = get<InteractInventory>();
    Object* voice = hub ? hub->SoundEffects.get() : nullptr;
    if (AudioSource* source = voice ? voice->get<AudioSource>() : nullptr) source->playOneShot(clip);
}

void PlacePlankTrigger::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::Player) || !iv) return;
    iv->StandInPlank = true;
    if (GreenOutline) GreenOutline->setActive(true);
}

void PlacePlankTrigger::onTriggerExit(Collider& other) {
    if (!other.object().compareTag(tags::Player) || !iv) return;
    iv->StandInPlank = false;
    if (GreenOutline) GreenOutline->setActive(false);
}

// Held fast, so that the tank's walls cannot shove it off while the float climbs. Not at the first
// frame: until the night's set-up keeps one layout's things the house holds the first layout's, and
// one of those taken onto the float would stay in the night beside the night's own.
void TankFloat::onPhysicsStep() {
    if (holding_) return;
    // Set before the sweep, so that the sweep is made on the first physics step and not again,
    // even when nothing lies on the float.
    holding_ = true;
    const vec3 on = transform().position() + vec3(0, 0.2f, 0);
    // The sphere's centre is 0.2 above the float's origin and its radius is 0.35, so it reaches
    // from 0.15 below the origin to 0.55 above it.
    for (Collider* c : physics(world()).overlapSphere(on, 0.35f)) {
        Object& thing = c->object();
        auto* body = thing.get<RigidBody>();
        // Bodies already kinematic are left alone, which also covers a thing with two colliders:
        // the first hit makes it kinematic and the second passes it by.
        if (&thing == &object() || !body || body->isKinematic()) continue;
        body->setKinematic(true);
        thing.setParent(&object());
    }
}

}  // namespace nl

namespace nl::lockcases {

namespace {

Locks* locks(const Look& l) {
    return l.hub.get<Locks>();
}

using casetools::active;
using casetools::is;
using casetools::play;
using casetools::show;

// Nailed, hung or hooked things come loose and fall where they are.
void fall(Object& o) {
    if (auto* body = o.get<RigidBody>()) {
        // A kinematic body ignores gravity, and one asleep may stay put until woken, so both calls
        // are needed.
        body->setKinematic(false);
        body->wakeUp();
    }
}

// What was set in a socket is used up: the hand is empty.
void placeHeld(InteractInventory& hub) {
    // The sprite in Place3 stands for the held thing, so a question about what the hand holds has
    // to come before this call.
    if (hub.Place3) hub.Place3->sprite = hub.EmptySprite.get();
}

bool holdsTool(const InteractInventory& hub) {
    return hub.handHolds(ItemKind::Crowbar) || hub.handHolds(ItemKind::Hammer);
}

// What used-up references are pointed at, so that they stop matching the old thing. Null when the
// hub has no WaysOut.
Object* nothing(const Look& l) {
    const auto* ways = l.hub.get<WaysOut>();
    return ways ? ways->NothingObject.get() : nullptr;
}

void hideName(InteractInventory& hub, NameText t) {
    show(hub.NameTexts[static_cast<std::size_t>(t)], false);
}

LookCase padlock(const char* name, ItemKind key, bool ExitCheck::*opened, Hint refusal) {
    LookCase c;
    // The whole name is compared, so the suffix added in act is what stops a used lock from
    // matching. ExitCheck is required here because act dereferences it unchecked. The name is kept
    // as a bare pointer and must outlive the case.
    c.matches = [name](const Look& l) { return l.hub.get<ExitCheck>() && l.met.name() == name; };
    c.prompt = Prompt::Bare;
    c.act = [=](Look& l) {
        if (!l.hub.handHolds(key)) return l.hub.showHint(refusal);
        // The key stays in the hand; the lock drops off its hasp and is no lock any more.
        l.met.setName(std::string(name) + locknames::Used);
        fall(l.met);
        l.hub.get<ExitCheck>()->*opened = true;
        if (const Locks* k = locks(l)) k->play(k->UnlockPadlock);
    };
    return c;
}

// A case for a socket of the Locks that takes one kind of thing and sets it in place.
LookCase socket(Ref<Object> Locks::*place, Prompt prompt, void (*act)(Look&, Locks&)) {
    LookCase c;
    c.matches = [place](const Look& l) {
        const Locks* k = locks(l);
        return k && is(k->*place, l.met);
    };
    c.prompt = prompt;
    c.act = [act](Look& l) { act(l, *locks(l)); };
    return c;
}

// A heavy thing on a scale: the pan goes down and its beam moves.
void weighDown(Look& l, Locks& k, Ref<Object> Locks::*pan, Ref<Object> Locks::*cog, Ref<Object> Locks::*disc,
               Ref<Object> Locks::*beam, const char* clip, bool* flag) {
    // Read before placeHeld empties the hand, since it picks what appears on the scale. With the
    // disc in hand withCog is false, so the pan is hidden and the disc shown; with neither thing
    // the hint is given and nothing moves.
    const bool withCog = l.hub.handHolds(ItemKind::IronCog);
    if (!withCog && !l.hub.handHolds(ItemKind::IronDisc)) return l.hub.showHint(Hint::NeedHeavyThing);
    show(k.*pan, false);
    placeHeld(l.hub);
    show(withCog ? k.*cog : k.*disc, true);
    if (flag) *flag = true;
    play(k.*beam, clip);
    k.play(k.PutHeavyThing);
}

// Taking it back off: the pan comes up empty, the beam goes back, and the thing is in the hand.
LookCase takeOff(Ref<Object> Locks::*placed, Ref<Object> Locks::*pan, Ref<Object> Locks::*beam,
                 const char* clip, ItemKind kind, bool clearsDoor) {
    LookCase c;
    c.matches = [placed](const Look& l) {
        const Locks* k = locks(l);
        return k && is(k->*placed, l.met);
    };
    c.prompt = Prompt::Plain;
    c.name = itemInfo(kind).name;
    c.act = [=](Look& l) {
        Locks& k = *locks(l);
        k.play(k.GetHeavyThing);
        show(k.*pan, true);
        show(k.*placed, false);
        // Undoes what weighDown set through its flag. Left set, it would go on saying that the
        // door's scale is loaded.
        if (clearsDoor)
            if (auto* exit = l.hub.get<ExitCheck>()) exit->HeavyOnDoor = false;
        play(k.*beam, clip);
        l.hub.ChangeItem(l.hub.spriteOf(kind), HandSound::PickUpObjects);
    };
    return c;
}

}  // namespace

LookCase redPadlock() {
    return padlock(locknames::RedPadlock, ItemKind::RedKey, &ExitCheck::redKeyed, Hint::NeedRedKey);
}
LookCase bluePadlock() {
    return padlock(locknames::BluePadlock, ItemKind::BlueKey, &ExitCheck::blueKeyed, Hint::NeedBlueKey);
}
LookCase greenPadlock() {
    return padlock(locknames::GreenPadlock, ItemKind::GreenKey, &ExitCheck::GreenKeyed, Hint::NeedGreenKey);
}

LookCase yardDoorBoards() {
    LookCase c;
    // Known by its tag alone, so the new tag given in act is what ends the match.
    c.matches = [](const Look& l) { return l.met.compareTag(locknames::PlankOnDoorTag); };
    c.prompt = Prompt::Bare;
    c.act = [](Look& l) {
        if (!holdsTool(l.hub)) return l.hub.showHint(Hint::PlankThing);
        hideName(l.hub, NameText::PlankText);
        // A bare-handed try may have left this hint on the screen.
        show(l.hub.Hints[static_cast<std::size_t>(Hint::PlankThing)], false);
        // The board comes away as a plank to carry; behind it the door is a door like any other.
        l.met.setTag(itemInfo(ItemKind::Plank).tag);
        if (Locks* k = locks(l)) {
            if (k->BackYardDoor) k->BackYardDoor->setTag(doors::model(doors::Kind::Inner).closedTag);
            k->play(k->BreakPlank);
        }
        fall(l.met);
    };
    return c;
}

// Finds which row the met board belongs to, 0 to 2, or -1 for none. In the first row the second
// board counts only while its body is kinematic, that is, still nailed up; once loose it no longer
// answers for that row. A board listed just in the third row fails the tests for rows 0 and 1 and
// gives 2.
int plankLine(const Locks& k, const Object& met) {
    const auto& first = k.PlankPart[0];
    const auto* second = first[1] ? first[1]->get<RigidBody>() : nullptr;
    if (is(first[0], met) || (is(first[1], met) && second && second->isKinematic())) return 0;
    for (int line = 1; line < 3; ++line)
        for (const Ref<Object>& board : k.PlankPart[static_cast<std::size_t>(line)])
            if (is(board, met)) return line;
    return -1;
}

LookCase plankBarrier() {
    LookCase c;
    c.matches = [](const Look& l) {
        const Locks* k = locks(l);
        if (!k) return false;
        for (const auto& line : k->PlankPart)
            for (const Ref<Object>& board : line)
                if (is(board, l.met)) return true;
        return false;
    };
    c.prompt = Prompt::Bare;
    c.act = [](Look& l) {
        // Bare hands learn what would do it, as at the yard door's board.
        if (!holdsTool(l.hub)) return l.hub.showHint(Hint::PlankThing);
        Locks& k = *locks(l);
        k.play(k.BreakPlank);
        const int line = plankLine(k, l.met);
        if (line < 0) return;
        // One blow brings down the whole row, not just the board struck. Each slot is then pointed
        // away from its fallen board so that matches stops finding it; fall has to come first,
        // while the slot still holds the board.
        for (Ref<Object>& board : k.PlankPart[static_cast<std::size_t>(line)]) {
            if (board) fall(*board);
            board = nothing(l);
        }
    };
    return c;
}

LookCase valveDoorLock() {
    LookCase c;
    c.matches = [](const Look& l) {
        const Locks* k = locks(l);
        return k && is(k->ValveDoorLock, l.met) && !k->Valved;
    };
    c.prompt = Prompt::Bare;
    c.act = [](Look& l) {
        Locks& k = *locks(l);
        // The hint counts the handles still to come: two, or the one that is left.
        if (!l.hub.handHolds(ItemKind::ValveDoor))
            return l.hub.showHint(active(k.Valve1InPlace) ? Hint::NeedSecondValveHandle
                                                          : Hint::NeedDoorHandle);
        k.play(k.PlaceObjects);
        placeHeld(l.hub);
        // Whether the first handle is shown tells the two presses apart: hidden, this press seats
        // it and stops at the return; shown, the press goes on to seat the second and open the
        // lock.
        if (!active(k.Valve1InPlace)) {
            // One handle alone turns a little on its spindle and stops: the lock wants its fellow.
            show(k.Valve1InPlace, true);
            play(k.Valve1InPlace, Locks::HandleSeated);
            l.hub.showHint(Hint::NeedSecondValveHandle);
            return;
        }
        // With both handles on, the lock turns and draws its bolts; then the leaves swing.
        show(k.Valve2InPlace, true);
        k.Valved = true;
        play(k.ValveDoorLock, clips::ValveDoorLockSpin);
        for (const Ref<Object>& handle : {k.Valve1InPlace, k.Valve2InPlace})
            play(handle, Locks::HandleTurning);
        k.start(k.ValveDoorOpening());
        if (auto* voice = k.ValveDoorLock->get<AudioSource>()) voice->play();
    };
    return c;
}

LookCase handWheelPlace() {
    return socket(&Locks::HandWheelPlace, Prompt::Plain, [](Look& l, Locks& k) {
        if (!l.hub.handHolds(ItemKind::HandWheel)) return l.hub.showHint(Hint::NeedHandWheel);
        k.play(k.PlaceObjects);
        placeHeld(l.hub);
        show(k.HandWheelInPlace, true);
        play(k.HandWheelInPlace, Locks::WheelTurning);
        // The wheel opens the cock: the standing water runs into the tank, and the float rides up.
        play(k.Water, Locks::WaterSink);
        play(k.WaterTank, Locks::WaterInTank);
        show(k.HandWheelPlace, false);
        k.play(k.SpinHandWheel);
        k.start(k.WaterDisappear());
    });
}

LookCase tankGlass() {
    LookCase c;
    c.matches = [](const Look& l) {
        const Locks* k = locks(l);
        // A hit may land on a part under tankGlass, so its children count as well as the object
        // itself.
        const bool glass = k && k->tankGlass && (is(k->tankGlass, l.met) || l.met.isChildOf(*k->tankGlass));
        return glass && !active(k->HandWheelInPlace) && !k->Needtofilled;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        // The hint is given once: from here on the flag fails the match.
        locks(l)->Needtofilled = true;
        l.hub.showHint(Hint::NeedToBeFilledWithWater);
    };
    return c;
}

LookCase heavySocketDoor() {
    return socket(&Locks::PlaceHeavyColliderDoor, Prompt::Plain, [](Look& l, Locks& k) {
        auto* exit = l.hub.get<ExitCheck>();
        // Passing the flag's address lets the shared weighing record the load on the door's scale;
        // without an ExitCheck a null goes in and the scale still moves.
        weighDown(l, k, &Locks::PlaceHeavyColliderDoor, &Locks::CogInDoor, &Locks::DiscOnDoor,
                  &Locks::BalkDoor, Locks::ScalerMain, exit ? &exit->HeavyOnDoor : nullptr);
    });
}

LookCase heavySocketWall() {
    return socket(&Locks::PlaceHeavyColliderElectric, Prompt::Plain, [](Look& l, Locks& k) {
        weighDown(l, k, &Locks::PlaceHeavyColliderElectric, &Locks::CogOnElectric, &Locks::DiscOnElectric,
                  &Locks::BalkElectric, Locks::ScalerWall, nullptr);
    });
}

LookCase cogOffDoor() {
    return takeOff(&Locks::CogInDoor, &Locks::PlaceHeavyColliderDoor, &Locks::BalkDoor,
                   Locks::ScalerMainRemove, ItemKind::IronCog, true);
}
LookCase discOffDoor() {
    return takeOff(&Locks::DiscOnDoor, &Locks::PlaceHeavyColliderDoor, &Locks::BalkDoor,
                   Locks::ScalerMainRemove, ItemKind::IronDisc, true);
}
LookCase cogOffWall() {
    return takeOff(&Locks::CogOnElectric, &Locks::PlaceHeavyColliderElectric, &Locks::BalkElectric,
                   Locks::ScalerWallRemove, ItemKind::IronCog, false);
}
LookCase discOffWall() {
    return takeOff(&Locks::DiscOnElectric, &Locks::PlaceHeavyColliderElectric, &Locks::BalkElectric,
                   Locks::ScalerWallRemove, ItemKind::IronDisc, false);
}

LookCase caveCogPlace() {
    return socket(&Locks::PlaceCogGrottaCollider, Prompt::Plain, [](Look& l, Locks& k) {
        if (!l.hub.handHolds(ItemKind::IronCog)) return l.hub.showHint(Hint::NeedIronCog);
        show(k.PlaceCogGrottaCollider, false);
        placeHeld(l.hub);
        // caveLever takes this being shown as the sign that the cog is in.
        show(k.CogInPlaceGrotta, true);
        k.play(k.PlaceCog);
    });
}

LookCase caveCogBack() {
    // The seated cog is treated as a socket of its own: using it swaps it back for the empty
    // place. The name is filled in afterwards because socket sets none.
    LookCase c = socket(&Locks::CogInPlaceGrotta, Prompt::Plain, [](Look& l, Locks& k) {
        l.hub.OneShot(HandSound::PickUpObjects);
        show(k.PlaceCogGrottaCollider, true);
        show(k.CogInPlaceGrotta, false);
        l.hub.ChangeItem(l.hub.spriteOf(ItemKind::IronCog), HandSound::PickUpObjects);
    });
    c.name = NameText::IronCogText;
    return c;
}

LookCase caveLever() {
    return socket(&Locks::GrottaSpak, Prompt::Plain, [](Look& l, Locks& k) {
        if (!active(k.CogInPlaceGrotta)) return l.hub.showHint(Hint::SomethingMissing);
        k.play(k.usingSpak);
        play(k.GrottaSpak, doors::LeverClip);
        play(k.CogPlaced2, Locks::LitetKugg);
        play(k.CogPlaced3, Locks::StortKugg);
        if (auto* grind = k.CogPlaced3 ? k.CogPlaced3->get<AudioSource>() : nullptr) grind->play();
        // Replaced after the clip is started, since that call still needs the lever itself.
        k.GrottaSpak = nothing(l);  // it is pulled once
        play(k.GrottaLucka, clips::DenHatchClose);
        if (auto* slam = k.GrottaLucka ? k.GrottaLucka->get<AudioSource>() : nullptr) slam->play();
        if (k.beetle) k.beetle->BeetleLocked = true;
    });
}

LookCase plankBridge() {
    LookCase c;
    c.matches = [](const Look& l) {
        const Locks* k = locks(l);
        // Looking at the place is not enough: StandInPlank must be set too, so the plank is laid
        // from the right spot.
        return k && is(k->PlacePlankTrigger_, l.met) && k->StandInPlank;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        Locks& k = *locks(l);
        if (!l.hub.handHolds(ItemKind::Plank)) return l.hub.showHint(Hint::SomethingMissing);
        placeHeld(l.hub);
        show(k.PlacePlankTrigger_, false);
        show(k.PlankInPlace, true);
        show(k.PlankTrigger, false);
        // Cleared by hand so that the flag does not stay up once the plank is laid and the trigger
        // hidden.
        k.StandInPlank = false;
        k.play(k.PlacePlank);
    };
    return c;
}

}  // namespace nl::lockcases
