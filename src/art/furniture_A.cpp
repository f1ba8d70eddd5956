/*
 * Builds household props in code from boxes and swept round sections. A prop function gives kept a
 * name and a builder that captures nothing; the builder takes one Geometry per surface from a
 * Maker, fills it, and passes the name and size to make. Tint is running state: it is set before
 * the shapes it colours and holds until changed. The darkening towards the floor runs after the
 * last shape on its surface. Sizes are typed apart from the shapes, so a change to one has to be
 * carried to the other.
 */
#include "art/furniture_A.h"
#include "art/prop_maker.h"

#include <cmath>
#include <deque>
#include <map>
#include <string>

#include "art/geometry.h"
#include "art/noise.h"

namespace nl::art {

namespace {

constexpr float kTurn = 6.2832f;

// Points start on +x and step evenly by angle without repeating the first at the end: 8 sides give
// steps of 45 degrees, the last point at 315. A count of zero gives an empty outline.
std::vector<vec2> round(float radius, int sides) {
    std::vector<vec2> o;
    for (int i = 0; i < sides; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(sides) * kTurn;
        o.push_back({std::cos(a) * radius, std::sin(a) * radius});
    }
    return o;
}

// Drums and pipes: a round section swept from a to b.
void drum(Geometry& g, vec3 a, vec3 b, float radius, int sides = 14) {
    // The two ends must differ, since a zero length cannot be normalised.
    const vec3 axis = glm::normalize(b - a);
    // The up vector must not run along the axis, or the outline has no defined turn. Past 0.9,
    // within about 26 degrees of upright, z takes over from y: the boiler's shell uses z, the
    // barrel lying along x keeps y.
    const vec3 up = std::abs(axis.y) > 0.9f ? vec3(0, 0, 1) : vec3(0, 1, 0);
    g.extrude(round(radius, sides), a, b, up);
}

// The ramp runs from 0.55 at the floor to 1 at height and is clamped beyond both. With the
// boiler's 5.5, a point at 2.75 gets 0.775. Height is a divisor and must not be zero.
void darkerBelow(Geometry& g, float height) {
    g.shade([height](vec3 p, vec3) {
        return vec4(vec3(0.55f + 0.45f * glm::clamp(p.y / height, 0.0f, 1.0f)), 1);
    });
}

}  // namespace

// The builder holds its reference to the iron while it asks for another surface, then goes on
// adding iron, so references from Maker have to stay valid across such calls.
const Prop& boiler() {
    return kept("boiler", [] {
        Maker m;
        Geometry& brick = m[Surface::Brick];
        brick.tint = vec4(0.55f, 0.4f, 0.35f, 1);
        brick.block({-1.6f, 0, -1.4f}, {1.6f, 0.9f, 1.4f});
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.5f, 0.45f, 0.42f, 1);
        drum(iron, {0, 0.9f, 0}, {0, 4.2f, 0}, 1.25f, 18);
        iron.tint = vec4(0.35f, 0.32f, 0.3f, 1);
        drum(iron, {0, 4.2f, 0}, {0, 4.5f, 0}, 1.05f, 18);                                      // the crown
        for (float y : {1.6f, 2.6f, 3.6f}) drum(iron, {0, y, 0}, {0, y + 0.08f, 0}, 1.3f, 18);  // its bands
        // The fire door, glowing at its seams.
        iron.tint = vec4(0.25f, 0.22f, 0.2f, 1);
        iron.block({-0.5f, 1.1f, 1.15f}, {0.5f, 2.0f, 1.4f});
        Geometry& fire = m[Surface::LampGlow];
        fire.tint = vec4(1.0f, 0.45f, 0.15f, 1);
        fire.block({-0.45f, 1.12f, 1.4f}, {0.45f, 1.18f, 1.42f});
        // Flue and pipes into the wall behind.
        iron.tint = vec4(0.4f, 0.36f, 0.33f, 1);
        drum(iron, {0, 4.5f, 0}, {0, 5.5f, 0}, 0.3f);
        // The level run starts on the axis of the upright flue, which buries the joint. The two
        // thin pipes likewise start inside the shell: at x 0.8 its back is near z -0.96, and they
        // begin at -0.6.
        drum(iron, {0, 5.3f, 0}, {0, 5.3f, -1.5f}, 0.3f);
        drum(iron, {0.8f, 3.2f, -0.6f}, {0.8f, 3.2f, -1.5f}, 0.12f, 8);
        drum(iron, {-0.8f, 2.2f, -0.6f}, {-0.8f, 2.2f, -1.5f}, 0.12f, 8);
        iron.block({-1.0f, 2.7f, 1.1f}, {-0.6f, 3.1f, 1.3f});  // a gauge
        darkerBelow(iron, 5.5f);
        return m.make("boiler", {3.2f, 5.5f, 2.9f});
    });
}

