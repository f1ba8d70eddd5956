#include "art/cellar_doors.h"

#include <cmath>
#include <map>
#include <memory>

#include "art/prop_maker.h"
#include "art/sound/synth.h"

namespace nl::art::doors {

namespace {

std::string sized(const char* stem, vec3 s) {
    auto cm = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); };
    return std::string(stem) + cm(s.x) + "x" + cm(s.y) + "x" + cm(s.z);
}

// Wrought iron gone dark, and the rust that blooms where water ran down it.
constexpr vec4 kIron{0.34f, 0.33f, 0.33f, 1}, kIronEdge{0.46f, 0.42f, 0.38f, 1},
    kRivet{0.62f, 0.55f, 0.48f, 1};

// A disc about z from z0 to z1, `sides` sided.
void disc(Geometry& g, vec3 middle, float radius, float z0, float z1, int sides = 16) {
    std::vector<vec2> outline;
    for (int i = 0; i < sides; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        outline.push_back({std::cos(a) * radius, std::sin(a) * radius});
    }
    g.extrude(outline, middle + vec3(0, 0, z0), middle + vec3(0, 0, z1));
}

// A spoked wheel about z: a rim of short bars, four spokes and a hub.
void wheel(Geometry& g, float radius, float thick) {
    constexpr int kRim = 12;
    for (int i = 0; i < kRim; ++i) {
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / kRim;
        const float chord = 2 * radius * std::sin(glm::pi<float>() / kRim) + thick * 0.5f;
        g.box(vec3(std::cos(a), std::sin(a), 0) * radius, vec3(chord, thick, thick),
              glm::angleAxis(a + glm::half_pi<float>(), vec3(0, 0, 1)));
    }
    for (int i = 0; i < 2; ++i)
        g.box(vec3(0), vec3(2 * radius, thick * 0.7f, thick * 0.7f),
              glm::angleAxis(glm::half_pi<float>() * static_cast<float>(i) + 0.4f, vec3(0, 0, 1)));
    disc(g, vec3(0), thick * 1.3f, -thick * 0.9f, thick * 0.9f, 8);
}

// Rivet heads in a row from a to b on a face at depth z (the face looks towards the sign of z).
void rivets(Geometry& g, vec2 a, vec2 b, float z, int count) {
    const vec4 saved = g.tint;
    g.tint = kRivet;
    const float out = z < 0 ? -0.025f : 0.025f;
    for (int i = 0; i < count; ++i) {
        const vec2 p =
            glm::mix(a, b, count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1));
        g.box(vec3(p, z + out * 0.5f), vec3(0.05f, 0.05f, std::abs(out)));
    }
    g.tint = saved;
}

}  // namespace

const Prop& vaultLeaf(float width, float height, bool mirrored) {
    const std::string name = sized(mirrored ? "vaultleafR" : "vaultleafL", {width, height, 0});
    return kept(name, [&] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        const float s = mirrored ? -1.0f : 1.0f, t = 0.09f;
        auto x = [&](float along) { return s * along; };
        auto span = [&](float a, float b, float y0, float y1, float z0, float z1) {
            iron.block({std::min(x(a), x(b)), y0, z0}, {std::max(x(a), x(b)), y1, z1});
        };
        iron.tint = kIron;
        span(0, width, 0, height, -t, t);
        // A raised frame round each face and a cross rail at a third and two thirds, every seam riveted.
        iron.tint = kIronEdge;
        const float f = 0.14f;
        for (float side : {-1.0f, 1.0f}) {
            const float z0 = side < 0 ? -t - 0.04f : t, z1 = side < 0 ? -t : t + 0.04f,
                        zf = side < 0 ? z0 : z1;
            span(0, f, 0, height, z0, z1);
            span(width - f, width, 0, height, z0, z1);
            span(0, width, 0, f, z0, z1);
            span(0, width, height - f, height, z0, z1);
            for (float r : {height / 3, 2 * height / 3}) span(0, width, r - f / 2, r + f / 2, z0, z1);
            for (float along : {f / 2, width - f / 2})
                rivets(iron, {x(along), 0.2f}, {x(along), height - 0.2f}, zf, 14);
            for (float y : {f / 2, height / 3, 2 * height / 3, height - f / 2})
                rivets(iron, {x(0.3f), y}, {x(width - 0.3f), y}, zf, 5);
        }
        // The north leaf laps over the south one where they meet, so the seam reads from across the water.
        if (!mirrored) {
            iron.tint = kIron * vec4(0.7f, 0.7f, 0.7f, 1);
            span(width - 0.02f, width + 0.1f, 0.05f, height - 0.05f, -t - 0.07f, -t);
        }
        // Strap hinges on the cistern's face, reaching well across the leaf.
        iron.tint = kIron * vec4(0.8f, 0.8f, 0.8f, 1);
        for (float y : {0.55f, height - 0.55f}) {
            span(-0.06f, width * 0.7f, y - 0.1f, y + 0.1f, -t - 0.08f, -t - 0.04f);
            iron.block({x(0) - 0.09f, y - 0.3f, -t - 0.12f}, {x(0) + 0.09f, y + 0.3f, -t});  // the knuckle
            rivets(iron, {x(0.4f), y}, {x(width * 0.65f), y}, -t - 0.08f, 4);
        }
        return m.make(name, {width, height, 2 * t});
    });
}

