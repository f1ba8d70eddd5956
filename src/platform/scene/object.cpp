/*
 * Maintains the object tree, the active flags, and the names and tags the world indexes. setActive
 * and setParent both end in refreshActive, which carries a change down the subtree and runs the
 * component hooks on the way. Those hooks may alter the tree, so the walk uses copies and checks
 * its state again as it goes.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace nl {

namespace {
std::uint64_t parentingCount = 1;
}  // namespace

std::uint64_t Object::parentings() {
    return parentingCount;
}

Object::Object(World& world, std::string name, std::uint64_t id)
    : world_(world), id_(id), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setName(std::string name) {
    if (name == name_) return;
    // The index call gets the old name separately because the object already carries the new one.
    std::string old = std::move(name_);
    name_ = std::move(name);
    if (!destroyed_) world_.indexName(*this, old);
}

void Object::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    if (!destroyed_) world_.indexTag(*this, old);
}

void Object::setActive(bool active) {
    if (destroyed_ || active == activeSelf_) return;
    activeSelf_ = active;
    refreshActive(!parent_ || parent_->activeInHierarchy_);
}

void Object::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // The children depend on this result alone, so an unchanged one ends the walk: activating a
    // child under an inactive parent stops here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Copies: a step may add components or children while we walk.
    std::vector<Component*> comps;
    for (auto& c : components_)
        if (c->alive()) comps.push_back(c.get());
    if (now) {
        // While building_ is set, only the flags change. Otherwise each component is checked
        // again, since an earlier hook may have destroyed it or deactivated the object.
        if (!world_.building_)
            for (Component* c : comps)
                if (c->alive() && activeInHierarchy_) world_.createAndEnable(*c);
    } else {
        for (Component* c : comps) {
            // Sequences end even for components that were never enabled. One started from
            // onDisable is refused, as the object already reads as inactive.
            world_.cancelSequences(*c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
        }
    }
    std::vector<Object*> kids = children_;
    // Passes the current flag rather than `now`, because a hook may have switched this object
    // again.
    for (Object* ch : kids)
        if (!ch->destroyed_) ch->refreshActive(activeInHierarchy_);
}

void Object::setParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    ++parentingCount;
    // The world pose must be read before the parent changes.
    const vec3 p = transform_.position();
    const quat r = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose)
        transform_.setPose(p, r);
    else
        transform_.markMoved();
    // Done last, so the hooks see the new parent and the settled pose.
    refreshActive(!parent_ || parent_->activeInHierarchy_);
}

Object* Object::child(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* found = nullptr;
        for (Object* c : at->children_)
            if (c->name_ == part) {
                // Among several of one name, the active one wins.
                if (!found || (!found->activeSelf_ && c->activeSelf_)) found = c;
            }
        // Only the chosen child is searched further: if it lacks the next name the result is null,
        // even when a sibling of the same name has it.
        at = found;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path gives null, not this object.
    return const_cast<Object*>(at == this ? nullptr : at);
}

bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Object::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    handles_ |= ref.steps_;
    components_.push_back(std::move(c));
    // get remembers misses as well, so a new component could be hidden by an old null answer.
    // Cleared before world_.attach so that lookups made from there start afresh.
    found_.clear();
    world_.attach(ref);
}

}  // namespace nl
