#pragma once
// Add-ons for a button on the same object: a double click and a long press. Both measure on the
// wall clock; the long press polls on game time, so a pause holds it.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/sequence.h"
#include "platform/ui/ui.h"

namespace nl {

class ButtonDoubleClickListener : public Component {
public:
    /// Seconds from the first click of a pair within which the second counts.
    float doubleClickDuration = 0.4f;
    std::vector<std::function<void()>> onDoubleClick;
    std::uint8_t clicks = 0;
    Clock::WallClock firstClickTime{};
    Ref<Button> button;

    void onCreate() override;

private:
    void clicked();
};

class ButtonLongPressListener : public Component {
public:
    float holdDuration = 0.5f;
    std::vector<std::function<void()>> onLongPress;
    bool isPointerDown = false;
    bool isLongPressed = false;
    Clock::WallClock pressTime{};
    Ref<Button> button;
    /// The poll interval, game time.
    Wait delay = seconds(0.1f);

    void onCreate() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    Sequence Timer();
};

}  // namespace nl
