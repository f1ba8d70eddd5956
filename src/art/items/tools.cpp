// Tools and the loose fittings of the house's machines. A unit is about three quarters of a metre,
// so a crowbar is nearly one long and a screwdriver a fifth of one.

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "art/items/kinds.h"

namespace nl::art::items {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr vec3 kZ{0, 0, 1}, kY{0, 1, 0}, kX{1, 0, 0};

// Spokes from a hub to a rim in the plane across `axis`.
void spokes(Model& m, Finish f, vec3 center, vec3 axis, int count, float from, float to, float radius) {
    const vec3 u = std::abs(axis.y) < 0.9f ? glm::normalize(glm::cross(kY, axis)) : kX;
    const vec3 v = glm::cross(axis, u);
    for (int i = 0; i < count; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / count + 0.3f;
        const vec3 out = u * std::cos(a) + v * std::sin(a);
        m.rod(f, center + out * from, center + out * to, radius, 8);
    }
}

}  // namespace

void crowbar(Build& b) {
    Model& m = b.whole;
    // A hexagonal bar of black forged iron; the hook end is -z, the chisel end +z.
    m.rod(Finish::Forged, {0, 0, -0.36f}, {0, 0, 0.3f}, 0.019f, 6);
    // What is left of the red paint: a band ahead of the hand, rubbed through to the iron in places.
    for (auto [from, to] : {std::pair{-0.16f, -0.1f}, {-0.085f, 0.02f}, {0.035f, 0.07f}, {0.1f, 0.12f}})
        m.rod(Finish::WornPaint, {0, 0, from}, {0, 0, to}, 0.0205f, 6);
    // The straight end is hammered flat and thin into a chisel, bent a little off the line.
    m.box(Finish::Forged, {0, -0.002f, 0.33f}, {0.034f, 0.026f, 0.06f}, turn(4, 0));
    m.box(Finish::Forged, {0, -0.007f, 0.38f}, {0.04f, 0.015f, 0.05f}, turn(8, 0));
    m.box(Finish::Forged, {0, -0.013f, 0.418f}, {0.044f, 0.007f, 0.032f}, turn(12, 0));
    m.box(Finish::Iron, {0, -0.016f, 0.436f}, {0.045f, 0.004f, 0.008f}, turn(12, 0));  // the ground edge
    // The hook end curls up and back round a tight bend...
    std::vector<vec3> hook;
    const vec3 bend(0, 0.065f, -0.36f);
    for (int i = 0; i <= 10; ++i) {
        const float a = glm::radians(200.0f * static_cast<float>(i) / 10);
        hook.push_back(bend + 0.065f * vec3(0, -std::cos(a), -std::sin(a)));
    }
    m.bentRod(Finish::Forged, hook, 0.019f, 8);
    // ...and ends in a flattened claw split down the middle for a nail's head.
    const vec3 tip = hook.back() + vec3(0, -0.01f, 0.02f);
    for (float x : {-0.012f, 0.012f})
        m.box(Finish::Forged, tip + vec3(x, 0, 0.012f), {0.014f, 0.01f, 0.05f}, turn(-18, x * 250));
    // Held in the fist at the paint, low on the right, the hook out ahead and turned up where it
    // is seen: well under the top of the view and clear of what is touched there.
    b.grip = {0, 0, 0.14f};
    b.heldScale = 0.9f;
    b.held = lookRotation(glm::normalize(vec3(0.1f, -0.16f, -0.98f)), vec3(0.25f, 1, 0));
    b.icon = iconView(90, 25, 35);
}

void hammer(Build& b) {
    Model& m = b.whole;
    m.lathe(Finish::Wood, {0, 0, -0.24f}, kZ,
            {{0, 0}, {0.02f, 0}, {0.024f, 0.05f}, {0.02f, 0.3f}, {0.017f, 0.44f}, {0, 0.44f}}, 12);
    // The head across the top: a round face down, the claw up and curving back.
    m.box(Finish::Iron, {0, 0.0f, 0.215f}, {0.04f, 0.09f, 0.05f});
    m.rod(Finish::Steel, {0, -0.045f, 0.215f}, {0, -0.085f, 0.215f}, 0.026f, 14);
    for (float x : {-0.011f, 0.011f}) {
        m.box(Finish::Iron, {x, 0.075f, 0.205f}, {0.016f, 0.07f, 0.04f}, turn(-20, 0));
        m.box(Finish::Iron, {x, 0.12f, 0.18f}, {0.014f, 0.04f, 0.03f}, turn(-45, 0));
    }
    // The head out ahead rather than up, so it stays under the middle of the view.
    b.grip = {0, 0, -0.14f};
    b.held = turn(-35, -15, 0);
    b.heldScale = 0.9f;
}

