#include "player/push_rigid.h"

namespace nl {

namespace {
// Moving down onto a thing more steeply than this is standing on it, not pushing it.
constexpr float kLandingSlope = -0.3f;
}  // namespace

void pushRigid::onControllerHit(const ControllerHit& hit) {
    RigidBody* body = hit.rigidBody();
    if (!body || body->isKinematic()) return;
    // Standing still touches things too, with no direction to push them in.
    if (hit.moveLength <= 0) return;
    if (hit.moveDirection.y < kLandingSlope) return;
    body->setVelocity(vec3(hit.moveDirection.x, 0, hit.moveDirection.z) * pushPower);
}

}  // namespace nl
