#pragma once
// The inside of a hiding place: a locker, a safe spot or the cage. While the player is inside, the
// matching hiding flag of the body is up.

#include "platform/physics/physics.h"

namespace nl {

class SafeTrigger : public Component {
public:
    // Which kind of hiding place this zone is.
    bool LockerPlace = false;
    bool HidingPlace = false;
    bool InBur = false;
    /// Found by name when the zone is made.
    Ref<Object> Player;

    void onCreate() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace nl
