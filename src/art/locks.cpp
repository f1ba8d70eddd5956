/*
 * Builds solid props (padlock, planks, scales, cocks, cogs) out of blocks and extruded outlines,
 * and synthesises the noises that go with them. Each prop function hands kept a name and a recipe;
 * the recipe asks a Maker for one Geometry per Surface, adds shapes to it, and ends in make with
 * that same name and an overall size. Tint works as running state on a Geometry: it is set before
 * the shapes it should colour, and a later change is meant for what follows. The sound functions
 * mix timed layers into a Take, level it last, and hold the result in a function static.
 */
#include "art/locks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/prop_maker.h"
#include "art/shapes.h"
#include "art/sound/synth.h"

namespace nl::art::locks {

namespace {

std::string key(const char* stem, std::initializer_list<float> numbers) {
    std::string k = stem;
    for (float n : numbers) k += "-" + std::to_string(static_cast<int>(std::lround(n * 100)));
    return k;
}

// Gives n corners anticlockwise from +x, without repeating the first at the end. The phase is
// counted in steps, not radians: with n = 8 a phase of 0.5 puts the first corner at 22.5 degrees.
std::vector<vec2> ring(float r, int n, float phase = 0) {
    std::vector<vec2> out;
    for (int i = 0; i < n; ++i) {
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + phase) / static_cast<float>(n);
        out.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return out;
}

// An outline about z: extruded from z0 to z1.
void discZ(Geometry& g, const std::vector<vec2>& outline, vec3 at, float z0, float z1) {
    g.extrude(outline, at + vec3(0, 0, z0), at + vec3(0, 0, z1));
}

// An outline about y: a round thing lying flat.
void discY(Geometry& g, float r, int n, vec3 at, float y0, float y1) {
    // y0 and y1 are offsets from at.y, lower end first; the reversal below is for a sweep that
    // climbs, so swapping the two would undo it.
    std::vector<vec2> outline = ring(r, n);
    std::reverse(outline.begin(), outline.end());  // seen from the side the sweep runs up
    g.extrude(outline, at + vec3(0, y0, 0), at + vec3(0, y1, 0), vec3(0, 0, 1));
}

}  // namespace

// The origin lies in the shackle's crossbar and the body hangs below it, down to y = -0.42, so the
// lock is placed by the point it hangs from. The colour is captured by value because the recipe is
// a lambda handed to kept, and all three channels go into the name so that differently painted
// locks stay apart.
const Prop& padlock(vec3 colour) {
    return kept(key("padlock", {colour.r, colour.g, colour.b}), [colour] {
        Maker m;
        Geometry& steel = m[Surface::Steel];
        // The shackle: a bright steel loop standing out of the body's top.
        steel.tint = vec4(0.85f, 0.85f, 0.82f, 1);
        // The legs run 0.01 down into the body, whose top is at -0.15, and 0.01 up into the
        // crossbar, so no gap shows at either joint. Their outer edges, 0.075 + 0.016 = 0.091, are
        // the crossbar's ends.
        for (float x : {-0.075f, 0.075f})
            steel.block({x - 0.016f, -0.16f, -0.016f}, {x + 0.016f, -0.01f, 0.016f});
        steel.block({-0.091f, -0.02f, -0.016f}, {0.091f, 0.012f, 0.016f});
        // The body in its key's colour, bound in brass, with the keyhole on its face.
        Geometry& paint = m[Surface::Trim];
        paint.tint = vec4(colour, 1);
        paint.block({-0.13f, -0.42f, -0.055f}, {0.13f, -0.15f, 0.055f});
        Geometry& brass = m[Surface::Rust];
        brass.tint = vec4(0.95f, 0.75f, 0.35f, 1);
        brass.block({-0.135f, -0.175f, -0.06f}, {0.135f, -0.15f, 0.06f});
        brass.block({-0.135f, -0.42f, -0.06f}, {0.135f, -0.395f, 0.06f});
        // Nearly black, for the keyhole, which is laid on and not cut: its block starts at the
        // body's front, z = 0.055, and stands 0.01 proud of it.
        brass.tint = vec4(0.05f, 0.04f, 0.03f, 1);
        brass.block({-0.018f, -0.33f, 0.055f}, {0.018f, -0.25f, 0.065f});
        return m.make(key("padlock", {colour.r, colour.g, colour.b}), {0.27f, 0.44f, 0.13f});
    });
}

// The staple passes through the origin, from z = -0.06 to 0.03, with the strap and plate behind
// it. The strap is lopsided on purpose of its shape: it reaches 0.5 towards -x but only 0.06 the
// other way, so turning the prop round changes which side it comes from.
const Prop& hasp() {
    return kept("hasp", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.35f, 0.32f, 0.3f, 1);
        iron.block({-0.5f, -0.06f, -0.1f}, {0.06f, 0.06f, -0.07f});   // the strap from the leaf
        iron.block({-0.05f, -0.12f, -0.1f}, {0.05f, 0.12f, -0.06f});  // the plate of the staple
        iron.block({-0.025f, -0.015f, -0.06f}, {0.025f, 0.015f, 0.03f});
        return m.make("hasp", {0.6f, 0.25f, 0.15f});
    });
}

