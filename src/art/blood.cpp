#include "art/blood.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

// Drops of one size class: one to a cell of `grid`, each kept with a chance that falls off across
// the screen, of its own size, ragged at the rim.
float drops(vec2 uv, ivec2 grid, float reach, float size, std::uint32_t seed) {
    const Cells c = cells(uv * vec2(grid), grid, seed);
    const float keep = lattice(c.cell.x, c.cell.y, seed + 1);
    if (keep > reach) return 0;
    const float r = size * (0.35f + 0.65f * lattice(c.cell.x, c.cell.y, seed + 2));
    const float rim = (fbm(uv * vec2(grid) * 3.0f, grid * 3, 2, seed + 3) - 0.5f) * r * 0.8f;
    return glm::smoothstep(r + 0.04f, r - 0.04f, c.nearest + rim);
}

vec4 hit(vec2 uv) {
    // A spray thrown from the left: big drops near the edge, fine specks flung further across.
    const float along = glm::clamp(uv.x + (fbm(uv * vec2(3, 5), {3, 5}, 3, 71) - 0.5f) * 0.3f, 0.0f, 1.0f);
    const float big = drops(uv, {9, 5}, glm::smoothstep(0.55f, 0.0f, along) * 0.7f, 0.42f, 13);
    const float mid = drops(uv, {22, 12}, glm::smoothstep(0.75f, 0.05f, along) * 0.55f, 0.3f, 29);
    const float fine = drops(uv, {60, 34}, glm::smoothstep(0.95f, 0.1f, along) * 0.4f, 0.22f, 47);
    const float ragged = fbm(uv * vec2(7, 4), {7, 4}, 4, 57);
    const float edge = glm::smoothstep(0.7f, 1.2f, fromMiddle(uv) + (ragged - 0.5f) * 0.6f);
    const float amount = std::max({big, mid * 0.9f, fine * 0.8f, edge});
    return vec4(glm::mix(kFresh, kDark, ragged * 0.6f + big * 0.25f), amount * 0.88f);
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
