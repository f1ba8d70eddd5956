#pragma once
// The look-and-use hub on the game controller. Every frame it looks along the player's view, finds
// the first case of the look chain that fits what he looks at, offers the hand button, and acts when
// he presses it. It also holds the two pockets and the hand, and the short hints.

#include <array>

#include "platform/scene/texture.h"
#include "platform/scene/world.h"
#include "shared/hints.h"
#include "shared/items.h"

namespace nl {

class Image;
class Sound;
class AudioSource;
class RevolverAmmo;
class StoneControl;
class SprayCounter;
class AmmoSystem;
class GasMeter;
struct LookCase;

class InteractInventory : public Component {
public:
    // The look frame.
    Ref<Object> Ring;  // around the screen's centre while a prompt is offered
    /// The hand button's latch: set by a press, cleared by the case that acts on it.
    bool Interact = false;
    /// A prompt is offered; the hand button latches only then.
    bool ReadyToInteract = false;
    Ref<Object> MainCamera;
    Ref<Object> PlayerHand;  // the hand button
    Ref<Object> HoldToPump;
    Ref<Object> FillButton;  // carries a KeepButton
    Ref<Object> Player;
    /// No prompt, no hand button, no slot change: set while the player is busy (a death, a ride).
    bool CantInteract = false;
    /// Layers the look ray tests. The first frame turns it into "every layer but 8".
    unsigned layerMask = 1u << 8;
    Ref<Object> SoundEffects;  // carries the audio source of OneShot
    float textTimer = 0;
    bool textTimerOnOff = false;
    bool PressPump = false;
    bool PressFill = false;
    /// There is room in front of the eyes to drop something.
    bool Dropable = false;
    std::array<Ref<Object>, kNameTexts> NameTexts;
    std::array<Ref<Object>, kHints> Hints;
    Ref<Object> PumpInPlace;
    Ref<Object> WaterFloor;

    // The pockets and the hand.
    Ref<Object> dropButton;
    Ref<Object> DropPoint;
    bool Placed1 = false, Placed2 = false, Placed3 = false;
    Ref<Image> Place1, Place2, Place3;  // pocket 1, pocket 2, the hand
    Ref<Sprite> EmptySprite;
    /// Per kind: the slot picture (which is the item itself), the copy dropped, the model in the hand.
    std::array<Ref<Sprite>, kItemKinds> Sprites;
    std::array<Ref<Template>, kItemKinds> Templates;
    Ref<Template> newDart;
    std::array<Ref<Object>, kItemKinds> HandModels;
    Ref<Object> ArrowOnStunGun, UnloadedCrossbow, LoadedCrossbow, DartHand, Ready, Unready, AmmoL;
    Ref<Object> GasMeter_;
    Ref<Object> BandageButton, ThrowDynamite, RevolverShootButton, PlasmaGunShoot, ShotgunButton,
        SingleShotgunButton, StunGunButton, CrossbowButton, SlingshotButton, SprayButton;
    /// The slots as the last slot step saw them.
    Ref<Sprite> sprite1, sprite2, sprite3;
    bool OldShotgunLoaded = false, haveStunGunArrow = false, haveDart = false;
    /// Seconds until the pockets answer again after a swap.
    float DelaySlot = 0;
    std::array<Ref<Sound>, kHandSounds> Sounds;

    // Pick-ups and refills.
    bool RevolverAmmoSpawned = false;
    bool ShotgunFirst = false;
    Ref<Object> FillingGasSound;
    Ref<Object> RefillCollider;
    Ref<Object> RevolverAnimHand;

    static constexpr float kLookReach = 5.0f;
    static constexpr float kDropRoom = 1.0f;
    static constexpr float kHintSeconds = 3.0f;
    static constexpr float kSwapCooldown = 0.25f;
    static constexpr float kDropPush = 200;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    // Buttons and keys.
    void HandInteract();
    void PumpInteract();
    void PressPlace1();
    void PressPlace2();
    void PressPlace3();

    /// Drops what the hand holds.
    void InventoryCheck();
    /// Puts a kind into the hand: what the hand held goes to a pocket, or to the floor when both are full.
    void ChangeItem(Sprite* ItemSprite, HandSound audio);

    void RingOn();
    /// True hides every name text and the hold buttons; false hides every hint.
    void AllTextOff(bool ObjectText);
    void OneShot(HandSound audio);
    void OneShotA(HandSound audio, float volume);
    /// Shows one hint for three seconds, in place of any other.
    void showHint(Hint h);

    // What the slots hold.
    Sprite* spriteOf(ItemKind k) const { return Sprites[index(k)].get(); }
    bool handHolds(ItemKind k) const;
    bool handEmpty() const;
    /// The kind a slot picture stands for; false for an empty slot.
    bool kindOf(const Sprite* s, ItemKind& out) const;
    Object* handModel(ItemKind k) const { return HandModels[index(k)].get(); }

    // The counters that live beside the hub.
    RevolverAmmo* revolverAmmo() const;
    StoneControl* stones() const;
    SprayCounter* spray() const;
    AmmoSystem* ammoSystem() const;
    GasMeter* gasMeter() const;

    /// The cage door stands open.
    bool BurDoorOpen = false;

    /// Shows the double shotgun's load on its held model.
    void showShotgunLoad();
    /// The sound of a kind coming into the hand, the shotguns with their clips.
    void playTakeOut(ItemKind k);

private:
    void InteractObjects(vec3 d);
    void offer(const LookCase& c, Object& met);
    void withdrawPrompt();
    void InventoryHand();
    void InventoryHandOff();
    void InventoryController();
    void hintTimer();
    void AnswerCheck();
    void swapWithHand(Image& pocket);
    void dropItem(ItemKind k);
    Object* pushOut(const Template& t);
    void showHeldModel();
};

}  // namespace nl
