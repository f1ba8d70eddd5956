/*
 * Gives the widget tests a world, shorthand for building widgets, and helpers that queue input.
 * Nothing queued by `finger`, `key` or `mouseMotion` is expected at a widget until `frame` runs,
 * after which a `Recorder` holds the events in the order they came.
 */
#pragma once
// A screen with one canvas, and a component that writes down every pointer event it gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"

namespace nl::testing {

class Recorder : public Component {
public:
    std::vector<std::string> seen;
    vec2 lastPosition{0};
    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onDrag(const PointerEvent& e) override { note("drag", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
    void onPointerEnter(const PointerEvent& e) override { note("enter", e); }
    void onPointerExit(const PointerEvent& e) override { note("exit", e); }
    // Hands over the events and leaves the list empty, so the next check sees only what came after
    // this one.
    std::vector<std::string> take() { return std::exchange(seen, {}); }

private:
    void note(const char* what, const PointerEvent& e) {
        // The text is the event and the pointer's id, as in "down 0"; the mouse shows as -1.
        seen.push_back(std::string(what) + " " + std::to_string(e.pointerId));
        lastPosition = e.position;
    }
};

struct UiTest : ::testing::Test {
    // Members are built in this order: the references below come from `world`, and `canvas` needs
    // `canvasObject`.
    World world;
    Input& in = input(world);
    UiSystem& widgets = ui(world);
    Object& canvasObject = world.create("Canvas");
    Canvas& canvas = canvasObject.add<Canvas>();

    /// An image of this size with its pivot at this reference point, straight under `parent`.
    Image& image(const char* name, vec2 at, vec2 size, Object* parent = nullptr) {
        Object& o = world.create(name, parent ? parent : &canvasObject);
        auto& img = o.add<Image>();
        // Both anchors sit in the parent's lower left corner, so `at` counts from there and `size`
        // is the full size, not a stretch.
        img.anchorMin = img.anchorMax = vec2(0);
        img.anchoredPosition = at;
        img.sizeDelta = size;
        return img;
    }
    Recorder& recorded(Widget& w) { return w.object().add<Recorder>(); }

    void frame(float dt = 0.02f) { world.frame(dt); }
    void finger(InputEvent::Kind kind, int id, vec2 p) { in.push({kind, id, p}); }
    void key(InputEvent::Kind kind, const char* name) {
        InputEvent e{kind};
        e.key = name;
        in.push(e);
    }
    void mouseMotion(vec2 delta) {
        InputEvent e{InputEvent::Kind::MouseMove};
        e.delta = delta;
        in.push(e);
    }
};

using K = InputEvent::Kind;
using Seen = std::vector<std::string>;

}  // namespace nl::testing