const Prop& valveLock() {
    return kept("valvelock", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        // Rubbed bright where hands have turned it; the rest as dark as the door.
        iron.tint = vec4(0.72f, 0.66f, 0.58f, 1);
        disc(iron, vec3(0), 0.5f, -0.06f, 0, 20);
        iron.tint = vec4(0.86f, 0.8f, 0.7f, 1);
        disc(iron, vec3(0), 0.44f, -0.14f, -0.06f, 20);
        iron.tint = kIron;
        disc(iron, vec3(0), 0.1f, -0.2f, -0.14f, 8);  // the spindle's boss
        // Four bolt housings round the rim.
        for (int i = 0; i < 4; ++i) {
            const float a = glm::half_pi<float>() * static_cast<float>(i) + 0.785f;
            iron.box(vec3(std::cos(a), std::sin(a), 0) * 0.46f + vec3(0, 0, -0.08f),
                     vec3(0.08f, 0.08f, 0.08f));
        }
        // The two spindles the handles go on, each standing bare out of its gland, and round each
        // the red ring of a handle's rim, painted so that it shows where one belongs.
        for (float sx : {-0.25f, 0.25f}) {
            iron.tint = kIron;
            disc(iron, vec3(sx, 0, 0), 0.06f, -0.24f, -0.14f, 8);
            iron.tint = vec4(0.9f, 0.86f, 0.78f, 1);
            iron.block({sx - 0.035f, -0.035f, -0.38f}, {sx + 0.035f, 0.035f, -0.24f});
            // Fresh red paint, broad and unbroken, so that it reads from across the cellar.
            Geometry& paint = m[Surface::Trim];
            paint.tint = vec4(1.0f, 0.14f, 0.08f, 1);
            constexpr int kMarks = 24;
            for (int i = 0; i < kMarks; ++i) {
                const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / kMarks;
                paint.box(vec3(sx + std::cos(a) * 0.165f, std::sin(a) * 0.165f, -0.146f),
                          vec3(0.047f, 0.055f, 0.012f),
                          glm::angleAxis(a + glm::half_pi<float>(), vec3(0, 0, 1)));
            }
        }
        return m.make("valvelock", {1.0f, 1.0f, 0.38f});
    });
}

const Prop& valveOnSpindle() {
    return kept("valveonspindle", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.55f, 0.2f, 0.15f, 1);  // the red paint the handles were given once
        wheel(iron, 0.16f, 0.035f);
        return m.make("valveonspindle", {0.36f, 0.36f, 0.08f});
    });
}

