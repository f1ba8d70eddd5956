/*
 * Builds the upstairs furniture as meshes made of plain blocks, turned boxes, cylinders and bars.
 * Each public function hands kept a name and a builder; the builder fills a Maker with one
 * Geometry per surface and ends in make, with the same name and an overall size. Tint is state on
 * a Geometry: it colours the shapes added after it, so the order of tint and shape lines matters.
 * Unless noted, a prop is centred on x and z, stands on y = 0 and faces +z. Functions that take
 * measures write them into the name, so that each variant has its own.
 */
#include "art/furniture_C.h"
#include "art/prop_maker.h"

#include <cmath>
#include <deque>
#include <map>
#include <string>

#include "art/geometry.h"
#include "art/noise.h"
#include "art/shapes.h"

namespace nl::art::upstairs {

namespace {

// A full turn in radians, rounded up from 6.283185. The last point of a ring therefore passes the
// first by about 0.000015 radians, which closes the ring with a hair of overlap and not a slit.
constexpr float kTau = 6.2832f;

// An upright cylinder standing on `base`, its sides only, or capped when `caps` is set.
void cylinder(Geometry& g, vec3 base, float radius, float height, int sides = 10, bool caps = true) {
    // Each turn adds one flat side and, with caps, one wedge of the top and one of the bottom, so
    // ten sides give ten faces and twenty triangles. With sides at zero or below nothing is added.
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides),
                    a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        const vec3 p0 = base + vec3(std::cos(a0), 0, std::sin(a0)) * radius,
                   p1 = base + vec3(std::cos(a1), 0, std::sin(a1)) * radius;
        // One normal for the whole side, taken at the middle angle, so the cylinder is lit as flat
        // facets and not as a smooth round.
        const vec3 n = vec3(std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2));
        g.face(p0, p1, p1 + kUp * height, p0 + kUp * height, n);
        if (caps) {
            g.triangle(base + kUp * height, p1 + kUp * height, p0 + kUp * height, kUp);
            g.triangle(base, p0, p1, -kUp);
        }
    }
}

// A cylinder lying along x from x0 to x1 at height y and depth z: a roll, a bar, an axle.
void bar(Geometry& g, float x0, float x1, float y, float z, float radius, int sides = 8) {
    // Only the long sides are made and both ends stay open, so a bar needs its ends hidden or
    // closed by the caller, as rolledCarpet does with its own discs.
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides),
                    a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        // The angle starts at +z and climbs towards +y. rolledCarpet repeats this formula for its
        // end discs, so a change here must be made there too.
        const vec3 o0(0, std::sin(a0) * radius, std::cos(a0) * radius),
            o1(0, std::sin(a1) * radius, std::cos(a1) * radius);
        // The midpoint of the two rim points gives the outward direction. This needs three sides
        // or more and a radius above zero: with two sides the points are opposite, their midpoint
        // falls on the axis and there is no direction left to normalise.
        const vec3 n = glm::normalize((o0 + o1) * 0.5f);
        const vec3 a(x0, y, z), b(x1, y, z);
        g.face(a + o0, b + o0, b + o1, a + o1, n);
    }
}

// Darker towards the floor, where the dust and the shadow gather.
void groundShade(Geometry& g, float height) {
    // The grey runs from 0.55 at the floor to 1 at the given height: halfway up it is 0.775. The
    // clamp keeps points below the floor at 0.55 and points above the height at 1, so a prop may
    // stick out past it. The height must not be zero, as it divides. Builders call this last
    // before make, once the geometry it shades is complete, and it touches that one surface only.
    g.shade([height](vec3 p, vec3) {
        return vec4(vec3(0.55f + 0.45f * glm::clamp(p.y / height, 0.0f, 1.0f)), 1);
    });
}

}  // namespace

// The mattress lies on the side rails, whose tops are at 0.85, and the head end is at -z. The
// blanket covers only the foot half and hangs down on the -x side alone, so the bed looks
// different from its two sides.
const Prop& bed() {
    return kept("bed", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        const float W = 2.2f, L = 4.2f;
        // Head and foot: posts with a top rail and thin uprights between.
        for (float z : {-L / 2, L / 2}) {
            // The head, at negative z, stands 2.6 high and the foot 1.7. The rails and uprights
            // below are measured from this, so both ends share one loop.
            const float top = z < 0 ? 2.6f : 1.7f;
            for (float x : {-W / 2, W / 2})
                iron.block({x - 0.06f, 0, z - 0.06f}, {x + 0.06f, top, z + 0.06f});
            bar(iron, -W / 2, W / 2, top - 0.1f, z, 0.05f);
            bar(iron, -W / 2, W / 2, 0.9f, z, 0.04f);
            // Five uprights at sixths of the width, 0.367 apart. Counting from 1 to 5 leaves out 0
            // and 6, where the corner posts already stand. They run from the lower bar at 0.9 to
            // the upper bar at top - 0.1.
            for (int i = 1; i < 6; ++i) {
                const float x = -W / 2 + W * static_cast<float>(i) / 6;
                iron.block({x - 0.02f, 0.9f, z - 0.02f}, {x + 0.02f, top - 0.1f, z + 0.02f});
            }
        }
        for (float x : {-W / 2, W / 2}) iron.block({x - 0.04f, 0.7f, -L / 2}, {x + 0.04f, 0.85f, L / 2});
        Geometry& cloth = m[Surface::Cloth];
        cloth.tint = vec4(0.72f, 0.68f, 0.6f, 1);
        cloth.block({-W / 2 + 0.05f, 0.85f, -L / 2 + 0.08f}, {W / 2 - 0.05f, 1.25f, L / 2 - 0.08f});
        cloth.tint = vec4(0.85f, 0.83f, 0.78f, 1);
        // The pillow's underside, 1.38 - 0.14 = 1.24, is just below the mattress top at 1.25, so
        // it looks sunk in and not laid over a gap.
        cloth.box({0, 1.38f, -L / 2 + 0.55f}, {1.5f, 0.28f, 0.7f}, eulerToQuat({8, 0, 0}));  // the pillow
        cloth.tint = vec4(0.42f, 0.3f, 0.28f, 1);  // a blanket thrown back
        cloth.block({-W / 2 - 0.02f, 1.25f, 0.1f}, {W / 2 + 0.02f, 1.33f, L / 2 - 0.1f});
        cloth.block({-W / 2 - 0.04f, 0.5f, 0.1f}, {-W / 2 + 0.02f, 1.3f, L / 2 - 0.1f});
        // The posts are centred on the corners and reach 0.06 past them on each side, hence the
        // 0.12 added to width and length.
        return m.make("bed", {W + 0.12f, 2.6f, L + 0.12f});
    });
}

// A wooden chest with bedding on its lid. Its side detail is on +x and its pull on +z, so a room
// has to see it from that corner for both to show.
const Prop& boxBed() {
    return kept("boxbed", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 2.4f, L = 4.4f, H = 1.6f;
        w.tint = vec4(0.8f, 0.74f, 0.66f, 1);
        w.block({-W / 2, 0, -L / 2}, {W / 2, H - 0.05f, L / 2});
        w.tint = vec4(1.05f, 1.0f, 0.95f, 1);
        // Sunk panels along the side that faces the room.
        for (int i = 0; i < 3; ++i) {
            // The length less 0.2 at each end is cut in three, 4.0 / 3 = 1.333 apiece, and each
            // panel is drawn in by 0.08 at both ends. The first runs from -1.92 to -0.747, and
            // neighbours are 0.16 apart.
            const float z0 = -L / 2 + 0.2f + static_cast<float>(i) * (L - 0.4f) / 3;
            w.block({W / 2, 0.25f, z0 + 0.08f}, {W / 2 + 0.04f, H - 0.3f, z0 + (L - 0.4f) / 3 - 0.08f});
        }
        w.block({-W / 2, 0, -L / 2 - 0.1f}, {W / 2, 2.8f, -L / 2});  // a tall plain headboard
        Geometry& cloth = m[Surface::Cloth];
        cloth.tint = vec4(0.35f, 0.38f, 0.34f, 1);
        cloth.block({-W / 2 + 0.1f, H - 0.05f, -L / 2 + 0.1f}, {W / 2 - 0.1f, H + 0.2f, L / 2 - 0.1f});
        cloth.tint = vec4(0.8f, 0.78f, 0.72f, 1);
        cloth.block({-0.7f, H + 0.2f, -L / 2 + 0.2f}, {0.7f, H + 0.42f, -L / 2 + 0.8f});
        Geometry& iron = m[Surface::Rust];
        iron.block({-0.2f, H - 0.45f, L / 2}, {0.2f, H - 0.35f, L / 2 + 0.06f});  // the lid's pull
        // The height is that of the headboard, not the chest: at the chest's top, 1.55, the grey
        // has only reached about 0.8, and it comes to full at 2.8.
        groundShade(w, 2.8f);
        return m.make("boxbed", {W + 0.08f, 2.8f, L + 0.1f});
    });
}

