// Keys, and the things worth escaping with. Keys are told apart by the paint on their bows, so each
// bow is thick enough to carry its colour in a dark drawer.

#include <cmath>
#include <numbers>

#include "art/items/kinds.h"

namespace nl::art::items {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr vec3 kZ{0, 0, 1}, kY{0, 1, 0};

// A key lying flat: bow at the back, shaft forward, bit hanging to the right at the tip.
void key(Model& m, Finish bow, Finish metal, float length, float bowRadius) {
    const float back = -length / 2;
    m.ring(bow, {0, 0, back + bowRadius}, kY, bowRadius, bowRadius * 0.32f, 24, 8);
    m.rod(metal, {0, 0, back + bowRadius * 1.9f}, {0, 0, length / 2}, length * 0.04f, 8);
    m.rod(bow, {0, 0, back + bowRadius * 2.0f}, {0, 0, back + bowRadius * 2.6f}, length * 0.065f,
          10);  // collar
    const float bit = length * 0.2f;
    m.box(metal, {bit * 0.55f, 0, length / 2 - bit * 0.5f}, {bit, length * 0.05f, bit});
    m.box(metal, {bit * 1.1f, 0, length / 2 - bit * 0.25f}, {bit * 0.3f, length * 0.05f, bit * 0.5f});
}

// Held by the bit, the bow leaning up and in towards the middle of the view, its flat to the eye:
// the paint on the bow is what says which key it is.
const quat kKeyInHand = lookRotation(glm::normalize(vec3(0.9f, -0.35f, -0.2f)), vec3(0, 0, -1));

}  // namespace

void colouredKey(Build& b, Finish paint) {
    key(b.whole, paint, Finish::Brass, 0.17f, 0.032f);
    b.grip = {0, 0, 0.045f};
    b.held = kKeyInHand;
    b.heldScale = 1.2f;
    b.icon = iconView(90, 70, 40);
}

void cageKey(Build& b) {
    // The cage's key: big, black with rust, a plain bow worn by a gaoler's belt.
    key(b.whole, Finish::Rust, Finish::Iron, 0.26f, 0.042f);
    b.grip = {0, 0, 0.07f};
    b.held = kKeyInHand;
    b.heldScale = 1.1f;
    b.icon = iconView(90, 70, 40);
}

void goldCoin(Build& b) {
    Model& m = b.whole;
    m.lathe(Finish::Gold, {0, 0, 0}, kY,
            {{0, 0},
             {0.052f, 0},
             {0.055f, 0.004f},
             {0.052f, 0.011f},
             {0.046f, 0.011f},
             {0.044f, 0.008f},
             {0, 0.008f}},
            28);
    // A crowned head in relief, and a dot border.
    m.lathe(Finish::Gold, {0, 0.008f, 0.004f}, kY, {{0, 0}, {0.02f, 0}, {0.018f, 0.004f}, {0, 0.005f}}, 16);
    for (int i = 0; i < 5; ++i) {
        const float x = -0.016f + 0.008f * static_cast<float>(i);
        m.box(Finish::Gold, {x, 0.011f, -0.022f},
              {0.004f, 0.005f, 0.012f - 0.004f * std::abs(static_cast<float>(i) - 2)});
    }
    for (int i = 0; i < 20; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 20;
        m.box(Finish::Gold, {0.039f * std::cos(a), 0.009f, 0.039f * std::sin(a)}, vec3(0.004f));
    }
    b.grip = {0, 0.005f, -0.05f};
    b.held = turn(-75, 0, 0);
    b.heldScale = 1.6f;
    b.icon = iconView(0, 60, 0);
}

void diamond(Build& b) {
    // A brilliant as big as a walnut: eight facets over the girdle, eight under it.
    b.whole.lathe(Finish::Gem, {0, 0, 0}, kY,
                  {{0, 0}, {0.05f, 0.048f}, {0.05f, 0.054f}, {0.03f, 0.074f}, {0, 0.074f}}, 8, true);
    b.grip = {0, 0.03f, -0.04f};
    b.held = turn(-15, 0, 0);
    b.heldScale = 1.6f;
    b.icon = iconView(22.5f, 18, 0);
}

