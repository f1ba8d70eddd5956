/*
 * Builds the look chain's cases for doors, levers, hatches and the ways out. In each case, matches
 * recognises the thing met by its tag, its name or the hub field that holds it, and act carries
 * out the press on that thing and on the hub's components. Shared shapes such as tagged, lever,
 * wayOut and onceByName are built by private helpers, and the public functions fill them in or
 * replace their act. The cases keep no changing state themselves: what must be remembered goes
 * into flags on the hub's side or into the object's tag or name, where the next match reads it.
 */
#include "player/hub/door_cases.h"

#include "gameflow/exit_check.h"
#include "house/door_watchers.h"
#include "house/electric_system.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/ui/ui.h"
#include "player/hub/door_interaction.h"
#include "player/interact_inventory.h"
#include "shared/difficulty.h"
#include "shared/doors.h"
#include "shared/names.h"

namespace nl::doorcases {

namespace {

// Dereferences without a check, so use it only in an act whose matches has already found a
// DoorInteraction on the hub.
DoorInteraction& hand(const Look& l) {
    return *l.hub.get<DoorInteraction>();
}

// May be null. The door cases treat a missing system as power still on; powerSwitch refuses to
// match without one.
ElectricSystem* power(const Look& l) {
    return l.hub.get<ElectricSystem>();
}

// Takes a raw pointer so that an unset field can be handed straight in: no object or no Animation
// simply gives false.
bool play(Object* o, const char* clip) {
    auto* clips = o ? o->get<Animation>() : nullptr;
    return clips && clips->play(clip);
}

// The lambdas hold the pointers, not copies of the text, so tag and clip must outlive the case, as
// string constants do.
LookCase tagged(const char* tag, const char* clip) {
    LookCase c;
    c.matches = [tag](const Look& l) { return l.met.compareTag(tag); };
    c.prompt = Prompt::Plain;
    c.name.reset();
    c.act = [clip](Look& l) { play(&l.met, clip); };
    return c;
}

// Both levers and the cog are busy while their clip runs, so each press is one toggle of its group.
LookCase lever(const char* tag, const char* clip, int firstGrate, bool DoorInteraction::*opened) {
    LookCase c;
    c.matches = [tag](const Look& l) { return l.hub.get<DoorInteraction>() && l.met.compareTag(tag); };
    c.prompt = Prompt::Bare;
    c.act = [=](Look& l) {
        DoorInteraction& h = hand(l);
        play(&l.met, clip);
        h.UsingSpak(l.met, tag, clip);
        // Read before the flip, because the old state chooses the clip: a group that was shut gets
        // the open clip and its flag becomes true.
        const bool wasOpen = h.*opened;
        h.*opened = !wasOpen;
        const char* grateClip =
            wasOpen ? doors::model(doors::Kind::Grate).closeClip : doors::model(doors::Kind::Grate).openClip;
        // Each group is three neighbouring grates: firstGrate 0 moves 0 to 2, firstGrate 3 moves 3
        // to 5. An unset grate is skipped by play.
        for (int i = firstGrate; i < firstGrate + 3; ++i)
            play(h.GallerDoor[static_cast<std::size_t>(i)].get(), grateClip);
        h.play(h.usingSpak);
    };
    return c;
}

// The bookcase turns with the open clip every time. The busy test and the press both take the name
// from here, so they cannot drift apart.
const char* revolvingClip() {
    return doors::model(doors::Kind::Revolving).openClip;
}

}  // namespace

LookCase lockedRoomDoor() {
    LookCase c = tagged(doors::InnerLockedTag, doors::InnerLockedClip);
    // Replaces the act that tagged made, to add the sound. The match asks only for the tag, so
    // DoorInteraction has to be checked here.
    c.act = [](Look& l) {
        play(&l.met, doors::InnerLockedClip);
        if (auto* h = l.hub.get<DoorInteraction>()) h->play(h->LockedDoor);
    };
    return c;
}

// A shut door is known by its closed tag and gets the open clip; shuts is the mirror of this.
// Neither changes the tag, so which one fits next depends on the tag the door carries by then.
LookCase opens(doors::Kind kind) {
    return tagged(doors::model(kind).closedTag, doors::model(kind).openClip);
}

LookCase shuts(doors::Kind kind) {
    return tagged(doors::model(kind).openTag, doors::model(kind).closeClip);
}

LookCase secondLever() {
    return lever(doors::Lever2Tag, doors::LeverClip, 3, &DoorInteraction::OpenedSpak2);
}

// Shares grates 3 to 5 and OpenedSpak2 with secondLever, so the two undo each other: if the lever
// opened the group, the cog shuts it.
LookCase wallCog() {
    return lever(doors::WallCogTag, doors::WallCogClip, 3, &DoorInteraction::OpenedSpak2);
}

LookCase firstLever() {
    return lever(doors::Lever1Tag, doors::LeverClip, 0, &DoorInteraction::OpenedSpak1);
}

LookCase bookcaseSwitch() {
    LookCase c;
    c.matches = [](const Look& l) {
        const auto* h = l.hub.get<DoorInteraction>();
        if (!h || !h->SnurrDoor) return false;
        const bool first = h->DoorSwitchInPlace == &l.met;
        // The other two switches count only while the one in DoorSwitchInPlace is set and active
        // in the scene; that one itself needs no such condition.
        const bool second = (h->DoorSwitchInPlace2 == &l.met || h->DoorSwitchInMachine == &l.met) &&
                            h->DoorSwitchInPlace && h->DoorSwitchInPlace->activeInHierarchy();
        const auto* clips = h->SnurrDoor->get<Animation>();
        // No press is taken while the bookcase is turning, so a turn cannot be started over
        // halfway.
        return (first || second) && clips && !clips->isPlaying(revolvingClip());
    };
    c.prompt = Prompt::Bare;
    c.act = [](Look& l) {
        DoorInteraction& h = hand(l);
        h.play(h.ClickButton);
        play(h.SnurrDoor.get(), revolvingClip());
    };
    return c;
}

LookCase powerSwitch() {
    LookCase c;
    c.matches = [](const Look& l) {
        const auto* h = l.hub.get<DoorInteraction>();
        const ElectricSystem* p = power(l);
        // While cantinteract is set the switch no longer matches. The same flag is what
        // electricDoor and, on Impossible, entranceDoor read as the power having let go.
        return h && p && h->ElectricSwitch == &l.met && !p->cantinteract;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        DoorInteraction& h = hand(l);
        play(&l.met, doors::SwitchOffClip);
        h.play(h.TurnOffSwitch);
        power(l)->StartElectric();
    };
    return c;
}

// --- The ways out ---------------------------------------------------------------------------------

namespace {

// A way out asks the same of every door: is this the one, and what does the game know of its lock.
LookCase wayOut(Ref<Object> WaysOut::*door, void (*act)(Look&, WaysOut&, ExitCheck&)) {
    // The member pointer is followed afresh at every look, so changing the field in WaysOut
    // changes which object fits; roofDoor relies on this. Both components are checked in matches,
    // which lets act take them by reference.
    LookCase c;
    c.matches = [door](const Look& l) {
        const auto* ways = l.hub.get<WaysOut>();
        return ways && l.hub.get<ExitCheck>() && ways->*door && (ways->*door).get() == &l.met;
    };
    c.prompt = Prompt::Plain;
    c.act = [act](Look& l) { act(l, *l.hub.get<WaysOut>(), *l.hub.get<ExitCheck>()); };
    return c;
}

void lockedSound(const Look& l) {
    if (auto* h = l.hub.get<DoorInteraction>()) h->play(h->LockedDoor);
}

// The black comes down at once; the ending takes it from there.
void escape(WaysOut& ways, bool ExitCheck::*flag, ExitCheck& exit) {
    // The flag is the only thing that tells one way out from another here, so each door must pass
    // its own.
    exit.*flag = true;
    if (ways.BlackScreen) ways.BlackScreen->object().setActive(true);
}

bool onImpossible(const Look& l) {
    const World& w = l.hub.world();
    return w.hasPrefs() && isDifficulty(w.prefs(), Difficulty::Impossible);
}

}  // namespace

LookCase entranceDoor() {
    return wayOut(&WaysOut::EntranceDoor, [](Look& l, WaysOut& ways, ExitCheck& exit) {
        // On Impossible the power holds the front door too, whatever else he has done.
        const ElectricSystem* p = power(l);
        // Holds only on Impossible and until cantinteract is set; with no ElectricSystem on the
        // hub the door stays held there.
        const bool powerHoldsIt = onImpossible(l) && !(p && p->cantinteract);
        if (!powerHoldsIt && exit.HeavyOnDoor && exit.redKeyed && exit.EnoughItems)
            return escape(ways, &ExitCheck::EntranceEscape, exit);
        l.hub.showHint(powerHoldsIt ? Hint::ElectricalDoor : Hint::CantLeaveYet);
        // The rattle means the red key is missing. With the key used but too few items, or the
        // power holding, only the hint appears.
        if (!exit.redKeyed) lockedSound(l);
    });
}

LookCase cellarDoor() {
    return wayOut(&WaysOut::CellarDoor, [](Look& l, WaysOut& ways, ExitCheck& exit) {
        // Neither the power nor the difficulty is asked about here, unlike at the entrance.
        if (exit.GreenKeyed && exit.EnoughItems) return escape(ways, &ExitCheck::CellarEscape, exit);
        l.hub.showHint(Hint::CantLeaveYet);
        if (!exit.GreenKeyed) lockedSound(l);
    });
}

LookCase roofDoor() {
    return wayOut(&WaysOut::RoofDoor, [](Look& l, WaysOut& ways, ExitCheck& exit) {
        // The key comes first: without it neither roof access nor enough items gets the player any
        // further.
        if (!exit.blueKeyed) {
            l.hub.showHint(Hint::TheLockedDoor);
            return lockedSound(l);
        }
        const World& w = l.hub.world();
        // Roof access is tested before EnoughItems, so the door opens on to the roof even when too
        // few items have been gathered.
        if (w.hasPrefs() && w.prefs().getInt(prefkey::RoofAccess) != 0) {
            // Out on to the roof; from here on the roof, not the door, lets him go.
            play(&l.met, WaysOut::RoofDoorOpen);
            if (auto* h = l.hub.get<DoorInteraction>()) h->play(ways.UnlockDoor);
            // Swapping the field makes wayOut's match fail for this door, so the opening cannot be
            // played a second time.
            ways.RoofDoor = ways.NothingObject;
            return;
        }
        if (exit.EnoughItems) return escape(ways, &ExitCheck::RoofEscape, exit);
        l.hub.showHint(Hint::CantLeaveYet);
        lockedSound(l);
    });
}

LookCase electricDoor() {
    LookCase c;
    c.matches = [](const Look& l) {
        const auto* h = l.hub.get<DoorInteraction>();
        // The field must hold this very object and the object must carry an ElectricDoor that is
        // not open. Open is only read in this case, never set.
        if (!h || h->ElectricDoor_ != &l.met) return false;
        const auto* door = l.met.get<ElectricDoor>();
        return door && !door->Open;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        DoorInteraction& h = hand(l);
        const ElectricSystem* p = power(l);
        if (p && p->cantinteract) {
            play(&l.met, doors::model(doors::Kind::Electric).openClip);
            return;
        }
        l.hub.showHint(Hint::ElectricalDoor);
        play(&l.met, doors::ElectricLockedClip);
        if (auto* source = l.met.get<AudioSource>(); source && h.LockingElectric)
            source->playOneShot(h.LockingElectric);
        // Only the first refusal calls NeedTurnOffElectric; later ones give just the hint, the
        // clip and the sound.
        if (!h.TutorialLocked) {
            h.TutorialLocked = true;
            h.NeedTurnOffElectric();
        }
    };
    return c;
}

LookCase cageDoor() {
    LookCase c;
    c.matches = [](const Look& l) {
        const auto* h = l.hub.get<DoorInteraction>();
        // The look may land on a part of the cage door rather than on the door itself, so children
        // of BurDoor fit too.
        return h && h->BurDoor && (&l.met == h->BurDoor.get() || l.met.isChildOf(*h->BurDoor)) &&
               !l.hub.BurDoorOpen;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        DoorInteraction& h = hand(l);
        const doors::Model& cage = doors::model(doors::Kind::Cage);
        if (l.hub.handHolds(ItemKind::BurKey) || l.hub.handHolds(ItemKind::Crowbar)) {
            // The key or the bar stays in the hand.
            l.hub.BurDoorOpen = true;
            // Played on BurDoor and not on the thing met, which may be a child without the clip.
            play(h.BurDoor.get(), cage.openClip);
            h.play(h.OpenBurSound);
            return;
        }
        h.play(h.LockedDoor);
        play(h.BurDoor.get(), doors::CageLockedClip);
    };
    return c;
}

// --- Hatches and lids ------------------------------------------------------------------------------

namespace {

// Something named that opens once: its clip plays, its name changes so that the case never fits it
// again, and its sound plays.
LookCase onceByName(const char* name, const char* clip, const char* renamed,
                    Ref<Sound> DoorInteraction::*sound, Prompt prompt) {
    // Any object with this name fits, even when the hub has no DoorInteraction; it then opens
    // without a sound. The new name must differ from the old one, as "GrillLockOpened" does from
    // "GrillLock".
    LookCase c;
    c.matches = [name](const Look& l) { return l.met.name() == name; };
    c.prompt = prompt;
    c.act = [=](Look& l) {
        play(&l.met, clip);
        l.met.setName(renamed);
        if (auto* h = l.hub.get<DoorInteraction>()) h->play(h->*sound);
    };
    return c;
}

bool playingEither(Object* o, const char* a, const char* b) {
    auto* clips = o ? o->get<Animation>() : nullptr;
    // A missing object or Animation counts as not playing, so it never blocks a press.
    return clips && (clips->isPlaying(a) || clips->isPlaying(b));
}

bool playDefault(Object& o) {
    auto* clips = o.get<Animation>();
    return clips && clips->play(clips->defaultClip);
}

}  // namespace

LookCase grillLock() {
    return onceByName("GrillLock", "grillLockOpen", "GrillLockOpened", &DoorInteraction::OpenGrill,
                      Prompt::Bare);
}

LookCase bedLockerHatch() {
    return onceByName("LuckaBedLocker", "bedLockeropen", "LuckaBedLockerOpened", &DoorInteraction::LuckaOpen,
                      Prompt::Bare);
}

LookCase roofWindow() {
    LookCase c = tagged(doors::RoofWindowTag, doors::RoofWindowClip);
    c.act = [](Look& l) {
        // Returns before the tag is touched, so the window still fits when he comes back with the
        // crowbar.
        if (!l.hub.handHolds(ItemKind::Crowbar)) return l.hub.showHint(Hint::MaybeCanUseCrowbar);
        // The match goes by tag, so clearing it is what makes this a single use.
        l.met.setTag(tags::Untagged);
        play(&l.met, doors::RoofWindowClip);
        if (auto* h = l.hub.get<DoorInteraction>()) h->play(h->BreakTak);
    };
    return c;
}

LookCase bathroomCabinet() {
    return onceByName("BadrumsSkopsDoor", "badrumsDoorOpen", "BadrumsSkopsDoor_Opened",
                      &DoorInteraction::LuckaOpen, Prompt::Plain);
}

LookCase monsterHatch() {
    LookCase c = tagged(doors::MonsterHatchTag, doors::MonsterHatchClip);
    c.prompt = Prompt::Bare;
    c.act = [](Look& l) {
        // Cleared whether or not the hub has a DoorInteraction, so the hatch opens once either
        // way.
        l.met.setTag(tags::Untagged);
        auto* h = l.hub.get<DoorInteraction>();
        if (h && h->NavLucka) h->NavLucka->setActive(true);
        play(&l.met, doors::MonsterHatchClip);
        if (h) h->play(h->LuckaMonster);
    };
    return c;
}

LookCase yardGrate() {
    LookCase c;
    c.matches = [](const Look& l) {
        const auto* h = l.hub.get<DoorInteraction>();
        // Gallered is set by the press and not cleared here, so the grate moves only one way.
        return h && h->GallerYard == &l.met && !h->Gallered;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        DoorInteraction& h = hand(l);
        h.play(h.MoveGaller);
        h.Gallered = true;
        play(&l.met, "OutHouseGaller");
    };
    return c;
}

LookCase plasmaGunBoxLock() {
    LookCase c;
    c.matches = [](const Look& l) { return l.met.name() == "PlasmagunBoxLock"; };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        playDefault(l.met);
        l.met.setName("PlasmagunBoxLockOpened");
        if (auto* h = l.hub.get<DoorInteraction>()) h->play(h->SkopDoorOpen);
    };
    return c;
}

