// The sockets' pieces: plain shapes in brass, iron, deal and paper, each readable from across a
// room by its colour, since the player must see at a glance what a socket wants.

#include "art/sockets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "art/prop_maker.h"

namespace nl::art::sockets {

namespace {

constexpr float kTau = 6.2831853f;
constexpr vec4 kBrass{0.85f, 0.68f, 0.3f, 1};
constexpr vec4 kYellow{1.1f, 0.9f, 0.2f, 1};
constexpr vec4 kDark{0.08f, 0.07f, 0.06f, 1};
constexpr vec4 kPaperBlue{0.35f, 0.5f, 0.85f, 1};
constexpr vec4 kChalk{1.3f, 1.3f, 1.25f, 1};
constexpr vec4 kOrange{1.0f, 0.55f, 0.25f, 1};  // the mill's orange: a hand may work this

// Each side is written in hundredths, cut to a whole number: {0.1, 2.5, 0.1} under "sockets/chain"
// becomes "sockets/chain10x250x10". Sizes that agree to the hundredth get the same name (1.234 and
// 1.238 both give 123), so two variants must differ by more than that to be told apart.
std::string sized(const char* stem, vec3 s) {
    return std::string(stem) + std::to_string(static_cast<int>(s.x * 100)) + "x" +
           std::to_string(static_cast<int>(s.y * 100)) + "x" + std::to_string(static_cast<int>(s.z * 100));
}

// A line of chalk on a sheet, from a to b in the sheet's own x and y.
void line(Geometry& g, vec2 a, vec2 b, float z) {
    const vec2 d = b - a;
    const float len = glm::length(d), angle = glm::degrees(std::atan2(d.y, d.x));
    // The box is built along x, then turned about z to lie on a to b: from (0.55, -0.4) to (0.55,
    // 0.4) it is 0.82 long and turned 90 degrees. The extra 0.02 is one stroke's width, half at
    // each end, so that strokes meeting at a corner close it. z is the middle of the stroke's
    // thickness, which reaches 0.002 either side, so it has to lie at least that far above the
    // sheet.
    g.box(vec3((a + b) * 0.5f, z), {len + 0.02f, 0.02f, 0.004f}, eulerToQuat({0, 0, angle}));
}

// Clips are shared and live in this map until the program ends, so the reference handed back stays
// good. `fresh` tells the caller whether the clip is new and empty: the tracks are added then and
// at no other time, or every further call would add them again. On a key already known, name,
// length and wrap are ignored.
Clip& keptClip(const std::string& key, const std::string& name, float length, Clip::Wrap wrap, bool& fresh) {
    static std::map<std::string, std::unique_ptr<Clip>> all;
    // Looking up an unknown key puts an empty pointer in the map, and that emptiness is what marks
    // the clip as new on the next line.
    auto& slot = all[key];
    fresh = !slot;
    if (fresh) slot = std::make_unique<Clip>(name, length, wrap);
    return *slot;
}

}  // namespace

// The back lies on z 0 and the layers rise towards +z, each starting on the front of the one
// below: plate to 0.04, paint to 0.05, hole to 0.055. No two fronts share a depth, so they don't
// flicker through each other. The hole is a dark block laid on top, not an opening.
const Prop& keyPlate() {
    return kept("sockets/keyplate", [] {
        Maker m;
        Geometry& brass = m[Surface::Trim];
        brass.tint = kBrass;
        brass.block({-0.2f, -0.3f, 0}, {0.2f, 0.3f, 0.04f});
        // A key's outline in yellow paint round the hole, so that it says which key.
        Geometry& paint = m[Surface::Plaster];
        // A geometry's tint colours what is added after it, so it is set before the blocks.
        paint.tint = kYellow;
        paint.block({-0.1f, 0.05f, 0.04f}, {0.1f, 0.22f, 0.05f});
        paint.block({-0.03f, -0.22f, 0.04f}, {0.03f, 0.05f, 0.05f});
        paint.block({0.03f, -0.2f, 0.04f}, {0.08f, -0.15f, 0.05f});
        Geometry& hole = m[Surface::Void];
        hole.tint = kDark;
        hole.block({-0.02f, -0.08f, 0.05f}, {0.02f, 0.02f, 0.055f});
        return m.make("sockets_keyplate", {0.4f, 0.6f, 0.06f});
    });
}

const Prop& slotPlate() {
    return kept("sockets/slotplate", [] {
        Maker m;
        Geometry& steel = m[Surface::Steel];
        steel.block({-0.3f, -0.3f, 0}, {0.3f, 0.3f, 0.06f});
        Geometry& paint = m[Surface::Plaster];
        paint.tint = kOrange;
        paint.block({-0.22f, -0.22f, 0.06f}, {0.22f, 0.22f, 0.065f});
        Geometry& hole = m[Surface::Void];
        hole.tint = kDark;
        hole.block({-0.06f, -0.16f, 0.065f}, {0.06f, -0.04f, 0.07f});
        // The lever that fits it, painted in white over the slot: its arm and the knob on top.
        Geometry& chalk = m[Surface::Glass];
        chalk.tint = kChalk;
        const float z = 0.068f;
        line(chalk, {-0.03f, -0.06f}, {-0.04f, 0.1f}, z);
        line(chalk, {0.03f, -0.06f}, {0.02f, 0.1f}, z);
        // Eight chords of a circle of radius 0.04. The first runs from 0 to 45 degrees, (0.03,
        // 0.135) to about (0.018, 0.163), and the last comes back to where the first began. The
        // circle's lowest point is at y 0.095, just under the arm's end at 0.1, so knob and arm
        // join.
        for (int i = 0; i < 8; ++i) {
            const float a0 = kTau * static_cast<float>(i) / 8, a1 = kTau * static_cast<float>(i + 1) / 8;
            const vec2 c{-0.01f, 0.135f};
            line(chalk, c + 0.04f * vec2(std::cos(a0), std::sin(a0)),
                 c + 0.04f * vec2(std::cos(a1), std::sin(a1)), z);
        }
        return m.make("sockets_slotplate", {0.6f, 0.6f, 0.07f});
    });
}

// The origin is on the back of the plate, but the arm runs 0.6 behind it, so the cradle has to be
// placed that far out from what it is fixed to. The stub ends 0.2 in front.
const Prop& cogCradle() {
    return kept("sockets/cogcradle", [] {
        Maker m;
        Geometry& iron = m[Surface::Steel];
        iron.block({-0.32f, -0.32f, 0}, {0.32f, 0.32f, 0.05f});
        Geometry& paint = m[Surface::Plaster];
        paint.tint = kOrange;
        paint.block({-0.28f, -0.28f, 0.05f}, {0.28f, 0.28f, 0.055f});
        // The cog's own shape, a size larger, dark on the paint: rim, teeth and hub.
        Geometry& shape = m[Surface::Void];
        shape.tint = kDark;
        constexpr int kTeeth = 14;
        constexpr float kRim = 0.19f, kTooth = 0.23f, z = 0.058f;
        // The disc is a fan of 28 triangles from the centre, twice the number of teeth, so each
        // tooth sits on a corner of the rim and not on a flat.
        for (int i = 0; i < 28; ++i) {
            const float a0 = kTau * static_cast<float>(i) / 28, a1 = kTau * static_cast<float>(i + 1) / 28;
            shape.triangle(vec3(0, 0, z), vec3(std::cos(a0), std::sin(a0), 0) * kRim + vec3(0, 0, z),
                           vec3(std::cos(a1), std::sin(a1), 0) * kRim + vec3(0, 0, z), vec3(0, 0, 1));
        }
        for (int i = 0; i < kTeeth; ++i) {
            const float a = kTau * static_cast<float>(i) / kTeeth;
            // A tooth is centred at radius 0.21 and is 0.08 long, so it reaches from 0.17 to 0.25.
            // Its inner 0.02 is sunk in the disc, which leaves no crack at the rim, and its tip
            // stays inside the painted square's 0.28.
            shape.box(vec3(std::cos(a), std::sin(a), 0) * (kRim + kTooth) * 0.5f + vec3(0, 0, z),
                      {kTooth - kRim + 0.04f, 0.05f, 0.004f}, eulerToQuat({0, 0, glm::degrees(a)}));
        }
        // The stub it goes on, bright steel, and the arm behind that holds it out from the machine.
        Geometry& stub = m[Surface::Trim];
        stub.tint = vec4(0.8f, 0.8f, 0.78f, 1);
        stub.block({-0.035f, -0.035f, 0.055f}, {0.035f, 0.035f, 0.2f});
        // `iron` is used again here after other surfaces have been asked for, so this relies on
        // Maker leaving its geometries where they are as more are added.
        iron.block({-0.06f, -0.06f, -0.6f}, {0.06f, 0.06f, 0});
        return m.make("sockets_cogcradle", {0.64f, 0.64f, 0.2f});
    });
}

// Lit and dark are two separate props with the same outline, so one can take the other's place
// without moving. The key has to carry the state, since the two differ in surface as well as in
// tint.
const Prop& pilotLamp(bool lit) {
    return kept(lit ? "sockets/pilot_lit" : "sockets/pilot_dark", [lit] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.42f, 0.42f, 0.45f, 1);
        iron.block({-0.12f, 0, -0.12f}, {0.12f, 0.08f, 0.12f});
        // Dark red glass that lights up green once the machine has all it needs.
        Geometry& glass = lit ? m[Surface::LampGlow] : m[Surface::Glass];
        glass.tint = lit ? vec4(0.5f, 1.4f, 0.5f, 1) : vec4(0.25f, 0.1f, 0.08f, 1);
        glass.block({-0.08f, 0.08f, -0.08f}, {0.08f, 0.24f, 0.08f});
        iron.block({-0.1f, 0.24f, -0.1f}, {0.1f, 0.27f, 0.1f});
        return m.make(lit ? "sockets_pilot_lit" : "sockets_pilot_dark", {0.24f, 0.27f, 0.24f});
    });
}

