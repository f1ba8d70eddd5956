#pragma once
// Rigid bodies, colliders, triggers, rays and the character controller, on Bullet. Colliders follow
// their objects; objects with a RigidBody follow the simulation. Contact events reach the components
// of both objects (and of the object that owns a collider's rigid body).
//
// Zones meet what can move: loose bodies, the character controller, movers, and what they carry; a
// thing moved only by code or clips (a door, a drawer, a lid) meets zones too, and what zones touch.
// But what such a thing touched when it was first looked at, among things that cannot move by
// themselves either, is what it was built into: the door's frame and walls, the drawers beside it.
// Those two never hear of each other while neither can move by itself, however the door swings.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/world.h"

namespace nl {

class RigidBody;
class PhysicsWorld;

/// Layers 0..31. Names are given by the game; "Default" is 0. Rays with kDefaultLayers meet every
/// layer but kIgnoreRaycastLayer.
using LayerMask = std::uint32_t;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
inline constexpr LayerMask kDefaultLayers = ~(1u << kIgnoreRaycastLayer);
inline constexpr LayerMask layerBit(int layer) {
    return 1u << layer;
}

class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool t);
    /// Offset of the shape in the object's space.
    vec3 center() const { return center_; }
    void setCenter(vec3 c);
    /// The rigid body that moves this collider: on this object or a parent.
    RigidBody* attachedRigidBody() const;
    /// World-space box around the shape.
    struct Bounds {
        vec3 min, max;
    };
    Bounds bounds() const;
    /// Nearest point of the shape to p (p itself when inside).
    vec3 closestPoint(vec3 p) const;

    // Platform internals.
    void onEnable() override;
    void onDisable() override;
    struct Internal;
    Internal* internal() const { return internal_.get(); }

protected:
    Collider();
    ~Collider() override;
    void shapeChanged();
    friend class PhysicsWorld;
    bool trigger_ = false;
    vec3 center_{0};
    std::unique_ptr<Internal> internal_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(vec3 size = vec3(1), vec3 center = vec3(0));
    vec3 size() const { return size_; }
    void setSize(vec3 s);

private:
    vec3 size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, vec3 center = vec3(0));
    float radius() const { return radius_; }
    void setRadius(float r);

private:
    float radius_;
};

/// Upright capsule along the object's y axis.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius = 0.5f, float height = 2.0f, vec3 center = vec3(0));
    float radius() const { return radius_; }
    float height() const { return height_; }
    void setSize(float radius, float height);

private:
    float radius_, height_;
};

