#pragma once
// The look chain's cases for the two code locks: the safe's four digit buttons and the dot lock's
// nine dots.

#include "player/hub/look_chain.h"

namespace nl::codecases {

/// The safe's button for a digit from 1 to 4, while a wrong code is not being cleared.
LookCase safeButton(int digit);
/// Any dot of the dot lock.
LookCase dotButton();

}  // namespace nl::codecases
