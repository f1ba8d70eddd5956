// Rigid bodies and the joints between them.

#include <algorithm>
#include <cmath>

#include "platform/physics/internal.h"

namespace nl {

namespace {

// Mirrors each rigid body and joint into Bullet, keeping the body's own fields as the source that
// Bullet's settings are rebuilt from. Enabling a body puts it in the world as a bare placeholder;
// a later sync binds its colliders, and rebuildCompound gathers their shapes into one compound.
// Setters store their value first and touch Bullet only if there is something to touch, so
// settings made early take effect when the body is built. Transforms moved from outside come in
// through syncBody. Joints are registered on enabling but built at a sync, once both of their
// bodies are in the world.
constexpr float kStep = 0.02f;
/// Units in one step: 100 units/s, far beyond any door or platform.
constexpr float kTeleport = 2.0f;

/// A drag in the game's sense (a share of the speed lost each second, as 1/(1 + drag dt) per step)
/// as Bullet's damping, which keeps (1 - damping)^dt of the speed.
float damping(float drag) {
    // Zero or negative drag means no damping, which also keeps the division below away from a zero
    // divisor.
    if (drag <= 0) return 0;
    // With drag 1 a step keeps 1 / 1.02 = 0.980 of the speed; over the 50 steps of a second that
    // is 0.980^50, about 0.37, so the damping returned is about 0.63.
    const float keptPerStep = 1 / (1 + drag * kStep);
    return std::clamp(1 - std::pow(keptPerStep, 1 / kStep), 0.0f, 1.0f);
}

}  // namespace

RigidBody::RigidBody(float mass) : mass_(mass) {}
RigidBody::~RigidBody() = default;

void RigidBody::onEnable() {
    auto& w = physics(*this).internal();
    // An Internal made earlier by setVelocity or setAngularVelocity is kept, since it holds the
    // pending velocities that buildBody hands to Bullet.
    if (!internal_) internal_ = std::make_unique<Internal>(*this, w.nextSerial++);
    ++bodiesChanged;
    w.buildBody(*this);
}

void RigidBody::onDisable() {
    auto& w = physics(*this).internal();
    ++bodiesChanged;
    w.removeBody(*this);
}

// Queues colliders for the next rebind, which decides through bodyFor whether each belongs to a
// body or stands alone. Queuing one twice is harmless: rebind skips a collider that already is as
// it should be.
void PhysicsWorld::Internal::askColliders(RigidBody& b) {
    // Only colliders at or below a body can join it or leave it.
    for (Collider* c : b.object().getAllInChildren<Collider>(true))
        if (c->internal() && c->internal()->registered) pendingBind.push_back(c);
}

// The Bullet body is created once and survives removeBody, so enabling again reuses it and does
// not apply the pending velocities a second time.
void PhysicsWorld::Internal::buildBody(RigidBody& b) {
    auto& bi = *b.internal_;
    if (bi.inWorld) return;
    if (!bi.body) {
        bi.placeholder = std::make_unique<btSphereShape>(0.05f);
        bi.compound = std::make_unique<btCompoundShape>(true, 1);
        btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, bi.compound.get());
        bi.body = std::make_unique<btRigidBody>(info);
        bi.body->setUserPointer(&b);
        bi.body->setUserIndex(ForBody);
        bi.body->setLinearVelocity(bt(bi.pendingVelocity));
        bi.body->setAngularVelocity(bt(bi.pendingAngular));
    }
    const btTransform pose = bt(b.transform().position(), b.transform().rotation());
    // World pose, interpolation pose and step start all begin equal; a difference between them
    // would be read as motion in the first step.
    bi.body->setWorldTransform(pose);
    bi.body->setInterpolationWorldTransform(pose);
    bi.stepStart = pose;
    // Both version notes are brought up to date so that the next sync does not take this placement
    // for a move.
    bi.seenVersion = b.transform().version();
    // Must be set before the calls below: bodyFor offers a body to colliders, and rebuildCompound
    // adds it to Bullet's world, only while this is true.
    bi.inWorld = true;
    bodies.push_back(&b);
    bi.joinOrder = nextOrder++;
    bi.watchSeen = bi.seenVersion;
    follow(b);
    ++moversChanged;
    // Its colliders join it at the next sync; until then it is a point with no contacts.
    askColliders(b);
    // No collider names this body yet, so this installs the placeholder shape and, through
    // applySettings, adds the body to the dynamics world.
    rebuildCompound(b);
}

