// The parts of the house that open. Each is built round the point it turns or slides on, so that
// the clip that moves it only has to turn or shift one object.

#include "art/doors.h"
#include "art/prop_maker.h"

#include <cmath>
#include <deque>
#include <map>

#include "art/geometry.h"
#include "art/noise.h"

namespace nl::art::doors {

namespace {

// Builds the house's doors, drawers, levers and other moving parts, with the fixed pieces they
// belong to, each round an origin that suits its movement: a leaf has its hinge edge at x 0, a
// lever arm its foot at y 0. Every builder fills a Maker with tinted blocks and hands it to kept
// under a name, which must tell apart whatever changes the shape. sized makes that part of the
// name by writing the measures in whole centimetres, so 1.2 becomes 120 and sizes that round alike
// share a name. Pieces without parameters use a fixed name.
std::string sized(const char* stem, vec3 s) {
    auto cm = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); };
    return std::string(stem) + cm(s.x) + "x" + cm(s.y) + "x" + cm(s.z);
}

// A round bar from a to b, eight-sided.
void bar(Geometry& g, vec3 a, vec3 b, float radius) {
    // The outline is drawn flat about the bar's own axis and then carried from a to b.
    std::vector<vec2> ring;
    for (int i = 0; i < 8; ++i) {
        const float t = static_cast<float>(i) / 8 * 6.2832f;
        ring.push_back({std::cos(t) * radius, std::sin(t) * radius});
    }
    // a and b must differ, as a direction of zero length cannot be normalised.
    const vec3 d = glm::normalize(b - a);
    // The up vector fixes how the outline is turned and must not run along the bar. An upright
    // bar, such as those of the grate, has d.y of 1 and so takes x instead of y.
    const vec3 up = std::abs(d.y) > 0.9f ? vec3(1, 0, 0) : vec3(0, 1, 0);
    g.extrude(ring, a, b, up);
}

}  // namespace

const Prop& grate(float width, float height) {
    const std::string name = sized("grate", {width, height, 0});
    return kept(name, [&] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.block({0, 0, -0.06f}, {0.1f, height, 0.06f});
        iron.block({width - 0.1f, 0, -0.06f}, {width, height, 0.06f});
        // Rails are 0.1 high about these heights, so the lowest starts at 0 and the highest ends
        // at height. They are 0.01 thinner on each face than the posts, which keeps the faces out
        // of one plane.
        for (float y : {0.05f, height * 0.5f, height - 0.05f})
            iron.block({0, y - 0.05f, -0.05f}, {width, y + 0.05f, 0.05f});
        // Counts the gaps, not the bars: a width of 1.2 gives 4 gaps and bars at 0.3, 0.6 and 0.9.
        // The loop starts at 1 because the posts already stand at the ends. A narrow grate still
        // gets 3 gaps, so two bars.
        const int bars = std::max(3, static_cast<int>(width / 0.28f));
        for (int i = 1; i < bars; ++i) {
            const float x = width * static_cast<float>(i) / static_cast<float>(bars);
            iron.tint = vec4(vec3(0.8f + 0.35f * lattice(i, 3, 17)), 1);
            bar(iron, {x, 0.02f, 0}, {x, height - 0.02f, 0}, 0.035f);
        }
        // Two hinge knuckles and a lock box on the free side.
        iron.tint = vec4(0.6f, 0.6f, 0.6f, 1);
        // Knuckles straddle x 0, the turning line, while the lock box sits at the far edge and
        // shows on both faces.
        for (float y : {0.5f, height - 0.6f}) iron.block({-0.06f, y, -0.06f}, {0.06f, y + 0.3f, 0.06f});
        iron.block({width - 0.35f, height * 0.45f, -0.1f}, {width - 0.05f, height * 0.45f + 0.3f, 0.1f});
        return m.make(name, {width, height, 0.12f});
    });
}

const Prop& cupboardLeaf(float width, float height, Surface face) {
    // The third slot carries the surface's number in place of a depth, so leaves of one size in
    // different surfaces get different names.
    const std::string name = sized("leaf", {width, height, static_cast<float>(face)});
    return kept(name, [&] {
        Maker m;
        Geometry& w = m[face];
        w.block({0, 0, 0}, {width, height, 0.06f});
        w.tint = vec4(0.8f, 0.76f, 0.72f, 1);
        // Taken from the shorter side, so the border is equally wide all round: a leaf of 0.5 by
        // 1.0 gets 0.07.
        const float margin = std::min(width, height) * 0.14f;
        w.block({margin, margin, 0.06f}, {width - margin, height - margin, 0.08f});
        Geometry& metal = m[Surface::Rust];
        // Leaves over 2.5 high have the knob at a fixed 2.0, the rest at half their height: 2.4
        // gives 1.2.
        const float knobY = height > 2.5f ? 2.0f : height * 0.5f;
        metal.block({width - 0.16f, knobY - 0.05f, 0.06f}, {width - 0.08f, knobY + 0.05f, 0.14f});
        return m.make(name, {width, height, 0.08f});
    });
}

