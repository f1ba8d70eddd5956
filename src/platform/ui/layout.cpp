// Where rectangles are: anchors into the parent's rectangle, a pivot, and one scale from the canvas's
// reference height to the screen's.

#include "platform/scene/object.h"
#include "platform/ui/ui.h"

namespace nl {

float Canvas::scale() const {
    if (worldSpace || referenceHeight <= 0) return 1;
    return static_cast<float>(input(world()).screenSize().y) / referenceHeight;
}

Canvas* Widget::canvas() const {
    return object().getInParents<Canvas>();
}

Rect Canvas::whole() const {
    if (worldSpace) return {};
    const ivec2 screen = input(world()).screenSize();
    return {0, 0, static_cast<float>(screen.x) / scale(), referenceHeight};
}

// The parent rectangle in canvas space: the nearest widget above, else the whole canvas.
static Rect parentRect(const Widget& w) {
    for (const Object* o = w.object().parent(); o; o = o->parent()) {
        if (const Widget* up = o->get<Widget>()) return up->canvasRect();
        if (const Canvas* c = o->get<Canvas>()) return c->whole();
    }
    return {};
}

void Widget::place(vec2& pivotAt, vec2& size) const {
    if (const Canvas* own = get<Canvas>()) {
        if (own->worldSpace) {
            // The root of a world canvas has its own size, its pivot at the object's origin.
            size = sizeDelta;
            pivotAt = vec2(0);
        } else {
            // The root of a screen canvas is the screen, whatever its anchors say.
            const Rect all = own->whole();
            size = {all.width, all.height};
            pivotAt = pivot * size;
        }
        return;
    }
    placeIn(parentRect(*this), pivotAt, size);
}

void Widget::placeIn(const Rect& parent, vec2& pivotAt, vec2& size) const {
    const vec2 parentSize{parent.width, parent.height};
    size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    const vec2 reference = vec2(parent.x, parent.y) + glm::mix(anchorMin, anchorMax, pivot) * parentSize;
    pivotAt = reference + anchoredPosition;
}

Rect Widget::cornered(vec2 pivotAt, vec2 size) const {
    return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

Rect Widget::rect() const {
    vec2 at, size;
    place(at, size);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect Widget::canvasRect() const {
    vec2 at, size;
    place(at, size);
    return cornered(at, size);
}

Rect Widget::screenRect() const {
    const Rect r = canvasRect();
    const Canvas* c = canvas();
    const float s = c ? c->scale() : 1;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

bool Widget::screenToLocal(vec2 screen, const Camera*, vec2& local) const {
    const Canvas* c = canvas();
    if (c && c->worldSpace) return false;
    vec2 at, size;
    place(at, size);
    local = screen / (c ? c->scale() : 1.0f) - at;
    return true;
}

void Widget::copyLayout(const Widget& other) {
    anchorMin = other.anchorMin;
    anchorMax = other.anchorMax;
    pivot = other.pivot;
    anchoredPosition = other.anchoredPosition;
}

void Widget::fillParent() {
    anchorMin = vec2(0);
    anchorMax = vec2(1);
    anchoredPosition = vec2(0);
    sizeDelta = vec2(0);
}

}  // namespace nl