const Prop& denHatch(float width, float height) {
    const std::string name = sized("denhatch", {width, height, 0});
    return kept(name, [&] {
        Maker m;
        Geometry& wood = m[Surface::Wood];
        const float t = 0.12f;
        // Upright planks of uneven width and colour, a finger's gap between some.
        const int planks = std::max(3, static_cast<int>(width / 0.4f));
        const float each = width / static_cast<float>(planks);
        for (int i = 0; i < planks; ++i) {
            const float shade = 0.5f + 0.12f * static_cast<float>((i * 7) % 3);
            wood.tint = vec4(0.62f * shade + 0.1f, 0.5f * shade + 0.06f, 0.38f * shade, 1);
            const float x0 = each * static_cast<float>(i) + 0.015f,
                        x1 = each * static_cast<float>(i + 1) - 0.015f;
            const float sag = (i % 2) * 0.05f;
            wood.block({x0, -height + sag, -t / 2}, {x1, 0, t / 2});
        }
        // Ledges behind, and a brace across them so that it does not rack.
        wood.tint = vec4(0.36f, 0.28f, 0.2f, 1);
        for (float y : {-0.35f, -height + 0.35f})
            wood.block({0.1f, y - 0.12f, t / 2}, {width - 0.1f, y + 0.12f, t / 2 + 0.08f});
        const vec3 a{0.2f, -height + 0.45f, t / 2 + 0.04f}, b{width - 0.2f, -0.45f, t / 2 + 0.04f};
        wood.box((a + b) * 0.5f, {glm::length(b - a), 0.2f, 0.08f},
                 glm::angleAxis(std::atan2(b.y - a.y, b.x - a.x), vec3(0, 0, 1)));
        // Iron straps on the cave's face, the hinge knuckles along the top, the ring near the bottom.
        Geometry& iron = m[Surface::Rust];
        iron.tint = kIron;
        for (float y : {-0.35f, -height + 0.35f}) {
            iron.block({0.05f, y - 0.07f, -t / 2 - 0.03f}, {width - 0.05f, y + 0.07f, -t / 2});
            rivets(iron, {0.2f, y}, {width - 0.2f, y}, -t / 2 - 0.03f, planks);
        }
        for (float along : {0.5f, width - 0.5f}) {
            iron.block({along - 0.07f, -height * 0.8f, -t / 2 - 0.03f}, {along + 0.07f, 0, -t / 2});
            iron.block({along - 0.25f, -0.08f, -t / 2 - 0.08f}, {along + 0.25f, 0.08f, t / 2});
        }
        iron.tint = kIronEdge;
        const vec3 ring{width / 2, -height + 0.7f, -t / 2 - 0.06f};
        iron.block(ring + vec3(-0.07f, -0.07f, 0), ring + vec3(0.07f, 0.07f, 0.06f));
        for (int i = 0; i < 10; ++i) {
            const float u = glm::two_pi<float>() * static_cast<float>(i) / 10;
            iron.box(ring + vec3(std::sin(u) * 0.14f, -0.16f + std::cos(u) * 0.14f, -0.02f),
                     {0.06f, 0.06f, 0.03f});
        }
        return m.make(name, {width, height, t});
    });
}

const Prop& denHatchFrame(float width, float height, float deep) {
    const std::string name = sized("denhatchframe", {width, height, deep});
    return kept(name, [&] {
        Maker m;
        Geometry& timber = m[Surface::Beam];
        constexpr float post = 0.26f, lintel = 0.24f;
        const float half = width / 2, z0 = -deep / 2, z1 = deep / 2;
        // The posts stand a hand into the mouth so that their faces are never the rock's own, each a
        // little out of true, as a man with an adze leaves them.
        for (float side : {-1.0f, 1.0f}) {
            timber.tint = vec4(side < 0 ? 0.78f : 0.7f, side < 0 ? 0.7f : 0.64f, 0.58f, 1);
            const float inner = side * (half - 0.04f), outer = side * (half - 0.04f + post);
            timber.block({std::min(inner, outer), 0, z0}, {std::max(inner, outer), height + lintel, z1});
            // A chamfer of darker timber down the edge the hatch's ring rubs against.
            timber.tint *= vec4(0.7f, 0.7f, 0.7f, 1);
            timber.block({inner - side * 0.05f - 0.03f, 0.1f, z0 - 0.02f},
                         {inner - side * 0.05f + 0.03f, height - 0.1f, z0 + 0.04f});
        }
        timber.tint = vec4(0.66f, 0.58f, 0.48f, 1);
        timber.block({-half - post, height, z0 - 0.04f}, {half + post, height + lintel, z1 + 0.04f});
        // The sill, worn hollow in the middle by whatever comes and goes.
        timber.tint = vec4(0.5f, 0.44f, 0.37f, 1);
        timber.block({-half, 0, z0}, {-half * 0.4f, 0.05f, z1});
        timber.block({half * 0.4f, 0, z0}, {half, 0.05f, z1});
        timber.block({-half * 0.4f, 0, z0}, {half * 0.4f, 0.025f, z1});
        // The hinge straps run from the hatch's knuckles back along the lintel's underside and up its
        // cave face, bolted through.
        Geometry& iron = m[Surface::Rust];
        iron.tint = kIron;
        for (float along : {-half + 0.5f, half - 0.5f}) {
            iron.block({along - 0.09f, height - 0.02f, z0 - 0.06f}, {along + 0.09f, height + 0.02f, 0.05f});
            iron.block({along - 0.09f, height, z0 - 0.07f},
                       {along + 0.09f, height + lintel - 0.02f, z0 - 0.04f});
            rivets(iron, {along, height + 0.06f}, {along, height + lintel - 0.07f}, z0 - 0.07f, 2);
        }
        return m.make(name, {width + 2 * post, height + lintel, deep});
    });
}

