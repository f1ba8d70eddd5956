/*
 * Applies the enable, disable and sequence-start rules of a component and builds the type names
 * used in messages. A per-thread pointer names the component under construction: the constructor
 * sets it, reference fields read it to learn their owner, and Object::add puts the former value
 * back. setEnabled runs hooks only for a created component on an active object; otherwise it just
 * stores the flag.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/scene/world.h"

namespace nl {

namespace detail {
Component*& constructingComponent() {
    static thread_local Component* c = nullptr;
    return c;
}
void registerRequired(const RequiredField* field) {
    if (Component* c = constructingComponent()) c->required_.push_back(field);
}
}  // namespace detail

static std::string demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    // A failed demangling falls back to the raw name.
    std::string s = status == 0 && out ? out.get() : name;
    if (s.rfind("nl::", 0) == 0) s = s.substr(4);
    return s;
}

void fatalEmptyRef(const std::type_info& type, const Component* owner) {
    if (owner && owner->alive())
        std::fprintf(stderr, "nightlatch: empty reference to %s used by %s on '%s'\n",
                     demangle(type.name()).c_str(), owner->className().c_str(),
                     owner->object().path().c_str());
    else
        std::fprintf(stderr, "nightlatch: empty reference to %s used\n", demangle(type.name()).c_str());
    std::abort();
}

Component::Component() {
    // The base is built before the derived class's fields, so those fields already find their
    // owner here.
    detail::constructingComponent() = this;
}

Component::~Component() {
    // Matters when a derived constructor throws: the pointer must not outlive the component.
    if (detail::constructingComponent() == this) detail::constructingComponent() = nullptr;
}

World& Component::world() const {
    return object_->world();
}
Transform& Component::transform() const {
    return object_->transform();
}
Clock& Component::clock() const {
    return object_->world().clock();
}
Random& Component::random() const {
    return object_->world().random();
}
Preferences& Component::prefs() const {
    return object_->world().prefs();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_ || !alive()) return;
    enabled_ = enabled;
    if (!created_ || !object_->activeInHierarchy()) return;
    if (enabled) {
        // Set before the hook, so an onEnable that disables its own component still gets the
        // matching onDisable.
        enabledCalled_ = true;
        onEnable();
        if (!started_) object_->world().pendingStart_.push_back(this);
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

void Component::start(Sequence sequence) {
    Sequence::Handle h = sequence.handle_;
    sequence.handle_ = {};
    if (!h) return;
    // Only the object's activity counts: a disabled component on an active object may still start
    // sequences.
    if (!alive() || !object_->activeInHierarchy()) {
        h.destroy();  // an inactive owner cannot run sequences
        return;
    }
    object_->world().startSequence(*this, h);
}

std::vector<std::string> Component::unsetRequired() const {
    std::vector<std::string> out;
    // A field whose target has since been destroyed counts as unset too.
    for (const RequiredField* f : required_)
        if (!f->isSet()) out.push_back(demangle(f->type().name()));
    return out;
}

std::string Component::className() const {
    return demangle(typeid(*this).name());
}

}  // namespace nl
