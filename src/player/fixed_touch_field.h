#pragma once
// The look area: how far the finger that pressed it moved since the last frame.

#include "platform/ui/ui.h"

namespace nl {

class FixedTouchField : public Component {
public:
    /// The look finger's movement during the last frame, screen pixels; zero when not pressed.
    vec2 TouchDist{0};
    vec2 PointerOld{0};
    /// The finger that pressed the field. Other fingers come and go without moving the view.
    int PointerId = 0;
    bool Pressed = false;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onFrame() override;

private:
    vec2 currentPosition() const;
};

}  // namespace nl
