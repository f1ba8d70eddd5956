// The character controller: our own collide-and-slide on capsule sweeps. A move is three passes:
// up by the step offset, along the ground, and down again, so that a ledge lower than the step is
// climbed; steep ground is treated as wall; an overlap left by something that moved into the capsule
// is pushed out first.

#include <algorithm>
#include <cmath>

#include "platform/physics/internal.h"

namespace nl {

CharacterController::CharacterController(float radius, float height, vec3 center)
    : radius_(radius), height_(height) {
    center_ = center;
}

CharacterController::~CharacterController() = default;

void CharacterController::setHeight(float h) {
    if (h == height_) return;
    height_ = h;
    shapeChanged();
}

void CharacterController::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

namespace {

struct SweepHit {
    float fraction = 1;
    vec3 normal{0}, point{0};
    Collider* collider = nullptr;
};

enum class Pass { Up, Side, Down };

/// One move of one controller: its capsule, what it may meet, and what it met.
class Walk {
public:
    Walk(PhysicsWorld::Internal& w, CharacterController& cc)
        : w_(w),
          cc_(cc),
          capsule_(std::max(cc.radius(), 1e-3f), std::max(cc.height() - 2 * cc.radius(), 0.0f)) {
        walkableY_ = std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 180.0f))) - 1e-4f;
        skin_ = std::max(cc.skinWidth, 1e-3f);
    }

    std::vector<ControllerHit> hits;
    unsigned flags = CharacterController::None;
    bool grounded = false;
    /// A down pass met ground too steep to stand on.
    bool landedSteep = false;

    bool walkable(vec3 n) const { return n.y >= walkableY_; }

    /// Pushes the capsule out of whatever overlaps it, deepest first.
    vec3 depenetrate(vec3 p) {
        for (int i = 0; i < 8; ++i) {
            btCollisionObject probe;
            probe.setCollisionShape(&capsule_);
            probe.setWorldTransform(bt(p, quat(1, 0, 0, 0)));
            Deepest deepest(*this, &probe);
            w_.solids.contactTest(&probe, deepest);
            if (deepest.depth <= 1e-4f) break;
            p += deepest.push * (deepest.depth + 1e-3f);
        }
        return p;
    }

    /// The first thing the capsule meets on its way from a to b.
    std::optional<SweepHit> sweep(vec3 a, vec3 b) {
        const vec3 d = b - a;
        if (glm::dot(d, d) < 1e-12f) return std::nullopt;
        Closest cb(*this, bt(a), bt(b), glm::normalize(d));
        w_.solids.convexSweepTest(&capsule_, bt(a, quat(1, 0, 0, 0)), bt(b, quat(1, 0, 0, 0)), cb);
        if (!cb.hasHit()) return std::nullopt;
        SweepHit h;
        h.fraction = cb.m_closestHitFraction;
        h.normal = glm::normalize(gl(cb.m_hitNormalWorld));
        h.point = gl(cb.m_hitPointWorld);
        h.collider = static_cast<Collider*>(cb.m_hitCollisionObject->getUserPointer());
        return h;
    }

    /// Moves by `motion`, sliding along what it meets. Returns where it ended.
    vec3 slide(vec3 p, vec3 motion, Pass pass) {
        const float wanted = glm::length(motion);
        if (wanted < 1e-7f) return p;
        const vec3 wantedDir = motion / wanted;
        vec3 remaining = motion;
        vec3 firstNormal{0};
        bool haveFirst = false;
        for (int i = 0; i < 6; ++i) {
            const float len = glm::length(remaining);
            if (len < 1e-6f) break;
            const vec3 dir = remaining / len;
            auto hit = sweep(p, p + remaining);
            if (!hit) {
                p += remaining;
                break;
            }
            // Stop a skin short of it, so the next sweep does not start touching.
            const float travel =
                std::max(hit->fraction * len - skin_ / std::max(-glm::dot(dir, hit->normal), 0.1f), 0.0f);
            p += dir * travel;
            note(*hit, dir, len);
            vec3 n = hit->normal;
            const bool ground = (walkable(n) && n.y > 0) || (pass == Pass::Down && edgeOfGround(*hit));
            if (pass == Pass::Down) {
                if (ground) {
                    grounded = true;
                    break;
                }
                flags |= CharacterController::Sides;
                landedSteep = true;
            } else if (pass == Pass::Up) {
                flags |= CharacterController::Above;
                break;
            } else if (!ground) {
                flags |= CharacterController::Sides;
                // Too steep to walk: a wall, which we may slide along but never climb.
                if (n.y > 0) {
                    n.y = 0;
                    if (glm::dot(n, n) < 1e-8f) break;
                    n = glm::normalize(n);
                }
            }
            remaining = (remaining - dir * travel);
            remaining -= n * glm::dot(remaining, n);
            // In a corner, slide along the crease of the two planes, or stop.
            if (haveFirst && glm::dot(remaining, firstNormal) < 0) {
                vec3 crease = glm::cross(firstNormal, n);
                if (glm::dot(crease, crease) < 1e-8f) break;
                crease = glm::normalize(crease);
                remaining = crease * glm::dot(remaining, crease);
            }
            // Never let the slide turn back against the wanted way: that is what jitters in corners.
            if (glm::dot(remaining, wantedDir) <= 1e-6f) break;
            firstNormal = n;
            haveFirst = true;
        }
        return p;
    }

    /// One move in three passes from a clear place: up by the step, along the ground, and down
    /// again by the step and the fall. `feet` is the capsule's half height.
    vec3 stride(vec3 clear, vec3 motion, float step, float feet, bool wasGrounded) {
        const vec3 along(motion.x, 0, motion.z);
        const float rise = std::max(motion.y, 0.0f), fall = std::max(-motion.y, 0.0f);
        edgeLimit = clear.y - feet + step + skin_;
        vec3 p = slide(clear, vec3(0, rise + step, 0), Pass::Up);
        const float stepped = std::clamp(p.y - clear.y - rise, 0.0f, step);
        p = slide(p, along, Pass::Side);
        // Going down a ramp or a stair we keep to the ground, if there is ground near enough. The
        // reach covers the drop of the steepest walkable ground under this stride, and the skin we
        // keep above the ground, which short strides at high frame rates would otherwise lose.
        const bool walking = glm::dot(along, along) > 0;
        const float snap =
            wasGrounded && rise == 0 && walking
                ? glm::length(along) * std::tan(glm::radians(std::min(cc_.slopeLimit, 50.0f))) + 2 * skin_
                : 0.0f;
        const vec3 beforeDown = p;
        p = slide(beforeDown, vec3(0, -(stepped + fall + snap), 0), Pass::Down);
        if (snap > 0 && !grounded) p = slide(beforeDown, vec3(0, -(stepped + fall), 0), Pass::Down);
        return p;
    }

    /// Standing still on the floor, or ending a fall a hair above it, is being on the ground.
    void settle(vec3 end) {
        if (!grounded)
            if (auto below = sweep(end, end - vec3(0, skin_ * 2 + 0.005f, 0));
                below && walkable(below->normal))
                grounded = true;
        if (grounded) flags |= CharacterController::Below;
    }

    float skin() const { return skin_; }
    /// The highest edge this move may stand on: a step above where it started.
    float edgeLimit = -INFINITY;

    /// Whether a steep touch is only the rounded bottom resting on the edge of walkable ground, as
    /// at the top of a stair or a ledge: the ground just beyond the edge says.
    bool edgeOfGround(const SweepHit& h) const {
        vec3 inward(-h.normal.x, 0, -h.normal.z);
        if (h.normal.y <= 0 || h.point.y > edgeLimit || glm::dot(inward, inward) < 1e-8f) return false;
        inward = glm::normalize(inward);
        const vec3 from = h.point + inward * 0.02f + vec3(0, 0.05f, 0);
        struct Below : btCollisionWorld::ClosestRayResultCallback {
            const Walk& walk;
            Below(const Walk& w, const btVector3& a, const btVector3& b)
                : ClosestRayResultCallback(a, b), walk(w) {}
            bool needsCollision(btBroadphaseProxy* p) const override {
                auto* c = static_cast<Collider*>(
                    static_cast<btCollisionObject*>(p->m_clientObject)->getUserPointer());
                return c && walk.meets(*c);
            }
        } below(*this, bt(from), bt(from - vec3(0, 0.1f, 0)));
        w_.solids.rayTest(below.m_rayFromWorld, below.m_rayToWorld, below);
        return below.hasHit() && walkable(glm::normalize(gl(below.m_hitNormalWorld)));
    }

