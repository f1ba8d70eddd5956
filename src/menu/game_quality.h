#pragma once
// Applies the stored graphics quality, every frame, so a choice on the menu shows at once.

#include "platform/scene/component.h"

namespace nl {

class GameQuality : public Component {
public:
    void onFrame() override;
};

}  // namespace nl
