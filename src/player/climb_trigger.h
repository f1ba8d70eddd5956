#pragma once
// A ladder or climbable spot: while the standing player is inside, steep and tall steps are walked up.

#include "platform/physics/physics.h"

namespace nl {

class ClimbTrigger : public Component {
public:
    Required<Object> Player;
    Required<CharacterController> character;

    // Inside a zone, standing.
    static constexpr float kClimbSlopeLimit = 180;
    static constexpr float kClimbStepOffset = 2.55f;
    // Everywhere else.
    static constexpr float kWalkSlopeLimit = 50;
    static constexpr float kWalkStepOffset = 0.09f;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    bool isStandingPlayer(const Collider& other, bool& crouched) const;
};

}  // namespace nl
