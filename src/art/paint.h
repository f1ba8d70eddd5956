#pragma once
// Small helpers for painting textures pixel by pixel.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/texture.h"

namespace nl::art {

/// A colour from 0xRRGGBB.
constexpr vec3 rgb(std::uint32_t hex) {
    return vec3(static_cast<float>((hex >> 16) & 0xff), static_cast<float>((hex >> 8) & 0xff),
                static_cast<float>(hex & 0xff)) /
           255.0f;
}

/// Fills a texture by asking `colour` for each pixel centre, given in 0..1 with v from the top.
void paint(Texture& t, const std::function<vec4(vec2 uv)>& colour);

/// 0 outside the band [edge0, edge1], rising smoothly to 1 inside it.
inline float band(float x, float edge0, float edge1) {
    return glm::smoothstep(edge0, edge1, x);
}

}  // namespace nl::art
