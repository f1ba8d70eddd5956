#include "art/moonbeams.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "art/geometry.h"

namespace nl::art {

namespace {

constexpr float kSpread = 1.3f;     // how much wider the shaft lands than it came in
constexpr float kThickest = 0.15f;  // the glow where it comes in; dust is thin stuff

}  // namespace

Mesh& moonShaft(vec3 across, vec3 along, vec3 fall) {
    const std::string name =
        fmt::format("moonShaft/{:.2f},{:.2f},{:.2f}/{:.2f},{:.2f},{:.2f}/{:.2f},{:.2f},{:.2f}", across.x,
                    across.y, across.z, along.x, along.y, along.z, fall.x, fall.y, fall.z);
    return keptMesh(name, [&](Mesh& m) {
        Geometry g;
        g.maxCell = 0.4f;  // small cells, so that the fade runs smoothly down its length
        const vec3 a = across * 0.5f, b = along * 0.5f;
        const std::array<vec3, 4> mouth{-a - b, a - b, a + b, -a + b};
        for (std::size_t i = 0; i < 4; ++i) {
            const vec3 p = mouth[i], q = mouth[(i + 1) % 4];
            // Each side faces away from the shaft's middle; the glow is drawn from both sides.
            const vec3 side = glm::normalize(glm::cross(q - p, fall));
            g.face(p, q, q * kSpread + fall, p * kSpread + fall, glm::dot(side, p + q) < 0 ? -side : side);
        }
        // Brightest where it comes in, gone before the floor, and softer at its edges.
        const float along = glm::dot(fall, fall);
        g.shade([&](vec3 p, vec3) {
            const float t = std::clamp(glm::dot(p, fall) / along, 0.0f, 1.0f);
            const float fade = (1 - t) * (1 - t);
            return vec4(1, 1, 1, kThickest * fade * std::min(1.0f, t * 8 + 0.3f));
        });
        toMesh(m, {&g});
    });
}

Material& moonShaftGlow() {
    static Material* glow = [] {
        static Material m("moon_shaft", Material::Shader::Additive);
        m.color = vec4(0.55f, 0.66f, 0.95f, 1);
        m.doubleSided = true;
        return &m;
    }();
    return *glow;
}

}  // namespace nl::art