// A shell for startButton's cap, to be placed on the same origin. It is 0.005 larger than the
// cap's middle block at the sides and front (0.105 against 0.1, 0.265 against 0.26), so it hides
// that block instead of sharing its faces. The two sets of numbers must change together.
const Prop& buttonGlow() {
    return kept("sockets/buttonglow", [] {
        Maker m;
        Geometry& glow = m[Surface::LampGlow];
        glow.tint = vec4(1.4f, 0.35f, 0.25f, 1);
        glow.block({-0.105f, -0.105f, 0.18f}, {0.105f, 0.105f, 0.265f});
        return m.make("sockets_buttonglow", {0.21f, 0.21f, 0.085f});
    });
}

// Hangs down from its origin, so it is placed by its upper end.
const Prop& chain(float length) {
    const std::string name = sized("sockets/chain", {0.1f, length, 0.1f});
    return kept(name, [length, name] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.5f, 0.5f, 0.52f, 1);
        // Links turned each a quarter on the last, as a chain hangs.
        constexpr float kLink = 0.09f;
        // Links are whole, so the chain may run a little past `length`: 0.2 gives links at 0, 0.09
        // and 0.18, the last ending 0.28 down. Each is 0.01 longer than the step and so overlaps
        // the next. A length of zero makes no links.
        for (float y = 0; y < length; y += kLink) {
            const bool across = static_cast<int>(y / kLink) % 2 == 1;
            iron.block({across ? -0.01f : -0.035f, -y - kLink - 0.01f, across ? -0.035f : -0.01f},
                       {across ? 0.01f : 0.035f, -y, across ? 0.035f : 0.01f});
        }
        return m.make(name, {0.07f, length, 0.07f});
    });
}

