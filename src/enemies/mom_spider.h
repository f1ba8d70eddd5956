#pragma once
// The mother spider, as much of her as the rest of the house reads so far: whether she is after the
// player, whether she is knocked down, and whether she has him.

#include "platform/scene/world.h"

namespace nl {

class MomSpider : public Component {
public:
    /// She is following the player.
    bool FollowPlayer = false;
    /// Knocked down and out of the hunt for now.
    bool knocked = false;
    /// She has the player and is eating him.
    bool PlayerDied = false;
};

}  // namespace nl
