/*
 * Turns a finger's place on the base into a direction of length at most 1 and draws the knob after
 * it, until release resets both.
 */
#include "player/joystick_holder.h"

#include "platform/scene/clock.h"

namespace nl {

void JoystickHolder::onFirstFrame() {
    InputDirection = vec3(0);
}

// A press counts as a drag, so a tap on the base already walks.
void JoystickHolder::onPointerDown(const PointerEvent& e) {
    follow(e);
}

void JoystickHolder::onDrag(const PointerEvent& e) {
    follow(e);
}

void JoystickHolder::onPointerUp(const PointerEvent&) {
    Reser();
}

void JoystickHolder::follow(const PointerEvent& e) {
    vec2 local{0};
    if (!jsContainer->screenToLocal(e.position, e.pressCamera, local)) return;
    const vec2 size = jsContainer->size();
    if (size.x <= 0 || size.y <= 0) return;

    // On a base 300 wide, local.x = 75 gives 0.5. A corner, (1, 1), is shortened to about (0.71,
    // 0.71), so diagonals are no faster.
    vec2 d{2 * local.x / size.x, 2 * local.y / size.y};
    if (glm::length(d) > 1) d = glm::normalize(d);
    InputDirection = vec3(d, 0);

    const vec2 target = d * size * kKnobReach;
    // The clamp keeps a long frame from overshooting the target.
    const float t = clamp01(clock().deltaTime() * SpeedLerp);
    joystick->anchoredPosition = glm::mix(joystick->anchoredPosition, target, t);
}

void JoystickHolder::Reser() {
    InputDirection = vec3(0);
    joystick->anchoredPosition = vec2(0);
}

}  // namespace nl
