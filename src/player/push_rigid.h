#pragma once
// The walking body shoves loose things out of its way; it does not kick what it lands on.

#include "platform/physics/physics.h"

namespace nl {

class pushRigid : public Component {
public:
    float pushPower = 2;

    void onControllerHit(const ControllerHit& hit) override;
};

}  // namespace nl
