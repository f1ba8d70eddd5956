/*
 * Builds the look chain's cases for things that are picked up, loaded or refilled. A plain take
 * goes through takeCase, which supplies the match and the name, and takeInto, which clears the
 * thing from the world and hands its sprite to the hub's ChangeItem. Ammunition never becomes the
 * item in the hand: its cases check what is held or how much is carried, then either show a hint
 * or raise a counter or flag reached through the hub. The refill station is a hold case and adds a
 * little every frame. The cases keep no state of their own, so what must outlast a press lives on
 * the hub or its counters.
 */
#include "player/hub/pickups.h"

#include "platform/animation/animation.h"
#include "platform/scene/world.h"
#include "player/interact_inventory.h"
#include "weapons/ammo_counters.h"

namespace nl::pickups {

namespace {

// A kind with a tag is judged by the tag alone; its flag is looked at only when there is no tag,
// and then a thing without an Items marker does not match.
bool isKind(const Look& l, ItemKind kind) {
    const ItemKindInfo& info = itemInfo(kind);
    if (info.tag) return l.met.compareTag(info.tag);
    const Items* marker = l.met.get<Items>();
    return marker && marker->has(info.flag);
}

bool hasFlag(const Look& l, ItemFlag f) {
    const Items* marker = l.met.get<Items>();
    return marker && marker->has(f);
}

// The enum's value is the index, so the hub's NameTexts must stay in the order of NameText. An
// empty slot is skipped.
void hideName(InteractInventory& hub, NameText t) {
    if (Object* o = hub.NameTexts[static_cast<std::size_t>(t)].get()) o->setActive(false);
}

void playOn(Object* holder, const char* clip) {
    if (Animation* a = holder ? holder->get<Animation>() : nullptr) a->play(clip);
}

// What becomes of the thing in the world once it is taken. Standing matches neither test in
// takeInto, so the thing stays as it was.
enum class Leave { Destroyed, Hidden, Standing };

/// The name goes, the thing leaves the world (or is only hidden) and comes into the hand.
void takeInto(Look& l, ItemKind kind, HandSound sound, Leave leave = Leave::Destroyed) {
    hideName(l.hub, itemInfo(kind).name);
    if (leave == Leave::Destroyed) l.met.world().destroy(l.met);
    if (leave == Leave::Hidden) l.met.setActive(false);
    l.hub.ChangeItem(l.hub.spriteOf(kind), sound);
}

// Match and displayed name both come from `kind`, so they cannot drift apart. It is captured by
// value because the chain keeps the case long after this call has returned.
LookCase takeCase(ItemKind kind, std::function<void(Look&)> act) {
    return {[kind](const Look& l) { return isKind(l, kind); }, Prompt::Named, itemInfo(kind).name,
            std::move(act)};
}

/// The first shotgun of either kind lays out the shells, once a game.
void firstShotgunPlacesShells(InteractInventory& hub) {
    // Both shotguns share this one flag: taking the old shotgun after the double one lays out
    // nothing more.
    if (hub.ShotgunFirst) return;
    hub.ShotgunFirst = true;
    if (AmmoSystem* ammo = hub.ammoSystem()) ammo->SpawnShotgunAmmo();
}

bool named(const Object& o, const char* name) {
    return o.name() == name;
}

}  // namespace

LookCase take(ItemKind kind, HandSound sound) {
    return takeCase(kind, [kind, sound](Look& l) { takeInto(l, kind, sound); });
}

// Matched by a tag of its own, yet it comes into the hand as an ordinary BurKey.
LookCase bobsCageKey() {
    return {[](const Look& l) { return l.met.compareTag(tags::BurKeyBob); }, Prompt::Named,
            NameText::BurKeyText,
            [](Look& l) {
                // Buck's copy hangs where he can miss it: it is only hidden.
                const Leave leave = named(l.met, names::BurKeyBuck) ? Leave::Hidden : Leave::Destroyed;
                takeInto(l, ItemKind::BurKey, HandSound::pickUpKey, leave);
            }};
}

LookCase crowbar() {
    return takeCase(ItemKind::Crowbar, [](Look& l) {
        // Grandpa's own stays in his hand as a thing; taking it only disarms him.
        const Leave leave = named(l.met, names::CrowbarGrandpa) ? Leave::Standing : Leave::Destroyed;
        takeInto(l, ItemKind::Crowbar, HandSound::PickUpCrowbar, leave);
    });
}

LookCase revolver() {
    return takeCase(ItemKind::Revolver, [](Look& l) {
        takeInto(l, ItemKind::Revolver, HandSound::PickUpRevolver);
        // Only the first revolver taken lays out ammunition; picking one up again must not add
        // more.
        if (l.hub.RevolverAmmoSpawned) return;
        l.hub.RevolverAmmoSpawned = true;
        if (AmmoSystem* ammo = l.hub.ammoSystem()) ammo->SpawnAmmo();
    });
}

LookCase doubleShotgun() {
    return takeCase(ItemKind::Shotgun2, [](Look& l) {
        // The name is read before the take, which may destroy the thing. These two copies are only
        // hidden.
        const bool grandpas = named(l.met, names::ShotgunParent) || named(l.met, names::ShotgunBed);
        takeInto(l, ItemKind::Shotgun2, HandSound::ReloadShotgun,
                 grandpas ? Leave::Hidden : Leave::Destroyed);
        l.hub.showShotgunLoad();
        firstShotgunPlacesShells(l.hub);
    });
}

// Whether it is loaded is kept on the hub and not on the gun, so whichever old shotgun is picked
// up comes out in the state the last one was left in.
LookCase oldShotgun() {
    return takeCase(ItemKind::OldShotgun, [](Look& l) {
        // The shell stays in the gun between pick-ups: it comes out loaded or broken open.
        const bool loaded = l.hub.OldShotgunLoaded;
        takeInto(l, ItemKind::OldShotgun, loaded ? HandSound::S_PickUpLoaded : HandSound::S_PickUpEmpty);
        playOn(l.hub.handModel(ItemKind::OldShotgun), loaded ? clips::Load : clips::OpenEmpty);
        firstShotgunPlacesShells(l.hub);
    });
}

LookCase slingshot() {
    return takeCase(ItemKind::Slingshot, [](Look& l) {
        const Leave leave = named(l.met, names::SlingshotMorva) ? Leave::Hidden : Leave::Destroyed;
        takeInto(l, ItemKind::Slingshot, HandSound::None, leave);
    });
}

LookCase gasCylinder() {
    return takeCase(ItemKind::GasCylinder, [](Look& l) {
        GasMeter* gauge = l.hub.gasMeter();
        // With something else in the hand, or with no gauge to record the load, the cylinder is an
        // ordinary pick-up.
        if (!l.hub.handHolds(ItemKind::PlasmaGun) || !gauge) {
            takeInto(l, ItemKind::GasCylinder, HandSound::PickUpObjects);
            return;
        }
        // Held up to the plasma gun, a cylinder loads it and never enters a slot; the gun takes one.
        if (gauge->haveCylinder) return;
        l.met.world().destroy(l.met);
        gauge->haveCylinder = true;
        l.hub.OneShot(HandSound::PickUpObjects);
    });
}

LookCase revolverAmmo() {
    return {[](const Look& l) { return l.met.compareTag(tags::RevolverAmmo); }, Prompt::Named,
            NameText::RevolverAmmoText,
            [](Look& l) {
                RevolverAmmo* ammo = l.hub.revolverAmmo();
                // The refusals come before any change, so a refused press leaves the ammunition
                // where it lies. A hub without the counter gets the same hint as a wrong item in
                // the hand.
                if (!l.hub.handHolds(ItemKind::Revolver) || !ammo) return l.hub.showHint(Hint::NeedRevolver);
                if (ammo->ammo >= RevolverAmmo::kFullCylinder) return l.hub.showHint(Hint::RevolverLoaded);
                hideName(l.hub, NameText::RevolverAmmoText);
                l.met.world().destroy(l.met);
                l.hub.OneShot(HandSound::PickUpRevolver);
                // Set, not added: one pick-up fills the cylinder however many rounds were left, so
                // at kFullCylinder - 1 it is spent on a single round.
                ammo->ammo = RevolverAmmo::kFullCylinder;
                playOn(l.hub.RevolverAnimHand.get(), clips::ReloadGunSpin);
            }};
}

// The loaded flag is asked before the hand, so with a dart in the groove the press stays silent
// even while something else is held.
LookCase dart() {
    return {[](const Look& l) { return hasFlag(l, ItemFlag::Dart); }, Prompt::Named, NameText::DartText,
            [](Look& l) {
                if (l.hub.haveDart) return;  // one is in the groove already: nothing to say
                if (!l.hub.handHolds(ItemKind::Crossbow)) return l.hub.showHint(Hint::NeedCrossbow);
                l.hub.haveDart = true;
                hideName(l.hub, NameText::DartText);
                l.met.world().destroy(l.met);
                l.hub.OneShot(HandSound::LoadCrossbow);
            }};
}

LookCase stunGunArrow() {
    return {[](const Look& l) { return hasFlag(l, ItemFlag::StunGunArrow); }, Prompt::Named,
            NameText::StunGunArrowText,
            [](Look& l) {
                if (!l.hub.handHolds(ItemKind::StunGun)) return l.hub.showHint(Hint::NeedStunGun);
                // The gun holds one; a second is simply used up.
                l.hub.haveStunGunArrow = true;
                hideName(l.hub, NameText::StunGunArrowText);
                l.met.world().destroy(l.met);
            }};
}

LookCase stone() {
    return {[](const Look& l) { return hasFlag(l, ItemFlag::Stone); }, Prompt::Named, NameText::StoneText,
            [](Look& l) {
                StoneControl* stones = l.hub.stones();
                // No weapon is needed to gather stones. A missing counter is treated like a full
                // one; at kMostStones - 1 one more is taken, and the next is refused.
                if (!stones || stones->Stone >= StoneControl::kMostStones)
                    return l.hub.showHint(Hint::CantCarryAnymore);
                hideName(l.hub, NameText::StoneText);
                stones->Stone += 1;
                l.met.world().destroy(l.met);
                l.hub.OneShot(HandSound::PickUpSoundMorva3);
            }};
}

LookCase shotgunShell() {
    return {[](const Look& l) { return l.met.compareTag(tags::ShotgunAmmo); }, Prompt::Named,
            NameText::AmmoText,
            [](Look& l) {
                InteractInventory& hub = l.hub;
                RevolverAmmo* ammo = hub.revolverAmmo();
                // The double shotgun counts its shells, one for each pick-up. If the counter is
                // missing, control falls through to the hint at the end.
                if (hub.handHolds(ItemKind::Shotgun2) && ammo) {
                    if (ammo->shotgunAmmo >= RevolverAmmo::kShotgunShells)
                        return hub.showHint(Hint::ShotgunLoaded);
                    hideName(hub, NameText::AmmoText);
                    l.met.world().destroy(l.met);
                    hub.OneShot(HandSound::Shotgun2Reload);
                    // Raised before the clip is chosen: the first shell into an empty gun makes
                    // the count 1 and plays Shotgun2Load, a later one plays Shotgun2Reload.
                    ammo->shotgunAmmo += 1;
                    playOn(hub.handModel(ItemKind::Shotgun2),
                           ammo->shotgunAmmo == 1 ? clips::Shotgun2Load : clips::Shotgun2Reload);
                    return;
                }
                if (hub.handHolds(ItemKind::OldShotgun)) {
                    // The old shotgun holds a single shell, so a flag is enough where the other
                    // gun needs a count.
                    if (hub.OldShotgunLoaded) return hub.showHint(Hint::ShotgunLoaded);
                    hideName(hub, NameText::AmmoText);
                    l.met.world().destroy(l.met);
                    hub.OneShot(HandSound::S_ReloadAmmo);
                    hub.OldShotgunLoaded = true;
                    playOn(hub.handModel(ItemKind::OldShotgun), clips::Load);
                    return;
                }
                hub.showHint(Hint::NeedShotgun);
            }};
}

LookCase refillStation() {
    // Matched by identity with the hub's own collider object, not by tag or flag.
    return {[](const Look& l) { return l.hub.RefillCollider == &l.met; }, Prompt::Hold, std::nullopt,
            [](Look& l) {
                InteractInventory& hub = l.hub;
                hub.ReadyToInteract = true;
                if (hub.FillButton) hub.FillButton->setActive(true);
                hub.RingOn();
                // Everything above only keeps the prompt up and runs each frame he looks at the
                // station; the filling below runs only while the button is held.
                if (!hub.PressFill) return;
                const float dt = hub.clock().deltaTime();
                GasMeter* gauge = hub.gasMeter();
                SprayCounter* spray = hub.spray();
                // The limit is tested before the step is added, so the last step may land slightly
                // past it: at 0.999 with a frame of 0.02 s the gauge gains 0.001485 and ends at
                // 1.000485. Full therefore means 1 or more, and the next held frame shows the
                // hint. The spray counter behaves the same way at kFullSpray.
                if (hub.handHolds(ItemKind::GasCylinder) && gauge) {
                    // About 13.5 s from empty to full.
                    if (gauge->GasCount < 1)
                        gauge->GasCount += dt * 0.99f * 0.075f;
                    else
                        hub.showHint(Hint::CompressGasContainer);
                } else if (hub.handHolds(ItemKind::Spray) && spray) {
                    // A charge a second.
                    if (spray->sprayCounter < SprayCounter::kFullSpray)
                        spray->sprayCounter += dt;
                    else
                        hub.showHint(Hint::Itsfull);
                } else {
                    // Also the answer when the right item is held but its gauge or counter is
                    // missing.
                    hub.showHint(Hint::NeedCompressGas);
                }
            }};
}

}  // namespace nl::pickups