const Prop& board(float length) {
    return kept(key("board", {length}), [length] {
        Maker m;
        Geometry& wood = m[Surface::Wood];
        wood.tint = vec4(0.72f, 0.6f, 0.45f, 1);
        wood.block({-length / 2, -0.15f, -0.03f}, {length / 2, 0.15f, 0.03f});
        wood.tint = vec4(0.5f, 0.42f, 0.32f, 1);  // a darker stripe where it weathered
        // Raised 0.005 off the plank's face at z = 0.03, as two surfaces in the same plane would
        // flicker against each other.
        wood.block({-length / 2, -0.03f, 0.03f}, {length / 2, 0.0f, 0.035f});
        Geometry& nails = m[Surface::Rust];
        nails.tint = vec4(0.3f, 0.27f, 0.25f, 1);
        // Nails sit 0.12 in from each end: a board of 1.5 has them at x = -0.63 and 0.63. Under a
        // length of 0.24 the two columns would change sides.
        for (float x : {-length / 2 + 0.12f, length / 2 - 0.12f})
            for (float y : {-0.07f, 0.07f}) nails.box({x, y, 0.04f}, {0.04f, 0.04f, 0.02f});
        return m.make(key("board", {length}), {length, 0.3f, 0.07f});
    });
}

const Prop& scalePan(float radius) {
    return kept(key("scalepan", {radius}), [radius] {
        Maker m;
        Geometry& brass = m[Surface::Rust];
        brass.tint = vec4(0.85f, 0.66f, 0.3f, 1);
        discY(brass, radius, 18, {}, -0.04f, 0.0f);
        discY(brass, radius * 1.05f, 18, {}, 0.0f, 0.05f);
        return m.make(key("scalepan", {radius}), {radius * 2.1f, 0.1f, radius * 2.1f});
    });
}

const Prop& platformScale() {
    return kept("platform-scale", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.25f, 0.27f, 0.25f, 1);
        iron.block({-0.4f, 0, -0.35f}, {0.4f, 0.12f, 0.35f});  // the foot
        iron.block({-0.08f, 0.12f, -0.08f}, {0.08f, 1.1f, 0.08f});
        // The seat's top is at 1.16. A scalePan reaches 0.04 below its own origin, so it rests
        // here with that origin at y = 1.2, the height given to make.
        iron.block({-0.3f, 1.1f, -0.3f}, {0.3f, 1.16f, 0.3f});  // the pan's seat
        // The dial on the column, facing +z.
        Geometry& face = m[Surface::Trim];
        face.tint = vec4(0.92f, 0.9f, 0.8f, 1);
        discZ(face, ring(0.16f, 16), {0, 0.75f, 0.08f}, 0, 0.03f);
        face.tint = vec4(0.1f, 0.1f, 0.1f, 1);
        face.box({0.03f, 0.8f, 0.12f}, {0.02f, 0.14f, 0.01f}, eulerToQuat(vec3(0, 0, -40)));
        // And the word on its plate, a red band: it takes weight.
        face.tint = vec4(0.6f, 0.12f, 0.1f, 1);
        face.block({-0.12f, 0.5f, 0.08f}, {0.12f, 0.56f, 0.095f});
        return m.make("platform-scale", {0.8f, 1.2f, 0.7f});
    });
}

