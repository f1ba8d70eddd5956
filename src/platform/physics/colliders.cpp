// Colliders: their shapes, where those stand in the world, and the geometry questions asked of them.

#include <algorithm>
#include <cmath>

#include "platform/physics/internal.h"

namespace nl {

namespace {
// The first matching cast wins, and whatever matches none of them counts as Mesh. A new collider
// type therefore needs its own test here, as well as its own branches in buildShape and
// closestLocal.
Collider::Internal::Kind kindOf(const Collider& c) {
    using Kind = Collider::Internal::Kind;
    if (dynamic_cast<const CharacterController*>(&c)) return Kind::Controller;
    if (dynamic_cast<const BoxCollider*>(&c)) return Kind::Box;
    if (dynamic_cast<const SphereCollider*>(&c)) return Kind::Sphere;
    if (dynamic_cast<const CapsuleCollider*>(&c)) return Kind::Capsule;
    return Kind::Mesh;
}
}  // namespace

// kindOf relies on dynamic casts, which need the whole collider built. That holds because onEnable
// makes this object, not Collider's constructor.
Collider::Internal::Internal(Collider& c, std::uint64_t serial) : self(c), serial(serial), kind(kindOf(c)) {
    probe.setUserPointer(&c);
    probe.setUserIndex(ForCollider);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setTrigger(bool t) {
    if (t == trigger_) return;
    trigger_ = t;
    shapeChanged();
}

void Collider::setCenter(vec3 c) {
    center_ = c;
    if (internal_ && internal_->registered) {
        // The shape need not be rebuilt: the centre enters through shapePose alone, so only the
        // pose is out of date.
        internal_->seenVersion = 0;  // the shape stands somewhere else now
        physics(*this).internal().posesStale = true;
    }
}

// Marks and queues, but rebuilds nothing itself. An unregistered collider returns at once, and
// several changes in a row queue the same collider several times.
void Collider::shapeChanged() {
    if (!internal_ || !internal_->registered) return;
    internal_->shapeDirty = true;
    physics(*this).internal().pendingBind.push_back(this);
}

void Collider::onEnable() {
    auto& w = physics(*this).internal();
    // Made on the first enable and kept through onDisable, so a collider switched off and on again
    // keeps its serial.
    if (!internal_) internal_ = std::make_unique<Internal>(*this, w.nextSerial++);
    w.bindCollider(*this);
}

void Collider::onDisable() {
    auto& w = physics(*this).internal();
    w.unbindCollider(*this);
    w.parted(*this);
}

// Finds the nearest active body, starting at the collider's own object and climbing the parents. A
// disabled body is passed over and the climb goes on.
RigidBody* Collider::attachedRigidBody() const {
    if (isController(*this)) return nullptr;
    auto find = [this]() -> RigidBody* {
        for (const Object* o = &object(); o; o = o->parent())
            if (auto* b = o->get<RigidBody>(); b && b->isActiveAndEnabled()) return b;
        return nullptr;
    };
    // Before the first enable there is nowhere to keep an answer, so the search runs on each call.
    if (!internal_) return find();
    // Asked for every pair in every step: the answer holds until anything changes parent, or a body
    // comes or goes. Moving does not change it, so a walking brother's bones keep theirs.
    auto& in = *internal_;
    RigidBody* kept = in.carrier.get();
    // A kept null is an answer too, so colliders without a body also skip the climb. A nearer body
    // switched on later is noticed only through the two counters.
    if (in.carrierVersion == Object::parentings() && in.carrierCount == bodiesChanged &&
        (!kept || kept->isActiveAndEnabled()))
        return kept;
    kept = find();
    in.carrier = kept;
    in.carrierVersion = Object::parentings();
    in.carrierCount = bodiesChanged;
    return kept;
}

BoxCollider::BoxCollider(vec3 size, vec3 center) : size_(size) {
    center_ = center;
}
void BoxCollider::setSize(vec3 s) {
    size_ = s;
    shapeChanged();
}

SphereCollider::SphereCollider(float radius, vec3 center) : radius_(radius) {
    center_ = center;
}
void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

CapsuleCollider::CapsuleCollider(float radius, float height, vec3 center) : radius_(radius), height_(height) {
    center_ = center;
}
void CapsuleCollider::setSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
    shapeChanged();
}

MeshCollider::MeshCollider(std::vector<vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

// ---- shapes ----------------------------------------------------------------------------------------

namespace {

// Drops the sign so that radii and half extents cannot turn negative: an axis scaled by -2 counts
// as 2.
vec3 absScale(const Collider& c) {
    return glm::abs(c.transform().lossyScale());
}

/// Radius and total height of an upright capsule as it stands in the world.
std::pair<float, float> capsuleSize(const Collider& c) {
    // A controller ignores its object's scale, in keeping with its movement sweeps, which use the
    // plain radius and height.
    if (auto* cc = dynamic_cast<const CharacterController*>(&c)) return {cc->radius(), cc->height()};
    auto& cap = static_cast<const CapsuleCollider&>(c);
    const vec3 s = absScale(c);
    // The cross-section must stay round, so the wider horizontal axis sets the radius. At scale
    // (2, 3, 1), radius 0.5 and height 2 become 1 and 6.
    return {cap.radius() * std::max(s.x, s.z), cap.height() * s.y};
}

}  // namespace

void PhysicsWorld::Internal::buildShape(Collider& c) {
    auto& in = *c.internal_;
    const vec3 s = absScale(c);
    // Scale is baked into the shape because a Bullet pose holds only turn and position. This
    // records the scale the shape was made for.
    in.builtScale = s;
    in.meshArray.reset();
    if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        // Bullet takes half extents. The floor keeps a flat box from having no thickness: size (2,
        // 1, 0) at scale 1 gives (1, 0.5, 0.001).
        in.shape = std::make_unique<btBoxShape>(bt(glm::max(box->size() * s * 0.5f, vec3(1e-3f))));
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
        in.shape =
            std::make_unique<btSphereShape>(std::max(sphere->radius() * std::max({s.x, s.y, s.z}), 1e-3f));
    } else if (dynamic_cast<CapsuleCollider*>(&c) || dynamic_cast<CharacterController*>(&c)) {
        auto [r, h] = capsuleSize(c);
        r = std::max(r, 1e-3f);
        // Bullet wants the distance between the cap centres, not the total height: radius 0.5 and
        // height 2 give 1. A height below two radii gives 0, a ball.
        in.shape = std::make_unique<btCapsuleShape>(r, std::max(h - 2 * r, 0.0f));
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(&c)) {
        in.meshVertices.clear();
        for (vec3 v : mesh->vertices()) in.meshVertices.push_back(bt(v * s));
        // Drops an unfinished last triangle: of 8 indices, 6 are kept.
        in.meshIndices.assign(mesh->indices().begin(), mesh->indices().end() - mesh->indices().size() % 3);
        if (in.meshIndices.empty() || in.meshVertices.empty()) {
            in.shape = std::make_unique<btEmptyShape>();
        } else {
            // Bullet copies none of this. The part points into meshVertices and meshIndices, and
            // the shape points to meshArray, so all three must stay alive and unchanged as long as
            // the shape is in use.
            btIndexedMesh part;
            part.m_numTriangles = int(in.meshIndices.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(in.meshIndices.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = int(in.meshVertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(in.meshVertices.data());
            part.m_vertexStride = sizeof(btVector3);
            in.meshArray = std::make_unique<btTriangleIndexVertexArray>();
            in.meshArray->addIndexedMesh(part, PHY_INTEGER);
            in.shape = std::make_unique<btBvhTriangleMeshShape>(in.meshArray.get(), true);
        }
    } else {
        in.shape = std::make_unique<btEmptyShape>();
    }
    // Collision objects hold a plain pointer to their shape, and the old shape is gone by now, so
    // both must get the new one before they are used again.
    in.probe.setCollisionShape(in.shape.get());
    if (in.solid) in.solid->setCollisionShape(in.shape.get());
}

btTransform shapePose(const Collider& c) {
    const Transform& t = c.transform();
    // The controller stands upright whatever its object's turn; its centre is an offset from the
    // object's position.
    if (isController(c)) return bt(t.position() + c.center(), quat(1, 0, 0, 0));
    return bt(t.transformPoint(c.center()), t.rotation());
}

// ---- geometry questions ----------------------------------------------------------------------------

namespace {

vec3 closestOnSegment(vec3 a, vec3 b, vec3 p) {
    const vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping keeps the point between the ends. A segment of no length, as in a capsule no taller
    // than its two caps, gives a.
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

vec3 closestOnTriangle(vec3 p, vec3 a, vec3 b, vec3 c) {
    // Regions of the triangle by barycentric tests: corners, edges, face.
    const vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, vb and va are the unscaled weights of c, b and a; one at or below zero puts the point
    // beyond the opposite edge. With a (0,0,0), b (2,0,0), c (0,2,0) and p (1,-1,0), vc is -8 and
    // the answer is (1,0,0), halfway along ab.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Over the face, the weights are scaled to sum to one. In the same triangle, p (0.5,0.5,3) has
    // va 8, vb 4 and vc 4, which gives (0.5,0.5,0).
    const float denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

/// The nearest point of the shape to a point given in the shape's own frame; `inside` says whether
/// the point was within it.
vec3 closestLocal(const Collider& c, vec3 p, bool& inside) {
    // The frame has the pose's turn and position taken out but not the scale, so sizes are scaled
    // here as in buildShape.
    const vec3 s = absScale(c);
    inside = false;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        const vec3 h = box->size() * s * 0.5f;
        inside = glm::all(glm::lessThanEqual(glm::abs(p), h));
        return glm::clamp(p, -h, h);
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        const float r = sphere->radius() * std::max({s.x, s.y, s.z});
        const float d = glm::length(p);
        inside = d <= r;
        // Outside, d is greater than r, so the division cannot meet a zero length.
        return inside ? p : p * (r / d);
    }
    if (dynamic_cast<const CapsuleCollider*>(&c) || dynamic_cast<const CharacterController*>(&c)) {
        const auto [r, h] = capsuleSize(c);
        const float half = std::max(h * 0.5f - r, 0.0f);
        const vec3 axis = closestOnSegment(vec3(0, -half, 0), vec3(0, half, 0), p);
        const float d = glm::length(p - axis);
        inside = d <= r;
        return inside ? p : axis + (p - axis) * (r / d);
    }
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        const auto& v = mesh->vertices();
        const auto& i = mesh->indices();
        // A mesh is treated as a surface: `inside` stays false, so containsPoint is false for it
        // everywhere. With no usable triangle, the point itself comes back. The search visits each
        // triangle, so its cost grows with the mesh.
        vec3 best = p;
        float bestD = INFINITY;
        for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
            if (i[k] >= v.size() || i[k + 1] >= v.size() || i[k + 2] >= v.size()) continue;
            const vec3 q = closestOnTriangle(p, v[i[k]] * s, v[i[k + 1]] * s, v[i[k + 2]] * s);
            const float d = glm::dot(q - p, q - p);
            if (d < bestD) bestD = d, best = q;
        }
        return best;
    }
    return p;
}

vec3 toLocal(const btTransform& pose, vec3 p) {
    return gl(pose.invXform(bt(p)));
}

}  // namespace

bool containsPoint(const Collider& c, vec3 p) {
    bool inside = false;
    closestLocal(c, toLocal(shapePose(c), p), inside);
    return inside;
}

vec3 Collider::closestPoint(vec3 p) const {
    const btTransform pose = shapePose(*this);
    bool inside = false;
    const vec3 q = closestLocal(*this, toLocal(pose, p), inside);
    // A point within the shape is its own answer, returned as given to avoid rounding on the way
    // through the local frame.
    return inside ? p : gl(pose * bt(q));
}

Collider::Bounds Collider::bounds() const {
    if (internal_ && internal_->registered) physics(*this).internal().sync();
    const btTransform pose = shapePose(*this);
    if (internal_ && internal_->shape && !internal_->shapeDirty) {
        btVector3 mn, mx;
        internal_->shape->getAabb(pose, mn, mx);
        return {gl(mn), gl(mx)};
    }
    // Without a built shape, or with a change still waiting, the box shrinks to a point at the
    // collider's centre.
    const vec3 p = gl(pose.getOrigin());
    return {p, p};
}

// ---- what the queries and events hand out ---------------------------------------------------------

Object& Collision::object() const {
    // The body's object comes first, so a collider on a child reports the object that carries the
    // body. Without a body, the collider must be set.
    return rigidBody ? rigidBody->object() : collider->object();
}
Object& RayHit::object() const {
    // Names the object struck, even when a body further up carries it; transform() prefers the
    // body's.
    return collider->object();
}
Transform& RayHit::transform() const {
    return rigidBody ? rigidBody->transform() : collider->transform();
}
RigidBody* ControllerHit::rigidBody() const {
    // Looked up when asked, so the answer follows the hierarchy as it is now, not as it was at the
    // hit.
    return collider ? collider->attachedRigidBody() : nullptr;
}
Object& ControllerHit::object() const {
    return collider->object();
}

}  // namespace nl
