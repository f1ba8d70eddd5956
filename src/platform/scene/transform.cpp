/*
 * Keeps the local pose as the source and derives the world pose on demand. The setters store local
 * values and call markMoved, which marks the whole subtree dirty; a later read goes through
 * update, which first brings the parents up to date. World setters convert into the parent's space
 * and then use the local ones.
 */
#include "platform/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/object.h"

namespace nl {

namespace {
std::uint64_t nextVersion() {
    static std::uint64_t counter = 1;
    return ++counter;
}
}  // namespace

void Transform::markMoved() {
    dirty_ = true;
    version_ = nextVersion();
    if (follower_ && !told_) {
        // Set before the call, so a follower that calls heard() inside moved() is told again at
        // the next change.
        told_ = true;
        follower_->moved(*this);
    }
    // Goes on even below children that are already dirty, because their versions must change as
    // well.
    for (Object* c : object_.children()) c->transform().markMoved();
}

void Transform::update() const {
    if (!dirty_) return;
    // Scale acts first, then rotation, then translation: with scale 2 and position (5,0,0), an
    // unrotated local point (1,0,0) lands at (7,0,0).
    mat4 local = glm::translate(mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    if (Object* p = object_.parent()) {
        world_ = p->transform().localToWorld() * local;
        worldRotation_ = glm::normalize(p->transform().rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::setLocalPosition(vec3 p) {
    localPosition_ = p;
    markMoved();
}

void Transform::setLocalRotation(quat q) {
    localRotation_ = glm::normalize(q);
    markMoved();
}

void Transform::setLocalScale(vec3 s) {
    localScale_ = s;
    markMoved();
}

void Transform::setLocalPose(vec3 p, quat q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    markMoved();
}

const mat4& Transform::localToWorld() const {
    update();
    return world_;
}

mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

vec3 Transform::position() const {
    return vec3(localToWorld()[3]);
}

quat Transform::rotation() const {
    update();
    return worldRotation_;
}

vec3 Transform::lossyScale() const {
    vec3 s = localScale_;
    for (Object* p = object_.parent(); p; p = p->parent()) s *= p->transform().localScale();
    return s;
}

void Transform::setPosition(vec3 p) {
    // Under an unrotated parent at (10,0,0) with scale 2, a world x of 14 becomes a local x of 2.
    if (Object* parent = object_.parent())
        setLocalPosition(parent->transform().inverseTransformPoint(p));
    else
        setLocalPosition(p);
}

void Transform::setRotation(quat q) {
    if (Object* parent = object_.parent())
        setLocalRotation(glm::inverse(parent->transform().rotation()) * q);
    else
        setLocalRotation(q);
}

void Transform::setPose(vec3 p, quat q) {
    if (Object* parent = object_.parent())
        setLocalPose(parent->transform().inverseTransformPoint(p),
                     glm::inverse(parent->transform().rotation()) * q);
    else
        setLocalPose(p, q);
}

vec3 Transform::transformPoint(vec3 p) const {
    return vec3(localToWorld() * vec4(p, 1));
}

vec3 Transform::inverseTransformPoint(vec3 p) const {
    return vec3(worldToLocal() * vec4(p, 1));
}

void Transform::rotateAround(vec3 worldAxis, float degrees) {
    // The turn is multiplied on the left, so its axis is read in world space.
    setRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(worldAxis)) * rotation());
}

void Transform::lookAt(vec3 target, vec3 up) {
    setRotation(lookRotation(target - position(), up));
}

}  // namespace nl
