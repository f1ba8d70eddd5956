#pragma once
// The house's things that make a noise the cast hears: the nine pieces the house puts back after a
// search, the cellar's tin bell, the microwave, and the tag that keeps only the newest of the
// spider's markers.

#include <array>
#include <cstddef>

namespace nl::falling {

/// The nine pieces of furniture, in the order the house puts them back.
enum class Piece {
    BeetlePainting,
    BottleTable,
    BottleKitchen,
    BuckHead,
    BobHead,
    BuckPainting,
    Chair,
    BobPainting,
    MorvaPainting,
    Count
};
inline constexpr std::size_t kPieces = static_cast<std::size_t>(Piece::Count);
/// Their objects' names.
inline constexpr std::array<const char*, kPieces> kPieceNames{
    "BeetlePainting", "BottleTable", "BottleKitchen", "BuckHead",     "BobHead",
    "BuckPainting",   "Chair",       "BobPainting",   "MorvaPainting"};

constexpr const char* name(Piece p) {
    return kPieceNames[static_cast<std::size_t>(p)];
}

/// The cellar's string of tins, its shake, and where the noise it makes is left.
inline constexpr const char* CanBell = "CanBellCellar";
inline constexpr const char* CanBellClip = "burkKlocka";
inline constexpr const char* CanBellNoise = "CellarBellPos";

/// The kitchen's microwave, which calls everyone while it runs.
inline constexpr const char* Microwave = "Microwave";

/// Every marker left for the spider carries it.
inline constexpr const char* SpiderMarkerTag = "momNoise";

}  // namespace nl::falling