// Everything lies four degrees off square. The details on top are thin slabs stacked by hundredths
// and less, so their heights depend on one another and on the body below.
const Prop& mattress() {
    return kept("mattress", [] {
        Maker m;
        Geometry& cloth = m[Surface::Cloth];
        const quat askew = eulerToQuat({0, 4, 0});
        const float W = 2.0f, L = 3.8f;
        // Blue-and-cream ticking, plump at head and foot and sagging in the middle where it was slept
        // on, with no frame under it: nothing like the grey covers and iron of the bed. Its edges are
        // rolled, a narrower layer over the body, so that it reads as stuffed cloth and not a box.
        cloth.tint = vec4(0.86f, 0.82f, 0.7f, 1);
        cloth.box({0, 0.15f, 0}, {W, 0.3f, L}, askew);
        // The three upper layers meet end to end: head and foot are 1.444 long and centred 1.14
        // out, so they begin at 0.418, which is where the middle one ends. Their tops are at 0.37
        // and the middle's at 0.33, and that drop of 0.04 is the sag.
        cloth.box({0, 0.33f, -L * 0.3f}, {W - 0.12f, 0.08f, L * 0.38f}, askew);
        cloth.box({0, 0.33f, L * 0.3f}, {W - 0.12f, 0.08f, L * 0.38f}, askew);
        cloth.box({0, 0.31f, 0}, {W - 0.12f, 0.04f, L * 0.22f}, askew);
        // The stripes, fine and close, laid flush on the cloth the whole length and down its sides.
        cloth.tint = vec4(0.24f, 0.32f, 0.55f, 1);
        constexpr int kStripes = 13;
        // Thirteen stripes share twelve gaps of 0.145, from x = -0.87 to 0.87; dividing by
        // kStripes - 1 is what puts the last one on the far edge. Each is three pieces, because
        // the cloth changes height at the sag. They are centred 0.002 above the cloth and are
        // 0.006 thick, so they bite into it and still show.
        for (int i = 0; i < kStripes; ++i) {
            const float x = -W / 2 + 0.13f + (W - 0.26f) * static_cast<float>(i) / (kStripes - 1);
            for (float z : {-L * 0.3f, L * 0.3f})
                cloth.box(askew * vec3(x, 0.372f, z), {0.035f, 0.006f, L * 0.38f}, askew);
            cloth.box(askew * vec3(x, 0.332f, 0), {0.035f, 0.006f, L * 0.22f - 0.02f}, askew);
        }
        // The tufts that hold the stuffing, small and sunk, and a brown stain.
        cloth.tint = vec4(0.3f, 0.26f, 0.22f, 1);
        // Layer heights matter here: stripes end at 0.375, tufts at 0.379 and the stain at 0.381.
        // Each top is above the last, so no two of them share a plane and flicker where they
        // cross.
        for (int i = 0; i < 3; ++i)
            for (float z : {-1.3f, -0.7f, 0.7f, 1.3f})
                cloth.box(askew * vec3(-0.6f + 0.6f * static_cast<float>(i), 0.376f, z),
                          {0.05f, 0.006f, 0.05f}, askew);
        cloth.tint = vec4(0.45f, 0.32f, 0.2f, 1);
        cloth.box(askew * vec3(0.35f, 0.378f, 0.9f), {0.7f, 0.006f, 0.5f}, askew * eulerToQuat({0, 30, 0}));
        // A grey blanket kicked off over the foot, hanging to the boards, and a flat pillow.
        cloth.tint = vec4(0.36f, 0.36f, 0.34f, 1);
        // Both turns are about y, so they add up: four degrees less eight leaves the blanket at
        // minus four. Its underside, 0.41 - 0.04, rests on the cloth at 0.37.
        cloth.box(askew * vec3(0.1f, 0.41f, L / 2 - 0.5f), {W + 0.1f, 0.08f, 0.9f},
                  askew * eulerToQuat({0, -8, 0}));
        // The hanging part is 0.44 high and centred at 0.22, so it ends exactly on the floor.
        cloth.box(askew * vec3(W / 2 + 0.06f, 0.22f, L / 2 - 0.5f), {0.06f, 0.44f, 0.9f}, askew);
        cloth.tint = vec4(0.8f, 0.78f, 0.72f, 1);
        cloth.box(askew * vec3(0, 0.43f, -L / 2 + 0.45f), {1.2f, 0.12f, 0.6f},
                  askew * eulerToQuat({0, 10, 0}));
        return m.make("mattress", {2.2f, 0.5f, 3.9f});
    });
}

// Posts, a base board at 0.6 to 0.7, and two heights of rail all round. The upright bars are on
// the two long sides only; the short ends have just their rails.
const Prop& cot() {
    return kept("cot", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 1.4f, L = 2.4f, H = 2.0f;
        w.tint = vec4(0.92f, 0.9f, 0.84f, 1);  // painted white, once
        for (float x : {-W / 2, W / 2})
            for (float z : {-L / 2, L / 2}) w.block({x - 0.06f, 0, z - 0.06f}, {x + 0.06f, H, z + 0.06f});
        w.block({-W / 2, 0.6f, -L / 2}, {W / 2, 0.7f, L / 2});
        for (float y : {0.7f, H - 0.1f}) {
            w.block({-W / 2, y, -L / 2 - 0.03f}, {W / 2, y + 0.08f, -L / 2 + 0.03f});
            w.block({-W / 2, y, L / 2 - 0.03f}, {W / 2, y + 0.08f, L / 2 + 0.03f});
            w.block({-W / 2 - 0.03f, y, -L / 2}, {-W / 2 + 0.03f, y + 0.08f, L / 2});
            w.block({W / 2 - 0.03f, y, -L / 2}, {W / 2 + 0.03f, y + 0.08f, L / 2});
        }
        // Nine bars, 0.24 apart. The first and last steps, 0 and 10, are where the corner posts
        // are and so are skipped. Each bar goes from the base to the upper rail.
        for (int i = 1; i < 10; ++i) {
            const float z = -L / 2 + L * static_cast<float>(i) / 10;
            for (float x : {-W / 2, W / 2})
                w.block({x - 0.02f, 0.7f, z - 0.02f}, {x + 0.02f, H - 0.1f, z + 0.02f});
        }
        Geometry& cloth = m[Surface::Cloth];
        cloth.tint = vec4(0.55f, 0.6f, 0.65f, 1);
        // The bedding is drawn in by 0.08 so that it clears the posts, which reach 0.06 inwards,
        // and the rails, which reach 0.03.
        cloth.block({-W / 2 + 0.08f, 0.7f, -L / 2 + 0.08f}, {W / 2 - 0.08f, 0.85f, L / 2 - 0.08f});
        groundShade(w, H);
        return m.make("cot", {W + 0.12f, H, L + 0.12f});
    });
}

// The tub is hollow: four walls on a slab, with a rim laid on top, so the inside can be seen and
// needs its own floor and stain. The taps are at the -z end.
const Prop& bath() {
    return kept("bath", [] {
        Maker m;
        // White enamel, smooth and faintly yellowed, so that it reads as a bath and not as painted
        // wood; the inside is in shadow and stained where the water stood.
        Geometry& enamel = m[Surface::Glass];
        const float W = 1.8f, L = 4.0f, H = 1.4f, rim = 0.12f, lip = 0.05f;
        enamel.tint = vec4(0.93f, 0.93f, 0.88f, 1);
        // The long walls take the full length and the end walls fit between them, so the corners
        // are not built twice. The rim does it the other way round: there the end pieces take the
        // full width and the long ones fit between.
        enamel.block({-W / 2, 0.5f, -L / 2}, {-W / 2 + rim, H, L / 2});  // its sides
        enamel.block({W / 2 - rim, 0.5f, -L / 2}, {W / 2, H, L / 2});
        enamel.block({-W / 2 + rim, 0.5f, -L / 2}, {W / 2 - rim, H, -L / 2 + rim});
        enamel.block({-W / 2 + rim, 0.5f, L / 2 - rim}, {W / 2 - rim, H, L / 2});
        enamel.block({-W / 2, 0.35f, -L / 2}, {W / 2, 0.5f, L / 2});  // the underside of the tub
        // The rolled rim, standing a little proud of the sides all round.
        enamel.block({-W / 2 - lip, H, -L / 2 - lip}, {W / 2 + lip, H + 0.08f, -L / 2 + rim});
        enamel.block({-W / 2 - lip, H, L / 2 - rim}, {W / 2 + lip, H + 0.08f, L / 2 + lip});
        enamel.block({-W / 2 - lip, H, -L / 2 + rim}, {-W / 2 + rim, H + 0.08f, L / 2 - rim});
        enamel.block({W / 2 - rim, H, -L / 2 + rim}, {W / 2 + lip, H + 0.08f, L / 2 - rim});
        enamel.tint = vec4(0.32f, 0.33f, 0.34f, 1);  // its floor, dark with old water
        // A skin 0.02 thick over the slab, coloured apart from it, since the slab itself has the
        // pale enamel tint.
        enamel.block({-W / 2 + rim, 0.5f, -L / 2 + rim}, {W / 2 - rim, 0.52f, L / 2 - rim});
        enamel.tint = vec4(0.55f, 0.5f, 0.38f, 1);  // a tide mark round the inside
        // The strips are 0.01 thick and x is their lower edge. The right-hand one starts 0.01
        // short of its wall, so both lie against the inner faces and neither is buried in the
        // enamel.
        for (float x : {-W / 2 + rim, W / 2 - rim - 0.01f})
            enamel.block({x, 0.8f, -L / 2 + rim}, {x + 0.01f, 0.86f, L / 2 - rim});
        Geometry& iron = m[Surface::Rust];
        // The feet are 0.4 high while the tub's underside is at 0.35, so they run 0.05 into it and
        // leave no gap.
        for (float x : {-W / 2 + 0.2f, W / 2 - 0.2f})
            for (float z : {-L / 2 + 0.3f, L / 2 - 0.3f}) cylinder(iron, {x, 0, z}, 0.12f, 0.4f, 6);
        // Hot and cold at the foot, each a pillar with a cross-head.
        for (float x : {-0.35f, 0.35f}) {
            iron.block({x - 0.05f, H + 0.08f, -L / 2 + 0.02f}, {x + 0.05f, H + 0.42f, -L / 2 + 0.12f});
            // The spout starts at the rim's inner edge, z = -1.88, and reaches 0.28 out over the
            // tub.
            iron.block({x - 0.05f, H + 0.34f, -L / 2 + 0.12f}, {x + 0.05f, H + 0.42f, -L / 2 + 0.4f});
            iron.block({x - 0.14f, H + 0.44f, -L / 2 + 0.04f}, {x + 0.14f, H + 0.48f, -L / 2 + 0.1f});
        }
        return m.make("bath", {W + 2 * lip, H + 0.48f, L + 2 * lip});
    });
}