// The origin is at the axle, which lies along x, so a turn about x spins the wheel in place. The
// hanger goes 0.5 up from there and the wheel 0.2 down, which makes the height of 0.7.
const Prop& pulley() {
    return kept("sockets/pulley", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.42f, 0.42f, 0.45f, 1);
        iron.block({-0.05f, 0, -0.05f}, {0.05f, 0.5f, 0.05f});  // the hanger
        iron.block({-0.04f, -0.2f, -0.22f}, {0.04f, 0.2f, 0.22f});
        iron.block({-0.08f, -0.04f, -0.04f}, {0.08f, 0.04f, 0.04f});
        return m.make("sockets_pulley", {0.16f, 0.7f, 0.44f});
    });
}

const Prop& controlPost() {
    return kept("sockets/post", [] {
        Maker m;
        Geometry& iron = m[Surface::Steel];
        iron.tint = vec4(0.62f, 0.62f, 0.66f, 1);
        iron.block({-0.25f, 0, -0.25f}, {0.25f, 0.1f, 0.25f});
        iron.block({-0.12f, 0.1f, -0.12f}, {0.12f, 1.5f, 0.12f});
        // The board starts on the post's front face at z 0.12 and overlaps it from 0.9 to 1.5,
        // which is what holds it up to the eye. Whatever is mounted on the board belongs at z 0.2.
        iron.block({-0.35f, 0.9f, 0.12f}, {0.35f, 2.25f, 0.2f});
        return m.make("sockets_post", {0.7f, 2.25f, 0.5f});
    });
}

