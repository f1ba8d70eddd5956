#pragma once
// Noise that repeats: every texture of the house must tile, so each function here takes the period
// (in lattice cells) after which it starts over.

#include <cstdint>

#include "platform/scene/math.h"

namespace nl::art {

/// A repeatable number in 0..1 for a lattice point.
float lattice(int x, int y, std::uint32_t seed);
/// Smooth value noise in 0..1, repeating every `period` cells in x and y.
float noise(vec2 p, ivec2 period, std::uint32_t seed);
/// Octaves of noise, each twice as fine and half as strong; still repeating. 0..1.
float fbm(vec2 p, ivec2 period, int octaves, std::uint32_t seed);

/// Scattered points, one per cell: the nearest two distances and the nearest point's cell.
struct Cells {
    float nearest, second;
    ivec2 cell;
};
Cells cells(vec2 p, ivec2 period, std::uint32_t seed);

}  // namespace nl::art
