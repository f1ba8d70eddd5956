// The physics system: keeping Bullet in step with the objects, the simulation step, and the contact
// events that follow it.

#include <algorithm>
#include <cmath>

#include "platform/physics/internal.h"

namespace nl {

namespace {

constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask =
    btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);

/// So many colliders bound at once are a new scene (or most of one).
constexpr std::size_t kRebuildTrees = 64;

int layerOf(const btCollisionObject* o) {
    if (o->getUserIndex() == ForCollider)
        return static_cast<Collider*>(o->getUserPointer())->object().layer();
    if (o->getUserIndex() == ForBody) return static_cast<RigidBody*>(o->getUserPointer())->object().layer();
    return 0;
}

bool stands(const btCollisionObject* o, const Collider& c) {
    auto* in = c.internal();
    if (!in) return false;
    if (in->solid.get() == o || &in->probe == o) return true;
    return in->body && in->body->internal()->body.get() == o;
}

}  // namespace

bool LayerDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    if (!world_.layersMeet(layerOf(a), layerOf(b))) return false;
    for (auto& [x, y] : world_.ignored) {
        if (!x || !y) continue;
        if ((stands(a, *x) && stands(b, *y)) || (stands(a, *y) && stands(b, *x))) return false;
    }
    return true;
}

PhysicsWorld::Internal::Internal(PhysicsWorld& pw) : pw(pw) {
    layerMatrix.fill(kAllLayers);
    dynamics.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Internal::~Internal() {
    for (Joint::Internal* j : joints) j->drop(dynamics);
}

PhysicsWorld::PhysicsWorld(World& world) : System(world), internal_(std::make_unique<Internal>(*this)) {
    layerNames_[0] = "Default";
    internal_->dynamics.setGravity(bt(gravity_));
}

PhysicsWorld::~PhysicsWorld() = default;

// ---- rules -----------------------------------------------------------------------------------------

void PhysicsWorld::setLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) layerNames_[layer] = std::move(name);
}

int PhysicsWorld::layerNamed(std::string_view name) const {
    for (int i = 0; i < 32; ++i)
        if (!layerNames_[i].empty() && layerNames_[i] == name) return i;
    return -1;
}

LayerMask PhysicsWorld::mask(std::initializer_list<std::string_view> names) const {
    LayerMask m = 0;
    for (auto n : names)
        if (int l = layerNamed(n); l >= 0) m |= layerBit(l);
    return m;
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto& m = internal_->layerMatrix;
    if (ignore) {
        m[a] &= ~layerBit(b);
        m[b] &= ~layerBit(a);
    } else {
        m[a] |= layerBit(b);
        m[b] |= layerBit(a);
    }
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    auto& list = internal_->ignored;
    std::erase_if(list, [&](auto& p) {
        return !p.first || !p.second || (p.first == &a && p.second == &b) ||
               (p.first == &b && p.second == &a);
    });
    if (ignore) list.emplace_back(Ref<Collider>(a), Ref<Collider>(b));
}

void PhysicsWorld::setGravity(vec3 g) {
    gravity_ = g;
    internal_->dynamics.setGravity(bt(g));
    for (RigidBody* b : internal_->bodies)
        if (b->internal()->body && !b->useGravity()) b->internal()->body->setGravity(btVector3(0, 0, 0));
}

void PhysicsWorld::setMover(Object& o, bool mover) {
    ++internal_->moversChanged;
    if (mover)
        internal_->moverObjects.insert(o.id());
    else
        internal_->moverObjects.erase(o.id());
}

bool PhysicsWorld::Internal::ignoredPair(const Collider& a, const Collider& b) const {
    for (auto& [x, y] : ignored)
        if ((x == &a && y == &b) || (x == &b && y == &a)) return true;
    return false;
}

bool PhysicsWorld::Internal::meets(const Collider& a, const Collider& b) const {
    return layersMeet(a.object().layer(), b.object().layer()) && !ignoredPair(a, b);
}

void PhysicsWorld::Internal::findMovers() {
    if (moverRootsAt == moversChanged) return;
    moverRootsAt = moversChanged;
    moverRoots.clear();
    freeRoots.clear();
    for (RigidBody* b : bodies) {
        moverRoots.insert(&b->object());
        if (!b->isKinematic()) freeRoots.insert(&b->object());
    }
    for (Collider* c : colliders)
        if (isController(*c)) moverRoots.insert(&c->object()), freeRoots.insert(&c->object());
}

bool PhysicsWorld::Internal::isMover(const Collider& c) const {
    auto& in = *c.internal_;
    if (in.moverVersion == c.transform().version() && in.moverCount == moversChanged) return in.mover;
    in.mover = false;
    for (const Object* o = &c.object(); o && !in.mover; o = o->parent())
        in.mover = moverRoots.count(o) || moverObjects.count(o->id());
    in.moverVersion = c.transform().version();
    in.moverCount = moversChanged;
    return in.mover;
}

bool PhysicsWorld::Internal::isFree(const Collider& c) const {
    auto& in = *c.internal_;
    if (in.freeVersion == c.transform().version() && in.freeCount == moversChanged) return in.free;
    in.free = false;
    for (const Object* o = &c.object(); o && !in.free; o = o->parent())
        in.free = freeRoots.count(o) || moverObjects.count(o->id());
    in.freeVersion = c.transform().version();
    in.freeCount = moversChanged;
    return in.free;
}

