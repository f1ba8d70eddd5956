/*
 * Builds furniture and yard props in code, as boxes and extruded outlines sorted by surface. A
 * prop function passes kept a name and a captureless builder; the builder fills the Geometry of
 * each surface it needs from a Maker, and make closes the prop with a name and a size. Helpers add
 * to the Geometry they are given in whatever tint it holds, so colour is set before the call.
 * Asking a Maker for the same surface twice continues the same Geometry. Floor shading therefore
 * comes after the last shape on that surface, whichever reference added it.
 */
#include "art/furniture_B.h"
#include "art/prop_maker.h"

#include <cmath>
#include <deque>
#include <map>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "art/geometry.h"
#include "art/noise.h"

namespace nl::art {

namespace {

// Brightness climbs from 0.55 at the floor to 1 at height and stays there above it. The range
// passes 1.75, so its flue, which runs on to 4.6, is at full brightness from the hob up. Height is
// a divisor and must not be zero.
void groundShade(Geometry& g, float height) {
    g.shade([height](vec3 p, vec3) {
        return vec4(vec3(0.55f + 0.45f * glm::clamp(p.y / height, 0.0f, 1.0f)), 1);
    });
}

// An upright n-sided post or drum of radius r from y0 to y1, centred on (x, z).
void drum(Geometry& g, vec3 base, float r, float height, int n = 10) {
    // The ring is lifted by r and the sweep starts r behind the base; the two cancel and centre
    // the post. For a hob plate at z 0.05 with r 0.22, the outline runs 0 to 0.44 from a start of
    // -0.17, and so covers -0.17 to 0.27. Changing one offset alone shifts the post.
    std::vector<vec2> ring;
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(n) * 6.2832f;
        ring.push_back({std::cos(a) * r, std::sin(a) * r + r});
    }
    // The outline is swept along its own y, so lay it on its side: a sweep straight up.
    g.extrude(ring, base - vec3(0, 0, r), base - vec3(0, 0, r) + vec3(0, height, 0), vec3(0, 0, 1));
}

// A round outline of radius r about the middle, for a plate or a lid.
std::vector<vec2> disc(float r, int n = 16) {
    // Unlike the ring in drum, this one is centred on zero, so the start and end points of the
    // sweep are the centres of the plate's two faces.
    std::vector<vec2> ring;
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(n) * 6.2832f;
        ring.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return ring;
}

// A wheel or a drum lying along x, centred on c.
void axle(Geometry& g, vec3 c, float r, float width, int n = 12) {
    std::vector<vec2> ring;
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(n) * 6.2832f;
        ring.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    // The sweep runs half the width to either side of c, so a wheel built at the origin can be
    // turned about its own middle before it is placed.
    g.extrude(ring, c - vec3(width / 2, 0, 0), c + vec3(width / 2, 0, 0));
}

// Four square legs under a top of w by d, each `size` thick.
void legs(Geometry& g, float w, float d, float height, float size, float inset) {
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            // Inset is measured to the leg's centre, not its outer face, so it should be at least
            // half of size to keep the leg under the top. For the kitchen table, 3.6 wide with
            // inset 0.2 and size 0.16, the centre is at 1.6 and the outer face at 1.68, inside the
            // edge at 1.8.
            const float cx = x * (w / 2 - inset), cz = z * (d / 2 - inset);
            g.block({cx - size / 2, 0, cz - size / 2}, {cx + size / 2, height, cz + size / 2});
        }
}

// A row of jars and tins along a shelf, each a slightly different height and colour.
void jars(Maker& m, float x0, float x1, float y, float z, unsigned seed) {
    // Both surfaces are taken from the Maker here, so repeated calls pile up in the same two
    // Geometries, and the tint left on them afterwards is that of the last jar or tin.
    Geometry& glass = m[Surface::Tile];
    Geometry& tin = m[Surface::Rust];
    int i = 0;
    // The margin of 0.15 keeps a jar's half width of 0.11 inside both ends, and the step of 0.32
    // leaves 0.1 between neighbours. A run no longer than 0.3 gets no jars. From -1.4 to 1.4 there
    // are eight, the last at 0.99.
    for (float x = x0 + 0.15f; x < x1 - 0.15f; x += 0.32f, ++i) {
        // The middle argument separates the draws for height, brightness and kind, while seed
        // changes the whole row. Heights stay between 0.25 and 0.5, which the shelf above has to
        // clear.
        const float h = 0.25f + 0.25f * lattice(i, 1, seed), k = 0.6f + 0.4f * lattice(i, 2, seed);
        Geometry& g = lattice(i, 3, seed) > 0.5f ? glass : tin;
        g.tint = vec4(k, k * 0.95f, k * 0.8f, 1);
        g.block({x - 0.11f, y, z - 0.11f}, {x + 0.11f, y + h, z + 0.11f});
    }
}

}  // namespace

// --- Kitchen and pantry ---------------------------------------------------------------------------

const Prop& range() {
    return kept("range", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        const float W = 2.6f, H = 1.75f, D = 1.1f;
        iron.tint = vec4(0.45f, 0.42f, 0.4f, 1);
        iron.block({-W / 2, 0.1f, -D / 2}, {W / 2, H, D / 2});
        iron.tint = vec4(0.3f, 0.28f, 0.27f, 1);
        iron.block({-W / 2 - 0.06f, H, -D / 2 - 0.03f}, {W / 2 + 0.06f, H + 0.08f, D / 2 + 0.06f});  // hob
        // The plates start at H + 0.08, the top of the hob slab, and share its dark tint because
        // they are added before the tint changes.
        for (float x : {-0.7f, 0.0f, 0.7f}) drum(iron, {x, H + 0.08f, 0.05f}, 0.22f, 0.03f, 12);     // plates
        // Two oven doors and a fire door, each with a brass catch.
        iron.tint = vec4(0.6f, 0.55f, 0.5f, 1);
        iron.block({-1.15f, 0.35f, D / 2}, {-0.1f, 1.45f, D / 2 + 0.05f});
        iron.block({0.1f, 0.35f, D / 2}, {1.15f, 1.45f, D / 2 + 0.05f});
        Geometry& trim = m[Surface::Trim];
        trim.tint = vec4(0.85f, 0.7f, 0.35f, 1);
        // The catches sit near the right edge of their doors, which end at -0.1 and 1.15. They
        // start at D / 2 + 0.05, the doors' front face, so a thicker door means moving them too.
        for (float x : {-0.3f, 0.9f})
            trim.block({x, 0.85f, D / 2 + 0.05f}, {x + 0.12f, 0.95f, D / 2 + 0.12f});
        trim.block({-W / 2, 1.55f, D / 2 + 0.05f}, {W / 2, 1.6f, D / 2 + 0.1f});  // the towel rail
        // The flue climbs the wall behind.
        iron.tint = vec4(0.35f, 0.33f, 0.32f, 1);
        iron.block({-0.3f, H + 0.08f, -D / 2}, {0.3f, 4.6f, -D / 2 + 0.5f});
        Geometry& cloth = m[Surface::Cloth];
        cloth.tint = vec4(0.7f, 0.66f, 0.55f, 1);
        // The towel's back touches the rail's front at D / 2 + 0.1 and its top is level with the
        // rail's at 1.6, so it looks hung from it.
        cloth.block({0.4f, 1.2f, D / 2 + 0.1f}, {0.8f, 1.6f, D / 2 + 0.13f});  // a tea towel
        groundShade(iron, H);
        // The height given here stops just above the hob and leaves the flue out.
        return m.make("range", {W + 0.12f, H + 0.1f, D + 0.1f});
    });
}