// The timber starts at z = 0 and runs forward, so a rotation about the origin swings the far end
// and leaves this one in place.
const Prop& balk(float length) {
    return kept(key("balk", {length}), [length] {
        Maker m;
        Geometry& timber = m[Surface::Beam];
        timber.tint = vec4(0.55f, 0.45f, 0.35f, 1);
        timber.block({-0.12f, -0.12f, 0}, {0.12f, 0.12f, length});
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.3f, 0.28f, 0.26f, 1);
        for (float z : {0.15f, length * 0.5f, length - 0.15f})
            iron.block({-0.13f, -0.13f, z - 0.05f}, {0.13f, 0.13f, z + 0.05f});
        discZ(iron, ring(0.06f, 8), {0.13f, 0, 0}, -0.05f, 0.05f);  // the pivot pin, side on
        return m.make(key("balk", {length}), {0.26f, 0.26f, length});
    });
}

// Cut to fit balk: the gap between the uprights runs from x = -0.13 to 0.13 and the base's top is
// at y = -0.13, which are the faces of the balk's iron bands. A balk whose axis passes through
// this origin lies exactly in the cradle, so the two sets of numbers must change together.
const Prop& balkRest() {
    return kept("balk-rest", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.3f, 0.28f, 0.26f, 1);
        iron.block({-0.16f, -0.2f, -0.06f}, {0.16f, -0.13f, 0.06f});
        for (float x : {-0.16f, 0.13f}) iron.block({x, -0.2f, -0.06f}, {x + 0.03f, 0.1f, 0.06f});
        return m.make("balk-rest", {0.32f, 0.3f, 0.12f});
    });
}

// The origin is on the top back edge: the wall is at z = 0, things stand at y = 0, and the
// brackets hang below. The bracket arms stop 0.05 short of the front, so deep must be more than
// that.
const Prop& wallShelf(float width, float deep) {
    return kept(key("wall-shelf", {width, deep}), [width, deep] {
        Maker m;
        Geometry& wood = m[Surface::Wood];
        wood.tint = vec4(0.6f, 0.5f, 0.38f, 1);
        wood.block({-width / 2, -0.05f, 0}, {width / 2, 0, deep});
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.3f, 0.28f, 0.26f, 1);
        for (float x : {-width / 2 + 0.1f, width / 2 - 0.1f}) {
            iron.block({x - 0.02f, -0.4f, 0}, {x + 0.02f, -0.05f, 0.04f});
            iron.block({x - 0.02f, -0.09f, 0}, {x + 0.02f, -0.05f, deep - 0.05f});
        }
        return m.make(key("wall-shelf", {width, deep}), {width, 0.4f, deep});
    });
}

