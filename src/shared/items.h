#pragma once
// What the player can carry: the 37 kinds in one table, the marker on loose things, and the sounds
// the hand makes taking them. A slot's sprite is the item: the hub keeps one sprite, one drop
// template and one held model for each kind, in arrays indexed by the kind.

#include <array>
#include <cstddef>

#include "platform/scene/world.h"
#include "shared/hints.h"

namespace nl {

enum class ItemKind {
    Crowbar,
    RedKey,
    BlueKey,
    GreenKey,
    BurKey,  // the cage key
    Hammer,
    IronDisc,
    IronCog,
    Revolver,
    PlasmaGun,
    Dynamite,
    Part1Revolver,
    Part2Revolver,
    Part3Revolver,
    GoldCoin,
    HandWheel,
    Diamond,
    Plank,
    DoorSwitch,
    DirtyFabic,  // the dirty cloth
    CleanBandage,
    WyvessaMask,
    ValveDoor,  // the valve handle
    Painting,
    GasCylinder,
    PumpHandle,
    YellowKey,
    RatPoison,
    Bottle,  // disinfectant
    ScrewDriver,
    Shotgun2,  // the double shotgun
    GrandpaVase,
    OldShotgun,  // the single-barrel shotgun
    StunGun,
    Crossbow,
    Slingshot,
    Spray,  // pepper spray
    Count
};
inline constexpr std::size_t kItemKinds = static_cast<std::size_t>(ItemKind::Count);
inline constexpr std::size_t index(ItemKind k) {
    return static_cast<std::size_t>(k);
}

/// Flags of the Items marker, in the order the marker declares them.
enum class ItemFlag {
    None,
    GrandpaVase,
    SingleShotgun,
    StunGun,
    StunGunArrow,
    Radio,
    Box,
    Crossbow,
    Dart,
    Slingshot,
    PepperSpray,
    Stone
};

/// The marker on carryable things; it does nothing itself. The look ray recognises some kinds and
/// the loose ammunition by these flags rather than by a tag.
class Items : public Component {
public:
    bool GrandpaVase = false;
    bool SingleShotgun = false;
    bool StunGun = false;
    bool StunGunArrow = false;
    bool Radio = false;
    bool Box = false;
    bool Crossbow = false;
    bool Dart = false;
    bool Slingshot = false;
    bool PepperSpray = false;
    bool Stone = false;