// The jug is the tallest part, at H + 0.55 against the splashback's H + 0.5, and so sets the
// height given to make.
const Prop& washstand() {
    return kept("washstand", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 2.0f, H = 1.6f, D = 1.0f;
        w.block({-W / 2, 0.2f, -D / 2}, {W / 2, H - 0.1f, D / 2});
        // Here x is a foot's left edge and not its middle, so the second value takes off the
        // foot's own width of 0.12 to end flush with the side. The same form is used for other
        // legs and end boards below.
        for (float x : {-W / 2, W / 2 - 0.12f}) w.block({x, 0, -D / 2}, {x + 0.12f, 0.2f, D / 2});
        w.block({-W / 2, H - 0.1f, -D / 2}, {W / 2, H + 0.5f, -D / 2 + 0.08f});  // the splashback
        Geometry& stone = m[Surface::Stone];
        stone.tint = vec4(1.2f, 1.2f, 1.15f, 1);
        stone.block({-W / 2 - 0.05f, H - 0.1f, -D / 2}, {W / 2 + 0.05f, H, D / 2 + 0.05f});
        Geometry& china = m[Surface::Trim];
        china.tint = vec4(0.9f, 0.92f, 0.95f, 1);
        // The bowl and jug stand about 0.76 apart between centres, and their radii add up to 0.61,
        // so neither cuts into the other. Keep that sum in mind when widening one.
        cylinder(china, {-0.2f, H, 0}, 0.45f, 0.18f, 12);     // the bowl
        cylinder(china, {0.55f, H, -0.1f}, 0.16f, 0.55f, 8);  // and the jug
        groundShade(w, H);
        return m.make("washstand", {W + 0.1f, H + 0.55f, D + 0.05f});
    });
}

// It is modelled at its hanging height, 2.6 above the origin, so it is placed at floor level like
// a standing prop and must not be lifted again. The size given to make is likewise counted from
// the floor, 4.28 high.
const Prop& wallCabinet() {
    return kept("wallcabinet", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 1.4f, H = 1.6f, D = 0.5f, bottom = 2.6f;
        w.tint = vec4(0.8f, 0.85f, 0.8f, 1);  // painted green-grey, as bathrooms were
        w.block({-W / 2, bottom, -D / 2}, {W / 2, bottom + H, D / 2});
        w.block({-W / 2 - 0.05f, bottom + H, -D / 2}, {W / 2 + 0.05f, bottom + H + 0.08f, D / 2 + 0.05f});
        Geometry& glass = m[Surface::Moonlight];
        // The pane lies on the front face and comes 0.02 forward of it, so the wood behind does
        // not show through.
        glass.block({-W / 2 + 0.15f, bottom + 0.2f, D / 2},
                    {W / 2 - 0.15f, bottom + H - 0.2f, D / 2 + 0.02f});
        Geometry& iron = m[Surface::Rust];
        iron.block({W / 2 - 0.12f, bottom + 0.7f, D / 2}, {W / 2 - 0.06f, bottom + 0.9f, D / 2 + 0.06f});
        return m.make("wallcabinet", {W + 0.1f, bottom + H + 0.08f, D + 0.05f});
    });
}

// A pedestal of drawers on the left and two legs on the right, with the knee space between them
// closed by a board at the back only.
const Prop& desk() {
    return kept("desk", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 3.0f, H = 1.5f, D = 1.4f;
        w.block({-W / 2, H - 0.1f, -D / 2}, {W / 2, H, D / 2});
        w.block({-W / 2 + 0.05f, 0, -D / 2 + 0.05f},
                {-W / 2 + 0.95f, H - 0.1f, D / 2 - 0.05f});  // the pedestal
        for (float x : {W / 2 - 0.15f}) {
            w.block({x - 0.06f, 0, -D / 2 + 0.1f}, {x + 0.06f, H - 0.1f, -D / 2 + 0.22f});
            w.block({x - 0.06f, 0, D / 2 - 0.22f}, {x + 0.06f, H - 0.1f, D / 2 - 0.1f});
        }
        w.block({-W / 2 + 0.95f, H - 0.35f, -D / 2 + 0.05f}, {W / 2 - 0.1f, H - 0.1f, -D / 2 + 0.1f});
        // The loop below goes on adding to w after this second surface has been fetched, so the
        // builder counts on a Maker reference staying valid while others are asked for. Several
        // builders here do the same.
        Geometry& iron = m[Surface::Rust];
        for (int i = 0; i < 3; ++i) {
            // The drawers start at 0.1, 0.55 and 1.0 and are 0.4 high, which leaves 0.05 between
            // them. The last ends at 1.4, the underside of the top; a fourth or a taller drawer
            // would go through it.
            const float y0 = 0.1f + 0.45f * static_cast<float>(i);
            w.tint = vec4(vec3(0.85f + 0.2f * lattice(i, 3, 9)), 1);
            w.block({-W / 2 + 0.1f, y0, D / 2 - 0.05f}, {-W / 2 + 0.9f, y0 + 0.4f, D / 2});
            iron.block({-W / 2 + 0.42f, y0 + 0.17f, D / 2}, {-W / 2 + 0.58f, y0 + 0.23f, D / 2 + 0.05f});
        }
        Geometry& leather = m[Surface::Cloth];
        leather.tint = vec4(0.25f, 0.32f, 0.22f, 1);  // the writing leather, worn through in a patch
        leather.block({-W / 2 + 0.2f, H, -D / 2 + 0.2f}, {W / 2 - 0.2f, H + 0.01f, D / 2 - 0.2f});
        Geometry& paper = m[Surface::Trim];
        paper.tint = vec4(0.9f, 0.85f, 0.7f, 1);
        // The sheets are 0.01 thick and their centres 0.01 apart in height, so the second lies on
        // the first, and both clear the leather, whose top is at H + 0.01.
        paper.box({0.5f, H + 0.02f, 0.1f}, {0.6f, 0.01f, 0.8f}, eulerToQuat({0, 12, 0}));
        paper.box({0.3f, H + 0.03f, 0.0f}, {0.6f, 0.01f, 0.8f}, eulerToQuat({0, -20, 0}));
        groundShade(w, H);
        return m.make("desk", {W, H + 0.05f, D});
    });
}

