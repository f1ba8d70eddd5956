#pragma once
// Walking for enemies: a mesh built from the scene's static colliders (doors absent), paths from
// Detour, and a small mover of our own along them. An enabled obstacle always blocks an agent; it
// changes planned paths only while it carves.

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/world.h"

namespace nl {

class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;
    float speed = 3.5f;
    /// Degrees a second.
    float angularSpeed = 360;
    float acceleration = 8;
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2.0f;

    /// A point off the mesh or out of reach means the nearest reachable point. Setting the same one
    /// every step costs nothing.
    bool setDestination(vec3 target);
    vec3 destination() const { return destination_; }
    bool isStopped() const { return stopped_; }
    void setStopped(bool s) { stopped_ = s; }
    /// Exactly zero when stopped, at speed 0, arrived or blocked.
    vec3 velocity() const { return velocity_; }
    float remainingDistance() const;
    bool pathPending() const { return false; }
    bool hasPath() const { return !path_.empty(); }
    const std::vector<vec3>& path() const { return path_; }
    /// Puts the agent there at once, forgetting its path.
    bool warp(vec3 position);
    void resetPath();

    void onEnable() override;
    void onDisable() override;

private:
    friend class Navigation;
    vec3 destination_{0};
    std::vector<vec3> path_;
    std::size_t corner_ = 0;
    vec3 velocity_{0};
    bool stopped_ = false;
    bool hasDestination_ = false;
};

/// A box that blocks agents: always when enabled, and in planning too while `carve` is set.
class NavObstacle : public Component {
public:
    explicit NavObstacle(vec3 size = vec3(1), vec3 center = vec3(0));
    ~NavObstacle() override;
    bool carve = false;
    vec3 size, center;
    void onEnable() override;
    void onDisable() override;
};

class Navigation : public System {
public:
    explicit Navigation(World& world);
    ~Navigation() override;
    int order() const override { return 30; }
    void advance(float dt) override;
    void sceneLoaded() override;
    void sceneUnloading() override;

    /// Builds the mesh from the static colliders now (a scene does this after it loads).
    void build();
    bool ready() const;
    /// Nearest point on the mesh within maxDistance.
    std::optional<vec3> samplePosition(vec3 p, float maxDistance) const;
    /// A path along the mesh, or empty when there is none.
    std::vector<vec3> findPath(vec3 from, vec3 to) const;

    /// Agents walk this tall and wide; the mesh is built for them.
    float agentRadius = 0.5f, agentHeight = 2.0f, agentClimb = 0.5f, maxSlope = 40;

    struct Internal;
    Internal& internal() const { return *internal_; }

private:
    friend class NavAgent;
    friend class NavObstacle;
    std::unique_ptr<Internal> internal_;
    std::vector<NavAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
};

inline Navigation& navigation(World& w) { return w.system<Navigation>(); }

}  // namespace nl
