#pragma once
// Where an object is: a pose relative to its parent. World poses are cached and recomputed when the
// object or one of its parents moves.

#include <cstdint>

#include "platform/scene/math.h"

namespace nl {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : object_(owner) {}

    Object& object() const { return object_; }

    vec3 localPosition() const { return localPosition_; }
    quat localRotation() const { return localRotation_; }
    vec3 localScale() const { return localScale_; }
    vec3 localEuler() const { return quatToEuler(localRotation_); }
    void setLocalPosition(vec3 p);
    void setLocalRotation(quat q);
    void setLocalEuler(vec3 degrees) { setLocalRotation(eulerToQuat(degrees)); }
    void setLocalScale(vec3 s);
    void setLocalPose(vec3 p, quat q);

    vec3 position() const;
    quat rotation() const;
    vec3 euler() const { return quatToEuler(rotation()); }
    /// Product of the scales down the chain; exact only without rotated, unevenly scaled parents.
    vec3 lossyScale() const;
    void setPosition(vec3 p);
    void setRotation(quat q);
    void setEuler(vec3 degrees) { setRotation(eulerToQuat(degrees)); }
    void setPose(vec3 p, quat q);

    vec3 forward() const { return rotation() * kForward; }
    vec3 right() const { return rotation() * kRight; }
    vec3 up() const { return rotation() * kUp; }

    const mat4& localToWorld() const;
    mat4 worldToLocal() const;
    vec3 transformPoint(vec3 p) const;
    vec3 inverseTransformPoint(vec3 p) const;
    vec3 transformDirection(vec3 d) const { return rotation() * d; }
    vec3 inverseTransformDirection(vec3 d) const { return glm::inverse(rotation()) * d; }

    void translate(vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Turns about the object's own axes by Euler degrees.
    void rotateLocal(vec3 degrees) { setLocalRotation(localRotation_ * eulerToQuat(degrees)); }
    /// Turns about a world axis through the object's position.
    void rotateAround(vec3 worldAxis, float degrees);
    void lookAt(vec3 target, vec3 up = kUp);

    /// Changes whenever the world pose changes, also through a parent.
    std::uint64_t version() const { return version_; }

    /// A system that keeps its own copy of this pose, and would rather hear of a change than compare
    /// versions every step: told once, at the first change after it last called `heard()`.
    class Follower {
    public:
        virtual void moved(Transform& t) = 0;

    protected:
        ~Follower() = default;
    };
    /// One follower at a time; nullptr lets go.
    void setFollower(Follower* f) {
        follower_ = f;
        told_ = false;
    }
    Follower* follower() const { return follower_; }
    void heard() { told_ = false; }

private:
    friend class Object;
    void markMoved();
    void update() const;

    Object& object_;
    vec3 localPosition_{0};
    quat localRotation_{1, 0, 0, 0};
    vec3 localScale_{1};
    mutable mat4 world_{1};
    mutable quat worldRotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
    bool told_ = false;
    std::uint64_t version_ = 1;
    Follower* follower_ = nullptr;
};

}  // namespace nl
