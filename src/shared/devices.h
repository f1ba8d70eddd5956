#pragma once
// The names by which the hand knows the house's devices and the clips that move them: the room that
// makes a device and the case that works it both spell them from here.

namespace nl::devices {

// The props that move once: the mark they are known by, and what it becomes once moved.
inline constexpr const char* ToiletSeatTag = "toalettstol";
inline constexpr const char* ToiletSeatClip = "toalettstolFlytta";
inline constexpr const char* SlabTag = "plattaoutside";
inline constexpr const char* SlabClip = "PlattaOutside";
inline constexpr const char* Mattress = "GuestroomMatta";
inline constexpr const char* MattressClip = "GuestroomMatta";
inline constexpr const char* MattressMoved = "GuestroomMattaOpened";
inline constexpr const char* Untagged = "Untagged";

inline constexpr const char* PoleOpenClip = "shamePoleOpen";
inline constexpr const char* PoleCloseClip = "shamePoleClose";

inline constexpr const char* BreakableBox = "BrakeableBoxParent";
inline constexpr const char* BrokenBox = "BrokenBox";

inline constexpr const char* ChuteMouth = "SopLuckaCol";
inline constexpr const char* ChuteRide = "CameraJumpHolder";
inline constexpr const char* ChuteRideClip = "playerSopnedkast";
inline constexpr const char* ChuteEnd = "PlayerSpawnPos";

inline constexpr const char* BrickWallSpot = "BreakWallCollider";
inline constexpr const char* BrickWallShudder = "BrickWallShudder";
inline constexpr const char* BrickDust = "BrickFog";

inline constexpr const char* Keyboard = "Keyboard";

// The microwave is marked as a thing the hand works; its plate goes round while it runs.
inline constexpr const char* MicrowaveTag = "microwave";
inline constexpr const char* MicrowavePlateClip = "microPlate";

}  // namespace nl::devices

namespace nl::layers {

/// What a knocked-down wall leaves lying: the player wades through it, so that no heap of it ever
/// bars his way.
inline constexpr int Rubble = 15;

}  // namespace nl::layers
