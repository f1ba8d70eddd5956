// Rays, sweeps and overlap tests. None of them meets a zone (zones live in a world of their own) nor
// a collider the ray starts inside; all of them see objects where they stand now.

#include <algorithm>

#include "platform/physics/internal.h"

namespace nl {

// Runs the physics world's spatial queries against the solids world and turns Bullet's answers
// into colliders and hits. Each query first calls sync, directly or through raycast, so that
// Bullet holds the objects' present poses before anything is tested. Bullet then offers candidates
// to a callback, whose needsCollision drops them by layer, and for rays and sweeps by what the
// start already touches, before the exact test. Results lead back to their Collider through the
// Bullet object's user pointer. This contact test counts any reported point as touching, and
// sphereCast uses it to leave out what the ball overlaps at its start.
bool overlaps(btCollisionWorld& world, btCollisionObject& probe, btCollisionObject& other) {
    struct Any : btCollisionWorld::ContactResultCallback {
        bool hit = false;
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            hit = true;
            return 0;
        }
    } any;
    world.contactPairTest(&probe, &other, any);
    return any.hit;
}

namespace {

// The cast holds only in a world whose objects carry a Collider as user pointer. In the simulation
// a user pointer may be a RigidBody instead, so this must not be used there.
Collider* colliderAt(const btBroadphaseProxy* p) {
    return static_cast<Collider*>(static_cast<const btCollisionObject*>(p->m_clientObject)->getUserPointer());
}

// The & 31 keeps the shift within the mask's 32 bits. With kDefaultLayers bit 2 is clear, so a
// collider on layer 2 fails and one on layer 3 passes.
bool inMask(const Collider& c, LayerMask mask) {
    return (mask & layerBit(c.object().layer() & 31)) != 0;
}

RayHit makeHit(Collider& c, vec3 point, vec3 normal, float distance) {
    RayHit h;
    h.collider = &c;
    h.rigidBody = c.attachedRigidBody();
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    return h;
}

/// The nearest hit on each collider along a ray.
struct RayHits : btCollisionWorld::RayResultCallback {
    vec3 origin, dir;
    float length;
    LayerMask mask;
    bool nearestOnly;
    std::vector<RayHit> hits;

    RayHits(vec3 o, vec3 d, float len, LayerMask m, bool nearest)
        : origin(o), dir(d), length(len), mask(m), nearestOnly(nearest) {}