void PhysicsWorld::Internal::removeBody(RigidBody& b) {
    auto& bi = *b.internal_;
    if (!bi.inWorld) return;
    // Constraints refer to the body, so they go first. The joints stay registered, and sync builds
    // them again once both bodies are back.
    for (Joint::Internal* j : joints)
        if (j->a == bi.body.get() || j->b == bi.body.get()) j->drop(dynamics);
    dynamics.removeRigidBody(bi.body.get());
    bi.inWorld = false;
    std::erase(bodies, &b);
    unfollow(b);
    ++moversChanged;
    // Colliders must forget the body before they are queued again, or a later rebuild would count
    // them among its parts.
    for (Collider* c : bi.parts)
        if (c->internal_->body == &b) c->internal_->body = nullptr;
    bi.parts.clear();
    bi.compound = std::make_unique<btCompoundShape>(true, 1);
    // The assignment above freed the old compound, so the body has to be pointed at the new one.
    bi.body->setCollisionShape(bi.compound.get());
    askColliders(b);  // its colliders stand alone now
}

// Child i of the compound is always parts[i]: colliderOf, refreshPose and stopAtWalls turn one
// index into the other, so the two must be filled in the same order.
void PhysicsWorld::Internal::rebuildCompound(RigidBody& b) {
    auto& bi = *b.internal_;
    if (!bi.body) return;
    bi.parts.clear();
    for (Collider* c : colliders)
        if (c->internal_->body == &b) bi.parts.push_back(c);
    // Children are placed relative to the body: with no rotation, a body at x = 5 and a shape at x
    // = 7 give a child at x = 2.
    const btTransform bodyPose = bt(b.transform().position(), b.transform().rotation());
    auto compound = std::make_unique<btCompoundShape>(true, int(std::max<std::size_t>(bi.parts.size(), 1)));
    for (Collider* c : bi.parts)
        compound->addChildShape(bodyPose.inverse() * shapePose(*c), c->internal_->shape.get());
    if (bi.parts.empty()) compound->addChildShape(btTransform::getIdentity(), bi.placeholder.get());
    // The body leaves the world while its shape changes, and applySettings adds it again with mass
    // and inertia worked out from the new shape.
    if (bi.inWorld) dynamics.removeRigidBody(bi.body.get());
    // The body takes the new compound before the move below frees the old one.
    bi.body->setCollisionShape(compound.get());
    bi.compound = std::move(compound);
    if (bi.inWorld) applySettings(b);
}

