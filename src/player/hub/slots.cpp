// The two pockets and the hand: what shows in the hand, swapping a pocket with it, dropping, taking.

#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui.h"
#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "weapons/ammo_counters.h"

namespace nl {

namespace {

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

bool empty(const InteractInventory& hub, const Ref<Image>& slot) {
    ItemKind k;
    return !slot || !hub.kindOf(slot->sprite.get(), k);
}

}  // namespace

void InteractInventory::InventoryController() {
    sprite1 = Place1 ? Place1->sprite.get() : nullptr;
    sprite2 = Place2 ? Place2->sprite.get() : nullptr;
    sprite3 = Place3 ? Place3->sprite.get() : nullptr;
    // A busy player keeps the drop button as it was, so a death still drops what he held.
    if (empty(*this, Place3)) {
        Placed3 = false;
        show(dropButton, false);
    } else {
        Placed3 = true;
        if (!CantInteract) show(dropButton, true);
    }
    Placed2 = !empty(*this, Place2);
    Placed1 = !empty(*this, Place1);
}

void InteractInventory::showHeldModel() {
    for (std::size_t k = 0; k < kItemKinds; ++k) show(HandModels[k], handHolds(static_cast<ItemKind>(k)));
}

void InteractInventory::InventoryHand() {
    showHeldModel();
    const MobileFPS* body = Player ? Player->get<MobileFPS>() : nullptr;
    const bool steady = !(body && body->landBad);
    const GasMeter* gauge = gasMeter();
    const bool gunLoaded = gauge && gauge->haveCylinder;
    const StoneControl* pouch = stones();
    const float carried = pouch ? pouch->Stone : 0;

    show(LoadedCrossbow, haveDart);
    show(UnloadedCrossbow, !haveDart);
    show(DartHand, haveDart);
    show(ArrowOnStunGun, haveStunGunArrow);
    show(RevolverShootButton, handHolds(ItemKind::Revolver) && steady);
    show(ShotgunButton, handHolds(ItemKind::Shotgun2) && steady);
    show(SingleShotgunButton, handHolds(ItemKind::OldShotgun) && OldShotgunLoaded && steady);
    show(PlasmaGunShoot, gunLoaded && handHolds(ItemKind::PlasmaGun) && steady);
    show(ThrowDynamite, handHolds(ItemKind::Dynamite) && steady);
    show(CrossbowButton, handHolds(ItemKind::Crossbow) && steady);
    show(StunGunButton, handHolds(ItemKind::StunGun) && haveStunGunArrow);
    show(Ready, handHolds(ItemKind::Slingshot) && carried > 0);
    show(SlingshotButton, handHolds(ItemKind::Slingshot) && carried > 0);
    show(Unready, handHolds(ItemKind::Slingshot) && carried == 0);
    show(SprayButton, handHolds(ItemKind::Spray));
    show(BandageButton, handHolds(ItemKind::CleanBandage));
    show(GasMeter_, handHolds(ItemKind::GasCylinder) || (handHolds(ItemKind::PlasmaGun) && gunLoaded));
}

void InteractInventory::InventoryHandOff() {
    for (const Ref<Object>& m : HandModels) show(m, false);
    for (const Ref<Object>& b :
         {BandageButton, ThrowDynamite, RevolverShootButton, PlasmaGunShoot, ShotgunButton,
          SingleShotgunButton, StunGunButton, CrossbowButton, SlingshotButton, SprayButton})
        show(b, false);
}

// Swapping a pocket with the hand.

void InteractInventory::PressPlace1() {
    if (Place1) swapWithHand(*Place1);
}

void InteractInventory::PressPlace2() {
    if (Place2) swapWithHand(*Place2);
}

void InteractInventory::PressPlace3() {
    if (!handEmpty()) InventoryCheck();
}

void InteractInventory::swapWithHand(Image& pocket) {
    ItemKind comingOut;
    if (CantInteract || DelaySlot > 0 || !kindOf(pocket.sprite.get(), comingOut) || !Place3) return;
    DelaySlot = kSwapCooldown;
    // The slots as they are now, not as the last slot step saw them: a drop, a throw or a bandage
    // earlier in this frame has already emptied the hand.
    Sprite* held = Place3->sprite.get();
    Place3->sprite = pocket.sprite.get();
    ItemKind goingIn;
    pocket.sprite = kindOf(held, goingIn) ? held : EmptySprite.get();
    showHeldModel();
    playTakeOut(comingOut);
}

void InteractInventory::playTakeOut(ItemKind k) {
    switch (k) {
        case ItemKind::Shotgun2:
            OneShotA(HandSound::ReloadShotgun, 1);
            return showShotgunLoad();
        case ItemKind::OldShotgun:
            if (OldShotgunLoaded) {
                OneShot(HandSound::S_PickUpLoaded);
                if (Animation* a = handModel(k) ? handModel(k)->get<Animation>() : nullptr)
                    a->play(clips::Load);
            } else {
                if (Animation* a = handModel(k) ? handModel(k)->get<Animation>() : nullptr)
                    a->play(clips::OpenEmpty);
                OneShotA(HandSound::S_PickUpEmpty, 1);
            }
            return;
        default:
            OneShotA(itemInfo(k).takeOut, 1);
    }
}

void InteractInventory::showShotgunLoad() {
    const RevolverAmmo* ammo = revolverAmmo();
    Animation* gun =
        handModel(ItemKind::Shotgun2) ? handModel(ItemKind::Shotgun2)->get<Animation>() : nullptr;
    if (!ammo) return;
    const float shells = ammo->shotgunAmmo;
    if (shells != 0 && shells != 1 && shells != 2) return;
    if (gun) gun->play(shells == 0 ? clips::Shotgun2Out : clips::Shotgun2OutLoaded);
    show(AmmoL, shells == 2);
}

// Dropping and taking.

Object* InteractInventory::pushOut(const Template& t) {
    const Transform& at = DropPoint ? DropPoint->transform() : transform();
    Object& copy = world().place(t, at.position(), at.rotation());
    // Every kind leaves the hand at the same gentle toss, the push a thing of weight 1 gets: a coin
    // is not flung across the room because it weighs less than a shotgun.
    if (RigidBody* body = copy.getInChildren<RigidBody>())
        body->addForce(copy.transform().forward() * kDropPush * body->mass());
    return &copy;
}

void InteractInventory::dropItem(ItemKind k) {
    const Ref<Template>& tmpl = Templates[index(k)];
    if (!tmpl) return;
    Object* copy = pushOut(*tmpl);
    Object* firstChild = copy->children().empty() ? nullptr : copy->children().front();
    switch (k) {
        case ItemKind::PlasmaGun:
            if (GasMeter* gauge = gasMeter()) {
                // A cylinder with a shot left stays in the gun; a spent one falls out beside it.
                const bool keeps = gauge->haveCylinder && gauge->CanShoot;
                if (firstChild) firstChild->setActive(keeps);
                if (gauge->haveCylinder && !keeps && Templates[index(ItemKind::GasCylinder)])
                    pushOut(*Templates[index(ItemKind::GasCylinder)]);
                if (!keeps) gauge->haveCylinder = false;
            }
            break;
        case ItemKind::StunGun:
            if (firstChild) firstChild->setActive(haveStunGunArrow);
            break;
        case ItemKind::Crossbow:
            if (haveDart && newDart) pushOut(*newDart);
            haveDart = false;
            break;
        default:
            break;
    }
}

// The drop button is shown while the hand holds something; a death hides every control together,
// the drop button's parent too, and still the player lets go of what he holds.
void InteractInventory::InventoryCheck() {
    ItemKind k;
    if (!dropButton || !dropButton->activeSelf() || !Place3 || !kindOf(Place3->sprite.get(), k)) return;
    dropItem(k);
    Place3->sprite = EmptySprite.get();
}

void InteractInventory::ChangeItem(Sprite* ItemSprite, HandSound audio) {
    if (!Place3) return;
    ItemKind held;
    if (kindOf(Place3->sprite.get(), held)) {
        if (Place1 && empty(*this, Place1)) {
            Place1->sprite = Place3->sprite.get();
        } else if (Place2 && empty(*this, Place2)) {
            Place2->sprite = Place3->sprite.get();
        } else {
            dropItem(held);
        }
    }
    Place3->sprite = ItemSprite;
    showHeldModel();
    if (audio != HandSound::None) OneShotA(audio, 1);
}

}  // namespace nl
