// Walking to things as a person would: a path on a mesh made for the player's body, followed with the
// stick and the look field, a tap on the hand button at a shut door, the crouch button under a low
// ceiling, and ladders climbed by walking into them. Nothing here moves the player but his fingers.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "house/door_watchers.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/climb_trigger.h"
#include "player/interact_inventory.h"
#include "player/joystick_holder.h"
#include "player/player_control.h"
#include "rig/rig.h"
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
// A door this close ahead is opened.
constexpr float kDoorNear = 1.7f;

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

}  // namespace

bool Rig::seen(const Object& target, vec3 eye, vec3 point) const {
    // A hair past the point, so that a point on its surface counts as met.
    const vec3 along = point - eye;
    if (glm::length(along) < 1e-3f) return true;
    const auto hit = physics(*world_).linecast(eye, point + glm::normalize(along) * 0.05f);
    return !hit || &hit->object() == &target || hit->object().isChildOf(target);
}

/// What a walk makes for: the box around the thing, and whether to go into it (a zone or a room) or
/// only within reach of it.
struct Rig::Goal {
    explicit Goal(const Object& o) : object(o) {
        if (const auto* room = o.get<nl::Room>()) {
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
    /// Feet at this place stand on top of it, as on a landing.
    bool standsOn(vec3 f) const {
        return !into && f.x >= lo.x && f.x <= hi.x && f.z >= lo.z && f.z <= hi.z && f.y >= hi.y - 0.2f;
    }

    const Object& object;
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

Navigation& Rig::walkingMesh(Fit fit) {
    if (meshStale_) {
        meshStale_ = false;
        for (auto& m : walkMeshes_) m.reset();
    }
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

bool Rig::shutByHand(const Object& part) {
    // Room doors, lockers and cupboard fronts answer the hand; grates, the steel door and the like
    // answer their levers and the power.
    if (const auto* door = part.get<OpenCloseDoors>()) return !door->DoorOpen;
    if (const auto* front = part.get<ClosetSystem>()) return !front->Opened;
    return false;
}

bool Rig::openDoor(Object& door) {
    holdStick({0, 0});
    if (!turnTowards(Goal(door).mid, 0.08f, 240) || !tapHand()) return false;
    stepSeconds(1.5f);  // while it swings
    return true;
}

void Rig::followLeg(const std::vector<vec3>& points, bool climb, const std::function<bool()>& arrived) {
    const int stallFrames = static_cast<int>(kStallSeconds * static_cast<float>(options_.fps));
    const int patience = options_.fps * 40;
    int doorTries = 0;
    std::string lastDoor;  // the last one met, to say so if the walk sticks at it
    bool triedIt = false;
    auto tryDoor = [&](Object* door) {
        if (!door) return false;
        lastDoor = door->path();
        triedIt = shutByHand(*door);
        if (!triedIt || doorTries >= kDoorTries) return false;
        ++doorTries;
        return openDoor(*door);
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
            if (tryDoor(doorAhead(to, stalled ? kDoorNear * 1.5f : kDoorNear))) {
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
    for (const float y : {lo.y + 0.2f, mid.y})
        for (int i = 0; i <= 4; ++i)
            for (int k = 0; k <= 4; ++k)
                consider({glm::mix(lo.x, hi.x, i / 4.0f), y, glm::mix(lo.z, hi.z, k / 4.0f)}, 1.5f);
    for (const float y : {lo.y, mid.y})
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
        if (g.into) return glm::distance(g.closest(body), body) * 10 + centred + cramped * 0.1f;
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
    std::sort(found.begin(), found.end(), [&](vec3 a, vec3 b) { return score(a) < score(b); });
    return found;
}

void Rig::walkTo(const Object& target, const std::string& name) {
    // The mesh is kept for the scene; but boards come off and things are moved, so a mesh that finds
    // no way is made again once before the walk gives up.
    const bool freshMesh = !walkMeshes_[1] || meshStale_;
    auto noWay = [&](const std::string& why) {
        if (freshMesh) throw CommandError(why);
        meshStale_ = true;
        walkTo(target, name);
    };
    if (!walkingMesh(Fit::Tight).ready()) throw CommandError("the house has no floor to walk on");
    const Goal g(target);
    const std::vector<vec3> places = placesNear(g);
    if (places.empty()) return noWay(fmt::format("{} stands where nobody can walk", name));

    std::optional<vec3> goal;
    auto arrived = [&] {
        if (g.into) return g.holds(player().transform().position()) || g.holds(feet() + vec3(0, 0.3f, 0));
        const vec3 eye = mainCamera().transform().position(), nearest = g.closest(eye);
        if (g.standsOn(*goal)) return near(feet(), *goal, kCornerReach);
        if (near(feet(), *goal, kCornerReach) && glm::distance(eye, nearest) < kHandReach) return true;
        // Near enough, and nothing in between: no need to go on to the place chosen.
        return glm::distance(eye, nearest) < kCloseReach && seen(target, eye, nearest);
    };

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
        for (std::size_t i = 0; i < places.size() && i < 12; ++i) {
            const vec3 place = places[i];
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

    std::optional<vec3> stuck;
    Stalled last{};
    bool remade = freshMesh;
    for (int attempt = 0; attempt <= kReplans; ++attempt) {
        if (goal && arrived()) break;
        const vec3 from = feet();
        const auto legs = plan(from);
        if (!legs) return noWay(fmt::format("no way from {} {} to {}", roomAt(from), where(from), name));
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
                meshStale_ = true;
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
    walkTo(object(a[1]), a[1]);
    return Json().add("position", feet()).add("room", roomAt(feet()));
}

Json Rig::use(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: use OBJECT");
    const Object& target = object(a[1]);
    walkTo(target, a[1]);
    stepSeconds(kSettleSeconds);  // a stance change still moving the head would spoil the aim
    const Goal g(target);
    bool turned = false, onIt = false;
    auto lookFor = [&] {
        // Turn to each point in turn until the view meets the thing itself and not its neighbour.
        std::vector<vec3> aims = aimsAt(g, mainCamera().transform().position());
        aims.push_back(g.mid);
        for (const vec3 aim : aims) {
            turned = turnTowards(aim, 0.03f, 600) || turned;
            if ((onIt = looksAt(target))) return;
        }
    };
    lookFor();
    if (!onIt && !crouched()) {
        // Something low, under an open drawer: stoop to look.
        for (int i = 0; i < options_.fps && !crouched(); ++i) {
            crouchTo(true);
            step(1);
        }
        stepSeconds(kSettleSeconds);
        lookFor();
    }
    if (!turned) throw CommandError(fmt::format("could not turn to face {}", a[1]));
    if (!onIt) throw CommandError(fmt::format("{} cannot be seen from {}", a[1], where(feet())));
    if (!tapHand()) throw CommandError(fmt::format("the hand is not offered for {}", a[1]));
    return Json().add("position", feet());
}

}  // namespace nl::rig
