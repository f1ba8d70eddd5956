#include "player/climb_trigger.h"

#include "player/mobile_fps.h"

namespace nl {

bool ClimbTrigger::isStandingPlayer(const Collider& other, bool& crouched) const {
    if (&other.object() != Player.get()) return false;
    const auto* body = Player->get<MobileFPS>();
    crouched = body && body->IsCrouched;
    return true;
}

// Crouching inside a zone puts the ordinary values back at once; standing again climbs again.
void ClimbTrigger::onTriggerStay(Collider& other) {
    bool crouched = false;
    if (!isStandingPlayer(other, crouched)) return;
    character->slopeLimit = crouched ? kWalkSlopeLimit : kClimbSlopeLimit;
    character->stepOffset = crouched ? kWalkStepOffset : kClimbStepOffset;
}

// Leaving crouched needs nothing: the crouched stay already set the ordinary values.
void ClimbTrigger::onTriggerExit(Collider& other) {
    bool crouched = false;
    if (!isStandingPlayer(other, crouched) || crouched) return;
    character->slopeLimit = kWalkSlopeLimit;
    character->stepOffset = kWalkStepOffset;
}

}  // namespace nl
