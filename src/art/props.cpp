/*
 * Models the furniture and fittings out of blocks, boxes and single faces. Each function gives
 * kept a name and a builder; the builder runs on the first call only, and later calls get the same
 * Prop back. Inside it a Maker holds one Geometry for each surface, the pieces are added to these,
 * and make joins them into one mesh and records the size. The tint is set before the pieces it
 * colours, and groundShade, where used, comes after the last piece of wood. Floor pieces stand at
 * y 0, centred in x and z, with their fronts towards +z.
 */
#include "art/props.h"
#include "art/prop_maker.h"

#include <cmath>
#include <deque>
#include <map>
#include <string>

#include "art/geometry.h"
#include "art/noise.h"

namespace nl::art {

namespace {

// Darker towards the floor, where the dust and the shadow gather.
void groundShade(Geometry& g, float height) {
    // Brightness runs from 0.55 at the floor to 1 at `height`: halfway up it is 0.775. The clamp
    // holds anything above, such as a cornice, at 1. `height` must be more than 0.
    g.shade([height](vec3 p, vec3) {
        return vec4(vec3(0.55f + 0.45f * glm::clamp(p.y / height, 0.0f, 1.0f)), 1);
    });
}

}  // namespace

const Prop& wardrobe() {
    // The name is the key under which the piece is kept, and make uses it again for the mesh, so
    // no two pieces may share one: the second would get the first one's Prop.
    return kept("wardrobe", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 2.2f, H = 4.2f, D = 1.2f;
        w.block({-W / 2, 0.25f, -D / 2}, {W / 2, H, D / 2});
        w.block({-W / 2 - 0.08f, H, -D / 2 - 0.08f}, {W / 2 + 0.08f, H + 0.2f, D / 2 + 0.08f});  // cornice
        w.tint = vec4(0.7f, 0.7f, 0.7f, 1);
        // x is the left edge of a foot 0.3 wide. The right one starts 0.4 in from the side, its
        // own width plus the same 0.1 inset, so the feet cover -1.0 to -0.7 and 0.7 to 1.0.
        for (float x : {-W / 2 + 0.1f, W / 2 - 0.4f})
            w.block({x, 0, -D / 2 + 0.05f}, {x + 0.3f, 0.25f, D / 2 - 0.05f});
        // Two doors with sunk panels, a dark seam between them.
        w.tint = vec4(1.1f, 1.05f, 1.0f, 1);
        for (float s : {-1.0f, 1.0f}) {
            // The left door covers -0.95 to -0.05 and the right one 0.05 to 0.95. The 0.1 between
            // them is the seam, where the body shows through.
            const float x0 = s < 0 ? -W / 2 + 0.15f : 0.05f, x1 = s < 0 ? -0.05f : W / 2 - 0.15f;
            w.block({x0, 0.5f, D / 2}, {x1, 2.1f, D / 2 + 0.04f});
            w.block({x0, 2.3f, D / 2}, {x1, H - 0.2f, D / 2 + 0.04f});
        }
        Geometry& metal = m[Surface::Rust];
        // One handle beside the seam on each door, its back level with the panels' front. It spans
        // the gap between the lower panel, which ends at 2.1, and the upper one, which starts at
        // 2.3.
        for (float x : {-0.15f, 0.15f})
            metal.block({x - 0.03f, 2.0f, D / 2 + 0.04f}, {x + 0.03f, 2.3f, D / 2 + 0.1f});
        groundShade(w, H);
        return m.make("wardrobe", {W, H + 0.2f, D});
    });
}

