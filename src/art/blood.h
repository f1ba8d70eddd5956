#pragma once
// Blood on the glass, painted once for the life of the program: stretched over the whole screen,
// thick at the edges and clear in the middle so the player still sees what has him.

#include "platform/scene/texture.h"

namespace nl::art {

enum class Blood {
    Stuck,  // something clings to him: dark runs from the top and the corners
    Hit,    // he is struck: a spray thrown across one side
};

Sprite& bloodOverlay(Blood which);

}  // namespace nl::art
