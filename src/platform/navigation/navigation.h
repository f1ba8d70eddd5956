#pragma once
// Walking for enemies: a mesh built from the scene's static colliders (doors absent), paths from
// Detour, and a small mover of our own along them. An enabled obstacle always blocks an agent; it
// changes planned paths only while it carves.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/world.h"

namespace nl {

/// Walks its object along the mesh. Its object's position is where its feet are.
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
    /// every step costs nothing. Ignored, returning false, while the agent is disabled or inactive.
    bool setDestination(vec3 target);
    /// Where the path ends: the reachable point nearest the one asked for.
    vec3 destination() const { return destination_; }
    bool isStopped() const { return stopped_; }
    /// A stopped agent keeps its path and stands. Ignored while disabled or inactive.
    void setStopped(bool s);
    /// Exactly zero when stopped, at speed 0, arrived or blocked.
    vec3 velocity() const { return velocity_; }
    /// Along the path from where the agent stands to its end; 0 without a path.
    float remainingDistance() const;
    /// Paths are found at once, so one is never pending.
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
    void forget();
    vec3 destination_{0};
    vec3 asked_{0};  // the destination as given, to know it again
    std::vector<vec3> path_;
    std::size_t corner_ = 0;
    vec3 velocity_{0};
    float pace_ = 0;  // speed along the path now, as it speeds up
    bool stopped_ = false;
    bool hasDestination_ = false;
    bool onMesh_ = false;
    std::uint64_t poly_ = 0;          // the mesh polygon under its feet
    std::uint64_t movedVersion_ = 0;  // its transform's version when the agent last put it...
    vec3 putAt_{0};                   // ...and where
    std::uint64_t meshVersion_ = 0;   // the mesh its path was planned on
};

/// A box that blocks agents: always when enabled, and in planning too while `carve` is set.
class NavObstacle : public Component {
public:
    explicit NavObstacle(vec3 size = vec3(1), vec3 center = vec3(0));
    ~NavObstacle() override;
    bool carve = false;
    /// The box in the object's space.
    vec3 size, center;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Navigation;
    std::uint32_t carved_ = 0;  // the cut it makes in the mesh, 0 when none
    vec3 carvedMin_{0}, carvedMax_{0};
};

class Navigation : public System {
public:
    explicit Navigation(World& world);
    ~Navigation() override;
    int order() const override { return 30; }
    void advance(float dt) override;
    void sceneLoaded() override;
    void sceneUnloading() override;

    /// Builds the mesh from the static colliders now (a scene does this after it loads). A house
    /// met before in this process, the same to the last triangle and built for the same agent, gets
    /// the mesh made then.
    void build();
    bool ready() const;
    /// Whether the last build took a mesh made before rather than making one.
    bool reused() const { return reused_; }
    /// Nearest point on the mesh within maxDistance.
    std::optional<vec3> samplePosition(vec3 p, float maxDistance) const;
    /// The corners of a path along the mesh, from the mesh under `from` to the reachable point
    /// nearest `to`; empty when `from` is off the mesh.
    std::vector<vec3> findPath(vec3 from, vec3 to) const;

    /// Boxes in world space that paths go round, as they go round carving obstacles (widened by the
    /// agent's radius): a planner's own idea of what stands in the way, kept apart from the
    /// obstacles'. Boxes already cut keep their cuts, so setting the same ones again costs nothing;
    /// a new build forgets them all.
    void setCuts(const std::vector<std::pair<vec3, vec3>>& boxes);

    /// Agents walk this tall and wide; the mesh is built for them.
    float agentRadius = 0.5f, agentHeight = 2.0f, agentClimb = 0.5f, maxSlope = 40;

    struct Internal;
    Internal& internal() const { return *internal_; }

private:
    friend class NavAgent;
    friend class NavObstacle;
    void carveObstacles();
    void move(NavAgent& a, float dt);
    bool plan(NavAgent& a);
    bool snap(NavAgent& a);
    vec3 separation(const NavAgent& a, vec3 heading) const;
    bool blocked(const NavAgent& a, vec3 from, vec3 to) const;
    std::unique_ptr<Internal> internal_;
    std::vector<NavAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
    bool reused_ = false;
};

inline Navigation& navigation(World& w) {
    return w.system<Navigation>();
}

}  // namespace nl