// y = 0 is the underside of the foot collar, with the standpipe going down from there by stand.
// The glass runs from 0.12 to high - 0.1, so high has to be well over 0.22.
const Prop& sightGlass(float high, float stand) {
    return kept(key("sight-glass", {high, stand}), [high, stand] {
        Maker m;
        Geometry& glass = m[Surface::Pane];
        discY(glass, 0.34f, 16, {}, 0.12f, high - 0.1f);
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.45f, 0.35f, 0.28f, 1);
        // The standpipe it sits on, from the floor, and its heavy foot collar.
        discY(iron, 0.15f, 10, {}, -stand, 0);
        discY(iron, 0.26f, 12, {}, -stand, -stand + 0.06f);
        discY(iron, 0.42f, 16, {}, 0, 0.12f);
        // An open collar round the top, where the float comes up, and three tie rods between them.
        constexpr int kSegments = 14;
        for (int i = 0; i < kSegments; ++i) {
            const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / kSegments;
            // The side of a 14-sided ring of radius 0.38 is about 0.169; the extra 0.03 makes
            // neighbouring boxes overlap and closes the wedges at the corners. The turn uses -a
            // because a positive rotation about y carries +x towards -z, against the way a runs
            // here.
            const float chord = 2 * 0.38f * std::sin(glm::pi<float>() / kSegments) + 0.03f;
            iron.box(vec3(std::cos(a) * 0.38f, high - 0.05f, std::sin(a) * 0.38f), vec3(chord, 0.1f, 0.09f),
                     glm::angleAxis(-a + glm::half_pi<float>(), vec3(0, 1, 0)));
        }
        for (int i = 0; i < 3; ++i) {
            // The quarter step puts the rods at 30, 150 and 270 degrees: two towards the front
            // corners and one straight behind, which leaves the +z side clear for the painted
            // marks.
            const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.25f) / 3;
            iron.block({std::cos(a) * 0.39f - 0.02f, 0.1f, std::sin(a) * 0.39f - 0.02f},
                       {std::cos(a) * 0.39f + 0.02f, high - 0.08f, std::sin(a) * 0.39f + 0.02f});
        }
        // The arm that holds its top to the tank behind it.
        iron.block({-0.05f, high - 0.12f, -0.7f}, {0.05f, high - 0.02f, -0.36f});
        // Marks up its front in white paint, and a bold one at the top: full.
        Geometry& paint = m[Surface::Trim];
        paint.tint = vec4(0.9f, 0.88f, 0.8f, 1);
        // Marks stand at the inner fifths: for a high of 2 that is 0.4, 0.8, 1.2 and 1.6, with the
        // bold one below at 1.8. They start at the glass's radius, 0.34, so they lie on its front.
        for (int i = 1; i < 5; ++i)
            paint.block({-0.06f, high * static_cast<float>(i) / 5.0f, 0.34f},
                        {0.06f, high * static_cast<float>(i) / 5.0f + 0.02f, 0.36f});
        paint.block({-0.12f, high - 0.2f, 0.34f}, {0.12f, high - 0.16f, 0.36f});
        return m.make(key("sight-glass", {high, stand}), {0.84f, high + stand, 0.84f});
    });
}

// The radius of 0.3 leaves clearance inside the 0.34 glass. Placed at the same origin as
// sightGlass, the first 0.12 of the height is inside the foot collar.
const Prop& sightWater(float high) {
    return kept(key("sight-water", {high}), [high] {
        Maker m;
        Geometry& water = m[Surface::Water];
        water.tint = vec4(0.5f, 0.75f, 0.7f, 1);
        discY(water, 0.3f, 14, {}, 0, high);
        return m.make(key("sight-water", {high}), {0.6f, high, 0.6f});
    });
}

// The origin is on the top face and the body hangs below, so the prop's position is the height of
// its top. Its widest radius, 0.3, still passes through the glass.
const Prop& tankFloat() {
    return kept("tank-float", [] {
        Maker m;
        Geometry& copper = m[Surface::Rust];
        copper.tint = vec4(0.85f, 0.55f, 0.32f, 1);
        discY(copper, 0.27f, 16, {}, -0.35f, -0.04f);
        copper.tint = vec4(0.55f, 0.48f, 0.4f, 1);
        discY(copper, 0.3f, 16, {}, -0.04f, 0);
        return m.make("tank-float", {0.6f, 0.35f, 0.6f});
    });
}

