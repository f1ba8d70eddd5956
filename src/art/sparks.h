#pragma once
// Electricity: the arcs that crawl between the baton's prongs and over whoever it touches.

#include <string>

#include "platform/render/render.h"

namespace nl::art {

/// A jagged arc of lightning `length` long from the origin along +z, forking once or twice, so thin
/// that it reads as light. Each seed is another arc; each is made once and kept.
Mesh& arc(int seed, float length);
/// The arcs' blue-white glow, drawn additively so that it brightens whatever is behind it.
Material& arcGlow();

}  // namespace nl::art