const Prop& wineRack() {
    return kept("winerack", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 3.0f, H = 3.6f, D = 0.9f;
        w.tint = vec4(0.6f, 0.5f, 0.42f, 1);
        // The bound is inclusive because seven uprights close six columns, at x -1.5 to 1.5 in
        // steps of 0.5. The boards are counted the same way.
        for (int i = 0; i <= 6; ++i) {
            const float x = -W / 2 + W * static_cast<float>(i) / 6;
            w.block({x - 0.05f, 0, -D / 2}, {x + 0.05f, H, D / 2});
        }
        for (int j = 0; j <= 6; ++j) {
            const float y = H * static_cast<float>(j) / 6;
            w.block({-W / 2, y, -D / 2}, {W / 2, y + 0.06f, D / 2});
        }
        // Bottles lying with their necks out, most of them still full: dark green glass, some with a
        // label left on, the foil over each cork dull red or tarnished gold.
        Geometry& glass = m[Surface::Glass];
        Geometry& label = m[Surface::Cloth];
        label.tint = vec4(0.8f, 0.75f, 0.6f, 1);
        const float back = -D / 2 + 0.05f, shoulder = D / 2 - 0.2f, lip = D / 2 + 0.04f;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                // Under 0.2 the hole stays empty. The last argument differs between the draws for
                // presence, shade of green, foil and label, so that one does not follow from
                // another.
                if (lattice(i, j, 31) < 0.2f) continue;
                const float x = -W / 2 + W * (static_cast<float>(i) + 0.5f) / 6;
                // The extra 0.03 is half a board's thickness: the bottom hole runs from 0.06 to
                // 0.6, and its middle is 0.33.
                const float y = H * (static_cast<float>(j) + 0.5f) / 6 + 0.03f;
                // Green enough to read as glass in a cellar's dim light, from the necks or the punts.
                glass.tint = vec4(vec3(0.28f, 0.5f, 0.3f) * (0.75f + 0.5f * lattice(i, j, 33)), 1);
                drum(glass, {x, y, back}, {x, y, shoulder}, 0.12f, 8);
                drum(glass, {x, y, shoulder}, {x, y, shoulder + 0.07f}, 0.08f, 8);
                drum(glass, {x, y, shoulder + 0.07f}, {x, y, lip - 0.08f}, 0.04f, 6);
                glass.tint =
                    lattice(i, j, 35) < 0.5f ? vec4(0.5f, 0.12f, 0.1f, 1) : vec4(0.66f, 0.55f, 0.3f, 1);
                // The foil overlaps the end of the neck by 0.01 and is wider, 0.055 against 0.04,
                // so no glass shows through it. The tint it leaves behind is replaced at the top
                // of the next bottle.
                drum(glass, {x, y, lip - 0.09f}, {x, y, lip}, 0.055f, 6);
                if (lattice(i, j, 7) < 0.5f) drum(label, {x, y, -0.05f}, {x, y, 0.12f}, 0.125f, 8);
            }
        darkerBelow(w, H);
        return m.make("winerack", {W + 0.1f, H + 0.06f, D});
    });
}

const Prop& barrel() {
    return kept("barrel", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.75f, 0.55f, 0.4f, 1);
        // Three drums end to end stand in for the bulge of the staves. The axis is at 0.75, so the
        // belly of radius 0.72 and the hoops of 0.74 both clear the floor and the cradle carries
        // the weight.
        drum(w, {-0.8f, 0.75f, 0}, {-0.65f, 0.75f, 0}, 0.6f);
        drum(w, {-0.65f, 0.75f, 0}, {0.65f, 0.75f, 0}, 0.72f);
        drum(w, {0.65f, 0.75f, 0}, {0.8f, 0.75f, 0}, 0.6f);
        Geometry& iron = m[Surface::Rust];
        // The second hoop starts at 0.42 so that, being 0.08 wide, it ends at 0.5 and mirrors the
        // first.
        for (float x : {-0.5f, 0.42f}) drum(iron, {x, 0.75f, 0}, {x + 0.08f, 0.75f, 0}, 0.74f);
        w.tint = vec4(0.45f, 0.38f, 0.32f, 1);
        for (float x : {-0.5f, 0.5f}) w.block({x - 0.12f, 0, -0.7f}, {x + 0.12f, 0.2f, 0.7f});  // the cradle
        return m.make("barrel", {1.6f, 1.5f, 1.5f});
    });
}