bool PhysicsWorld::Internal::builtTogether(const Collider& a, const Collider& b) const {
    auto in = [](const Collider& x, const Collider& y) {
        const auto& built = x.internal_->builtInto;
        return std::binary_search(built.begin(), built.end(), y.internal_->serial);
    };
    if (!in(a, b) && !in(b, a)) return false;
    return !isFree(a) && !isFree(b);
}

Collider* PhysicsWorld::Internal::colliderOf(const btCollisionObject* o, int childIndex) const {
    if (o->getUserIndex() == ForCollider) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() == ForBody) {
        auto& parts = static_cast<RigidBody*>(o->getUserPointer())->internal()->parts;
        if (parts.empty()) return nullptr;
        return parts[childIndex >= 0 && std::size_t(childIndex) < parts.size() ? childIndex : 0];
    }
    return nullptr;
}

RigidBody* PhysicsWorld::Internal::bodyFor(const Collider& c) const {
    // Zones follow their objects; meshes and the controller never ride in a body.
    if (c.isTrigger() || isMesh(c) || isController(c)) return nullptr;
    RigidBody* b = c.attachedRigidBody();
    return b && b->internal() && b->internal()->inWorld ? b : nullptr;
}

// ---- keeping Bullet in step ------------------------------------------------------------------------

void PhysicsWorld::Internal::bindCollider(Collider& c) {
    auto& in = *c.internal_;
    if (in.registered) return;
    in.registered = true;
    in.shapeDirty = true;
    if (isController(c)) ++moversChanged;
    colliders.push_back(&c);
    in.bindOrder = nextOrder++;
    in.watchSeen = 0;
    follow(c);
    recheck.push_back(&c);
    pendingBind.push_back(&c);
}

void PhysicsWorld::Internal::unbindCollider(Collider& c) {
    auto& in = *c.internal_;
    if (!in.registered) return;
    in.registered = false;
    if (isController(c)) ++moversChanged;
    std::erase(colliders, &c);
    unfollow(c);
    std::erase(moverList, &c);
    if (in.busy) std::erase(busy, &c);
    if (in.toSearch) std::erase(toSearch, &c);
    in.busy = in.toSearch = false;
    std::erase(recheck, &c);
    std::erase(pendingBind, &c);
    // Whoever remembers touching it forgets at the next search; until then it is only compared.
    shifted.erase(&c);
    stale.insert(&c);
    in.touching.clear();
    in.touchingKnown = false;
    in.wasMover = false;
    if (in.inProbeWorld) (in.probeIsTrigger ? triggers : solids).removeCollisionObject(&in.probe);
    in.inProbeWorld = false;
    if (in.solid) dynamics.removeCollisionObject(in.solid.get());
    in.solid.reset();
    // A body must let go of the shape at once: the collider may be freed before the next step.
    if (RigidBody* b = in.body) {
        in.body = nullptr;
        rebuildCompound(*b);
    }
}