const Prop& chestOfDrawers() {
    return kept("chest", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 2.0f, H = 1.8f, D = 0.9f;
        w.block({-W / 2, 0.2f, -D / 2}, {W / 2, H - 0.08f, D / 2});
        w.block({-W / 2 - 0.06f, H - 0.08f, -D / 2 - 0.03f}, {W / 2 + 0.06f, H, D / 2 + 0.06f});
        Geometry& metal = m[Surface::Rust];
        for (int i = 0; i < 3; ++i) {
            // The fronts start at 0.3, 0.76 and 1.22. At 0.4 high they leave 0.06 between them,
            // and the last ends at 1.62, below the body's top at 1.72.
            const float y0 = 0.3f + static_cast<float>(i) * 0.46f;
            // Each front takes its brightness from its own number, so that the drawers need not
            // look cut from one board.
            w.tint = vec4(vec3(0.9f + 0.25f * lattice(i, 0, 71)), 1);
            w.block({-W / 2 + 0.08f, y0, D / 2}, {W / 2 - 0.08f, y0 + 0.4f, D / 2 + 0.04f});
            for (float x : {-0.5f, 0.5f})
                metal.block({x - 0.1f, y0 + 0.17f, D / 2 + 0.04f}, {x + 0.1f, y0 + 0.23f, D / 2 + 0.09f});
        }
        // Without this the feet would take the tint of the last drawer.
        w.tint = vec4(0.6f, 0.6f, 0.6f, 1);
        for (float x : {-W / 2, W / 2 - 0.15f}) w.block({x, 0, -D / 2}, {x + 0.15f, 0.2f, D / 2});
        groundShade(w, H);
        // The width counts the top's overhang of 0.06 on both sides.
        return m.make("chest", {W + 0.12f, H, D + 0.1f});
    });
}

const Prop& table() {
    return kept("table", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 2.6f, H = 1.35f, D = 1.4f;
        w.block({-W / 2, H - 0.1f, -D / 2}, {W / 2, H, D / 2});
        w.block({-W / 2 + 0.1f, H - 0.3f, -D / 2 + 0.1f}, {W / 2 - 0.1f, H - 0.1f, D / 2 - 0.1f});
        // x and z are signs, one pair for each corner. The legs are centred at 1.18 and 0.58, so
        // their outer faces stay 0.06 inside the edge of the top while standing 0.04 out from the
        // apron.
        for (float x : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f})
                w.block({x * (W / 2 - 0.12f) - 0.06f, 0, z * (D / 2 - 0.12f) - 0.06f},
                        {x * (W / 2 - 0.12f) + 0.06f, H - 0.1f, z * (D / 2 - 0.12f) + 0.06f});
        groundShade(w, H);
        return m.make("table", {W, H, D});
    });
}

const Prop& chair() {
    return kept("chair", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float S = 0.65f, seat = 0.75f;
        w.block({-S, seat - 0.06f, -S}, {S, seat, S});
        for (float x : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) {
                // The two legs at the back run on above the seat as posts for the rails; the front
                // ones stop level with it.
                const float top = z < 0 ? 1.9f : seat;
                w.block({x * (S - 0.06f) - 0.05f, 0, z * (S - 0.06f) - 0.05f},
                        {x * (S - 0.06f) + 0.05f, top, z * (S - 0.06f) + 0.05f});
            }
        // The rails are a little thinner than the posts and end inside them, so no gap shows. The
        // highest ends at 1.88, just under the posts' tops.
        for (float y : {1.2f, 1.5f, 1.8f})
            w.block({-S + 0.05f, y, -S + 0.02f}, {S - 0.05f, y + 0.08f, -S + 0.1f});
        groundShade(w, 1.9f);
        return m.make("chair", {S * 2, 1.9f, S * 2});
    });
}

const Prop& crate() {
    return kept("crate", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float s = 1.2f;
        w.tint = vec4(0.85f, 0.8f, 0.7f, 1);
        // The body is 0.04 smaller than the crate, which puts its faces at 0.58 from the middle.
        // The battens reach 0.61 and so stand 0.03 proud of it.
        w.box({0, s / 2, 0}, vec3(s - 0.04f));
        w.tint = vec4(0.6f, 0.52f, 0.45f, 1);
        // Battens round every edge.
        for (float a : {-1.0f, 1.0f})
            for (float b : {-1.0f, 1.0f}) {
                // Each pair of signs gives one upright, one batten along x and one along z; the
                // four pairs make up the twelve edges.
                w.box({a * (s / 2 - 0.05f), s / 2, b * (s / 2 - 0.05f)}, {0.12f, s, 0.12f});
                w.box({0, s / 2 + a * (s / 2 - 0.05f), b * (s / 2 - 0.05f)}, {s, 0.12f, 0.12f});
                w.box({a * (s / 2 - 0.05f), s / 2 + b * (s / 2 - 0.05f), 0}, {0.12f, 0.12f, s});
            }
        // A diagonal brace on two faces.
        const float d = std::sqrt(2.0f) * (s - 0.2f);
        // The brace is the diagonal of a square of side 1.0, about 1.41 long, so its ends run in
        // among the battens. The one behind turns the opposite way about z, so that each leans the
        // same way to someone facing it.
        w.box({0, s / 2, s / 2}, {0.12f, d, 0.04f}, eulerToQuat({0, 0, 45}));
        w.box({0, s / 2, -s / 2}, {0.12f, d, 0.04f}, eulerToQuat({0, 0, -45}));
        return m.make("crate", vec3(s));
    });
}

