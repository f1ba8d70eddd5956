/*
 * Draws the control pictures by formula and keeps them as sprites. The first call of icon() for a
 * picture paints its texture by asking draw() for a colour at each point; later calls return the
 * same sprite. draw() builds a mark from signed distances, negative inside a shape, joins shapes
 * by taking the smallest distance, and turns the result into opacity with cover().
 */
#include "art/icons.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "art/noise.h"
#include "art/paint.h"

namespace nl::art {

namespace {

// Shapes as signed distances in a picture from -1 to 1 across, y up.
float circle(vec2 p, float r) {
    return glm::length(p) - r;
}
// half reaches to the outer edge with the rounding included: for half 0.9 and round 0.16, the
// point (0.9, 0) gives q.x = 0.16 and a distance of 0.16 - 0.16 = 0.
float boxd(vec2 p, vec2 half, float round = 0) {
    const vec2 q = glm::abs(p) - half + round;
    return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}
// h is how far along from a to b the nearest point lies, clamped to the ends, which makes them
// round. a and b must differ, or this divides by zero.
float capsule(vec2 p, vec2 a, vec2 b, float r) {
    const vec2 pa = p - a, ba = b - a;
    const float h = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
// w is half the line's width: r 0.9 with w 0.025 covers 0.875 to 0.925.
float ring(vec2 p, float r, float w) {
    return std::abs(circle(p, r)) - w;
}
// Coverage of a shape at one pixel, softened by about a pixel.
float cover(float d, float pixel) {
    // Half covered on the outline itself, full half a pixel inside it and nothing half a pixel
    // outside.
    return glm::clamp(0.5f - d / pixel, 0.0f, 1.0f);
}

constexpr vec3 kInk = rgb(0xe8e1d0);
constexpr vec3 kGlass = rgb(0x101214);

float figureStanding(vec2 p) {
    float d = circle(p - vec2(0, 0.62f), 0.14f);
    d = std::min(d, capsule(p, {0, 0.42f}, {0, -0.1f}, 0.1f));
    d = std::min(d, capsule(p, {0, -0.1f}, {-0.16f, -0.72f}, 0.08f));
    d = std::min(d, capsule(p, {0, -0.1f}, {0.16f, -0.72f}, 0.08f));
    d = std::min(d, capsule(p, {0, 0.36f}, {-0.26f, -0.05f}, 0.07f));
    d = std::min(d, capsule(p, {0, 0.36f}, {0.26f, -0.05f}, 0.07f));
    return d;
}

float figureCrouching(vec2 p) {
    float d = circle(p - vec2(0.12f, 0.22f), 0.14f);
    d = std::min(d, capsule(p, {0.02f, 0.05f}, {-0.22f, -0.28f}, 0.1f));
    d = std::min(d, capsule(p, {-0.22f, -0.28f}, {0.12f, -0.42f}, 0.08f));
    d = std::min(d, capsule(p, {0.12f, -0.42f}, {0.0f, -0.72f}, 0.08f));
    d = std::min(d, capsule(p, {-0.22f, -0.3f}, {-0.3f, -0.72f}, 0.08f));
    d = std::min(d, capsule(p, {0.0f, 0.0f}, {0.3f, -0.25f}, 0.07f));
    return d;
}

float hand(vec2 p) {
    float d = boxd(p - vec2(0, -0.28f), {0.28f, 0.3f}, 0.12f);
    const float xs[4] = {-0.21f, -0.07f, 0.07f, 0.21f};
    const float tops[4] = {0.28f, 0.48f, 0.5f, 0.36f};
    // The fingers start at -0.1, inside the palm, whose top is at 0.02, so no gap shows between
    // them.
    for (int i = 0; i < 4; ++i) d = std::min(d, capsule(p, {xs[i], -0.1f}, {xs[i], tops[i]}, 0.065f));
    d = std::min(d, capsule(p, {-0.26f, -0.3f}, {-0.5f, 0.0f}, 0.075f));
    return d;
}

vec4 draw(Icon which, vec2 uv, float pixel) {
    // uv counts down from the top left corner, p up from the middle: uv (0, 0) becomes (-1, 1).
    const vec2 p(uv.x * 2 - 1, 1 - uv.y * 2);
    // A round dark ground with a mark on it.
    auto onButton = [&](float d) {
        const float ground = cover(circle(p, 0.92f), pixel);
        const float rim = cover(ring(p, 0.9f, 0.025f), pixel);
        const float ink = cover(d, pixel);
        const vec3 c = glm::mix(kGlass, kInk, std::max(ink, rim * 0.7f));
        return vec4(c, std::max(ground * 0.45f, std::max(ink, rim * 0.7f)));
    };
    switch (which) {
        case Icon::StickBase: {
            const float ground = cover(circle(p, 0.96f), pixel) * 0.25f;
            const float rim = cover(ring(p, kStickRimAt, 0.02f), pixel) * 0.7f;
            float ticks = 0;
            for (vec2 t : {vec2(0, 0.78f), vec2(0, -0.78f), vec2(0.78f, 0), vec2(-0.78f, 0)})
                ticks = std::max(ticks, cover(circle(p - t, 0.035f), pixel) * 0.6f);
            const float a = std::max(rim, ticks);
            // The colour is switched whole rather than mixed, leaving the softness to the opacity;
            // a mix would darken the rim's edge.
            return vec4(glm::mix(kGlass, kInk, a > ground ? 1.0f : 0.0f), std::max(ground, a));
        }
        case Icon::StickKnob: {
            const float body = cover(circle(p, 0.9f), pixel);
            const float shade = glm::clamp(0.75f + 0.25f * p.y, 0.0f, 1.0f);
            return vec4(kInk * shade, body * 0.55f);
        }
        case Icon::Button:
            // A distance this large gives no ink, which leaves the ground and its rim.
            return onButton(1e9f);
        case Icon::Jump: {
            float d = capsule(p, {0, -0.45f}, {0, 0.4f}, 0.07f);
            d = std::min(d, capsule(p, {0, 0.45f}, {-0.32f, 0.12f}, 0.07f));
            d = std::min(d, capsule(p, {0, 0.45f}, {0.32f, 0.12f}, 0.07f));
            return onButton(d);
        }
        case Icon::Crouch:
            // Scaling p up draws the figure smaller; dividing the distance by the same factor
            // brings it back to the picture's units, so the edge stays one pixel soft.
            return onButton(figureCrouching(p * 1.15f) / 1.15f);
        case Icon::Stand:
            return onButton(figureStanding(p * 1.15f) / 1.15f);
        case Icon::Hand:
            return onButton(hand(p * 1.2f) / 1.2f);
        case Icon::Slot: {
            const float ground = cover(boxd(p, {0.9f, 0.9f}, 0.16f), pixel) * 0.4f;
            const float rim = cover(std::abs(boxd(p, {0.88f, 0.88f}, 0.15f)) - 0.025f, pixel) * 0.8f;
            return vec4(glm::mix(kGlass, kInk, rim > ground ? 1.0f : 0.0f), std::max(ground, rim));
        }
        case Icon::Dot: {
            const float dot = cover(circle(p, 0.45f), pixel);
            const float halo = cover(circle(p, 0.8f), pixel) * 0.35f;
            return vec4(glm::mix(kGlass, kInk, dot), std::max(dot, halo));
        }
        case Icon::LifeLine: {
            // A red thread, pulsing slightly along its length so it reads as a line, not a bar.
            const float v = std::abs(p.y);
            // With the strip's pixel of 0.0625 the thread is solid to 0.4875 from the middle line
            // and gone at 0.6125.
            const float a = cover(v - 0.55f, pixel * 2);
            const float grain = 0.85f + 0.15f * fbm(vec2(uv.x * 16, 0.5f), {16, 1}, 3, 7);
            return vec4(rgb(0xa3201c) * grain * (1 - 0.35f * v), a);
        }
        case Icon::LifeFrame: {
            const float ground = cover(boxd(p, {0.98f, 0.9f}, 0.3f), pixel) * 0.45f;
            const float rim = cover(std::abs(boxd(p, {0.96f, 0.86f}, 0.3f)) - 0.03f, pixel) * 0.6f;
            return vec4(glm::mix(kGlass, kInk, rim > ground ? 1.0f : 0.0f), std::max(ground, rim));
        }
        case Icon::Count:
            break;
    }
    return vec4(0);
}

// The sprite points at the texture, so it is declared second and destroyed first.
struct Kept {
    std::unique_ptr<Texture> texture;
    std::unique_ptr<Sprite> sprite;
};

}  // namespace

Sprite& icon(Icon which) {
    static std::array<Kept, static_cast<std::size_t>(Icon::Count)> all;
    // which must be below Icon::Count, as it indexes both this array and the names, which stand in
    // the enum's order.
    Kept& k = all[static_cast<std::size_t>(which)];
    if (!k.sprite) {
        const bool strip = which == Icon::LifeLine || which == Icon::LifeFrame;
        const int w = strip ? 256 : 128, h = strip ? 32 : 128;
        static const char* names[] = {"StickBase", "StickKnob", "Button", "Jump",     "Crouch",   "Stand",
                                      "Hand",      "Slot",      "Dot",    "LifeLine", "LifeFrame"};
        const char* name = names[static_cast<std::size_t>(which)];
        k.texture = std::make_unique<Texture>(name, w, h);
        k.texture->repeat = false;
        // The picture is 2 units high, so a pixel is 2 / 128 or, for a strip, 2 / 32. A strip is
        // also 2 units across its 256 pixels, which stretches shapes eightfold sideways.
        const float pixel = 2.0f / static_cast<float>(h);
        paint(*k.texture, [&](vec2 uv) { return draw(which, strip ? vec2(uv.x, uv.y) : uv, pixel); });
        k.sprite = std::make_unique<Sprite>(name, k.texture.get());
    }
    return *k.sprite;
}

}  // namespace nl::art