void PhysicsWorld::Internal::rebind() {
    std::vector<Collider*> todo;
    todo.swap(pendingBind);
    std::vector<RigidBody*> touched;
    for (Collider* c : todo) {
        auto& in = *c->internal_;
        if (!in.registered) continue;
        const bool trigger = c->isTrigger();
        RigidBody* want = bodyFor(*c);
        if (!in.shapeDirty && in.inProbeWorld && in.probeIsTrigger == trigger && in.body == want &&
            bool(in.solid) == (!trigger && !want))
            continue;
        if (in.shapeDirty) {
            if (in.inProbeWorld) (in.probeIsTrigger ? triggers : solids).removeCollisionObject(&in.probe);
            in.inProbeWorld = false;
            if (in.solid) dynamics.removeCollisionObject(in.solid.get());
            in.solid.reset();
            if (in.body) touched.push_back(in.body);
            in.body = nullptr;
            buildShape(*c);
            in.shapeDirty = false;
        }
        in.pose = shapePose(*c);
        in.seenVersion = c->transform().version();
        in.probe.setWorldTransform(in.pose);
        shift(*c);

        if (in.inProbeWorld && in.probeIsTrigger != trigger) {
            (in.probeIsTrigger ? triggers : solids).removeCollisionObject(&in.probe);
            in.inProbeWorld = false;
        }
        btCollisionWorld& probeWorld = trigger ? triggers : solids;
        if (!in.inProbeWorld) {
            probeWorld.addCollisionObject(&in.probe);
            in.inProbeWorld = true;
            recheck.push_back(c);
            in.probeIsTrigger = trigger;
        } else {
            probeWorld.updateSingleAabb(&in.probe);
        }

        const bool wantSolid = !trigger && !want;
        if (in.solid && !wantSolid) {
            dynamics.removeCollisionObject(in.solid.get());
            in.solid.reset();
        }
        if (wantSolid && !in.solid) {
            in.solid = std::make_unique<btCollisionObject>();
            in.solid->setCollisionShape(in.shape.get());
            in.solid->setUserPointer(c);
            in.solid->setUserIndex(ForCollider);
            in.solid->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // Asleep, so the simulation never works out its box again: we do, when it is moved.
            in.solid->setActivationState(ISLAND_SLEEPING);
            in.solid->setWorldTransform(in.pose);
            dynamics.addCollisionObject(in.solid.get(), kStaticGroup, kStaticMask);
            wakeAround(*in.solid);
        } else if (in.solid) {
            in.solid->setWorldTransform(in.pose);
            dynamics.updateSingleAabb(in.solid.get());
        }
        if (in.body != want) {
            if (in.body) touched.push_back(in.body);
            if (want) touched.push_back(want);
            in.body = want;
        }
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    // Rebuild in registration order, so that runs repeat.
    for (RigidBody* b : bodies)
        if (std::binary_search(touched.begin(), touched.end(), b)) rebuildCompound(*b);
    // A tree grown one box at a time, as a house is built, is a poor one to cast rays down, and the
    // probe worlds never tidy theirs: a house newly built has it made again from the top.
    if (todo.size() >= kRebuildTrees) {
        solidPhase.optimize();
        triggerPhase.optimize();
        broadphase.optimize();
    }
}

void PhysicsWorld::Internal::refreshPose(Collider& c) {
    auto& in = *c.internal_;
    in.seenVersion = c.transform().version();
    if (glm::any(
            glm::greaterThan(glm::abs(glm::abs(c.transform().lossyScale()) - in.builtScale), vec3(1e-5f)))) {
        in.shapeDirty = true;
        pendingBind.push_back(&c);
        return;
    }
    if (bodyFor(c) != in.body) pendingBind.push_back(&c);  // reparented onto or off a body
    const btTransform was = in.pose;
    in.pose = shapePose(c);
    // A pose written again unchanged (a door held shut by its clip) leaves it as it was, touching
    // what it touched.
    if (in.pose == was) return;
    shift(c);
    in.probe.setWorldTransform(in.pose);
    if (in.inProbeWorld) (in.probeIsTrigger ? triggers : solids).updateSingleAabb(&in.probe);
    if (in.solid) {
        in.solid->setWorldTransform(in.pose);
        dynamics.updateSingleAabb(in.solid.get());
        wakeAround(*in.solid);
    }
    if (RigidBody* b = in.body) {
        auto& bi = *b->internal();
        auto it = std::find(bi.parts.begin(), bi.parts.end(), &c);
        if (it == bi.parts.end() || !bi.compound) return;
        const int index = int(it - bi.parts.begin());
        const btTransform bodyPose = bt(b->transform().position(), b->transform().rotation());
        const btTransform local = bodyPose.inverse() * in.pose;
        if (!nearlyEqual(local, bi.compound->getChildTransform(index))) {
            bi.compound->updateChildTransform(index, local, true);
            bi.body->activate(true);
        }
    }
}

void PhysicsWorld::Internal::follow(Collider& c) {
    Followed& f = followed[&c.transform()];
    if (f.colliders.empty() && f.bodies.empty()) c.transform().setFollower(&journal);
    f.colliders.push_back(&c);
    // Looked at in the next search, as if it had just moved there.
    c.internal_->queued = true;
    movedColliders.push_back(&c);
}

void PhysicsWorld::Internal::follow(RigidBody& b) {
    Followed& f = followed[&b.transform()];
    if (f.colliders.empty() && f.bodies.empty()) b.transform().setFollower(&journal);
    f.bodies.push_back(&b);
}

namespace {
/// Lets go of a transform that nothing of ours stands on any more.
template <class Map>
void dropIfEmpty(Map& followed, std::vector<Transform*>& told, Transform& t) {
    auto it = followed.find(&t);
    if (it == followed.end() || !it->second.colliders.empty() || !it->second.bodies.empty()) return;
    followed.erase(it);
    t.setFollower(nullptr);
    std::erase(told, &t);
}
}  // namespace

void PhysicsWorld::Internal::unfollow(Collider& c) {
    if (auto it = followed.find(&c.transform()); it != followed.end()) std::erase(it->second.colliders, &c);
    if (c.internal_->queued) std::erase(movedColliders, &c);
    c.internal_->queued = false;
    dropIfEmpty(followed, told, c.transform());
}

void PhysicsWorld::Internal::unfollow(RigidBody& b) {
    if (auto it = followed.find(&b.transform()); it != followed.end()) std::erase(it->second.bodies, &b);
    if (b.internal_->queued) std::erase(movedBodies, &b);
    b.internal_->queued = false;
    dropIfEmpty(followed, told, b.transform());
}

void PhysicsWorld::Internal::heardMove(Transform& t) {
    told.push_back(&t);
    auto it = followed.find(&t);
    if (it == followed.end()) return;
    for (Collider* c : it->second.colliders)
        if (!std::exchange(c->internal_->queued, true)) movedColliders.push_back(c);
    for (RigidBody* b : it->second.bodies)
        if (!std::exchange(b->internal_->queued, true)) movedBodies.push_back(b);
}

void PhysicsWorld::Internal::hearBack() {
    // The next move of each tells us again.
    for (Transform* t : told) t->heard();
    told.clear();
}

void PhysicsWorld::Internal::refreshMoved() {
    // A shape moved within its object (a crouch lowers the capsule) leaves the transform as it was:
    // then each collider's own note of what it saw is asked.
    const bool full = posesStale;
    posesStale = false;
    hearBack();
    std::vector<Collider*> moved;
    moved.swap(movedColliders);
    for (Collider* c : moved) c->internal_->queued = false;
    if (full) {
        moved = colliders;
    } else {
        // In the order they were bound, as a walk over all of them would meet them.
        std::sort(moved.begin(), moved.end(),
                  [](Collider* a, Collider* b) { return a->internal_->bindOrder < b->internal_->bindOrder; });
    }
    for (Collider* c : moved) {
        auto& in = *c->internal_;
        const std::uint64_t v = c->transform().version();
        if (v == in.watchSeen && !full) continue;
        in.watchSeen = v;
        recheck.push_back(c);
        if (in.seenVersion != v) refreshPose(*c);
    }
}

void PhysicsWorld::Internal::wakeAround(const btCollisionObject& o) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* p) override {
            auto* co = static_cast<btCollisionObject*>(p->m_clientObject);
            if (!co->isStaticOrKinematicObject()) co->activate(true);
            return true;
        }
    } waker;
    btVector3 mn, mx;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), mn, mx);
    const btVector3 pad(0.05f, 0.05f, 0.05f);
    broadphase.aabbTest(mn - pad, mx + pad, waker);
}