const Prop& longcaseClock() {
    return kept("clock", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        // Base, trunk, hood and top, each starting at the height where the one below ends. A
        // change to one height has to be carried into the next block, the face and the size.
        w.block({-0.45f, 0, -0.3f}, {0.45f, 0.5f, 0.3f});
        w.block({-0.35f, 0.5f, -0.25f}, {0.35f, 3.0f, 0.25f});
        w.block({-0.5f, 3.0f, -0.32f}, {0.5f, 4.1f, 0.32f});
        w.block({-0.55f, 4.1f, -0.35f}, {0.55f, 4.3f, 0.35f});
        Geometry& face = m[Surface::Trim];
        face.block({-0.36f, 3.15f, 0.32f}, {0.36f, 3.9f, 0.34f});
        Geometry& hands = m[Surface::Void];
        // The hands lie from z 0.345 to 0.355, just clear of the face's front at 0.34; any closer
        // and they would sink into it.
        hands.box({0.0f, 3.62f, 0.35f}, {0.04f, 0.3f, 0.01f}, eulerToQuat({0, 0, 25}));
        hands.box({0.0f, 3.55f, 0.35f}, {0.03f, 0.2f, 0.01f}, eulerToQuat({0, 0, -70}));
        Geometry& metal = m[Surface::Rust];
        metal.block({-0.1f, 1.2f, 0.25f}, {0.1f, 1.4f, 0.27f});
        groundShade(w, 4.3f);
        return m.make("clock", {1.1f, 4.3f, 0.7f});
    });
}

const Prop& bench() {
    return kept("bench", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.block({-1.5f, 0.8f, -0.45f}, {1.5f, 0.9f, 0.45f});
        for (float x : {-1.3f, 1.3f}) w.block({x - 0.08f, 0, -0.4f}, {x + 0.08f, 0.8f, 0.4f});
        // The stretcher ends at the middle of each leg's thickness, so its ends are buried in the
        // wood.
        w.block({-1.3f, 0.3f, -0.05f}, {1.3f, 0.4f, 0.05f});
        groundShade(w, 0.9f);
        return m.make("bench", {3.0f, 0.9f, 0.9f});
    });
}

const Prop& coatRack() {
    return kept("coatrack", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        // The board lies behind z 0 and the pegs start there, so the pegs and coats come forward
        // from the origin's plane.
        w.block({-1.0f, 2.6f, -0.1f}, {1.0f, 2.85f, 0.0f});
        Geometry& metal = m[Surface::Rust];
        for (float x : {-0.7f, -0.25f, 0.25f, 0.7f})
            metal.block({x - 0.03f, 2.62f, 0}, {x + 0.03f, 2.68f, 0.22f});
        // Two coats long since left on their pegs: narrow at the shoulders, flaring to the hem, the
        // sleeves hanging at their sides and the collar turned up round the peg.
        Geometry& cloth = m[Surface::Cloth];
        // x is the peg the coat hangs from and must match one in the list above. hem is the height
        // of its lower edge, so the smaller number is the longer coat.
        struct Coat {
            float x, hem;
            vec4 tint;
        };
        for (const Coat& c : {Coat{-0.7f, 1.0f, vec4(0.5f, 0.42f, 0.32f, 1)},      // brown tweed
                              Coat{0.25f, 1.4f, vec4(0.34f, 0.36f, 0.42f, 1)}}) {  // a grey-blue serge
            cloth.tint = c.tint;
            cloth.block({c.x - 0.22f, 2.15f, 0.04f}, {c.x + 0.22f, 2.58f, 0.3f});  // shoulders
            cloth.block({c.x - 0.3f, c.hem, 0.03f}, {c.x + 0.3f, 2.15f, 0.32f});   // the body to the hem
            // side mirrors both the place and the lean of the sleeve.
            for (float side : {-1.0f, 1.0f})
                cloth.box({c.x + side * 0.31f, 1.85f, 0.17f}, {0.12f, 0.75f, 0.2f},
                          eulerToQuat({0, 0, side * 4}));  // sleeves
            // Worked out from the coat's own tint, so the collar and opening are a darker shade of
            // the same cloth.
            cloth.tint = c.tint * vec4(0.8f, 0.8f, 0.8f, 1);
            cloth.block({c.x - 0.14f, 2.5f, 0.02f}, {c.x + 0.14f, 2.68f, 0.26f});            // the collar
            cloth.block({c.x - 0.015f, c.hem + 0.1f, 0.32f}, {c.x + 0.015f, 2.15f, 0.33f});  // the opening
        }
        return m.make("coatrack", {2.0f, 2.85f, 0.34f});
    });
}

