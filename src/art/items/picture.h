#pragma once
// Slot pictures drawn from the models themselves, in software: no drawing context is needed, so the
// rig, the tests and the game all get the same pictures, and they cost a few milliseconds once.

#include <vector>

#include "platform/render/render.h"

namespace nl::art::items {

/// Draws a mesh into the square of `picture` at `corner`, `size` pixels across: turned by `view`,
/// seen along +z, lit from the upper left, fitted to the square and rimmed in pale ink so that dark
/// iron still reads on a slot's dark glass. Touches only its square, and leaves the picture's version
/// for the caller to bump.
void drawPicture(Texture& picture, ivec2 corner, int size, const std::vector<const Mesh*>& meshes,
                 const std::vector<std::vector<Material*>>& materials, quat view);

}  // namespace nl::art::items
