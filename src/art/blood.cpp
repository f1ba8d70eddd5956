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

// One run down from the top edge in most columns: its own place, width and length, wavering as it
// goes, thinning, and ending in a round drop.
float runs(vec2 uv) {
    constexpr int kColumns = 22;
    // A column's width in the picture's height, so that the drop comes out round.
    constexpr float kColumnsPerHeight = kHeight / (static_cast<float>(kWidth) / kColumns);
    const float column = uv.x * kColumns;
    const int c = static_cast<int>(column);
    if (lattice(c, 0, 77) > 0.75f) return 0;
    const float length = 0.06f + 0.4f * lattice(c, 1, 77);
    const float width = 0.07f + 0.12f * lattice(c, 2, 77);
    const float wander = (noise(vec2(c * 3.1f, uv.y * 7), {128, 7}, 19) - 0.5f) * 0.35f;
    const float centre = 0.3f + 0.4f * lattice(c, 3, 77) + wander * glm::clamp(uv.y / length, 0.0f, 1.0f);
    const float across = std::fmod(column, 1.0f) - centre;
    const float run =
        uv.y < length ? glm::smoothstep(0.8f, 0.55f, std::abs(across) / (width * (1 - 0.4f * uv.y / length)))
                      : 0;
    const float drop = glm::length(vec2(across, (uv.y - length) * kColumnsPerHeight)) / (width * 1.5f);
    return std::max(run, glm::smoothstep(1.0f, 0.7f, drop));
}

vec4 stuck(vec2 uv) {
    const float ragged = fbm(uv * vec2(9, 5), {9, 5}, 4, 31);
    const float soak = glm::smoothstep(0.55f, 1.15f, fromMiddle(uv) + (ragged - 0.5f) * 0.55f);
    const float amount = std::max(soak, runs(uv) * 0.9f);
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