const Prop& tank() {
    return kept("tank", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        const float W = 4.0f, D = 2.6f, H = 2.8f, legs = 1.2f;
        for (float x : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f})
                iron.block({x * (W / 2 - 0.2f) - 0.12f, 0, z * (D / 2 - 0.2f) - 0.12f},
                           {x * (W / 2 - 0.2f) + 0.12f, legs, z * (D / 2 - 0.2f) + 0.12f});
        iron.tint = vec4(0.6f, 0.5f, 0.42f, 1);
        iron.block({-W / 2, legs, -D / 2}, {W / 2, legs + H, D / 2});
        // Riveted seams.
        iron.tint = vec4(0.4f, 0.33f, 0.28f, 1);
        for (float x : {-W / 6, W / 6})
            iron.block({x - 0.05f, legs, D / 2}, {x + 0.05f, legs + H, D / 2 + 0.05f});
        iron.block({-W / 2, legs + H / 2 - 0.05f, D / 2}, {W / 2, legs + H / 2 + 0.05f, D / 2 + 0.05f});
        iron.block({-W / 2 - 0.05f, legs + H, -D / 2 - 0.05f},
                   {W / 2 + 0.05f, legs + H + 0.1f, D / 2 + 0.05f});
        // The float's housing and the socket its hand wheel turns in.
        iron.block({0.5f, legs + H + 0.1f, -0.5f}, {1.4f, legs + H + 0.7f, 0.4f});
        drum(iron, {-0.9f, legs + 1.2f, D / 2}, {-0.9f, legs + 1.2f, D / 2 + 0.35f}, 0.14f, 8);
        // The pipe starts 0.3 above the tank's underside, so its top end is hidden inside, and
        // stops 0.1 short of the floor.
        drum(iron, {-W / 2 + 0.3f, legs + 0.3f, 0}, {-W / 2 + 0.3f, 0.1f, 0}, 0.15f, 8);  // outlet pipe
        darkerBelow(iron, legs + H);
        return m.make("tank", {W + 0.1f, legs + H + 0.7f, D + 0.4f});
    });
}

const Prop& shelves() {
    return kept("shelves", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 2.8f, H = 3.4f, D = 0.7f;
        w.tint = vec4(0.65f, 0.6f, 0.55f, 1);
        for (float x : {-W / 2, W / 2 - 0.1f}) w.block({x, 0, -D / 2}, {x + 0.1f, H, D / 2});
        for (float y : {0.25f, 1.1f, 1.95f, 2.8f}) w.block({-W / 2, y, -D / 2}, {W / 2, y + 0.06f, D / 2});
        // Jars and tins, a few gone.
        Geometry& tin = m[Surface::Rust];
        Geometry& jar = m[Surface::Moonlight];
        jar.tint = vec4(0.35f, 0.4f, 0.3f, 1);
        int k = 0;
        // These heights are the shelf heights plus the board's 0.06, and must move with them. The
        // counter k runs on from shelf to shelf and counts gaps too, so the rows differ.
        for (float y : {0.31f, 1.16f, 2.01f, 2.86f})
            for (float x = -W / 2 + 0.35f; x < W / 2 - 0.3f; x += 0.42f, ++k) {
                // One draw decides both presence and kind: below 0.25 nothing stands here, from
                // there to 0.6 a tin, above that a jar.
                const float r = lattice(k, 3, 19);
                if (r < 0.25f) continue;
                Geometry& g = r < 0.6f ? tin : jar;
                const float h = 0.3f + 0.25f * lattice(k, 5, 23);
                drum(g, {x, y, 0}, {x, y + h, 0}, 0.12f, 8);
            }
        darkerBelow(w, H);
        return m.make("shelves", {W, H + 0.06f, D});
    });
}

const Prop& coalHeap() {
    return kept("coalheap", [] {
        Maker m;
        Geometry& coal = m[Surface::Stone];
        // Lumps piled up to the wall and spilling out from it.
        for (int i = 0; i < 70; ++i) {
            const float u = lattice(i, 1, 41) - 0.5f, v = lattice(i, 2, 43);
            const float x = u * 3.6f, z = -0.9f + v * 1.9f;
            // The heap is highest at the wall and falls to nothing at its front, and to 0.3 of its
            // height at the sides. With u 0.25 and v 0.5 the height is 1.5 * 0.5 * 0.65, about
            // 0.49.
            const float y = std::max(0.0f, 1.5f * (1 - v) * (1 - std::abs(u) * 1.4f));
            const float s = 0.35f + 0.35f * lattice(i, 3, 47);
            coal.tint = vec4(vec3(0.12f + 0.08f * lattice(i, 4, 53)), 1);
            coal.box({x, y + s * 0.3f, z}, vec3(s, s * 0.7f, s),
                     eulerToQuat({lattice(i, 5, 59) * 60, lattice(i, 6, 61) * 180, lattice(i, 7, 67) * 60}));
        }
        return m.make("coalheap", {3.8f, 1.8f, 2.0f});
    });
}

