#pragma once
// Furniture and fittings, each one mesh made once. A prop stands on its origin with its back towards
// -z, so "against a wall" means its back to that wall.

#include <vector>

#include "art/surfaces.h"

namespace nl::art {

struct Prop {
    Mesh* mesh = nullptr;
    /// One for each submesh.
    std::vector<Surface> surfaces;
    /// The box it stands in: x wide, y tall, z deep, centred on x and z.
    vec3 size{1};
};

const Prop& wardrobe();
const Prop& chestOfDrawers();
const Prop& table();
const Prop& chair();
const Prop& crate();
const Prop& longcaseClock();
const Prop& bench();
const Prop& coatRack();
/// A door leaf, hinge side at x 0, opening along +x.
const Prop& doorLeaf(float width, float height);
/// A hanging lamp: shade and bulb around the origin, its cord going up `drop`.
const Prop& hangingLamp(float drop);
/// A wall light, its back plate on the wall.
const Prop& sconce();
/// A small lamp with a fringed shade, for a table top.
const Prop& tableLamp();
/// A picture frame with a dark painting, hung flat against a wall.
const Prop& picture(float width, float height);
const Prop& bucket();

}  // namespace nl::art
