#pragma once
// The names and tags of the locks that the hand opens, breaks or weighs down, spelt once.

namespace nl::locknames {

/// The padlocks of the three ways out, by the names the hand knows them by; an opened one gains
/// `Used` at the end of its name, so that no case takes it for a lock again.
inline constexpr const char* RedPadlock = "RedPadlock";
inline constexpr const char* BluePadlock = "BluePadlock";
inline constexpr const char* GreenPadlock = "GreenPadlock";
inline constexpr const char* Used = "_used";

/// The board nailed over the yard door, until it is prised off.
inline constexpr const char* PlankOnDoorTag = "PlankaOnDoor";

/// Worked by the hand high on a wall or a tank, from the floor under it: a socket, a pan, a glass.
inline constexpr const char* WallWorkTag = "wallwork";

}  // namespace nl::locknames
