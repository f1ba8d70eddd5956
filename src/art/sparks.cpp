#include "art/sparks.h"

#include <cmath>

#include <fmt/format.h>

#include "art/geometry.h"

namespace nl::art {

namespace {

/// A small repeatable die, so that an arc is the same every time it is made.
struct Die {
    unsigned state;
    float unit() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float between(float a, float b) { return a + (b - a) * unit(); }
};

/// A thin square-section stick from a to b.
void stick(Geometry& g, vec3 a, vec3 b, float width) {
    const vec3 d = b - a;
    const float len = glm::length(d);
    if (len < 1e-5f) return;
    const vec3 way = d / len;
    const quat q = lookRotation(way, std::abs(way.y) > 0.99f ? vec3(1, 0, 0) : kUp);
    g.box((a + b) * 0.5f, vec3(width, width, len), q);
}

/// A crooked line from a towards b in `steps` kinks, each thrown aside by up to `wander` of a step.
void bolt(Geometry& g, vec3 a, vec3 b, int steps, float wander, float width, Die& die, int forks) {
    vec3 at = a;
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        vec3 next = glm::mix(a, b, f);
        const float step = glm::length(b - a) / static_cast<float>(steps);
        if (i < steps)
            next += vec3(die.between(-1, 1), die.between(-1, 1), die.between(-0.3f, 0.3f)) * wander * step;
        stick(g, at, next, width);
        if (forks > 0 && i == steps / 2) {
            const vec3 away = next + (b - a) * 0.4f +
                              vec3(die.between(-1, 1), die.between(-1, 1), 0) * 0.3f * glm::length(b - a);
            bolt(g, next, away, steps / 2, wander, width * 0.7f, die, forks - 1);
        }
        at = next;
    }
}

}  // namespace

Mesh& arc(int seed, float length) {
    return keptMesh(fmt::format("arc/{}/{}", seed, length), [&](Mesh& m) {
        Geometry g;
        Die die{static_cast<unsigned>(seed) * 2654435761u + 7u};
        bolt(g, vec3(0), vec3(0, 0, length), 9, 0.9f, 0.012f * length, die, 2);
        toMesh(m, {&g});
    });
}

Material& arcGlow() {
    static Material* glow = [] {
        static Material m("arc_glow", Material::Shader::Additive);
        m.color = vec4(0.55f, 0.7f, 1.0f, 1);
        m.emissive = vec3(0.7f, 0.85f, 1.0f);
        m.doubleSided = true;
        return &m;
    }();
    return *glow;
}

}  // namespace nl::art
