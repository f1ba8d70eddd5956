#pragma once
// Out of doors at the end of a night. The house is full of a dusty murk that closes in a few strides
// off; outside, where an ending watches the player walk away, the air is clear and the murk lies
// far off, over the fields, so that the whole front of the house and the way he goes can be seen.

#include "platform/scene/world.h"

namespace nl {

/// On an ending's set: while the set is up, the fog is the open night's.
class OpenAir : public Component {
public:
    float fogStart = 40, fogEnd = 160;

    /// Every frame, so that a power cut ending behind him does not bring the house's murk out after
    /// him.
    void onFrame() override;
    void onEnable() override;
};

}  // namespace nl