private:
    bool meets(const Collider& c) const {
        if (&c == &cc_ || &c.object() == &cc_.object() || c.object().isChildOf(cc_.object())) return false;
        if (!(cc_.collisionMask & layerBit(c.object().layer() & 31))) return false;
        return w_.meets(cc_, c);
    }

    void note(const SweepHit& h, vec3 dir, float len) {
        if (!h.collider) return;
        for (auto& old : hits)
            if (old.collider == h.collider) return;
        ControllerHit hit;
        hit.collider = h.collider;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.moveDirection = dir;
        hit.moveLength = len;
        hits.push_back(hit);
    }

    struct Closest : btCollisionWorld::ClosestConvexResultCallback {
        Walk& walk;
        btVector3 dir;
        Closest(Walk& w, const btVector3& a, const btVector3& b, vec3 d)
            : ClosestConvexResultCallback(a, b), walk(w), dir(bt(d)) {}
        bool needsCollision(btBroadphaseProxy* p) const override {
            auto* c =
                static_cast<Collider*>(static_cast<btCollisionObject*>(p->m_clientObject)->getUserPointer());
            return c && walk.meets(*c);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
            const btVector3 n =
                normalInWorld ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Touching something we are moving away from, or along, is no hit.
            if (n.dot(dir) > -1e-4f) return m_closestHitFraction;
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
        }
    };

    struct Deepest : btCollisionWorld::ContactResultCallback {
        Walk& walk;
        const btCollisionObject* self;
        float depth = 0;
        vec3 push{0};
        Deepest(Walk& w, const btCollisionObject* s) : walk(w), self(s) {}
        bool needsCollision(btBroadphaseProxy* p) const override {
            auto* c =
                static_cast<Collider*>(static_cast<btCollisionObject*>(p->m_clientObject)->getUserPointer());
            return c && walk.meets(*c);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            const float d = -cp.getDistance();
            if (d > depth) {
                depth = d;
                // The normal points from the second object towards the first.
                push = gl(cp.m_normalWorldOnB) * (a->getCollisionObject() == self ? 1.0f : -1.0f);
            }
            return 0;
        }
    };

    PhysicsWorld::Internal& w_;
    CharacterController& cc_;
    btCapsuleShape capsule_;
    float walkableY_;
    float skin_;
};

}  // namespace

