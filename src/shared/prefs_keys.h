/*
 * Gives stored preferences one constant apiece, so that the code that writes a value and the code
 * that reads it use the same string: a misspelt constant stops the build, while a misspelt literal
 * would quietly name another preference. Changing a string here cuts the game off from values
 * stored under the old one.
 */
#pragma once
// Every stored preference, spelt once. All are integers except the two marked real.

namespace nl::prefkey {

inline constexpr const char* Difficulty = "DifficultyData";
inline constexpr const char* ExtraTraps = "ExtraTraps";
inline constexpr const char* WithGuests = "WithGuests";
inline constexpr const char* GrampsShotgun = "grampsShotgun";
inline constexpr const char* GraphSettings = "graphSettings";
inline constexpr const char* MusicOnOff = "musicOnOff";
inline constexpr const char* MouseSens = "MouseSens";    // real
inline constexpr const char* GameVolume = "GameVolume";  // real
inline constexpr const char* RandomNR = "randomNR";
inline constexpr const char* NightMare = "NightMareOnOff";
// StoneControl compares this with exactly 1; with another number the counter is hidden and no new
// stone is started.
inline constexpr const char* Slingshot = "Slingshot";
inline constexpr const char* MomSpider = "MomSpider";
inline constexpr const char* Wyvessa = "WyvessaOnOff";
inline constexpr const char* ShotgunOnOff = "ShotgunOnOff";
inline constexpr const char* CCTV = "CCTV";
inline constexpr const char* Christmas = "Christmas";
inline constexpr const char* RoofAccess = "RoofAccess";
inline constexpr const char* Mirror = "Mirror";
inline constexpr const char* Intro = "Intro";
inline constexpr const char* Tamsel = "Tamsel";
inline constexpr const char* Items = "Items";
inline constexpr const char* Outlines = "Outlines";

}  // namespace nl::prefkey
