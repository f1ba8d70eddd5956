#include "art/hatch_lids.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/geometry.h"
#include "art/prop_maker.h"

namespace nl::art {

namespace {

constexpr float kThick = kTrapDoorThickness;
constexpr float kStrap = 0.012f;  // iron lying on its top

std::string sized(const char* kind, float width, float depth) {
    return std::string(kind) + std::to_string(static_cast<int>(width * 100)) + "x" +
           std::to_string(static_cast<int>(depth * 100));
}

// A dark board under the whole lid: what shows through the seams between its boards.
void backing(Maker& m, float width, float depth) {
    Geometry& under = m[Surface::Beam];
    under.tint = vec4(0.3f, 0.26f, 0.22f, 1);
    under.block({0, 0, 0}, {width, 0.02f, depth});
    // Two ledges across the boards, seen from below when it stands open.
    for (const float z : {0.22f, depth - 0.34f})
        under.block({0.05f, -0.05f, z}, {width - 0.05f, 0, z + 0.12f});
}

// Strap hinges from the hinged edge, each with its knuckle over the seam.
void hinges(Maker& m, float width, float depth) {
    Geometry& iron = m[Surface::Rust];
    iron.tint = vec4(0.42f, 0.4f, 0.4f, 1);
    const float reach = std::min(0.65f, depth * 0.45f);
    for (const float x : {width * 0.22f, width * 0.78f}) {
        iron.block({x - 0.045f, kThick, 0.02f}, {x + 0.045f, kThick + kStrap, reach});
        iron.block({x - 0.07f, kThick, reach - 0.08f}, {x + 0.07f, kThick + kStrap, reach});  // its end
        iron.block({x - 0.11f, kThick - 0.02f, -0.03f}, {x + 0.11f, kThick + 0.03f, 0.03f});  // knuckle
    }
}

// The ring lying flat in its staple near the far edge, to lift the lid by.
void ring(Maker& m, float width, float depth) {
    Geometry& iron = m[Surface::Rust];
    const float cx = width / 2, cz = depth - 0.28f, r = 0.11f, bar = 0.022f, y = kThick;
    for (int i = 0; i < 8; ++i) {
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / 8;
        const vec3 at(cx + std::cos(a) * r, y + bar / 2, cz + std::sin(a) * r);
        iron.box(at, {bar, bar, r * 0.85f}, glm::angleAxis(-a, vec3(0, 1, 0)));
    }
    iron.block({cx - 0.05f, y, cz - r - 0.06f}, {cx + 0.05f, y + kStrap, cz - r + 0.02f});  // the staple
}

}  // namespace

const Prop& plankTrapDoor(float width, float depth) {
    const std::string name = sized("planktrap", width, depth);
    return kept(name, [&] {
        Maker m;
        backing(m, width, depth);
        // Boards running along the hinges, across the floor's own, each a shade apart, with a
        // finger's gap between: weathered paler than the boards round it.
        Geometry& boards = m[Surface::Boards];
        boards.turnTexture = true;
        const int count = std::max(3, static_cast<int>(std::round(depth / 0.3f)));
        const float d = depth / static_cast<float>(count), gap = 0.025f;
        for (int i = 0; i < count; ++i) {
            const float shade = 0.95f + 0.1f * static_cast<float>((i * 7) % 4);
            boards.tint = vec4(shade, shade * 0.93f, shade * 0.82f, 1);
            const float z = d * static_cast<float>(i);
            boards.block({0.01f, 0.02f, z + gap / 2}, {width - 0.01f, kThick, z + d - gap / 2});
        }
        hinges(m, width, depth);
        ring(m, width, depth);
        return m.make(name, {width, kThick, depth});
    });
}

const Prop& flagTrapDoor(float width, float depth) {
    const std::string name = sized("flagtrap", width, depth);
    return kept(name, [&] {
        Maker m;
        backing(m, width, depth);
        Geometry& flag = m[Surface::Stone];
        flag.tint = vec4(0.8f, 0.8f, 0.84f, 1);
        // Set in a little from the edges, so that a dark seam runs round it.
        flag.block({0.035f, 0.02f, 0.035f}, {width - 0.035f, kThick, depth - 0.035f});
        hinges(m, width, depth);
        ring(m, width, depth);
        return m.make(name, {width, kThick, depth});
    });
}

}  // namespace nl::art