const Prop& sinkUnit() {
    return kept("sink", [] {
        Maker m;
        const float W = 2.6f, H = 1.5f, D = 0.8f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.75f, 0.72f, 0.62f, 1);
        w.block({-W / 2, 0, -D / 2}, {W / 2, H - 0.3f, D / 2});
        w.tint = vec4(0.9f, 0.86f, 0.75f, 1);
        for (float x : {-W / 2 + 0.1f, 0.05f})
            w.block({x, 0.15f, D / 2}, {x + 1.1f, H - 0.45f, D / 2 + 0.04f});
        // The stone trough, its inside dark and wet.
        Geometry& stone = m[Surface::Stone];
        stone.tint = vec4(0.85f, 0.85f, 0.8f, 1);
        // A block cannot be hollowed, so the trough is put together from a floor, two ends, a
        // front and the splashback, which doubles as its back wall.
        stone.block({-W / 2, H - 0.3f, -D / 2}, {W / 2, H - 0.2f, D / 2});
        stone.block({-W / 2, H - 0.2f, -D / 2}, {-W / 2 + 0.12f, H, D / 2});
        stone.block({W / 2 - 0.12f, H - 0.2f, -D / 2}, {W / 2, H, D / 2});
        stone.block({-W / 2, H - 0.2f, D / 2 - 0.12f}, {W / 2, H, D / 2});
        stone.block({-W / 2, H - 0.2f, -D / 2}, {W / 2, H + 0.4f, -D / 2 + 0.1f});  // the splashback
        Geometry& water = m[Surface::Water];
        // The water fills the space between the inner faces of the trough and starts on its floor
        // at 1.3. Its surface at 1.38 lies 0.12 below the rim. A change to the wall thickness of
        // 0.12 or the splashback's 0.1 has to be made here as well.
        water.block({-W / 2 + 0.12f, H - 0.2f, -D / 2 + 0.1f}, {W / 2 - 0.12f, H - 0.12f, D / 2 - 0.12f});
        Geometry& tap = m[Surface::Rust];
        // The riser stands against the front of the splashback, whose face is at -D / 2 + 0.1, and
        // the spout reaches forward from it over the water.
        tap.block({-0.05f, H, -D / 2 + 0.1f}, {0.05f, H + 0.7f, -D / 2 + 0.2f});
        tap.block({-0.05f, H + 0.6f, -D / 2 + 0.1f}, {0.05f, H + 0.7f, -D / 2 + 0.5f});
        tap.block({-0.15f, H + 0.72f, -D / 2 + 0.12f}, {0.15f, H + 0.78f, -D / 2 + 0.18f});
        groundShade(w, H);
        return m.make("sink", {W, H, D});
    });
}

const Prop& dresser() {
    return kept("dresser", [] {
        Maker m;
        const float W = 3.2f, D = 1.0f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.8f, 0.65f, 0.5f, 1);
        w.block({-W / 2, 0, -D / 2}, {W / 2, 1.5f, D / 2});                             // the cupboards
        w.block({-W / 2 - 0.05f, 1.5f, -D / 2}, {W / 2 + 0.05f, 1.6f, D / 2 + 0.05f});  // the worktop
        w.block({-W / 2, 1.6f, -D / 2}, {W / 2, 4.2f, -D / 2 + 0.08f});                 // the back
        for (float x : {-W / 2, W / 2 - 0.08f}) w.block({x, 1.6f, -D / 2}, {x + 0.08f, 4.2f, -D / 2 + 0.45f});
        w.block({-W / 2 - 0.05f, 4.2f, -D / 2}, {W / 2 + 0.05f, 4.35f, -D / 2 + 0.55f});
        for (float y : {2.4f, 3.3f}) w.block({-W / 2, y, -D / 2}, {W / 2, y + 0.06f, -D / 2 + 0.45f});
        w.tint = vec4(0.95f, 0.8f, 0.62f, 1);
        // The offsets of 0.05 and 0.95 leave 0.1 between the doors and centre the three of them,
        // from -1.45 to 1.45.
        for (float x : {-1.5f, -0.5f, 0.5f})
            w.block({x + 0.05f, 0.15f, D / 2}, {x + 0.95f, 1.35f, D / 2 + 0.04f});
        // Plates stood on edge along the shelves, a few gone: a glazed rim round a cream well, the
        // rims of an odd lot, willow blue, faded green and a brown band.
        Geometry& plates = m[Surface::Glass];
        const vec4 glazes[] = {{0.3f, 0.38f, 0.6f, 1}, {0.42f, 0.52f, 0.4f, 1}, {0.5f, 0.36f, 0.24f, 1}};
        int i = 0;
        // These are the shelf heights 2.4 and 3.3 plus the board's 0.06. The counter i moves on
        // past empty places and is not reset for the second shelf, so the two rows get different
        // gaps and glazes.
        for (float y : {2.46f, 3.36f})
            for (float x = -W / 2 + 0.3f; x < W / 2 - 0.3f; x += 0.42f, ++i)
                if (lattice(i, 0, 31) > 0.2f) {
                    // Raising the centre by 0.18, the radius of the rim, stands the plate on the
                    // shelf. The 0.12 in z leaves the plate's back 0.02 clear of the dresser's
                    // back board.
                    const vec3 middle(x, y + 0.18f, -D / 2 + 0.12f);
                    // The draw is scaled to 0, 1 or 2: 0.7 gives 2.1 and so the third glaze. The
                    // remainder keeps a draw of exactly 1 inside the array, by turning 3 into 0.
                    plates.tint = glazes[static_cast<int>(lattice(i, 1, 31) * 3) % 3];
                    plates.extrude(disc(0.18f), middle - vec3(0, 0, 0.02f), middle + vec3(0, 0, 0.02f));
                    plates.tint = vec4(0.9f, 0.87f, 0.78f, 1);
                    // The well is swept from the middle of the plate to 0.026, just past the rim's
                    // face at 0.02. Ending both on the same plane would make them flicker against
                    // each other.
                    plates.extrude(disc(0.13f), middle, middle + vec3(0, 0, 0.026f));
                }
        Geometry& metal = m[Surface::Rust];
        for (float x : {-1.05f, -0.05f, 0.95f})
            metal.block({x - 0.04f, 0.75f, D / 2 + 0.04f}, {x + 0.04f, 0.9f, D / 2 + 0.09f});
        groundShade(w, 4.35f);
        return m.make("dresser", {W + 0.1f, 4.35f, D + 0.1f});
    });
}