void screwDriver(Build& b) {
    Model& m = b.whole;
    m.lathe(Finish::YellowPaint, {0, 0, -0.17f}, kZ,
            {{0, 0}, {0.022f, 0.004f}, {0.026f, 0.04f}, {0.024f, 0.11f}, {0.014f, 0.15f}, {0, 0.155f}}, 8,
            true);
    m.rod(Finish::Steel, {0, 0, -0.02f}, {0, 0, 0.16f}, 0.006f, 8);
    m.box(Finish::Steel, {0, 0, 0.172f}, {0.016f, 0.004f, 0.026f});
    b.grip = {0, 0, -0.1f};
    b.held = turn(-40, -30, 0);
}

void plank(Build& b) {
    Model& m = b.whole;
    m.box(Finish::Boards, {0, 0, 0}, {0.26f, 0.05f, 1.5f}, turn(0, 0, 1.5f));
    // Bent nails left in from where it was pried off.
    for (float z : {-0.68f, 0.68f})
        for (float x : {-0.07f, 0.07f})
            m.bentRod(Finish::Rust, {{x, 0.02f, z}, {x, 0.06f, z}, {x + 0.03f, 0.08f, z}}, 0.005f, 6);
    // Carried under the arm's reach, pointing ahead and in, its flat side up so it hides little.
    b.grip = {0, 0, -0.35f};
    b.heldScale = 0.55f;
    b.held = lookRotation(glm::normalize(vec3(-0.8f, 0.25f, 0.8f)), vec3(0.2f, 1, 0.3f));
}

void pumpHandle(Build& b) {
    Model& m = b.whole;
    m.rod(Finish::Rust, {0, 0, -0.3f}, {0, 0, 0.32f}, 0.018f, 8);
    m.lathe(Finish::DarkWood, {0, 0, -0.46f}, kZ,
            {{0, 0}, {0.026f, 0.005f}, {0.032f, 0.08f}, {0.028f, 0.16f}, {0.02f, 0.17f}, {0, 0.17f}}, 12);
    // The forked end that takes the pump's pin.
    for (float x : {-0.024f, 0.024f}) m.box(Finish::Rust, {x, 0, 0.37f}, {0.012f, 0.05f, 0.1f});
    m.box(Finish::Rust, {0, 0, 0.325f}, {0.06f, 0.05f, 0.02f});
    m.rod(Finish::Steel, {-0.04f, 0, 0.39f}, {0.04f, 0, 0.39f}, 0.008f, 8);
    // Held by its wooden grip like the crowbar, the fork out ahead and low, under the buttons.
    b.grip = {0, 0, -0.38f};
    b.held = lookRotation(glm::normalize(vec3(-0.1f, 0.14f, 0.98f)), vec3(0.25f, 1, 0));
}

void doorSwitch(Build& b) {
    Model& m = b.whole;
    // A cast lever on a square boss; the stub behind the boss fits the socket of the machine.
    m.box(Finish::BlackPaint, {0, 0, 0}, {0.08f, 0.08f, 0.05f});
    m.box(Finish::Steel, {0, 0, -0.05f}, {0.035f, 0.035f, 0.06f});
    m.box(Finish::BlackPaint, {0, 0.12f, 0.0f}, {0.03f, 0.2f, 0.028f}, turn(0, 0, -6));
    m.ball(Finish::RedPaint, {-0.014f, 0.235f, 0}, 0.034f, 14);
    b.grip = {-0.01f, 0.14f, 0};
    b.held = turn(-15, -20, 10);
    b.heldScale = 1.3f;
    b.icon = iconView(30, 15, -15);
}

