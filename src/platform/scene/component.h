#pragma once
// The base of every behaviour. The world calls the steps below in a fixed order each frame:
//   pointer and key events, physics steps (onPhysicsStep, the simulation, contact events),
//   onFrame, timed sequences, navigation and clips (clip events), onLateFrame, drawing and sound.

#include <coroutine>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/ref.h"

namespace nl {

class Object;
class World;
class Transform;
class Collider;
struct Collision;
struct ControllerHit;
struct PointerEvent;
class Sequence;
class Clock;
class Random;
class Preferences;

namespace detail {
struct Running;
/// One address per type, to ask a cache by.
template <class T>
inline constexpr char typeKey = 0;
}  // namespace detail

class Component : public Tracked {
public:
    Component();
    ~Component() override;

    Object& object() const { return *object_; }
    World& world() const;
    Transform& transform() const;
    Clock& clock() const;
    Random& random() const;
    Preferences& prefs() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and its object is active with all its parents.
    bool isActiveAndEnabled() const;

    template <class T>
    T* get() const;

    /// Whether its class has a body for any of these steps or events (detail::Steps). The platform
    /// calls none that it lacks: the base's are empty.
    bool handles(unsigned steps) const { return (steps_ & steps) != 0; }

    /// Starts a timed sequence owned by this component: it runs at once up to its first wait and ends
    /// when this component's object is made inactive or destroyed.
    void start(Sequence sequence);

    /// The Required fields of this component that are still unset, by type name.
    std::vector<std::string> unsetRequired() const;
    /// The class name, for messages.
    std::string className() const;

    // Steps. Each runs only while the component is enabled and its object active, except where said.
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the first physics or per-frame step.
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onDestroy() {}

    // Events. Delivered to disabled components on active objects too.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    /// The character controller on this object touched a collider while moving.
    virtual void onControllerHit(const ControllerHit&) {}
    /// A clip playing on this object passed an event mark with this name.
    virtual void onClipEvent(std::string_view) {}
    // Pointer events, for components on a widget's object.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

private:
    friend class Object;
    friend class World;
    friend class Sequence;
    friend void detail::registerRequired(const RequiredField*);

    Object* object_ = nullptr;
    /// The repeating steps its class has a body for (see detail::stepsOf); the world calls no other.
    unsigned steps_ = ~0u;
    bool enabled_ = true;
    bool destroyed_ = false;  // as !alive(), without the trip to the shared life
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not since
    std::vector<const RequiredField*> required_;
    std::vector<detail::Running*> sequences_;
};

namespace detail {

// The three repeating steps. A class that keeps the base's empty one is never called for it, so the
// world's walk each frame meets only the few components that act then, not every collider and lamp.
enum Steps : unsigned {
    PhysicsStep = 1 << 0,
    FrameStep = 1 << 1,
    LateFrameStep = 1 << 2,
    // Contact events, which the physics hands only to those who take them.
    TriggerEnter = 1 << 3,
    TriggerStay = 1 << 4,
    TriggerExit = 1 << 5,
    CollisionEnter = 1 << 6,
    CollisionStay = 1 << 7,
    CollisionExit = 1 << 8,
};

// True while T inherits the base's step: then `&T::step` names the base's member. A class's own
// step, or one it cannot show (declared private or protected), counts as a body.
template <class T>
concept KeepsBasePhysicsStep = requires {
    requires std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>;
};
template <class T>
concept KeepsBaseFrame = requires {
    requires std::is_same_v<decltype(&T::onFrame), void (Component::*)()>;
};
template <class T>
concept KeepsBaseLateFrame = requires {
    requires std::is_same_v<decltype(&T::onLateFrame), void (Component::*)()>;
};

template <class T>
concept KeepsBaseTriggerEnter = requires {
    requires std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider&)>;
};
template <class T>
concept KeepsBaseTriggerStay = requires {
    requires std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)>;
};
template <class T>
concept KeepsBaseTriggerExit = requires {
    requires std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(Collider&)>;
};
template <class T>
concept KeepsBaseCollisionEnter = requires {
    requires std::is_same_v<decltype(&T::onCollisionEnter), void (Component::*)(const Collision&)>;
};
template <class T>
concept KeepsBaseCollisionStay = requires {
    requires std::is_same_v<decltype(&T::onCollisionStay), void (Component::*)(const Collision&)>;
};
template <class T>
concept KeepsBaseCollisionExit = requires {
    requires std::is_same_v<decltype(&T::onCollisionExit), void (Component::*)(const Collision&)>;
};

template <class T>
constexpr unsigned stepsOf() {
    return (KeepsBasePhysicsStep<T> ? 0u : PhysicsStep) | (KeepsBaseFrame<T> ? 0u : FrameStep) |
           (KeepsBaseLateFrame<T> ? 0u : LateFrameStep) | (KeepsBaseTriggerEnter<T> ? 0u : TriggerEnter) |
           (KeepsBaseTriggerStay<T> ? 0u : TriggerStay) | (KeepsBaseTriggerExit<T> ? 0u : TriggerExit) |
           (KeepsBaseCollisionEnter<T> ? 0u : CollisionEnter) |
           (KeepsBaseCollisionStay<T> ? 0u : CollisionStay) |
           (KeepsBaseCollisionExit<T> ? 0u : CollisionExit);
}

}  // namespace detail

}  // namespace nl