const Prop& kitchenTable() {
    return kept("kitchentable", [] {
        Maker m;
        const float W = 3.6f, H = 1.4f, D = 1.8f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.95f, 0.88f, 0.72f, 1);  // scrubbed pale
        w.block({-W / 2, H - 0.12f, -D / 2}, {W / 2, H, D / 2});
        w.tint = vec4(0.7f, 0.6f, 0.48f, 1);
        // The apron is set in 0.15 from the edge and hangs from the underside of the top. The legs
        // that follow take its darker tint and stop at that same underside.
        w.block({-W / 2 + 0.15f, H - 0.35f, -D / 2 + 0.15f}, {W / 2 - 0.15f, H - 0.12f, D / 2 - 0.15f});
        legs(w, W, D, H - 0.12f, 0.16f, 0.2f);
        groundShade(w, H);
        return m.make("kitchentable", {W, H, D});
    });
}

const Prop& microwave() {
    return kept("microwave", [] {
        Maker m;
        // White enamelled tin, the one new thing in the kitchen: a glass door in a grey frame, a bar
        // of a handle, and the green face of the clock beside it. Through the glass the oven is
        // seen inside, enamelled pale, for what stands on its plate to show against it.
        Geometry& tin = m[Surface::Trim];
        tin.tint = vec4(0.95f, 0.94f, 0.9f, 1);
        // Two opposite corners of the cavity. The casing, the enamelled floor, the door frame and
        // the pane are measured from them, but some of the frame's numbers, such as 0.1 and 0.45,
        // are typed out again and must be kept in step.
        constexpr vec3 lo{-0.41f, 0.1f, -0.3f}, hi{0.12f, 0.45f, 0.35f};  // the oven inside
        // Five slabs enclose the cavity: floor, top, left, right and back. The front stays open so
        // that the inside can be seen through the pane. The right slab, from 0.12 to 0.5, is wide
        // enough to carry the clock and knobs beside the door.
        tin.block({-0.5f, 0, -0.35f}, {0.5f, lo.y, 0.35f});
        tin.block({-0.5f, hi.y, -0.35f}, {0.5f, 0.55f, 0.35f});
        tin.block({-0.5f, lo.y, -0.35f}, {lo.x, hi.y, 0.35f});
        tin.block({hi.x, lo.y, -0.35f}, {0.5f, hi.y, 0.35f});
        tin.block({lo.x, lo.y, -0.35f}, {hi.x, hi.y, lo.z});
        tin.tint = vec4(0.7f, 0.68f, 0.62f, 1);  // the enamel inside, greyed by the dark in it
        // A skin 0.005 thick laid over the casing's floor gives it a colour of its own without
        // sharing a plane with it. It stops 0.01 short of the front opening.
        tin.block({lo.x, lo.y, lo.z}, {hi.x, lo.y + 0.005f, hi.z - 0.01f});
        // The door: its frame round the glass, the handle on its right.
        tin.tint = vec4(0.45f, 0.45f, 0.46f, 1);
        tin.block({-0.46f, 0.05f, 0.35f}, {0.22f, 0.1f, 0.365f});
        tin.block({-0.46f, 0.45f, 0.35f}, {0.22f, 0.5f, 0.365f});
        tin.block({-0.46f, 0.1f, 0.35f}, {lo.x, 0.45f, 0.365f});
        tin.block({hi.x, 0.1f, 0.35f}, {0.22f, 0.45f, 0.365f});
        tin.block({0.16f, 0.12f, 0.365f}, {0.2f, 0.43f, 0.42f});  // the handle
        Geometry& glass = m[Surface::Pane];
        // The pane lies from 0.355 to 0.36, within the frame's thickness of 0.35 to 0.365, so it
        // touches neither the casing's front plane nor the frame's.
        glass.block({lo.x, lo.y, 0.355f}, {hi.x, hi.y, 0.36f});
        tin.tint = vec4(0.3f, 0.75f, 0.4f, 1);
        // The clock starts at 0.27, to the right of the door frame's edge at 0.22. It is the
        // casing's surface in a green tint, not a glowing one.
        tin.block({0.27f, 0.42f, 0.35f}, {0.43f, 0.48f, 0.365f});
        Geometry& knobs = m[Surface::Rust];
        for (float y : {0.15f, 0.3f}) knobs.block({0.3f, y, 0.35f}, {0.4f, y + 0.08f, 0.4f});
        return m.make("microwave", {1.0f, 0.55f, 0.75f});
    });
}

const Prop& larderShelves() {
    return kept("larder", [] {
        Maker m;
        const float W = 3.0f, D = 1.0f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.8f, 0.75f, 0.65f, 1);
        for (float x : {-W / 2, W / 2 - 0.1f}) w.block({x, 0, -D / 2}, {x + 0.1f, 4.0f, D / 2});
        int s = 0;
        for (float y : {0.4f, 1.4f, 2.4f, 3.4f}) {
            w.block({-W / 2, y, -D / 2}, {W / 2, y + 0.08f, D / 2});
            // The jars stand on the board's top, y + 0.08. The seed goes from 11 to 14 so that no
            // two shelves repeat. The tallest jar on the top shelf reaches 3.98, just under the
            // uprights' 4.0.
            jars(m, -W / 2 + 0.1f, W / 2 - 0.1f, y + 0.08f, 0.05f, 11u + static_cast<unsigned>(s++));
        }
        groundShade(w, 4.0f);
        return m.make("larder", {W, 4.0f, D});
    });
}

// --- Dining room and parlour ---------------------------------------------------------------------

const Prop& diningTable() {
    return kept("diningtable", [] {
        Maker m;
        const float W = 6.4f, H = 1.4f, D = 2.2f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.55f, 0.35f, 0.28f, 1);  // mahogany gone dull
        w.block({-W / 2, H - 0.1f, -D / 2}, {W / 2, H, D / 2});
        w.block({-W / 2 + 0.2f, H - 0.3f, -D / 2 + 0.2f}, {W / 2 - 0.2f, H - 0.1f, D / 2 - 0.2f});
        legs(w, W, D, H - 0.1f, 0.18f, 0.3f);
        // Besides the four corner legs, two more stand on the centre line at x -0.6 and 0.6, under
        // the long span.
        for (float x : {-1.0f, 1.0f})
            w.block({x * 0.6f - 0.09f, 0, -0.09f}, {x * 0.6f + 0.09f, H - 0.1f, 0.09f});
        Geometry& cloth = m[Surface::Cloth];
        cloth.tint = vec4(0.85f, 0.82f, 0.72f, 1);
        // The runner is 0.02 thick, which is why the candlesticks start at H + 0.02. It ends at z
        // 0.4, and the plates begin at 0.5, so they can lie directly on the table top.
        cloth.block({-W / 2 + 0.6f, H, -0.4f}, {W / 2 - 0.6f, H + 0.02f, 0.4f});  // the runner
        Geometry& metal = m[Surface::Rust];
        metal.tint = vec4(0.9f, 0.85f, 0.7f, 1);
        for (float x : {-1.6f, 1.6f}) {  // candlesticks, the candles burnt down
            metal.block({x - 0.15f, H + 0.02f, -0.15f}, {x + 0.15f, H + 0.08f, 0.15f});
            metal.block({x - 0.04f, H + 0.08f, -0.04f}, {x + 0.04f, H + 0.7f, 0.04f});
        }
        Geometry& plates = m[Surface::Tile];
        plates.tint = vec4(0.8f, 0.8f, 0.78f, 1);
        for (float x : {-2.4f, -0.8f, 0.8f, 2.4f})
            for (float z : {-0.75f, 0.75f})
                plates.block({x - 0.3f, H, z - 0.25f}, {x + 0.3f, H + 0.04f, z + 0.25f});
        groundShade(w, H);
        return m.make("diningtable", {W, H, D});
    });
}

