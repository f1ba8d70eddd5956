#pragma once
// A small furnished scene and a way to look at what the renderer made of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/render/render.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace nl::test {

/// One context for the whole program: made once, current for every test.
Host& offscreen();

/// A box of the given size centred on the origin, faces outwards.
std::unique_ptr<Mesh> boxMesh(vec3 size, vec4 color = vec4(1));

struct Picture {
    ivec2 size;
    std::vector<std::uint8_t> rgba;
    /// Mean brightness 0..255 of a region given in fractions of the picture (from the top-left).
    float brightness(vec2 from = {0, 0}, vec2 to = {1, 1}) const;
    vec4 at(int x, int y) const;
    /// Keeps the picture for a person to look at: nightlatch-render-<name>.png in the temporary folder.
    void save(const std::string& name) const;
};

Picture draw(Renderer& renderer, World& world, ivec2 size = {320, 180});

/// Makes a camera at `at` looking along `forward`.
Camera& placeCamera(World& world, vec3 at, vec3 forward);

}  // namespace nl::test