// A plinth, a body and an overhanging top, with drawer fronts set on the face. The drawings on top
// are plain bars and a thin slab.
const Prop& planChest() {
    return kept("planchest", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 3.2f, H = 1.35f, D = 1.3f;
        w.tint = vec4(0.55f, 0.4f, 0.3f, 1);  // dark stained oak
        w.block({-W / 2, 0.12f, -D / 2}, {W / 2, H - 0.06f, D / 2});
        w.block({-W / 2 - 0.05f, H - 0.06f, -D / 2 - 0.03f}, {W / 2 + 0.05f, H, D / 2 + 0.05f});
        w.block({-W / 2 + 0.05f, 0, -D / 2 + 0.05f}, {W / 2 - 0.05f, 0.12f, D / 2 - 0.05f});  // the plinth
        // Seven shallow drawers across the whole width, each with two brass pulls and a card frame.
        Geometry& brass = m[Surface::Rust];
        brass.tint = vec4(1.3f, 1.05f, 0.6f, 1);
        Geometry& card = m[Surface::Trim];
        card.tint = vec4(0.9f, 0.86f, 0.72f, 1);
        constexpr int drawers = 7;
        // The fronts share the height less 0.24: 1.11 / 7 is about 0.159 each. Starting at 0.14
        // they finish at 1.25, below the top's underside at 1.29. Handles and cards are set as
        // fractions of this step, so they follow if the count changes.
        const float step = (H - 0.24f) / drawers;
        for (int i = 0; i < drawers; ++i) {
            const float y0 = 0.14f + step * static_cast<float>(i);
            w.tint = vec4(vec3(0.5f + 0.1f * lattice(i, 2, 31), 0.37f, 0.28f), 1);
            // Each front gives up 0.01 above and below, which leaves a dark line of 0.02 between
            // drawers.
            w.block({-W / 2 + 0.05f, y0 + 0.01f, D / 2}, {W / 2 - 0.05f, y0 + step - 0.01f, D / 2 + 0.03f});
            for (float x : {-W / 2 + 0.5f, W / 2 - 0.5f})
                brass.block({x - 0.12f, y0 + step * 0.4f, D / 2 + 0.03f},
                            {x + 0.12f, y0 + step * 0.6f, D / 2 + 0.06f});
            card.block({-0.15f, y0 + step * 0.3f, D / 2 + 0.03f}, {0.15f, y0 + step * 0.7f, D / 2 + 0.04f});
        }
        // Drawings rolled and tied, yellowed at their ends, and one spread flat under a weight.
        Geometry& paper = m[Surface::Cloth];
        for (int i = 0; i < 4; ++i) {
            // The tint is set again on every turn, because the tape further down changes it on
            // this same geometry and the next roll would otherwise come out in the tape's colour.
            paper.tint = vec4(vec3(0.78f, 0.72f, 0.55f) * (0.9f + 0.15f * lattice(i, 5, 3)), 1);
            const float z = -D / 2 + 0.25f + 0.22f * static_cast<float>(i),
                        x0 = -1.35f + 0.12f * static_cast<float>(i);
            const float y = H + 0.07f + (i == 3 ? 0.13f : 0);
            bar(paper, x0, x0 + 1.5f, y, z, 0.07f, 8);
            paper.tint = vec4(0.5f, 0.3f, 0.2f, 1);  // the tape round it
            // The tape's radius is 0.075 against the roll's 0.07, so it stands clear of the paper
            // and does not share its surface.
            bar(paper, x0 + 0.7f, x0 + 0.78f, y, z, 0.075f, 8);
        }
        paper.tint = vec4(0.62f, 0.7f, 0.82f, 1);  // a blueprint gone pale
        paper.box({0.9f, H + 0.005f, 0.1f}, {1.1f, 0.01f, 0.9f}, eulerToQuat({0, -10, 0}));
        groundShade(w, H);
        return m.make("planchest", {W + 0.1f, H + 0.4f, D + 0.1f});
    });
}

// Sheets are laid from left to right until the board is full, their sizes, places and colours
// drawn by index. The board's front face is at z = 0 and its back at -0.05, unlike the centred
// props, and it hangs from 2.2 to 4.0 above the origin.
const Prop& pinnedPlans(float width) {
    // The width is cut down to whole hundredths, so 2.5 gives pinnedplans250. Widths that agree to
    // the hundredth share one name.
    const std::string name = "pinnedplans" + std::to_string(static_cast<int>(width * 100));
    // The builder captures width and name by reference, so it is valid only while this call lasts
    // and must not be stored. The other sized props work the same way.
    return kept(name, [&] {
        Maker m;
        const float H = 1.8f, bottom = 2.2f;
        Geometry& board = m[Surface::Wood];
        board.tint = vec4(0.42f, 0.34f, 0.26f, 1);
        board.block({-width / 2, bottom, -0.05f}, {width / 2, bottom + H, 0});
        // Sheets of many sizes, pale, blue and browned, a little crooked, and lines drawn across them.
        Geometry& paper = m[Surface::Cloth];
        Geometry& ink = m[Surface::Beam];
        float x = -width / 2 + 0.1f;
        // A sheet starts only where more than 0.4 is left before the right margin, so the min
        // below cannot squeeze one to a sliver. On a board 2 wide, x starts at -0.9; if lattice
        // gives 0.5, the first sheet is 0.95 wide, the next starts at 0.1 and is cut to 0.8, and
        // then x is 0.95 and the loop ends. A board 0.6 wide or less stays bare.
        for (int i = 0; x < width / 2 - 0.5f; ++i) {
            const float w = std::min(0.6f + 0.7f * lattice(i, 1, 17), width / 2 - 0.1f - x);
            // For lattice values from 0 to 1 the height is at most 1.6, the board's height less
            // its margins, so the room left for shifting the sheet up never turns negative.
            const float h = 0.9f + 0.7f * lattice(i, 2, 17),
                        y = bottom + 0.1f + (H - 0.2f - h) * lattice(i, 3, 17);
            const bool blue = lattice(i, 4, 17) < 0.35f;
            paper.tint = blue ? vec4(0.5f, 0.6f, 0.78f, 1)
                              : vec4(vec3(0.86f, 0.8f, 0.64f) * (0.8f + 0.25f * lattice(i, 5, 17)), 1);
            const quat crooked = eulerToQuat({0, 0, (lattice(i, 6, 17) - 0.5f) * 6});
            const vec3 c(x + w / 2, y + h / 2, 0.01f);
            paper.box(c, {w, h, 0.01f}, crooked);
            for (int l = 0; l < 3; ++l) {
                const float ly = (static_cast<float>(l) - 1) * h * 0.25f;
                // The offset is turned with the sheet, so the lines stay on it and parallel to its
                // edges. The sheet's face is 0.005 before its centre and the ink starts at 0.006,
                // just in front.
                ink.box(c + crooked * vec3(0, ly, 0.008f), {w * 0.7f, 0.02f, 0.004f}, crooked);
            }
            x += w + 0.05f;
        }
        return m.make(name, {width, bottom + H, 0.1f});
    });
}

// Boards are put in from the bottom up, and each but the top one is filled with books from left to
// right. The index, the shelf number and a seed choose each book, so the rows differ from one
// another.
const Prop& bookshelf(float width) {
    const std::string name = "bookshelf" + std::to_string(static_cast<int>(width * 100));
    return kept(name, [&] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float H = 4.6f, D = 0.8f;
        w.tint = vec4(0.7f, 0.6f, 0.5f, 1);
        w.block({-width / 2, 0, -D / 2}, {width / 2, H, -D / 2 + 0.06f});
        for (float x : {-width / 2, width / 2 - 0.1f}) w.block({x, 0, -D / 2}, {x + 0.1f, H, D / 2});
        w.tint = vec4(1);
        const int shelves = 6;
        Geometry& books = m[Surface::Cloth];
        // The loop runs to shelves inclusive, which makes seven boards for six rows: from 0.15
        // they climb by 0.717 to 4.45. The last only closes the case, so the loop breaks before it
        // is given books.
        for (int s = 0; s <= shelves; ++s) {
            const float y = 0.15f + (H - 0.3f) * static_cast<float>(s) / shelves;
            w.block({-width / 2 + 0.1f, y - 0.06f, -D / 2}, {width / 2 - 0.1f, y, D / 2});
            if (s == shelves) break;
            // Spines of many heights and colours, a gap here and there, one lying flat.
            float x = -width / 2 + 0.14f;
            int i = 0;
            // The stop at 0.3 before the side leaves room for the thickest book: for lattice
            // values up to 1 that is 0.18, so the row ends at least 0.02 short of the side board.
            while (x < width / 2 - 0.3f) {
                // One draw sets a book's height, its red and how far its spine is set back, so
                // tall books are also redder and stand deeper. The seed is the width in tenths,
                // coarser than the name: 2.41 and 2.45 are two props with the same draw here.
                const float r = lattice(i, s, static_cast<std::uint32_t>(width * 10));
                const float t = 0.08f + 0.1f * lattice(i, s, 7);
                // With r up to 1 a book is at most 0.65 high, and the next board's underside is
                // 0.657 above this one. There is almost nothing to spare, so taller books or more
                // shelves need both numbers changed together.
                const float h = 0.4f + 0.25f * r;
                if (lattice(i, s, 13) < 0.08f) {
                    x += 0.3f;
                } else {
                    books.tint = vec4(0.3f + 0.4f * r, 0.18f + 0.2f * lattice(i, s, 3),
                                      0.12f + 0.18f * lattice(i, s, 5), 1);
                    books.block({x, y, -D / 2 + 0.1f}, {x + t, y + h, D / 2 - 0.08f - 0.1f * r});
                    x += t + 0.01f;
                }
                // The count goes up after a gap as well as after a book. Were it to stand still at
                // a gap, the same draw would be asked for again and the rest of the row would be
                // empty.
                ++i;
            }
        }
        w.block({-width / 2 - 0.05f, H, -D / 2}, {width / 2 + 0.05f, H + 0.15f, D / 2 + 0.05f});
        groundShade(w, H);
        return m.make(name, {width + 0.1f, H + 0.15f, D + 0.05f});
    });
}