const Prop& doorLeaf(float width, float height) {
    // The size goes into the name in whole hundredths, with the rest cut off: 1.5 by 2.5 gives
    // "door150x250". Two sizes that differ by less than that can share a name, and then share the
    // leaf that was built first.
    const std::string name = "door" + std::to_string(static_cast<int>(width * 100)) + "x" +
                             std::to_string(static_cast<int>(height * 100));
    return kept(name, [&] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        // The leaf runs from x 0 instead of being centred, with the handle near the far edge, so a
        // turn about the origin swings it on the edge at x 0.
        w.block({0, 0, -0.06f}, {width, height, 0.06f});
        w.tint = vec4(0.75f, 0.72f, 0.7f, 1);
        // Each panel is 0.38 of the height. On a leaf 4 high they cover 0.3 to 1.82 and 2.2 to
        // 3.72. Below a height of about 1.76 the lower one would run into the upper.
        for (float y0 : {0.3f, height * 0.55f}) {
            const float y1 = y0 + height * 0.38f;
            for (float side : {-1.0f, 1.0f}) {
                const float z = side * 0.07f;
                // On the back, z is -0.07 and the other face -0.09, so min and max swap them to
                // keep the low corner first.
                w.block({0.18f, y0, std::min(z, z + side * 0.02f)},
                        {width - 0.18f, y1, std::max(z, z + side * 0.02f)});
            }
        }
        Geometry& metal = m[Surface::Rust];
        // Each handle is centred on a face of the leaf, half of it sunk in the wood, and comes out
        // 0.01 past the panels.
        for (float side : {-1.0f, 1.0f})
            metal.block({width - 0.3f, height * 0.45f, side * 0.06f - 0.04f},
                        {width - 0.18f, height * 0.45f + 0.08f, side * 0.06f + 0.04f});
        return m.make(name, {width, height, 0.12f});
    });
}

const Prop& hangingLamp(float drop) {
    const std::string name = "hanginglamp" + std::to_string(static_cast<int>(drop * 100));
    return kept(name, [&] {
        Maker m;
        Geometry& metal = m[Surface::Rust];
        // y 0 is down in the shade and the ceiling is at `drop`. The rod starts at the shade's
        // top, 0.3, so drop has to be greater than that.
        metal.block({-0.02f, 0.3f, -0.02f}, {0.02f, drop, 0.02f});
        metal.block({-0.15f, drop - 0.05f, -0.15f}, {0.15f, drop, 0.15f});
        Geometry& glow = m[Surface::LampGlow];
        // A shade narrowing upwards, open below.
        const int n = 10;
        for (int i = 0; i < n; ++i) {
            const float a0 = static_cast<float>(i) / n * 6.2832f,
                        a1 = static_cast<float>(i + 1) / n * 6.2832f;
            const vec3 b0(std::cos(a0) * 0.55f, -0.1f, std::sin(a0) * 0.55f),
                b1(std::cos(a1) * 0.55f, -0.1f, std::sin(a1) * 0.55f);
            const vec3 t0(std::cos(a0) * 0.2f, 0.3f, std::sin(a0) * 0.2f),
                t1(std::cos(a1) * 0.2f, 0.3f, std::sin(a1) * 0.2f);
            const float am = (a0 + a1) * 0.5f;
            // The shade draws in by 0.35 over a rise of 0.4, so its surface tips upwards by about
            // 0.875 for each 1 outwards; 0.8 comes near enough for the light.
            const vec3 out = glm::normalize(vec3(std::cos(am), 0.8f, std::sin(am)));
            glow.face(b0, b1, t1, t0, out);
            glow.face(b0, b1, t1, t0, -out);  // seen from below too
        }
        // The bulb reaches from -0.08 to 0.12, so it stays just above the shade's lower rim at
        // -0.1.
        glow.box({0, 0.02f, 0}, vec3(0.2f));
        return m.make(name, {1.1f, drop + 0.1f, 1.1f});
    });
}

