#pragma once
// Widgets: rectangles with anchors and a pivot, laid out for a reference height and scaled to any
// landscape screen; images, texts, buttons, toggles and sliders. Any number of fingers: a pointer
// belongs to the widget it went down on, and that widget always gets its pointer-up.

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/texture.h"
#include "platform/scene/world.h"

namespace nl {

class Camera;

struct PointerEvent {
    int pointerId = 0;
    /// Screen pixels from the bottom-left, y up.
    vec2 position{0};
    vec2 delta{0};
    vec2 pressPosition{0};
    /// The camera the widget is seen through; null for screen-space canvases.
    Camera* pressCamera = nullptr;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    vec2 center() const { return {x + width / 2, y + height / 2}; }
};

/// The root of a tree of widgets. Screen canvases draw over the picture; world canvases stand in
/// the scene (the safe's digits, the clues).
class Canvas : public Component {
public:
    float referenceHeight = 720;
    bool worldSpace = false;
    /// World canvases: units per reference pixel.
    float worldScale = 0.01f;
    int sortOrder = 0;
    /// Screen pixels per reference pixel.
    float scale() const;
};

/// A rectangle. Its object's transform is not used for layout on screen canvases.
class Widget : public Component {
public:
    vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    vec2 anchoredPosition{0};
    /// Size beyond what the anchors span, in reference pixels.
    vec2 sizeDelta{100, 100};
    /// Receives pointer events.
    bool raycastTarget = true;

    /// The rectangle in its own space, relative to the pivot, in reference pixels.
    Rect rect() const;
    vec2 size() const { return {rect().width, rect().height}; }
    /// The rectangle on screen, in pixels.
    Rect screenRect() const;
    /// A screen point as a point of this rectangle relative to its pivot, in reference pixels.
    bool screenToLocal(vec2 screen, const Camera* camera, vec2& local) const;
    Canvas* canvas() const;
    /// Anchors, pivot and position copied from another rectangle.
    void copyLayout(const Widget& other);

    void onEnable() override;
    void onDisable() override;
};

class Image : public Widget {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };
    Ref<Sprite> sprite;
    vec4 color{1};
    Fill fill = Fill::None;
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = clamp01(f); }
    /// Fades the displayed alpha to `alpha` over `seconds` of game time (or real time).
    void crossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = false);
    /// color.a times the fade.
    float displayedAlpha() const;
    void onFrame() override;

private:
    float fillAmount_ = 1;
    float fade_ = 1, fadeFrom_ = 1, fadeTo_ = 1, fadeTime_ = 0, fadeLength_ = 0;
    bool fadeUnscaled_ = false;
};

class Text : public Widget {
public:
    enum class Align { Left, Center, Right };
    std::string text;
    /// A font the layer knows: "typewriter", "serif", "hand".
    std::string font = "serif";
    float fontSize = 28;
    vec4 color{1};
    Align align = Align::Center;
    bool crossFadeAlpha = false;
};

/// A press calls its listeners. On a desk, `deskKey` presses it too, while it can be pressed.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    /// Called at pointer down rather than at release, as the game's hold and jump buttons need.
    bool firesOnDown = false;
    std::string deskKey;
    void click();
    /// Shown, active and interactable.
    bool usable() const;
    void onPointerDown(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
};

/// A toggle fires only on a change, also when set from code.
class Toggle : public Component {
public:
    bool isOn() const { return on_; }
    void setIsOn(bool on);
    /// Sets without telling the listeners.
    void setIsOnSilently(bool on) { on_ = on; }
    bool interactable = true;
    std::vector<std::function<void(bool)>> onValueChanged;
    /// Shown while on.
    Ref<Object> checkmark;
    void onPointerClick(const PointerEvent&) override;
    void onLateFrame() override;

private:
    bool on_ = false;
};

class Slider : public Component {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float value() const { return value_; }
    void setValue(float v);
    std::vector<std::function<void(float)>> onValueChanged;
    /// The filled part and the handle, moved to show the value.
    Ref<Widget> fill, handle;
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    void setFromPointer(const PointerEvent& e);
    float value_ = 0;
};

class UiSystem : public System {
public:
    explicit UiSystem(World& world) : System(world) {}
    int order() const override { return 10; }
    void deliverInput() override;
    void sceneUnloading() override;

    /// Screen canvases, topmost last.
    std::vector<Canvas*> canvases() const;
    /// The widget a finger at this point would go down on, or null.
    Widget* hit(vec2 screen) const;
    /// The object whose widget owns a pointer now, or null.
    Object* owner(int pointerId) const;

    // Desk stand-ins for fingers, unknown to the components. While play has the mouse, W A S D lean
    // on the joystick and the mouse drags the look field; keys press buttons.
    void setDeskJoystick(Widget* w) { deskJoystick_ = w; }
    void setDeskLookField(Widget* w) { deskLook_ = w; }
    /// The game has the mouse (no menu or pause panel is up).
    void setMouseCaptured(bool c) { captured_ = c; }
    bool mouseCaptured() const { return captured_; }
    static constexpr int kDeskStickFinger = 1000, kDeskLookFinger = 1001, kMouseFinger = -1;

private:
    struct Press {
        int pointer;
        Ref<Object> target;
        Ref<Object> hovered;
        vec2 pressPosition;
        vec2 last;
    };
    void down(int pointer, vec2 p);
    void move(int pointer, vec2 p);
    void up(int pointer, vec2 p);
    void releaseAll();
    void deskKeys();
    std::vector<Press> presses_;
    Ref<Widget> deskJoystick_, deskLook_;
    bool captured_ = false;
    vec2 deskLookPos_{0};
};

inline UiSystem& ui(World& w) { return w.system<UiSystem>(); }

}  // namespace nl