// The tank's face is z = 0 and the parts stack outwards, each starting where the last ends: flange
// to 0.05, body to 0.38, bonnet to 0.46, spindle to 0.62. Lengthening one means moving all those
// after it.
const Prop& wheelCock(float drop) {
    return kept(key("wheel-cock", {drop}), [drop] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        // The flange bolted to the tank's face, and the cock's body on it.
        iron.tint = vec4(0.4f, 0.34f, 0.3f, 1);
        discZ(iron, ring(0.26f, 16), {}, 0, 0.05f);
        for (int i = 0; i < 6; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 6;
            iron.box(vec3(std::cos(a) * 0.21f, std::sin(a) * 0.21f, 0.07f), vec3(0.05f, 0.05f, 0.04f));
        }
        iron.tint = vec4(0.52f, 0.42f, 0.34f, 1);
        discZ(iron, ring(0.16f, 12), {}, 0.05f, 0.38f);
        // The pipe that draws the standing water, from under its surface up into the cock.
        discY(iron, 0.08f, 10, {0, 0, 0.22f}, -drop, 0);
        // The bonnet, and the bare spindle standing out of it with nothing on its square end.
        iron.tint = vec4(0.32f, 0.28f, 0.26f, 1);
        discZ(iron, ring(0.09f, 10), {}, 0.38f, 0.46f);
        Geometry& bright = m[Surface::Trim];
        bright.tint = vec4(0.78f, 0.76f, 0.7f, 1);  // rubbed bright by the wheel that turned it
        bright.block({-0.035f, -0.035f, 0.46f}, {0.035f, 0.035f, 0.62f});
        // Painted on the tank round it, the ring that the wheel's rim covers, with its arrow: turn.
        bright.tint = vec4(0.85f, 0.82f, 0.72f, 1);
        constexpr int kMarks = 20;
        // Seventeen of twenty marks are laid, 18 degrees apart from 9 to 297, leaving a gap for
        // the arrowhead. Their radius of 0.3 clears the flange's 0.26.
        for (int i = 0; i < kMarks - 3; ++i) {
            const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / kMarks;
            bright.box(vec3(std::cos(a), std::sin(a), 0) * 0.3f + vec3(0, 0, 0.005f),
                       vec3(0.09f, 0.025f, 0.01f), glm::angleAxis(a + glm::half_pi<float>(), vec3(0, 0, 1)));
        }
        // One step past the last mark: 17.5 * 18 = 315 degrees. Both bars of the head are centred
        // there, leaning 0.7 radians either way from the ring's direction.
        const float tip = glm::two_pi<float>() * (kMarks - 2.5f) / kMarks;
        const vec3 head = vec3(std::cos(tip), std::sin(tip), 0) * 0.3f + vec3(0, 0, 0.005f);
        for (float lean : {0.7f, -0.7f})
            bright.box(head, vec3(0.11f, 0.025f, 0.01f),
                       glm::angleAxis(tip + glm::half_pi<float>() + lean, vec3(0, 0, 1)));
        return m.make(key("wheel-cock", {drop}), {0.72f, drop + 0.4f, 0.62f});
    });
}

// The radius is measured to the tooth tips. The tooth count passes through key like a length, so
// 12 teeth at radius 0.5 are named "cog-50-1200". The count must be positive, or the outline has
// no points.
const Prop& cog(float radius, int teeth) {
    return kept(key("cog", {radius, static_cast<float>(teeth)}), [radius, teeth] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.5f, 0.42f, 0.35f, 1);
        std::vector<vec2> outline;
        for (int i = 0; i < teeth * 4; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(teeth * 4);
            // Four corners make a tooth: low, high, high, low. With 12 teeth each step is 7.5
            // degrees, so the flat tip, the gap and the two sloping flanks each take one step.
            const float r = (i % 4 == 1 || i % 4 == 2) ? radius : radius * 0.82f;
            outline.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        discZ(iron, outline, {}, -0.06f, 0.06f);
        iron.tint = vec4(0.25f, 0.22f, 0.2f, 1);
        discZ(iron, ring(radius * 0.22f, 8), {}, -0.1f, 0.1f);
        return m.make(key("cog", {radius, static_cast<float>(teeth)}), {radius * 2, radius * 2, 0.2f});
    });
}