// The outer namespace has an armchair of its own, declared in furniture_B.h. Inside upstairs the
// plain name means this one; code elsewhere has to say which it wants.
const Prop& armchair() {
    return kept("armchair", [] {
        Maker m;
        Geometry& cloth = m[Surface::Cloth];
        cloth.tint = vec4(0.45f, 0.22f, 0.2f, 1);  // faded oxblood
        const float W = 1.8f, D = 1.6f;
        cloth.block({-W / 2 + 0.3f, 0.35f, -D / 2 + 0.3f}, {W / 2 - 0.3f, 0.85f, D / 2});       // the seat
        // A negative turn about x tips the top towards -z, so the back leans away from the sitter.
        // The pew's back and the covered canvas use the same sign.
        cloth.box({0, 1.55f, -D / 2 + 0.2f}, {W - 0.1f, 1.6f, 0.4f}, eulerToQuat({-8, 0, 0}));  // the back
        for (float x : {-W / 2 + 0.15f, W / 2 - 0.15f})
            cloth.block({x - 0.15f, 0.35f, -D / 2}, {x + 0.15f, 1.25f, D / 2});  // the arms
        Geometry& w = m[Surface::Wood];
        for (float x : {-W / 2 + 0.1f, W / 2 - 0.1f})
            for (float z : {-D / 2 + 0.1f, D / 2 - 0.1f})
                w.block({x - 0.06f, 0, z - 0.06f}, {x + 0.06f, 0.35f, z + 0.06f});
        return m.make("armchair", {W, 2.4f, D});
    });
}

// The body is raised 0.1 on two skids that run front to back. Door, dial and handle are all on the
// +z face, and the handle reaches furthest, 0.15, which is what the depth given to make allows
// for.
const Prop& safe() {
    return kept("safe", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        const float W = 1.5f, H = 1.9f, D = 1.3f;
        iron.tint = vec4(0.45f, 0.5f, 0.45f, 1);  // green-black paint over the rust
        iron.block({-W / 2, 0.1f, -D / 2}, {W / 2, H, D / 2});
        iron.tint = vec4(0.6f, 0.62f, 0.55f, 1);
        iron.block({-W / 2 + 0.12f, 0.25f, D / 2}, {W / 2 - 0.12f, H - 0.15f, D / 2 + 0.05f});  // the door
        for (float x : {-W / 2 + 0.1f, W / 2 - 0.25f})
            iron.block({x, 0, -D / 2 + 0.1f}, {x + 0.15f, 0.1f, D / 2 - 0.1f});
        Geometry& brass = m[Surface::Trim];
        brass.tint = vec4(0.85f, 0.7f, 0.35f, 1);
        // The dial is a flat fan of twelve triangles round one centre, with no thickness, set 0.03
        // in front of the door so that it does not lie in the door's plane.
        for (int i = 0; i < 12; ++i) {  // the dial
            const float a0 = kTau * static_cast<float>(i) / 12, a1 = kTau * static_cast<float>(i + 1) / 12;
            const vec3 c(0.2f, 1.25f, D / 2 + 0.08f);
            brass.triangle(c, c + vec3(std::cos(a1), std::sin(a1), 0) * 0.2f,
                           c + vec3(std::cos(a0), std::sin(a0), 0) * 0.2f, {0, 0, 1});
        }
        brass.block({-0.45f, 0.9f, D / 2 + 0.05f}, {-0.15f, 0.98f, D / 2 + 0.15f});  // the handle
        return m.make("safe", {W, H, D + 0.15f});
    });
}

// The seat and back span the full width and run into the end boards, so the joints are hidden
// inside the wood.
const Prop& pew() {
    return kept("pew", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 4.0f, D = 1.2f;
        w.tint = vec4(0.6f, 0.5f, 0.42f, 1);
        w.block({-W / 2, 0.75f, -D / 2 + 0.1f}, {W / 2, 0.85f, D / 2});               // the seat
        w.box({0, 1.45f, -D / 2 + 0.1f}, {W, 1.2f, 0.08f}, eulerToQuat({-6, 0, 0}));  // the back
        for (float x : {-W / 2, W / 2 - 0.12f}) {  // ends with a rounded top
            w.block({x, 0, -D / 2}, {x + 0.12f, 1.9f, D / 2});
            // A shorter block on top of each end board makes a step of 0.15, which stands in for
            // the rounding.
            w.block({x, 1.9f, -D / 2 + 0.2f}, {x + 0.12f, 2.05f, -D / 2 + 0.6f});
        }
        w.block({-W / 2, 0.25f, -D / 2 + 0.02f}, {W / 2, 0.35f, -D / 2 + 0.12f});  // the kneeling rail
        // The shade is full at 2.0 though the ends rise to 2.05; the clamp in groundShade keeps
        // that last bit at full brightness.
        groundShade(w, 2.0f);
        return m.make("pew", {W, 2.05f, D});
    });
}

// The cloth is a thin slab over the whole top, with a narrow fall 1.2 wide on the +z side. What
// stands on it is measured up from the cloth's upper face, H + 0.03.
const Prop& altar() {
    return kept("altar", [] {
        Maker m;
        Geometry& stone = m[Surface::Stone];
        const float W = 3.2f, H = 1.7f, D = 1.3f;
        stone.block({-W / 2, 0, -D / 2}, {W / 2, H, D / 2});
        Geometry& cloth = m[Surface::Cloth];
        cloth.tint = vec4(0.5f, 0.12f, 0.12f, 1);  // a red cloth gone brown at its hem
        cloth.block({-W / 2 - 0.04f, H, -D / 2 - 0.04f}, {W / 2 + 0.04f, H + 0.03f, D / 2 + 0.04f});
        cloth.block({-0.6f, 0.6f, D / 2 + 0.01f}, {0.6f, H + 0.03f, D / 2 + 0.04f});
        Geometry& brass = m[Surface::Trim];
        brass.tint = vec4(0.8f, 0.65f, 0.3f, 1);
        for (float x : {-1.1f, 1.1f}) {
            // Each candlestick is stacked from three cylinders that start where the one below
            // ends: the foot from H + 0.03, the stem from H + 0.09, the candle from H + 0.79.
            // Changing one height means moving those above it.
            cylinder(brass, {x, H + 0.03f, -0.2f}, 0.15f, 0.06f, 8);
            cylinder(brass, {x, H + 0.09f, -0.2f}, 0.04f, 0.7f, 6);
        }
        brass.block({-0.04f, H + 0.03f, -0.35f}, {0.04f, H + 1.2f, -0.27f});  // a plain cross
        brass.block({-0.3f, H + 0.8f, -0.35f}, {0.3f, H + 0.88f, -0.27f});
        Geometry& wax = m[Surface::LampGlow];
        for (float x : {-1.1f, 1.1f}) cylinder(wax, {x, H + 0.79f, -0.2f}, 0.035f, 0.25f, 6);
        return m.make("altar", {W + 0.08f, H + 1.2f, D + 0.1f});
    });
}

// A long table carrying eight sets, four to a row. The screens are a surface of their own, so they
// can glow while the casings stay dark.
const Prop& monitorBank() {
    return kept("monitors", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 7.0f, D = 1.4f, H = 1.35f;
        w.block({-W / 2, H - 0.1f, -D / 2}, {W / 2, H, D / 2});
        for (float x : {-W / 2 + 0.1f, 0.0f, W / 2 - 0.1f})
            w.block({x - 0.08f, 0, -D / 2 + 0.1f}, {x + 0.08f, H - 0.1f, D / 2 - 0.1f});
        Geometry& casing = m[Surface::Rust];
        casing.tint = vec4(0.35f, 0.35f, 0.33f, 1);
        Geometry& screen = m[Surface::Moonlight];  // grey-blue glass, faintly lit from within
        // Two rows of squat sets, the upper row on a shelf.
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i) {
                // The middles fall at -2.55, -0.85, 0.85 and 2.55, even about the centre. A set is
                // 1.4 wide and the step 1.7, so 0.3 is left between neighbours.
                const float x = -W / 2 + 0.95f + static_cast<float>(i) * 1.7f;
                // The rise of 1.25 is a set's 1.15 and the 0.1 of the shelf added below. The upper
                // row then ends at H + 2.4, the height given to make.
                const float y = H + static_cast<float>(row) * 1.25f;
                casing.block({x - 0.7f, y, -D / 2 + 0.1f}, {x + 0.7f, y + 1.15f, D / 2 - 0.15f});
                screen.tint = vec4(vec3(0.35f + 0.35f * lattice(i, row, 4)), 1);
                screen.block({x - 0.55f, y + 0.15f, D / 2 - 0.15f}, {x + 0.55f, y + 0.95f, D / 2 - 0.12f});
            }
        casing.block({-W / 2, H + 1.15f, -D / 2 + 0.05f}, {W / 2, H + 1.25f, D / 2 - 0.1f});
        groundShade(w, H);
        return m.make("monitors", {W, H + 2.4f, D});
    });
}