const Prop& sideboard() {
    return kept("sideboard", [] {
        Maker m;
        const float W = 3.6f, H = 1.9f, D = 1.0f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.5f, 0.33f, 0.26f, 1);
        w.block({-W / 2, 0.3f, -D / 2}, {W / 2, H, D / 2});
        w.block({-W / 2 - 0.05f, H, -D / 2}, {W / 2 + 0.05f, H + 0.08f, D / 2 + 0.06f});
        w.block({-W / 2, H + 0.08f, -D / 2}, {W / 2, H + 0.7f, -D / 2 + 0.08f});  // the gallery back
        legs(w, W, D, 0.3f, 0.15f, 0.12f);
        w.tint = vec4(0.6f, 0.42f, 0.32f, 1);
        // With 0.05 and 1.05 added, the doors run from -1.65 to -0.65, -0.5 to 0.5 and 0.65 to
        // 1.65, even about the middle. The row of handles has its own list of positions and does
        // not follow if these change.
        for (float x : {-1.7f, -0.55f, 0.6f})
            w.block({x + 0.05f, 0.45f, D / 2}, {x + 1.05f, H - 0.15f, D / 2 + 0.04f});
        Geometry& metal = m[Surface::Rust];
        metal.tint = vec4(0.9f, 0.8f, 0.55f, 1);
        for (float x : {-1.2f, -0.05f, 1.1f})
            metal.block({x - 0.06f, 1.1f, D / 2 + 0.04f}, {x + 0.06f, 1.2f, D / 2 + 0.09f});
        drum(metal, {-0.9f, H + 0.08f, 0}, 0.16f, 0.55f, 8);  // a tea urn
        // Shading ends at the height of the body, so the worktop's upper part and the gallery back
        // keep full brightness.
        groundShade(w, H);
        return m.make("sideboard", {W + 0.1f, H + 0.7f, D + 0.1f});
    });
}

const Prop& sofa() {
    return kept("sofa", [] {
        Maker m;
        const float W = 4.0f, D = 1.6f;
        Geometry& c = m[Surface::Cloth];
        c.tint = vec4(0.45f, 0.5f, 0.38f, 1);  // faded moss velvet
        c.block({-W / 2, 0.3f, -D / 2}, {W / 2, 0.9f, D / 2});
        c.block({-W / 2, 0.9f, -D / 2}, {W / 2, 2.0f, -D / 2 + 0.4f});
        for (float x : {-W / 2, W / 2 - 0.35f}) c.block({x, 0.9f, -D / 2}, {x + 0.35f, 1.4f, D / 2});
        c.tint = vec4(0.5f, 0.55f, 0.42f, 1);
        // The arms leave -1.65 to 1.65 free. Two full cushions take -1.5 to -0.25 and -0.15 to
        // 1.1, and the narrower flat one fills the rest up to 1.6, 0.08 lower than its neighbours.
        for (float x : {-1.55f, -0.2f})
            c.block({x + 0.05f, 0.9f, -D / 2 + 0.4f}, {x + 1.3f, 1.08f, D / 2 - 0.02f});
        c.block({1.15f, 0.9f, -D / 2 + 0.4f}, {1.6f, 1.0f, D / 2 - 0.02f});  // a cushion gone flat
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.4f, 0.28f, 0.2f, 1);
        legs(w, W, D, 0.3f, 0.14f, 0.12f);
        groundShade(c, 2.0f);
        return m.make("sofa", {W, 2.0f, D});
    });
}

const Prop& armchair() {
    return kept("armchair", [] {
        Maker m;
        const float W = 1.9f, D = 1.7f;
        Geometry& c = m[Surface::Cloth];
        c.tint = vec4(0.55f, 0.32f, 0.28f, 1);  // oxblood, worn pale on the arms
        c.block({-W / 2, 0.3f, -D / 2}, {W / 2, 0.95f, D / 2});
        c.block({-W / 2, 0.95f, -D / 2}, {W / 2, 2.3f, -D / 2 + 0.4f});
        c.block({-W / 2 + 0.1f, 2.3f, -D / 2}, {W / 2 - 0.1f, 2.45f, -D / 2 + 0.35f});
        c.tint = vec4(0.7f, 0.48f, 0.42f, 1);
        // The arms rise from the seat's top at 0.95 and are drawn after the tint changes, so they
        // alone come out in the paler red.
        for (float x : {-W / 2, W / 2 - 0.35f}) c.block({x, 0.95f, -D / 2}, {x + 0.35f, 1.55f, D / 2});
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.4f, 0.28f, 0.2f, 1);
        legs(w, W, D, 0.3f, 0.14f, 0.12f);
        groundShade(c, 2.45f);
        return m.make("armchair", {W, 2.45f, D});
    });
}

const Prop& fireplace() {
    return kept("fireplace", [] {
        Maker m;
        const float W = 3.6f, H = 3.0f, D = 0.7f;
        Geometry& stone = m[Surface::Stone];
        stone.tint = vec4(0.75f, 0.72f, 0.68f, 1);
        // The jambs leave an opening 2.4 wide, and the lintel closes it at 2.1. The fireback is
        // sized from the same W, H and 0.6, so it follows a change to them; the grate's numbers
        // are fixed and do not.
        for (float x : {-W / 2, W / 2 - 0.6f}) stone.block({x, 0, -D / 2}, {x + 0.6f, H - 0.4f, D / 2});
        stone.block({-W / 2, H - 0.9f, -D / 2}, {W / 2, H - 0.4f, D / 2});
        stone.block({-W / 2 - 0.2f, H - 0.4f, -D / 2},
                    {W / 2 + 0.2f, H - 0.25f, D / 2 + 0.15f});                       // mantel shelf
        stone.block({-W / 2 - 0.1f, 0, D / 2}, {W / 2 + 0.1f, 0.1f, D / 2 + 0.8f});  // hearth
        Geometry& black = m[Surface::Void];
        black.block({-W / 2 + 0.6f, 0, -D / 2 + 0.05f}, {W / 2 - 0.6f, H - 0.9f, -D / 2 + 0.1f});
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.3f, 0.28f, 0.27f, 1);
        iron.block({-W / 2 + 0.6f, 0, -D / 2 + 0.1f},
                   {W / 2 - 0.6f, H - 0.9f, -D / 2 + 0.2f});  // the fireback
        // The bound of 0.91 leaves room for rounding as x is summed in steps of 0.3. Testing
        // against 0.9 itself could drop the seventh bar.
        for (float x = -0.9f; x <= 0.91f; x += 0.3f)
            iron.block({x - 0.03f, 0.1f, 0.0f}, {x + 0.03f, 0.7f, 0.06f});
        iron.block({-1.0f, 0.1f, -0.3f}, {1.0f, 0.16f, 0.06f});  // the grate's bed, ash on it
        Geometry& wood = m[Surface::Wood];
        wood.tint = vec4(0.5f, 0.45f, 0.4f, 1);
        // The clock and jugs stand at H - 0.25, the top of the mantel shelf. Moving the shelf
        // means moving them.
        wood.block({-1.2f, H - 0.25f, -0.1f},
                   {-0.9f, H + 0.3f, 0.05f});  // a clock and two jugs on the mantel
        drum(wood, {0.9f, H - 0.25f, -0.05f}, 0.13f, 0.4f, 8);
        drum(wood, {1.3f, H - 0.25f, -0.05f}, 0.1f, 0.3f, 8);
        // The stone ends at 2.75 while the ramp is stretched to 3, so the mantel's top comes to
        // about 0.96 and not quite full brightness.
        groundShade(stone, H);
        return m.make("fireplace", {W + 0.4f, H, D + 0.8f});
    });
}

