#pragma once
// The world: every object of the loaded scene, the clock, the random numbers, the preferences and
// the systems of the platform (physics, navigation, clips, sound, widgets). Several worlds can live in
// one process; nothing here is global.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/random.h"
#include "platform/scene/sequence.h"

namespace nl {

class Preferences;
class World;

/// A platform service that takes part in the frame. Each hook runs for every system in the order of
/// `order()`, lowest first.
class System {
public:
    explicit System(World& world) : world_(world) {}
    virtual ~System() = default;
    World& world() const { return world_; }

    virtual int order() const = 0;
    /// Phase 1: pointer and key events.
    virtual void deliverInput() {}
    /// Phase 2, after the components' physics step: the simulation and its contact events.
    virtual void simulate(float /*dt*/) {}
    /// Phase 5: navigation agents, then clips and their events.
    virtual void advance(float /*dt*/) {}
    /// Phase 7: head look-at motors, drawing, sound.
    virtual void present(float /*dt*/) {}
    /// After a scene's objects were built and created, before its first frame.
    virtual void sceneLoaded() {}
    /// Before a scene's objects are freed.
    virtual void sceneUnloading() {}

private:
    World& world_;
};

/// A pattern for objects: a function that builds one. Placing a copy names it "<name>(Clone)".
class Template : public Tracked {
public:
    Template(std::string name, std::function<void(Object&)> build)
        : name_(std::move(name)), build_(std::move(build)) {}
    const std::string& name() const { return name_; }
    void build(Object& o) const { build_(o); }

private:
    std::string name_;
    std::function<void(Object&)> build_;
};

/// What happened since someone last looked: log lines, sounds started and clips started.
struct EventLog {
    std::vector<std::string> log, sounds, clips;
    void clear() { log.clear(), sounds.clear(), clips.clear(); }
};

struct WorldSetup {
    std::uint64_t seed = 1;
    Preferences* prefs = nullptr;
    std::function<Clock::WallClock()> wallClock;
    /// Diagnostic lines also go to standard error.
    bool echoLog = false;
};

class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    explicit World(WorldSetup setup = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    Object& create(std::string name, Object* parent = nullptr);
    /// Places a copy of the template: its creation steps run at once, so the caller can set fields
    /// before its first frame.
    Object& place(const Template& t, vec3 position, quat rotation, Object* parent = nullptr);
    Object& place(const Template& t, Object* parent = nullptr);
    void destroy(Object& o);
    void destroy(Component& c);
    /// Active objects only; a hash look-up.
    Object* find(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    /// A name or "Parent/Child" path, active or not; among several the active one wins.
    Object* findAny(std::string_view path) const;
    /// Every living object, in creation order.
    std::vector<Object*> objects() const;
    template <class T>
    std::vector<T*> componentsOf() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

    /// Builds objects whose creation steps wait until the build ends, as a scene's do.
    class Building {
    public:
        explicit Building(World& w) : w_(w) { ++w_.building_; }
        ~Building() { w_.endBuild(); }

    private:
        World& w_;
    };

    Template& makeTemplate(std::string name, std::function<void(Object&)> build);

    // Scenes.
    void addScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    /// Replaces the current scene at once.
    void loadScene(const std::string& name);
    /// Replaces the current scene at the end of this frame.
    void requestScene(std::string name) { requestedScene_ = std::move(name); }
    const std::string& sceneName() const { return sceneName_; }
    /// Wanted by the game: leave the program.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The frame.
    void frame(float realDt);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Preferences& prefs() const;
    bool hasPrefs() const { return prefs_ != nullptr; }
    EventLog& events() { return events_; }
    void log(std::string line);

    template <class T>
    T& system() {
        auto it = systems_.find(typeid(T));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>(*this);
        T& s = *owned;
        systems_.emplace(typeid(T), std::move(owned));
        sortSystems();
        return s;
    }
    template <class T>
    T* findSystem() const {
        auto it = systems_.find(typeid(T));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    friend class Object;
    friend class Component;
    friend struct Wait;
    friend class Sequence;

    void endBuild();
    void attach(Component& c);
    void createAndEnable(Component& c);
    void indexName(Object& o, const std::string& oldName);
    void indexTag(Object& o, const std::string& oldTag);
    void unindex(Object& o);
    void cancelSequences(Component& c);
    void startSequence(Component& owner, Sequence::Handle h);
    void resume(detail::Running& r);
    void runStarts();
    void runSequences();
    void freeDestroyed();
    void unloadScene();
    void sortSystems();
    std::vector<System*> systemsNow() const;

    Clock clock_;
    Random random_;
    Preferences* prefs_;
    bool echoLog_;
    EventLog events_;
    std::uint64_t nextId_ = 1;
    int building_ = 0;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    // The components whose class has a body for each repeating step, in the order they came.
    std::vector<Component*> physicsSteppers_, framers_, lateFramers_;
    std::vector<Component*> uncreated_;
    std::vector<Component*> pendingStart_;
    std::vector<std::unique_ptr<detail::Running>> running_;
    std::vector<std::unique_ptr<Template>> templates_;
    std::unordered_map<std::string, std::vector<Object*>> byName_, byTag_;
    bool anyDestroyed_ = false;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string sceneName_, requestedScene_;
    bool quitRequested_ = false;
    std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> orderedSystems_;
};

}  // namespace nl
