// Cloths, bottles and tins, the gas bottle, and the ammunition that is counted rather than carried.

#include <cmath>
#include <numbers>

#include "art/items/kinds.h"
#include "art/noise.h"

namespace nl::art::items {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr vec3 kZ{0, 0, 1}, kY{0, 1, 0}, kX{1, 0, 0};

// A ball pushed in and out by noise, `squash` flattening it: a rag thrown down, a stone.
void lump(Model& m, Finish f, vec3 center, float radius, vec3 squash, float rough, unsigned seed) {
    m.sheet(
        f, 20, 12,
        [&](vec2 uv, vec3& normal) {
            const float theta = uv.x * 2 * kPi, phi = (uv.y - 0.5f) * kPi;
            const vec3 dir(std::cos(theta) * std::cos(phi), std::sin(phi), std::sin(theta) * std::cos(phi));
            const float bump = fbm(vec2(uv.x * 6, uv.y * 3), {6, 3}, 3, seed) - 0.5f;
            normal = dir / squash;
            // The bumps die away at the poles, so the rows there close on one point.
            return center + dir * squash * radius * (1 + rough * bump * std::cos(phi));
        },
        false);
}

}  // namespace

void dirtyCloth(Build& b) {
    // A rag crumpled where it was dropped, stained darker in its folds.
    lump(b.whole, Finish::ClothDirty, {0, 0, 0}, 0.12f, {1.0f, 0.3f, 0.8f}, 0.7f, 17);
    b.whole.box(Finish::ClothDirty, {0.1f, -0.02f, 0.06f}, {0.1f, 0.01f, 0.06f}, turn(0, 30, 8));
    b.whole[Finish::ClothDirty].shade([](vec3 p, vec3) {
        return vec4(vec3(0.55f + 0.45f * noise(vec2(p.x, p.z) * 30.0f + 5.0f, {64, 64}, 3)), 1);
    });
    b.grip = {0, 0, -0.08f};
    b.held = turn(-40, 0, 0);
    b.icon = iconView(0, 45, 0);
}

void cleanBandage(Build& b) {
    Model& m = b.whole;
    // A roll of white lint with its end unwound, and the pin to close it.
    m.lathe(Finish::ClothClean, {-0.035f, 0, 0}, kX,
            {{0.012f, 0},
             {0.045f, 0},
             {0.048f, 0.004f},
             {0.048f, 0.066f},
             {0.045f, 0.07f},
             {0.012f, 0.07f},
             {0.012f, 0}},
            20);
    m.box(Finish::ClothClean, {0, -0.046f, 0.08f}, {0.066f, 0.003f, 0.13f}, turn(-4, 0));
    m.rod(Finish::Steel, {-0.02f, -0.043f, 0.12f}, {0.02f, -0.043f, 0.13f}, 0.002f, 5);
    b.grip = {0, -0.03f, -0.03f};
    b.held = turn(-20, 10, 0);
    b.heldScale = 1.2f;
    b.icon = iconView(40, 30, 0);
}

void disinfectant(Build& b) {
    Model& m = b.whole;
    m.lathe(Finish::Glass, {0, 0, 0}, kY,
            {{0, 0},
             {0.043f, 0},
             {0.046f, 0.006f},
             {0.046f, 0.17f},
             {0.03f, 0.2f},
             {0.016f, 0.215f},
             {0.016f, 0.26f},
             {0, 0.26f}},
            18);
    m.lathe(Finish::BottleLabel, {0, 0.04f, 0}, kY, {{0.0475f, 0}, {0.0475f, 0.1f}}, 18);
    m.lathe(Finish::BlackPaint, {0, 0.25f, 0}, kY, {{0, 0}, {0.019f, 0}, {0.019f, 0.03f}, {0, 0.03f}}, 12);
    b.grip = {0, 0.09f, 0};
    b.held = turn(0, 15, 0);
    b.heldScale = 1.1f;
    b.icon = iconView(0, 10, 0);
}

