#include "platform/input/input.h"

#include <algorithm>

namespace nl {

const Touch* Input::touch(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

float Input::axis(std::string_view name) const {
    // Twenty pixels of mouse travel make one unit, which keeps the desk look near a finger's.
    if (name == "Mouse X") return mouseDelta_.x / 20.0f;
    if (name == "Mouse Y") return mouseDelta_.y / 20.0f;
    return 0;
}

void Input::addTouch(Touch t) {
    if (Touch* known = const_cast<Touch*>(touch(t.id)))
        known->position = t.position;
    else
        touches_.push_back(t);
}

void Input::moveTouch(int id, vec2 p) {
    if (Touch* known = const_cast<Touch*>(touch(id))) known->position = p;
}

void Input::removeTouch(int id) {
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
}

void Input::deliverInput() {
    frame_.clear();
    pressed_.clear();
    mouseDelta_ = vec2(0);
    while (!queue_.empty()) {
        InputEvent e = std::move(queue_.front());
        queue_.pop_front();
        apply(e);
        frame_.push_back(std::move(e));
    }
}

void Input::apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::FingerDown:
            addTouch({e.id, e.position});
            break;
        case K::FingerMove:
            moveTouch(e.id, e.position);
            break;
        case K::FingerUp:
            removeTouch(e.id);
            break;
        case K::KeyDown:
            // A key the system repeats while held went down once.
            if (held_.insert(e.key).second) pressed_.insert(e.key);
            break;
        case K::KeyUp:
            held_.erase(e.key);
            break;
        case K::MouseMove:
            mouse_ = e.position;
            mouseDelta_ += e.delta;
            break;
        case K::MouseDown:
            mouse_ = e.position;
            mouseHeld_ = true;
            break;
        case K::MouseUp:
            mouse_ = e.position;
            mouseHeld_ = false;
            break;
        case K::FocusLost:
            // Nothing that was held down while the window had focus is still known to be held.
            held_.clear();
            touches_.clear();
            mouseHeld_ = false;
            break;
    }
}

}  // namespace nl
