#pragma once
// A scene object: a name, a tag, a layer, a pose, children and components.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace nl {

class World;

class Object final : public Tracked {
public:
    Object(World& world, std::string name, std::uint64_t id);
    ~Object() override;

    World& world() const { return world_; }
    std::uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }

    Object* parent() const { return parent_; }
    std::span<Object* const> children() const { return children_; }
    /// Moves the object under another (or to the root), keeping its world pose unless told not to.
    void setParent(Object* parent, bool keepWorldPose = true);
    /// A child by name, or a path of names separated by '/'; inactive children too.
    Object* child(std::string_view path) const;
    bool isChildOf(const Object& ancestor) const;
    /// Counts every change of parent, in any world: an answer that depends only on who stands under
    /// whom holds while this stays the same.
    static std::uint64_t parentings();
    /// "Parent/Child" from the root.
    std::string path() const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        Component*& constructing = detail::constructingComponent();
        Component* outer = constructing;
        auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        constructing = outer;
        T& c = *owned;
        c.steps_ = detail::stepsOf<T>();
        attach(std::move(owned));
        return c;
    }
    template <class T>
    T* get() const {
        const void* type = &detail::typeKey<T>;
        for (const Found& f : found_)
            if (f.type == type) return static_cast<T*>(const_cast<void*>(f.component));
        T* hit = nullptr;
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    hit = t;
                    break;
                }
        found_.push_back({type, hit});
        return hit;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// This object's component, else the first in its active children, depth first.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (auto* t = get<T>()) return t;
        for (Object* ch : children_)
            if (includeInactive || ch->activeSelf())
                if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getInParents() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    /// Whether any component it was given has a body for one of these steps or events
    /// (detail::Steps): if none has, the platform need not ask them one by one.
    bool mayHandle(unsigned steps) const { return (handles_ & steps) != 0; }

private:
    friend class World;
    friend class Component;
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Object* ch : children_)
            if (includeInactive || ch->activeSelf()) ch->collect<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);

    World& world_;
    std::uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    unsigned handles_ = 0;  // the steps of every component it was given, destroyed ones too
    /// What `get` answered, by the type asked for, until a component comes or goes. The look chain
    /// asks the game controller for its parts every frame, and a cast down its long list of
    /// components for each would cost more than the rest of the look.
    struct Found {
        const void* type;
        const void* component;
    };
    mutable std::vector<Found> found_;
};

template <class T>
T* Component::get() const {
    return object_->get<T>();
}

}  // namespace nl
