#pragma once
// The message that an enemy is gone for a while, shown for six seconds after a knock-out.

#include "platform/scene/world.h"

namespace nl {

class EnemiesGoneText : public Component {
public:
    /// Set by the knock-out that showed `text`.
    bool textOnOff = false;
    /// Seconds it has shown.
    float timer = 0;
    Required<Object> text;

    static constexpr float kShowSeconds = 6;

    void onFrame() override;
};

}  // namespace nl
