#pragma once
// Moonlight let in where a roof is broken: the pale shaft it draws through the dust, added onto
// whatever is behind it so that it brightens the dark and never hides a thing.

#include "platform/render/render.h"

namespace nl::art {

/// A shaft falling from an opening at the origin, `across` by `along` (its two sides, as vectors), by
/// `fall` to where it lands, spreading a little on the way and fading out before it gets there. Made
/// once for each shape and kept.
Mesh& moonShaft(vec3 across, vec3 along, vec3 fall);
/// The shafts' cold glow, drawn additively and from both sides.
Material& moonShaftGlow();

}  // namespace nl::art
