// Walking to things as a person would: a path on a mesh made for the player's body, followed with the
// stick and the look field, a tap on the hand button at a shut door, the crouch button under a low
// ceiling, and ladders climbed by walking into them. Nothing here moves the player but his fingers.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "house/door_control.h"
#include "house/door_watchers.h"
#include "house/electric_system.h"
#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/climb_trigger.h"
#include "player/hub/door_cases.h"
#include "player/hub/door_interaction.h"
#include "player/hub/lock_cases.h"
#include "player/interact_inventory.h"
#include "player/joystick_holder.h"
#include "player/player_control.h"
#include "rig/rig.h"
#include "shared/doors.h"
#include "shared/names.h"

namespace nl::rig {

namespace {

// The meshes are cut for the crouched body, so that crawl holes are on them; where the ceiling is
// lower than a standing player needs, the walk crouches. A walk keeps well off walls and the edge of
// the well where it can (the roomy mesh), and goes closer only where it must: the crawl hole closes
// on any mesh wider than the body's own 0.55.
constexpr float kRoomyRadius = 0.8f, kTightRadius = 0.4f;
constexpr float kMeshHeight = 1.45f, kMeshClimb = 0.25f, kMeshSlope = 40;
// Under a ceiling this low over the feet the standing player does not fit; once down, he stays down
// until it is as high as the stance needs to rise.
constexpr float kStandingRoom = 2.75f, kRisingRoom = 3.3f;
// Close enough to a corner of the path to turn for the next one.
constexpr float kCornerReach = 0.5f, kCornerRise = 1.0f;
// The hand's ray is 5 long; the walk comes well within it.
constexpr float kHandReach = 3.5f, kCloseReach = 2.4f, kLookReach = 5.0f;
constexpr float kEyeHeight = 2.1f;
// How far from a thing's edge the feet stand to reach for it.
constexpr float kStepBack = 1.0f;
// A walk that gains nothing for this long is stuck.
constexpr float kStallSeconds = 1.5f;
constexpr int kDoorTries = 3, kReplans = 4, kLadderHops = 3;
// Down a ladder the stick leans only this far: faster, the body leaves the rungs and falls.
constexpr float kLadderDownLean = 0.3f;
// Long enough for a stance change to end.
constexpr float kSettleSeconds = 0.35f;
// Nearer than this to a thing on the floor, the view cannot look down on it; the walk backs off
// leaning the stick this far.
constexpr float kFloorReach = 0.7f, kBackLean = 0.4f;
// A thing whose top is this low over the feet lies on the floor.
constexpr float kFloorThing = 0.4f;
// How far off its point, as a share of the view, an aim may land: roughly at first, then within a
// share of the thing's thinnest side as the view sees it.
constexpr float kAimShare = 0.2f, kCoarseAim = 0.03f;
// A door this close ahead is opened.
constexpr float kDoorNear = 1.7f;
// Narrower than this, a thing is no floor for the feet: the body is 0.55 across.
constexpr float kFootRoom = 0.55f;
// The room a body is in is the one round a point this far over his feet: at the head of a stair
// the feet may still be a hair under the floor above.
constexpr float kInTheRoom = 0.3f;

struct Leg {
    std::vector<vec3> points;  // feet positions, the first where the leg starts
    bool climb = false;
};

struct Ladder {
    vec3 foot, top;  // on the mesh, at the bottom and top of the climb
};

/// Stopped making headway at `at`, perhaps at a door that would not open.
struct Stalled {
    vec3 at;
    std::string door;
    bool triedIt = false;
};

float flatDistance(vec3 a, vec3 b) {
    return glm::length(vec2(a.x - b.x, a.z - b.z));
}

bool near(vec3 feet, vec3 point, float reach) {
    return flatDistance(feet, point) < reach && std::abs(feet.y - point.y) < kCornerRise;
}

std::string where(vec3 p) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

/// The climbing zones' two ends, each dropped onto the mesh. A zone runs from in front of the ladder's
/// foot (its +z end, low) to just over the ledge (its -z end, high).
std::vector<Ladder> laddersOf(World& w, const Navigation& mesh) {
    std::vector<Ladder> out;
    for (ClimbTrigger* c : w.componentsOf<ClimbTrigger>()) {
        if (!c->isActiveAndEnabled()) continue;
        const auto* box = c->get<BoxCollider>();
        if (!box) continue;
        const Transform& t = c->transform();
        const vec3 half = box->size() * 0.5f;
        const vec3 low = t.transformPoint(box->center() + vec3(0, -half.y, half.z + 0.4f));
        const vec3 high = t.transformPoint(box->center() + vec3(0, half.y - 0.8f, -half.z - 0.8f));
        const auto foot = mesh.samplePosition(low, 1.5f), top = mesh.samplePosition(high, 2.0f);
        if (foot && top) out.push_back({*foot, *top});
    }
    return out;
}

bool reaches(const std::vector<vec3>& path, vec3 to) {
    return !path.empty() && near(path.back(), to, kCornerReach);
}

/// The legs from `from` to `to`: walking, and climbing a ladder where the mesh alone does not join.
std::optional<std::vector<Leg>> planLegs(const Navigation& mesh, vec3 from, vec3 to,
                                         const std::vector<Ladder>& ladders, std::vector<bool>& used,
                                         int hops) {
    std::vector<vec3> direct = mesh.findPath(from, to);
    if (reaches(direct, to)) return std::vector<Leg>{{std::move(direct)}};
    if (hops == 0) return std::nullopt;
    for (std::size_t i = 0; i < ladders.size(); ++i) {
        if (used[i]) continue;
        for (const bool up : {true, false}) {
            const vec3 on = up ? ladders[i].foot : ladders[i].top,
                       off = up ? ladders[i].top : ladders[i].foot;
            std::vector<vec3> there = mesh.findPath(from, on);
            if (!reaches(there, on)) continue;
            used[i] = true;
            auto rest = planLegs(mesh, off, to, ladders, used, hops - 1);
            used[i] = false;
            if (!rest) continue;
            std::vector<Leg> legs{{std::move(there)}, {{on, off}, true}};
            legs.insert(legs.end(), rest->begin(), rest->end());
            return legs;
        }
    }
    return std::nullopt;
}

/// The box round a thing's solid parts, if it has any.
std::optional<Barrier> solidBox(const Object& o) {
    Barrier b{&o, vec3(std::numeric_limits<float>::max()), vec3(-std::numeric_limits<float>::max())};
    for (const Collider* part : o.getAllInChildren<Collider>())
        if (part->isActiveAndEnabled() && !part->isTrigger()) {
            b.lo = glm::min(b.lo, part->bounds().min);
            b.hi = glm::max(b.hi, part->bounds().max);
        }
    if (b.lo.x > b.hi.x) return std::nullopt;
    return b;
}

/// How far from a to b (0 to 1) the way first meets the box, if it does.
std::optional<float> meets(vec3 a, vec3 b, vec3 lo, vec3 hi) {
    // The path runs at the feet: the box reaches down to them and a little round its sides.
    lo -= vec3(0.2f, 0.6f, 0.2f);
    hi += vec3(0.2f, 0.2f, 0.2f);
    float enter = 0, leave = 1;
    const vec3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-6f) {
            if (a[i] < lo[i] || a[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t0 = (lo[i] - a[i]) / d[i], t1 = (hi[i] - a[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

/// The barriers that the legs go through, in the order they come to them.
std::vector<Barrier> across(const std::vector<Leg>& legs, const std::vector<Barrier>& barriers) {
    std::vector<Barrier> out;
    for (const Leg& leg : legs)
        for (std::size_t i = 1; i < leg.points.size(); ++i) {
            std::vector<std::pair<float, const Barrier*>> met;
            for (const Barrier& b : barriers)
                if (const auto t = meets(leg.points[i - 1], leg.points[i], b.lo, b.hi))
                    met.emplace_back(*t, &b);
            std::sort(met.begin(), met.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            for (const auto& [t, b] : met)
                if (std::none_of(out.begin(), out.end(),
                                 [&](const Barrier& o) { return o.thing == b->thing; }))
                    out.push_back(*b);
        }
    return out;
}

/// The collider that says what the object is: its own trigger if it is a zone, else a solid part.
const Collider* shapeOf(const Object& o) {
    const Collider* solid = nullptr;
    for (const Collider* c : o.getAllInChildren<Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (&c->object() == &o && c->isTrigger()) return c;
        if (!solid && !c->isTrigger()) solid = c;
    }
    return solid;
}

/// An open drawer or cupboard door that stands between the eye and the thing, and that the thing
/// does not lie in: the drawer pulled out over the one it lies in.
Object* frontInTheWay(World& w, const Object& thing, vec3 eye, vec3 aim) {
    const vec3 along = aim - eye;
    if (glm::length(along) < 1e-3f) return nullptr;
    const auto hit = physics(w).linecast(eye, aim + glm::normalize(along) * 0.05f, ~layerBit(layers::Layer8));
    if (!hit) return nullptr;
    auto* front = hit->object().getInParents<ClosetSystem>();
    if (!front || !front->Opened || front->isMoving) return nullptr;
    Object& o = front->object();
    if (&hit->object() == &thing || hit->object().isChildOf(thing)) return nullptr;
    const auto box = solidBox(o);
    const vec3 at = thing.transform().position();
    if (box && glm::all(glm::greaterThanEqual(at, box->lo)) && glm::all(glm::lessThanEqual(at, box->hi)))
        return nullptr;
    return &o;
}

}  // namespace

bool Rig::seen(const Object& target, vec3 eye, vec3 point) const {
    // A hair past the point, so that a point on its surface counts as met.
    const vec3 along = point - eye;
    if (glm::length(along) < 1e-3f) return true;
    // As the hand's own ray goes: through what the hand reaches past, a cage's bars.
    const auto hit =
        physics(*world_).linecast(eye, point + glm::normalize(along) * 0.05f, ~layerBit(layers::Layer8));
    return !hit || &hit->object() == &target || hit->object().isChildOf(target);
}

/// What a walk makes for: the box around the thing, and whether to go into it (a zone or a room) or
/// only within reach of it.
struct Rig::Goal {
    explicit Goal(const Object& o) : object(o) {
        if ((room = o.get<nl::Room>())) {
            // A room's box takes in its walls; in it means the whole body past them.
            const vec3 walls{0.9f, 0, 0.9f};
            lo = room->boundsMin + walls;
            hi = room->boundsMax - walls;
            into = true;
        } else if (const Collider* c = shapeOf(o); c && c->isTrigger()) {
            shape = c;
            lo = c->bounds().min;
            hi = c->bounds().max;
            into = true;
        } else if (c) {
            // A thing of several parts, like a drawer's bottom, sides and front: the box round them all.
            lo = vec3(std::numeric_limits<float>::max());
            hi = -lo;
            for (const Collider* part : o.getAllInChildren<Collider>())
                if (part->isActiveAndEnabled() && !part->isTrigger()) {
                    lo = glm::min(lo, part->bounds().min);
                    hi = glm::max(hi, part->bounds().max);
                }
        } else {
            lo = hi = o.transform().position();
        }
        mid = (lo + hi) * 0.5f;
    }
    /// The nearest point of the thing: of a zone's own shape, turned as it may be, else of the box.
    vec3 closest(vec3 p) const { return shape ? shape->closestPoint(p) : glm::clamp(p, lo, hi); }
    bool holds(vec3 p) const { return glm::distance(closest(p), p) < 1e-3f; }
    /// Feet at this place stand on top of it, as on a landing. Nobody stands on a key: the thing
    /// must be broad enough for the body's feet.
    bool standsOn(vec3 f) const {
        const vec3 size = hi - lo;
        return !into && size.x >= kFootRoom && size.z >= kFootRoom && f.x >= lo.x && f.x <= hi.x &&
               f.z >= lo.z && f.z <= hi.z && f.y >= hi.y - 0.2f;
    }

    const Object& object;
    const nl::Room* room = nullptr;   // a room's, which may share its box with a stair or a nook
    const Collider* shape = nullptr;  // a zone's
    vec3 lo{0}, hi{0}, mid{0};
    bool into = false;
};

std::vector<vec3> Rig::aimsAt(const Goal& g, vec3 eye) const {
    // The middle of the face turned to the eye first, as one looks at a drawer's front rather than
    // into the chest; then the middle, and points between it and the nearest corner.
    const vec3 toEye = eye - g.mid, half = (g.hi - g.lo) * 0.5f;
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(toEye[i]) * half[(axis + 1) % 3] > std::abs(toEye[axis]) * half[(i + 1) % 3]) axis = i;
    vec3 face = g.mid;
    face[axis] += (toEye[axis] > 0 ? half[axis] : -half[axis]) * 0.9f;
    std::vector<vec3> out;
    for (const vec3 aim :
         {face, g.mid, glm::mix(g.closest(eye), g.mid, 0.5f), glm::mix(g.closest(eye), g.mid, 0.2f)})
        if (seen(g.object, eye, aim)) out.push_back(aim);
    return out;
}

bool Rig::looksAt(const Object& target) const {
    // The hand's own ray, from the eye along the view, passing the layer it passes.
    const Transform& cam = mainCamera().transform();
    const auto hit =
        physics(*world_).raycast(cam.position(), cam.forward(), kLookReach, ~layerBit(layers::Layer8));
    return hit && (&hit->object() == &target || hit->object().isChildOf(target));
}

// ---- the player's body -----------------------------------------------------------------------------

vec3 Rig::feet() const {
    const Object& p = player();
    const auto* cc = p.get<CharacterController>();
    if (!cc) return p.transform().position();
    return p.transform().transformPoint(cc->center() - vec3(0, cc->height() * 0.5f, 0));
}

std::string Rig::roomAt(vec3 p) const {
    // A cupboard stands inside the stairwell's box: the smallest room that holds the point.
    const Room* best = nullptr;
    auto volume = [](const Room& r) {
        const vec3 d = r.boundsMax - r.boundsMin;
        return d.x * d.y * d.z;
    };
    for (const Room* r : world_->componentsOf<Room>())
        if (r->isActiveAndEnabled() && r->contains(p) && (!best || volume(*r) < volume(*best))) best = r;
    return best ? best->label : "no room";
}

namespace {

/// A fingerprint of the house's solid parts: which there are, and where.
std::size_t solidHouse(World& w) {
    std::size_t h = 0;
    auto mix = [&](float f) { h = h * 1099511628211u ^ std::hash<long>{}(std::lround(f * 100)); };
    for (const Collider* c : physics(w).staticColliders()) {
        const auto b = c->bounds();
        for (int i = 0; i < 3; ++i) mix(b.min[i]), mix(b.max[i]);
    }
    return h;
}

}  // namespace

bool Rig::houseChanged() const {
    return solidHouse(*world_) != meshHouse_;
}

Navigation& Rig::walkingMesh(Fit fit) {
    if (meshStale_) {
        meshStale_ = false;
        for (auto& m : walkMeshes_) m.reset();
    }
    if (!walkMeshes_[0] && !walkMeshes_[1]) meshHouse_ = solidHouse(*world_);
    auto& mesh = walkMeshes_[fit == Fit::Roomy ? 0 : 1];
    if (!mesh) {
        mesh = std::make_unique<Navigation>(*world_);
        mesh->agentRadius = fit == Fit::Roomy ? kRoomyRadius : kTightRadius;
        mesh->agentHeight = kMeshHeight;
        mesh->agentClimb = kMeshClimb;
        mesh->maxSlope = kMeshSlope;
        mesh->build();
    }
    return *mesh;
}

bool Rig::lowCeiling(vec3 at, float headroom) const {
    const vec3 from = at + vec3(0, 0.3f, 0);
    return physics(*world_).raycast(from, vec3(0, 1, 0), headroom - 0.3f).has_value();
}

// ---- fingers on the controls -----------------------------------------------------------------------

Object* Rig::handButton() const {
    // The one the look-and-use hub shows when it offers something.
    for (const InteractInventory* hub : world_->componentsOf<InteractInventory>())
        if (hub->isActiveAndEnabled() && hub->PlayerHand) return hub->PlayerHand.get();
    return nullptr;
}

bool Rig::tapHand() {
    Object* hand = handButton();
    if (!hand) return false;
    try {
        const vec2 at = touchable(hand->path()).screenRect().center();
        fingerDown(kTapFinger, at);
        step(1);
        fingerUp(kTapFinger, at);
        step(1);
        return true;
    } catch (const CommandError&) {
        return false;  // not offered: nothing in view that the hand can take or work
    }
}

bool Rig::controlsShown() const {
    for (const JoystickHolder* j : world_->componentsOf<JoystickHolder>())
        if (j->isActiveAndEnabled() && j->jsContainer && j->jsContainer->object().activeInHierarchy())
            return true;
    return false;
}

bool Rig::crouched() const {
    const auto* stance = player().get<PlayerControl>();
    return stance && stance->isCrouch;
}

void Rig::crouchTo(bool down) {
    auto* stance = player().get<PlayerControl>();
    if (!stance || stance->isCrouch == down || !stance->CrouchButton) return;
    try {
        const vec2 at = touchable(stance->CrouchButton->path()).screenRect().center();
        fingerDown(kTapFinger, at);
        step(1);
        fingerUp(kTapFinger, at);
    } catch (const CommandError&) {
        // Hidden for a moment after the last press; the next frame tries again.
    }
}

// ---- following a path ------------------------------------------------------------------------------

void Rig::steerTowards(vec3 point, float most) {
    const vec3 at = feet();
    const vec2 flat{point.x - at.x, point.z - at.z};
    const Camera& cam = mainCamera();
    const vec3 f = cam.transform().forward();
    const float yaw =
        deltaAngle(glm::degrees(std::atan2(f.x, f.z)), glm::degrees(std::atan2(flat.x, flat.y)));
    // Lean towards the point at once, and bring the view round after it; ease off close by so as not
    // to circle it.
    const float r = glm::radians(yaw);
    const float lean = std::min(std::clamp(glm::length(flat) + 0.35f, 0.35f, 1.0f), most);
    holdStick(vec2{std::sin(r), std::cos(r)} * lean);
    if (std::abs(yaw) > 4.0f) {
        const float drag = lookGain_.x == 0 ? (yaw > 0 ? 12.0f : -12.0f)
                                            : std::clamp(yaw / lookGain_.x * 0.25f, -60.0f, 60.0f);
        const float before = cam.transform().euler().y;
        dragLook({drag, 0});
        step(1);
        const float turned = deltaAngle(before, mainCamera().transform().euler().y);
        if (std::abs(drag) >= 4.0f && std::abs(turned) > 0.05f) lookGain_.x = turned / drag;
    } else {
        step(1);
    }
}

bool Rig::stoopAt(vec3 at) const {
    if (lowCeiling(at, kStandingRoom)) return true;
    // A standing body that brushes a ladder's zone walks up whatever it meets there, the ladder or
    // the wall beside it; crouched, he walks past.
    const vec3 body = at + vec3(0, 0.9f, 0);
    for (const ClimbTrigger* c : world_->componentsOf<ClimbTrigger>())
        if (const auto* zone = c->isActiveAndEnabled() ? c->get<BoxCollider>() : nullptr)
            if (glm::distance(zone->closestPoint(body), body) < kTightRadius + 0.3f) return true;
    return false;
}

bool Rig::stoopAhead(const std::vector<vec3>& points, std::size_t next) const {
    // Along the path for a body's length ahead, and where he stands now.
    vec3 from = feet();
    if (stoopAt(from)) return true;
    float left = 1.8f;
    for (std::size_t i = next; i < points.size() && left > 0; ++i) {
        const vec3 to = points[i];
        const float length = glm::distance(from, to);
        for (float s = 0.4f; s < std::min(length, left); s += 0.4f)
            if (stoopAt(glm::mix(from, to, s / length))) return true;
        if (length <= left && stoopAt(to)) return true;
        left -= length;
        from = to;
    }
    return false;
}

Object* Rig::doorAhead(vec3 towards, float within) const {
    // A door is what the mesh was made without: a leaf moved by its clips, or whatever the enemies'
    // obstacles stand for.
    const vec3 at = feet();
    vec3 dir{towards.x - at.x, 0, towards.z - at.z};
    if (glm::length(dir) < 1e-3f) return nullptr;
    // Only one between here and the next corner of the path: an open leaf beyond it is left alone.
    within = std::min(within, glm::length(dir) + 0.3f);
    dir = glm::normalize(dir);
    const PhysicsWorld& p = physics(*world_);
    for (const float height : {1.0f, 2.1f}) {
        const auto hit = p.raycast(at + vec3(0, height, 0), dir, within);
        if (!hit) continue;
        const Object& met = hit->object();
        if (auto* door = met.getInParents<OpenCloseDoors>()) return &door->object();
        if (auto* front = met.getInParents<ClosetSystem>()) return &front->object();
        if (auto* obstacle = met.getInParents<NavObstacle>()) return &obstacle->object();
    }
    return nullptr;
}

namespace {

/// The bookcase's buttons, the one in the library and the one in the closet behind it; the second
/// works only while the first is there (a missing switch is put back in its place, not beside it).
std::vector<const Object*> bookcaseButtons(World& w) {
    std::vector<const Object*> out;
    for (const DoorInteraction* hand : w.componentsOf<DoorInteraction>()) {
        if (!hand->DoorSwitchInPlace || !hand->DoorSwitchInPlace->activeInHierarchy()) continue;
        out.push_back(hand->DoorSwitchInPlace.get());
        if (hand->DoorSwitchInPlace2 && hand->DoorSwitchInPlace2->activeInHierarchy())
            out.push_back(hand->DoorSwitchInPlace2.get());
    }
    return out;
}

/// A ride on the bookcase is under way: the walk to its button must not want another.
int bookcaseRides = 0;
struct Riding {
    Riding() { ++bookcaseRides; }
    ~Riding() { --bookcaseRides; }
    Riding(const Riding&) = delete;
    Riding& operator=(const Riding&) = delete;
};

bool powerCut(World& w) {
    for (const ElectricSystem* power : w.componentsOf<ElectricSystem>())
        if (power->cantinteract) return true;
    return false;
}

/// The front, cellar and roof doors, while they are ways out: their padlocks open them, never the
/// hand.
std::vector<const Object*> waysOut(World& w) {
    std::vector<const Object*> out;
    for (const WaysOut* ways : w.componentsOf<WaysOut>())
        for (const Ref<Object>* door : {&ways->EntranceDoor, &ways->CellarDoor, &ways->RoofDoor})
            if (*door && *door != ways->NothingObject) out.push_back(door->get());
    return out;
}

}  // namespace

bool Rig::shutByHand(const Object& part) const {
    // Room doors that are not locked, lockers and cupboard fronts answer the hand, and the steel door
    // does once the power is off; grates answer their levers.
    if (const auto* door = part.get<OpenCloseDoors>()) {
        const auto ways = waysOut(*world_);
        return !door->DoorOpen && !part.compareTag(nl::doors::InnerLockedTag) &&
               std::find(ways.begin(), ways.end(), &part) == ways.end();
    }
    if (const auto* front = part.get<ClosetSystem>()) return !front->Opened;
    if (const auto* steel = part.get<ElectricDoor>()) return !steel->Open && powerCut(*world_);
    return false;
}

std::vector<Barrier> Rig::barriers() const {
    std::vector<Barrier> out;
    auto add = [&](const Component& c, bool shut) {
        if (!shut || !c.isActiveAndEnabled()) return;
        if (const auto box = solidBox(c.object())) out.push_back(*box);
    };
    for (const OpenCloseDoors* d : world_->componentsOf<OpenCloseDoors>())
        add(*d, !d->DoorOpen && d->object().compareTag(nl::doors::InnerLockedTag));
    for (const GallerDoor* g : world_->componentsOf<GallerDoor>()) add(*g, !g->DoorOpen);
    for (const Object* door : waysOut(*world_))
        if (const auto box = solidBox(*door)) out.push_back(*box);
    const bool cut = powerCut(*world_);
    for (const ElectricDoor* e : world_->componentsOf<ElectricDoor>()) add(*e, !e->Open && !cut);
    // Still, the bookcase stands across its doorway: the walk plans round it, and takes it only
    // where it alone shuts the way, by its button and a step through the turning shelves.
    for (const SnurrDoorMoving* s : world_->componentsOf<SnurrDoorMoving>()) add(*s, true);
    // The boards nailed across the attic stand until they are knocked down.
    for (const Locks* k : world_->componentsOf<Locks>())
        for (const auto& line : k->PlankPart)
            for (const Ref<Object>& board : line)
                if (const auto* body = board ? board->get<RigidBody>() : nullptr;
                    body && body->isKinematic() && board->activeInHierarchy())
                    if (const auto box = solidBox(*board)) out.push_back(*box);
    // The cage's gate opens to its key, and nothing watches it but the hand's own flag.
    for (const DoorControl* dc : world_->componentsOf<DoorControl>()) {
        const auto* hand = dc->object().get<InteractInventory>();
        if (dc->BurDoor && !(hand && hand->BurDoorOpen))
            if (const auto box = solidBox(*dc->BurDoor)) out.push_back(*box);
    }
    return out;
}

std::vector<Barrier> Rig::openLeaves() const {
    // Swung into a room, a leaf can stand across the way to its own doorway from one side; so can
    // an open grate.
    std::vector<Barrier> out;
    auto add = [&](const Component& c) {
        if (const auto box = solidBox(c.object())) out.push_back(*box);
    };
    for (const OpenCloseDoors* d : world_->componentsOf<OpenCloseDoors>())
        if (d->isActiveAndEnabled() && d->DoorOpen && !d->DoorMoving) add(*d);
    for (const GallerDoor* g : world_->componentsOf<GallerDoor>())
        if (g->isActiveAndEnabled() &&
            g->object().compareTag(nl::doors::model(nl::doors::Kind::Grate).openTag))
            add(*g);
    // So can a cupboard's or a locker's door swung wide, and a drawer left pulled out into the
    // room: a person steps round them.
    for (const ClosetSystem* c : world_->componentsOf<ClosetSystem>())
        if (c->isActiveAndEnabled() && c->Opened && !c->isMoving) add(*c);
    return out;
}

void Rig::planAround(const std::vector<Barrier>& shut, bool roundLeaves) {
    // A leaf stands on the floor, and the mesh may lie a hair under it: each box reaches down past it.
    std::vector<std::pair<vec3, vec3>> boxes;
    auto cut = [&](const Barrier& b) { boxes.emplace_back(b.lo - vec3(0, 0.5f, 0), b.hi); };
    if (roundLeaves)
        for (const Barrier& b : openLeaves()) cut(b);
    for (const Barrier& b : shut) cut(b);
    walkingMesh(Fit::Roomy).setCuts(boxes);
    walkingMesh(Fit::Tight).setCuts(boxes);
}

void Rig::waitWhileMoving(const Object& thing, float most) {
    auto moving = [&] {
        if (const auto* door = thing.get<OpenCloseDoors>()) return door->DoorMoving;
        if (const auto* front = thing.get<ClosetSystem>()) return front->isMoving;
        if (const auto* steel = thing.get<ElectricDoor>()) return steel->isOpening;
        return false;
    };
    // Its clip starts on the frame after the tap; the watcher notices it the frame after that.
    const int frames = static_cast<int>(most * static_cast<float>(options_.fps));
    const int starting = std::max(2, options_.fps / 10);
    for (int i = 0; i < frames && (i < starting || moving()); ++i) step(1);
}

bool Rig::openByHand(const Object& part) const {
    const auto* door = part.get<OpenCloseDoors>();
    const auto ways = waysOut(*world_);
    return door && door->DoorOpen && !door->DoorMoving &&
           std::find(ways.begin(), ways.end(), &part) == ways.end();
}

bool Rig::workDoor(Object& door) {
    holdStick({0, 0});
    if (!turnTowards(Goal(door).mid, 0.08f, 240) || !tapHand()) return false;
    waitWhileMoving(door, 1.5f);
    return true;
}

void Rig::followLeg(const std::vector<vec3>& points, bool climb, const std::function<bool()>& arrived) {
    const int stallFrames = static_cast<int>(kStallSeconds * static_cast<float>(options_.fps));
    const int patience = options_.fps * 40;
    int doorTries = 0;
    std::string lastDoor;  // the last one met, to say so if the walk sticks at it
    bool triedIt = false;
    auto tryDoor = [&](Object* door, bool stalled) {
        if (!door) return false;
        lastDoor = door->path();
        triedIt = shutByHand(*door);
        // An open leaf that the body cannot get round is shut out of the way.
        const bool across = stalled && openByHand(*door);
        if ((!triedIt && !across) || doorTries >= kDoorTries) return false;
        ++doorTries;
        return workDoor(*door);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const vec3 to = points[i];
        const bool last = i + 1 == points.size();
        float best = flatDistance(feet(), to);
        int sinceBetter = 0, frames = 0;
        while (!(last && arrived()) && !(!last && near(feet(), to, kCornerReach))) {
            if (last && !arrived() && near(feet(), to, 0.15f)) break;  // the goal's own test decides
            const bool stalled = ++frames > patience || ++sinceBetter > stallFrames;
            // A shut door just ahead is opened before the body meets it; one met is opened then.
            if (tryDoor(doorAhead(to, stalled ? kDoorNear * 1.5f : kDoorNear), stalled)) {
                sinceBetter = 0;
                best = flatDistance(feet(), to);
                continue;
            }
            if (stalled) throw Stalled{feet(), lastDoor, triedIt};
            if (!controlsShown()) {
                // Knocked down, or the controls are away for a moment: let go and wait for them.
                holdStick({0, 0});
                liftLook();
                step(1);
                continue;
            }
            // Ladders are climbed standing; low places, and ladders on the way elsewhere, crouching.
            crouchTo(!climb && (stoopAhead(points, i) || (crouched() && lowCeiling(feet(), kRisingRoom))));
            // Down a ladder slowly enough that the body keeps to the rungs rather than dropping.
            const bool down = climb && to.y < points.front().y;
            steerTowards(to, down ? kLadderDownLean : 1.0f);
            const float d = flatDistance(feet(), to) + std::abs(feet().y - to.y);
            if (d < best - 0.05f) {
                best = d;
                sinceBetter = 0;
            }
        }
    }
}

std::vector<vec3> Rig::placesNear(const Goal& g) {
    // Points on the mesh around the thing, the best first: for a zone those that put the body in it,
    // else those from which the eye is nearest it.
    Navigation& mesh = walkingMesh(Fit::Tight);
    const vec3 lo = g.lo, hi = g.hi, mid = g.mid;
    std::vector<vec3> found;
    auto consider = [&](vec3 p, float within) {
        if (const auto on = mesh.samplePosition(p, within))
            if (std::none_of(found.begin(), found.end(),
                             [&](vec3 f) { return glm::distance(f, *on) < 0.3f; }))
                found.push_back(*on);
    };
    consider(mid, 1.5f);
    // Something the hand works high on a wall, a cupboard over a worktop, is reached from the floor
    // under it; a bare shelf up there only by standing on it.
    const float under = g.object.compareTag(tags::Untagged) ? mid.y : lo.y - kEyeHeight;
    for (const float y : {lo.y + 0.2f, mid.y, under})
        for (int i = 0; i <= 4; ++i)
            for (int k = 0; k <= 4; ++k)
                consider({glm::mix(lo.x, hi.x, i / 4.0f), y, glm::mix(lo.z, hi.z, k / 4.0f)}, 1.5f);
    for (const float y : {lo.y, mid.y, under})
        for (const float ring : {0.6f, 1.2f, 2.0f, 3.0f})
            for (int k = 0; k < 8; ++k) {
                const float t = glm::two_pi<float>() * static_cast<float>(k) / 8;
                const vec3 half = (hi - lo) * 0.5f;
                consider({mid.x + std::sin(t) * (half.x + ring), y, mid.z + std::cos(t) * (half.z + ring)},
                         1.5f);
            }
    auto score = [&](vec3 f) {
        // Nearer the middle breaks ties, and a place where he cannot stand up comes last.
        const float cramped = lowCeiling(f, kStandingRoom) ? 5.0f : 0.0f,
                    centred = flatDistance(f, mid) * 0.1f;
        const vec3 eye = f + vec3(0, kEyeHeight, 0), body = f + vec3(0, 0.9f, 0);
        // In a room's box is not yet in the room, where a stair or a nook stands inside it.
        const float elsewhere = g.room && roomAt(body) != g.room->label ? 20.0f : 0.0f;
        if (g.into) return glm::distance(g.closest(body), body) * 10 + centred + cramped * 0.1f + elsewhere;
        // Something to stand on (a landing) is best stood on in the middle; anything else is best
        // seen from a step or two away, not from on top of it.
        if (g.standsOn(f)) return centred * 3 + cramped;
        const float apart = glm::length(glm::max(glm::max(vec2(lo.x, lo.z) - vec2(f.x, f.z), vec2(0)),
                                                 vec2(f.x, f.z) - vec2(hi.x, hi.z)));
        const float tooClose = std::max(0.0f, kStepBack - apart) * 5;
        const float hidden = aimsAt(g, eye).empty() ? 3.0f : 0.0f;  // seen only from behind or above
        return std::max(0.0f, glm::distance(g.closest(eye), eye) - 2.2f) + tooClose + apart * 0.05f + hidden +
               cramped;
    };
    // Each scored once: a score casts rays.
    std::vector<std::pair<float, vec3>> scored;
    for (const vec3 f : found) scored.emplace_back(score(f), f);
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < found.size(); ++i) found[i] = scored[i].second;
    return found;
}

void Rig::walkTo(const Object& target, const std::string& name) {
    // The mesh is kept for the scene; but boards come off and things are moved, so a mesh that finds
    // no way is made again, if the house has changed since, before the walk gives up.
    const bool freshMesh = !walkMeshes_[1] || meshStale_;
    auto noWay = [&](const std::string& why) {
        if (freshMesh || !houseChanged()) throw CommandError(why);
        meshStale_ = true;
        walkTo(target, name);
    };
    if (!walkingMesh(Fit::Tight).ready()) throw CommandError("the house has no floor to walk on");
    // Shut things the hand cannot open are walls while the way is planned; the doors it opens are
    // not, and are opened on the way.
    const std::vector<Barrier> shut = barriers();
    planAround(shut);
    const Goal g(target);
    const std::vector<vec3> places = placesNear(g);
    if (places.empty()) return noWay(fmt::format("{} stands where nobody can walk", name));

    std::optional<vec3> goal;
    auto arrived = [&] {
        if (g.room && roomAt(feet() + vec3(0, kInTheRoom, 0)) != g.room->label) return false;
        if (g.into) return g.holds(player().transform().position()) || g.holds(feet() + vec3(0, 0.3f, 0));
        const vec3 eye = mainCamera().transform().position(), nearest = g.closest(eye);
        if (g.standsOn(*goal)) return near(feet(), *goal, kCornerReach);
        if (near(feet(), *goal, kCornerReach) && glm::distance(eye, nearest) < kHandReach) return true;
        // Near enough, and nothing in between: no need to go on to the place chosen. Its nearest
        // corner peeping past a door's leaf is not enough; the hand must have something to aim at.
        return glm::distance(eye, nearest) < kCloseReach && seen(target, eye, nearest) &&
               !aimsAt(g, eye).empty();
    };

    // A thing is best reached where it can be seen: to be had through the bookcase, rather than by
    // going up to the back of the wall it stands behind.
    bool seenOnly = false;
    auto plan = [&](vec3 from) -> std::optional<std::vector<Leg>> {
        // The best place that can be got to, at most a dozen tried: on the roomy mesh as far as it
        // goes, then on the tight one the last stretch; or on the tight one all the way.
        const Navigation &roomy = walkingMesh(Fit::Roomy), &tight = walkingMesh(Fit::Tight);
        const std::vector<Ladder> roomyLadders = laddersOf(*world_, roomy),
                                  tightLadders = laddersOf(*world_, tight);
        auto route = [&](const Navigation& mesh, const std::vector<Ladder>& ladders, vec3 a, vec3 b) {
            std::vector<bool> used(ladders.size(), false);
            return planLegs(mesh, a, b, ladders, used, kLadderHops);
        };
        for (std::size_t i = 0, tried = 0; i < places.size() && tried < 12; ++i) {
            const vec3 place = places[i];
            // Into a room means into it, not to its door.
            if (g.room && roomAt(place + vec3(0, kInTheRoom, 0)) != g.room->label) continue;
            if (seenOnly && aimsAt(g, place + vec3(0, kEyeHeight, 0)).empty()) continue;
            ++tried;
            if (const auto near = roomy.samplePosition(place, 1.5f))
                if (auto legs = route(roomy, roomyLadders, from, *near)) {
                    const std::vector<vec3> last = tight.findPath(*near, place);
                    if (reaches(last, place)) {
                        if (last.size() > 1) legs->push_back({last});
                        goal = place;
                        return legs;
                    }
                }
            if (auto legs = route(tight, tightLadders, from, place)) {
                goal = place;
                return legs;
            }
        }
        return std::nullopt;
    };

    auto guardOfTheWay = [&](vec3 from) -> const Object* {
        // Were all the shut things open, would there be a way? Then of those on it, the one that
        // alone makes a way when it opens guards it; else the first met.
        planAround({}, false);
        const auto through = plan(from);
        const std::vector<Barrier> met = through ? across(*through, shut) : std::vector<Barrier>{};
        const Object* guard = met.empty() ? nullptr : met.front().thing;
        for (const Barrier& b : met) {
            std::vector<Barrier> others;
            for (const Barrier& o : shut)
                if (o.thing != b.thing) others.push_back(o);
            planAround(others, false);
            if (plan(from)) {
                guard = b.thing;
                break;
            }
        }
        planAround(shut);
        return guard;
    };

    auto rideBookcase = [&](const Object& bookcase) {
        // As a person goes through: the button on his side pressed, a step into the shelves as they
        // turn (they let him through while they move), and off on the far side before they stop.
        const auto* clips = bookcase.get<Animation>();
        if (!bookcase.get<SnurrDoorMoving>() || !clips || bookcaseRides > 0) return false;
        const vec3 pivot = bookcase.transform().position();
        vec3 across = bookcase.transform().forward();
        across.y = 0;
        across = glm::normalize(across);
        const float side = glm::dot(feet() - pivot, across) < 0 ? -1.0f : 1.0f;
        const Object* button = nullptr;
        for (const Object* b : bookcaseButtons(*world_))
            if (glm::dot(b->transform().position() - pivot, across) * side > 0) button = b;
        if (!button) return false;
        try {
            const Riding riding;
            use({"use", button->path()});
        } catch (const CommandError&) {
            return false;
        }
        const std::string turn = doors::model(doors::Kind::Revolving).openClip;
        for (int i = 0; i < options_.fps / 2 && !clips->isPlaying(turn); ++i) step(1);
        if (!clips->isPlaying(turn)) return false;
        const vec3 on = pivot + across * side * 0.6f, off = pivot - across * side * 1.5f;
        const std::vector<vec3> ride{feet(), vec3(on.x, feet().y, on.z), vec3(off.x, feet().y, off.z)};
        try {
            followLeg(ride, false, [&] { return near(feet(), ride.back(), kCornerReach); });
        } catch (const Stalled&) {
            // Held up on the way: where he is once the shelves stop says whether he got across.
        }
        holdStick({0, 0});
        for (int i = 0; i < options_.fps * 4 && clips->isPlaying(turn); ++i) step(1);
        return glm::dot(feet() - pivot, across) * side < 0;
    };

    std::optional<vec3> stuck;
    Stalled last{};
    bool remade = freshMesh;
    for (int attempt = 0; attempt <= kReplans; ++attempt) {
        if (goal && arrived()) break;
        const vec3 from = feet();
        // Round the open leaves where there is room; else through, shutting one that stands across
        // the way.
        auto findWay = [&] {
            planAround(shut);
            auto legs = plan(from);
            if (!legs) {
                planAround(shut, false);
                legs = plan(from);
            }
            return legs;
        };
        seenOnly = !g.into;
        auto legs = findWay();
        if (!legs && seenOnly) {
            if (const Object* guard = guardOfTheWay(from); guard && rideBookcase(*guard)) continue;
            seenOnly = false;
            legs = findWay();
        }
        if (!legs) {
            if (const Object* guard = guardOfTheWay(from)) {
                if (rideBookcase(*guard)) continue;
                return noWay(fmt::format("the way to {} is shut at {}", name, guard->path()));
            }
            return noWay(fmt::format("no way from {} {} to {}", roomAt(from), where(from), name));
        }
        if (arrived()) break;
        try {
            for (const Leg& leg : *legs) followLeg(leg.points, leg.climb, arrived);
        } catch (const Stalled& s) {
            // Perhaps slid off the path, or a door swung open across it: look for the way again.
            last = s;
            if (stuck && glm::distance(*stuck, s.at) < 0.3f) {
                // Stuck twice in one place: the house may have changed under the mesh since it was made.
                if (remade) break;
                remade = true;
                meshStale_ = houseChanged();
            }
            stuck = s.at;
        }
    }
    holdStick({0, 0});
    liftLook();
    // He ends standing where there is room to, once the crouch button is back from its last press.
    const bool stayDown = lowCeiling(feet(), kRisingRoom);
    for (int i = 0; i < options_.fps && crouched() != stayDown; ++i) {
        crouchTo(stayDown);
        step(1);
    }
    if (!goal || !arrived()) {
        const vec3 at = feet();
        const std::string before = last.door.empty() ? ""
                                   : last.triedIt ? fmt::format(", before {}, which did not open", last.door)
                                                  : fmt::format(", against {}", last.door);
        throw CommandError(
            fmt::format("the walk to {} stuck in {} at {}{}", name, roomAt(at), where(at), before));
    }
}

// ---- commands --------------------------------------------------------------------------------------

Json Rig::walk(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: walk OBJECT");
    waitForControls();
    walkTo(object(a[1]), a[1]);
    return Json().add("position", feet()).add("room", roomAt(feet() + vec3(0, kInTheRoom, 0)));
}

Json Rig::use(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: use OBJECT");
    return useThing(object(a[1]), a[1]);
}

Json Rig::useThing(const Object& target, const std::string& name) {
    const Args a{"use", name};
    waitForControls();
    // Shut in with it out of the walk's reach, a person still tries the hand from where he stands,
    // as through a cage's bars: the walk's answer stands only if the hand is not offered.
    std::optional<CommandError> noWalk;
    try {
        walkTo(target, a[1]);
    } catch (const CommandError& e) {
        const Goal g(target);
        const vec3 eye = mainCamera().transform().position(), nearest = g.closest(eye);
        if (glm::distance(eye, nearest) > kLookReach - 0.3f || !seen(target, eye, nearest)) throw;
        noWalk = e;
    }
    stepSeconds(kSettleSeconds);  // a stance change still moving the head would spoil the aim
    const Goal g(target);
    bool turned = false, onIt = false;
    auto lookFor = [&] {
        // Turn to each point in turn until the view meets the thing itself and not its neighbour.
        const vec3 eye = mainCamera().transform().position();
        std::vector<vec3> aims = aimsAt(g, eye);
        aims.push_back(g.mid);
        // A key or a hammer lying flat is a sliver seen from a stride away: the aim must be finer
        // than for a door.
        const vec3 size = g.hi - g.lo;
        const float thinnest = std::min({size.x, size.y, size.z});
        const float aimTolerance =
            std::clamp(kAimShare * thinnest / std::max(glm::distance(eye, g.mid), 0.1f), 0.012f, kCoarseAim);
        for (const vec3 aim : aims)
            for (const float tolerance : {kCoarseAim, aimTolerance}) {
                turned = turnTowards(aim, tolerance, 600) || turned;
                if ((onIt = looksAt(target))) return;
            }
    };
    lookFor();
    // The drawer above the one it lies in, pulled out too, hides it: push that one in and look again.
    for (int i = 0; i < kDoorTries && !onIt; ++i) {
        Object* front = frontInTheWay(*world_, target, mainCamera().transform().position(), g.mid);
        if (!front || !workDoor(*front)) break;
        stepSeconds(kSettleSeconds);
        lookFor();
    }
    auto standsOver = [&] {
        return g.hi.y < feet().y + kFloorThing && flatDistance(feet(), g.closest(feet())) < kFloorReach;
    };
    if (!onIt && standsOver()) {
        // Standing over a small thing on the floor: the view cannot tip down far enough to meet it.
        // Step back from it, as anyone would, and look again.
        holdStick({0, -kBackLean});
        for (int i = 0; i < options_.fps && standsOver(); ++i) step(1);
        holdStick({0, 0});
        stepSeconds(kSettleSeconds);
        lookFor();
    }
    if (!onIt && !crouched()) {
        // Something low, under an open drawer: stoop to look.
        for (int i = 0; i < options_.fps && !crouched(); ++i) {
            crouchTo(true);
            step(1);
        }
        stepSeconds(kSettleSeconds);
        lookFor();
    }
    // Met is met, even when the view was already on it and never had to turn.
    if (noWalk && (!onIt || !tapHand())) throw *noWalk;
    if (!onIt && !turned) throw CommandError(fmt::format("could not turn to face {}", a[1]));
    if (!onIt) throw CommandError(fmt::format("{} cannot be seen from {}", a[1], where(feet())));
    if (!noWalk && !tapHand()) throw CommandError(fmt::format("the hand is not offered for {}", a[1]));
    // A way out taken by this press has taken the player out of the house into its ending.
    if (!world_->find(names::Player)) return Json().add("gone", true);
    return Json().add("position", feet());
}

}  // namespace nl::rig