    bool has(ItemFlag f) const {
        const bool* b = flag(f);
        return b && *b;
    }
    void set(ItemFlag f, bool on = true) {
        if (const bool* b = flag(f)) *const_cast<bool*>(b) = on;
    }

private:
    const bool* flag(ItemFlag f) const {
        switch (f) {
            case ItemFlag::GrandpaVase:
                return &GrandpaVase;
            case ItemFlag::SingleShotgun:
                return &SingleShotgun;
            case ItemFlag::StunGun:
                return &StunGun;
            case ItemFlag::StunGunArrow:
                return &StunGunArrow;
            case ItemFlag::Radio:
                return &Radio;
            case ItemFlag::Box:
                return &Box;
            case ItemFlag::Crossbow:
                return &Crossbow;
            case ItemFlag::Dart:
                return &Dart;
            case ItemFlag::Slingshot:
                return &Slingshot;
            case ItemFlag::PepperSpray:
                return &PepperSpray;
            case ItemFlag::Stone:
                return &Stone;
            case ItemFlag::None:
                break;
        }
        return nullptr;
    }
};

/// The hand's sounds: taking a thing, loading a weapon. Two of them differ only in the case of their
/// first letter: they are two different recordings.
enum class HandSound {
    None,
    PickUpCrowbar,
    pickUpObjects,
    PickUpObjects,
    pickUpKey,
    PickUpRevolver,
    PickUpPlasmaGun,
    PickUpCoin,
    ReloadShotgun,
    PickCrossbow,
    S_PickUpLoaded,
    S_PickUpEmpty,
    LoadCrossbow,
    PickUpSoundMorva3,
    Shotgun2Reload,
    S_ReloadAmmo,
    Count
};
inline constexpr std::size_t kHandSounds = static_cast<std::size_t>(HandSound::Count);

struct ItemKindInfo {
    ItemKind kind;
    /// The stem the kind's parts are named by; the art is keyed by it too.
    const char* stem;
    /// How a loose one is recognised: a tag, or a flag of its Items marker.
    const char* tag;
    ItemFlag flag;
    NameText name;
    /// Played when the kind comes out of a pocket into the hand.
    HandSound takeOut;
};

// clang-format off
inline constexpr std::array<ItemKindInfo, kItemKinds> kItemTable{{
    {ItemKind::Crowbar,       "Crowbar",       "crowbar",      ItemFlag::None, NameText::CrowbarText,      HandSound::PickUpCrowbar},
    {ItemKind::RedKey,        "RedKey",        "redkey",       ItemFlag::None, NameText::RedKeyText,       HandSound::pickUpKey},
    {ItemKind::BlueKey,       "BlueKey",       "bluekey",      ItemFlag::None, NameText::BlueKeyText,      HandSound::pickUpKey},
    {ItemKind::GreenKey,      "GreenKey",      "greenkey",     ItemFlag::None, NameText::GreenKeyText,     HandSound::pickUpKey},
    {ItemKind::BurKey,        "BurKey",        "burkey",       ItemFlag::None, NameText::BurKeyText,       HandSound::pickUpKey},
    {ItemKind::Hammer,        "Hammer",        "hammer",       ItemFlag::None, NameText::HammerText,       HandSound::PickUpObjects},
    {ItemKind::IronDisc,      "IronDisc",      "ironplate",    ItemFlag::None, NameText::IronDiscText,     HandSound::PickUpObjects},
    {ItemKind::IronCog,       "IronCog",       "kugg",         ItemFlag::None, NameText::IronCogText,      HandSound::PickUpObjects},
    {ItemKind::Revolver,      "Revolver",      "gun",          ItemFlag::None, NameText::RevolverText,     HandSound::PickUpRevolver},
    {ItemKind::PlasmaGun,     "PlasmaGun",     "plasmagun",    ItemFlag::None, NameText::PlasmaGunText,    HandSound::PickUpPlasmaGun},
    {ItemKind::Dynamite,      "Dynamite",      "dynamite",     ItemFlag::None, NameText::DynamiteText,     HandSound::PickUpObjects},
    {ItemKind::Part1Revolver, "Part1Revolver", "gunpart1",     ItemFlag::None, NameText::PartRevolverText, HandSound::PickUpObjects},
    {ItemKind::Part2Revolver, "Part2Revolver", "gunpart2",     ItemFlag::None, NameText::PartRevolverText, HandSound::PickUpObjects},
    {ItemKind::Part3Revolver, "Part3Revolver", "gunpart3",     ItemFlag::None, NameText::PartRevolverText, HandSound::PickUpObjects},
    {ItemKind::GoldCoin,      "GoldCoin",      "goldcoin",     ItemFlag::None, NameText::GoldCoinText,     HandSound::PickUpCoin},
    {ItemKind::HandWheel,     "HandWheel",     "handwheel",    ItemFlag::None, NameText::HandWheelText,    HandSound::PickUpObjects},
    {ItemKind::Diamond,       "Diamond",       "diamond",      ItemFlag::None, NameText::DiamondText,      HandSound::PickUpObjects},
    {ItemKind::Plank,         "Plank",         "planka",       ItemFlag::None, NameText::PlankText,        HandSound::PickUpObjects},
    {ItemKind::DoorSwitch,    "DoorSwitch",    "doorswitch",   ItemFlag::None, NameText::DoorSwitchText,   HandSound::PickUpObjects},
    {ItemKind::DirtyFabic,    "DirtyFabic",    "dirtyfabric",  ItemFlag::None, NameText::DirtyFabicText,   HandSound::PickUpObjects},
    {ItemKind::CleanBandage,  "CleanBandage",  "cleanbandage", ItemFlag::None, NameText::CleanBandageText, HandSound::PickUpObjects},
    {ItemKind::WyvessaMask,   "WyvessaMask",   "wyvessamask",  ItemFlag::None, NameText::WyvessaMaskText,  HandSound::PickUpObjects},
    {ItemKind::ValveDoor,     "ValveDoor",     "valvehandle",  ItemFlag::None, NameText::ValveDoorText,    HandSound::PickUpObjects},
    {ItemKind::Painting,      "Painting",      "painting",     ItemFlag::None, NameText::PaintingText,     HandSound::PickUpObjects},
    {ItemKind::GasCylinder,   "GasCylinder",   "gascylinder",  ItemFlag::None, NameText::GasCylinderText,  HandSound::PickUpObjects},
    {ItemKind::PumpHandle,    "PumpHandle",    "pumphandle",   ItemFlag::None, NameText::PumpHandleText,   HandSound::PickUpObjects},
    {ItemKind::YellowKey,     "YellowKey",     "yellowkey",    ItemFlag::None, NameText::YellowKeyText,    HandSound::pickUpKey},
    {ItemKind::RatPoison,     "RatPoison",     "ratpoison",    ItemFlag::None, NameText::RatPoisonText,    HandSound::PickUpObjects},
    {ItemKind::Bottle,        "Bottle",        "desinfectant", ItemFlag::None, NameText::BottleText,       HandSound::PickUpObjects},
    {ItemKind::ScrewDriver,   "ScrewDriver",   "screwdriver",  ItemFlag::None, NameText::ScrewDriverText,  HandSound::PickUpObjects},
    {ItemKind::Shotgun2,      "Shotgun2",      "shotgun",      ItemFlag::None, NameText::Shotgun2Text,     HandSound::ReloadShotgun},
    {ItemKind::GrandpaVase,   "GrandpaVase",   nullptr, ItemFlag::GrandpaVase,   NameText::GrandpaVaseText,  HandSound::PickUpObjects},
    {ItemKind::OldShotgun,    "OldShotgun",    nullptr, ItemFlag::SingleShotgun, NameText::SingleBarrelText, HandSound::S_PickUpEmpty},
    {ItemKind::StunGun,       "StunGun",       nullptr, ItemFlag::StunGun,       NameText::StunGunText,      HandSound::PickUpObjects},
    {ItemKind::Crossbow,      "Crossbow",      nullptr, ItemFlag::Crossbow,      NameText::CrossbowText,     HandSound::PickCrossbow},
    {ItemKind::Slingshot,     "Slingshot",     nullptr, ItemFlag::Slingshot,     NameText::SlingshotText,    HandSound::None},
    {ItemKind::Spray,         "Spray",         nullptr, ItemFlag::PepperSpray,   NameText::SprayText,        HandSound::PickUpObjects},
}};
// clang-format on

inline constexpr const ItemKindInfo& itemInfo(ItemKind k) {
    return kItemTable[index(k)];
}

/// Ammunition is counted or loaded, never carried in a slot; it lies about the house all the same.
enum class Ammo { RevolverAmmo, ShotgunAmmo, Dart, StunGunArrow, Stone, Count };
inline constexpr std::size_t kAmmoKinds = static_cast<std::size_t>(Ammo::Count);

struct AmmoInfo {
    Ammo ammo;
    const char* stem;
    const char* tag;
    ItemFlag flag;
};

inline constexpr std::array<AmmoInfo, kAmmoKinds> kAmmoTable{{
    {Ammo::RevolverAmmo, "RevolverAmmo", "ammo", ItemFlag::None},
    {Ammo::ShotgunAmmo, "ShotgunAmmo", "shotgunammo", ItemFlag::None},
    {Ammo::Dart, "Dart", nullptr, ItemFlag::Dart},
    {Ammo::StunGunArrow, "StunGunArrow", nullptr, ItemFlag::StunGunArrow},
    {Ammo::Stone, "Stone", nullptr, ItemFlag::Stone},
}};

inline constexpr const AmmoInfo& ammoInfo(Ammo a) {
    return kAmmoTable[static_cast<std::size_t>(a)];
}

// Tags of loose ammunition and of the cage key that Bob carries; the kinds' own tags are above.
namespace tags {
inline constexpr const char* RevolverAmmo = kAmmoTable[0].tag;
inline constexpr const char* ShotgunAmmo = kAmmoTable[1].tag;
inline constexpr const char* BurKeyBob = "burkeybob";
}  // namespace tags

// Things that the enemies carry or keep beside them: taken, they are hidden rather than destroyed.
namespace names {
inline constexpr const char* CrowbarGrandpa = "CrowbarGrandpa";
inline constexpr const char* BurKeyBuck = "BurKeyBuck";
inline constexpr const char* ShotgunParent = "ShotgunParent";
inline constexpr const char* ShotgunBed = "ShotgunBed";
inline constexpr const char* SlingshotMorva = "SlingshotMorva";
}  // namespace names

// Clips of the held weapons, as their models carry them.
namespace clips {
inline constexpr const char* Shotgun2Out = "Shotgun2Out";
inline constexpr const char* Shotgun2OutLoaded = "Shotgun2OutLoaded";
inline constexpr const char* Shotgun2Load = "Shotgun2Load";
inline constexpr const char* Shotgun2Reload = "Shotgun2Reload";
inline constexpr const char* Load = "Load";
inline constexpr const char* OpenEmpty = "OpenEmpty";
inline constexpr const char* ReloadGunSpin = "reloadGunSpin";
}  // namespace clips

}  // namespace nl