// The board's top is at y 0, so that things standing on the shelf share its height, and its back
// is at z 0 against the wall.
const Prop& shelf(float width) {
    const std::string name = sized("sockets/shelf", {width, 0.06f, 0.35f});
    return kept(name, [width, name] {
        Maker m;
        Geometry& deal = m[Surface::Wood];
        deal.tint = vec4(0.7f, 0.58f, 0.42f, 1);
        deal.block({-width / 2, -0.06f, 0}, {width / 2, 0, 0.35f});
        Geometry& iron = m[Surface::Rust];
        // The brackets stand 0.15 in from each end, so the shelf must be wider than 0.3 for them
        // to stay apart.
        for (float x : {-width / 2 + 0.15f, width / 2 - 0.15f}) {
            iron.block({x - 0.02f, -0.3f, 0}, {x + 0.02f, -0.06f, 0.03f});
            // The strut's middle is at y -0.16, and the tilt lifts its outer end by about 0.1,
            // from the wall near y -0.27 to the underside of the board near z 0.27.
            iron.box({x, -0.16f, 0.14f}, {0.03f, 0.03f, 0.34f}, eulerToQuat({-38, 0, 0}));
        }
        return m.make(name, {width, 0.36f, 0.35f});
    });
}

const Prop& startButton() {
    return kept("sockets/startbutton", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.block({-0.2f, -0.25f, 0}, {0.2f, 0.25f, 0.18f});
        Geometry& red = m[Surface::Plaster];
        red.tint = vec4(1.1f, 0.15f, 0.1f, 1);
        // A square and two crossed oblongs make a stepped round cap out of plain blocks. The
        // oblongs start and end at other depths than the square (0.2 to 0.25 inside 0.18 to 0.26),
        // so their faces don't coincide with its own.
        red.block({-0.1f, -0.1f, 0.18f}, {0.1f, 0.1f, 0.26f});
        red.block({-0.13f, -0.07f, 0.2f}, {0.13f, 0.07f, 0.25f});
        red.block({-0.07f, -0.13f, 0.2f}, {0.07f, 0.13f, 0.25f});
        return m.make("sockets_startbutton", {0.4f, 0.5f, 0.26f});
    });
}

// The back is on z 0 and the cage comes forward to s.z. The front has no bars of its own, just the
// last bar of each side.
const Prop& cage(vec3 s) {
    const std::string name = sized("sockets/cage", s);
    return kept(name, [s, name] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        const float bar = 0.05f, hx = s.x / 2;
        iron.block({-hx, 0, 0}, {hx, 0.08f, s.z});             // the floor plate
        iron.block({-hx, s.y - 0.06f, 0}, {hx, s.y, s.z});     // the top
        // Seven bars: for a width of 1.2 they stand at -0.6, -0.4 and so on to 0.6. Adding up
        // fractions can land a hair past the end, and the 0.001 keeps the last bar from being
        // dropped. The step is a share of the size, so s.x and s.z must be above zero or the loops
        // would not advance.
        for (float x = -hx; x <= hx + 0.001f; x += s.x / 6) {  // the back
            iron.block({x - bar / 2, 0, 0}, {x + bar / 2, s.y, bar});
        }
        for (float side : {-hx, hx})
            for (float z = 0; z <= s.z + 0.001f; z += s.z / 4)
                iron.block({side - bar / 2, 0, z - bar / 2}, {side + bar / 2, s.y, z + bar / 2});
        return m.make(name, s);
    });
}

