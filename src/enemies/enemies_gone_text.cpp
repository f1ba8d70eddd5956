#include "enemies/enemies_gone_text.h"

#include "platform/animation/animation.h"
#include "shared/cast.h"

namespace nl {

void EnemiesGoneText::onFrame() {
    if (!textOnOff) return;
    if (auto* clips = text->get<Animation>()) clips->play(cast::clips::GoneText);
    timer += clock().deltaTime();
    // Shown again meanwhile, it still goes six seconds after it first came.
    if (timer > kShowSeconds) {
        timer = 0;
        textOnOff = false;
        text->setActive(false);
    }
}

}  // namespace nl