const Prop& bridgePlank(float length) {
    return kept(key("bridge-plank", {length}), [length] {
        Maker m;
        Geometry& wood = m[Surface::Boards];
        wood.tint = vec4(0.8f, 0.7f, 0.55f, 1);
        // A scaffold board, broad enough to cross without looking down.
        wood.block({-length / 2, -0.08f, -0.6f}, {length / 2, 0, 0.6f});
        wood.tint = vec4(0.6f, 0.5f, 0.38f, 1);
        // Dark seams at -0.2 and 0.2 split the 1.2 width into three boards of 0.4. They rise 0.003
        // above the top so that they show.
        for (float z : {-0.2f, 0.2f})
            wood.block({-length / 2, -0.075f, z - 0.01f}, {length / 2, 0.003f, z + 0.01f});
        return m.make(key("bridge-plank", {length}), {length, 0.08f, 1.2f});
    });
}

const Prop& plankOutline(float length, float width) {
    return kept(key("plank-outline", {length, width}), [length, width] {
        Maker m;
        Geometry& glow = m[Surface::LampGlow];
        glow.tint = vec4(0.3f, 1.0f, 0.35f, 1);
        // The strips lie inside the given length and width, so the outline's outer edge matches a
        // plank of that size; both measures need to exceed 2 * t = 0.1.
        const float t = 0.05f, hl = length / 2, hw = width / 2;
        glow.block({-hl, 0, -hw}, {hl, 0.02f, -hw + t});
        glow.block({-hl, 0, hw - t}, {hl, 0.02f, hw});
        glow.block({-hl, 0, -hw}, {-hl + t, 0.02f, hw});
        glow.block({hl - t, 0, -hw}, {hl, 0.02f, hw});
        return m.make(key("plank-outline", {length, width}), {length, 0.02f, width});
    });
}

// --- Sounds ---------------------------------------------------------------------------------------

using synth::Dice;
using synth::Filter;
using synth::oneShot;
using synth::Take;