void PhysicsWorld::Internal::sync() {
    if (!pendingBind.empty()) rebind();
    refreshMoved();
    if (!pendingBind.empty()) rebind();
    hearBack();
    std::vector<RigidBody*> moved;
    moved.swap(movedBodies);
    std::sort(moved.begin(), moved.end(),
              [](RigidBody* a, RigidBody* b) { return a->internal()->joinOrder < b->internal()->joinOrder; });
    for (RigidBody* b : moved) {
        auto& bi = *b->internal();
        bi.queued = false;
        const std::uint64_t v = b->transform().version();
        if (v == bi.watchSeen) continue;
        bi.watchSeen = v;
        syncBody(*b);
    }
    for (Joint::Internal* j : joints)
        if (!j->constraint) j->tryBuild(dynamics);
}

// ---- the step --------------------------------------------------------------------------------------

void PhysicsWorld::Internal::carryRiders(float dt) {
    // What lies on a kinematic body takes up every change of its speed at once, so a thing in a
    // drawer or on a platform goes with it instead of sliding off on friction alone.
    for (RigidBody* k : bodies) {
        auto& ki = *k->internal();
        if (!k->isKinematic() || !ki.inWorld) continue;
        // One asleep has not been moved since it last stood still; moving it wakes it first.
        if (!ki.body->isActive() && ki.carryVelocity == vec3(0) && ki.carryAngular == vec3(0)) continue;
        const btTransform now = ki.body->getWorldTransform();
        btVector3 lin, ang;
        btTransformUtil::calculateVelocity(ki.stepStart, now, dt, lin, ang);
        const vec3 dLin = gl(lin) - ki.carryVelocity, dAng = gl(ang) - ki.carryAngular;
        ki.carryVelocity = gl(lin);
        ki.carryAngular = gl(ang);
        ki.stepStart = now;
        if (glm::dot(dLin, dLin) < 1e-12f && glm::dot(dAng, dAng) < 1e-12f) continue;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const bool kIs0 = m->getBody0() == ki.body.get();
            if (!kIs0 && m->getBody1() != ki.body.get()) continue;
            auto* rider = const_cast<btRigidBody*>(btRigidBody::upcast(kIs0 ? m->getBody1() : m->getBody0()));
            if (!rider || rider->isStaticOrKinematicObject()) continue;
            bool resting = false;
            for (int p = 0; p < m->getNumContacts() && !resting; ++p) {
                const btManifoldPoint& pt = m->getContactPoint(p);
                // The normal points from body1 to body0; the rider must lie on top.
                const float up = kIs0 ? -pt.m_normalWorldOnB.y() : pt.m_normalWorldOnB.y();
                resting = pt.getDistance() < 0.02f && up > 0.5f;
            }
            if (!resting) continue;
            const vec3 arm = gl(rider->getWorldTransform().getOrigin() - now.getOrigin());
            rider->setLinearVelocity(rider->getLinearVelocity() + bt(dLin + glm::cross(dAng, arm)));
            rider->setAngularVelocity(rider->getAngularVelocity() + bt(dAng));
            rider->activate(true);
        }
    }
}

void PhysicsWorld::Internal::stopAtWalls() {
    // A body that went further in this step than a share of its thinnest side is swept along the
    // way it went, and put back where it first met something standing, a hair inside it: the next
    // step then finds the contact and stops it there, so a dart or a stone never passes through a
    // wall, and the wall hears of the hit.
    for (RigidBody* b : bodies) {
        auto& bi = *b->internal();
        if (!bi.inWorld || b->kinematic_ || bi.parts.empty()) continue;
        btTransform now = bi.body->getWorldTransform();
        const btVector3 motion = now.getOrigin() - bi.stepStart.getOrigin();
        if (motion.isZero()) continue;  // asleep, or at rest
        btVector3 mn, mx;
        bi.compound->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 half = (mx - mn) * 0.5f;
        const float thin = std::min({half.x(), half.y(), half.z()});
        const float length = motion.length();
        if (length < thin * (b->continuous_ ? 0.2f : 0.5f)) continue;
        const btVector3 way = motion / length;

        struct FirstWall : btCollisionWorld::ClosestConvexResultCallback {
            const Internal& w;
            const RigidBody& self;
            const Collider& part;
            btVector3 way;
            FirstWall(const Internal& w, const RigidBody& self, const Collider& part, const btVector3& a,
                      const btVector3& b, const btVector3& way)
                : ClosestConvexResultCallback(a, b), w(w), self(self), part(part), way(way) {}
            bool needsCollision(btBroadphaseProxy* p) const override {
                auto* c = static_cast<Collider*>(
                    static_cast<btCollisionObject*>(p->m_clientObject)->getUserPointer());
                if (!c || isController(*c)) return false;
                // Only what stands still or is moved by code: loose bodies are not where they will be.
                RigidBody* rb = c->attachedRigidBody();
                if (rb == &self || (rb && !rb->isKinematic())) return false;
                return w.meets(part, *c);
            }
            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
                const btVector3 n =
                    inWorld ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
                if (n.dot(way) > -0.05f) return m_closestHitFraction;  // grazing, or sliding along
                return ClosestConvexResultCallback::addSingleResult(r, inWorld);
            }
        };

        float first = 1;
        for (std::size_t i = 0; i < bi.parts.size(); ++i) {
            Collider& part = *bi.parts[i];
            if (!part.internal_->shape->isConvex()) continue;
            const btTransform local = bi.compound->getChildTransform(int(i));
            const btTransform from = btTransform(now.getBasis(), bi.stepStart.getOrigin()) * local;
            const btTransform to = now * local;
            FirstWall wall(*this, *b, part, from.getOrigin(), to.getOrigin(), way);
            solids.convexSweepTest(static_cast<const btConvexShape*>(part.internal_->shape.get()), from, to,
                                   wall);
            if (wall.hasHit()) first = std::min(first, wall.m_closestHitFraction);
        }
        if (first >= 1) continue;
        const float reach = std::min(first * length + 0.002f, length);
        now.setOrigin(bi.stepStart.getOrigin() + way * reach);
        bi.body->setWorldTransform(now);
        bi.body->setInterpolationWorldTransform(now);
    }
}

