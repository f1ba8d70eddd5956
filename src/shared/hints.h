/*
 * Pairs each look-ray name and each hint with a scene object's name and the English text that
 * belongs to it. Two enums serve as indexes into two constant tables, and the overloaded words()
 * turns an enumerator into its row. Nothing ties an enumerator to its row except position, so an
 * enum and its table have to be changed together and in the same order. The fragments in the
 * missing namespace stand apart from the tables: they have no enumerator and no object name, and
 * are picked up directly by their constants.
 */
#pragma once
// What the look ray names, and the short hints that say what is missing. Each is one text object in
// the scene; these are their words.

#include <array>
#include <cstddef>

namespace nl {
/// A thing the look ray names while it offers to use it.
enum class NameText {
    CrowbarText,
    RedKeyText,
    BlueKeyText,
    GreenKeyText,
    BurKeyText,
    HammerText,
    IronDiscText,
    SingleBarrelText,
    RevolverText,
    RevolverAmmoText,
    SprayText,
    PlasmaGunText,
    DynamiteText,
    // One name serves all three revolver parts: the Part1Revolver, Part2Revolver and Part3Revolver
    // rows of kItemTable each point here, so the look ray's text does not tell them apart.
    PartRevolverText,
    GoldCoinText,
    HandWheelText,
    DiamondText,
    PlankText,
    DoorSwitchText,
    StunGunText,
    Shotgun2Text,
    DartText,
    CrossbowText,
    AmmoText,
    DirtyFabicText,
    CleanBandageText,
    WyvessaMaskText,
    ValveDoorText,
    PaintingText,
    GasCylinderText,
    PumpHandleText,
    YellowKeyText,
    StoneText,
    SlingshotText,
    StunGunArrowText,
    IronCogText,
    RatPoisonText,
    BottleText,
    ScrewDriverText,
    GrandpaVaseText,
    // A name with no item kind behind it. The loose ammunition's names are likewise absent from
    // kItemTable, which is why there are more names here than kinds there.
    BrickWallText,
    // Has to stay last, since its value is the number of names before it: 41, numbered 0 to 40. It
    // has no row of its own.
    Count
};
inline constexpr std::size_t kNameTexts = static_cast<std::size_t>(NameText::Count);

/// A hint: shown for a few seconds when something cannot be done.
enum class Hint {
    // For a lock with neither handle on it; once one is fitted, NeedSecondValveHandle is the hint
    // whose words apply.
    NeedDoorHandle,
    NeedDoorSwitch,
    NeedCrossbow,
    NeedDart,
    NeedStunGun,
    MaybeCanUseCrowbar,
    NeedPumpHandle,
    ARevolverBluePrint,
    ElectricalDoor,
    NeedIronCog,
    // Speaks of the pepper spray alone; the full gas cylinder has its own hint,
    // CompressGasContainer.
    Itsfull,
    NeedCompressGas,
    PlankThing,
    ShotgunLoaded,
    aBandageBluePrint,
    NeedHeavyThing,
    SomethingMissing,
    NothingHappens,
    // The words mention stones only, so this does not suit a refusal to carry anything else.
    CantCarryAnymore,
    NeedShotgun,
    NeedAmmo,
    RevolverLoaded,
    NeedRevolver,
    NeedRedKey,
    NeedGreenKey,
    NeedBlueKey,
    NeedScrewDriver,
    NeedYellowKey,
    CupsOfCoffee,
    BreakableBox,
    NeedHandWheel,
    CantLeaveYet,
    TheLockedDoor,
    FullLifeLine,
    WowHesStrong,
    MaybeICanCutThePower,
    CompressGasContainer,
    NeedToBeFilledWithWater,
    StrongBrick,
    NeedSomethingToBreak,
    CrateWaitsForPump,
    NeedSecondValveHandle,
    Count
};
inline constexpr std::size_t kHints = static_cast<std::size_t>(Hint::Count);

// Both pointers refer to string literals, so a row owns nothing and can be copied freely. The
// first finds the text object and must match the scene's spelling exactly; the second is what the
// player reads and can be reworded alone.
struct Words {
    const char* object;  // the text object's name
    const char* words;
};

// Rows follow NameText's order. A row too many fails to compile, but a row too few does not: the
// array's tail is filled with null pointers. Two rows swapped also compile, and simply show the
// wrong name.
inline constexpr std::array<Words, kNameTexts> kNameTextWords{{
    {"CrowbarText", "Crowbar"},
    {"RedKeyText", "Red key"},
    {"BlueKeyText", "Blue key"},
    {"GreenKeyText", "Green key"},
    {"BurKeyText", "Cage key"},
    {"HammerText", "Hammer"},
    {"IronDiscText", "Iron disc"},
    {"SingleBarrelText", "Old shotgun"},
    {"RevolverText", "Revolver"},
    {"RevolverAmmoText", "Revolver cartridges"},
    {"SprayText", "Pepper spray"},
    {"PlasmaGunText", "Plasma gun"},
    {"DynamiteText", "Dynamite"},
    {"PartRevolverText", "Part of a revolver"},
    {"GoldCoinText", "Gold coin"},
    {"HandWheelText", "Hand wheel"},
    {"DiamondText", "Diamond"},
    {"PlankText", "Plank"},
    {"DoorSwitchText", "Door lever"},
    {"StunGunText", "Stun gun"},
    {"Shotgun2Text", "Double shotgun"},
    {"DartText", "Crossbow bolt"},
    {"CrossbowText", "Crossbow"},
    {"AmmoText", "Shotgun shell"},
    {"DirtyFabicText", "Dirty cloth"},
    {"CleanBandageText", "Clean bandage"},
    {"WyvessaMaskText", "Mask"},
    {"ValveDoorText", "Valve handle"},
    {"PaintingText", "Painting"},
    {"GasCylinderText", "Gas cylinder"},
    {"PumpHandleText", "Pump handle"},
    {"YellowKeyText", "Yellow key"},
    {"StoneText", "Stone"},
    {"SlingshotText", "Slingshot"},
    {"StunGunArrowText", "Stun dart"},
    {"IronCogText", "Iron cog"},
    {"RatPoisonText", "Rat poison"},
    {"BottleText", "Disinfectant"},
    {"ScrewDriverText", "Screwdriver"},
    {"GrandpaVaseText", "Vase"},
    {"BrickWallText", "Brick wall"},
}};

// Rows follow Hint's order, under the same conditions as the names above.
inline constexpr std::array<Words, kHints> kHintWords{{
    {"NeedDoorHandle", "Both handles are gone. Two valve handles would turn it."},
    {"NeedDoorSwitch", "The door lever is missing from this slot. Find it and fit it here."},
    {"NeedCrossbow", "Hold the crossbow to load it."},
    {"NeedDart", "The crossbow has no bolt."},
    {"NeedStunGun", "Hold the stun gun to load it."},
    {"MaybeCanUseCrowbar", "It is stuck fast. A crowbar might open it."},
    {"NeedPumpHandle", "The pump has no handle. Find the pump handle and fit it."},
    {"ARevolverBluePrint", "A drawing of a revolver, in three parts."},
    {"ElectricalDoor", "The power holds it shut."},
    {"NeedIronCog", "An iron cog is missing here."},
    {"Itsfull", "The spray is full."},
    {"NeedCompressGas", "It needs compressed gas. Fill a gas cylinder."},
    {"PlankThing", "Nailed fast. A crowbar or a hammer would pry the boards off."},
    {"ShotgunLoaded", "The shotgun is loaded."},
    {"aBandageBluePrint", "A drawing: clean cloth makes a bandage."},
    {"NeedHeavyThing", "Something heavy belongs on this scale: the iron cog or the iron disc."},
    {"SomethingMissing", "A part is missing here: a cog, a lever or a plank."},
    {"NothingHappens", "Nothing happens. The socket beside it wants the yellow key first."},
    {"CantCarryAnymore", "You cannot carry more stones."},
    {"NeedShotgun", "Hold a shotgun to load it."},
    {"NeedAmmo", "Empty. It needs ammunition."},
    {"RevolverLoaded", "The revolver is full."},
    {"NeedRevolver", "Hold the revolver to load it."},
    {"NeedRedKey", "Locked. It needs the red key."},
    {"NeedGreenKey", "Locked. It needs the green key."},
    {"NeedBlueKey", "Locked. It needs the blue key."},
    {"NeedScrewDriver", "The screws need a screwdriver."},
    {"NeedYellowKey", "Locked. It needs the yellow key."},
    {"CupsOfCoffee", "Someone's coffee. Rat poison would go in it unseen."},
    {"BreakableBox", "A crate, nailed shut. A crowbar or a hammer would break it."},
    {"NeedHandWheel", "A hand wheel belongs here. Find it and fit it."},
    {"CantLeaveYet", "You cannot leave yet: carry all three treasures, and open the door's own lock."},
    {"TheLockedDoor", "Locked. Its padlock wants the blue key."},
    {"FullLifeLine", "You are not hurt."},
    {"WowHesStrong", "It shrugged that off."},
    {"MaybeICanCutThePower", "It runs on the house's power. Find the power switch and cut it."},
    {"CompressGasContainer", "The cylinder is full."},
    {"NeedToBeFilledWithWater", "The tank is dry. A hand wheel on its pipe would let the water in."},
    {"StrongBrick", "The bricks are holding. Keep at it."},
    {"NeedSomethingToBreak", "Bare hands will not do. A crowbar or a hammer would break it."},
    {"CrateWaitsForPump", "The crate will not budge yet. Fit the pump's handle first."},
    {"NeedSecondValveHandle", "One valve handle is on. The lock wants a second."},
}};

/// The pieces of the two hints that say what is still missing where the player stands: at a way out,
/// and at a machine, a lever or a gap that lacks its part.
namespace missing {
// A whole sentence with its own full stop but no space after it, so joining it to another piece
// means adding the space between them.
inline constexpr const char* kNotYet = "You cannot leave yet.";
inline constexpr const char* kRedPadlock = "The red padlock is still on.";
inline constexpr const char* kScale = "The scale by the door wants the iron cog or disc.";
inline constexpr const char* kGreenPadlock = "The green padlock is still on.";
/// Carried, out of three, and the ones still to find.
inline constexpr const char* kTreasures = "You have {} of the 3 treasures: find {}.";
// The form for a count of zero: it has one gap, for the list, where kTreasures has two, for the
// count and then the list. With only the coin left to find, kTreasures reads "You have 2 of the 3
// treasures: find the gold coin."
inline constexpr const char* kNoTreasures = "Find the 3 treasures: {}.";
// The three treasure names start in lower case and carry no full stop because they fill the gap
// inside a sentence that already ends in one.
inline constexpr const char* kDiamond = "the diamond";
inline constexpr const char* kCoin = "the gold coin";
inline constexpr const char* kPainting = "the painting";
inline constexpr const char* kMachineCog = "The machine has no iron cog in it.";
inline constexpr const char* kMachineLever = "The machine has no door lever in it.";
inline constexpr const char* kCaveCog = "The gears by this lever want an iron cog.";
inline constexpr const char* kPlank = "The gap wants a plank to bridge it.";
}  // namespace missing

// The cast value is the row number: IronCogText is 35, which gives "Iron cog". The index is not
// checked, so Count or a value cast from a bad number reads past the table. The reference stays
// good for the whole run, as the table is a constant.
inline constexpr const Words& words(NameText t) {
    return kNameTextWords[static_cast<std::size_t>(t)];
}
// The enum's type alone picks this overload, so a Hint cannot land in the names' table:
// NeedIronCog is 9 and gives "An iron cog is missing here." Count is no valid argument here
// either.
inline constexpr const Words& words(Hint h) {
    return kHintWords[static_cast<std::size_t>(h)];
}

}  // namespace nl
