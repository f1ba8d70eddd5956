// Watching the cast walk the house: where each one gets to, and whether he ever stands jammed, leaves
// the floor or walks through a door that is shut.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "enemies/enemy_brain.h"
#include "platform/navigation/navigation.h"
#include "rig/rig.h"
#include "scenes/house/plan.h"
#include "shared/names.h"

namespace nl::rig {

namespace {

namespace plan = scenes::house::plan;

/// A brother who gets no nearer to where he is going for this long, while nothing holds him, is
/// jammed.
constexpr float kJammed = 20;
/// Feet farther than this from the walking mesh are off the floor.
constexpr float kOffFloor = 0.8f;

/// Beyond the locked roof door: where nobody can reach the player or see him, in a patrol.
constexpr vec3 kOutOfReach{-20, plan::kFloor4Y, 22.4f};

int storeyOf(float y) {
    return static_cast<int>(std::floor((y + 0.5f) / plan::kStorey));
}

/// Something keeps him standing on purpose: a wait, a search, his break, a door, another's catch.
bool heldOnPurpose(const EnemyBrain& b) {
    if (b.waypointStop || b.searching || b.onBreak || b.seeDoor || b.playerGetCaught || b.ragdollSpawn)
        return true;
    if (!b.navComponent->enabled() || b.navComponent->isStopped() || b.navComponent->speed <= 0.01f)
        return true;
    return std::any_of(b.getPlayer.begin(), b.getPlayer.end(), [](bool v) { return v; });
}

/// Inside a door: the box of a door's obstacle. A shut one does not cut the mesh, it stands in the
/// way; an open one cuts its leaf out of the mesh; either way nobody walks in its box.
const NavObstacle* shutDoorAround(World& w, vec3 feet) {
    for (const NavObstacle* o : w.componentsOf<NavObstacle>()) {
        if (!o->isActiveAndEnabled()) continue;
        const vec3 local = o->transform().inverseTransformPoint(feet + vec3(0, 1, 0));
        const vec3 half = o->size * 0.5f - vec3(0.15f);
        const vec3 d = glm::abs(local - o->center);
        if (d.x < half.x && d.y < std::max(half.y, 1.0f) && d.z < half.z) return o;
    }
    return nullptr;
}

/// Within the cut an open door's leaf makes in the mesh, widened as paths keep clear of it.
bool inSwingOfOpenDoor(World& w, vec3 feet) {
    for (const NavObstacle* o : w.componentsOf<NavObstacle>()) {
        if (!o->carve || !o->isActiveAndEnabled()) continue;
        const vec3 local = o->transform().inverseTransformPoint(feet + vec3(0, 1, 0)) - o->center;
        const vec3 reach = o->size * 0.5f + vec3(kOffFloor, 1, kOffFloor);
        if (glm::all(glm::lessThanEqual(glm::abs(local), glm::abs(reach)))) return true;
    }
    return false;
}

struct Watch {
    EnemyBrain* brain;
    std::set<int> storeys;
    int arrivals = 0;
    bool wasStopped = false;
    float best = std::numeric_limits<float>::infinity();
    float since = 0, longestStall = 0;
    vec3 goal{0};
    vec3 stalledAt{0}, stalledTowards{0};
    std::string stallState;
    int jams = 0;
    bool jammedNow = false;
    int offFloorFrames = 0;
    vec3 offFloorAt{0};
    int shutDoorFrames = 0;
    std::string shutDoor;
    bool nonFinite = false;
};

}  // namespace

Rig::PatrolReport Rig::patrolRun(float seconds, bool chase) {
    if (world_->sceneName() != "Scene") throw CommandError("patrol needs the house: load Scene");
    std::vector<Watch> watches;
    for (EnemyBrain* b : world_->componentsOf<EnemyBrain>())
        if (b->object().activeInHierarchy()) watches.push_back({b});
    if (watches.empty()) throw CommandError("nobody walks this house (on Practice the brothers are away)");

    // Every waypoint of the cast: in a chase the player is put at one of them, far from them all.
    std::vector<vec3> anywhere;
    for (const Watch& w : watches)
        for (const auto& n : w.brain->nav)
            if (n) anywhere.push_back(n->transform().position());

    Object& body = player();
    auto putPlayer = [&](vec3 at) {
        body.transform().setPosition(at);
        meshStale_ = true;
    };
    auto farthestPlace = [&] {
        vec3 best = anywhere.front();
        float bestNear = -1;
        for (const vec3& p : anywhere) {
            float nearest = std::numeric_limits<float>::infinity();
            for (const Watch& w : watches)
                nearest = std::min(nearest, glm::distance(p, w.brain->object().transform().position()));
            if (nearest > bestNear) bestNear = nearest, best = p;
        }
        return best;
    };
    putPlayer(chase ? farthestPlace() : kOutOfReach);

    // Awake, as the wake zone wakes them.
    for (Watch& w : watches) {
        w.brain->navComponent->setEnabled(true);
        w.brain->setEnabled(true);
        w.brain->hearObject = false;
    }

    const Navigation& nav = navigation(*world_);
    const float dt = frameTime();
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    float now = 0, lastMove = 0;
    PatrolReport report;
    for (int f = 0; f < frames; ++f, now += dt) {
        if (chase) {
            // A chase that never ends: each one keeps sight of the player, who is wherever they are
            // not, and moves on again before any of them comes near.
            float nearest = std::numeric_limits<float>::infinity();
            for (Watch& w : watches) {
                EnemyBrain& b = *w.brain;
                b.timerSee = 0;
                if (!b.isFollow && !b.hit() && !b.onBreak) {
                    b.huntPlayer = b.isFollow = true;
                    b.followPlayer();
                }
                nearest = std::min(
                    nearest, glm::distance(b.object().transform().position(), body.transform().position()));
            }
            if (nearest < 8 || now - lastMove > 40) {
                putPlayer(farthestPlace());
                lastMove = now;
                ++report.playerMoves;
            }
        }
        step(1);
        for (Watch& w : watches) {
            EnemyBrain& b = *w.brain;
            const vec3 at = b.object().transform().position();
            if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) {
                w.nonFinite = true;
                continue;
            }
            if (b.playerGetCaught) report.caught = true;
            w.storeys.insert(storeyOf(at.y));
            if (b.waypointStop && !w.wasStopped) ++w.arrivals;
            w.wasStopped = b.waypointStop;

            // Getting nowhere while he has somewhere to go, measured along his way: a way that
            // first leads off to the stairs takes him farther from its end as the crow flies. A new
            // place to go is a new start: how near he came to the last one says nothing of this one.
            const NavAgent& walker = *b.navComponent;
            const float remaining =
                walker.hasPath() ? walker.remainingDistance() : glm::distance(at, walker.destination());
            const bool newGoal = glm::distance(walker.destination(), w.goal) > 0.5f;
            w.goal = walker.destination();
            if (heldOnPurpose(b) || remaining < 1.5f || newGoal) {
                w.best = std::numeric_limits<float>::infinity();
                w.since = now;
                w.jammedNow = false;
            } else if (remaining < w.best - 0.5f) {
                w.best = remaining;
                w.since = now;
                w.jammedNow = false;
            } else if (now - w.since > w.longestStall) {
                w.longestStall = now - w.since;
                w.stalledAt = at;
                w.stalledTowards = b.navComponent->destination();
                const NavAgent& agent = *b.navComponent;
                w.stallState = fmt::format(
                    "target {}, path {} corners, {:.1f} left, speed {:.1f}, pace {:.2f}, door timer {:.1f}, "
                    "watchdog {:.1f}, hear {}, follow {}",
                    b.target ? b.target->name() : "none", agent.path().size(), agent.remainingDistance(),
                    agent.speed, glm::length(agent.velocity()), b.seeClosedDoorTimer, b.safeTimer,
                    b.hearObject, b.isFollow);
            }
            if (!w.jammedNow && now - w.since > kJammed) {
                w.jammedNow = true;
                ++w.jams;
            }

            // On his break he sits where his break is, which need not be the walking floor; and a
            // door he has just opened cuts its leaf's swing out of the floor he stands on.
            const auto ground = nav.samplePosition(at, 3);
            if (!b.onBreak && !inSwingOfOpenDoor(*world_, at) &&
                (!ground || glm::distance(*ground, at) > kOffFloor)) {
                if (w.offFloorFrames++ == 0) w.offFloorAt = at;
            }
            if (const NavObstacle* door = shutDoorAround(*world_, at)) {
                if (w.shutDoorFrames++ == 0) w.shutDoor = door->object().path();
            }
        }
    }
    for (const Watch& w : watches) {
        PatrolReport::One one;
        one.name = w.brain->object().name();
        one.storeys.assign(w.storeys.begin(), w.storeys.end());
        one.arrivals = w.arrivals;
        one.longestStall = w.longestStall;
        one.stalledAt = w.stalledAt;
        one.stalledTowards = w.stalledTowards;
        one.stallState = w.stallState;
        one.jams = w.jams;
        one.offFloorFrames = w.offFloorFrames;
        one.offFloorAt = w.offFloorAt;
        one.shutDoorFrames = w.shutDoorFrames;
        one.shutDoor = w.shutDoor;
        one.nonFinite = w.nonFinite;
        report.cast.push_back(one);
    }
    return report;
}