const Prop& lockerLeaf(float width, float height) {
    const std::string name = sized("lockerleaf", {width, height, 0});
    return kept(name, [&] {
        Maker m;
        Geometry& steel = m[Surface::Rust];
        steel.tint = vec4(0.55f, 0.62f, 0.6f, 1);  // green paint gone to rust at the edges
        steel.block({0, 0, 0}, {width, height, 0.04f});
        steel.tint = vec4(0.3f, 0.33f, 0.32f, 1);
        for (int i = 0; i < 6; ++i) {
            // Two sets of six slats, one counted down from the top and one up from the foot. The
            // upper set ends at height - 0.95 and the lower at 0.9, so the leaf must be over 1.85
            // high to keep them apart.
            const float y = height - 0.35f - 0.12f * static_cast<float>(i);
            steel.block({0.15f, y, 0.04f}, {width - 0.15f, y + 0.05f, 0.07f});
            steel.block({0.15f, 0.25f + 0.12f * static_cast<float>(i), 0.04f},
                        {width - 0.15f, 0.3f + 0.12f * static_cast<float>(i), 0.07f});
        }
        steel.tint = vec4(0.8f, 0.8f, 0.75f, 1);
        steel.block({width - 0.2f, height * 0.5f - 0.2f, 0.04f}, {width - 0.12f, height * 0.5f + 0.2f, 0.1f});
        return m.make(name, {width, height, 0.07f});
    });
}

const Prop& drawer(vec3 size) {
    const std::string name = sized("drawer", size);
    return kept(name, [&] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        // hx is half the width; the drawer is centred on x and z, stands on y 0 and has its front
        // towards +z.
        const float t = 0.04f, hx = size.x / 2;
        w.tint = vec4(0.7f, 0.66f, 0.6f, 1);
        w.block({-hx + t, 0, -size.z / 2}, {hx - t, t, size.z / 2});           // bottom
        w.block({-hx, 0, -size.z / 2}, {-hx + t, size.y * 0.8f, size.z / 2});  // sides
        w.block({hx - t, 0, -size.z / 2}, {hx, size.y * 0.8f, size.z / 2});
        w.block({-hx + t, 0, -size.z / 2}, {hx - t, size.y * 0.8f, -size.z / 2 + t});  // back
        w.tint = vec4(1.05f, 1.0f, 0.95f, 1);
        // Laps 0.03 past the box at both sides and below, which hides the gap round the drawer
        // when it is shut. The sides stop at 0.8 of the height, so only the front is full height.
        w.block({-hx - 0.03f, -0.03f, size.z / 2 - t}, {hx + 0.03f, size.y, size.z / 2 + 0.01f});  // front
        Geometry& metal = m[Surface::Rust];
        metal.block({-0.12f, size.y * 0.45f, size.z / 2},
                    {0.12f, size.y * 0.45f + 0.06f, size.z / 2 + 0.06f});
        return m.make(name, size);
    });
}

const Prop& carcass(const std::string& label, vec3 size, Surface s, int shelves) {
    // The surface is not part of the name, so the label has to tell apart two carcasses that
    // differ only in that.
    const std::string name = label + sized("", size) + std::to_string(shelves);
    return kept(name, [&] {
        Maker m;
        Geometry& g = m[s];
        const float t = 0.06f, hx = size.x / 2, hz = size.z / 2;
        g.block({-hx, 0, -hz}, {hx, size.y, -hz + t});  // back
        g.block({-hx, 0, -hz}, {-hx + t, size.y, hz});  // sides
        g.block({hx - t, 0, -hz}, {hx, size.y, hz});
        g.block({-hx, size.y - t, -hz}, {hx, size.y, hz});  // top
        g.block({-hx, 0, -hz}, {hx, 0.12f, hz});            // plinth and bottom
        g.block({-hx - 0.04f, size.y, -hz - 0.02f}, {hx + 0.04f, size.y + 0.08f, hz + 0.04f});  // moulding
        g.tint = vec4(0.55f, 0.52f, 0.5f, 1);  // inside, out of the light
        for (int i = 1; i <= shelves; ++i) {
            // Shelves split the height evenly: three in a carcass 2 high lie at 0.5, 1.0 and 1.5.
            // With none asked for, the loop does not run.
            const float y = size.y * static_cast<float>(i) / static_cast<float>(shelves + 1);
            g.block({-hx + t, y - 0.02f, -hz + t}, {hx - t, y + 0.02f, hz - 0.02f});
        }
        // Comes after the blocks so that it reaches all of them. The factor rises from 0.6 at the
        // floor through 0.8 halfway to 1 at the top; the clamp holds it at 1 for the moulding,
        // which stands above size.y.
        g.shade([h = size.y](vec3 p, vec3) {
            return vec4(vec3(0.6f + 0.4f * glm::clamp(p.y / h, 0.0f, 1.0f)), 1);
        });
        return m.make(name, size);
    });
}

