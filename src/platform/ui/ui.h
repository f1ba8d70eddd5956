#pragma once
// Widgets: rectangles with anchors and a pivot, laid out for a reference height and scaled to any
// landscape screen; images, texts, buttons, toggles and sliders. Any number of fingers: a pointer
// belongs to the widget it went down on, and that widget always gets its pointer-up.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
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
    /// The whole of a screen canvas, in reference pixels.
    Rect whole() const;

    Canvas();
    void onCreate() override;
    void onDestroy() override;

private:
    friend class UiSystem;
    /// Canvases of equal sort order stack in the order they were made.
    std::uint64_t made_;
};

/// A rectangle. Its object's transform is not used for layout on screen canvases.
///
/// Layout: the parent rectangle is that of the nearest widget above this one, or the whole canvas.
/// The anchors pick a part of it (0..1 each way); the pivot sits at the anchors' point for the pivot,
/// moved by `anchoredPosition`. All in reference pixels, y up.
class Widget : public Component {
public:
    vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    vec2 anchoredPosition{0};
    /// Size beyond what the anchors span, in reference pixels.
    vec2 sizeDelta{100, 100};
    /// Catches fingers. Images and texts do by default; a bare rectangle only lays out its children,
    /// unless this is set (a clear touch area).
    bool raycastTarget = false;

    /// The rectangle in its own space, relative to the pivot, in reference pixels.
    Rect rect() const;
    vec2 size() const { return {rect().width, rect().height}; }
    /// The rectangle in its canvas, in reference pixels. A screen canvas starts at the screen's
    /// bottom-left corner; a world canvas at its object's origin.
    Rect canvasRect() const;
    /// The rectangle on screen, in pixels (screen canvases).
    Rect screenRect() const;
    /// A screen point as a point of this rectangle relative to its pivot, in reference pixels. False
    /// when the point cannot be brought onto the rectangle (world canvases are not touched).
    bool screenToLocal(vec2 screen, const Camera* camera, vec2& local) const;
    Canvas* canvas() const;
    /// Anchors, pivot and position copied from another rectangle.
    void copyLayout(const Widget& other);
    /// Stretched over the whole of its parent rectangle: a backdrop, a black, a touch field.
    void fillParent();

    void onCreate() override;
    void onDestroy() override;

private:
    friend class UiSystem;
    /// Where the pivot sits in the canvas, and the size, in reference pixels.
    void place(vec2& pivotAt, vec2& size) const;
    /// The same, within the given rectangle of its parent.
    void placeIn(const Rect& parent, vec2& pivotAt, vec2& size) const;
    /// The rectangle whose pivot sits there.
    Rect cornered(vec2 pivotAt, vec2 size) const;
};

class Image : public Widget {
public:
    Image() { raycastTarget = true; }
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
    Text() { raycastTarget = true; }
    enum class Align { Left, Center, Right };
    std::string text;
    /// A font the layer knows: "typewriter", "serif", "hand".
    std::string font = "serif";
    float fontSize = 28;
    vec4 color{1};
    Align align = Align::Center;
    /// The lines start at the rectangle's top instead of sitting in its middle: a paragraph keeps its
    /// place whatever its length.
    bool fromTop = false;
    /// A ground drawn under the lines, fitted to them with a margin, so that words over the picture
    /// read whatever lies behind them. None while its alpha is 0.
    vec4 backing{0};
    bool crossFadeAlpha = false;
};

/// A press calls its listeners. On a desk, `deskKey` presses it too, while it can be pressed.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    /// Called at pointer down rather than at release, as the game's hold and jump buttons need.
    bool firesOnDown = false;
    /// Lower-case key name, as Input spells it. Held down, it holds the button down.
    std::string deskKey;
    void click();
    /// Shown (active, enabled, on an enabled canvas) and interactable.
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

/// A horizontal slider on its object's rectangle: a finger sets the value where it is.
class Slider : public Component {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    /// Always within minValue..maxValue.
    float value() const;
    /// Calls the listeners only when the value changes.
    void setValue(float v);
    std::vector<std::function<void(float)>> onValueChanged;
    /// The filled part and the handle, moved to show the value.
    Ref<Widget> fill, handle;
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    void setFromPointer(const PointerEvent& e);
    void show();
    float value_ = 0;
};

/// Hands pointer events to the widgets. Hit-testing picks the topmost raycast target under a finger
/// (canvases by sortOrder, then hierarchy order, later on top); the events go to the nearest object
/// from there up that has a component other than widgets, so a label passes its press to its button.
class UiSystem : public System {
public:
    explicit UiSystem(World& world) : System(world) {}
    int order() const override { return 10; }
    void deliverInput() override;
    void sceneUnloading() override;

    /// Active screen canvases, topmost last.
    std::vector<Canvas*> canvases() const;
    /// The widget a finger at this point would go down on, or null.
    Widget* hit(vec2 screen) const;
    /// The object whose widget owns a pointer now, or null.
    Object* owner(int pointerId) const;

    // Desk stand-ins for fingers, unknown to the components. While play has the mouse, W A S D lean
    // on the joystick and the mouse drags the look field; keys press buttons.
    void setDeskJoystick(Widget* w) { deskJoystick_ = w; }
    void setDeskLookField(Widget* w) { deskLook_ = w; }
    /// The game has the mouse (no menu or pause panel is up). Letting it go lifts the desk fingers;
    /// taking it lifts the mouse's own. A new scene starts with the mouse free.
    void setMouseCaptured(bool c);
    bool mouseCaptured() const { return captured_; }
    static constexpr int kDeskStickFinger = 1000, kDeskLookFinger = 1001, kMouseFinger = -1;
    /// Screen pixels the desk look finger moves for each pixel of captured mouse motion.
    static constexpr float kDeskMouseGain = 3;

private:
    struct Pointer {
        int id;
        Ref<Object> owner;
        Ref<Object> hovered;
        vec2 pressPosition{0};
        vec2 last{0};
        bool down = false;
        /// Held by a key: its release clicks wherever the mouse is.
        std::string key;
    };
    void handle(const InputEvent& e);
    void down(int pointer, vec2 p, Object* target, std::string key = {});
    void move(int pointer, vec2 p);
    void up(int pointer, vec2 p, bool mayClick);
    void hover(int pointer, Object* now, vec2 p);
    void releaseAll();
    void pressKey(const std::string& key);
    void releaseKey(const std::string& key);
    void leanOnJoystick();
    void dragLook(vec2 delta);
    void liftDeskFingers();
    Pointer* find(int pointer);
    const Pointer* find(int pointer) const;
    Object* receiver(Widget* w) const;
    PointerEvent event(const Pointer& ptr, vec2 p) const;

    // The widgets and canvases that have been created, so that a hit test walks the widget tree
    // without asking each object what it holds.
    friend class Canvas;
    friend class Widget;
    struct Targets;
    void collectTargets(const Object& o, const Rect& parent, Targets& out, bool isRoot) const;
    Widget* widgetOn(const Object& o) const;
    bool holdsCanvas(const Object& o) const;
    std::vector<Canvas*> made_;
    std::unordered_map<const Object*, Widget*> widgetOn_;
    std::unordered_map<const Object*, int> canvasesOn_;

    std::vector<Pointer> pointers_;
    Ref<Widget> deskJoystick_, deskLook_;
    bool captured_ = false;
    int nextKeyPointer_ = 2000;
};

inline UiSystem& ui(World& w) {
    return w.system<UiSystem>();
}

}  // namespace nl
