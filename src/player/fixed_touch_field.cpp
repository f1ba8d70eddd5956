#include "player/fixed_touch_field.h"

#include "platform/input/input.h"

namespace nl {

void FixedTouchField::onPointerDown(const PointerEvent& e) {
    Pressed = true;
    PointerId = e.pointerId;
    PointerOld = e.position;
}

void FixedTouchField::onPointerUp(const PointerEvent&) {
    Pressed = false;
}

void FixedTouchField::onFrame() {
    if (!Pressed) {
        TouchDist = vec2(0);
        return;
    }
    const vec2 now = currentPosition();
    TouchDist = now - PointerOld;
    PointerOld = now;
}

// Follow our own finger by its id: the list's order changes whenever another finger lifts. The mouse
// stands in when no finger has that id (a desk, or the mouse pressed the field).
vec2 FixedTouchField::currentPosition() const {
    const Input& in = input(world());
    if (const Touch* t = in.touch(PointerId)) return t->position;
    return in.mousePosition();
}

}  // namespace nl
