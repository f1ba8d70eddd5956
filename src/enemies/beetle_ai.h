#pragma once
// The cave beetle, as much of it as the cave's lever needs: whether the den's hatch has shut it in.

#include "platform/scene/world.h"

namespace nl {

class BeetleAI : public Component {
public:
    /// The den's hatch has dropped on it: it goes nowhere and hears no one from here on.
    bool BeetleLocked = false;
};

}  // namespace nl
