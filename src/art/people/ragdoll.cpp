#include "art/people/ragdoll.h"

#include "platform/physics/physics.h"

namespace nl::art::people {

Ragdoll ragdollOf(const Look& look) {
    const Skeleton sk = skeleton(look);
    const float H = look.height, b = look.build, l = look.build * look.limbs;
    using S = BoneBody::Shape;
    Ragdoll r;
    auto set = [&](Bone bone, BoneBody body) {
        r.bones[static_cast<std::size_t>(static_cast<int>(bone))] = body;
    };
    // The trunk: boxes that leave room for the arms at their sides and the thighs below.
    set(Bone::Hips, {S::Box, vec3(0.15f * b, 0.1f, 0.11f * b) * H, {0, 0, 0}, 11 * b, {0, 1, 0}, 0, 0});
    set(Bone::Spine, {S::Box,
                      vec3(0.15f * b, 0.085f, 0.11f * b + 0.04f * look.belly) * H,
                      {0, 0.055f * H, 0.015f * H * look.belly},
                      8 * b,
                      {0, 1, 0},
                      20,
                      15});
    set(Bone::Chest,
        {S::Box, vec3(0.16f * b, 0.11f, 0.11f * b) * H, {0, 0.06f * H, 0}, 12 * b, {0, 1, 0}, 20, 15});
    set(Bone::Neck,
        {S::Capsule, vec3(0.025f * H, 0.06f * H * look.neck, 0), {0, 0.02f * H, 0}, 1.5f, {0, 1, 0}, 30, 25});
    set(Bone::Head, {S::Sphere,
                     vec3(0.055f * H * look.headSize, 0, 0),
                     {0, 0.07f * H * look.headSize, 0.01f * H},
                     5,
                     {0, 1, 0},
                     35,
                     40});
    for (auto [upper, lower, hand] : {std::tuple{Bone::UpperArmL, Bone::LowerArmL, Bone::HandL},
                                      std::tuple{Bone::UpperArmR, Bone::LowerArmR, Bone::HandR}}) {
        // A shoulder lets a limp arm swing only so far from where it hung, and an elbow bend only
        // so far: any looser and a body on its back throws its arms wide, like a man nailed to the
        // floor, instead of letting them fall at its sides.
        set(upper, {S::Capsule,
                    vec3(0.03f * H * l, sk.upperArm, 0),
                    {0, -0.5f * sk.upperArm, 0},
                    2.5f * l,
                    {0, -1, 0},
                    20,
                    20});
        set(lower, {S::Capsule,
                    vec3(0.022f * H * l, sk.forearm, 0),
                    {0, -0.5f * sk.forearm, 0},
                    1.5f * l,
                    {0, -1, 0},
                    40,
                    15});
        set(hand,
            {S::Box, vec3(0.025f, 0.08f, 0.05f) * H, {0, -0.04f * H, 0.005f * H}, 0.6f, {0, -1, 0}, 40, 20});
    }
    for (auto [thigh, shin, foot] : {std::tuple{Bone::ThighL, Bone::ShinL, Bone::FootL},
                                     std::tuple{Bone::ThighR, Bone::ShinR, Bone::FootR}}) {
        set(thigh, {S::Capsule,
                    vec3(0.045f * H * l, sk.thigh, 0),
                    {0, -0.5f * sk.thigh, 0},
                    7 * l,
                    {0, -1, 0},
                    55,
                    20});
        set(shin, {S::Capsule,
                   vec3(0.032f * H * l, sk.shin, 0),
                   {0, -0.5f * sk.shin, 0},
                   4 * l,
                   {0, -1, 0},
                   70,
                   10});
        set(foot, {S::Box,
                   vec3(0.06f, 0.04f, 0.14f) * H,
                   {0, 0.02f * H - sk.ankle, 0.04f * H},
                   1.2f,
                   {0, 0, 1},
                   25,
                   10});
    }
    return r;
}

void copyPose(const Figure& from, const Figure& to) {
    for (int i = 0; i < kBones; ++i) {
        const Transform& a = from.bone(static_cast<Bone>(i)).transform();
        to.bone(static_cast<Bone>(i)).transform().setLocalPose(a.localPosition(), a.localRotation());
    }
}

void makeRagdoll(const Figure& figure, const Ragdoll& ragdoll) {
    // Bodies first, all of them, so that every joint finds its parent's.
    for (int i = 0; i < kBones; ++i) {
        const Bone bone = static_cast<Bone>(i);
        const BoneBody& d = ragdoll[bone];
        Object& o = figure.bone(bone);
        switch (d.shape) {
            case BoneBody::Shape::Capsule:
                o.add<CapsuleCollider>(d.size.x, d.size.y, d.centre);
                break;
            case BoneBody::Shape::Box:
                o.add<BoxCollider>(d.size, d.centre);
                break;
            case BoneBody::Shape::Sphere:
                o.add<SphereCollider>(d.size.x, d.centre);
                break;
        }
        auto& body = o.add<RigidBody>(d.mass);
        // Limp, not frictionless: a body comes to rest instead of sliding and rolling for ever.
        body.setDrag(0.05f, 0.6f);
    }
    // Bones next to one another in the tree, and any that start touching, pass through each other:
    // left to push, a knee folded against a thigh would shake the body for as long as it lay there.
    PhysicsWorld& world = physics(figure.root->world());
    auto near = [](Bone a, Bone b) {
        const Bone pa = parentOf(a), pb = parentOf(b);
        return pa == b || pb == a || pa == pb || (a != Bone::Hips && parentOf(pa) == b) ||
               (b != Bone::Hips && parentOf(pb) == a);
    };
    for (int i = 0; i < kBones; ++i)
        for (int j = i + 1; j < kBones; ++j) {
            const Bone a = static_cast<Bone>(i), b = static_cast<Bone>(j);
            Collider* ca = figure.bone(a).get<Collider>();
            Collider* cb = figure.bone(b).get<Collider>();
            const Collider::Bounds ba = ca->bounds(), bb = cb->bounds();
            const bool touching =
                glm::all(glm::lessThanEqual(ba.min, bb.max)) && glm::all(glm::lessThanEqual(bb.min, ba.max));
            if (near(a, b) || touching) world.ignoreCollision(*ca, *cb);
        }
    for (int i = 0; i < kBones; ++i) {
        const Bone bone = static_cast<Bone>(i);
        if (bone == Bone::Hips) continue;
        const BoneBody& d = ragdoll[bone];
        figure.bone(bone).add<Joint>(Ref<RigidBody>(figure.bone(parentOf(bone)).get<RigidBody>()), vec3(0),
                                     d.axis, d.swing, d.twist);
    }
}

}  // namespace nl::art::people