void PhysicsWorld::Internal::writeBack() {
    // Parents first: a ragdoll's thigh must not drag its already placed shin along.
    std::vector<std::pair<int, RigidBody*>> moved;
    for (RigidBody* b : bodies) {
        if (!b->internal()->inWorld || b->isKinematic() || !b->internal()->body->isActive()) continue;
        int depth = 0;
        for (const Object* o = b->object().parent(); o; o = o->parent()) ++depth;
        moved.emplace_back(depth, b);
    }
    std::stable_sort(moved.begin(), moved.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto [depth, b] : moved) {
        auto& bi = *b->internal();
        const btTransform& t = bi.body->getWorldTransform();
        b->transform().setPose(gl(t.getOrigin()), gl(t.getRotation()));
        bi.seenVersion = b->transform().version();
    }
}

void PhysicsWorld::simulate(float dt) {
    auto& w = *internal_;
    w.sync();
    for (RigidBody* b : w.bodies) {
        auto& bi = *b->internal();
        if (!bi.inWorld || b->isKinematic()) continue;
        bi.stepStart = bi.body->getWorldTransform();
        bi.stepStartVelocity = gl(bi.body->getLinearVelocity());
    }
    w.carryRiders(dt);
    // A house where every loose body is asleep would only be walked over to find that out: the
    // island building alone visits every collider in it. A moving kinematic body (a door, the
    // attic's platform) needs no step by itself: where it moves it wakes what it would shove, and
    // the step comes with that. Meanwhile it keeps its last pose as a step would, so that its speed
    // is not taken from where it was long ago.
    bool looseAwake = false;
    for (RigidBody* b : w.bodies) {
        btRigidBody& r = *b->internal()->body;
        if (!b->internal()->inWorld || !r.isActive()) continue;
        if (!b->isKinematic()) looseAwake = true;
    }
    if (looseAwake) {
        w.dynamics.stepSimulation(dt, 0, dt);
    } else {
        for (RigidBody* b : w.bodies)
            if (b->internal()->inWorld && b->isKinematic() && b->internal()->body->isActive())
                b->internal()->body->saveKinematicState(dt);
    }
    w.stopAtWalls();
    w.writeBack();
    w.refreshMoved();

    Found collisions, triggers;
    w.findCollisionTouches(collisions);
    w.findTriggerTouches(triggers);
    w.deliver(collisions, w.collisionTouches, false);
    w.deliver(triggers, w.triggerTouches, true);
}

void PhysicsWorld::sceneUnloading() {
    // Everything is about to go at once: nobody is left to hear that it parted.
    internal_->unloading = true;
    ++internal_->sceneCount;
    internal_->triggerTouches.clear();
    internal_->collisionTouches.clear();
    internal_->pendingExits.clear();
}

void PhysicsWorld::sceneLoaded() {
    internal_->unloading = false;
}

std::vector<Collider*> PhysicsWorld::staticColliders() const {
    internal_->sync();
    internal_->findMovers();
    std::vector<Collider*> out;
    // What walks, rides or falls is no part of the building.
    for (Collider* c : internal_->colliders)
        if (!c->isTrigger() && !internal_->isMover(*c)) out.push_back(c);
    return out;
}

// ---- contacts --------------------------------------------------------------------------------------

