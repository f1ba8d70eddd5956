/*
 * Eases a weight towards on or off, then blends the bone from its clip pose to the clamped look by
 * that weight.
 */
#include "enemies/head_look.h"

#include <algorithm>
#include <cmath>

namespace nl {

void HeadLook::onLateFrame() {
    Object* head = object().child(bone);
    if (!head) return;
    const float want = on_ && target ? 1.0f : 0.0f;
    // At an ease of 4 the full turn takes a quarter of a second.
    weight_ = moveTowards(weight_, want, ease * clock().deltaTime());
    if (weight_ <= 0 || !target) return;
    Transform& t = head->transform();
    t.setLocalRotation(glm::slerp(t.localRotation(), lookFrom(*head), weight_));
}

quat HeadLook::lookFrom(const Object& head) const {
    const Object* neck = head.parent();
    const quat parent = neck ? neck->transform().rotation() : quat(1, 0, 0, 0);
    const vec3 way = glm::inverse(parent) * (target->transform().position() - head.transform().position());
    if (glm::dot(way, way) < 1e-8f) return quat(1, 0, 0, 0);
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    // Positive pitch looks down.
    const float pitch = glm::degrees(-std::atan2(way.y, std::sqrt(way.x * way.x + way.z * way.z)));
    // Up is negative, so the default limits keep pitch from -25 to 40; a target at yaw 100 is held
    // at 70.
    return eulerToQuat(vec3(std::clamp(pitch, -upLimit, downLimit), std::clamp(yaw, -yawLimit, yawLimit), 0));
}

}  // namespace nl
