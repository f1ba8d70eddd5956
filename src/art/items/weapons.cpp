// The weapons, barrel or business end along +z. Guns are known by their outline from the side, so
// that is how their slot pictures see them.

#include <cmath>

#include "art/items/kinds.h"

namespace nl::art::items {

namespace {

constexpr vec3 kZ{0, 0, 1}, kY{0, 1, 0}, kX{1, 0, 0};

const quat kSideView = iconView(90, 12, 0);
// Aimed ahead and a little in, so its side shows as well as its back.
const quat kPistolInHand = turn(-3, -14, 0);

// The revolver comes apart into three: the guns' workbench in the cellar puts them back together.
void barrel(Model& m) {
    m.rod(Finish::Blued, {0, 0.03f, 0.03f}, {0, 0.03f, 0.22f}, 0.012f, 10);
    m.box(Finish::Blued, {0, 0.018f, 0.1f}, {0.012f, 0.012f, 0.14f});   // the rod housing underneath
    m.box(Finish::Steel, {0, 0.046f, 0.21f}, {0.004f, 0.01f, 0.012f});  // front sight
}
void drum(Model& m) {
    m.lathe(Finish::Blued, {0, 0.025f, -0.045f}, kZ,
            {{0.006f, 0}, {0.026f, 0}, {0.03f, 0.008f}, {0.03f, 0.05f}, {0.026f, 0.058f}, {0.006f, 0.058f}},
            6, true);
    m.rod(Finish::Steel, {0, 0.025f, -0.052f}, {0, 0.025f, 0.02f}, 0.005f, 8);
    // The six chambers, dark mouths in its face.
    for (int i = 0; i < 6; ++i) {
        const float a = 1.0472f * static_cast<float>(i) + 0.5236f;
        const vec3 at(0.017f * std::cos(a), 0.025f + 0.017f * std::sin(a), 0.0135f);
        m.rod(Finish::BlackPaint, at - kZ * 0.002f, at + kZ * 0.0005f, 0.0055f, 8);
    }
}
void frame(Model& m) {
    m.box(Finish::Blued, {0, 0.025f, -0.075f}, {0.028f, 0.05f, 0.05f});
    m.box(Finish::Blued, {0, 0.058f, -0.02f}, {0.02f, 0.01f, 0.11f});  // top strap over the drum
    m.box(Finish::Blued, {0, -0.002f, -0.02f}, {0.022f, 0.012f, 0.09f});
    m.box(Finish::DarkWood, {0, -0.045f, -0.1f}, {0.03f, 0.09f, 0.042f}, turn(-22, 0));
    m.box(Finish::Blued, {0, -0.09f, -0.118f}, {0.032f, 0.012f, 0.046f}, turn(-22, 0));
    m.box(Finish::Blued, {0, 0.058f, -0.105f}, {0.01f, 0.02f, 0.016f}, turn(30, 0));  // hammer
    m.ring(Finish::Blued, {0, -0.02f, -0.04f}, kX, 0.02f, 0.003f, 18, 6);
    m.box(Finish::Steel, {0, -0.016f, -0.045f}, {0.005f, 0.02f, 0.006f}, turn(15, 0));  // trigger
}

// A shotgun's stock: the wrist behind the action, dropping to the butt.
void stock(Model& m, Finish wood, float length) {
    m.box(wood, {0, -0.03f, -0.13f}, {0.036f, 0.05f, 0.14f}, turn(-8, 0));
    m.box(wood, {0, -0.07f, -0.13f - length / 2}, {0.042f, 0.1f, length}, turn(-10, 0));
    m.box(Finish::Rubber, {0, -0.1f, -0.13f - length}, {0.044f, 0.11f, 0.02f}, turn(-10, 0));
}

void shellShape(Model& m, vec3 tail, float length) {
    m.rod(Finish::Brass, tail, tail + kZ * (length * 0.25f), length * 0.17f, 12);
    m.rod(Finish::RedPaint, tail + kZ * (length * 0.25f), tail + kZ * length, length * 0.16f, 12);
}

}  // namespace

void revolver(Build& b) {
    barrel(b.whole);
    drum(b.whole);
    frame(b.whole);
    b.grip = {0, -0.04f, -0.1f};
    b.held = kPistolInHand;
    b.heldScale = 1.3f;
    b.icon = kSideView;
}

void revolverBarrel(Build& b) {
    barrel(b.whole);
    b.grip = {0, 0.03f, 0.06f};
    b.held = kPistolInHand;
    b.heldScale = 1.3f;
    b.icon = kSideView;
}

void revolverDrum(Build& b) {
    drum(b.whole);
    b.grip = {0, 0.0f, -0.02f};
    b.held = turn(-10, 40, 0);
    b.heldScale = 1.4f;
    b.icon = iconView(150, 15, 0);
}

void revolverGrip(Build& b) {
    frame(b.whole);
    b.grip = {0, -0.04f, -0.1f};
    b.held = kPistolInHand;
    b.heldScale = 1.3f;
    b.icon = kSideView;
}

void plasmaGun(Build& b) {
    Model& m = b.whole;
    // A welder's dream: a black body, a glowing tube held in copper coils, a flared muzzle.
    m.box(Finish::BlackPaint, {0, 0, -0.02f}, {0.07f, 0.08f, 0.3f});
    m.rod(Finish::Glow, {0, 0.058f, -0.14f}, {0, 0.058f, 0.2f}, 0.016f, 12);
    for (int i = 0; i < 6; ++i)
        m.ring(Finish::Copper, {0, 0.058f, -0.1f + 0.055f * static_cast<float>(i)}, kZ, 0.022f, 0.005f, 16,
               6);
    m.lathe(Finish::Copper, {0, 0.01f, 0.13f}, kZ,
            {{0, 0}, {0.03f, 0}, {0.03f, 0.08f}, {0.048f, 0.13f}, {0.04f, 0.13f}, {0.022f, 0.1f}, {0, 0.1f}},
            16);
    m.box(Finish::Rubber, {0, -0.08f, -0.1f}, {0.04f, 0.11f, 0.05f}, turn(-15, 0));
    m.box(Finish::BlackPaint, {0, -0.02f, -0.22f}, {0.05f, 0.06f, 0.12f});
    m.box(Finish::Brass, {0, -0.05f, 0.05f}, {0.05f, 0.02f, 0.12f});  // the cradle the cylinder clips into
    gasBottle(b.worldPart("Cylinder"), {0, -0.075f, -0.01f}, 0.17f, 0.026f);
    b.grip = {0, -0.07f, -0.1f};
    b.held = kPistolInHand;
    b.heldScale = 0.9f;
    b.icon = kSideView;
}

void doubleShotgun(Build& b) {
    Model& m = b.whole;
    for (float x : {-0.018f, 0.018f}) m.rod(Finish::Blued, {x, 0.02f, -0.02f}, {x, 0.02f, 0.95f}, 0.017f, 12);
    m.box(Finish::Blued, {0, 0.04f, 0.46f}, {0.012f, 0.008f, 0.96f});  // the rib between the barrels
    m.box(Finish::Steel, {0, 0.005f, -0.08f}, {0.06f, 0.06f, 0.13f});
    m.box(Finish::DarkWood, {0, -0.008f, 0.25f}, {0.05f, 0.03f, 0.3f});
    stock(m, Finish::DarkWood, 0.42f);
    for (float z : {-0.07f, -0.05f})
        m.box(Finish::Steel, {0, -0.04f, z}, {0.005f, 0.025f, 0.006f}, turn(15, 0));
    m.ring(Finish::Steel, {0, -0.035f, -0.06f}, kX, 0.025f, 0.003f, 18, 6);
    for (float x : {-0.02f, 0.02f})
        m.box(Finish::Steel, {x, 0.045f, -0.13f}, {0.008f, 0.025f, 0.02f}, turn(25, 0));
    // The second shell, ready in the loop on the stock's side.
    shellShape(b.heldPart("AmmoL"), {-0.028f, -0.04f, -0.26f}, 0.08f);
    b.grip = {0, -0.03f, -0.14f};
    b.held = turn(-3, -4, 0);
    b.heldScale = 0.75f;
    b.icon = iconView(90, 45, 12);  // from above enough to see both barrels
}

void oldShotgun(Build& b) {
    Model& m = b.whole;
    // One long rusty barrel, a big hammer, a pale old stock with a strap ring.
    m.rod(Finish::Rust, {0, 0.02f, -0.02f}, {0, 0.02f, 1.05f}, 0.02f, 12);
    m.rod(Finish::Rust, {0, 0.0f, 0.12f}, {0, 0.0f, 0.6f}, 0.006f, 6);
    m.box(Finish::Iron, {0, 0.005f, -0.08f}, {0.05f, 0.06f, 0.13f});
    m.box(Finish::Wood, {0, -0.012f, 0.22f}, {0.045f, 0.03f, 0.26f});
    stock(m, Finish::Wood, 0.44f);
    m.box(Finish::Steel, {0, 0.055f, -0.135f}, {0.012f, 0.04f, 0.025f}, turn(35, 0));
    m.box(Finish::Steel, {0, -0.04f, -0.06f}, {0.006f, 0.028f, 0.007f}, turn(15, 0));
    m.ring(Finish::Iron, {0, -0.035f, -0.06f}, kX, 0.025f, 0.003f, 18, 6);
    m.ring(Finish::Iron, {0, -0.13f, -0.45f}, kX, 0.015f, 0.003f, 14, 6);
    b.grip = {0, -0.03f, -0.14f};
    b.held = turn(-3, -4, 0);
    b.heldScale = 0.75f;
    b.icon = kSideView;
}

void stunGun(Build& b) {
    Model& m = b.whole;
    // Yellow and black so it reads as electric, two blue points at the muzzle.
    m.box(Finish::YellowPaint, {0, 0.02f, 0}, {0.05f, 0.06f, 0.18f});
    m.box(Finish::BlackPaint, {0, 0.02f, 0.11f}, {0.056f, 0.066f, 0.05f});
    for (float x : {-0.014f, 0.014f}) m.box(Finish::Glow, {x, 0.035f, 0.137f}, {0.008f, 0.008f, 0.006f});
    m.box(Finish::BlackPaint, {0, -0.055f, -0.055f}, {0.04f, 0.1f, 0.05f}, turn(-14, 0));
    m.box(Finish::BlackPaint, {0, -0.02f, 0.0f}, {0.006f, 0.025f, 0.008f}, turn(15, 0));
    probe(b.worldPart("Arrow"), {0, 0.02f, 0.09f}, 0.15f);
    probe(b.heldPart("ArrowOnStunGun"), {0, 0.02f, 0.09f}, 0.15f);
    b.grip = {0, -0.05f, -0.055f};
    b.held = kPistolInHand;
    b.heldScale = 1.3f;
    b.icon = kSideView;
}

void crossbow(Build& b) {
    Model& m = b.whole;
    m.box(Finish::DarkWood, {0, 0, -0.02f}, {0.05f, 0.05f, 0.62f});
    m.box(Finish::DarkWood, {0, -0.04f, -0.3f}, {0.045f, 0.08f, 0.16f}, turn(-8, 0));
    m.box(Finish::Steel, {0, 0.028f, 0.05f}, {0.012f, 0.006f, 0.5f});  // the rail the dart lies in
    // The bow across the front, its tips swept back.
    const std::vector<vec3> bow = {{-0.3f, 0.02f, 0.18f},
                                   {-0.16f, 0.02f, 0.26f},
                                   {0, 0.02f, 0.29f},
                                   {0.16f, 0.02f, 0.26f},
                                   {0.3f, 0.02f, 0.18f}};
    m.bentRod(Finish::Steel, bow, 0.012f, 8);
    m.ring(Finish::Steel, {0, 0.0f, 0.34f}, kY, 0.04f, 0.006f, 18, 6);  // stirrup
    m.box(Finish::Steel, {0, -0.04f, -0.14f}, {0.006f, 0.03f, 0.008f}, turn(20, 0));
    m.box(Finish::Brass, {0, 0.03f, -0.08f}, {0.03f, 0.014f, 0.03f});  // the latch
    auto string = [&](Model& s, float z) {
        s.rod(Finish::ClothClean, bow.front(), {0, 0.03f, z}, 0.003f, 5);
        s.rod(Finish::ClothClean, bow.back(), {0, 0.03f, z}, 0.003f, 5);
    };
    string(b.worldOnly, 0.2f);
    string(b.heldPart("UnloadedCrossbow"), 0.2f);
    string(b.heldPart("LoadedCrossbow"), -0.08f);
    dartShape(b.heldPart("DartHand"), {0, 0.04f, -0.08f}, 0.3f);
    b.grip = {0, -0.04f, -0.28f};
    b.held = turn(-3, -5, 0);
    b.heldScale = 0.85f;
    b.icon = iconView(60, 35, 20);
}

void slingshot(Build& b) {
    Model& m = b.whole;
    m.rod(Finish::DarkWood, {0, -0.13f, 0}, {0, 0, 0}, 0.016f, 10);
    for (float s : {-1.0f, 1.0f}) {
        m.bentRod(Finish::DarkWood, {{0, -0.005f, 0}, {s * 0.04f, 0.05f, 0}, {s * 0.055f, 0.11f, 0}}, 0.013f,
                  10);
        m.box(Finish::Leather, {s * 0.055f, 0.1f, 0}, {0.03f, 0.015f, 0.03f});
    }
    // The band hangs slack from the fork, or is drawn back with a stone in its pouch.
    auto band = [](Model& s, vec3 pouch) {
        for (float x : {-0.055f, 0.055f})
            s.rod(Finish::Rubber, {x, 0.1f, 0}, pouch + vec3(x * 0.25f, 0, 0), 0.005f, 6);
        s.box(Finish::Leather, pouch, {0.035f, 0.012f, 0.025f});
    };
    band(b.worldOnly, {0, 0.04f, -0.05f});
    band(b.heldPart("Unready"), {0, 0.03f, -0.06f});
    Model& ready = b.heldPart("Ready");
    band(ready, {0, 0.1f, -0.1f});
    pebble(ready, {0, 0.115f, -0.1f}, 0.022f, 7);
    b.grip = {0, -0.08f, 0};
    b.held = turn(0, -8, 0);
    b.icon = iconView(10, 15, 0);
}

void pepperSpray(Build& b) {
    Model& m = b.whole;
    m.lathe(Finish::RedPaint, {0, 0, 0}, kY,
            {{0, 0}, {0.024f, 0}, {0.026f, 0.006f}, {0.026f, 0.13f}, {0.02f, 0.142f}, {0, 0.142f}}, 16);
    m.lathe(Finish::YellowPaint, {0, 0.05f, 0}, kY, {{0.027f, 0}, {0.027f, 0.03f}}, 16);
    m.lathe(Finish::BlackPaint, {0, 0.14f, 0}, kY, {{0, 0}, {0.018f, 0}, {0.018f, 0.03f}, {0, 0.035f}}, 12);
    m.box(Finish::BlackPaint, {0, 0.16f, 0.012f}, {0.012f, 0.012f, 0.02f});  // nozzle, facing ahead
    b.grip = {0, 0.07f, 0};
    b.held = turn(0, -8, 0);
    b.heldScale = 1.2f;
    b.icon = iconView(40, 12, 0);
}

void dynamite(Build& b) {
    Model& m = b.whole;
    // Three sticks taped together, the fuse curling from the middle one.
    const vec3 at[3] = {{-0.021f, 0, 0}, {0.021f, 0, 0}, {0, 0.036f, 0}};
    for (vec3 p : at)
        m.lathe(Finish::DynamitePaper, p - kZ * 0.11f, kZ, {{0, 0}, {0.021f, 0}, {0.021f, 0.22f}, {0, 0.22f}},
                14);
    for (float z : {-0.06f, 0.06f})
        m.lathe(Finish::BlackPaint, {0, 0.012f, z - 0.012f}, kZ, {{0.046f, 0}, {0.046f, 0.024f}}, 16);
    m.bentRod(Finish::ClothClean,
              {{0, 0.036f, 0.11f}, {0, 0.04f, 0.14f}, {0.02f, 0.06f, 0.16f}, {0.01f, 0.08f, 0.18f}}, 0.003f,
              5);
    b.grip = {0, 0.01f, -0.05f};
    b.held = turn(-10, -20, 0);
    b.heldScale = 1.1f;
}

void probe(Model& m, vec3 tail, float length) {
    m.rod(Finish::Steel, tail, tail + kZ * (length * 0.8f), 0.004f, 6);
    m.lathe(Finish::Glow, tail + kZ * (length * 0.8f), kZ, {{0, 0}, {0.009f, 0}, {0, length * 0.2f}}, 8);
    for (float a : {0.0f, 90.0f})
        m.box(Finish::YellowPaint, tail + kZ * 0.012f, {0.024f, 0.002f, 0.03f}, turn(0, 0, a));
}

void dartShape(Model& m, vec3 tail, float length) {
    m.rod(Finish::Steel, tail + kZ * (length * 0.7f), tail + kZ * length, 0.003f, 6);
    m.lathe(Finish::Brass, tail + kZ * (length * 0.2f), kZ,
            {{0, 0}, {0.011f, 0.0f}, {0.011f, length * 0.45f}, {0.004f, length * 0.5f}, {0, length * 0.5f}},
            10);
    m.lathe(Finish::Fletching, tail, kZ, {{0, 0}, {0.02f, 0}, {0.012f, length * 0.2f}, {0, length * 0.2f}},
            10);
}

}  // namespace nl::art::items
