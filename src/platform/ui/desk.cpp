// A desk has no touch screen, so fingers are made up for it: W A S D hold one on the joystick, the
// captured mouse drags one over the look field, and keys hold down the buttons that name them. The
// components cannot tell these from real fingers.

#include "platform/scene/object.h"
#include "platform/ui/ui.h"

namespace nl {

namespace {

// The desk fingers go down where a finger would: at the widget's pivot, its centre in practice.
vec2 pivotOnScreen(const Widget& w) {
    const Rect r = w.screenRect();
    return vec2(r.x, r.y) + w.pivot * vec2(r.width, r.height);
}

vec2 keyDirection(const Input& in) {
    return {(in.keyHeld("d") ? 1.0f : 0.0f) - (in.keyHeld("a") ? 1.0f : 0.0f),
            (in.keyHeld("w") ? 1.0f : 0.0f) - (in.keyHeld("s") ? 1.0f : 0.0f)};
}

}  // namespace

void UiSystem::setMouseCaptured(bool c) {
    if (c == captured_) return;
    captured_ = c;
    if (!captured_) {
        liftDeskFingers();
        return;
    }
    // The cursor is gone: what it held is let go, and it hovers over nothing.
    if (Pointer* mouse = find(kMouseFinger)) {
        const vec2 at = mouse->last;
        up(kMouseFinger, at, false);
        hover(kMouseFinger, nullptr, at);
        std::erase_if(pointers_, [](const Pointer& p) { return p.id == kMouseFinger; });
    }
}

void UiSystem::liftDeskFingers() {
    for (int id : {kDeskStickFinger, kDeskLookFinger}) {
        if (const Pointer* p = find(id)) up(id, p->last, false);
        input(world()).removeTouch(id);
    }
}

void UiSystem::leanOnJoystick() {
    Input& in = input(world());
    const vec2 dir = keyDirection(in);
    Widget* stick = deskJoystick_.get();
    const bool lean = captured_ && dir != vec2(0) && stick && stick->isActiveAndEnabled();
    const Pointer* held = find(kDeskStickFinger);
    if (!lean) {
        if (held) {
            up(kDeskStickFinger, held->last, false);
            in.removeTouch(kDeskStickFinger);
        }
        return;
    }
    // Half the base's size from its centre in the keys' direction: the joystick's own maths then
    // reads a full lean, and a diagonal one is made short again by it.
    const Rect r = stick->screenRect();
    const vec2 at = pivotOnScreen(*stick) + dir * vec2(r.width, r.height) * 0.5f;
    if (!held) {
        in.addTouch({kDeskStickFinger, at});
        down(kDeskStickFinger, at, receiver(stick));
    } else if (held->last != at) {
        in.moveTouch(kDeskStickFinger, at);
        move(kDeskStickFinger, at);
    }
}

void UiSystem::dragLook(vec2 delta) {
    Widget* field = deskLook_.get();
    const Pointer* held = find(kDeskLookFinger);
    if (!held) {
        if (!field || !field->isActiveAndEnabled()) return;
        const vec2 at = pivotOnScreen(*field);
        input(world()).addTouch({kDeskLookFinger, at});
        down(kDeskLookFinger, at, receiver(field));
        held = find(kDeskLookFinger);
        if (!held) return;
    }
    // It never lifts while play has the mouse, so the look field sees one long drag. A mouse travels
    // a few hundred pixels for a turn a thumb makes in a thousand, so its motion counts more.
    const vec2 at = held->last + delta * kDeskMouseGain;
    input(world()).moveTouch(kDeskLookFinger, at);
    move(kDeskLookFinger, at);
}

void UiSystem::pressKey(const std::string& key) {
    for (const Pointer& p : pointers_)
        if (p.down && p.key == key) return;  // the system's repeat of a held key
    for (Button* b : world().componentsOf<Button>()) {
        if (b->deskKey != key || !b->usable()) continue;
        const Widget* w = b->get<Widget>();
        const vec2 at = w ? pivotOnScreen(*w) : vec2(0);
        down(nextKeyPointer_++, at, &b->object(), key);
    }
}

void UiSystem::releaseKey(const std::string& key) {
    std::vector<std::pair<int, vec2>> held;
    for (const Pointer& p : pointers_)
        if (p.down && p.key == key) held.emplace_back(p.id, p.last);
    for (auto [id, at] : held) up(id, at, true);
}

}  // namespace nl
