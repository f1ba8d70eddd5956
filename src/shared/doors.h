#pragma once
// The doors of the house: every kind's state tags and clips, spelt once. A door's tag is the only
// state of it that anyone else reads; while it moves it is "Untagged", so nobody picks a clip for a
// moving door.

#include <array>
#include <cstddef>

namespace nl::doors {

enum class Kind {
    Inner,         // a room door on hinges
    ClosetV,       // a large closet whose door swings on upright hinges
    ClosetH,       // a large closet whose door folds down on its bottom edge
    KitchenUp,     // a wall cupboard in the kitchen
    KitchenUnder,  // a cupboard under the kitchen worktop
    RubbishRoom,   // the rubbish room's door
    Drawer,
    Locker,     // a steel locker big enough to hide in
    Grate,      // iron bars, worked by a lever
    Electric,   // a steel door held shut by the power
    Cage,       // the cage in the cellar
    Revolving,  // the bookcase that turns
    Count
};

struct Model {
    const char* closedTag;  // "" for the kinds that have no tag
    const char* openTag;
    const char* openClip;
    const char* closeClip;
};

inline constexpr std::array<Model, static_cast<std::size_t>(Kind::Count)> kModels{{
    {"innerdoorclosed", "innerdooropen", "HouseDoorOpen", "HouseDoorClose"},
    {"closetvclosed", "closetvopen", "ClosetDoorvOpen", "ClosetDoorvClose"},
    {"closethclosed", "closethopen", "ClosetDoorhOpen", "ClosetDoorhClose"},
    {"kitchendoorclosed", "kitchendooropen", "kitchenDoorOpen", "kitchenDoorClose"},
    {"kitchendoornereclosed", "kitchendoornereopen", "kitchenDoorNereOpen", "kitchenDoorNereClose"},
    {"soprumclosed", "soprumopen", "soprumsDoorOpen", "soprumsDoorClose"},
    {"drawerin", "drawerout", "drawerOut", "drawerIn"},
    {"gardedoorclosed", "gardedooropen", "LockerDoorOpen", "LockerDoorClose"},
    {"gallerdoorclosed", "gallerdooropen", "GallerDoorOpen", "GallerDoorClose"},
    {"", "", "ElectricDoorOpen", "ElectricDoorClose"},
    {"", "", "burdoorOpen", "burdoorClose"},
    {"", "", "snurrDoorAnim", ""},
}};

constexpr const Model& model(Kind k) {
    return kModels[static_cast<std::size_t>(k)];
}

/// A room door that does not open yet; set in the house, never by code.
inline constexpr const char* InnerLockedTag = "innerdoorLocked";
/// Rattles played on a door that will not open.
inline constexpr const char* InnerLockedClip = "HouseDoorLocked";
inline constexpr const char* ElectricLockedClip = "ElectricDoorLocked";
inline constexpr const char* CageLockedClip = "burdoorLocked";

// The grate levers and the cog in the wall, by the tags they carry while they can be worked.
inline constexpr const char* Lever1Tag = "spak1galler";
inline constexpr const char* Lever2Tag = "spak2galler";
inline constexpr const char* WallCogTag = "kuggwall";
inline constexpr const char* LeverClip = "spakGallerDoorOpen";
inline constexpr const char* WallCogClip = "KuggInWall";

// The attic's trap door over the box room, by its tag while shut and the clip that opens it.
inline constexpr const char* MonsterHatchTag = "luckamonster";
inline constexpr const char* MonsterHatchClip = "LuckMonster";

// The attic's window on to the terrace: its name, its tag while it is shut, the clip that forces it
// and the mark in that clip where the catch gives and it stops barring the way.
inline constexpr const char* RoofWindowName = "RoofWindow";
inline constexpr const char* RoofWindowTag = "takwindowlocked";
inline constexpr const char* RoofWindowClip = "BrakeWindowRoof";
inline constexpr const char* RoofWindowForced = "forced";

// The power switch on the wall.
inline constexpr const char* SwitchOffClip = "ElectricSwitchOff";
inline constexpr const char* SwitchOnClip = "ElectricSwitchOn";

}  // namespace nl::doors