void valveHandle(Build& b) {
    Model& m = b.whole;
    const vec3 c(0, 0, 0);
    m.ring(Finish::RedPaint, c, kZ, 0.12f, 0.014f, 28, 8);
    spokes(m, Finish::RedPaint, c, kZ, 4, 0.02f, 0.115f, 0.01f);
    m.lathe(Finish::BlackPaint, {0, 0, -0.03f}, kZ, {{0, 0}, {0.03f, 0}, {0.03f, 0.05f}, {0, 0.05f}}, 4,
            true);
    b.grip = {0, -0.12f, 0};
    b.held = turn(-45, 30, 0);
    b.heldScale = 0.8f;
    b.icon = iconView(25, 20, 0);
}

void handWheel(Build& b) {
    Model& m = b.whole;
    const vec3 c(0, 0, 0);
    m.ring(Finish::Iron, c, kZ, 0.2f, 0.018f, 32, 8);
    spokes(m, Finish::Iron, c, kZ, 5, 0.03f, 0.19f, 0.012f);
    m.lathe(Finish::Brass, {0, 0, -0.035f}, kZ,
            {{0.012f, 0}, {0.04f, 0}, {0.04f, 0.07f}, {0.012f, 0.07f}, {0.012f, 0}}, 16);
    // The crank knob on the rim, turned in the hand.
    m.rod(Finish::Steel, {0.2f, 0, 0}, {0.2f, 0, -0.05f}, 0.007f, 8);
    m.lathe(Finish::DarkWood, {0.2f, 0, -0.13f}, kZ,
            {{0, 0}, {0.017f, 0.01f}, {0.02f, 0.05f}, {0.015f, 0.08f}, {0, 0.08f}}, 10);
    // Carried by the rim, tipped back so it is seen from above and never stands over the view.
    b.grip = {0, -0.2f, 0};
    b.held = turn(-55, 30, 0);
    b.heldScale = 0.7f;
    b.icon = iconView(30, 20, 0);
}

void ironCog(Build& b) {
    Model& m = b.whole;
    const float thick = 0.05f;
    // Rim, teeth, spokes and hub: the open spokes tell it from the solid iron disc at a glance.
    m.lathe(Finish::Rust, {0, 0, 0}, kY, {{0.13f, 0}, {0.16f, 0}, {0.16f, thick}, {0.13f, thick}, {0.13f, 0}},
            28);
    const int teeth = 14;
    for (int i = 0; i < teeth; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / teeth;
        const vec3 out(std::cos(a), 0, std::sin(a));
        m.box(Finish::Rust, out * 0.172f + vec3(0, thick / 2, 0), {0.032f, thick, 0.036f},
              glm::angleAxis(-a, kY) * glm::angleAxis(kPi / 2, kY));
    }
    spokes(m, Finish::Rust, {0, thick / 2, 0}, kY, 5, 0.04f, 0.135f, 0.013f);
    m.lathe(Finish::Iron, {0, -0.005f, 0}, kY,
            {{0.018f, 0}, {0.045f, 0}, {0.045f, thick + 0.01f}, {0.018f, thick + 0.01f}, {0.018f, 0}}, 16);
    // By the rim, tipped back and turned in: the teeth and spokes show, the way ahead too.
    b.grip = {0, thick / 2, -0.16f};
    b.held = turn(-50, 25, 0);
    b.heldScale = 0.7f;
    b.icon = iconView(0, 55, 0);
}

void ironDisc(Build& b) {
    Model& m = b.whole;
    // A cast weight: thick at the rim, a sunk face, a raised collar round the hole.
    m.lathe(Finish::Iron, {0, 0, 0}, kY,
            {{0.025f, 0},
             {0.19f, 0},
             {0.2f, 0.01f},
             {0.2f, 0.05f},
             {0.19f, 0.06f},
             {0.17f, 0.06f},
             {0.16f, 0.045f},
             {0.07f, 0.045f},
             {0.06f, 0.065f},
             {0.025f, 0.065f},
             {0.025f, 0}},
            32);
    m.ring(Finish::Steel, {0, 0.06f, 0}, kY, 0.185f, 0.006f, 32, 6);
    b.grip = {0, 0.03f, -0.2f};
    b.held = turn(-50, 25, 0);
    b.heldScale = 0.65f;
    b.icon = iconView(0, 55, 0);
}

}  // namespace nl::art::items