const Prop& blueprint(bool revolver) {
    return kept(revolver ? "sockets/blueprint_gun" : "sockets/blueprint_bandage", [revolver] {
        Maker m;
        Geometry& paper = m[Surface::Cloth];
        paper.tint = kPaperBlue;
        paper.block({-0.6f, -0.45f, 0}, {0.6f, 0.45f, 0.01f});
        Geometry& chalk = m[Surface::Glass];
        chalk.tint = kChalk;
        // The paper's front is at 0.01 and a stroke is 0.004 thick, so at this depth the strokes
        // rest exactly on the sheet.
        const float z = 0.012f;
        // The frame line round the drawing.
        line(chalk, {-0.55f, -0.4f}, {0.55f, -0.4f}, z);
        line(chalk, {0.55f, -0.4f}, {0.55f, 0.4f}, z);
        line(chalk, {0.55f, 0.4f}, {-0.55f, 0.4f}, z);
        line(chalk, {-0.55f, 0.4f}, {-0.55f, -0.4f}, z);
        if (revolver) {
            // Barrel, cylinder, frame and grip, each part a shape of its own with room beside it.
            line(chalk, {-0.05f, 0.15f}, {0.45f, 0.15f}, z);
            line(chalk, {-0.05f, 0.05f}, {0.45f, 0.05f}, z);
            line(chalk, {0.45f, 0.05f}, {0.45f, 0.15f}, z);
            // The cylinder's right side, at x -0.05, also closes the near end of the barrel, whose
            // two long lines start there.
            for (float x : {-0.2f, -0.05f}) line(chalk, {x, -0.02f}, {x, 0.22f}, z);
            line(chalk, {-0.2f, 0.22f}, {-0.05f, 0.22f}, z);
            line(chalk, {-0.2f, -0.02f}, {-0.05f, -0.02f}, z);
            line(chalk, {-0.2f, -0.02f}, {-0.35f, -0.3f}, z);
            line(chalk, {-0.08f, -0.02f}, {-0.22f, -0.3f}, z);
            line(chalk, {-0.35f, -0.3f}, {-0.22f, -0.3f}, z);
        } else {
            // A cross on a roll of cloth, and a bottle beside it.
            line(chalk, {-0.4f, -0.1f}, {0.05f, -0.1f}, z);
            line(chalk, {-0.4f, 0.2f}, {0.05f, 0.2f}, z);
            // Both strokes of the cross are 0.2 long and centred on (-0.175, 0.05), the middle of
            // the roll drawn above, so the two have to be moved together.
            line(chalk, {-0.175f, -0.05f}, {-0.175f, 0.15f}, z);
            line(chalk, {-0.275f, 0.05f}, {-0.075f, 0.05f}, z);
            line(chalk, {0.25f, -0.3f}, {0.25f, 0.1f}, z);
            line(chalk, {0.4f, -0.3f}, {0.4f, 0.1f}, z);
            line(chalk, {0.25f, -0.3f}, {0.4f, -0.3f}, z);
            line(chalk, {0.28f, 0.1f}, {0.28f, 0.25f}, z);
            line(chalk, {0.37f, 0.1f}, {0.37f, 0.25f}, z);
        }
        Geometry& pins = m[Surface::Trim];
        for (float x : {-0.56f, 0.56f})
            for (float y : {-0.41f, 0.41f})
                pins.block({x - 0.015f, y - 0.015f, 0}, {x + 0.015f, y + 0.015f, 0.02f});
        return m.make(revolver ? "sockets_blueprint_gun" : "sockets_blueprint_bandage", {1.2f, 0.9f, 0.02f});
    });
}

// The wall's face is z 0: the head stands in front of it and the shank lies 0.08 behind, hidden
// until screwOut draws the screw forward.
const Prop& screwHead() {
    return kept("sockets/screw", [] {
        Maker m;
        Geometry& steel = m[Surface::Trim];
        steel.tint = vec4(0.75f, 0.75f, 0.72f, 1);
        steel.box({0, 0, 0.015f}, {0.07f, 0.07f, 0.03f});
        // The same square turned by 45 degrees over the first gives the head eight corners, near
        // enough to round at this size.
        steel.box({0, 0, 0.015f}, {0.07f, 0.07f, 0.03f}, eulerToQuat({0, 0, 45}));
        steel.box({0, 0, -0.04f}, {0.025f, 0.025f, 0.08f});  // the shank, seen as it comes out
        Geometry& slot = m[Surface::Void];
        slot.tint = kDark;
        slot.box({0, 0, 0.032f}, {0.08f, 0.012f, 0.004f});
        return m.make("sockets_screw", {0.08f, 0.08f, 0.12f});
    });
}

// A back and four sides, open towards +z, centred on x and y with the back on z 0.
const Prop& wallBox() {
    return kept("sockets/wallbox", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.5f, 0.36f, 0.25f, 1);
        const float W = 1.0f, H = 0.8f, D = 0.6f, t = 0.05f;
        w.block({-W / 2, -H / 2, 0}, {W / 2, H / 2, t});
        w.block({-W / 2, -H / 2, 0}, {W / 2, -H / 2 + t, D});
        w.block({-W / 2, H / 2 - t, 0}, {W / 2, H / 2, D});
        w.block({-W / 2, -H / 2, 0}, {-W / 2 + t, H / 2, D});
        w.block({W / 2 - t, -H / 2, 0}, {W / 2, H / 2, D});
        return m.make("sockets_wallbox", {W, H, D});
    });
}

