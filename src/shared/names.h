#pragma once
// Object names, tags, clip names and layers that more than one file needs, spelt once.

namespace nl::names {

inline constexpr const char* GameController = "GameController";
inline constexpr const char* Player = "Player";
/// The unturned object Grandpa's waypoints hang under, placed so that the first is his seat.
inline constexpr const char* GrandpaRoute = "GrandpaRoute";
/// The zone across the player's bedroom doorway: passing it begins a new day.
inline constexpr const char* NewDayTrigger = "NewDayTrigger";

/// The bricked-up doorway between the tunnel room and the tunnel down to the cave.
inline constexpr const char* BrickWall = "BrickWall";

/// The rooms open to the sky, which the moon lights.
namespace rooms {
inline constexpr const char* Yard = "Yard";
inline constexpr const char* Terrace = "Terrace";
inline constexpr const char* RoofWalk = "RoofWalk";
}  // namespace rooms

/// The coal cellar's doorway out to the area steps, apart from its two inner doorways.
inline constexpr const char* CellarWayOut = "CellarWayOut";

}  // namespace nl::names

namespace nl::tags {

inline constexpr const char* Untagged = "Untagged";
inline constexpr const char* Player = "Player";
inline constexpr const char* GameController = "GameController";
inline constexpr const char* Floor = "floor";
inline constexpr const char* Gravel = "grus";
inline constexpr const char* Water = "water";

}  // namespace nl::tags

namespace nl::clips {

inline constexpr const char* Idle = "idle";
inline constexpr const char* HeadBob[3] = {"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3"};
inline constexpr const char* PlayerFall = "PlayerFall";
inline constexpr const char* PlayerRise = "PlayerRise";
inline constexpr const char* PlayerLand = "playerLand";
inline constexpr const char* Crouch = "PlayerHukarSig";
inline constexpr const char* Rise = "PlayerReserSig";

}  // namespace nl::clips

namespace nl::layers {

// The layer numbers the game gives meaning to. Rays that want "the default layers" leave out only
// kIgnoreRaycastLayer of the platform.
inline constexpr int Default = 0;
inline constexpr int Layer3 = 3;
inline constexpr int Layer8 = 8;
inline constexpr int Layer10 = 10;
inline constexpr int Noisy = 11;
inline constexpr int Player = 12;
inline constexpr int PlasmaBlock = 13;

}  // namespace nl::layers

namespace nl::clipEvents {

// Marks in the head-bob clips and the climbing clip where a foot comes down.
inline constexpr const char* Step = "step";
inline constexpr const char* StepClimb = "stepClimb";

}  // namespace nl::clipEvents

namespace nl::names {

/// The vault's double door: its two leaves, the valve lock on them and the two handles shown on the
/// lock's spindles once they are set there.
inline constexpr const char* ValveDoorL = "ValveDoorL";
inline constexpr const char* ValveDoorR = "ValveDoorR";
inline constexpr const char* ValveDoorLock = "ValveDoorLock";
inline constexpr const char* Valve1InPlace = "Valve1InPlace";
inline constexpr const char* Valve2InPlace = "Valve2InPlace";
/// The hatch across the mouth of the beetle's den in the cave; it stands open until it is dropped.
inline constexpr const char* DenHatch = "GrottaLucka";

}  // namespace nl::names

namespace nl::clips {

inline constexpr const char* ValveDoorLockSpin = "ValveDoorLockSpin";
inline constexpr const char* ValveDoorH = "ValveDoorH";  // swings the north leaf open
inline constexpr const char* ValveDoorV = "ValveDoorV";  // and the south one
inline constexpr const char* DenHatchClose = "luckaGrottaClose";

}  // namespace nl::clips

// The kitchen range's oven door and the pantry's larder door, which the hand opens and shuts.
namespace nl::tags {

inline constexpr const char* OvenDoor = "ugnslucka";

}  // namespace nl::tags

namespace nl::clips {

inline constexpr const char* OvenOpen = "ugnsLuckaOpen";
inline constexpr const char* OvenClose = "ugnsLuckaClose";
inline constexpr const char* LarderOpen = "skafferiOpen";
inline constexpr const char* LarderClose = "skafferiClose";

}  // namespace nl::clips

// The mark on a clip where a catch's grip or blow lands.
namespace nl::clipEvents {

inline constexpr const char* Sound = "Sound";

}  // namespace nl::clipEvents

// The calm music of the house between chases. It is switched off through the opening and every
// chase, so it is found with a look-up that sees inactive objects too.
namespace nl::names {

inline constexpr const char* InGameMusic = "InGameMusic";

}  // namespace nl::names

// The player's body left lying after a death, and waking on a new day: from the floor he rises
// by `PlayerRise`, from the cage's bench by this one.
namespace nl::tags {

inline constexpr const char* PlayerRagdoll = "ragdoll";
/// Set in the house by the traps; a new day clears them all.
inline constexpr const char* BearTrap = "beartrap";

}  // namespace nl::tags

namespace nl::clips {

inline constexpr const char* PlayerRiseBur = "PlayerRiseBur";

}  // namespace nl::clips

// Zones that only the player's body meets: the floor marks, which the cast and everything loose in
// the house pass through unnoticed.
namespace nl::layers {

inline constexpr int FloorZones = 14;

}  // namespace nl::layers

// The two scenes, the pause panel and the ambience of the places that sound of their own: the wind
// under the attic roof, the drip of the cave and the night in the yard.
namespace nl::names {

inline constexpr const char* MenuScene = "Menu";
inline constexpr const char* HouseScene = "Scene";
inline constexpr const char* PausePanel = "MenuOptions";
inline constexpr const char* Ambience = "BackGroundControl";

}  // namespace nl::names

// The two code locks and the night's set-up: the safe door's swing, the six layouts' holders and
// the two clues, which the set-up moves to one of their places.
namespace nl::clips {

inline constexpr const char* SafeDoorOpen = "safedoorOpen";

}  // namespace nl::clips

namespace nl::names {

inline constexpr const char* Presets[6] = {"Preset1", "Preset2", "Preset3", "Preset4", "Preset5", "Preset6"};
inline constexpr const char* CodeClue = "CodeClue";
inline constexpr const char* DotClue = "DotClue";

}  // namespace nl::names

// The dots of the gallery's lock: a thing on the wall that the hand works, not a bare part of it.
namespace nl::tags {

inline constexpr const char* CodeLock = "codelock";

}  // namespace nl::tags
