#pragma once
// The shove a shot gives a body as it falls: away from the player, once, the harder the farther he
// stood.

#include "platform/scene/world.h"

namespace nl {

class adForceToBody : public Component {
public:
    /// Found by its name at the first frame.
    Ref<Object> player;

    /// Force per unit of distance from the player.
    static constexpr float kPush = 1000;

    void onFirstFrame() override;
};

}  // namespace nl