const Prop& steelLeaf(float width, float height) {
    const std::string name = sized("steelleaf", {width, height, 0});
    return kept(name, [&] {
        Maker m;
        Geometry& steel = m[Surface::Steel];
        steel.tint = vec4(0.8f, 0.82f, 0.86f, 1);
        // The slab is centred on z 0 rather than lying in front of it, because the leaf has two
        // faces to show, and the straps go on both.
        steel.block({0, 0, -0.08f}, {width, height, 0.08f});
        // The straps and studs in the rust that the power's damp has brought out on them.
        Geometry& straps = m[Surface::Rust];
        straps.tint = vec4(0.7f, 0.7f, 0.72f, 1);
        for (float y : {0.4f, height * 0.5f, height - 0.4f})
            for (float side : {-1.0f, 1.0f})
                straps.block({0.05f, y - 0.06f, side > 0 ? 0.08f : -0.11f},
                             {width - 0.05f, y + 0.06f, side > 0 ? 0.11f : -0.08f});
        for (int i = 0; i < 8; ++i) {
            // Dividing by 7 puts the eight studs exactly from 0.3 to height - 0.3, first and last
            // included.
            const float y = 0.3f + (height - 0.6f) * static_cast<float>(i) / 7;
            straps.block({0.08f, y - 0.03f, 0.08f}, {0.14f, y + 0.03f, 0.12f});
            straps.block({width - 0.14f, y - 0.03f, 0.08f}, {width - 0.08f, y + 0.03f, 0.12f});
        }
        return m.make(name, {width, height, 0.22f});
    });
}

const Prop& bookcase(float width, float height) {
    const std::string name = sized("bookcase", {width, height, 0});
    return kept(name, [&] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float hx = width / 2, d = 0.25f;
        // The origin is in the middle of the spine and both sides are shelved alike, so after half
        // a turn the case fills the same place.
        w.block({-hx, 0, -0.03f}, {hx, height, 0.03f});  // the spine it turns on
        for (float side : {-1.0f, 1.0f}) {
            // z0 has to be the smaller on either side, as block is given the low corner first:
            // 0.03 to 0.25 in front, -0.25 to -0.03 behind.
            const float z0 = side > 0 ? 0.03f : -d, z1 = side > 0 ? d : -0.03f;
            w.block({-hx, 0, z0}, {-hx + 0.08f, height, z1});
            w.block({hx - 0.08f, 0, z0}, {hx, height, z1});
            const int rows = 5;
            for (int r = 0; r <= rows; ++r) {
                const float y = 0.1f + (height - 0.2f) * static_cast<float>(r) / rows;
                w.block({-hx, y - 0.04f, z0}, {hx, y + 0.04f, z1});
                // There are six boards but five rows of books; the top board carries none.
                if (r == rows) break;
                // Books of uneven height and colour, leaning here and there.
                Geometry& books = m[Surface::Cloth];
                float x = -hx + 0.1f;
                int k = 0;
                // Only a book's start is tested, so the row stops 0.2 short to leave room for the
                // last one's width. A case 0.3 wide or less gets no books.
                while (x < hx - 0.2f) {
                    // The side is mixed into the numbers for width and height, so front and back
                    // rows differ in outline, though the colours use k and r alone.
                    const float bw = 0.07f + 0.09f * lattice(k, r * 7 + (side > 0), 5);
                    const float bh = 0.45f + 0.25f * lattice(k, r * 7 + (side > 0), 9);
                    books.tint = vec4(0.45f + 0.5f * lattice(k, r, 11), 0.3f + 0.3f * lattice(k, r, 13),
                                      0.25f + 0.25f * lattice(k, r, 15), 1);
                    // The 0.01 taken off the width leaves a dark gap between neighbours, while x
                    // moves on by the whole bw.
                    books.block({x, y + 0.04f, side > 0 ? 0.05f : -d + 0.03f},
                                {x + bw - 0.01f, y + 0.04f + bh, side > 0 ? d - 0.03f : -0.05f});
                    x += bw;
                    ++k;
                }
            }
        }
        return m.make(name, {width, height, d * 2});
    });
}