const Prop& radio() {
    return kept("radio", [] {
        Maker m;
        const float W = 1.3f, H = 2.1f, D = 0.7f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.7f, 0.45f, 0.3f, 1);  // walnut veneer
        w.block({-W / 2, 0.25f, -D / 2}, {W / 2, H - 0.15f, D / 2});
        w.block({-W / 2 + 0.1f, H - 0.15f, -D / 2}, {W / 2 - 0.1f, H, D / 2});
        legs(w, W, D, 0.25f, 0.1f, 0.1f);
        Geometry& cloth = m[Surface::Cloth];  // the speaker cloth behind its fretwork
        cloth.tint = vec4(0.55f, 0.48f, 0.35f, 1);
        cloth.block({-W / 2 + 0.15f, 0.45f, D / 2}, {W / 2 - 0.15f, 1.25f, D / 2 + 0.02f});
        w.tint = vec4(0.5f, 0.32f, 0.2f, 1);
        // Five slats cross the cloth at steps of 0.2, the bound again slightly over the last
        // position. They start at D / 2 + 0.02, the front of the cloth, so it shows between them.
        for (float x = -0.4f; x <= 0.41f; x += 0.2f)
            w.block({x - 0.03f, 0.45f, D / 2 + 0.02f}, {x + 0.03f, 1.25f, D / 2 + 0.05f});
        Geometry& dial = m[Surface::LampGlow];
        dial.block({-0.4f, 1.45f, D / 2}, {0.4f, 1.7f, D / 2 + 0.02f});
        Geometry& knobs = m[Surface::Trim];
        knobs.tint = vec4(0.35f, 0.3f, 0.25f, 1);
        for (float x : {-0.45f, 0.45f})
            knobs.block({x - 0.07f, 1.32f, D / 2}, {x + 0.07f, 1.42f, D / 2 + 0.08f});
        groundShade(w, H);
        return m.make("radio", {W, H, D});
    });
}

// --- Cloakroom, billiard room, workshop, store, conservatory ---------------------------------------

const Prop& locker() {
    return kept("locker", [] {
        Maker m;
        const float W = 1.8f, H = 4.3f, D = 1.3f, t = 0.05f;
        Geometry& steel = m[Surface::Rust];
        steel.tint = vec4(0.55f, 0.62f, 0.6f, 1);  // army green under the rust
        // The carcass is thin sheets for back, sides, top and floor, with no front, so the inside
        // shows when the door stands open. The sheets overlap at the corners, which leaves no open
        // seams.
        steel.block({-W / 2, 0, -D / 2}, {W / 2, H, -D / 2 + t});
        for (float x : {-W / 2, W / 2 - t}) steel.block({x, 0, -D / 2}, {x + t, H, D / 2});
        steel.block({-W / 2, H - t, -D / 2}, {W / 2, H, D / 2});
        steel.block({-W / 2, 0, -D / 2}, {W / 2, 0.08f, D / 2});
        // The door stands open on its hinges at the right, swung back against the wall side.
        Geometry door;
        door.tint = vec4(0.62f, 0.7f, 0.66f, 1);
        // The door is modelled shut with its hinge edge at x 0 and its width running to -1.7,
        // since the turn is about the origin. Moving that edge off zero would swing the door away
        // from its post.
        door.block({-W + 0.1f, 0.1f, 0}, {0, H - 0.1f, 0.04f});
        Geometry slots;
        for (float y : {3.4f, 3.55f, 3.7f, 3.85f, 0.4f, 0.55f})
            slots.block({-W / 2 - 0.4f, y, 0.04f}, {-W / 2 + 0.4f, y + 0.06f, 0.05f});
        // The right-hand matrix acts first: turn by 105 degrees, then move to the front right
        // corner. The free edge at -1.7 turns to about x 0.44, z 1.64, and lands near 1.34, 2.29,
        // out in front and beyond the side.
        const mat4 hinge = glm::translate(mat4(1), vec3(W / 2, 0, D / 2)) *
                           glm::rotate(mat4(1), glm::radians(105.0f), vec3(0, 1, 0));
        steel.append(door, hinge);
        // The slots go to another surface but must take the same matrix as the door, or they would
        // stay behind when the angle is changed.
        m[Surface::Void].append(slots, hinge);
        // Coming after the append, this shades the door in its final place together with the
        // carcass. The size below covers the carcass and not the swung door.
        groundShade(steel, H);
        return m.make("locker", {W, H, D});
    });
}