/// Static triangles, for stairs, ramps and odd shapes. Never a trigger, never on a moving body.
class MeshCollider : public Collider {
public:
    MeshCollider(std::vector<vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    std::vector<vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class RigidBody : public Component {
public:
    explicit RigidBody(float mass = 1.0f);
    ~RigidBody() override;
    float mass() const { return mass_; }
    void setMass(float m);
    /// Moved by its object (clips, code), pushes dynamic bodies, is not pushed.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool k);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g);
    void setDrag(float linear, float angular);
    void setFreezeRotation(bool f);
    /// Every loose body sweeps a step that goes further than half its thinnest side, so small quick
    /// things never pass through a wall; this sweeps steps of a fifth of it too.
    void setContinuous(bool c);

    vec3 velocity() const;
    void setVelocity(vec3 v);
    vec3 angularVelocity() const;
    void setAngularVelocity(vec3 v);
    /// A plain force acts for one physics step: 200 on a mass of 1 gives 4 units/s.
    void addForce(vec3 f, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(vec3 f, vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(vec3 t, ForceMode mode = ForceMode::Force);
    void sleep();
    void wakeUp();
    /// Whether the simulation has let it rest. A kinematic body sleeps too once it stands still.
    bool isSleeping() const;

    void onEnable() override;
    void onDisable() override;
    struct Internal;
    Internal* internal() const { return internal_.get(); }

private:
    friend class PhysicsWorld;
    float mass_;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    bool continuous_ = false;
    float drag_ = 0, angularDrag_ = 0.05f;
    std::unique_ptr<Internal> internal_;
};

/// A ball-and-socket joint with cone and twist limits between this object's body and another,
/// for ragdolls.
class Joint : public Component {
public:
    Joint(Ref<RigidBody> connected, vec3 anchor, vec3 axis = vec3(1, 0, 0), float swing = 45,
          float twist = 30);
    ~Joint() override;
    void onEnable() override;
    void onDisable() override;
    struct Internal;

private:
    Ref<RigidBody> connected_;
    vec3 anchor_, axis_;
    float swing_, twist_;
    std::unique_ptr<Internal> internal_;
};

struct Collision {
    Collider* collider = nullptr;  // the other side
    RigidBody* rigidBody = nullptr;
    Collider* ownCollider = nullptr;
    vec3 point{0}, normal{0};
    /// The other side's speed relative to this one, from just before they met.
    vec3 relativeVelocity{0};
    /// The other side's body object, or its collider's when it has no body.
    Object& object() const;
};

struct RayHit {
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;
    vec3 point{0}, normal{0};
    float distance = 0;
    /// The object of the collider that was met.
    Object& object() const;
    /// The transform of the body that carries the collider, or the collider's own.
    Transform& transform() const;
};

/// What the character controller touched during a move.
struct ControllerHit {
    Collider* collider = nullptr;
    vec3 point{0}, normal{0};
    /// The direction of the move that touched it, normalised.
    vec3 moveDirection{0};
    float moveLength = 0;
    RigidBody* rigidBody() const;
    Object& object() const;
};

/// Our own collide-and-slide body on capsule sweeps. It has no gravity; it follows its object when
/// that is teleported or reparented. The capsule stands on its object's position: centre (0, y, 0)
/// is relative to it.
class CharacterController : public Collider {
public:
    CharacterController(float radius = 0.5f, float height = 2.0f, vec3 center = vec3(0, 1, 0));
    ~CharacterController() override;
    enum Flags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
    /// Moves by `motion`, sliding along what it meets; reports each hit to the object's components.
    unsigned move(vec3 motion);
    /// Whether the last move ended on ground.
    bool isGrounded() const { return grounded_; }
    /// The speed of the last move.
    vec3 velocity() const { return velocity_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    void setHeight(float h);
    void setRadius(float r);
    /// Degrees; steeper ground is a wall.
    float slopeLimit = 50;
    /// Tallest ledge that walking climbs by itself.
    float stepOffset = 0.09f;
    float skinWidth = 0.02f;
    /// Layers it collides with.
    LayerMask collisionMask = kAllLayers;

private:
    float radius_, height_;
    bool grounded_ = false;
    vec3 velocity_{0};
};

class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    int order() const override { return 20; }
    void simulate(float dt) override;
    void sceneLoaded() override;
    void sceneUnloading() override;

    /// An object that moves by itself without a body (a navigation agent): its colliders meet trigger
    /// zones as a body's or the character controller's do.
    void setMover(Object& o, bool mover = true);

    void setLayerName(int layer, std::string name);
    int layerNamed(std::string_view name) const;  // -1 if none
    /// A mask from layer names, as the game spells them.
    LayerMask mask(std::initializer_list<std::string_view> names) const;
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);

    vec3 gravity() const { return gravity_; }
    void setGravity(vec3 g);

    // Queries never meet triggers, nor a collider that the ray starts inside, and see objects where
    // they are now.
    std::optional<RayHit> raycast(vec3 origin, vec3 direction, float maxDistance,
                                  LayerMask mask = kDefaultLayers) const;
    std::vector<RayHit> raycastAll(vec3 origin, vec3 direction, float maxDistance,
                                   LayerMask mask = kDefaultLayers) const;
    /// The first thing between a and b.
    std::optional<RayHit> linecast(vec3 a, vec3 b, LayerMask mask = kDefaultLayers) const;
    std::optional<RayHit> sphereCast(vec3 origin, float radius, vec3 direction, float maxDistance,
                                     LayerMask mask = kDefaultLayers) const;
    bool checkSphere(vec3 center, float radius, LayerMask mask = kDefaultLayers) const;
    std::vector<Collider*> overlapSphere(vec3 center, float radius, LayerMask mask = kDefaultLayers) const;
    std::vector<Collider*> overlapBox(vec3 center, vec3 halfExtents, quat rotation,
                                      LayerMask mask = kDefaultLayers) const;

    /// Every enabled static collider that is not a trigger (the navigation mesh is built from these).
    std::vector<Collider*> staticColliders() const;

    struct Internal;
    Internal& internal() const { return *internal_; }

private:
    friend class Collider;
    friend class RigidBody;
    friend class CharacterController;
    std::unique_ptr<Internal> internal_;
    std::array<std::string, 32> layerNames_{};
    vec3 gravity_{0, -9.81f, 0};
};

inline PhysicsWorld& physics(World& w) {
    return w.system<PhysicsWorld>();
}
inline PhysicsWorld& physics(const Component& c) {
    return c.world().system<PhysicsWorld>();
}

}  // namespace nl