void painting(Build& b) {
    Model& m = b.whole;
    const float w = 0.72f, h = 0.58f, d = 0.04f, rail = 0.06f;
    // The canvas faces -z, towards whoever holds it; the frame stands proud of it.
    m.label(Finish::Canvas, {-w / 2 + rail, -h / 2 + rail, -0.005f}, {w / 2 - rail, -h / 2 + rail, -0.005f},
            {w / 2 - rail, h / 2 - rail, -0.005f}, {-w / 2 + rail, h / 2 - rail, -0.005f});
    m.box(Finish::Wood, {0, 0, 0.01f}, {w - 0.02f, h - 0.02f, 0.02f});
    for (float s : {-1.0f, 1.0f}) {
        m.box(Finish::Gilt, {0, s * (h - rail) / 2, -d / 4}, {w, rail, d});
        m.box(Finish::Gilt, {s * (w - rail) / 2, 0, -d / 4}, {rail, h - 2 * rail, d});
        m.box(Finish::Brass, {0, s * (h / 2 - rail - 0.005f), -d / 2 - 0.006f},
              {w - 2 * rail, 0.012f, 0.012f});
        m.box(Finish::Brass, {s * (w / 2 - rail - 0.005f), 0, -d / 2 - 0.006f},
              {0.012f, h - 2 * rail, 0.012f});
    }
    // Carried by its side, low, turned in towards the eye and tipped back: she is seen, and the way
    // ahead is too.
    b.grip = {w / 2 - 0.03f, -h / 2 + 0.1f, 0};
    b.held = turn(-10, 50, -8);
    b.heldScale = 0.46f;
    b.icon = iconView(-15, 5, 0);
}

void mask(Build& b) {
    Model& m = b.whole;
    // A pale oval face, hollow behind, its eyes and mouth left dark.
    const float a = 0.12f, bh = 0.13f, c = 0.05f;
    m.sheet(
        Finish::MaskFace, 44, 48,  // fine enough that its eyes and mouth keep their edges
        [&](vec2 uv, vec3& normal) {
            const float theta = glm::mix(-1.3f, 1.3f, uv.x), phi = glm::mix(-1.05f, 1.15f, uv.y);
            const vec3 p(a * std::sin(theta) * std::cos(phi), bh * std::sin(phi),
                         -c * std::cos(theta) * std::cos(phi));
            normal = vec3(p.x / (a * a), p.y / (bh * bh), p.z / (c * c));
            return p;
        },
        true);
    m[Finish::MaskFace].shade([&](vec3 p, vec3) {
        float dark = 0;
        for (float x : {-0.038f, 0.038f})
            dark = std::max(
                dark, 1 - glm::smoothstep(0.016f, 0.024f, glm::length(vec2(p.x - x, (p.y - 0.03f) * 1.8f))));
        dark = std::max(
            dark, 1 - glm::smoothstep(0.005f, 0.012f, glm::length(vec2(p.x * 0.3f, (p.y + 0.06f) * 1.4f))));
        return vec4(vec3(1 - 0.92f * dark), 1);
    });
    // The ribbons that tie it on, hanging from its temples.
    for (float s : {-1.0f, 1.0f})
        m.box(Finish::Fletching, {s * 0.118f, 0.0f, 0.01f}, {0.006f, 0.09f, 0.012f}, turn(0, 0, s * 12));
    // Held by its cheek, low and turned in, its blank face looking back at the holder.
    b.grip = {0.09f, -0.06f, 0};
    b.held = turn(-8, 10, -8);
    b.heldScale = 0.75f;
    b.icon = iconView(-10, 5, 0);
}

void vase(Build& b) {
    b.whole.lathe(Finish::Porcelain, {0, 0, 0}, kY,
                  {{0, 0},
                   {0.06f, 0},
                   {0.07f, 0.02f},
                   {0.12f, 0.1f},
                   {0.135f, 0.18f},
                   {0.12f, 0.3f},
                   {0.06f, 0.4f},
                   {0.045f, 0.46f},
                   {0.07f, 0.52f},
                   {0.06f, 0.53f},
                   {0.04f, 0.48f},
                   {0, 0.47f}},
                  24);
    // Held by the shoulder, low, so the thin porcelain is seen and the room past it.
    b.grip = {0.11f, 0.3f, 0};
    b.held = turn(0, 0, 8);
    b.heldScale = 0.6f;
    b.icon = iconView(0, 12, 0);
}

}  // namespace nl::art::items
