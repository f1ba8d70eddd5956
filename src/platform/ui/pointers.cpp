// Fingers to widgets. A finger belongs to what it went down on until it lifts: that object gets its
// drags and its pointer-up even if it is hidden meanwhile, so no control is ever left held down.

#include <algorithm>
#include <cstdint>

#include "platform/scene/object.h"
#include "platform/ui/ui.h"

namespace nl {

namespace {

bool isWidgetPart(const Component& c) {
    return dynamic_cast<const Widget*>(&c) || dynamic_cast<const Canvas*>(&c);
}

// Copies first: a step may add or remove components while we walk.
std::vector<Component*> componentsOn(Object& o) {
    std::vector<Component*> out;
    for (const auto& c : o.components())
        if (c->alive() && !isWidgetPart(*c)) out.push_back(c.get());
    return out;
}

// Presses, clicks and hovers reach only what is shown and enabled.
template <class F>
void sendShown(Object* o, F&& f) {
    if (!o || !o->alive() || !o->activeInHierarchy()) return;
    for (Component* c : componentsOn(*o))
        if (c->isActiveAndEnabled()) f(*c);
}

// Drags and the pointer-up reach their owner whatever became of it since.
template <class F>
void sendAlways(Object* o, F&& f) {
    if (!o || !o->alive()) return;
    for (Component* c : componentsOn(*o))
        if (c->alive()) f(*c);
}

}  // namespace

// ---- what a finger can meet ----------------------------------------------------------------------

namespace {
// Canvases of equal sort order stack in the order they were made.
std::uint64_t canvasesMade = 0;
}  // namespace

Canvas::Canvas() : made_(++canvasesMade) {}

void Canvas::onCreate() {
    UiSystem& u = ui(world());
    u.made_.push_back(this);
    ++u.canvasesOn_[&object()];
}

void Canvas::onDestroy() {
    UiSystem& u = ui(world());
    std::erase(u.made_, this);
    if (auto it = u.canvasesOn_.find(&object()); it != u.canvasesOn_.end() && --it->second <= 0)
        u.canvasesOn_.erase(it);
}

void Widget::onCreate() {
    // The first widget on an object is the one that lays out and catches fingers.
    ui(world()).widgetOn_.try_emplace(&object(), this);
}

void Widget::onDestroy() {
    UiSystem& u = ui(world());
    auto it = u.widgetOn_.find(&object());
    if (it == u.widgetOn_.end() || it->second != this) return;
    u.widgetOn_.erase(it);
    for (const auto& c : object().components())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w != this && w->alive())
            u.widgetOn_.try_emplace(&object(), w);
}

Widget* UiSystem::widgetOn(const Object& o) const {
    auto it = widgetOn_.find(&o);
    return it == widgetOn_.end() ? nullptr : it->second;
}

bool UiSystem::holdsCanvas(const Object& o) const {
    return canvasesOn_.count(&o) > 0;
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : made_)
        if (!c->worldSpace && c->isActiveAndEnabled()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->made_ < b->made_;
    });
    return out;
}

/// The widgets of one canvas with their rectangles in it; later drawn, later in the list.
struct UiSystem::Targets {
    std::vector<std::pair<Widget*, Rect>> widgets;
};

// An object's widget, then its children's, depth first, each laid out in the rectangle handed down
// from the nearest widget above, as the layout does: no rectangle is worked out twice.
void UiSystem::collectTargets(const Object& o, const Rect& parent, Targets& out, bool isRoot) const {
    if (!o.activeInHierarchy()) return;
    if (!isRoot && holdsCanvas(o)) return;  // a canvas inside a canvas is hit-tested on its own
    Rect inner = parent;
    if (Widget* w = widgetOn(o)) {
        vec2 at, size;
        if (isRoot) {
            // The root of a screen canvas is the screen, whatever its anchors say.
            size = {parent.width, parent.height};
            at = w->pivot * size;
        } else {
            w->placeIn(parent, at, size);
        }
        inner = w->cornered(at, size);
        out.widgets.emplace_back(w, inner);
    }
    for (const Object* child : o.children()) collectTargets(*child, inner, out, false);
}

Widget* UiSystem::hit(vec2 screen) const {
    const std::vector<Canvas*> all = canvases();
    for (auto c = all.rbegin(); c != all.rend(); ++c) {
        Targets targets;
        collectTargets((*c)->object(), (*c)->whole(), targets, true);
        const float s = (*c)->scale();
        for (auto t = targets.widgets.rbegin(); t != targets.widgets.rend(); ++t) {
            Widget& w = *t->first;
            const Rect& r = t->second;
            if (w.raycastTarget && w.isActiveAndEnabled() &&
                Rect{r.x * s, r.y * s, r.width * s, r.height * s}.contains(screen))
                return &w;
        }
    }
    return nullptr;
}

// The first object from the widget up to its canvas with a component that is not a widget: a label's
// press goes to the button it sits on. A bare picture keeps the press, so it still blocks what is
// under it.
Object* UiSystem::receiver(Widget* w) const {
    if (!w) return nullptr;
    for (Object* o = &w->object(); o; o = o->parent()) {
        if (!componentsOn(*o).empty()) return o;
        if (o->get<Canvas>()) break;
    }
    return &w->object();
}