// Body and lid are separate shapes: the lid is 0.02 shallower than the body and overlaps it by
// 0.02 in height, so the join reads as a line and not as a slit.
const Prop& trunk() {
    return kept("trunk", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 2.0f, H = 1.1f, D = 1.1f;
        w.tint = vec4(0.55f, 0.4f, 0.3f, 1);
        w.block({-W / 2, 0, -D / 2}, {W / 2, H - 0.2f, D / 2});
        w.box({0, H - 0.12f, 0}, {W, 0.2f, D - 0.02f});
        Geometry& iron = m[Surface::Rust];
        for (float x : {-W / 2 + 0.3f, W / 2 - 0.3f}) {
            // Each strap is three thin plates, back, front and over the top. They run a little
            // past one another at the top edges, so the corners close.
            iron.block({x - 0.06f, -0.01f, -D / 2 - 0.02f}, {x + 0.06f, H + 0.01f, -D / 2 + 0.01f});
            iron.block({x - 0.06f, -0.01f, D / 2 - 0.01f}, {x + 0.06f, H + 0.01f, D / 2 + 0.02f});
            iron.block({x - 0.06f, H - 0.01f, -D / 2}, {x + 0.06f, H + 0.02f, D / 2});
        }
        iron.block({-0.15f, H - 0.45f, D / 2}, {0.15f, H - 0.2f, D / 2 + 0.05f});  // the hasp
        return m.make("trunk", {W, H + 0.02f, D + 0.05f});
    });
}

// An open iron rack with rows of tins, filled like a bookshelf by walking x along each level. Both
// width and levels shape the mesh, so both are in the name: 3 wide and 4 levels gives
// deedboxes300x4.
const Prop& deedBoxes(float width, int levels) {
    const std::string name =
        "deedboxes" + std::to_string(static_cast<int>(width * 100)) + "x" + std::to_string(levels);
    return kept(name, [&] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.5f, 0.48f, 0.45f, 1);
        // Each level takes 0.95 above a foot of 0.2, so three levels stand 3.05 high with shelves
        // at 0.2, 1.15 and 2.1. There is no board over the topmost row.
        const float D = 0.8f, gap = 0.95f, H = gap * static_cast<float>(levels) + 0.2f;
        for (float x : {-width / 2, width / 2 - 0.06f})
            for (float z : {-D / 2, D / 2 - 0.06f}) iron.block({x, 0, z}, {x + 0.06f, H, z + 0.06f});
        Geometry& tin = m[Surface::Steel];
        Geometry& label = m[Surface::Trim];
        label.tint = vec4(0.85f, 0.8f, 0.66f, 1);
        for (int l = 0; l < levels; ++l) {
            const float y = 0.2f + gap * static_cast<float>(l);
            iron.block({-width / 2, y - 0.05f, -D / 2}, {width / 2, y, D / 2});
            float x = -width / 2 + 0.12f;
            for (int i = 0; x < width / 2 - 0.5f; ++i) {
                // Width, height, absence and shade are each drawn with a different last number, so
                // that a wide tin is not bound to be a tall or a dark one.
                const float w = 0.45f + 0.2f * lattice(i, l, 61), h = 0.35f + 0.25f * lattice(i, l, 62);
                if (lattice(i, l, 63) < 0.15f) {  // one taken out
                    // The missing box still moves x on by its own width, which leaves a hole of
                    // the right size, and continue still counts i up for the next draw.
                    x += w + 0.05f;
                    continue;
                }
                tin.tint = vec4(vec3(0.2f + 0.12f * lattice(i, l, 64)), 1);
                tin.block({x, y, -D / 2 + 0.08f}, {x + w, y + h, D / 2 - 0.06f});
                // The label is placed in fractions of the tin, the middle half of its width and
                // from 45 to 75 percent of its height, so it fits tins of any size drawn.
                label.block({x + w * 0.25f, y + h * 0.45f, D / 2 - 0.06f},
                            {x + w * 0.75f, y + h * 0.75f, D / 2 - 0.05f});
                x += w + 0.05f;
            }
        }
        return m.make(name, {width, H, D});
    });
}

// Like the iron rack it grows by levels, but the shelves are slats and the linen lies in three
// fixed places per level. The width must be over 0.9, or the piles have no width left.
const Prop& slattedShelves(float width, int levels) {
    const std::string name =
        "slatted" + std::to_string(static_cast<int>(width * 100)) + "x" + std::to_string(levels);
    return kept(name, [&] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float D = 1.0f, gap = 0.9f, H = gap * static_cast<float>(levels) + 0.3f;
        w.tint = vec4(0.85f, 0.8f, 0.7f, 1);
        for (float x : {-width / 2, width / 2 - 0.08f})
            for (float z : {-D / 2, D / 2 - 0.08f}) w.block({x, 0, z}, {x + 0.08f, H, z + 0.08f});
        Geometry& cloth = m[Surface::Cloth];
        for (int l = 0; l < levels; ++l) {
            const float y = 0.3f + gap * static_cast<float>(l);
            for (int s = 0; s < 5; ++s) {
                // Slats are 0.14 deep and start every 0.19, so gaps of 0.05 show between them. The
                // five go from -0.45 to 0.45 and leave the same 0.05 at front and back.
                const float z = -D / 2 + 0.05f + static_cast<float>(s) * 0.19f;
                w.block({-width / 2, y - 0.04f, z}, {width / 2, y, z + 0.14f});
            }
            // Folded sheets and blankets, some slumped.
            for (int i = 0; i < 3; ++i) {
                if (lattice(i, l, 21) < 0.3f) continue;
                // Three places share the width less 0.6, and a pile is 0.1 narrower than its
                // place. On shelves 3 wide the places are 0.8, the piles 0.7, and the first goes
                // from -1.2 to -0.5.
                const float x = -width / 2 + 0.3f + static_cast<float>(i) * (width - 0.6f) / 3;
                cloth.tint = vec4(vec3(0.55f + 0.35f * lattice(i, l, 8)), 1) * vec4(1, 0.97f, 0.9f, 1);
                cloth.block({x, y, -D / 2 + 0.1f},
                            {x + (width - 0.9f) / 3, y + 0.25f + 0.2f * lattice(i, l, 2), D / 2 - 0.1f});
            }
        }
        return m.make(name, {width, H, D});
    });
}

// The frame only: the wheel is a prop of its own, flywheel, so that it can be turned while this
// stands still.
const Prop& cogMachine() {
    return kept("cogmachine", [] {
        Maker m;
        Geometry& iron = m[Surface::Steel];
        // Grey iron black with oil, so that what a hand works on it, painted the mill's orange, is
        // what the eye meets first.
        iron.tint = vec4(0.62f, 0.62f, 0.66f, 1);
        const float W = 3.4f, D = 1.8f;
        iron.block({-W / 2, 0, -D / 2}, {W / 2, 0.3f, D / 2});  // the bed plate
        for (float x : {-W / 2 + 0.2f, W / 2 - 0.4f}) {         // two cast standards
            iron.block({x, 0.3f, -0.3f}, {x + 0.2f, 2.4f, 0.3f});
            // The braces are mirror images, and the signs tip both inwards: the feet are about
            // 0.84 out from the centre and the tops about 0.16, inside the standard.
            iron.box({x + 0.1f, 1.2f, -0.5f}, {0.15f, 1.6f, 0.12f}, eulerToQuat({25, 0, 0}));
            iron.box({x + 0.1f, 1.2f, 0.5f}, {0.15f, 1.6f, 0.12f}, eulerToQuat({-25, 0, 0}));
        }
        // The shaft's middle is 2.2 above the floor at z = 0, so that is where the wheel's origin
        // belongs. The height of 3.5 given to make is 2.2 and the wheel's radius of 1.3, though
        // nothing in this mesh stands above 2.4.
        bar(iron, -W / 2 + 0.1f, W / 2 - 0.1f, 2.2f, 0, 0.09f);  // the shaft; its flywheel turns on it
        return m.make("cogmachine", {W, 3.5f, D});
    });
}

// It is built round its own origin and not standing on it, so a turn about x spins it in place.
// Half of it is therefore below y = 0.
const Prop& flywheel() {
    return kept("flywheel", [] {
        Maker m;
        Geometry& iron = m[Surface::Steel];
        iron.tint = vec4(0.62f, 0.62f, 0.66f, 1);
        // Its rim and spokes round the shaft, in the plane across it; a white mark on the rim shows
        // it turning.
        const int n = 16;
        for (int i = 0; i < n; ++i) {
            const float a0 = kTau * static_cast<float>(i) / n, a1 = kTau * static_cast<float>(i + 1) / n;
            const vec3 p0 = vec3(0, std::sin(a0), std::cos(a0)) * 1.3f,
                       p1 = vec3(0, std::sin(a1), std::cos(a1)) * 1.3f;
            if (i == 0) iron.tint = vec4(1.3f, 1.3f, 1.25f, 1);
            // The rim is sixteen straight boxes, each turned to the angle at the middle of its
            // piece. A chord is 0.507 long, and the added 0.05 closes the wedge that would open at
            // the outer edge, about 0.036 at a thickness of 0.18.
            iron.box((p0 + p1) * 0.5f, {0.2f, glm::length(p1 - p0) + 0.05f, 0.18f},
                     eulerToQuat({-glm::degrees((a0 + a1) * 0.5f), 0, 0}));
            // The grey is put back at once, so only the first rim piece is white and the spoke
            // made on the same turn is not.
            iron.tint = vec4(0.62f, 0.62f, 0.66f, 1);
            if (i % 4 == 0)
                iron.box(p0 * 0.5f, {0.08f, 0.08f, 1.3f}, eulerToQuat({-glm::degrees(a0) + 90, 0, 0}));
        }
        return m.make("flywheel", {0.2f, 2.8f, 2.8f});
    });
}