// Takes the body out and adds it again, because Bullet fixes the collision group and mask on
// adding. It always ends with the body in the world, so call it only for one that belongs there.
void PhysicsWorld::Internal::applySettings(RigidBody& b) {
    auto& bi = *b.internal_;
    btRigidBody& r = *bi.body;
    if (r.isInWorld()) dynamics.removeRigidBody(&r);
    int flags = r.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Without parts the body has only the placeholder sphere, which must not push anything.
    if (bi.parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
    if (b.kinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        r.setMassProps(0, btVector3(0, 0, 0));
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
        // It sleeps once it has stood still a while, like a loose body, and wakes when it is moved:
        // a house of doors at rest costs the simulation nothing.
        r.forceActivationState(ACTIVE_TAG);
        r.activate(true);
        group = btBroadphaseProxy::KinematicFilter;
        // Kinematic bodies skip static things and each other, as LayerDispatcher also demands.
        mask = btBroadphaseProxy::AllFilter ^
               (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);
    } else {
        // Bullet treats mass 0 as immovable, so a loose body gets at least 0.0001.
        const float m = std::max(b.mass_, 1e-4f);
        btVector3 inertia(m, m, m);
        if (!bi.parts.empty()) bi.compound->calculateLocalInertia(m, inertia);
        r.setMassProps(m, inertia);
        r.forceActivationState(ACTIVE_TAG);
        r.activate(true);
    }
    r.setCollisionFlags(flags);
    r.updateInertiaTensor();
    // Without this flag addRigidBody would overwrite the body's own gravity with the world's.
    r.setFlags(b.useGravity_ ? r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                             : r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet stores gravity as a force scaled by mass, so this has to follow setMassProps.
    r.setGravity(b.useGravity_ ? dynamics.getGravity() : btVector3(0, 0, 0));
    r.setDamping(damping(b.drag_), damping(b.angularDrag_));
    r.setAngularFactor(b.freezeRotation_ ? 0.0f : 1.0f);
    dynamics.addRigidBody(&r, group, mask);
}

void PhysicsWorld::Internal::syncBody(RigidBody& b) {
    auto& bi = *b.internal_;
    if (!bi.inWorld) return;
    const std::uint64_t v = b.transform().version();
    // writeBack notes the version of each pose it writes, so the simulation's own results are not
    // read back as moves.
    if (v == bi.seenVersion) return;
    bi.seenVersion = v;
    const btTransform pose = bt(b.transform().position(), b.transform().rotation());
    // A door held shut by its clip writes the same pose each frame, and may go on sleeping; so may
    // a thing whose pose comes down a chain of parents that rounds it a little differently.
    if (b.kinematic_ && nearlyEqual(pose, bi.body->getWorldTransform())) return;
    // A kinematic body keeps its last pose as its interpolation pose, so the step takes the speed of
    // this move from the difference; a loose one was put somewhere new and starts from there.
    // A jump further than any clip moves in one step is a teleport, and pushes nothing on its way.
    const bool jumped = (pose.getOrigin() - bi.body->getWorldTransform().getOrigin()).length() > kTeleport;
    // A door moved 0.5 units in a 0.02 s step counts as going 25 units/s; one moved 3 units
    // exceeds kTeleport and gets no speed from it.
    bi.body->setWorldTransform(pose);
    if (b.kinematic_ && jumped) {
        bi.body->setInterpolationWorldTransform(pose);
        // carryRiders measures from stepStart, so resetting it keeps the jump from being passed on
        // to whatever lies on top.
        bi.stepStart = pose;
        bi.carryVelocity = bi.carryAngular = vec3(0);
    }
    if (!b.kinematic_) bi.body->setInterpolationWorldTransform(pose);
    bi.body->activate(true);
    // simulate may skip the Bullet step altogether, so the box in the broadphase is updated here.
    dynamics.updateSingleAabb(bi.body.get());
    // Waking loose neighbours is also what makes simulate run a full step, in which this body can
    // push them.
    wakeAround(*bi.body);
}

// ---- settings --------------------------------------------------------------------------------------

namespace {
// Null while the body is outside the world; the setters then only store their value, and
// applySettings reads it when the body is built.
PhysicsWorld::Internal* worldOf(RigidBody& b) {
    return b.internal() && b.internal()->inWorld ? &physics(b).internal() : nullptr;
}
}  // namespace

void RigidBody::setMass(float m) {
    mass_ = m;
    if (auto* w = worldOf(*this)) w->applySettings(*this);
}
void RigidBody::setKinematic(bool k) {
    if (k == kinematic_) return;
    kinematic_ = k;
    if (auto* w = worldOf(*this)) {
        ++w->moversChanged;  // a loose body moves by itself, a kinematic one only when moved
        // A loose body starts from where it stands, not from the pose kept for measuring its
        // kinematic speed.
        if (!k) internal_->body->setInterpolationWorldTransform(internal_->body->getWorldTransform());
        internal_->carryVelocity = internal_->carryAngular = vec3(0);
        w->applySettings(*this);
    }
}
void RigidBody::setUseGravity(bool g) {
    useGravity_ = g;
    if (auto* w = worldOf(*this)) w->applySettings(*this);
}
void RigidBody::setDrag(float linear, float angular) {
    drag_ = linear, angularDrag_ = angular;
    // Damping can change in place, without taking the body out of the world.
    if (internal_ && internal_->body) internal_->body->setDamping(damping(linear), damping(angular));
}
void RigidBody::setFreezeRotation(bool f) {
    freezeRotation_ = f;
    if (internal_ && internal_->body) internal_->body->setAngularFactor(f ? 0.0f : 1.0f);
}
void RigidBody::setContinuous(bool c) {
    // Read by stopAtWalls: with a thinnest half side of 0.1, a body is swept after moving 0.02 in
    // a step instead of 0.05.
    continuous_ = c;
    if (auto* w = worldOf(*this)) w->applySettings(*this);
}

vec3 RigidBody::velocity() const {
    if (!internal_) return vec3(0);
    return internal_->body ? gl(internal_->body->getLinearVelocity()) : internal_->pendingVelocity;
}
void RigidBody::setVelocity(vec3 v) {
    // Allows a velocity to be set before the body is enabled; it waits in the Internal until
    // buildBody.
    if (!internal_) internal_ = std::make_unique<Internal>(*this, 0);
    if (!internal_->body) {
        internal_->pendingVelocity = v;
        return;
    }
    // A built kinematic body ignores this, as its speed comes from how its transform is moved.
    if (kinematic_) return;
    internal_->body->setLinearVelocity(bt(v));
    internal_->body->activate(true);
}
vec3 RigidBody::angularVelocity() const {
    if (!internal_) return vec3(0);
    return internal_->body ? gl(internal_->body->getAngularVelocity()) : internal_->pendingAngular;
}
void RigidBody::setAngularVelocity(vec3 v) {
    if (!internal_) internal_ = std::make_unique<Internal>(*this, 0);
    if (!internal_->body) {
        internal_->pendingAngular = v;
        return;
    }
    if (kinematic_) return;
    internal_->body->setAngularVelocity(bt(v));
    internal_->body->activate(true);
}

// Does nothing on a kinematic or unbuilt body; unlike a velocity, the push is not kept for later.
// For f = 10, mass 2 and a 0.02 s step, the speed gained is 0.1 as Force, 0.2 as Acceleration, 5
// as Impulse and 10 as VelocityChange.
void RigidBody::addForce(vec3 f, ForceMode mode) {
    if (!internal_ || !internal_->body || kinematic_) return;
    btRigidBody& r = *internal_->body;
    // The same floor as in applySettings, so that multiplying by m cancels Bullet's division by
    // mass exactly.
    const float m = std::max(mass_, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            r.applyCentralForce(bt(f));
            break;
        case ForceMode::Acceleration:
            r.applyCentralForce(bt(f * m));
            break;
        case ForceMode::Impulse:
            r.applyCentralImpulse(bt(f));
            break;
        case ForceMode::VelocityChange:
            r.setLinearVelocity(r.getLinearVelocity() + bt(f));
            break;
    }
    r.activate(true);
}

void RigidBody::addForceAtPosition(vec3 f, vec3 worldPoint, ForceMode mode) {
    if (!internal_ || !internal_->body || kinematic_) return;
    btRigidBody& r = *internal_->body;
    const float m = std::max(mass_, 1e-4f);
    // Bullet wants the point as an offset from the centre of mass: a point at x = 3 with the
    // centre at x = 1 gives an arm of 2.
    const btVector3 arm = bt(worldPoint) - r.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            r.applyForce(bt(f), arm);
            break;
        case ForceMode::Acceleration:
            r.applyForce(bt(f * m), arm);
            break;
        case ForceMode::Impulse:
            r.applyImpulse(bt(f), arm);
            break;
        case ForceMode::VelocityChange:
            // Scaled by mass, the impulse changes the centre's velocity by f, while the spin it
            // causes still depends on the inertia.
            r.applyImpulse(bt(f * m), arm);
            break;
    }
    r.activate(true);
}

void RigidBody::addTorque(vec3 t, ForceMode mode) {
    if (!internal_ || !internal_->body || kinematic_) return;
    btRigidBody& r = *internal_->body;
    switch (mode) {
        case ForceMode::Force:
            r.applyTorque(bt(t));
            break;
        case ForceMode::Acceleration:
            // Inverting the inverse tensor gives the world inertia, which turns the wanted angular
            // acceleration into a torque.
            r.applyTorque(r.getInvInertiaTensorWorld().inverse() * bt(t));
            break;
        case ForceMode::Impulse:
            r.applyTorqueImpulse(bt(t));
            break;
        case ForceMode::VelocityChange:
            r.setAngularVelocity(r.getAngularVelocity() + bt(t));
            break;
    }
    r.activate(true);
}

void RigidBody::sleep() {
    if (!internal_ || !internal_->body || kinematic_) return;
    // Speeds are cleared so that the body does not resume its old motion when something wakes it.
    internal_->body->setLinearVelocity(btVector3(0, 0, 0));
    internal_->body->setAngularVelocity(btVector3(0, 0, 0));
    internal_->body->setActivationState(ISLAND_SLEEPING);
}

bool RigidBody::isSleeping() const {
    // A body outside the world is reported as not sleeping, whatever its activation state.
    return internal_ && internal_->body && internal_->inWorld && !internal_->body->isActive();
}

void RigidBody::wakeUp() {
    if (internal_ && internal_->body && !kinematic_) internal_->body->activate(true);
}

// ---- joints ----------------------------------------------------------------------------------------

Joint::Joint(Ref<RigidBody> connected, vec3 anchor, vec3 axis, float swing, float twist)
    : connected_(connected),
      anchor_(anchor),
      axis_(axis),
      swing_(swing),
      twist_(twist),
      internal_(std::make_unique<Internal>(*this)) {}

Joint::~Joint() = default;

void Joint::onEnable() {
    auto& w = physics(*this).internal();
    // Enabling only registers the joint, and at most once; sync keeps trying to build it while it
    // has no constraint.
    if (std::find(w.joints.begin(), w.joints.end(), internal_.get()) == w.joints.end())
        w.joints.push_back(internal_.get());
}

void Joint::onDisable() {
    auto& w = physics(*this).internal();
    // The constraint must leave Bullet's world while the joint is still able to remove it.
    internal_->drop(w.dynamics);
    std::erase(w.joints, internal_.get());
}

// Returns false, changing nothing, until two different bodies are both in the world; the next sync
// then asks again.
bool Joint::Internal::tryBuild(btDiscreteDynamicsWorld& w) {
    RigidBody* own = self.get<RigidBody>();
    RigidBody* other = self.connected_.get();
    if (!own || !other || own == other) return false;
    auto* oi = own->internal();
    auto* ci = other->internal();
    if (!oi || !ci || !oi->inWorld || !ci->inWorld) return false;
    a = oi->body.get();
    b = ci->body.get();
    // The twist turns about the joint's axis; Bullet twists about x.
    const vec3 axis = glm::length(self.axis_) > 1e-6f ? glm::normalize(self.axis_) : vec3(1, 0, 0);
    const quat turn(vec3(1, 0, 0), axis);
    const btTransform frameA(bt(turn), bt(self.anchor_));
    // The same joint frame as seen from b, so the joint starts without strain in the current pose.
    // Unrotated, with a at x = 4, b at x = 1 and the anchor at 0.5, it lies at 4.5 in the world
    // and 3.5 in b.
    const btTransform frameB = b->getWorldTransform().inverse() * a->getWorldTransform() * frameA;
    constraint = std::make_unique<btConeTwistConstraint>(*a, *b, frameA, frameB);
    constraint->setLimit(glm::radians(self.swing_), glm::radians(self.swing_), glm::radians(self.twist_));
    // The true turns off collisions between the two joined bodies.
    w.addConstraint(constraint.get(), true);
    return true;
}

void Joint::Internal::drop(btDiscreteDynamicsWorld& w) {
    if (!constraint) return;
    // Bullet holds a plain pointer to the constraint, so it is removed there before being freed.
    w.removeConstraint(constraint.get());
    constraint.reset();
    a = b = nullptr;
}

}  // namespace nl
