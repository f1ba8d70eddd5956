#pragma once
// Water to wade through: water steps inside, and a splash on the way in.

#include "platform/physics/physics.h"

namespace nl {

class PlayerFootstep;

class PlayerWalkingWater : public Component {
public:
    Required<PlayerFootstep> footsteps;
    /// The splash has played for this stay.
    bool played = false;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace nl