// Front legs and canvas share a lean of ten degrees, which keeps them parallel. The single rear
// leg leans the other way, so the three come together near the top.
const Prop& coveredPainting() {
    return kept("covered", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.6f, 0.5f, 0.4f, 1);
        w.box({-0.9f, 1.6f, 0.2f}, {0.1f, 3.4f, 0.1f}, eulerToQuat({-10, 0, 0}));  // the easel's legs
        w.box({0.9f, 1.6f, 0.2f}, {0.1f, 3.4f, 0.1f}, eulerToQuat({-10, 0, 0}));
        w.box({0, 1.6f, -0.4f}, {0.1f, 3.4f, 0.1f}, eulerToQuat({15, 0, 0}));
        w.block({-1.0f, 1.1f, 0.25f}, {1.0f, 1.2f, 0.45f});
        Geometry& sheet = m[Surface::Cloth];
        sheet.tint = vec4(1.3f, 1.27f, 1.18f, 1);  // a pale dust sheet, the palest thing in the room
        // The canvas under its dust sheet, the cloth hanging in a skirt below it.
        sheet.box({0, 2.45f, 0.32f}, {2.3f, 2.7f, 0.14f}, eulerToQuat({-10, 0, 0}));
        sheet.box({0, 1.15f, 0.38f}, {2.2f, 0.25f, 0.1f}, eulerToQuat({-6, 0, 0}));
        return m.make("covered", {2.4f, 3.8f, 1.0f});
    });
}

// One shape for several pieces: back is how much of size.y rises behind the seat. At zero the seat
// is the full height and the result is a plain covered box; above zero a back and two arms are
// added. It must stay below size.y, or the covered body has no height.
const Prop& dustSheeted(vec3 size, float back) {
    // The measures are written in whole tenths, coarser than the hundredths used elsewhere here:
    // 2.41 and 2.48 both become 24. Sizes need to differ by a tenth to have different names.
    const std::string name = "sheeted" + std::to_string(static_cast<int>(size.x * 10)) + "x" +
                             std::to_string(static_cast<int>(size.y * 10)) + "x" +
                             std::to_string(static_cast<int>(size.z * 10)) + "b" +
                             std::to_string(static_cast<int>(back * 10));
    return kept(name, [&] {
        Maker m;
        Geometry& sheet = m[Surface::Cloth];
        sheet.tint = vec4(0.78f, 0.76f, 0.7f, 1);
        const float W = size.x, H = size.y, D = size.z, seat = H - back;
        // The sheet falls to the boards, its skirt hanging in folds a little proud of what it covers.
        sheet.block({-W / 2, 0, -D / 2}, {W / 2, seat, D / 2});
        sheet.tint = vec4(0.7f, 0.68f, 0.62f, 1);
        for (int i = 0; i < 5; ++i) {
            // The +0.5 puts each fold in the middle of its fifth of the width, and a fold fills 60
            // percent of that fifth, so the darker strips alternate with bare sheet. They are on
            // the front only.
            const float x = -W / 2 + W * (static_cast<float>(i) + 0.5f) / 5;
            sheet.box({x, seat * 0.45f, D / 2 + 0.03f}, {W / 5 * 0.6f, seat * 0.9f, 0.06f},
                      eulerToQuat({3.0f * (lattice(i, 1, 41) - 0.5f), 0, 0}));
        }
        if (back > 0) {
            // The back: higher in the middle, sloping to the arms, the sheet draped over it.
            sheet.tint = vec4(0.82f, 0.8f, 0.74f, 1);
            // With a height of 1.8 and a back of 0.9 the seat is at 0.9, this block ends at 1.53,
            // the narrower hump above it goes from 1.44 to 1.8, and the arms end at 1.215. The
            // hump's fractions are chosen to end exactly at H.
            sheet.block({-W / 2 + 0.05f, seat, -D / 2}, {W / 2 - 0.05f, H - back * 0.3f, -D / 2 + D * 0.35f});
            sheet.box({0, H - back * 0.2f, -D / 2 + D * 0.17f}, {W * 0.6f, back * 0.4f, D * 0.34f});
            for (float x : {-W / 2 + 0.2f, W / 2 - 0.2f})
                sheet.block({x - 0.2f, seat, -D / 2}, {x + 0.2f, seat + back * 0.35f, D / 2});
        }
        // A fold across the top where the sheet sags.
        sheet.tint = vec4(0.6f, 0.58f, 0.54f, 1);
        sheet.box({0, seat + 0.01f, D * 0.15f}, {W * 0.8f, 0.03f, 0.12f}, eulerToQuat({0, 12, 0}));
        groundShade(sheet, H);
        return m.make(name, {W + 0.06f, H, D + 0.1f});
    });
}

// Four boxes and a neck on a pole with three feet. The bands meet or overlap slightly in height,
// so the outline changes in steps without gaps.
const Prop& dressForm() {
    return kept("dressform", [] {
        Maker m;
        Geometry& cloth = m[Surface::Cloth];
        cloth.tint = vec4(0.2f, 0.17f, 0.16f, 1);  // black sateen gone brown
        // Hips, waist, bust and shoulders, one over the other: a body read by its outline alone.
        struct Band {
            float y, w, d, h;
        };
        for (const Band& b : {Band{1.55f, 0.78f, 0.5f, 0.35f}, Band{1.9f, 0.56f, 0.4f, 0.35f},
                              Band{2.25f, 0.74f, 0.5f, 0.35f}, Band{2.52f, 0.86f, 0.4f, 0.2f}})
            cloth.box({0, b.y, 0}, {b.w, b.h, b.d});
        cloth.box({0, 2.7f, 0}, {0.2f, 0.18f, 0.2f});  // the neck, capped
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.5f, 0.38f, 0.28f, 1);
        // The pole ends at 1.4, just inside the lowest band, which starts at 1.375.
        cylinder(w, {0, 0.1f, 0}, 0.05f, 1.3f, 8);
        for (int i = 0; i < 3; ++i) {
            const float a = kTau * static_cast<float>(i) / 3;
            // The box is long in z and turned by the same angle that places it, so each foot
            // points outwards. Centred 0.28 out and 0.6 long, the feet overlap a little under the
            // pole.
            w.box({std::sin(a) * 0.28f, 0.05f, std::cos(a) * 0.28f}, {0.08f, 0.08f, 0.6f},
                  eulerToQuat({0, glm::degrees(a), 0}));
        }
        return m.make("dressform", {0.9f, 2.8f, 0.7f});
    });
}

// A bar lying on the floor along x, its centre raised by its own radius. The colour changes three
// times on the one cloth geometry: body, ends, string.
const Prop& rolledCarpet(float length) {
    const std::string name = "rolledcarpet" + std::to_string(static_cast<int>(length * 10));
    return kept(name, [&] {
        Maker m;
        Geometry& cloth = m[Surface::Cloth];
        constexpr float r = 0.32f;
        cloth.tint = vec4(0.42f, 0.2f, 0.16f, 1);
        bar(cloth, -length / 2, length / 2, r, 0, r, 10);
        cloth.tint = vec4(0.25f, 0.13f, 0.1f, 1);  // the ends, where the turns show dark
        for (float end : {-1.0f, 1.0f})
            for (int i = 0; i < 10; ++i) {
                const float a0 = kTau * static_cast<float>(i) / 10,
                            a1 = kTau * static_cast<float>(i + 1) / 10;
                const float x = end * length / 2;
                // These triangles close the ends that bar leaves open. They use the same ten steps
                // and the same angles as the bar, so their points fall on its rim; a different
                // count in one of them would leave chinks.
                cloth.triangle({x, r, 0}, {x, r + std::sin(a0) * r, std::cos(a0) * r},
                               {x, r + std::sin(a1) * r, std::cos(a1) * r}, {end, 0, 0});
            }
        cloth.tint = vec4(0.7f, 0.62f, 0.44f, 1);  // the string
        // The string's radius is 0.02 larger than the roll's, so it shows as a ridge all round;
        // below, that takes it the same 0.02 under the floor.
        for (float x : {-length * 0.3f, length * 0.3f}) bar(cloth, x - 0.03f, x + 0.03f, r, 0, r + 0.02f, 10);
        return m.make(name, {length, 2 * r, 2 * r});
    });
}

// A square deck: two iron runners along z, each centred 0.3 in from its side, with boards laid
// over them.
const Prop& raft(float size) {
    const std::string name = "raft" + std::to_string(static_cast<int>(size * 100));
    return kept(name, [&] {
        Maker m;
        constexpr float H = 0.3f;
        Geometry& iron = m[Surface::Rust];
        for (float x : {-size / 2 + 0.3f, size / 2 - 0.3f})
            iron.block({x - 0.08f, 0, -size / 2}, {x + 0.08f, H - 0.06f, size / 2});
        Geometry& boards = m[Surface::Boards];
        boards.tint = vec4(0.85f, 0.78f, 0.66f, 1);
        // The boards are laid along a line at H - 0.06, the height at which the runners end, so
        // the two numbers must change together.
        planks(boards, {0, H - 0.06f, -size / 2}, {0, H - 0.06f, size / 2}, size / 6.5f, 6, 83);
        return m.make(name, {size, H, size});
    });
}