const Prop& billiardTable() {
    return kept("billiard", [] {
        Maker m;
        const float W = 6.0f, D = 3.4f, H = 1.55f, rail = 0.3f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.45f, 0.28f, 0.2f, 1);
        w.block({-W / 2, H - 0.5f, -D / 2}, {W / 2, H - 0.1f, D / 2});
        // The conditionals widen the rail inwards on either side and keep the first corner the
        // smaller one. For z 1 it runs from 1.4 to 1.7, for z -1 from -1.7 to -1.4. The end rails
        // and the cushions use the same scheme.
        for (float z : {-1.0f, 1.0f})
            w.block({-W / 2, H - 0.1f, z * D / 2 - (z > 0 ? rail : 0)},
                    {W / 2, H + 0.1f, z * D / 2 + (z < 0 ? rail : 0)});
        for (float x : {-1.0f, 1.0f})
            w.block({x * W / 2 - (x > 0 ? rail : 0), H - 0.1f, -D / 2},
                    {x * W / 2 + (x < 0 ? rail : 0), H + 0.1f, D / 2});
        // Six turned legs, thick as a man's thigh.
        for (float x : {-W / 2 + 0.4f, 0.0f, W / 2 - 0.4f})
            for (float z : {-D / 2 + 0.4f, D / 2 - 0.4f}) drum(w, {x, 0, z}, 0.2f, H - 0.5f, 8);
        Geometry& baize = m[Surface::Cloth];
        // The bed stands nearly flush with the cushions, so that the green reads from across the room
        // and not only from over the table.
        const float bed = H + 0.06f;
        baize.tint = vec4(0.32f, 1.0f, 0.45f, 1);  // the cloth is grey-brown: the green must be strong
        // The cloth is a slab from 1.45 up to the bed at 1.61, filling the frame between the
        // rails. The rails' tops at 1.65 stay 0.04 above it, and the cushion noses rise through
        // that gap.
        baize.block({-W / 2 + rail, H - 0.1f, -D / 2 + rail}, {W / 2 - rail, bed, D / 2 - rail});
        // The cushions' green nose along the inside of the rails.
        for (float z : {-1.0f, 1.0f})
            baize.block({-W / 2 + rail, bed, z * (D / 2 - rail) - (z > 0 ? 0.06f : 0)},
                        {W / 2 - rail, H + 0.1f, z * (D / 2 - rail) + (z < 0 ? 0.06f : 0)});
        for (float x : {-1.0f, 1.0f})
            baize.block({x * (W / 2 - rail) - (x > 0 ? 0.06f : 0), bed, -D / 2 + rail},
                        {x * (W / 2 - rail) + (x < 0 ? 0.06f : 0), H + 0.1f, D / 2 - rail});
        Geometry& pockets = m[Surface::Void];
        // No hole is cut. Black blocks are centred on the rails' inner corners and the middles of
        // the long sides, starting 0.005 above the bed and rising 0.015 past the rails, so they
        // cover cloth, cushion and wood alike.
        for (float x : {-W / 2 + rail, 0.0f, W / 2 - rail})
            for (float z : {-D / 2 + rail, D / 2 - rail})
                pockets.block({x - 0.14f, bed + 0.005f, z - 0.14f}, {x + 0.14f, H + 0.115f, z + 0.14f});
        Geometry& balls = m[Surface::Tile];
        const vec3 tints[] = {
            {0.9f, 0.88f, 0.8f}, {0.7f, 0.12f, 0.1f}, {0.8f, 0.65f, 0.15f}, {0.1f, 0.1f, 0.12f}};
        // The bound must match the number of tints. The balls are spaced 1.1 apart from -1.6 to
        // 1.7 and scattered between -0.3 and 0.2 in z. Small cubes 0.2 across, they rest on the
        // bed.
        for (int i = 0; i < 4; ++i) {
            balls.tint = vec4(tints[i], 1);
            const float x = -1.6f + 1.1f * static_cast<float>(i), z = 0.5f * lattice(i, 0, 5) - 0.3f;
            balls.block({x - 0.1f, bed, z - 0.1f}, {x + 0.1f, bed + 0.2f, z + 0.1f});
        }
        groundShade(w, H);
        return m.make("billiard", {W, H + 0.2f, D});
    });
}

const Prop& cueRack() {
    return kept("cuerack", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.45f, 0.3f, 0.22f, 1);
        // Nothing is built below 0.6: the origin stays at floor level, and the rack hangs on the
        // wall above it.
        w.block({-0.9f, 0.6f, -0.1f}, {0.9f, 0.8f, 0.1f});
        w.block({-0.9f, 3.4f, -0.1f}, {0.9f, 3.6f, 0.1f});
        w.tint = vec4(0.85f, 0.7f, 0.5f, 1);
        // The limit sits just above 0.7 so that rounding in the repeated 0.35 does not lose the
        // fifth cue. The cues lean flat on the bars' front at z 0.1.
        for (float x = -0.7f; x <= 0.71f; x += 0.35f)
            w.block({x - 0.03f, 0.6f, 0.1f}, {x + 0.03f, 3.9f, 0.16f});
        return m.make("cuerack", {1.8f, 3.9f, 0.3f});
    });
}

const Prop& workbench() {
    return kept("workbench", [] {
        Maker m;
        const float W = 4.4f, H = 1.5f, D = 1.6f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.6f, 0.5f, 0.38f, 1);
        w.block({-W / 2, H - 0.2f, -D / 2}, {W / 2, H, D / 2});  // a top as thick as a railway sleeper
        legs(w, W, D, H - 0.2f, 0.2f, 0.2f);
        w.block({-W / 2 + 0.2f, 0.3f, -D / 2 + 0.2f}, {W / 2 - 0.2f, 0.38f, D / 2 - 0.2f});
        w.block({-W / 2, H, -D / 2}, {W / 2, H + 0.6f, -D / 2 + 0.08f});
        Geometry& iron = m[Surface::Rust];  // the vice at the front right
        iron.block({1.4f, H - 0.3f, D / 2 - 0.05f}, {1.9f, H + 0.25f, D / 2 + 0.15f});
        iron.block({1.6f, H - 0.05f, D / 2 + 0.15f}, {1.7f, H + 0.05f, D / 2 + 0.6f});
        iron.block({1.45f, H, D / 2 + 0.55f}, {1.85f, H + 0.05f, D / 2 + 0.6f});
        // This is the same Geometry as w, so the new tint would also colour any bench part added
        // later, and the shading at the end covers the offcuts too.
        Geometry& scraps = m[Surface::Wood];  // offcuts and a plane
        scraps.tint = vec4(0.8f, 0.7f, 0.5f, 1);
        scraps.block({-1.5f, H, -0.2f}, {-0.6f, H + 0.08f, 0.1f});
        scraps.block({-0.3f, H, 0.1f}, {0.3f, H + 0.18f, 0.3f});
        groundShade(w, H);
        // The extra depth takes in the vice, whose screw and handle reach 0.6 past the front, and
        // the extra height the board along the back.
        return m.make("workbench", {W, H + 0.6f, D + 0.6f});
    });
}

const Prop& toolBoard() {
    return kept("toolboard", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.75f, 0.68f, 0.5f, 1);
        // The board hangs from 2.0 to 3.8 above the floor-level origin. The tools start at its
        // front face, z 0.05, and differ in thickness, so that overlapping pieces such as the
        // saw's do not share a front plane.
        w.block({-1.8f, 2.0f, -0.05f}, {1.8f, 3.8f, 0.05f});
        Geometry& iron = m[Surface::Rust];
        iron.block({-1.5f, 2.4f, 0.05f}, {-1.4f, 3.5f, 0.1f});  // a saw's back, a spanner, a hammer
        iron.block({-1.6f, 2.4f, 0.05f}, {-1.0f, 3.0f, 0.07f});
        iron.block({-0.6f, 2.6f, 0.05f}, {-0.5f, 3.5f, 0.1f});
        iron.block({0.0f, 3.2f, 0.05f}, {0.4f, 3.4f, 0.12f});
        iron.block({0.15f, 2.5f, 0.05f}, {0.25f, 3.2f, 0.1f});
        iron.block({0.8f, 2.3f, 0.05f}, {0.9f, 3.5f, 0.1f});
        iron.block({1.2f, 2.8f, 0.05f}, {1.6f, 3.3f, 0.1f});
        return m.make("toolboard", {3.6f, 3.8f, 0.2f});
    });
}