Clip& spin(const std::string& name, float turns, float seconds) {
    static std::map<std::string, std::unique_ptr<Clip>> all;
    auto& slot = all[sized(name.c_str(), {turns, seconds, 0})];
    if (slot) return *slot;
    slot = std::make_unique<Clip>(name, seconds, Clip::Wrap::Once);
    std::vector<std::pair<float, vec3>> keys;
    constexpr int kKeys = 24;
    for (int i = 0; i <= kKeys; ++i) {
        const float u = static_cast<float>(i) / kKeys;
        // Stiff at first, then it gives.
        keys.push_back({u * seconds, vec3(0, 0, -360 * turns * u * u * (3 - 2 * u))});
    }
    slot->euler("", keys);
    return *slot;
}

// --- Sounds ---------------------------------------------------------------------------------------

using namespace synth;

Ref<Sound> valveTurn() {
    static const Ref<Sound> made = oneShot("valve_turn", [](Dice& d) {
        Take t(2.8f);
        // The spindle grinding round in its gland, a pawl ticking over faster as it frees...
        t.creak(0, 2.1f, 22, 40, 0.4f, d, {{160, 0.08f, 1}, {410, 0.05f, 0.6f}, {980, 0.03f, 0.3f}});
        float when = 0.05f;
        for (int i = 0; i < 14; ++i, when += 0.2f - 0.009f * static_cast<float>(i))
            t.strike(when, {{1450, 0.03f, 1}, {3100, 0.02f, 0.4f}}, 0.25f, d);
        // ...then the four bolts drawn back out of the frame, and the leaves settling.
        for (float bolt : {2.15f, 2.22f, 2.3f, 2.36f})
            t.strike(bolt, {{230, 0.25f, 1}, {590, 0.18f, 0.6f}, {1270, 0.1f, 0.3f}}, 0.55f, d);
        t.thump(2.4f, 80, 45, 0.3f, 0.6f);
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> vaultDoorOpen() {
    static const Ref<Sound> made = oneShot("vault_door_open", [](Dice& d) {
        Take t(3.2f);
        // Two leaves, a little out of step, each groaning on its hinges, and the boom of the stops.
        t.creak(0, 2.4f, 14, 26, 0.55f, d, {{95, 0.12f, 1}, {240, 0.09f, 0.7f}, {610, 0.05f, 0.35f}});
        t.creak(0.2f, 2.3f, 18, 30, 0.4f, d, {{120, 0.1f, 1}, {310, 0.07f, 0.6f}, {770, 0.04f, 0.3f}});
        t.strike(2.6f, {{70, 0.8f, 1}, {181, 0.6f, 0.6f}, {397, 0.4f, 0.4f}}, 0.7f, d);
        t.thump(2.6f, 60, 35, 0.4f, 0.8f);
        t.normalise(0.85f);
        return t;
    });
    return made;
}

Ref<Sound> hatchDrop() {
    static const Ref<Sound> made = oneShot("hatch_drop", [](Dice& d) {
        Take t(1.6f);
        t.creak(0, 0.35f, 90, 60, 0.3f, d);  // the hinges letting go
        t.thump(0.4f, 85, 40, 0.25f, 1);
        t.strike(0.4f, {{105, 0.35f, 1}, {240, 0.2f, 0.6f}, {520, 0.1f, 0.3f}}, 0.6f, d);
        t.burst(0.4f, 0.001f, 0.05f, Filter::lowpass(1400), 0.4f, d);  // dust and grit off the rock
        for (float when : {0.5f, 0.62f, 0.7f, 0.76f})                  // the ring knocking against the planks
            t.strike(when, {{1240, 0.05f, 1}, {2870, 0.03f, 0.5f}}, 0.3f * (1 - (when - 0.5f) * 2), d);
        t.normalise(0.8f);
        return t;
    });
    return made;
}

}  // namespace nl::art::doors
