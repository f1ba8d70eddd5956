#pragma once
// The on-screen movement stick. A finger anywhere on the base leans the stick towards it; the
// walking speed follows how far it leans, not where.

#include "platform/ui/ui.h"

namespace nl {

class JoystickHolder : public Component {
public:
    /// Speed factor the body multiplies its walking speed by.
    float sensitivity = 1;
    /// How fast the knob follows the finger, per second.
    float SpeedLerp = 12;
    /// The base; its rectangle is the input area and its pivot must sit at its centre.
    Required<Image> jsContainer;
    Required<Image> joystick;
    /// x right, y forward, each in -1..1, length at most 1; z stays 0.
    vec3 InputDirection{0};

    /// Lets go: no direction, knob back in the middle. The body calls it whenever walking is blocked.
    void Reser();

    /// How far from the centre the knob may travel, as a share of the base's size.
    static constexpr float kKnobReach = 1.6f / 3.0f;

    void onFirstFrame() override;
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    void follow(const PointerEvent& e);
};

}  // namespace nl
