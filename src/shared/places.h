#pragma once
// The guarded places of the house: each is an empty object, made by the room or mechanism that
// guards it, whose position and turn are where a thing of the night's layout lies. A layout names
// them; the lock in front of each is what the player must open to reach it.

namespace nl::places {

inline constexpr const char* HiddenHatch = "HiddenHatchPlace";      // the chapel's hatch: the diamond
inline constexpr const char* PaintingCover = "PaintingCoverPlace";  // the gallery's cover: the painting
inline constexpr const char* Safe = "SafePlace";                    // the study's safe
inline constexpr const char* DotNiche = "DotNichePlace";            // behind the gallery's moving picture
inline constexpr const char* ScrewedBox = "ScrewedBoxPlace";        // the box held by four screws
inline constexpr const char* TankFloat = "TankFloatPlace";          // in the cistern's tank, once drained
inline constexpr const char* Vault = "VaultPlace";                  // behind the valve door
inline constexpr const char* Store = "StorePlace";                  // behind the electric door
inline constexpr const char* WallBeamShelf = "WallBeamShelfPlace";  // the shelf the wall scale's beam bars
inline constexpr const char* MachineCradle = "MachineCradlePlace";  // what the cog machine lifts
inline constexpr const char* Closet = "ClosetPlace";                // behind the library's revolving door
inline constexpr const char* Yard = "YardPlace";                    // beyond the boarded yard door
inline constexpr const char* Ledge = "LedgePlace";                  // beyond the plank bridge
inline constexpr const char* RoofBox = "RoofBoxPlace";              // in the box the pump turns open
inline constexpr const char* BreakableBox = "BreakableBoxPlace";    // in the terrace's breakable box
inline constexpr const char* Den = "DenPlace";                      // the beetle's den in the cave
inline constexpr const char* UnderSlab = "UnderSlabPlace";          // under the yard's loose slab
inline constexpr const char* UnderMattress = "UnderMattressPlace";  // under the guest room's mattress

}  // namespace nl::places