// The static is filled on the first call, and later calls return the same Ref, so the dice are not
// thrown again for each playing.
Ref<Sound> padlockOpen() {
    static const Ref<Sound> made = oneShot("padlock_open", [](Dice& d) {
        Take t(1.4f);
        t.creak(0, 0.25f, 90, 160, 0.25f, d, {{1900, 0.02f, 1}, {3700, 0.015f, 0.5f}});  // the key turning
        t.strike(0.28f, {{2100, 0.08f, 1}, {4300, 0.05f, 0.5f}}, 0.6f, d);  // the shackle springs
        t.strike(0.75f, {{620, 0.2f, 1}, {1480, 0.12f, 0.6f}, {2950, 0.06f, 0.3f}}, 0.9f,
                 d);  // on the boards
        t.strike(0.92f, {{640, 0.12f, 1}, {1510, 0.08f, 0.5f}}, 0.4f, d);
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> boardPrised() {
    static const Ref<Sound> made = oneShot("board_prised", [](Dice& d) {
        Take t(1.8f);
        t.creak(0, 0.5f, 40, 220, 0.6f, d);  // nails drawn shrieking
        t.creak(0.45f, 0.2f, 260, 120, 0.4f, d);
        t.strike(0.7f, {{180, 0.3f, 1}, {410, 0.2f, 0.6f}, {930, 0.1f, 0.3f}}, 0.9f, d);  // down on the floor
        t.strike(0.95f, {{200, 0.2f, 1}, {450, 0.12f, 0.5f}}, 0.4f, d);
        t.normalise(0.85f);
        return t;
    });
    return made;
}

Ref<Sound> thingSet() {
    static const Ref<Sound> made = oneShot("thing_set", [](Dice& d) {
        Take t(0.8f);
        t.creak(0, 0.12f, 200, 120, 0.2f, d, {{900, 0.03f, 1}, {2100, 0.02f, 0.4f}});
        t.strike(0.12f, {{420, 0.25f, 1}, {1130, 0.15f, 0.6f}, {2600, 0.08f, 0.3f}}, 0.8f, d);
        t.normalise(0.7f);
        return t;
    });
    return made;
}

// The creak quickens from 18 to 34 and ends at 1.15, just ahead of the stop at 1.25; heavyUp
// mirrors it with a creak that slows from 30 to 16 before its landing. Moving a creak means moving
// the blow that ends it.
Ref<Sound> heavyDown() {
    static const Ref<Sound> made = oneShot("heavy_down", [](Dice& d) {
        Take t(2.2f);
        t.thump(0, 90, 55, 0.2f, 0.8f);
        t.strike(0, {{330, 0.4f, 1}, {760, 0.25f, 0.5f}}, 0.6f, d);
        t.creak(0.15f, 1.0f, 18, 34, 0.45f, d, {{140, 0.1f, 1}, {360, 0.07f, 0.6f}, {820, 0.04f, 0.3f}});
        t.strike(1.25f, {{150, 0.5f, 1}, {390, 0.3f, 0.5f}}, 0.7f, d);  // the beam up in its stop
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> heavyUp() {
    static const Ref<Sound> made = oneShot("heavy_up", [](Dice& d) {
        Take t(1.8f);
        t.strike(0, {{300, 0.25f, 1}, {720, 0.15f, 0.5f}}, 0.4f, d);
        t.creak(0.1f, 0.8f, 30, 16, 0.4f, d, {{150, 0.1f, 1}, {380, 0.07f, 0.6f}});
        t.thump(0.95f, 100, 50, 0.25f, 0.9f);  // the beam back down in its rests
        t.strike(0.95f, {{120, 0.5f, 1}, {310, 0.3f, 0.5f}}, 0.7f, d);
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> wheelSpin() {
    static const Ref<Sound> made = oneShot("wheel_spin", [](Dice& d) {
        Take t(4.4f);
        t.creak(0, 1.4f, 10, 22, 0.5f, d, {{180, 0.08f, 1}, {470, 0.05f, 0.6f}, {1100, 0.03f, 0.3f}});
        t.strike(1.45f, {{260, 0.3f, 1}, {650, 0.2f, 0.5f}}, 0.5f, d);  // the cock full open
        // Then the water going: a long gurgle of bubbles under a hiss.
        for (int i = 0; i < 70; ++i) {
            // Drawn once and kept, since both the start and the loudness depend on it. Starts fall
            // between 1.5 and 4.1, inside the 4.4 take, and the level fades from 0.25 to about
            // 0.03 for the latest.
            const float when = 1.5f + 2.6f * d.unit();
            t.bubble(when, d.between(140, 420), d.between(0.03f, 0.09f), 0.25f * (1 - (when - 1.5f) / 3));
        }
        t.burst(1.5f, 0.4f, 2.2f, Filter::bandpass(700, 0.6f), 0.15f, d);
        t.normalise(0.75f);
        return t;
    });
    return made;
}

Ref<Sound> plankLaid() {
    static const Ref<Sound> made = oneShot("plank_laid", [](Dice& d) {
        Take t(1.0f);
        t.creak(0, 0.2f, 60, 30, 0.25f, d);
        t.strike(0.2f, {{150, 0.35f, 1}, {360, 0.2f, 0.6f}, {800, 0.1f, 0.3f}}, 0.9f, d);
        t.strike(0.32f, {{165, 0.25f, 1}, {390, 0.15f, 0.5f}}, 0.5f, d);  // the far end settling
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> cogsTurn() {
    static const Ref<Sound> made = oneShot("cogs_turn", [](Dice& d) {
        Take t(2.0f);
        float when = 0.05f;
        // The comma runs ++i before the addition, so the first gap is 0.083 and the last between
        // clicks 0.131: the cogs slow down. The eighteenth click falls at about 1.87, so more
        // clicks or wider gaps need a take longer than 2.0.
        for (int i = 0; i < 18; ++i, when += 0.08f + 0.003f * static_cast<float>(i))
            t.strike(when, {{700, 0.05f, 1}, {1650, 0.03f, 0.5f}}, 0.35f, d);
        t.creak(0, 1.7f, 14, 20, 0.35f, d, {{120, 0.1f, 1}, {300, 0.07f, 0.5f}});
        t.normalise(0.75f);
        return t;
    });
    return made;
}

}  // namespace nl::art::locks