// It is 0.04 wider and taller than wallBox, so when centred on it the lid laps 0.02 over each
// edge. The origin is at its foot because lidFalls turns it about that line; moving the blocks
// would move the hinge.
const Prop& wallBoxLid() {
    return kept("sockets/wallboxlid", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.62f, 0.46f, 0.32f, 1);
        w.block({-0.52f, 0, 0}, {0.52f, 0.84f, 0.04f});  // hinged at its foot, it falls forward
        Geometry& iron = m[Surface::Rust];
        iron.block({-0.52f, 0.38f, 0.04f}, {0.52f, 0.46f, 0.05f});
        return m.make("sockets_wallboxlid", {1.04f, 0.84f, 0.05f});
    });
}

// Centred on x and y, with the back of the boards on z 0. `ledge` is the height of the middle
// batten measured from the centre, and it is part of the name because it changes the mesh.
const Prop& coverBoard(float width, float height, float ledge) {
    const std::string name = sized("sockets/cover", {width, height, ledge});
    return kept(name, [width, height, ledge, name] {
        Maker m;
        Geometry& deal = m[Surface::Wood];
        deal.tint = vec4(0.78f, 0.66f, 0.5f, 1);
        const int boards = 4;
        for (int i = 0; i < boards; ++i) {
            const float x0 = -width / 2 + width * static_cast<float>(i) / boards;
            // Each board gives up 0.01 on either side, which leaves a dark gap of 0.02 between
            // neighbours: at a width of 2 the first runs from -0.99 to -0.51 and the next starts
            // at -0.49.
            deal.block({x0 + 0.01f, -height / 2, 0}, {x0 + width / boards - 0.01f, height / 2, 0.05f});
        }
        // Its sides run back to what it covers, so that nothing behind it is seen from the side.
        for (float x : {-width / 2, width / 2 - 0.04f})
            deal.block({x, -height / 2, -kCoverDepth}, {x + 0.04f, height / 2, 0});
        Geometry& batten = m[Surface::Beam];
        for (float y : {-height / 2 + kCoverFoot, ledge, height / 2 - kCoverFoot})
            batten.block({-width / 2, y - 0.08f, 0.05f}, {width / 2, y + 0.08f, 0.08f});
        // Stencilled on the boards: the owner's mark, a warning to keep hands off.
        Geometry& paint = m[Surface::Plaster];
        paint.tint = vec4(0.6f, 0.1f, 0.08f, 1);
        // The cross is one unit each way whatever the cover's size, so a cover needs to be larger
        // than that to hold it. At 0.055 it lies under the battens' fronts at 0.08, which break it
        // up where they cross.
        line(paint, {-0.5f, -0.5f}, {0.5f, 0.5f}, 0.055f);
        line(paint, {-0.5f, 0.5f}, {0.5f, -0.5f}, 0.055f);
        return m.make(name, {width, height, 0.08f});
    });
}

const Prop& lockWheel() {
    return kept("sockets/lockwheel", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        const int n = 12;
        for (int i = 0; i < n; ++i) {
            const float a = kTau * static_cast<float>(i) / n;
            iron.box({std::sin(a) * 0.3f, 0.03f, std::cos(a) * 0.3f}, {0.17f, 0.06f, 0.06f},
                     eulerToQuat({0, glm::degrees(a) + 90, 0}));
        }
        iron.box({0, 0.03f, 0}, {0.08f, 0.06f, 0.6f});
        iron.box({0, 0.03f, 0}, {0.6f, 0.06f, 0.08f});
        Geometry& brass = m[Surface::Trim];
        brass.tint = kBrass;
        // The pointer lies along +z, which is zero on lockDial, and its tip at 0.42 falls between
        // the dial's rings at 0.36 and 0.46. Wheel and dial must share an origin and a heading for
        // it to read true.
        brass.block({-0.03f, 0.06f, 0}, {0.03f, 0.1f, 0.42f});  // the pointer, out over the dial
        return m.make("sockets_lockwheel", {0.66f, 0.1f, 0.66f});
    });
}

