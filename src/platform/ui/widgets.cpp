// What the widgets do with a press: images fade, buttons click, toggles flip, sliders follow.

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"

namespace nl {

// ---- images --------------------------------------------------------------------------------------

void Image::crossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    // Starts from the fade as it stands, so a new call in mid-fade doesn't jump: cut off at 0.5,
    // it goes on from 0.5.
    fadeFrom_ = fade_;
    fadeTo_ = alpha;
    fadeTime_ = 0;
    fadeLength_ = seconds;
    fadeUnscaled_ = ignoreTimeScale;
    // onFrame returns at once for a length of zero or less, so the end value has to be set here.
    if (seconds <= 0) fade_ = alpha;
}

float Image::displayedAlpha() const {
    return color.a * fade_;
}

void Image::onFrame() {
    if (fadeTime_ >= fadeLength_) return;
    // A paused game holds a fade on game time where it is.
    fadeTime_ += fadeUnscaled_ ? clock().unscaledDeltaTime() : clock().deltaTime();
    // The clamp makes a frame that overshoots the length land exactly on fadeTo_.
    fade_ = glm::mix(fadeFrom_, fadeTo_, clamp01(fadeTime_ / fadeLength_));
}

// ---- buttons -------------------------------------------------------------------------------------

void Button::click() {
    // A listener may add or remove listeners; this press calls the ones it started with.
    const auto listeners = onClick;
    for (const auto& f : listeners) f();
}

bool Button::usable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    const Canvas* c = object().getInParents<Canvas>();
    // With no canvas above it, a button depends on its own state alone.
    return !c || c->isActiveAndEnabled();
}

void Button::onPointerDown(const PointerEvent&) {
    if (firesOnDown && usable()) click();
}

void Button::onPointerClick(const PointerEvent&) {
    if (!firesOnDown && usable()) click();
}

// ---- toggles -------------------------------------------------------------------------------------

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    // Stored before the listeners run: one that sets the same value again stops at the check
    // above.
    on_ = on;
    if (checkmark) checkmark->setActive(on_);
    const auto listeners = onValueChanged;
    for (const auto& f : listeners) f(on_);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (interactable) setIsOn(!on_);
}

void Toggle::onLateFrame() {
    // Also after a silent set.
    if (checkmark && checkmark->activeSelf() != on_) checkmark->setActive(on_);
}

// ---- sliders -------------------------------------------------------------------------------------

float Slider::value() const {
    // The limits may be given in reverse, but the clamp needs them in order.
    const float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    return glm::clamp(value_, lo, hi);
}

void Slider::setValue(float v) {
    if (!std::isfinite(v)) return;
    if (wholeNumbers) v = std::round(v);
    // Old and new are compared after clamping: in 0..1, setting 5 on a slider at 1 calls nobody.
    const float before = value();
    value_ = v;
    const float now = value();
    value_ = now;
    // Runs even when the value is unchanged, so altered limits still move the fill and handle.
    show();
    if (now == before) return;
    const auto listeners = onValueChanged;
    for (const auto& f : listeners) f(now);
}

void Slider::show() {
    const float span = maxValue - minValue;
    // Works for reversed limits too: from 1 to 0, a value of 0.25 gives -0.75 / -1 = 0.75. Equal
    // limits give 0.
    const float t = span != 0 ? clamp01((value() - minValue) / span) : 0;
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (handle) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::setFromPointer(const PointerEvent& e) {
    const Widget* area = get<Widget>();
    vec2 local;
    if (!interactable || !area || !area->screenToLocal(e.position, e.pressCamera, local)) return;
    const Rect r = area->rect();
    if (r.width <= 0) return;
    // Both local.x and r.x are measured from the pivot. With width 200 and pivot 0.5, r.x is -100,
    // so a finger at 50 gives 150 / 200 = 0.75.
    setValue(minValue + clamp01((local.x - r.x) / r.width) * (maxValue - minValue));
}

void Slider::onPointerDown(const PointerEvent& e) {
    setFromPointer(e);
}

void Slider::onDrag(const PointerEvent& e) {
    setFromPointer(e);
}

}  // namespace nl