unsigned CharacterController::move(vec3 motion) {
    if (!isActiveAndEnabled()) return None;
    auto& w = physics(*this).internal();
    w.sync();
    const vec3 offset = center();
    const vec3 start = transform().position() + offset;
    const bool walking = motion.x != 0 || motion.z != 0;
    const float step = walking ? std::max(stepOffset, 0.0f) : 0.0f;
    const float feet = std::max(height_, 2 * radius_) / 2;

    Walk walk(w, *this);
    const vec3 clear = walk.depenetrate(start);
    vec3 end = walk.stride(clear, motion, step, feet, grounded_);
    Walk plain(w, *this);
    Walk* used = &walk;
    if (step > 0 && walk.landedSteep) {
        // The step put us on ground too steep to stand on: walk as if there were no step.
        end = plain.stride(clear, motion, 0, feet, grounded_);
        used = &plain;
    }
    used->settle(end);

    grounded_ = used->grounded;
    const float dt = clock().deltaTime();
    velocity_ = dt > 0 ? (end - start) / dt : vec3(0);
    transform().setPosition(end - offset);
    for (ControllerHit& hit : used->hits)
        if (hit.collider && hit.collider->alive())
            tellComponents(object(), [&](Component& c) { c.onControllerHit(hit); });
    return used->flags;
}

}  // namespace nl