const Prop& steelShelves() {
    return kept("steelshelves", [] {
        Maker m;
        const float W = 3.0f, D = 1.1f;
        Geometry& steel = m[Surface::Rust];
        steel.tint = vec4(0.55f, 0.55f, 0.55f, 1);
        for (float x : {-W / 2, W / 2 - 0.08f})
            for (float z : {-D / 2, D / 2 - 0.08f}) steel.block({x, 0, z}, {x + 0.08f, 4.2f, z + 0.08f});
        for (float y : {0.3f, 1.5f, 2.7f, 3.9f}) steel.block({-W / 2, y, -D / 2}, {W / 2, y + 0.05f, D / 2});
        Geometry& boxes = m[Surface::Wood];
        int i = 0;
        // Boxes go on the lower three shelves, at shelf height plus the sheet's 0.05; the top one
        // stays bare. The step of 0.9 gives three to a shelf, at -1.0, -0.1 and 0.8, with 0.14
        // between them. The tallest, 0.9, fits under the next shelf.
        for (float y : {0.35f, 1.55f, 2.75f})
            for (float x = -W / 2 + 0.5f; x < W / 2 - 0.3f; x += 0.9f, ++i) {
                const float h = 0.4f + 0.5f * lattice(i, 0, 23);
                boxes.tint = vec4(vec3(0.6f + 0.35f * lattice(i, 1, 23)), 1);
                boxes.block({x - 0.38f, y, -0.4f}, {x + 0.38f, y + h, 0.4f});
            }
        return m.make("steelshelves", {W, 4.2f, D});
    });
}

const Prop& plantStand() {
    return kept("plantstand", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.7f, 0.65f, 0.55f, 1);
        const float W = 3.0f;
        for (int i = 0; i < 3; ++i) {
            // The tiers rise by 0.6 as they step back by 0.45: the lowest is in front at y 0.5, z
            // 0.6, the highest behind at y 1.7, z -0.3.
            const float y = 0.5f + 0.6f * static_cast<float>(i), z = 0.6f - 0.45f * static_cast<float>(i);
            w.block({-W / 2, y, z - 0.2f}, {W / 2, y + 0.06f, z + 0.2f});
        }
        for (float x : {-W / 2, W / 2 - 0.08f}) w.block({x, 0, -0.4f}, {x + 0.08f, 1.8f, 0.9f});
        Geometry& pots = m[Surface::Brick];
        Geometry& leaves = m[Surface::Cloth];
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            // This repeats the tier formula with 0.56 for 0.5, the extra being the plank's
            // thickness. A change to the steps above has to be made here too, or the pots float or
            // sink.
            const float y = 0.56f + 0.6f * static_cast<float>(i), z = 0.6f - 0.45f * static_cast<float>(i);
            for (float x = -1.2f; x <= 1.21f; x += 0.6f, ++n) {
                drum(pots, {x, y, z}, 0.15f, 0.3f, 8);
                const float h = 0.2f + 0.6f * lattice(n, 0, 41);
                leaves.tint = vec4(0.35f, 0.32f + 0.1f * lattice(n, 1, 41), 0.2f, 1);  // brown, long dead
                // The box is placed by its centre, so adding h / 2 sets its foot on the pot's rim
                // at y + 0.3. The turn of 30 degrees per pot follows n across the tiers, which
                // keeps the thin leaves from facing one way.
                leaves.box({x, y + 0.3f + h / 2, z}, {0.3f, h, 0.08f},
                           eulerToQuat({0, 30.0f * static_cast<float>(n), 12}));
            }
        }
        return m.make("plantstand", {W, 2.3f, 1.3f});
    });
}

const Prop& pottingBench() {
    return kept("pottingbench", [] {
        Maker m;
        const float W = 3.2f, H = 1.3f, D = 1.2f;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.65f, 0.6f, 0.5f, 1);
        w.block({-W / 2, H - 0.08f, -D / 2}, {W / 2, H, D / 2});
        legs(w, W, D, H - 0.08f, 0.12f, 0.1f);
        w.block({-W / 2, H, -D / 2}, {W / 2, H + 0.35f, -D / 2 + 0.06f});
        Geometry& soil = m[Surface::Gravel];
        soil.tint = vec4(0.4f, 0.3f, 0.22f, 1);
        soil.block({-1.2f, H, -0.3f}, {0.2f, H + 0.12f, 0.3f});
        Geometry& pots = m[Surface::Brick];
        // At a radius of 0.14 and a spacing of 0.35, the pots stand 0.07 apart. The first begins
        // at 0.46, clear of the soil that ends at 0.2.
        for (float x : {0.6f, 0.95f, 1.3f}) drum(pots, {x, H, 0.1f}, 0.14f, 0.25f, 8);
        groundShade(w, H);
        return m.make("pottingbench", {W, H + 0.35f, D});
    });
}

// --- The yard -------------------------------------------------------------------------------------

const Prop& car() {
    return kept("car", [] {
        Maker m;
        // Built along x, then stood with its length across the prop's width.
        const float L = 9.0f, W = 3.6f;
        Geometry& body = m[Surface::Rust];
        body.tint = vec4(0.32f, 0.36f, 0.42f, 1);  // dark blue paint, gone to rust at the sills
        body.block({-L / 2, 0.7f, -W / 2}, {L / 2, 1.9f, W / 2});
        body.block({-L / 2 + 0.3f, 1.9f, -W / 2 + 0.1f}, {L / 2 - 0.6f, 2.05f, W / 2 - 0.1f});
        body.block({-1.9f, 2.05f, -W / 2 + 0.25f}, {1.6f, 2.15f, W / 2 - 0.25f});
        body.block({-1.8f, 3.25f, -W / 2 + 0.35f}, {1.4f, 3.4f, W / 2 - 0.35f});  // the roof
        for (float x : {-1.9f, -0.2f, 1.5f})
            for (float z : {-1.0f, 1.0f})
                body.block({x - 0.08f, 2.15f, z * (W / 2 - 0.3f) - 0.06f},
                           {x + 0.08f, 3.25f, z * (W / 2 - 0.3f) + 0.06f});
        body.tint = vec4(0.45f, 0.28f, 0.18f, 1);
        for (float x : {-1.0f, 1.0f})  // wings over the wheels
            body.block({x * (L / 2 - 1.4f) - 0.9f, 1.0f, -W / 2 - 0.12f},
                       {x * (L / 2 - 1.4f) + 0.9f, 1.9f, W / 2 + 0.12f});
        Geometry& glass = m[Surface::Glass];
        glass.tint = vec4(0.2f, 0.24f, 0.3f, 1);  // filmed over, the dark of the cab behind it
        // The cab is one solid block of glass with its sides at 1.4, just inside the posts, whose
        // inner faces are at 1.44. It therefore has no interior to see.
        glass.block({-1.8f, 2.15f, -W / 2 + 0.4f}, {1.4f, 3.25f, W / 2 - 0.4f});
        Geometry& chrome = m[Surface::Trim];
        chrome.tint = vec4(0.7f, 0.7f, 0.68f, 1);
        for (float x : {-1.0f, 1.0f})
            chrome.block({x * L / 2 - 0.1f, 0.75f, -W / 2}, {x * L / 2 + 0.1f, 1.0f, W / 2});
        Geometry& lamps = m[Surface::Tile];
        lamps.tint = vec4(0.8f, 0.78f, 0.6f, 1);
        for (float z : {-1.2f, 1.2f})
            lamps.block({L / 2 - 0.05f, 1.4f, z - 0.25f}, {L / 2 + 0.08f, 1.7f, z + 0.25f});
        // The tyres share the body's Geometry, so the shading below also darkens them towards the
        // ground.
        Geometry& tyres = m[Surface::Rust];  // perished rubber, grey and cracked
        tyres.tint = vec4(0.3f, 0.3f, 0.32f, 1);
        for (float x : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) {
                Geometry wheel;
                // The wheel is built about the origin with its axle along x. The quarter turn
                // about y brings the axle across the car before the translation sets it under its
                // wing.
                axle(wheel, vec3(0), 0.7f, 0.5f);
                // The near front one is flat: it sits lower.
                const float drop = (x > 0 && z > 0) ? 0.18f : 0;
                tyres.append(wheel, glm::translate(
                                        mat4(1), vec3(x * (L / 2 - 1.4f), 0.7f - drop, z * (W / 2 - 0.15f))) *
                                        glm::rotate(mat4(1), glm::radians(90.0f), vec3(0, 1, 0)));
            }
        groundShade(body, 3.4f);
        return m.make("car", {L + 0.2f, 3.4f, W + 0.3f});
    });
}

