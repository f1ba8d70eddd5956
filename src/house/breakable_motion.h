#pragma once
// A motion sensor's wall unit, as far as the things that break it see it: the unit whole, the unit
// smashed, and the collider on this object that the hand, the shots and the stones meet.

#include "platform/scene/world.h"

namespace nl {

class BreakableMotion : public Component {
public:
    Ref<Object> NormalSen;
    Ref<Object> BrokeSen;

    /// Smashed for good: the broken unit shows, and rays and shots pass where it hung.
    void Broke();
    bool broken() const { return broken_; }

private:
    bool broken_ = false;
};

}  // namespace nl
