#include "enemies/noise/knock_over.h"

#include "player/player_control.h"
#include "shared/names.h"

namespace nl {

namespace {

/// A thrown thing knocks a piece over when it comes at least this fast.
constexpr float kThrown = 2.5f;
/// The lift it is given, so that it tips off its place rather than sliding.
constexpr float kLift = 0.4f;

}  // namespace

void KnockOver::onCreate() {
    if (!body)
        if (Object* piece = object().parent()) body = piece->get<RigidBody>();
}

void KnockOver::onTriggerEnter(Collider& other) {
    if (brushes(other)) knock(other.transform().position());
}

bool KnockOver::brushes(const Collider& other) const {
    const Object& who = other.object();
    if (who.compareTag(tags::Player)) {
        const auto* stance = who.get<PlayerControl>();
        return !(stance && stance->isCrouch);
    }
    const RigidBody* thrown = other.attachedRigidBody();
    return thrown && thrown != body.get() && !thrown->isKinematic() &&
           glm::length(thrown->velocity()) >= kThrown;
}

void KnockOver::knock(vec3 from) {
    if (!body || !body->isKinematic()) return;
    const Transform& piece = body->transform();
    vec3 way = piece.rotation() * away;
    if (glm::dot(away, away) == 0) way = piece.position() - from;
    way.y = 0;
    way = glm::dot(way, way) > 0 ? glm::normalize(way) : vec3(0, 0, 1);
    body->setKinematic(false);
    body->wakeUp();
    body->setVelocity(way * shove + vec3(0, kLift, 0));
    // It turns about the line across its way, top first.
    body->setAngularVelocity(glm::cross(vec3(0, 1, 0), way) * tip);
}

}  // namespace nl