namespace {

PairKey keyOf(const Collider& a, const Collider& b) {
    return {a.internal()->serial, b.internal()->serial};
}

Met& addTouch(Found& out, Collider& x, Collider& y) {
    Collider* a = &x;
    Collider* b = &y;
    if (a->internal()->serial > b->internal()->serial) std::swap(a, b);
    Met& m = out.emplace_back();
    m.key = keyOf(*a, *b), m.a = a, m.b = b;
    return m;
}

/// Puts the pairs in key order and keeps the first finding of each. A step finds a few thousand,
/// so their places are sorted rather than the findings themselves.
void settle(Found& out) {
    struct Place {
        std::uint64_t a, b;
        std::uint32_t at;
    };
    std::vector<Place> order(out.size());
    for (std::uint32_t i = 0; i < out.size(); ++i) order[i] = {out[i].key.first, out[i].key.second, i};
    std::sort(order.begin(), order.end(), [](const Place& x, const Place& y) {
        return x.a != y.a ? x.a < y.a : x.b != y.b ? x.b < y.b : x.at < y.at;
    });
    Found sorted;
    sorted.reserve(out.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        if (i == 0 || order[i].a != order[i - 1].a || order[i].b != order[i - 1].b)
            sorted.push_back(out[order[i].at]);
    out.swap(sorted);
}

/// Whether two objects' shapes meet where they stand. Two convex shapes need only the distance
/// between their cores, set against the margins round them: the contact points and the depth that
/// a full contact test works out, and most of its time goes on, are no use to a zone.
bool shapesMeet(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b) {
    const btCollisionShape* sa = a.getCollisionShape();
    const btCollisionShape* sb = b.getCollisionShape();
    if (sa->isConvex() && sb->isConvex()) {
        const auto* ca = static_cast<const btConvexShape*>(sa);
        const auto* cb = static_cast<const btConvexShape*>(sb);
        btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
        if (guess.length2() < 1e-12f) guess.setValue(1, 0, 0);
        btGjkEpaSolver2::sResults r;
        if (btGjkEpaSolver2::Distance(ca, a.getWorldTransform(), cb, b.getWorldTransform(), guess, r))
            return r.distance <= ca->getMargin() + cb->getMargin();
        if (r.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    }
    return overlaps(world, a, b);
}

/// Every collider of one world that touches the given object, in the order its tree gives them.
struct Touching : btCollisionWorld::ContactResultCallback {
    btCollisionObject* self;
    std::vector<Collider*> found;
    explicit Touching(btCollisionObject* s) : self(s) {}
    void add(const btCollisionObject* other) {
        auto* c = static_cast<Collider*>(other->getUserPointer());
        if (c && (found.empty() || found.back() != c) &&
            std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        return 0;  // only ever asked through search()
    }
    void search(btCollisionWorld& world) {
        btVector3 lo, hi;
        self->getCollisionShape()->getAabb(self->getWorldTransform(), lo, hi);
        struct Near : btBroadphaseAabbCallback {
            const btCollisionObject* self;
            std::vector<btCollisionObject*> found;
            bool process(const btBroadphaseProxy* p) override {
                auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
                if (o != self) found.push_back(o);
                return true;
            }
        } near;
        near.self = self;
        world.getBroadphase()->aabbTest(lo, hi, near);
        for (btCollisionObject* o : near.found)
            if (needsCollision(o->getBroadphaseHandle()) && shapesMeet(world, *self, *o)) add(o);
    }
};

/// Every trigger that a shape passes on its way through a step.
struct Crossing : btCollisionWorld::ConvexResultCallback {
    std::vector<Collider*> found;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        auto* c = static_cast<Collider*>(r.m_hitCollisionObject->getUserPointer());
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return m_closestHitFraction;  // keep looking: we want all of them
    }
};

/// Whether `a` rides with `b`, whose body (or none) is `bCarrier`: parts of one thing never meet.
/// A collider's carrier is kept until something changes parent, so asking is cheap.
bool sameCarrier(const Collider& a, const Collider& b, const RigidBody* bCarrier) {
    if (&a.object() == &b.object()) return true;
    return bCarrier && a.attachedRigidBody() == bCarrier;
}

}  // namespace

void PhysicsWorld::Internal::shift(Collider& c) {
    shifted.insert(&c);
    stale.insert(&c);
    auto& in = *c.internal_;
    in.touchingKnown = false;
    if (in.wasMover && !std::exchange(in.toSearch, true)) toSearch.push_back(&c);
}

void PhysicsWorld::Internal::markBusy(Collider& c) {
    if (!std::exchange(c.internal_->busy, true)) busy.push_back(&c);
}

void PhysicsWorld::Internal::searchTouching(Collider& c) {
    // A moving thing meets the zones; a moving zone also meets solid things.
    auto& in = *c.internal_;
    Touching found(&in.probe);
    found.search(triggers);
    if (c.isTrigger()) found.search(solids);
    if (!in.searched) {
        // Its first look round, where it was built: what is fixed about it is its frame.
        in.searched = true;
        if (!isFree(c))
            for (Collider* t : found.found)
                if (!isFree(*t)) in.builtInto.push_back(t->internal_->serial);
        std::sort(in.builtInto.begin(), in.builtInto.end());
    }
    std::erase_if(found.found, [&](Collider* t) { return builtTogether(c, *t); });
    in.touching = std::move(found.found);
    in.touchingKnown = true;
    if (!in.touching.empty()) markBusy(c);
}

void PhysicsWorld::Internal::recheckNear(Collider& x) {
    // Something that does not move by itself was placed or put somewhere: the movers standing still
    // around it, whose memory of what they touch is otherwise sound, must hear whether it touches
    // them now. A still zone meets anything; a still solid thing meets only zones.
    auto& xi = *x.internal_;
    btBroadphaseProxy* proxy = xi.probe.getBroadphaseHandle();
    if (!xi.inProbeWorld || !proxy) return;
    struct StillMovers : btBroadphaseAabbCallback {
        std::vector<Collider*> found;
        bool process(const btBroadphaseProxy* p) override {
            auto* c =
                static_cast<Collider*>(static_cast<btCollisionObject*>(p->m_clientObject)->getUserPointer());
            if (c && c->internal()->touchingKnown) found.push_back(c);
            return true;
        }
    } near;
    triggerPhase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, near);
    if (x.isTrigger()) solidPhase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, near);
    for (Collider* y : near.found) {
        if (y == &x) continue;
        auto& yi = *y->internal_;
        if (shapesMeet(triggers, yi.probe, xi.probe) && !builtTogether(x, *y)) {
            yi.touching.push_back(&x);
            markBusy(*y);
        }
    }
}