const Prop& lockDial(float openDegrees) {
    return kept("sockets/lockdial" + std::to_string(static_cast<int>(openDegrees)), [openDegrees] {
        Maker m;
        Geometry& iron = m[Surface::Trim];
        iron.tint = vec4(0.8f, 0.78f, 0.7f, 1);
        constexpr int kSteps = 36;
        constexpr float kInner = 0.36f, kOuter = 0.46f;
        // Degrees run from +z towards +x, so 90 is at (r, 0, 0). That is also the way a positive
        // turn about y carries the wheel's pointer, so its turn can be read straight off the dial.
        auto at = [](float degrees, float r) {
            const float a = glm::radians(degrees);
            return vec3(std::sin(a) * r, 0, std::cos(a) * r);
        };
        // The whole round in grey; over it the way still to go in red, and the open mark in green.
        for (int i = 0; i < kSteps; ++i) {
            const float a0 = 360.0f * static_cast<float>(i) / kSteps,
                        a1 = 360.0f * static_cast<float>(i + 1) / kSteps;
            iron.face(at(a0, kInner), at(a0, kOuter), at(a1, kOuter), at(a1, kInner), kUp);
        }
        // Luminous paint, read by night from wherever he stands to pump.
        Geometry& paint = m[Surface::LampGlow];
        // Paints part of the ring in pieces of about 6 degrees, with at least one: 0 to 266 gives
        // 44 pieces, and a span of 10 gives a single one. It lies 0.005 above the grey so that the
        // two don't fight for the same depth.
        auto band = [&](vec4 colour, float from, float to) {
            paint.tint = colour;
            const int steps = std::max(1, static_cast<int>((to - from) / 6));
            for (int i = 0; i < steps; ++i) {
                const float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps),
                            a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps);
                paint.face(at(a0, kInner) + kUp * 0.005f, at(a0, kOuter) + kUp * 0.005f,
                           at(a1, kOuter) + kUp * 0.005f, at(a1, kInner) + kUp * 0.005f, kUp);
            }
        };
        band(vec4(0.8f, 0.12f, 0.08f, 1), 0, openDegrees - 4);
        // The green begins where the red stops and runs from 4 degrees before the mark to 6 after,
        // so for 270 it covers 266 to 276. openDegrees has to lie between 4 and 354, or the red
        // has no length or the green runs over its start.
        band(vec4(0.2f, 0.9f, 0.25f, 1), openDegrees - 4, openDegrees + 6);
        return m.make("sockets_lockdial", {2 * kOuter, 0.01f, 2 * kOuter});
    });
}

const Prop& pipe(float length) {
    const std::string name = sized("sockets/pipe", {0.1f, 0.1f, length});
    return kept(name, [length, name] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.block({-0.05f, -0.05f, 0}, {0.05f, 0.05f, length});
        // The flanges lie within the length, one at each end, so pipes placed end to end meet
        // flange to flange.
        for (float z : {0.0f, length - 0.04f}) iron.block({-0.09f, -0.09f, z}, {0.09f, 0.09f, z + 0.04f});
        return m.make(name, {0.18f, 0.18f, length});
    });
}

const Prop& pumpSocket() {
    return kept("sockets/pumpsocket", [] {
        Maker m;
        Geometry& paint = m[Surface::Plaster];
        paint.tint = kOrange;
        paint.block({-0.18f, -0.16f, 0}, {-0.06f, 0.16f, 0.3f});
        paint.block({0.06f, -0.16f, 0}, {0.18f, 0.16f, 0.3f});
        paint.block({-0.18f, -0.16f, 0}, {0.18f, 0.16f, 0.06f});
        Geometry& hole = m[Surface::Void];
        hole.tint = kDark;
        // The channel between the cheeks is filled with a dark block level with their fronts; it
        // looks like an opening but is solid in the mesh.
        hole.block({-0.06f, -0.16f, 0.06f}, {0.06f, 0.16f, 0.3f});  // where the handle's end goes
        Geometry& pin = m[Surface::Trim];
        pin.tint = vec4(0.8f, 0.8f, 0.78f, 1);
        pin.block({-0.2f, -0.025f, 0.19f}, {0.2f, 0.025f, 0.24f});
        return m.make("sockets_pumpsocket", {0.36f, 0.32f, 0.3f});
    });
}

const Prop& lantern() {
    return kept("sockets/lantern", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.4f, 0.4f, 0.42f, 1);
        iron.block({-0.1f, -0.02f, -0.1f}, {0.1f, 0.02f, 0.1f});
        iron.block({-0.08f, 0.3f, -0.08f}, {0.08f, 0.34f, 0.08f});
        iron.block({-0.01f, 0.34f, -0.01f}, {0.01f, 0.45f, 0.01f});
        Geometry& glow = m[Surface::LampGlow];
        glow.tint = vec4(1.3f, 1.0f, 0.6f, 1);
        glow.block({-0.07f, 0.02f, -0.07f}, {0.07f, 0.3f, 0.07f});
        return m.make("sockets_lantern", {0.2f, 0.47f, 0.2f});
    });
}

