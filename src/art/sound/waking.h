#pragma once
// The sounds of waking in the house.

#include "platform/audio/audio.h"

namespace nl::sounds {

/// Getting out of the iron bed: the springs groan under a shifted weight, the blanket slides off,
/// one bare foot and then the other come down on the boards. About 2 s. "bed_climb"
Ref<Sound> climbOutOfBed();

}  // namespace nl::sounds
