#pragma once
// Trap doors let into a floor: boards on ledges, strap hinges along one edge and an iron ring to lift
// them by, so that a lid in the floor is known for one from across the room.

#include "art/props.h"

namespace nl::art {

/// How deep a trap door is, boards and backing: a lid hung this far below the floor's top is flush.
inline constexpr float kTrapDoorThickness = 0.08f;

/// A plank trap door `width` across its hinged edge (along x, at z 0) and `depth` from it, its top
/// face at y 0 and its underside a board's thickness below. The hinges' knuckles stand on the z 0
/// edge; the ring lies near the far one.
const Prop& plankTrapDoor(float width, float depth);

/// A trap door faced on top with a flagstone, as in a stone floor: from above only its iron
/// hinges, its ring and the dark seam round it give it away. Same frame as the plank one.
const Prop& flagTrapDoor(float width, float depth);

}  // namespace nl::art
