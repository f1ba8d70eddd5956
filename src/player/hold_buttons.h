#pragma once
// Buttons that matter while held rather than when clicked.

#include "platform/ui/ui.h"

namespace nl {

/// Held while a finger is down on it: the refill station's fill button, the trap remover's button.
class KeepButton : public Component {
public:
    bool isTouching = false;
    void onPointerDown(const PointerEvent&) override { isTouching = true; }
    void onPointerUp(const PointerEvent&) override { isTouching = false; }
};

/// Held while a pointer is over its rectangle.
class TouchButton : public Component {
public:
    bool isTouching = false;
    void onPointerEnter(const PointerEvent&) override { isTouching = true; }
    void onPointerExit(const PointerEvent&) override { isTouching = false; }
};

}  // namespace nl
