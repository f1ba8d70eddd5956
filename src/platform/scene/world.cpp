/*
 * Carries a scene's objects and components from creation through the frame's steps to release.
 * Components pass from attach through createAndEnable to pendingStart_, and runStarts lets them
 * join the repeating steps. Destroying runs the callbacks and marks the victim; its memory stays
 * until freeDestroyed, so raw pointers in the step lists remain valid for the rest of the frame.
 * Waiting sequences resume between onFrame and the systems' advance.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace nl {

World::World(WorldSetup setup) : random_(setup.seed), prefs_(setup.prefs), echoLog_(setup.echoLog) {
    clock_.setWallClock(std::move(setup.wallClock));
}

// Unloading comes first so that onDisable, onDestroy and the sceneUnloading hooks run while the
// systems still exist.
World::~World() {
    unloadScene();
    // Systems go before the objects' memory so that none of them outlives what it points at.
    orderedSystems_.clear();
    systems_.clear();
}

// Aborts when there are no preferences; test hasPrefs() first where they are optional.
Preferences& World::prefs() const {
    if (!prefs_) {
        std::fprintf(stderr, "nightlatch: this world has no preferences\n");
        std::abort();
    }
    return *prefs_;
}

void World::log(std::string line) {
    if (echoLog_) std::fprintf(stderr, "%s\n", line.c_str());
    events_.log.push_back(std::move(line));
}

// A system made during a phase (the first clip holder of a scene, say) joins from the next phase.
std::vector<System*> World::systemsNow() const {
    // Returned as a copy because system<T>() rebuilds orderedSystems_, which would break a loop
    // over it.
    return orderedSystems_;
}

void World::sortSystems() {
    orderedSystems_.clear();
    for (auto& [type, s] : systems_) orderedSystems_.push_back(s.get());
    // Systems with equal order() come in no fixed sequence: systems_ is unordered and std::sort is
    // not stable.
    std::sort(orderedSystems_.begin(), orderedSystems_.end(),
              [](System* a, System* b) { return a->order() < b->order(); });
}

// ---- objects ---------------------------------------------------------------------------------------

Object& World::create(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name), nextId_++);
    Object& o = *owned;
    objects_.push_back(std::move(owned));
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        // A child made under an inactive parent starts inactive, so attach puts its components in
        // uncreated_.
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    byName_[o.name_].push_back(&o);
    byTag_[o.tag_].push_back(&o);
    return o;
}

Template& World::makeTemplate(std::string name, std::function<void(Object&)> build) {
    templates_.push_back(std::make_unique<Template>(std::move(name), std::move(build)));
    return *templates_.back();
}

Object& World::place(const Template& t, vec3 position, quat rotation, Object* parent) {
    Object* made;
    {
        // This scope closes before the return, so the creation steps of active objects have run
        // when the caller gets the copy. Inside a scene's build they wait for the outermost build
        // to end.
        Building building(*this);
        made = &create(t.name() + "(Clone)", parent);
        made->transform().setPose(position, rotation);
        t.build(*made);
    }
    return *made;
}

Object& World::place(const Template& t, Object* parent) {
    return place(t, parent ? parent->transform().position() : vec3(0),
                 parent ? parent->transform().rotation() : quat(1, 0, 0, 0), parent);
}

void World::attach(Component& c) {
    components_.push_back(&c);
    if (c.steps_ & detail::PhysicsStep) physicsSteppers_.push_back(&c);
    if (c.steps_ & detail::FrameStep) framers_.push_back(&c);
    if (c.steps_ & detail::LateFrameStep) lateFramers_.push_back(&c);
    if (building_ || !c.object().activeInHierarchy())
        uncreated_.push_back(&c);
    else
        createAndEnable(c);
}

// Both flags are set before their callbacks, so a nested call cannot repeat onCreate or onEnable.
// onCreate may destroy the component or deactivate its object, hence the second check; as created_
// stays set, a later call goes straight to enabling.
void World::createAndEnable(Component& c) {
    if (!c.created_) {
        c.created_ = true;
        c.onCreate();
        if (!c.alive() || !c.object().activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
        if (!c.started_) pendingStart_.push_back(&c);
    }
}

void World::endBuild() {
    // Builds nest: a place() inside a scene's build brings the count from 2 to 1 and returns here.
    if (--building_ > 0) return;
    // Creation steps in the order the components were added; those on inactive objects wait until
    // their object first becomes active.
    std::vector<Component*> todo;
    todo.swap(uncreated_);
    for (Component* c : todo) {
        if (!c->alive()) continue;
        if (c->object().activeInHierarchy())
            createAndEnable(*c);
        else if (!c->created_)
            uncreated_.push_back(c);
    }
}

// onDisable runs only to match an earlier onEnable, and onDestroy only if onCreate was reached.
// Both run before markDead, so the component still counts as alive inside them.
void World::destroy(Component& c) {
    if (!c.alive()) return;
    cancelSequences(c);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    if (c.created_) c.onDestroy();
    c.markDead();
    c.destroyed_ = true;
    c.object().found_.clear();
    anyDestroyed_ = true;
}

void World::destroy(Object& o) {
    if (o.destroyed_) return;
    // Marked first so that a callback destroying the same object again returns at once, and so
    // that the children skip erasing themselves from children_ below.
    o.destroyed_ = true;
    const std::vector<Object*> kids = o.children_;
    for (Object* ch : kids) destroy(*ch);
    for (auto& c : o.components_) destroy(*c);
    unindex(o);
    if (o.parent_ && !o.parent_->destroyed_) std::erase(o.parent_->children_, &o);
    o.markDead();
    anyDestroyed_ = true;
}

// Expects name_ to hold the new name already. The object goes to the back of its new list, so
// among active namesakes find() prefers those indexed earlier.
void World::indexName(Object& o, const std::string& oldName) {
    std::erase(byName_[oldName], &o);
    byName_[o.name_].push_back(&o);
}

void World::indexTag(Object& o, const std::string& oldTag) {
    std::erase(byTag_[oldTag], &o);
    byTag_[o.tag_].push_back(&o);
}

void World::unindex(Object& o) {
    std::erase(byName_[o.name_], &o);
    std::erase(byTag_[o.tag_], &o);
}

Object* World::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

Object* World::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return out;
    for (Object* o : it->second)
        if (o->activeInHierarchy_) out.push_back(o);
    return out;
}

// For "Door/Handle", each object named Door is asked for its child Handle. The first active match
// returns at once; otherwise the first inactive one is kept as the answer.
Object* World::findAny(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    auto it = byName_.find(std::string(first));
    if (it == byName_.end()) return nullptr;
    Object* best = nullptr;
    for (Object* o : it->second) {
        Object* at = slash == std::string_view::npos ? o : o->child(path.substr(slash + 1));
        if (!at) continue;
        if (at->activeInHierarchy_) return at;
        if (!best) best = at;
    }
    return best;
}

std::vector<Object*> World::objects() const {
    std::vector<Object*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

// ---- sequences -------------------------------------------------------------------------------------

void World::startSequence(Component& owner, Sequence::Handle h) {
    auto r = std::make_unique<detail::Running>();
    r->world = this;
    r->owner = &owner;
    r->top = h;
    r->current = h;
    // Must be set before resume, since Wait::await_suspend and Awaiter::await_suspend read it from
    // the promise. The record is also listed with its owner first, so a cancel during the first
    // run finds it.
    h.promise().running = r.get();
    owner.sequences_.push_back(r.get());
    detail::Running& ref = *r;
    running_.push_back(std::move(r));
    resume(ref);
}

// Resumes the innermost coroutine but checks the outermost for completion. A sequence that
// destroys its own component is only flagged by cancelSequences, because its frame is still
// executing; the frame is destroyed here once control comes back.
void World::resume(detail::Running& r) {
    r.executing = true;
    r.current.resume();
    r.executing = false;
    if (r.top.done() || r.cancelled) {
        r.top.destroy();
        r.finished = true;
        if (!r.cancelled && r.owner) std::erase(r.owner->sequences_, &r);
    }
}

void World::cancelSequences(Component& c) {
    for (detail::Running* r : c.sequences_) {
        r->cancelled = true;
        r->owner = nullptr;
        if (!r->executing && !r->finished) {
            // Destroying the outermost frame also frees awaited children, through the Awaiter
            // objects held in it.
            r->top.destroy();
            r->finished = true;
        }
    }
    c.sequences_.clear();
}

void World::runSequences() {
    // Sequences started during this pass have already run up to their first wait.
    const std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::Running& r = *running_[i];
        if (r.finished || r.cancelled || r.executing) continue;
        if (clock_.frame_ < r.wakeFrame) continue;
        // A condition takes the place of the time test. Without one, a 0.5 second wait begun at
        // time 10 resumes in the first later frame whose time reaches 10.5.
        if (r.until ? !r.until() : clock_.time_ < r.wakeTime) continue;
        resume(r);
    }
    std::erase_if(running_, [](auto& r) { return r->finished; });
}

// ---- the frame -------------------------------------------------------------------------------------

void World::runStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Component*> todo;
    todo.swap(pendingStart_);
    for (Component* c : todo) {
        // Disabling and enabling before the first frame can list a component twice; started_ keeps
        // onFirstFrame to one call.
        if (!c->alive() || c->started_) continue;
        if (!c->isActiveAndEnabled()) continue;  // waits for its next enable
        c->started_ = true;
        c->onFirstFrame();
    }
}

void World::frame(float realDt) {
    // Components added during a pass wait for their first-frame step.
    auto eachStarted = [](const std::vector<Component*>& comps, auto&& f) {
        const std::size_t n = comps.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = comps[i];
            if (c->started_ && c->isActiveAndEnabled()) f(*c);
        }
    };
    ++clock_.frame_;
    // realTime_ also advances by this clamped value, so a long stall counts as kMaxFrame at most.
    realDt = std::clamp(realDt, 0.0f, Clock::kMaxFrame);
    clock_.unscaledDelta_ = realDt;
    clock_.delta_ = realDt * clock_.timeScale_;
    clock_.time_ += clock_.delta_;
    clock_.realTime_ += realDt;

    for (System* s : systemsNow()) s->deliverInput();

    runStarts();
    clock_.physicsDebt_ += clock_.delta_;
    // With a debt of 2.5 steps, two passes run and half a step carries over to the next frame. The
    // small tolerance lets a debt that rounding left just short still count as a step. timeScale_
    // is tested on each pass, so a step that pauses the game stops the rest.
    while (clock_.timeScale_ > 0 && clock_.physicsDebt_ >= Clock::kPhysicsStep - 1e-6) {
        clock_.physicsDebt_ -= Clock::kPhysicsStep;
        clock_.fixedTime_ += Clock::kPhysicsStep;
        clock_.inPhysics_ = true;
        // Repeated here so that components enabled by one physics step get onFirstFrame before the
        // next.
        runStarts();
        eachStarted(physicsSteppers_, [](Component& c) { c.onPhysicsStep(); });
        for (System* s : systemsNow()) s->simulate(Clock::kPhysicsStep);
        clock_.inPhysics_ = false;
    }

    runStarts();
    eachStarted(framers_, [](Component& c) { c.onFrame(); });
    runSequences();
    for (System* s : systemsNow()) s->advance(clock_.delta_);
    eachStarted(lateFramers_, [](Component& c) { c.onLateFrame(); });
    for (System* s : systemsNow()) s->present(clock_.delta_);

    freeDestroyed();
    if (!requestedScene_.empty()) {
        std::string name;
        // Cleared before loading, so a scene requested while this one is being built is kept for
        // the end of the next frame.
        name.swap(requestedScene_);
        loadScene(name);
    }
}

void World::freeDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    auto dead = [](Component* c) { return !c->alive(); };
    // The raw pointer lists go first because `dead` reads each component, which must still be in
    // memory; the owning containers are purged last.
    std::erase_if(components_, dead);
    std::erase_if(physicsSteppers_, dead);
    std::erase_if(framers_, dead);
    std::erase_if(lateFramers_, dead);
    std::erase_if(uncreated_, dead);
    std::erase_if(pendingStart_, dead);
    for (auto& o : objects_)
        if (!o->destroyed_) std::erase_if(o->components_, [](auto& c) { return !c->alive(); });
    std::erase_if(objects_, [](auto& o) { return o->destroyed_; });
}

// ---- scenes ----------------------------------------------------------------------------------------

void World::addScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool World::hasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

void World::unloadScene() {
    for (System* s : systemsNow()) s->sceneUnloading();
    // Destroying the roots is enough, since destroy() recurses into children.
    for (auto& o : objects_)
        if (!o->parent_) destroy(*o);
    running_.clear();
    freeDestroyed();
    templates_.clear();
    byName_.clear();
    byTag_.clear();
}

void World::loadScene(const std::string& name) {
    auto it = scenes_.find(name);
    // An unknown name leaves the current scene running.
    if (it == scenes_.end()) {
        log("no scene named " + name);
        return;
    }
    unloadScene();
    sceneName_ = name;
    // frame_ is not reset here; it keeps counting across scenes.
    clock_.time_ = 0;
    clock_.fixedTime_ = 0;
    clock_.realTime_ = 0;
    clock_.physicsDebt_ = 0;
    clock_.timeScale_ = 1;
    {
        // Closes before sceneLoaded, so systems meet components that have had their creation
        // steps, except those on inactive objects.
        Building building(*this);
        it->second(*this);
    }
    for (System* s : systemsNow()) s->sceneLoaded();
}

}  // namespace nl
