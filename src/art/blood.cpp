#include "art/blood.h"

#include <array>
#include <cmath>
#include <memory>

#include "art/noise.h"
#include "art/paint.h"

namespace nl::art {

namespace {

constexpr int kWidth = 512, kHeight = 288;
constexpr vec3 kFresh = rgb(0x8c0d0a);
constexpr vec3 kDark = rgb(0x3a0504);

// How far a point of the screen is from the middle, 0 there and about 1 at the corners.
float fromMiddle(vec2 uv) {
    const vec2 p = (uv - 0.5f) * vec2(2.0f, 2.0f);
    return glm::length(p * vec2(0.85f, 1.0f));
}

vec4 stuck(vec2 uv) {
    const float ragged = fbm(uv * vec2(9, 5), {9, 5}, 4, 31);
    float amount = glm::smoothstep(0.55f, 1.15f, fromMiddle(uv) + (ragged - 0.5f) * 0.55f);
    // Runs down from the top edge, each its own length.
    const float column = uv.x * 40;
    const float length = 0.12f + 0.45f * lattice(static_cast<int>(column), 0, 77);
    const float width = std::abs(std::fmod(column, 1.0f) - 0.5f);
    const float run = (width < 0.12f && uv.y < length) ? glm::smoothstep(length, length - 0.05f, uv.y) : 0;
    amount = std::max(amount, run * 0.9f);
    const float depth = fbm(uv * vec2(14, 8), {14, 8}, 3, 5);
    return vec4(glm::mix(kFresh, kDark, depth), amount * 0.92f);
}

vec4 hit(vec2 uv) {
    // A spray thrown from the left: drops thin out across the screen.
    const float reach = glm::smoothstep(0.75f, 0.05f, uv.x);
    const Cells c = cells(uv * vec2(24, 14), {24, 14}, 13);
    const float size = lattice(c.cell.x, c.cell.y, 91);
    const float drop = (size < reach * 0.8f) ? glm::smoothstep(0.25f + 0.25f * size, 0.1f, c.nearest) : 0;
    const float ragged = fbm(uv * vec2(7, 4), {7, 4}, 4, 57);
    const float edge = glm::smoothstep(0.7f, 1.2f, fromMiddle(uv) + (ragged - 0.5f) * 0.6f);
    const float amount = std::max(drop, edge);
    return vec4(glm::mix(kFresh, kDark, ragged * 0.6f), amount * 0.88f);
}

struct Kept {
    std::unique_ptr<Texture> texture;
    std::unique_ptr<Sprite> sprite;
};

}  // namespace

Sprite& bloodOverlay(Blood which) {
    static std::array<Kept, 2> all;
    Kept& k = all[static_cast<std::size_t>(which)];
    if (!k.sprite) {
        const char* name = which == Blood::Stuck ? "BloodStuck" : "BloodHit";
        k.texture = std::make_unique<Texture>(name, kWidth, kHeight);
        k.texture->repeat = false;
        paint(*k.texture, [&](vec2 uv) { return which == Blood::Stuck ? stuck(uv) : hit(uv); });
        k.sprite = std::make_unique<Sprite>(name, k.texture.get());
    }
    return *k.sprite;
}

}  // namespace nl::art