const Prop& sconce() {
    return kept("sconce", [] {
        Maker m;
        Geometry& metal = m[Surface::Rust];
        metal.block({-0.12f, -0.2f, 0}, {0.12f, 0.2f, 0.04f});
        // The arm ends inside the glowing block, which starts at z 0.18, so the two join without a
        // gap.
        metal.block({-0.03f, -0.05f, 0.04f}, {0.03f, 0.01f, 0.3f});
        Geometry& glow = m[Surface::LampGlow];
        glow.block({-0.14f, 0.0f, 0.18f}, {0.14f, 0.3f, 0.44f});
        return m.make("sconce", {0.3f, 0.5f, 0.45f});
    });
}

const Prop& tableLamp() {
    return kept("tablelamp", [] {
        Maker m;
        Geometry& metal = m[Surface::Rust];
        metal.block({-0.15f, 0, -0.15f}, {0.15f, 0.05f, 0.15f});
        // The stem goes 0.05 up into the shade, so that no gap shows beneath it.
        metal.block({-0.03f, 0.05f, -0.03f}, {0.03f, 0.55f, 0.03f});
        Geometry& glow = m[Surface::LampGlow];
        glow.block({-0.28f, 0.5f, -0.28f}, {0.28f, 0.85f, 0.28f});
        return m.make("tablelamp", {0.56f, 0.85f, 0.56f});
    });
}

const Prop& picture(float width, float height) {
    // Named by size in whole hundredths, as the door leaves are, so near-equal sizes can share one
    // picture.
    const std::string name = "picture" + std::to_string(static_cast<int>(width * 100)) + "x" +
                             std::to_string(static_cast<int>(height * 100));
    return kept(name, [&] {
        Maker m;
        Geometry& frame = m[Surface::Wood];
        frame.tint = vec4(0.9f, 0.75f, 0.45f, 1);
        const float b = 0.12f;
        // The bottom and top strips take the full width and the side strips fit between them, so
        // nothing overlaps at the corners. Width and height must both exceed 0.24, twice the
        // strip, to leave room for the canvas.
        frame.block({-width / 2, 0, 0}, {width / 2, b, 0.08f});
        frame.block({-width / 2, height - b, 0}, {width / 2, height, 0.08f});
        frame.block({-width / 2, b, 0}, {-width / 2 + b, height - b, 0.08f});
        frame.block({width / 2 - b, b, 0}, {width / 2, height - b, 0.08f});
        Geometry& canvas = m[Surface::Cloth];
        canvas.tint = vec4(0.25f, 0.22f, 0.2f, 1);
        // Half as deep as the frame, so the picture sits back behind its edge.
        canvas.block({-width / 2 + b, b, 0}, {width / 2 - b, height - b, 0.04f});
        return m.make(name, {width, height, 0.08f});
    });
}

const Prop& bucket() {
    return kept("bucket", [] {
        Maker m;
        Geometry& metal = m[Surface::Rust];
        const int n = 10;
        for (int i = 0; i < n; ++i) {
            const float a0 = static_cast<float>(i) / n * 6.2832f,
                        a1 = static_cast<float>(i + 1) / n * 6.2832f;
            // The normal is level, at the middle of the side. The wall leans out by only 0.08 over
            // 0.7, so the tilt is left out.
            const vec3 n0(std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2));
            metal.face({std::cos(a0) * 0.28f, 0, std::sin(a0) * 0.28f},
                       {std::cos(a1) * 0.28f, 0, std::sin(a1) * 0.28f},
                       {std::cos(a1) * 0.36f, 0.7f, std::sin(a1) * 0.36f},
                       {std::cos(a0) * 0.36f, 0.7f, std::sin(a0) * 0.36f}, n0);
            // The same four corners with the normal reversed make the inside, which shows through
            // the open top.
            metal.face({std::cos(a0) * 0.28f, 0, std::sin(a0) * 0.28f},
                       {std::cos(a1) * 0.28f, 0, std::sin(a1) * 0.28f},
                       {std::cos(a1) * 0.36f, 0.7f, std::sin(a1) * 0.36f},
                       {std::cos(a0) * 0.36f, 0.7f, std::sin(a0) * 0.36f}, -n0);
        }
        return m.make("bucket", {0.72f, 0.7f, 0.72f});
    });
}

}  // namespace nl::art
