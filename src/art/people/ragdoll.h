#pragma once
// What a person's body does when it stops holding itself up: for each bone a collider, a mass and
// the joint that ties it to its parent, with how far that joint may bend. The knock-outs build their
// fallen bodies from this; the colliders are slimmer than the flesh so that bones which are not joined
// start clear of one another.

#include <array>

#include "art/people/body.h"

namespace nl::art::people {

struct BoneBody {
    enum class Shape { Capsule, Box, Sphere };
    Shape shape = Shape::Capsule;
    /// Capsule: (radius, length end to end, 0), upright along the bone's y. Box: its size. Sphere:
    /// (radius, 0, 0).
    vec3 size{0};
    /// The shape's middle, in the bone's space.
    vec3 centre{0};
    float mass = 1;
    /// The joint to the parent sits at the bone's origin; it twists about `axis` (bone space) and
    /// swings as far as `swing` degrees from the pose it was made in, twisting up to `twist`.
    vec3 axis{0, 1, 0};
    float swing = 0, twist = 0;
};

struct Ragdoll {
    std::array<BoneBody, kBones> bones{};
    const BoneBody& operator[](Bone b) const { return bones[static_cast<std::size_t>(static_cast<int>(b))]; }
};

Ragdoll ragdollOf(const Look& look);

/// Sets every bone of `to` as it stands in `from`: a fallen body starts in the pose the person had.
void copyPose(const Figure& from, const Figure& to);

/// Gives each bone of the figure its collider and rigid body, and each but the hips its joint to its
/// parent, in the pose the figure stands in now.
void makeRagdoll(const Figure& figure, const Ragdoll& ragdoll);

}  // namespace nl::art::people
