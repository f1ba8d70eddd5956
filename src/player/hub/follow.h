#pragma once
// Two small helpers of the carried things: the holder that brings the held models after the eyes,
// a little behind their turns, and the note of where a movable thing first stood.

#include "platform/scene/world.h"

namespace nl {

/// Keeps to another object's position at a fixed offset and turns after it, lagging a little.
class ObjectsFollow : public Component {
public:
    vec3 vectOffset{0};
    Ref<Object> goFollow;
    /// How quickly it catches up with a turn, per second.
    float speed = 3;
    /// Follows the mirrored-controls setting: a left-handed player holds things in his left hand.
    bool Mirror = false;
    bool AbleToOn = false;

    void onFirstFrame() override;
    void onLateFrame() override;
};

/// Where a movable thing stood when the house was built; the new day puts it back there.
class ObjectMoveCheck : public Component {
public:
    vec3 OldPos{0};
    quat OldRot{1, 0, 0, 0};
    void onCreate() override;
};

}  // namespace nl