void PhysicsWorld::Internal::findTriggerTouches(Found& out) {
    // Only pairs with a mover in them are looked for, and a mover that stood still since the last
    // search keeps what it touched then, less what has shifted since and plus what shifted into it.
    // So the cost follows what moves, not the size of the house.
    findMovers();
    if (recheckedAllAt != moversChanged) {
        recheckedAllAt = moversChanged;
        recheck = colliders;
    }
    for (Collider* c : recheck) {
        auto& in = *c->internal_;
        const bool mover = in.inProbeWorld && !isMesh(*c) && isMover(*c);
        const bool free = mover && isFree(*c);
        if (mover == in.wasMover && free == in.wasFree) continue;
        if (mover && !in.wasMover) {
            moverList.push_back(c);
            in.moverOrder = nextOrder++;
        }
        if (!mover && in.wasMover) {
            std::erase(moverList, c);
            in.touching.clear();
        }
        in.wasMover = mover;
        in.wasFree = free;
        if (free) markBusy(*c);
        shift(*c);  // what starts or stops moving is seen afresh by both sides
    }
    recheck.clear();
    // Only the busy movers can touch anything: the rest are doors and drawers at rest, touching
    // nothing, which is most of the house on most steps.
    if (!stale.empty())
        for (Collider* c : busy)
            if (c->internal_->touchingKnown)
                std::erase_if(c->internal_->touching, [&](Collider* t) { return stale.count(t) > 0; });
    // A mover that shifted searches afresh below and finds everything it touches, so only what
    // shifted without moving by itself needs asking about.
    for (Collider* x : shifted)
        if (!x->internal_->wasMover) recheckNear(*x);
    // In the order they became movers, as a walk over all of them would meet them.
    std::vector<Collider*> searching;
    searching.swap(toSearch);
    std::sort(searching.begin(), searching.end(),
              [](Collider* a, Collider* b) { return a->internal_->moverOrder < b->internal_->moverOrder; });
    for (Collider* c : searching) {
        auto& in = *c->internal_;
        in.toSearch = false;
        if (in.wasMover && !in.touchingKnown) searchTouching(*c);
    }
    shifted.clear();
    stale.clear();

    std::erase_if(busy, [](Collider* c) {
        auto& in = *c->internal_;
        const bool still = in.wasMover && (in.wasFree || !in.touching.empty());
        in.busy = still;
        return !still;
    });
    for (Collider* c : busy) {
        auto& in = *c->internal_;
        // A quick body may have passed right through a zone within the step; one asleep has not.
        RigidBody* b = in.body;
        const bool mayCross = b && !c->isTrigger() && !b->isKinematic() && b->internal()->body->isActive() &&
                              in.shape->isConvex();
        if (in.touching.empty() && !mayCross) continue;  // most doors at rest, on most steps
        const RigidBody* carrier = c->attachedRigidBody();
        auto consider = [&](Collider& other) {
            if (&other == c || sameCarrier(other, *c, carrier) || !meets(other, *c)) return;
            addTouch(out, other, *c);
        };
        for (Collider* t : in.touching) consider(*t);
        if (!mayCross) continue;
        auto& bi = *b->internal();
        const btTransform local = bi.body->getWorldTransform().inverse() * in.pose;
        const btTransform from = bi.stepStart * local;
        btVector3 center;
        btScalar radius;
        in.shape->getBoundingSphere(center, radius);
        if ((from.getOrigin() - in.pose.getOrigin()).length() < radius * 0.5f) continue;
        Crossing crossed;
        triggers.convexSweepTest(static_cast<const btConvexShape*>(in.shape.get()), from, in.pose, crossed);
        for (Collider* z : crossed.found) consider(*z);
    }
    settle(out);
}

void PhysicsWorld::Internal::findCollisionTouches(Found& out) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int deepest = -1;
        for (int p = 0; p < m->getNumContacts(); ++p)
            if (m->getContactPoint(p).getDistance() < 0.005f &&
                (deepest < 0 ||
                 m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()))
                deepest = p;
        if (deepest < 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        Collider* c0 = colliderOf(m->getBody0(), pt.m_index0);
        Collider* c1 = colliderOf(m->getBody1(), pt.m_index1);
        if (!c0 || !c1) continue;
        auto speedOf = [](const btCollisionObject* o) {
            if (o->getUserIndex() != ForBody) return vec3(0);
            auto* b = static_cast<RigidBody*>(o->getUserPointer());
            return b->isKinematic() ? b->internal()->carryVelocity : b->internal()->stepStartVelocity;
        };
        const bool swap = c0->internal()->serial > c1->internal()->serial;
        Met& t = addTouch(out, *c0, *c1);
        t.point = gl(pt.getPositionWorldOnB());
        // The normal points from body1 towards body0; keep it pointing towards a.
        t.normal = gl(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
        const vec3 v0 = speedOf(m->getBody0()), v1 = speedOf(m->getBody1());
        t.relativeVelocity = swap ? v0 - v1 : v1 - v0;
    }
    settle(out);
}

enum TouchKind { Enter, Stay, Exit };