Json Rig::patrol(const Args& a) {
    const bool chase = a.size() == 3 && a[2] == "chase";
    float seconds = 0;
    if ((a.size() != 2 && !chase) || std::sscanf(a[1].c_str(), "%f", &seconds) != 1 || !(seconds > 0))
        throw CommandError("usage: patrol SECONDS [chase]");
    const PatrolReport r = patrolRun(seconds, chase);
    std::vector<std::string> problems, walked;
    for (const PatrolReport::One& one : r.cast) {
        std::string storeys;
        for (int s : one.storeys) storeys += fmt::format("{}{}", storeys.empty() ? "" : " ", s);
        walked.push_back(fmt::format("{}: storeys {}; {} waypoints; longest stall {:.1f} s", one.name,
                                     storeys, one.arrivals, one.longestStall));
        if (one.jams)
            problems.push_back(
                fmt::format(
                    "{} jammed {} times, the longest {:.0f} s at ({:.1f}, {:.1f}, {:.1f}) going to ({:.1f}, "
                    "{:.1f}, {:.1f})",
                    one.name, one.jams, one.longestStall, one.stalledAt.x, one.stalledAt.y, one.stalledAt.z,
                    one.stalledTowards.x, one.stalledTowards.y, one.stalledTowards.z) +
                ": " + one.stallState);
        if (one.offFloorFrames)
            problems.push_back(
                fmt::format("{} off the floor for {} frames, first at ({:.1f}, {:.1f}, {:.1f})", one.name,
                            one.offFloorFrames, one.offFloorAt.x, one.offFloorAt.y, one.offFloorAt.z));
        if (one.shutDoorFrames)
            problems.push_back(fmt::format("{} inside a shut door for {} frames, first {}", one.name,
                                           one.shutDoorFrames, one.shutDoor));
        if (one.nonFinite) problems.push_back(one.name + " went to a position that is not a number");
    }
    if (r.caught) problems.push_back("the player was caught");
    return Json().add("walked", walked).add("problems", problems).add("playerMoves", r.playerMoves);
}

}  // namespace nl::rig