// Centred on x and z, unlike cage, and barred on all four sides with a top and no floor, so it can
// be set down over something.
const Prop& boxHood(vec3 s) {
    const std::string name = sized("sockets/hood", s);
    return kept(name, [s, name] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        const float bar = 0.05f, hx = s.x / 2, hz = s.z / 2;
        iron.block({-hx, s.y - bar, -hz}, {hx, s.y, hz});
        for (float x = -hx; x <= hx + 0.001f; x += s.x / 8)
            for (float z : {-hz, hz})
                iron.block({x - bar / 2, 0, z - bar / 2}, {x + bar / 2, s.y, z + bar / 2});
        for (float z = -hz; z <= hz + 0.001f; z += s.z / 4)
            for (float x : {-hx, hx})
                iron.block({x - bar / 2, 0, z - bar / 2}, {x + bar / 2, s.y, z + bar / 2});
        return m.make(name, s);
    });
}

// The first call for a name and arm settles the event and the length, since neither is in the key;
// another rhythm needs another name.
Clip& pumpStroke(const std::string& name, const std::string& event, float seconds, const std::string& arm) {
    bool fresh = false;
    Clip& c = keptClip(name + "/stroke/" + arm, name, seconds, Clip::Wrap::Loop, fresh);
    if (!fresh) return c;
    // First and last keys are the same pose, so the loop closes without a jump. With 2 seconds the
    // arm goes from -35 degrees to 30 at one second, where the event fires, and is back at two,
    // which makes one event a stroke.
    c.euler(arm, {{0, vec3(-35, 0, 0)}, {seconds * 0.5f, vec3(30, 0, 0)}, {seconds, vec3(-35, 0, 0)}});
    c.event(seconds * 0.5f, event);
    return c;
}

Clip& screwOut(const std::string& name) {
    bool fresh = false;
    Clip& c = keptClip(name + "/screw", name, 1.0f, Clip::Wrap::Once, fresh);
    if (!fresh) return c;
    // The first 0.7 seconds draw the screw out by 0.08, exactly the length of screwHead's shank,
    // so it is clear of the wall before it starts to drop.
    c.position("", {{0, vec3(0)}, {0.7f, vec3(0, 0, 0.08f)}, {1.0f, vec3(0, -0.5f, 0.15f)}});
    // -900 degrees is two and a half turns. It has to be keyed as an angle, because as a
    // quaternion it is the same pose as half a turn and the whole turns would be lost.
    c.euler("", {{0, vec3(0)}, {0.7f, vec3(0, 0, -900)}, {1.0f, vec3(60, 0, -900)}});
    // Switched off just before the end at 1.0, while it is still falling, so that it isn't seen to
    // stop in the air.
    c.active("", {{0, true}, {0.98f, false}});
    return c;
}

Clip& lidFalls(const std::string& name) {
    bool fresh = false;
    Clip& c = keptClip(name + "/lid", name, 0.8f, Clip::Wrap::Once, fresh);
    if (!fresh) return c;
    // It tips slowly to 8 degrees, drops past level to 95, springs back to 86 and settles at 90.
    // Turning about +x brings the top forward, towards +z.
    c.euler("", {{0, vec3(0)},
                 {0.15f, vec3(8, 0, 0)},
                 {0.6f, vec3(95, 0, 0)},
                 {0.7f, vec3(86, 0, 0)},
                 {0.8f, vec3(90, 0, 0)}});
    return c;
}

// `axis` must be of unit length, as glm::angleAxis expects. The key holds the turns in hundredths
// and the axis packed into one number (x gives 10, y 100, z 1000) but not the seconds, so one name
// should keep to one duration.
Clip& turnsOver(const std::string& name, vec3 axis, float turns, float seconds) {
    bool fresh = false;
    Clip& c = keptClip(name + "/turns" + std::to_string(static_cast<int>(turns * 100)) +
                           std::to_string(static_cast<int>(axis.x * 10 + axis.y * 100 + axis.z * 1000)),
                       name, seconds, Clip::Wrap::Once, fresh);
    if (!fresh) return c;
    // Eased in and out: the gears take up the load, run, and come to rest. A key every sixth of a
    // turn, so that no two in a row are half a turn apart.
    const int keys = std::max(2, static_cast<int>(turns * 6));
    std::vector<std::pair<float, quat>> track;
    for (int i = 0; i <= keys; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(keys);
        const float eased = t * t * (3 - 2 * t);
        track.push_back({t * seconds, glm::angleAxis(kTau * turns * eased, axis)});
    }
    c.rotation("", track);
    return c;
}

}  // namespace nl::art::sockets