LookCase plasmaGunBoxLid() {
    LookCase c;
    // The same word as in plasmaGunBoxLock, but compared with the tag, not the name, so renaming
    // the lock has no effect here. Nothing marks the lid as used: a later press asks for the clip
    // again.
    c.matches = [](const Look& l) { return l.met.compareTag("PlasmagunBoxLock"); };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        playDefault(l.met);
        if (auto* h = l.hub.get<DoorInteraction>()) h->play(h->SkopDoorOpen);
    };
    return c;
}

LookCase pantryDoor() {
    LookCase c;
    c.matches = [](const Look& l) {
        const auto* h = l.hub.get<DoorInteraction>();
        // Refusing presses while either clip runs keeps FridgeOpen in step with the door; a press
        // in mid-swing would flip the flag under a moving door.
        return h && h->FrigdeDoor == &l.met && !playingEither(&l.met, clips::LarderOpen, clips::LarderClose);
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        DoorInteraction& h = hand(l);
        h.play(h.LuckaOpen);
        play(&l.met, h.FridgeOpen ? clips::LarderClose : clips::LarderOpen);
        h.FridgeOpen = !h.FridgeOpen;
    };
    return c;
}

LookCase ovenHatch() {
    LookCase c;
    c.matches = [](const Look& l) {
        const auto* h = l.hub.get<DoorInteraction>();
        // The thing looked at is found by its tag, but the clips belong to Ugn, so that is the
        // object asked whether it is busy.
        return h && l.met.compareTag(tags::OvenDoor) &&
               !playingEither(h->Ugn.get(), clips::OvenOpen, clips::OvenClose);
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        DoorInteraction& h = hand(l);
        h.play(h.OpenUgn);
        // The flag still holds the old state here: false plays the open clip, and only then is it
        // flipped.
        play(h.Ugn.get(), h.UgnOpen ? clips::OvenClose : clips::OvenOpen);
        h.UgnOpen = !h.UgnOpen;
    };
    return c;
}

LookCase rubbishHatch() {
    LookCase c;
    c.matches = [](const Look& l) {
        const auto* h = l.hub.get<DoorInteraction>();
        // Opens only: once SopLuckaOpen is set the case stops fitting, and there is no closing
        // press.
        return h && h->SopLucka == &l.met && !h->SopLuckaOpen;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        DoorInteraction& h = hand(l);
        h.play(h.OpenPole);
        play(&l.met, "sopLuckaOpen");
        h.SopLuckaOpen = true;
    };
    return c;
}

}  // namespace nl::doorcases