    bool needsCollision(btBroadphaseProxy* p) const override {
        // The layer test comes first because it is cheaper than the shape test. containsPoint is
        // false for a mesh, so a ray starting within one can still hit its triangles.
        Collider* c = colliderAt(p);
        return c && inMask(*c, mask) && !containsPoint(*c, origin);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        auto* c = static_cast<Collider*>(r.m_collisionObject->getUserPointer());
        // Bullet may give the normal in the object's own frame; the object's rotation then turns
        // it into world space.
        const vec3 n =
            gl(normalInWorld ? r.m_hitNormalLocal
                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        // The fraction runs from 0 to 1 over the whole ray: 0.25 of a ray 8 long is a distance of
        // 2. This relies on dir being of unit length.
        const float d = r.m_hitFraction * length;
        RayHit h = makeHit(*c, origin + dir * d, glm::normalize(n), d);
        // A mesh can report several triangles on one ray, so a collider already listed only has
        // its hit replaced by a nearer one.
        auto same = std::find_if(hits.begin(), hits.end(), [&](const RayHit& o) { return o.collider == c; });
        if (same == hits.end())
            hits.push_back(h);
        else if (d < same->distance)
            *same = h;
        // Lowering the fraction makes Bullet ignore whatever lies farther along. When all hits are
        // wanted it stays at 1, since lowering it would lose the colliders behind the first.
        if (nearestOnly) m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
};

/// Longest ray worth casting: far beyond the house, and finite, which Bullet needs.
constexpr float kFarthest = 1e4f;

// Shortens the caller's maxDistance in place, so an infinite ray becomes 10000 long. Directions no
// longer than about 1e-6 are refused, because normalising them would divide by almost zero.
bool validRay(vec3 dir, float& maxDistance) {
    maxDistance = std::min(maxDistance, kFarthest);
    return maxDistance > 0 && glm::dot(dir, dir) > 1e-12f;
}

}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(vec3 origin, vec3 direction, float maxDistance,
                                            LayerMask mask) const {
    if (!validRay(direction, maxDistance)) return std::nullopt;
    internal_->sync();
    const vec3 dir = glm::normalize(direction);
    RayHits hits(origin, dir, maxDistance, mask, true);
    internal_->solids.rayTest(bt(origin), bt(origin + dir * maxDistance), hits);
    if (hits.hits.empty()) return std::nullopt;
    // Candidates need not come nearest first: a hit at 6 may be listed before one at 2 cuts the
    // ray shorter. Both are then in the list, so the smallest distance has to be picked.
    return *std::min_element(hits.hits.begin(), hits.hits.end(),
                             [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
}

std::vector<RayHit> PhysicsWorld::raycastAll(vec3 origin, vec3 direction, float maxDistance,
                                             LayerMask mask) const {
    if (!validRay(direction, maxDistance)) return {};
    internal_->sync();
    const vec3 dir = glm::normalize(direction);
    RayHits hits(origin, dir, maxDistance, mask, false);
    internal_->solids.rayTest(bt(origin), bt(origin + dir * maxDistance), hits);
    std::stable_sort(hits.hits.begin(), hits.hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits.hits;
}

std::optional<RayHit> PhysicsWorld::linecast(vec3 a, vec3 b, LayerMask mask) const {
    // When a and b coincide, the length is 0 and validRay refuses it, so the answer is no hit.
    return raycast(a, b - a, glm::length(b - a), mask);
}

namespace {

/// Every collider in the mask that a shape at a pose touches, each once, in the order found.
std::vector<Collider*> touching(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose,
                                LayerMask mask, bool firstOnly) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    struct Found : btCollisionWorld::ContactResultCallback {
        btCollisionObject* self;
        LayerMask mask;
        bool firstOnly;
        std::vector<Collider*> out;
        bool needsCollision(btBroadphaseProxy* p) const override {
            // Once one collider is found the other candidates are skipped, which is enough for a
            // yes or no.
            if (firstOnly && !out.empty()) return false;
            Collider* c = colliderAt(p);
            return c && inMask(*c, mask);
        }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // Bullet may pass the probe as either side of the pair, so the other side is found by
            // comparing with self.
            const btCollisionObject* other =
                a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
            auto* c = static_cast<Collider*>(other->getUserPointer());
            // One pair can yield several contact points, hence the search before adding.
            if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
            return 0;
        }
    } found;
    found.self = &probe;
    found.mask = mask;
    found.firstOnly = firstOnly;
    world.contactTest(&probe, found);
    return found.out;
}

}  // namespace

std::optional<RayHit> PhysicsWorld::sphereCast(vec3 origin, float radius, vec3 direction, float maxDistance,
                                               LayerMask mask) const {
    if (!validRay(direction, maxDistance) || radius <= 0) return std::nullopt;
    auto& w = *internal_;
    w.sync();
    const vec3 dir = glm::normalize(direction);
    btSphereShape ball(radius);
    btCollisionObject start;
    start.setCollisionShape(&ball);
    start.setWorldTransform(bt(origin, quat(1, 0, 0, 0)));

    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        btCollisionWorld* world;
        btCollisionObject* start;
        LayerMask mask;
        Sweep(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b) {}
        // Asked for each candidate during the sweep, so world, start and mask must be set before
        // convexSweepTest runs. The costly overlap test comes last, after the mask.
        bool needsCollision(btBroadphaseProxy* p) const override {
            Collider* c = colliderAt(p);
            // What the ball already overlaps where it starts is never met.
            return c && inMask(*c, mask) &&
                   !overlaps(*world, *start, *static_cast<btCollisionObject*>(p->m_clientObject));
        }
    } sweep(bt(origin), bt(origin + dir * maxDistance));
    sweep.world = &w.solids;
    sweep.start = &start;
    sweep.mask = mask;
    w.solids.convexSweepTest(&ball, bt(origin, quat(1, 0, 0, 0)),
                             bt(origin + dir * maxDistance, quat(1, 0, 0, 0)), sweep);
    if (!sweep.hasHit()) return std::nullopt;
    auto* c = static_cast<Collider*>(sweep.m_hitCollisionObject->getUserPointer());
    // The distance is how far the ball's centre travels, not how far away the point is: a ball of
    // radius 0.5 sent straight at a wall 3 away gives about 2.5.
    return makeHit(*c, gl(sweep.m_hitPointWorld), glm::normalize(gl(sweep.m_hitNormalWorld)),
                   sweep.m_closestHitFraction * maxDistance);
}

bool PhysicsWorld::checkSphere(vec3 center, float radius, LayerMask mask) const {
    internal_->sync();
    // A zero or negative radius becomes a tiny ball, making this nearly a point test, whereas
    // sphereCast answers such a radius with no hit.
    btSphereShape ball(std::max(radius, 1e-4f));
    return !touching(internal_->solids, ball, bt(center, quat(1, 0, 0, 0)), mask, true).empty();
}

std::vector<Collider*> PhysicsWorld::overlapSphere(vec3 center, float radius, LayerMask mask) const {
    internal_->sync();
    btSphereShape ball(std::max(radius, 1e-4f));
    return touching(internal_->solids, ball, bt(center, quat(1, 0, 0, 0)), mask, false);
}

std::vector<Collider*> PhysicsWorld::overlapBox(vec3 center, vec3 halfExtents, quat rotation,
                                                LayerMask mask) const {
    internal_->sync();
    // Each axis is raised separately, so a flat box of half extents (1, 0, 1) keeps its width and
    // only gains a sliver of thickness.
    btBoxShape box(bt(glm::max(halfExtents, vec3(1e-4f))));
    return touching(internal_->solids, box, bt(center, rotation), mask, false);
}

}  // namespace nl
