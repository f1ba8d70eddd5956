#pragma once
// An enemy's eyes, on his eye object: every frame it decides whether he sees the player and writes
// his `seePlayer`. A clear line to a point on the player, near enough for how the player stands and
// in front of the eye, is a sight; a blocked line or the mask in the player's hand clears it; a point
// out of range leaves it as it was, so a man who keeps the player in view chases him however far he
// runs. Hidden with the eye during a break, it neither looks nor forgets.
//
// The four see alike and differ only in their ranges and in how a power cut shortens them.

#include <vector>

#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "shared/cast.h"
#include "shared/difficulty.h"

namespace nl {

class EnemyBrain;

class EnemySight : public Component {
public:
    /// Layers the line test passes through: inverted at the first frame into the ones it meets.
    LayerMask layerMask = 1u << 10;
    /// Where the line tests and the range start.
    Required<Object> myTransform;
    /// Points on the player, each an object whose collider a clear line meets, tried in order.
    std::vector<Ref<Object>> target;
    /// Whose flags it reads and writes.
    Required<EnemyBrain> enemy;
    /// The "Player" object.
    Required<Object> player;
    /// Squared range for how the player stands now, and the one in use (shorter in a power cut).
    float seeRange = 0, EyeRange = 0;
    /// The eye's view, for whether a point is in front of it: vertical degrees and width to height.
    float fieldOfView = 60, aspect = 16.0f / 9;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;

    /// x and y from 0 to 1 across the eye's view, z the depth in front of it.
    vec3 viewPosition(vec3 point) const;

private:
    float stanceRange() const;
    bool playerProtected() const;
};

}  // namespace nl
