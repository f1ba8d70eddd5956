#pragma once
// Waking up on a new day, as the camera holder plays it.

#include <string>

#include "platform/animation/animation.h"

namespace nl::art {

/// Waking on the bench in the cage: slumped against the bars with the head hanging, it comes up,
/// looks from one side of the cage to the other, and he gets to his feet. The holder ends where it
/// stands, with no turn.
Clip& wakingOnBench(const std::string& name);

}  // namespace nl::art
