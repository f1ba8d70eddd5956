/*
 * Turns ordinary clicks and holds on a button into double-click and long-press callbacks. The
 * double click adds itself to the button's own click list and counts pairs there; the long press
 * starts a polling coroutine on pointer down, and pointer up ends it by clearing the flag it
 * watches.
 */
#include "player/button_listeners.h"

#include <chrono>

namespace nl {

namespace {

float secondsBetween(Clock::WallClock from, Clock::WallClock to) {
    return std::chrono::duration<float>(to - from).count();
}

void invoke(const std::vector<std::function<void()>>& listeners) {
    for (const auto& f : listeners)
        if (f) f();
}

}  // namespace

void ButtonDoubleClickListener::onCreate() {
    button = get<Button>();
    if (!button) return;
    Ref<ButtonDoubleClickListener> self(this);
    button->onClick.push_back([self] {
        if (self) self->clicked();
    });
}

// The pair is timed from its first click, not from the one before: a third quick click always
// starts a new pair.
void ButtonDoubleClickListener::clicked() {
    const Clock::WallClock now = clock().now();
    if (secondsBetween(firstClickTime, now) > doubleClickDuration) {
        clicks = 1;
        firstClickTime = now;
        return;
    }
    ++clicks;
    // Matters right after a completed pair: clicks at 0, 0.2 and 0.3 s fire on the second, and the
    // third, still within 0.4 s of the first, restarts the timing here.
    if (clicks == 1) firstClickTime = now;
    if (clicks >= 2) {
        if (button->interactable) invoke(onDoubleClick);
        clicks = 0;
    }
}

void ButtonLongPressListener::onCreate() {
    button = get<Button>();
}

void ButtonLongPressListener::onPointerDown(const PointerEvent&) {
    isPointerDown = true;
    pressTime = clock().now();
    start(Timer());
}

void ButtonLongPressListener::onPointerUp(const PointerEvent&) {
    isPointerDown = false;
    isLongPressed = false;
}

Sequence ButtonLongPressListener::Timer() {
    while (isPointerDown && !isLongPressed) {
        if (secondsBetween(pressTime, clock().now()) >= holdDuration) {
            isLongPressed = true;
            if (button && button->interactable) invoke(onLongPress);
            co_return;
        }
        co_await delay;
    }
}

}  // namespace nl