const Prop& trunk() {
    return kept("trunk", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        const float W = 2.0f, D = 1.1f, H = 1.0f;
        w.tint = vec4(0.55f, 0.42f, 0.32f, 1);
        w.block({-W / 2, 0, -D / 2}, {W / 2, H, D / 2});
        // The lid is a whole drum centred on the top face, its lower half hidden in the body. The
        // upper half adds D / 2, which gives the 1.55 used for the shading and the size.
        drum(w, {-W / 2, H, 0}, {W / 2, H, 0}, D / 2, 12);  // the domed lid
        Geometry& iron = m[Surface::Rust];
        for (float x : {-W / 2 + 0.25f, 0.0f, W / 2 - 0.3f}) {
            iron.block({x, 0, -D / 2 - 0.02f}, {x + 0.08f, H, D / 2 + 0.02f});
            drum(iron, {x, H, 0}, {x + 0.08f, H, 0}, D / 2 + 0.02f, 12);
        }
        iron.block({-0.12f, H - 0.3f, D / 2}, {0.12f, H, D / 2 + 0.05f});  // the hasp
        darkerBelow(w, H + D / 2);
        return m.make("trunk", {W, H + D / 2, D + 0.04f});
    });
}

const Prop& sacks() {
    return kept("sacks", [] {
        Maker m;
        Geometry& cloth = m[Surface::Cloth];
        // Hessian sacks lying on their sides, slumped flat under their own weight, the neck of each
        // gathered and tied; the last few thrown on top of the others.
        for (int i = 0; i < 9; ++i) {
            const bool upper = i > 5;
            const float x = (lattice(i, 1, 71) - 0.5f) * (upper ? 1.4f : 2.4f);
            const float z = (lattice(i, 2, 73) - 0.5f) * (upper ? 0.5f : 1.2f);
            const float s = 0.8f + 0.35f * lattice(i, 3, 79), r = s * 0.4f;
            const float y = upper ? r * 1.05f : 0;
            const float yaw = lattice(i, 6, 97) * kTurn;
            const vec3 along(std::cos(yaw), 0, std::sin(yaw));
            std::vector<vec2> slumped = round(r, 10);
            // Lifting the outline by r puts its underside at about zero before it is flattened, so
            // the sack rests on y instead of straddling it. With r 0.4 it comes out 0.88 wide and
            // just under 0.5 tall.
            for (vec2& p : slumped) p = {p.x * 1.1f, (p.y + r) * 0.62f};
            cloth.tint = vec4(vec3(0.56f, 0.47f, 0.33f) * (0.8f + 0.35f * lattice(i, 4, 83)), 1);
            const vec3 a = vec3(x, y, z) - along * (s * 0.5f), b = vec3(x, y, z) + along * (s * 0.5f);
            cloth.extrude(slumped, a, b);
            const vec3 neck = b + vec3(0, r * 0.62f, 0);
            drum(cloth, neck - along * 0.04f, neck + along * 0.16f - vec3(0, r * 0.3f, 0), r * 0.32f, 6);
            cloth.tint = vec4(0.3f, 0.25f, 0.18f, 1);  // the twine round the neck
            drum(cloth, neck + along * 0.06f - vec3(0, r * 0.12f, 0),
                 neck + along * 0.1f - vec3(0, r * 0.15f, 0), r * 0.27f, 6);
        }
        return m.make("sacks", {3.4f, 1.6f, 2.0f});
    });
}

const Prop& strongbox() {
    return kept("strongbox", [] {
        Maker m;
        Geometry& steel = m[Surface::Rust];
        steel.tint = vec4(0.4f, 0.42f, 0.45f, 1);
        for (float x : {-0.7f, 0.6f}) steel.block({x, 0, -0.5f}, {x + 0.1f, 0.4f, 0.5f});
        steel.block({-0.8f, 0.4f, -0.55f}, {0.8f, 1.6f, 0.55f});
        steel.tint = vec4(0.7f, 0.6f, 0.35f, 1);  // a brass dial
        // The dial starts on the front face at z 0.55 and stands out to 0.65, which with the back
        // at -0.55 makes the depth of 1.2.
        drum(steel, {0.3f, 1.0f, 0.55f}, {0.3f, 1.0f, 0.65f}, 0.15f, 10);
        steel.block({-0.5f, 0.9f, 0.55f}, {-0.2f, 1.1f, 0.62f});
        return m.make("strongbox", {1.6f, 1.6f, 1.2f});
    });
}

}  // namespace nl::art