const Prop& powerLamp() {
    return kept("powerlamp", [] {
        Maker m;
        Geometry& glow = m[Surface::LampGlow];
        glow.block({-0.12f, -0.12f, 0}, {0.12f, 0.12f, 0.16f});
        Geometry& iron = m[Surface::Rust];
        iron.block({-0.18f, -0.18f, 0}, {0.18f, 0.18f, 0.04f});
        // Three bars lie just in front of the glowing block, whose face is at 0.16, as a guard
        // across the light.
        for (float x : {-0.14f, 0.0f, 0.14f})
            iron.block({x - 0.015f, -0.15f, 0.16f}, {x + 0.015f, 0.15f, 0.19f});
        return m.make("powerlamp", {0.36f, 0.36f, 0.2f});
    });
}

const Prop& leverPlate() {
    return kept("leverplate", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.block({-0.25f, -0.5f, 0}, {0.25f, 0.5f, 0.06f});
        iron.tint = vec4(0.6f, 0.6f, 0.6f, 1);
        iron.block({-0.1f, -0.1f, 0.06f}, {0.1f, 0.1f, 0.16f});
        return m.make("leverplate", {0.5f, 1.0f, 0.16f});
    });
}

const Prop& leverArm() {
    return kept("leverarm", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.block({-0.04f, 0, -0.04f}, {0.04f, 0.8f, 0.04f});
        Geometry& grip = m[Surface::Wood];
        // Wraps the arm from 0.6 up and runs 0.1 past its end, so the iron does not show at the
        // tip.
        grip.block({-0.07f, 0.6f, -0.07f}, {0.07f, 0.9f, 0.07f});
        return m.make("leverarm", {0.14f, 0.9f, 0.14f});
    });
}

const Prop& switchBox() {
    return kept("switchbox", [] {
        Maker m;
        Geometry& box = m[Surface::Rust];
        box.tint = vec4(0.45f, 0.45f, 0.4f, 1);
        box.block({-0.35f, -0.45f, 0}, {0.35f, 0.45f, 0.25f});
        box.tint = vec4(0.9f, 0.85f, 0.6f, 1);  // a warning plate, painted once
        box.block({-0.2f, 0.25f, 0.25f}, {0.2f, 0.38f, 0.26f});
        Geometry& cable = m[Surface::Beam];
        // The cable climbs to 2.5, but the size given below counts the box alone.
        cable.block({-0.05f, 0.45f, 0.08f}, {0.05f, 2.5f, 0.16f});
        return m.make("switchbox", {0.7f, 0.9f, 0.26f});
    });
}

const Prop& switchHandle() {
    return kept("switchhandle", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.block({-0.03f, -0.03f, 0}, {0.03f, 0.03f, 0.2f});
        Geometry& grip = m[Surface::Cloth];
        grip.tint = vec4(0.25f, 0.1f, 0.08f, 1);
        // Starts 0.02 before the stem ends, so no gap shows between them.
        grip.block({-0.18f, -0.05f, 0.18f}, {0.18f, 0.05f, 0.28f});
        return m.make("switchhandle", {0.36f, 0.1f, 0.28f});
    });
}

const Prop& wallCog() {
    return kept("wallcog", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        const int teeth = 12;
        for (int i = 0; i < teeth; ++i) {
            const float a = static_cast<float>(i) / teeth * 6.2832f;
            const vec3 dir(std::cos(a), std::sin(a), 0);
            // Each tooth is turned by its own angle to point straight out from the hub: the
            // fourth, i = 3, stands at the top.
            iron.box(dir * 0.45f + vec3(0, 0, 0.08f), vec3(0.14f, 0.14f, 0.14f),
                     glm::angleAxis(a, vec3(0, 0, 1)));
        }
        // With a radius larger than its length, the bar serves as the wheel's disc, and the
        // narrower one below continues it as the hub.
        bar(iron, {0, 0, 0}, {0, 0, 0.16f}, 0.42f);
        iron.tint = vec4(0.5f, 0.5f, 0.5f, 1);
        bar(iron, {0, 0, 0.16f}, {0, 0, 0.26f}, 0.1f);
        return m.make("wallcog", {1.1f, 1.1f, 0.26f});
    });
}

}  // namespace nl::art::doors
