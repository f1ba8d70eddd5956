#pragma once
// On a trigger round a piece of furniture that stands or hangs where a careless body brushes it:
// the player walking into it upright, or a thing thrown at it, knocks it off its place and it falls
// where its own trigger will hear it land. A crouched player edges past without a touch.

#include "platform/physics/physics.h"

namespace nl {

class KnockOver : public Component {
public:
    /// The piece: the parent of this object.
    Ref<RigidBody> body;
    /// Which way it goes, in the piece's own terms; none sends it away from what touched it.
    vec3 away{0, 0, 1};
    /// How hard it is sent, units a second, and how fast it turns over, radians a second: a thing on
    /// a broad foot needs a harder turn to go over.
    float shove = 1.6f, tip = 2.5f;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;

    /// Sends the piece off its place, away from `from` when it has no way of its own.
    void knock(vec3 from);

private:
    bool brushes(const Collider& other) const;
};

}  // namespace nl