void PhysicsWorld::Internal::tell(Collider& side, Collider& other, int kind, bool trigger, const PairTouch& t,
                                  bool sideIsA) {
    Collision hit;
    if (!trigger) {
        hit.collider = &other;
        hit.rigidBody = other.alive() ? other.attachedRigidBody() : nullptr;
        hit.ownCollider = &side;
        hit.point = t.point;
        hit.normal = sideIsA ? t.normal : -t.normal;
        hit.relativeVelocity = sideIsA ? t.relativeVelocity : -t.relativeVelocity;
    }
    const unsigned wanted = trigger ? (kind == Enter  ? detail::TriggerEnter
                                       : kind == Stay ? detail::TriggerStay
                                                      : detail::TriggerExit)
                                    : (kind == Enter  ? detail::CollisionEnter
                                       : kind == Stay ? detail::CollisionStay
                                                      : detail::CollisionExit);
    auto send = [&](Component& c) {
        if (trigger) {
            if (kind == Enter) c.onTriggerEnter(other);
            if (kind == Stay) c.onTriggerStay(other);
            if (kind == Exit) c.onTriggerExit(other);
        } else {
            if (kind == Enter) c.onCollisionEnter(hit);
            if (kind == Stay) c.onCollisionStay(hit);
            if (kind == Exit) c.onCollisionExit(hit);
        }
    };
    if (!side.alive()) return;
    Object& own = side.object();
    RigidBody* body = side.attachedRigidBody();
    Object* carrier = body && &body->object() != &own ? &body->object() : nullptr;
    tellComponents(own, send, wanted);
    if (carrier && carrier->alive()) tellComponents(*carrier, send, wanted);
}

void PhysicsWorld::Internal::deliver(const Found& now, std::map<PairKey, PairTouch>& known, bool trigger) {
    // Match what touches now with what touched before, bringing the known touches up to date as
    // we go: most pairs simply stay, and cost neither a copy nor a new reference.
    struct Event {
        TouchKind kind;
        PairKey key;
        std::map<PairKey, PairTouch>::iterator at;  // enters and stays, while no pair has parted
        std::size_t gone;                           // exits: the pair as it was known
    };
    std::vector<Event> events;
    events.reserve(now.size() + 4);
    std::vector<PairTouch> leaving;
    auto n = now.begin();
    auto k = known.begin();
    while (n != now.end() || k != known.end()) {
        if (k == known.end() || (n != now.end() && n->key < k->first)) {
            PairTouch t;
            t.pa = n->a, t.pb = n->b, t.a = n->a, t.b = n->b;
            t.point = n->point, t.normal = n->normal, t.relativeVelocity = n->relativeVelocity;
            auto at = known.emplace_hint(k, n->key, std::move(t));
            events.push_back({Enter, n->key, at, 0});
            ++n;
        } else if (n == now.end() || k->first < n->key) {
            events.push_back({Exit, k->first, {}, leaving.size()});
            leaving.push_back(std::move(k->second));
            k = known.erase(k);
        } else {
            k->second.point = n->point;
            k->second.normal = n->normal;
            k->second.relativeVelocity = n->relativeVelocity;
            events.push_back({Stay, k->first, k, 0});
            ++n, ++k;
        }
    }

    const std::uint64_t scene = sceneCount, unparted = partings;
    // A listener may strike pairs from the known touches; after that, each is looked up again.
    auto stillKnown = [&](Event& e) {
        if (partings != unparted) e.at = known.find(e.key);
        return e.at != known.end() && e.at->second.a && e.at->second.b;
    };
    ++delivering;
    for (Event& e : events) {
        if (sceneCount != scene) break;  // a listener replaced the scene: nobody here is left to hear
        if (e.kind == Exit) {
            // Whichever side still lives hears that they parted.
            PairTouch& t = leaving[e.gone];
            if (t.a) tell(*t.pa, *t.pb, Exit, trigger, t, true);
            if (t.b) tell(*t.pb, *t.pa, Exit, trigger, t, false);
            continue;
        }
        // A pair that parted while earlier events were heard is not met again.
        if (!stillKnown(e)) continue;
        Collider& a = *e.at->second.pa;
        Collider& b = *e.at->second.pb;
        tell(a, b, e.kind, trigger, e.at->second, true);
        if (stillKnown(e)) tell(b, a, e.kind, trigger, e.at->second, false);
    }
    --delivering;
    flushExits();
}

void PhysicsWorld::Internal::parted(Collider& c) {
    auto part = [&](std::map<PairKey, PairTouch>& touches, bool trigger) {
        for (auto it = touches.begin(); it != touches.end();) {
            PairTouch& t = it->second;
            if (t.pa != &c && t.pb != &c) {
                ++it;
                continue;
            }
            if (!unloading) {
                const bool goneIsA = t.pa == &c;
                PairTouch copy = t;
                pendingExits.push_back([this, copy, goneIsA, trigger] {
                    Collider* living = goneIsA ? copy.b.get() : copy.a.get();
                    Collider* gone = goneIsA ? copy.pa : copy.pb;
                    if (living) tell(*living, *gone, Exit, trigger, copy, !goneIsA);
                });
            }
            it = touches.erase(it);
            ++partings;
        }
    };
    part(triggerTouches, true);
    part(collisionTouches, false);
    if (!delivering) flushExits();
}

void PhysicsWorld::Internal::flushExits() {
    const std::uint64_t scene = sceneCount;
    ++delivering;
    while (!pendingExits.empty() && sceneCount == scene) {
        std::vector<std::function<void()>> todo;
        todo.swap(pendingExits);
        for (auto& f : todo)
            if (sceneCount == scene) f();
    }
    --delivering;
}

}  // namespace nl
