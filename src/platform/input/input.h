#pragma once
// Fingers, keys and the mouse. The host (or the rig) feeds raw events before each frame; the frame's
// first phase hands them to the widgets. Screen positions are pixels from the bottom-left corner,
// y up, so that dragging up is positive.

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/world.h"

namespace nl {

struct Touch {
    int id;
    vec2 position;
};

struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        FocusLost
    };
    Kind kind;
    int id = 0;        // finger id
    vec2 position{0};  // fingers and the mouse
    vec2 delta{0};     // mouse motion, y up like positions
    std::string key;   // lower-case key name: "space", "w", "1", "escape", "return", "left shift"
};

class Input : public System {
public:
    explicit Input(World& world) : System(world) {}
    int order() const override { return 0; }
    void deliverInput() override;

    // Fed by the host or the rig.
    void push(InputEvent e) { queue_.push_back(std::move(e)); }
    void setScreenSize(ivec2 s) { screen_ = s; }

    // Read by components.
    ivec2 screenSize() const { return screen_; }
    /// The fingers down now, in the order they went down.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* touch(int id) const;
    /// The key went down during this frame's input phase.
    bool keyDown(std::string_view key) const { return pressed_.count(std::string(key)) != 0; }
    bool keyHeld(std::string_view key) const { return held_.count(std::string(key)) != 0; }
    vec2 mousePosition() const { return mouse_; }
    bool mouseHeld() const { return mouseHeld_; }
    /// "Mouse X" and "Mouse Y": this frame's mouse motion, in pixels / 20.
    float axis(std::string_view name) const;

    /// The events of this frame, in order, for the widgets.
    const std::vector<InputEvent>& frameEvents() const { return frame_; }
    /// Lets the widgets' desk stand-ins add fingers that the components see as real ones.
    void addTouch(Touch t);
    void moveTouch(int id, vec2 p);
    void removeTouch(int id);

private:
    void apply(const InputEvent& e);
    std::deque<InputEvent> queue_;
    std::vector<InputEvent> frame_;
    std::vector<Touch> touches_;
    std::set<std::string, std::less<>> held_, pressed_;
    vec2 mouse_{0}, mouseDelta_{0};
    bool mouseHeld_ = false;
    ivec2 screen_{1280, 720};
};

inline Input& input(World& w) {
    return w.system<Input>();
}

}  // namespace nl
