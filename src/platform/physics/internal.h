#pragma once
// What the physics module keeps beside each collider, body and joint, and the three Bullet worlds it
// runs: the simulation, the solid shapes that queries and the controller meet, and the trigger zones.
// Only the physics sources include this.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/physics/physics.h"

namespace nl {

inline btVector3 bt(vec3 v) {
    return {v.x, v.y, v.z};
}
inline vec3 gl(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion bt(quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline quat gl(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform bt(vec3 p, quat q) {
    return btTransform(bt(q), bt(p));
}

/// Counts every body that joins or leaves a simulation, so an answer about which body carries a
/// collider can be kept until either this or the collider's place in the tree changes.
inline std::uint64_t bodiesChanged = 1;

// What a Bullet object stands for: its user pointer is the Collider or the RigidBody.
enum Stands : int { ForNothing = 0, ForCollider = 1, ForBody = 2 };

struct Collider::Internal {
    Internal(Collider& c, std::uint64_t serial);
    Collider& self;
    std::uint64_t serial;
    enum class Kind { Box, Sphere, Capsule, Controller, Mesh } kind;
    std::unique_ptr<btCollisionShape> shape;
    // A mesh's triangles, scaled, kept alive for its shape.
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    /// Where queries, the controller and trigger tests meet it.
    btCollisionObject probe;
    /// Its part in the simulation when no body carries it.
    std::unique_ptr<btCollisionObject> solid;
    /// The body whose compound holds it.
    RigidBody* body = nullptr;
    bool registered = false;
    bool inProbeWorld = false;
    bool probeIsTrigger = false;
    bool shapeDirty = true;
    std::uint64_t seenVersion = 0;
    /// The transform version last looked at when finding what moved, and the collider's place in
    /// the order of binding, which that search keeps. `queued`: waiting in the moved list.
    std::uint64_t watchSeen = 0, bindOrder = 0;
    bool queued = false;
    vec3 builtScale{0};
    btTransform pose = btTransform::getIdentity();
    /// What the probe touched at the last trigger search, while it was a mover: zones, and for a
    /// zone solid things too. Kept as long as neither side changes, so a door at rest costs nothing.
    std::vector<Collider*> touching;
    bool touchingKnown = false;
    bool wasMover = false, wasFree = false;
    /// In the busy list (a mover that moves by itself or touches something); in the search queue.
    bool busy = false, toSearch = false;
    /// Its place in the order of becoming a mover, which the searches keep.
    std::uint64_t moverOrder = 0;
    /// What it was built into: the serials of the fixed things it touched at its first search, made
    /// while it could not move by itself either (a door's frame and walls, the drawers beside one).
    /// While neither side can move by itself they never meet, however the door swings.
    std::vector<std::uint64_t> builtInto;
    bool searched = false;
    // Answers kept while the collider's transform version (which any move or change of parent
    // renews) and the count they were taken at stay the same; the carrier's while no parent
    // changes anywhere.
    std::uint64_t carrierVersion = 0, carrierCount = 0;
    Ref<RigidBody> carrier;
    std::uint64_t moverVersion = 0, moverCount = 0;
    bool mover = false;
    std::uint64_t freeVersion = 0, freeCount = 0;
    bool free = false;
};

struct RigidBody::Internal {
    Internal(RigidBody& b, std::uint64_t serial) : self(b), serial(serial) {}
    RigidBody& self;
    std::uint64_t serial;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> parts;  // in the compound's child order
    bool inWorld = false;
    std::uint64_t seenVersion = 0;
    /// As for colliders: the version last looked at, the place in the order of joining, and waiting
    /// in the moved list.
    std::uint64_t watchSeen = 0, joinOrder = 0;
    bool queued = false;
    vec3 pendingVelocity{0}, pendingAngular{0};
    /// Pose and velocity when the last step began: for sweeps against triggers and for hit speeds.
    btTransform stepStart = btTransform::getIdentity();
    vec3 stepStartVelocity{0};
    bool sweepable = false;
    /// A kinematic body's own velocity over the last step, for what lies on it.
    vec3 carryVelocity{0}, carryAngular{0};
};

struct Joint::Internal {
    explicit Internal(Joint& j) : self(j) {}
    Joint& self;
    std::unique_ptr<btConeTwistConstraint> constraint;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
    /// Joins the two bodies once both are in the simulation.
    bool tryBuild(btDiscreteDynamicsWorld& w);
    void drop(btDiscreteDynamicsWorld& w);
};

class LayerDispatcher : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration* config, PhysicsWorld::Internal& w)
        : btCollisionDispatcher(config), world_(w) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    PhysicsWorld::Internal& world_;
};

/// One contact between two colliders that the components hear about.
struct PairTouch {
    // The raw pointers outlive the references by the rest of the frame, so a side that was just
    // destroyed can still be named in the other side's leaving event.
    Collider* pa = nullptr;
    Collider* pb = nullptr;
    Ref<Collider> a, b;
    // Collisions only: where and how hard, as seen by a.
    vec3 point{0}, normal{0}, relativeVelocity{0};
    bool fresh = true;  // found in this step
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;
/// A pair found touching in one step, the lower serial first; for collisions also where and how
/// hard, as seen by a.
struct Met {
    PairKey key;
    Collider* a = nullptr;
    Collider* b = nullptr;
    vec3 point{0}, normal{0}, relativeVelocity{0};
};
/// The pairs found touching in one step, in key order, each once.
using Found = std::vector<Met>;

struct PhysicsWorld::Internal {
    explicit Internal(PhysicsWorld& pw);
    ~Internal();

    PhysicsWorld& pw;
    btDefaultCollisionConfiguration config;
    LayerDispatcher dispatcher{&config, *this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    // Queries, sweeps and trigger tests never make pairs, so these broadphases keep none.
    btNullPairCache solidPairs, triggerPairs;
    btDbvtBroadphase solidPhase{&solidPairs}, triggerPhase{&triggerPairs};
    btCollisionWorld solids{&dispatcher, &solidPhase, &config};
    btCollisionWorld triggers{&dispatcher, &triggerPhase, &config};

    std::uint64_t nextSerial = 1;
    std::vector<Collider*> colliders;  // registered, in the order they came
    /// The colliders that were movers at the last trigger search, and those whose standing as movers
    /// may have changed since (moved, reparented, placed or taken out of the probe worlds). When
    /// `moversChanged` moves on, every collider is asked again.
    std::vector<Collider*> moverList, recheck;
    /// Of the movers, those that move by themselves or touch something, and those whose touches must
    /// be searched afresh.
    std::vector<Collider*> busy, toSearch;
    std::uint64_t recheckedAllAt = 0;
    std::vector<RigidBody*> bodies;  // in the simulation, in the order they joined
    /// The transforms of registered colliders and bodies tell us when they move, so that finding
    /// what moved costs what moved, not the size of the house.
    struct Followed {
        std::vector<Collider*> colliders;
        std::vector<RigidBody*> bodies;
    };
    struct Journal final : Transform::Follower {
        explicit Journal(Internal& w) : w(w) {}
        void moved(Transform& t) override { w.heardMove(t); }
        Internal& w;
    };
    Journal journal{*this};
    std::unordered_map<const Transform*, Followed> followed;
    /// Transforms that told of a move since they last heard back; what moved with them, to be
    /// looked at (colliders in refreshMoved, bodies in sync).
    std::vector<Transform*> told;
    std::vector<Collider*> movedColliders;
    std::vector<RigidBody*> movedBodies;
    std::uint64_t nextOrder = 1;
    std::vector<Joint::Internal*> joints;
    /// Colliders to be placed again in Bullet: new, reshaped, or moved onto or off a body.
    std::vector<Collider*> pendingBind;

    std::array<LayerMask, 32> layerMatrix;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ignored;
    std::unordered_set<std::uint64_t> moverObjects;
    /// Objects of bodies and controllers, gathered again before a round of trigger tests whenever
    /// `moversChanged` has moved on since; of those, the ones that move by themselves: loose bodies
    /// and controllers.
    std::unordered_set<const Object*> moverRoots, freeRoots;
    std::uint64_t moversChanged = 1, moverRootsAt = 0;

    /// Colliders placed, moved, reshaped or turned into or out of movers since the last trigger
    /// search; `stale` also holds those that left, only to be compared, never followed.
    std::unordered_set<Collider*> shifted;
    std::unordered_set<const Collider*> stale;

    std::map<PairKey, PairTouch> triggerTouches, collisionTouches;
    /// Counts pairs struck from the known touches, so a delivery can tell its places there still hold.
    std::uint64_t partings = 0;
    /// A shape moved within its object: every collider is looked at once more.
    bool posesStale = true;
    int delivering = 0;
    bool unloading = false;
    std::uint64_t sceneCount = 0;
    std::vector<std::function<void()>> pendingExits;

    // Bringing Bullet up to date with the objects.
    void sync();
    void rebind();
    void bindCollider(Collider& c);
    void unbindCollider(Collider& c);
    void buildShape(Collider& c);
    void refreshPose(Collider& c);
    void askColliders(RigidBody& b);
    void buildBody(RigidBody& b);
    void rebuildCompound(RigidBody& b);
    void removeBody(RigidBody& b);
    void syncBody(RigidBody& b);
    void applySettings(RigidBody& b);
    void refreshMoved();
    void follow(Collider& c);
    void unfollow(Collider& c);
    void follow(RigidBody& b);
    void unfollow(RigidBody& b);
    void heardMove(Transform& t);
    void hearBack();
    RigidBody* bodyFor(const Collider& c) const;
    void wakeAround(const btCollisionObject& o);

    // The step.
    void carryRiders(float dt);
    void stopAtWalls();
    void writeBack();
    void findTriggerTouches(Found& out);
    void shift(Collider& c);
    void markBusy(Collider& c);
    void searchTouching(Collider& c);
    void recheckNear(Collider& x);
    void findCollisionTouches(Found& out);
    void deliver(const Found& current, std::map<PairKey, PairTouch>& known, bool triggers);
    void parted(Collider& c);
    void tell(Collider& side, Collider& other, int kind, bool trigger, const PairTouch& t, bool sideIsA);
    void flushExits();

    // Rules.
    bool layersMeet(int a, int b) const { return (layerMatrix[a & 31] & layerBit(b & 31)) != 0; }
    bool ignoredPair(const Collider& a, const Collider& b) const;
    bool meets(const Collider& a, const Collider& b) const;
    void findMovers();
    bool isMover(const Collider& c) const;
    /// Moves by itself: walks, falls, rolls or is carried by what does. A door or a drawer is moved
    /// only by its clips.
    bool isFree(const Collider& c) const;
    /// Neither side moves by itself, and one was built into the other.
    bool builtTogether(const Collider& a, const Collider& b) const;
    Collider* colliderOf(const btCollisionObject* o, int childIndex) const;
};

inline bool isController(const Collider& c) {
    return c.internal() ? c.internal()->kind == Collider::Internal::Kind::Controller
                        : dynamic_cast<const CharacterController*>(&c) != nullptr;
}
inline bool isMesh(const Collider& c) {
    return c.internal() ? c.internal()->kind == Collider::Internal::Kind::Mesh
                        : dynamic_cast<const MeshCollider*>(&c) != nullptr;
}

/// The collider's shape pose in the world, from its object's transform now.
btTransform shapePose(const Collider& c);
/// Whether the world point lies inside the collider's shape (never for a mesh).
bool containsPoint(const Collider& c, vec3 p);
/// Calls f for every component of the object while it is active, disabled ones too; given an event
/// of detail::Steps, only for those whose class has a body for it.
template <class F>
void tellComponents(Object& o, F&& f, unsigned wanted = 0) {
    if (!o.alive() || o.destroyed() || !o.activeInHierarchy()) return;
    if (wanted && !o.mayHandle(wanted)) return;
    // Only those there when the news came hear it: a listener may add more, which go at the end of
    // the list, while one destroyed stays in it, dead, until the frame is over.
    const std::size_t n = o.components().size();
    for (std::size_t i = 0; i < n; ++i) {
        Component& c = *o.components()[i];
        if ((!wanted || c.handles(wanted)) && c.alive()) f(c);
    }
}

/// Whether a shape placed at a pose touches one collider, by the full contact test.
bool overlaps(btCollisionWorld& world, btCollisionObject& probe, btCollisionObject& other);

/// Within a tenth of a millimetre and a tenth of a degree. Tighter than that, the rounding of a
/// pose carried through its parent's frame and back would tell of moves that never happened.
inline bool nearlyEqual(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-8f &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < 1e-6f;
}

}  // namespace nl