void ratPoison(Build& b) {
    Model& m = b.whole;
    // A round tin with a skull on its yellow label.
    m.lathe(Finish::Steel, {0, 0, 0}, kY, {{0, 0}, {0.05f, 0}, {0.05f, 0.12f}, {0.047f, 0.125f}, {0, 0.125f}},
            20);
    m.lathe(Finish::PoisonLabel, {0, 0.012f, 0}, kY, {{0.0515f, 0}, {0.0515f, 0.1f}}, 20);
    m.ring(Finish::Steel, {0, 0.122f, 0}, kY, 0.048f, 0.004f, 20, 6);
    b.grip = {0, 0.06f, 0};
    b.held = turn(0, 15, 0);
    b.heldScale = 1.1f;
    b.icon = iconView(0, 18, 0);
}

void gasBottle(Model& m, vec3 base, float height, float radius) {
    const float h = height, r = radius;
    m.lathe(Finish::BluePaint, base, kZ,
            {{0, 0},
             {r * 0.9f, 0},
             {r, r * 0.2f},
             {r, h * 0.72f},
             {r * 0.8f, h * 0.82f},
             {r * 0.3f, h * 0.88f},
             {0, h * 0.88f}},
            16);
    m.lathe(Finish::RedPaint, base + kZ * (h * 0.6f), kZ, {{r * 1.02f, 0}, {r * 1.02f, h * 0.06f}}, 16);
    m.lathe(Finish::Brass, base + kZ * (h * 0.87f), kZ,
            {{0, 0}, {r * 0.28f, 0}, {r * 0.28f, h * 0.13f}, {0, h * 0.13f}}, 10);
    m.rod(Finish::Brass, base + kZ * (h * 0.94f) - kY * (r * 0.5f), base + kZ * (h * 0.94f) + kY * (r * 0.5f),
          r * 0.08f, 6);
}

void gasCylinder(Build& b) {
    gasBottle(b.whole, {0, 0, -0.22f}, 0.44f, 0.065f);
    b.grip = {0, -0.04f, -0.05f};
    b.held = turn(-12, -10, 0);
    b.heldScale = 0.9f;
}

void cartridgeBox(Build& b) {
    Model& m = b.whole;
    // A paper box with its lid torn back, the brass heads of the cartridges showing.
    m.box(Finish::Cardboard, {0, 0.025f, 0}, {0.1f, 0.05f, 0.07f});
    m.box(Finish::RedPaint, {0, 0.025f, 0.0355f}, {0.1f, 0.02f, 0.002f});
    m.box(Finish::Cardboard, {0, 0.075f, -0.05f}, {0.1f, 0.004f, 0.05f}, turn(-60, 0));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            m.rod(
                Finish::Brass,
                {-0.036f + 0.024f * static_cast<float>(i), 0.045f, -0.022f + 0.022f * static_cast<float>(j)},
                {-0.036f + 0.024f * static_cast<float>(i), 0.056f, -0.022f + 0.022f * static_cast<float>(j)},
                0.009f, 10);
    b.icon = iconView(30, 35, 0);
}

void shotgunShell(Build& b) {
    // Drawn a touch larger than life, so a shell on a shelf can be seen from the doorway.
    b.whole.rod(Finish::Brass, {0, 0, -0.05f}, {0, 0, -0.025f}, 0.017f, 14);
    b.whole.rod(Finish::RedPaint, {0, 0, -0.025f}, {0, 0, 0.05f}, 0.016f, 14);
    b.whole.lathe(Finish::RedPaint, {0, 0, 0.05f}, kZ, {{0.016f, 0}, {0.01f, 0.005f}, {0, 0.005f}}, 14);
    b.icon = iconView(90, 20, 40);
}

void dart(Build& b) {
    dartShape(b.whole, {0, 0, -0.15f}, 0.3f);
    // A dart that falls out of whoever it struck is set down at this scale, so it is made for it.
    b.drawnAt = {0.00754906f, 0.00754906f, 0.01019008f};
}

void stunArrow(Build& b) {
    probe(b.whole, {0, 0, -0.075f}, 0.15f);
}

void pebble(Model& m, vec3 center, float radius, unsigned seed) {
    lump(m, Finish::Stone, center, radius, {1.0f, 0.75f, 0.9f}, 0.35f, seed);
    m[Finish::Stone].shade([seed](vec3 p, vec3) {
        return vec4(vec3(0.75f + 0.35f * noise(vec2(p.x + p.y, p.z - p.y) * 60.0f, {64, 64}, seed)), 1);
    });
}

void stone(Build& b) {
    pebble(b.whole, {0, 0, 0}, 0.05f, 3);
    b.icon = iconView(0, 30, 0);
}

}  // namespace nl::art::items
