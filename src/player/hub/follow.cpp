/*
 * Makes one object trail another in position and turn, and notes an object's starting pose.
 */
#include "player/hub/follow.h"

#include "platform/preferences/preferences.h"
#include "shared/prefs_keys.h"

namespace nl {

void ObjectsFollow::onFirstFrame() {
    if (goFollow) vectOffset = transform().position() - goFollow->transform().position();
    if (!Mirror) return;
    AbleToOn = prefs().getInt(prefkey::Mirror) == 1;
    if (AbleToOn) transform().setLocalScale(vec3(-1, 1, 1));
}

void ObjectsFollow::onLateFrame() {
    if (!goFollow) return;
    const Transform& target = goFollow->transform();
    transform().setPosition(target.position() + vectOffset);
    // Capped at 1 so that a long frame cannot turn past the target: at speed 3, a frame of 0.5 s
    // gives 1.5, used as 1.
    const float t = glm::clamp(speed * clock().deltaTime(), 0.0f, 1.0f);
    transform().setRotation(glm::slerp(transform().rotation(), target.rotation(), t));
}

void ObjectMoveCheck::onCreate() {
    OldPos = transform().position();
    OldRot = transform().rotation();
}

}  // namespace nl