const Prop& grill() {
    return kept("grill", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.45f, 0.4f, 0.36f, 1);
        for (float x : {-0.8f, 0.8f})
            for (float z : {-0.35f, 0.35f})
                iron.block({x - 0.05f, 0, z - 0.05f}, {x + 0.05f, 1.2f, z + 0.05f});
        // The half barrel: a trough of staves along x.
        for (int i = 0; i < 7; ++i) {
            // The angles go from 180 to 360 degrees in steps of 30, the lower half of a circle of
            // radius 0.45 about y 1.3. The fourth stave, at 270, is the bottom at y 0.85; the
            // first and last form the two rims at 1.3.
            const float a = glm::radians(180.0f + 30.0f * static_cast<float>(i));
            const vec3 c(0, 1.3f + 0.45f * std::sin(a), 0.45f * std::cos(a));
            iron.box(c, {1.9f, 0.06f, 0.26f}, eulerToQuat({glm::degrees(a) + 90, 0, 0}));
        }
        Geometry& bars = m[Surface::Trim];
        bars.tint = vec4(0.25f, 0.24f, 0.24f, 1);
        // Eleven bars at steps of 0.16, lying at 1.3 on the level of the trough's rims. The limit
        // of 0.81 allows for rounding in the running sum.
        for (float x = -0.8f; x <= 0.81f; x += 0.16f)
            bars.block({x - 0.015f, 1.3f, -0.42f}, {x + 0.015f, 1.33f, 0.42f});
        Geometry& ash = m[Surface::Gravel];
        ash.tint = vec4(0.3f, 0.3f, 0.3f, 1);
        ash.block({-0.85f, 0.9f, -0.3f}, {0.85f, 0.98f, 0.3f});
        return m.make("grill", {2.0f, 1.8f, 1.0f});
    });
}

const Prop& shamePole() {
    return kept("shamepole", [] {
        Maker m;
        Geometry& w = m[Surface::Beam];
        w.block({-0.18f, 0, -0.18f}, {0.18f, 5.0f, 0.18f});
        w.block({-0.7f, 4.3f, -0.12f}, {0.7f, 4.55f, 0.12f});  // the cross piece
        Geometry& iron = m[Surface::Rust];
        iron.block({-0.22f, 2.6f, -0.22f}, {0.22f, 2.75f, 0.22f});  // the band the chain hangs from
        for (int i = 0; i < 6; ++i) {
            const float y = 2.55f - 0.18f * static_cast<float>(i);
            // Links are 0.16 tall and spaced 0.18 apart. Alternate ones are turned a quarter, so
            // the flat boxes read as a chain. They hang at z 0.28, in front of the band's face at
            // 0.22.
            iron.box({0, y, 0.28f}, {0.04f, 0.16f, 0.1f}, eulerToQuat({0, i % 2 ? 90.0f : 0.0f, 0}));
        }
        for (int i = 0; i < 8; ++i) {  // the collar
            const float a = glm::radians(45.0f * static_cast<float>(i));
            // Eight short pieces stand on a circle of radius 0.25 centred at z 0.3. The turn of 90
            // less the angle points the thin side of a piece outwards: at angle 0 it is on +x and
            // turned 90 degrees, its length along the ring.
            iron.box({0.25f * std::cos(a), 1.35f, 0.3f + 0.25f * std::sin(a)}, {0.12f, 0.1f, 0.05f},
                     eulerToQuat({0, -glm::degrees(a) + 90, 0}));
        }
        Geometry& stone = m[Surface::Stone];
        stone.block({-0.5f, 0, -0.5f}, {0.5f, 0.15f, 0.5f});
        return m.make("shamepole", {1.4f, 5.0f, 1.0f});
    });
}

const Prop& looseSlab() {
    return kept("looseslab", [] {
        Maker m;
        Geometry& stone = m[Surface::Stone];
        stone.tint = vec4(0.8f, 0.78f, 0.74f, 1);
        // The slab is 0.14 thick with its centre at 0.06, so before tilting it already dips 0.01
        // into the ground. The two small tilts lift its highest corner to about 0.18, inside the
        // stated height of 0.2.
        stone.box({0, 0.06f, 0}, {1.6f, 0.14f, 1.2f}, eulerToQuat({2.5f, 0, 1.5f}));  // one corner proud
        Geometry& dark = m[Surface::Void];
        // The dark strip starts under the slab at 0.7 and runs to 0.82, so just a sliver shows
        // past the edge near 0.8.
        dark.block({0.7f, 0.0f, -0.62f}, {0.82f, 0.02f, 0.62f});  // the gap along its edge
        return m.make("looseslab", {1.6f, 0.2f, 1.2f});
    });
}

const Prop& privySeat() {
    return kept("privy", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.6f, 0.55f, 0.45f, 1);
        w.block({-1.2f, 0, -0.5f}, {1.2f, 1.1f, 0.4f});
        Geometry& hole = m[Surface::Void];
        // The seat is solid; the hole is a black patch lying 0.01 above its top at 1.1, since a
        // patch level with the wood would flicker.
        hole.block({-0.25f, 1.1f, -0.2f}, {0.25f, 1.11f, 0.15f});
        w.tint = vec4(0.5f, 0.45f, 0.38f, 1);
        w.block({-0.35f, 1.1f, -0.5f}, {0.35f, 1.9f, -0.45f});  // the lid, stood up
        return m.make("privy", {2.4f, 1.9f, 0.9f});
    });
}

}  // namespace nl::art