Object* UiSystem::owner(int pointerId) const {
    const Pointer* p = find(pointerId);
    return p && p->down ? p->owner.get() : nullptr;
}

UiSystem::Pointer* UiSystem::find(int pointer) {
    for (Pointer& p : pointers_)
        if (p.id == pointer) return &p;
    return nullptr;
}

const UiSystem::Pointer* UiSystem::find(int pointer) const {
    return const_cast<UiSystem*>(this)->find(pointer);
}

PointerEvent UiSystem::event(const Pointer& ptr, vec2 p) const {
    return PointerEvent{ptr.id, p, p - ptr.last, ptr.pressPosition, nullptr};
}

void UiSystem::deliverInput() {
    // Copied: a component answering an event may push more input for the next frame.
    const std::vector<InputEvent> events = input(world()).frameEvents();
    for (const InputEvent& e : events) handle(e);
    leanOnJoystick();
}

void UiSystem::handle(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::FingerDown:
            down(e.id, e.position, receiver(hit(e.position)));
            break;
        case K::FingerMove:
            move(e.id, e.position);
            break;
        case K::FingerUp:
            up(e.id, e.position, true);
            break;
        case K::MouseDown:
            if (!captured_) down(kMouseFinger, e.position, receiver(hit(e.position)));
            break;
        case K::MouseMove:
            if (captured_)
                dragLook(e.delta);
            else
                move(kMouseFinger, e.position);
            break;
        case K::MouseUp:
            if (!captured_) up(kMouseFinger, e.position, true);
            break;
        case K::KeyDown:
            pressKey(e.key);
            break;
        case K::KeyUp:
            releaseKey(e.key);
            break;
        case K::FocusLost:
            releaseAll();
            break;
    }
}

void UiSystem::hover(int pointer, Object* now, vec2 p) {
    Pointer* ptr = find(pointer);
    if (!ptr || ptr->hovered.get() == now) return;
    Object* was = ptr->hovered.get();
    ptr->hovered = now;
    const PointerEvent ev = event(*ptr, p);
    sendShown(was, [&](Component& c) { c.onPointerExit(ev); });
    sendShown(now, [&](Component& c) { c.onPointerEnter(ev); });
}

void UiSystem::down(int pointer, vec2 p, Object* target, std::string key) {
    if (Pointer* known = find(pointer); known && known->down) up(pointer, p, false);
    if (!find(pointer)) pointers_.push_back(Pointer{pointer});
    find(pointer)->last = p;
    if (key.empty()) hover(pointer, target, p);
    Pointer* ptr = find(pointer);
    if (!ptr) return;
    ptr->down = true;
    ptr->owner = target;
    ptr->pressPosition = p;
    ptr->key = std::move(key);
    const PointerEvent ev = event(*ptr, p);
    sendShown(target, [&](Component& c) { c.onPointerDown(ev); });
}

void UiSystem::move(int pointer, vec2 p) {
    if (!find(pointer)) {
        if (pointer != kMouseFinger) return;  // a finger we never saw go down
        pointers_.push_back(Pointer{pointer});
        find(pointer)->last = p;
    }
    hover(pointer, receiver(hit(p)), p);
    Pointer* ptr = find(pointer);
    if (!ptr) return;
    const PointerEvent ev = event(*ptr, p);
    ptr->last = p;
    if (ptr->down) sendAlways(ptr->owner.get(), [&](Component& c) { c.onDrag(ev); });
}

void UiSystem::up(int pointer, vec2 p, bool mayClick) {
    Pointer* ptr = find(pointer);
    if (!ptr || !ptr->down) return;
    const PointerEvent ev = event(*ptr, p);
    Object* target = ptr->owner.get();
    // A key's press is over its button wherever the mouse is; a finger must lift over what it pressed.
    const bool over = !ptr->key.empty() || receiver(hit(p)) == target;
    ptr->down = false;
    ptr->owner = nullptr;
    ptr->last = p;
    // The mouse still hovers after a release; a finger has gone.
    if (pointer != kMouseFinger) {
        Object* hovered = ptr->hovered.get();
        std::erase_if(pointers_, [pointer](const Pointer& q) { return q.id == pointer; });
        sendShown(hovered, [&](Component& c) { c.onPointerExit(ev); });
    }
    sendAlways(target, [&](Component& c) { c.onPointerUp(ev); });
    if (mayClick && over) sendShown(target, [&](Component& c) { c.onPointerClick(ev); });
}

void UiSystem::releaseAll() {
    // Fingers, keys and the desk's stand-ins alike: after focus comes back nothing is held.
    std::vector<std::pair<int, vec2>> held;
    for (const Pointer& p : pointers_)
        if (p.down) held.emplace_back(p.id, p.last);
    for (auto [id, at] : held) up(id, at, false);
    Input& in = input(world());
    in.removeTouch(kDeskStickFinger);
    in.removeTouch(kDeskLookFinger);
}

void UiSystem::sceneUnloading() {
    pointers_.clear();
    Input& in = input(world());
    in.removeTouch(kDeskStickFinger);
    in.removeTouch(kDeskLookFinger);
    deskJoystick_ = nullptr;
    deskLook_ = nullptr;
    captured_ = false;
}

}  // namespace nl
