#pragma once
// A platform that shuttles between two stops and carries whoever stands on it, and the zone that
// rides on it and tells the player's body so.

#include <vector>

#include "platform/scene/sequence.h"
#include "platform/scene/world.h"

namespace nl {

class MovingPlatform : public Component {
public:
    /// The stops; it shuttles between the first two.
    std::vector<vec3> points;
    /// The stop it is heading for.
    int point_number = 0;
    /// Units a second, and the pause at a stop.
    float speed = 1;
    float delay_time = 1;
    /// Sets off for the second stop at once; without it, a platform standing on the first stays.
    bool automatic = false;
    /// The moving sound, on while it travels.
    Ref<Object> soundHolder;
    /// How far the stop it heads for is, as the last physics step saw it.
    float HowFar = 0;
    /// It has reached a stop by travelling, and from then on shuttles.
    bool FirstTime = false;

    void onFirstFrame() override;
    void onPhysicsStep() override;

    /// Closer than this is at the stop.
    static constexpr float kArrived = 0.01f;

private:
    Sequence MovePlatform();
    void showSound(bool on);
};

/// A zone that rides with a platform: the player in it travels with the platform.
class PlatformTrigger : public Component {
public:
    Ref<Object> Player;
    /// The platform it follows.
    Ref<Object> FollowPlatform;

    void onCreate() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    bool isPlayer(const Collider& other) const;
    void setRiding(bool riding);
};

}  // namespace nl