// The wooden body starts at 0.05, clear of the floor, and the corner irons carry the weight. Lid,
// irons and hasp each stand a little further out than what they cover.
const Prop& gunCase() {
    return kept("guncase", [] {
        Maker m;
        const float L = 2.8f, H = 0.7f, D = 1.0f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.36f, 0.4f, 0.3f, 1);  // olive paint worn to the grain at the edges
        w.block({-L / 2, 0.05f, -D / 2}, {L / 2, H - 0.2f, D / 2});
        w.tint = vec4(0.4f, 0.44f, 0.33f, 1);
        w.block({-L / 2 - 0.02f, H - 0.2f, -D / 2 - 0.02f}, {L / 2 + 0.02f, H, D / 2 + 0.02f});  // the lid
        w.tint = vec4(0.85f, 0.82f, 0.7f, 1);  // a stencilled band across the lid
        w.block({-0.5f, H, -D / 2 + 0.1f}, {0.5f, H + 0.005f, -D / 2 + 0.25f});
        Geometry& iron = m[Surface::Rust];
        // Both values are the near edge of a piece 0.15 wide. In z they give -0.53 to -0.38 and
        // 0.38 to 0.53, which is 0.01 beyond the lid, so the irons wrap it at front and back.
        for (float x : {-L / 2, L / 2 - 0.15f})
            for (float z : {-D / 2 - 0.03f, D / 2 - 0.12f})
                iron.block({x, 0, z}, {x + 0.15f, H + 0.02f, z + 0.15f});
        iron.block({-0.12f, H - 0.35f, D / 2 + 0.02f}, {0.12f, H + 0.01f, D / 2 + 0.06f});  // the hasp
        Geometry& rope = m[Surface::Cloth];
        rope.tint = vec4(0.62f, 0.55f, 0.4f, 1);
        for (float x : {-L / 2 - 0.08f, L / 2 + 0.02f})
            rope.block({x, H - 0.45f, -0.25f}, {x + 0.06f, H - 0.35f, 0.25f});
        groundShade(w, H);
        return m.make("guncase", {L + 0.2f, H, D + 0.1f});
    });
}

// Three cases and a hatbox in one pile, each case smaller than the one under it and turned a
// little. The height y grows as they are stacked, so the order of the list is the order from the
// floor up.
const Prop& luggage() {
    return kept("luggage", [] {
        Maker m;
        Geometry& leather = m[Surface::Cloth];
        Geometry& strap = m[Surface::Beam];
        Geometry& brass = m[Surface::Rust];
        brass.tint = vec4(1.3f, 1.05f, 0.6f, 1);
        struct Case {
            float w, h, d, turn;
            vec3 colour;
        };
        float y = 0;
        for (const Case& c : {Case{1.9f, 0.55f, 1.1f, 0, {0.42f, 0.26f, 0.16f}},
                              Case{1.6f, 0.5f, 0.95f, 7, {0.55f, 0.4f, 0.26f}},
                              Case{1.2f, 0.42f, 0.8f, -5, {0.3f, 0.22f, 0.18f}}}) {
            const quat turn = eulerToQuat({0, c.turn, 0});
            leather.tint = vec4(c.colour, 1);
            leather.box({0, y + c.h / 2, 0}, {c.w, c.h, c.d}, turn);
            // A strap's offset is turned together with its case and only then lifted, so it stays
            // in place on a case that is not square to the room. It is 0.02 larger than the case
            // in height and depth and shows by 0.01 on each face.
            for (float x : {-c.w * 0.3f, c.w * 0.3f})
                strap.box(turn * vec3(x, 0, 0) + vec3(0, y + c.h / 2, 0), {0.1f, c.h + 0.02f, c.d + 0.02f},
                          turn);
            brass.box(turn * vec3(0, 0, c.d / 2) + vec3(0, y + c.h * 0.75f, 0), {0.2f, 0.08f, 0.04f}, turn);
            // The cases start at 0, 0.55 and 1.05, and the hatbox at 1.47. The total for make uses
            // this same y, so it follows when a case is added or changed.
            y += c.h;
        }
        leather.tint = vec4(0.5f, 0.18f, 0.2f, 1);  // the hatbox, faded plum
        cylinder(leather, {0.1f, y, 0}, 0.38f, 0.42f, 12);
        return m.make("luggage", {1.95f, y + 0.42f, 1.15f});
    });
}

// The horse faces +z. Legs and body meet at 1.1, and two cross bars tie the rockers together under
// the legs.
const Prop& rockingHorse() {
    return kept("rockinghorse", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.75f, 0.68f, 0.6f, 1);
        // The rockers, each a curve of short pieces.
        for (float x : {-0.35f, 0.35f})
            for (int i = 0; i < 6; ++i) {
                // Six angles from -0.5 to 0.5 radians, each the middle of its piece, on a circle
                // of radius 1.4 whose lowest point is at 0.08. The steps are 0.28 along the curve
                // and the pieces 0.3 long, so they overlap. At the ends the curve has risen to
                // about 0.25.
                const float a = -0.6f + 1.2f * (static_cast<float>(i) + 0.5f) / 6;
                w.box({x, 0.08f + 1.4f * (1 - std::cos(a)), 1.4f * std::sin(a)}, {0.08f, 0.08f, 0.3f},
                      eulerToQuat({glm::degrees(-a), 0, 0}));
            }
        for (float z : {-0.5f, 0.5f}) w.box({0, 0.55f, z}, {0.8f, 0.06f, 0.06f});
        for (float z : {-0.4f, 0.4f})
            for (float x : {-0.18f, 0.18f}) w.box({x, 0.65f, z}, {0.06f, 0.9f, 0.06f});
        w.block({-0.22f, 1.1f, -0.6f}, {0.22f, 1.5f, 0.6f});                      // the body
        w.box({0, 1.8f, 0.65f}, {0.22f, 0.8f, 0.25f}, eulerToQuat({-30, 0, 0}));  // neck
        w.box({0, 2.1f, 0.9f}, {0.2f, 0.25f, 0.5f}, eulerToQuat({20, 0, 0}));     // head
        Geometry& hair = m[Surface::Cloth];
        hair.tint = vec4(0.2f, 0.18f, 0.16f, 1);
        hair.box({0, 1.95f, 0.55f}, {0.06f, 0.7f, 0.12f}, eulerToQuat({-30, 0, 0}));
        return m.make("rockinghorse", {0.9f, 2.3f, 1.8f});
    });
}

// The origin is at the lower left corner and not in the middle, so turning the prop swings it
// about its x = 0 edge. The handle is near the opposite edge to suit. Both measures must be over
// 0.24, or the raised field has no area.
const Prop& panel(float width, float height, Surface face) {
    // The surface is part of the name as well as the size, since the same measures in another
    // material make a different mesh.
    const std::string name = "panel" + std::to_string(static_cast<int>(width * 100)) + "x" +
                             std::to_string(static_cast<int>(height * 100)) + surfaceName(face);
    return kept(name, [&] {
        Maker m;
        Geometry& g = m[face];
        g.block({0, 0, 0}, {width, height, 0.06f});
        g.tint = vec4(0.8f, 0.8f, 0.78f, 1);
        g.block({0.12f, 0.12f, 0.06f}, {width - 0.12f, height - 0.12f, 0.075f});  // a sunk panel's lip
        Geometry& iron = m[Surface::Rust];
        iron.block({width - 0.25f, height * 0.5f - 0.06f, 0.06f},
                   {width - 0.13f, height * 0.5f + 0.06f, 0.14f});
        return m.make(name, {width, height, 0.075f});
    });
}

// A flat plate with its origin at a corner, so it can swing about its z = 0 edge. The straps start
// at that edge and the handle is near the far one.
const Prop& hatchLid(float width, float depth) {
    const std::string name = "hatchlid" + std::to_string(static_cast<int>(width * 100)) + "x" +
                             std::to_string(static_cast<int>(depth * 100));
    return kept(name, [&] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.block({0, 0, 0}, {width, 0.06f, depth});
        iron.tint = vec4(0.6f, 0.55f, 0.5f, 1);
        // The strap's left edge is given, and it is 0.15 wide, so width - 0.4 leaves the same 0.25
        // on the right as on the left. Below a width of 0.8 the two would overlap.
        for (float x : {0.25f, width - 0.4f})
            iron.block({x, 0.06f, 0.02f}, {x + 0.15f, 0.075f, depth * 0.7f});
        iron.block({width * 0.5f - 0.15f, 0.06f, depth - 0.3f}, {width * 0.5f + 0.15f, 0.08f, depth - 0.12f});
        return m.make(name, {width, 0.06f, depth});
    });
}

}  // namespace nl::art::upstairs
