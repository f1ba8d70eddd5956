#include "art/surfaces.h"

#include <array>
#include <cmath>
#include <memory>

#include "art/noise.h"
#include "art/paint.h"

namespace nl::art {

namespace {

constexpr int kSize = 256;

float fractf(float x) {
    return x - std::floor(x);
}

vec4 opaque(vec3 c) {
    return vec4(glm::clamp(c, vec3(0), vec3(1)), 1);
}

// Eight planks across, each broken by two butt joints at its own places. Worn paler in the middle of
// each plank, grimy along the gaps, with a nail pair at every joint.
vec4 boards(vec2 uv) {
    constexpr int planks = 8;
    const float across = uv.x * planks;
    const int plank = static_cast<int>(across);
    const float fu = across - static_cast<float>(plank);
    const float joint = lattice(plank, 0, 11);
    const float along = fractf(uv.y - joint) * 2;
    const int piece = static_cast<int>(along) + plank * 2;
    const float fv = fractf(along);

    const float tone = lattice(piece, 1, 12);
    vec3 c = glm::mix(rgb(0x3e2c1f), rgb(0x6a5038), tone * 0.8f + 0.1f);
    const float grain = fbm(vec2(uv.x * 64, uv.y * 4), {64, 4}, 4, 13 + static_cast<std::uint32_t>(piece));
    const float lines = 0.5f + 0.5f * std::sin((fu * 9 + grain * 6) * 6.2832f);
    c *= 0.82f + 0.18f * grain + 0.08f * lines;
    c = glm::mix(c, rgb(0x8a7860), 0.18f * (1 - std::abs(fu - 0.5f) * 2) * fbm(uv * 6.0f, {6, 6}, 3, 14));
    const float dirt = fbm(uv * 4.0f, {4, 4}, 4, 15);
    c *= 0.75f + 0.35f * dirt;
    const float edge = std::min(fu, 1 - fu);
    c *= 0.55f + 0.45f * band(edge, 0.0f, 0.07f);
    if (edge < 0.03f) c = rgb(0x0d0906);
    const float jointEdge = std::min(fv, 1 - fv) * 0.5f;
    if (jointEdge < 0.004f) c = rgb(0x120c08);
    // In pixels of a 256 picture: a plank is 32 wide, a piece 128 long.
    const vec2 px(fu * 32, std::min(fv, 1 - fv) * 128);
    if (glm::length(px - vec2(8, 4)) < 1.1f || glm::length(px - vec2(24, 4)) < 1.1f) c *= 0.45f;
    return opaque(c);
}

// Peeling decides where the paper has come away. Shared by the wallpaper and its edge shadow.
float peel(vec2 uv) {
    return fbm(uv * 3.0f, {3, 3}, 5, 21);
}

// Damp and age on any paper: brown stains with a tide mark, and patches torn away to the plaster,
// their edges pale and curling.
vec4 aged(vec3 c, vec2 uv) {
    const float damp = fbm(uv * 2.0f + vec2(0.3f), {2, 2}, 5, 23);
    const vec3 stain = rgb(0x6b5a38);
    c = glm::mix(c, c * stain * 1.5f, band(damp, 0.58f, 0.68f) * 0.55f);
    if (std::abs(damp - 0.66f) < 0.006f) c *= 0.75f;  // the tide mark of old damp

    const float p = peel(uv);
    if (p > 0.7f) {
        const float crumb = fbm(uv * 24.0f, {24, 24}, 3, 24);
        const vec3 plaster = glm::mix(rgb(0x6e675a), rgb(0x9a9283), crumb);
        return opaque(plaster * (0.75f + 0.25f * band(p, 0.7f, 0.78f)) * 0.85f);
    }
    if (p > 0.68f) return opaque(rgb(0x9a8f74) * (0.85f + 0.15f * fbm(uv * 32.0f, {32, 32}, 2, 25)));
    if (p > 0.64f) c *= 0.55f + 0.45f * (0.68f - p) / 0.04f;  // shadow under the lifted edge
    return opaque(c);
}

// A faded green paper with a lattice of small diamonds and stripes.
vec4 wallpaper(vec2 uv) {
    vec3 c = rgb(0x56624a);
    const float stripe = fractf(uv.x * 8);
    if (stripe < 0.08f) c = rgb(0x6a7356);
    const float du = std::abs(fractf(uv.x * 4) - 0.5f), dv = std::abs(fractf(uv.y * 4) - 0.5f);
    const float d = du + dv;
    if (std::abs(d - 0.33f) < 0.018f) c = rgb(0x8b8452);
    if (d < 0.07f) c = rgb(0x958a50);
    if (std::abs(d - 0.12f) < 0.012f) c = rgb(0x3f4936);
    c *= 0.85f + 0.25f * fbm(uv * 16.0f, {16, 16}, 3, 22);
    return aged(c, uv);
}

// A regency stripe gone dull: broad bands of claret and cream, a thin gilt line between them and a
// trail of small leaves down each cream band.
vec4 stripedPaper(vec2 uv) {
    const float band4 = fractf(uv.x * 4);
    vec3 c = band4 < 0.5f ? rgb(0x582723) : rgb(0x958a6e);
    if (std::abs(band4 - 0.5f) < 0.02f || band4 < 0.02f || band4 > 0.98f) c = rgb(0x8f7a44);
    if (band4 > 0.5f) {
        const vec2 leaf(std::abs(band4 - 0.75f) * 4, std::abs(fractf(uv.y * 8) - 0.5f));
        if (glm::length(leaf * vec2(2.2f, 1)) < 0.2f) c = rgb(0x7d6f52);
    }
    c *= 0.85f + 0.25f * fbm(uv * 16.0f, {16, 16}, 3, 26);
    return aged(c, uv);
}

// Tongue-and-groove boards standing upright, dark varnish worn through where boots and chairs rubbed.
vec4 wainscot(vec2 uv) {
    constexpr int boardsAcross = 6;
    const float across = uv.x * boardsAcross;
    const int board = static_cast<int>(across);
    const float fu = across - static_cast<float>(board);
    vec3 c = glm::mix(rgb(0x2e1d12), rgb(0x45301f), lattice(board, 3, 31));
    const float grain = fbm(vec2(uv.x * 48, uv.y * 3), {48, 3}, 4, 32 + static_cast<std::uint32_t>(board));
    c *= 0.8f + 0.3f * grain;
    const float edge = std::min(fu, 1 - fu);
    if (edge < 0.025f)
        c = rgb(0x0f0a06);
    else if (edge < 0.06f)
        c *= 1.25f;  // the bead catches the light
    const float scuff = fbm(uv * 8.0f, {8, 8}, 4, 33);
    c = glm::mix(c, rgb(0x5b4735), band(scuff, 0.62f, 0.75f) * 0.6f);
    return opaque(c);
}

// Old lime plaster: blotched, with hair cracks and brown damp.
vec4 plaster(vec2 uv) {
    vec3 c = glm::mix(rgb(0x716b60), rgb(0x908a7d), fbm(uv * 6.0f, {6, 6}, 5, 41));
    const Cells k = cells(uv * 7.0f, {7, 7}, 42);
    const float crackZone = fbm(uv * 3.0f, {3, 3}, 3, 43);
    if (k.second - k.nearest < 0.03f && crackZone > 0.68f)
        c *= 0.6f;  // a pixel wide, so it does not break up
    const float damp = fbm(uv * 2.0f, {2, 2}, 4, 44);
    c = glm::mix(c, c * rgb(0x9c8a66), band(damp, 0.55f, 0.7f));
    return opaque(c);
}

// Eight courses of bricks in running bond; each brick its own red, some sooted, edges chipped.
vec4 brick(vec2 uv) {
    constexpr int courses = 8, perCourse = 4;
    const int row = static_cast<int>(uv.y * courses);
    const float offset = (row % 2) * 0.5f;
    const float bx = uv.x * perCourse + offset;
    const int col = static_cast<int>(std::floor(bx)) % perCourse;
    const float fu = fractf(bx), fv = fractf(uv.y * courses);
    const float chip = fbm(uv * 32.0f, {32, 32}, 3, 51) * 0.05f;
    const float mortarU = 0.035f + chip, mortarV = 0.07f + chip;
    const float grit = fbm(uv * 48.0f, {48, 48}, 2, 52);
    if (fu < mortarU || fu > 1 - mortarU || fv < mortarV || fv > 1 - mortarV)
        return opaque(rgb(0x4f4a42) * (0.7f + 0.4f * grit));
    const float h = lattice(col, row, 53);
    vec3 c = glm::mix(rgb(0x5e2618), rgb(0x8a4a2c), h);
    if (lattice(col, row, 54) > 0.8f) c *= 0.55f;  // soot
    c *= 0.8f + 0.3f * grit;
    c *= 0.7f + 0.3f * fbm(uv * 3.0f, {3, 3}, 3, 55);
    return opaque(c);
}

// Black and white tiles gone grey, with dark grout and a few cracked ones.
vec4 tile(vec2 uv) {
    constexpr int n = 8;
    const int tx = static_cast<int>(uv.x * n), ty = static_cast<int>(uv.y * n);
    const float fu = fractf(uv.x * n), fv = fractf(uv.y * n);
    const float edge = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
    const float dirt = fbm(uv * 4.0f, {4, 4}, 4, 61);
    if (edge < 0.04f) return opaque(rgb(0x37332c) * (0.7f + 0.4f * dirt));
    vec3 c = ((tx + ty) % 2 == 0) ? rgb(0xaea895) : rgb(0x24211e);
    c *= 0.88f + 0.12f * lattice(tx, ty, 62);
    c *= 0.75f + 0.35f * dirt;
    if (lattice(tx, ty, 63) > 0.85f) {
        const Cells k = cells(uv * 16.0f, {16, 16}, 64);
        if (k.second - k.nearest < 0.03f) c *= 0.4f;
    }
    c *= 1 - 0.25f * (1 - band(edge, 0.04f, 0.1f));
    return opaque(c);
}

// Irregular flagstones with dark joints.
vec4 stone(vec2 uv) {
    const Cells k = cells(uv * 5.0f, {5, 5}, 71);
    const float joint = k.second - k.nearest;
    const float grit = fbm(uv * 24.0f, {24, 24}, 4, 72);
    if (joint < 0.05f) return opaque(rgb(0x1e1c19) * (0.8f + 0.4f * grit));
    vec3 c = glm::mix(rgb(0x4d4c48), rgb(0x6f6c64), lattice(k.cell.x, k.cell.y, 73));
    c *= 0.75f + 0.35f * grit;
    c *= 0.75f + 0.25f * band(joint, 0.05f, 0.15f);
    return opaque(c);
}

// Pebbles of many greys and browns, rounded by their own shading, dark earth between them.
vec4 gravel(vec2 uv) {
    const Cells k = cells(uv * 22.0f, {22, 22}, 81);
    const float h = lattice(k.cell.x, k.cell.y, 82);
    vec3 c = glm::mix(rgb(0x5c5850), rgb(0x8a8276), h);
    if (lattice(k.cell.x, k.cell.y, 83) > 0.7f) c = glm::mix(c, rgb(0x6b5641), 0.6f);
    const float roundness = 1 - glm::clamp(k.nearest * 1.5f, 0.0f, 1.0f);
    c *= 0.45f + 0.7f * roundness;
    const float gap = k.second - k.nearest;
    if (gap < 0.06f) c = glm::mix(rgb(0x1d1913), c, gap / 0.06f * 0.5f);
    return opaque(c);
}

vec4 water(vec2 uv) {
    const float ripple = fbm(uv * vec2(8, 8), {8, 8}, 5, 91);
    vec3 c = glm::mix(rgb(0x05090b), rgb(0x17262c), ripple);
    const float glint = fbm(uv * 16.0f + vec2(ripple), {16, 16}, 3, 92);
    if (glint > 0.68f) c += rgb(0x304850) * (glint - 0.68f) * 4.0f;
    return vec4(c, 0.86f);
}

vec4 rust(vec2 uv) {
    const float a = fbm(uv * 6.0f, {6, 6}, 5, 101);
    const float b = fbm(uv * 20.0f, {20, 20}, 3, 102);
    vec3 c = glm::mix(rgb(0x3e3f40), rgb(0x6b3114), band(a, 0.35f, 0.55f));
    c = glm::mix(c, rgb(0x93501f), band(b, 0.6f, 0.8f) * 0.5f);
    if (b < 0.25f) c *= 0.5f;  // pits
    return opaque(c * (0.8f + 0.3f * b));
}

// Plain-sawn grain: rings bent by noise into long flames.
vec4 wood(vec2 uv) {
    const float warp = fbm(vec2(uv.x * 4, uv.y * 1), {4, 1}, 4, 111);
    const float rings = fractf(uv.x * 10 + warp * 3);
    vec3 c = glm::mix(rgb(0x4a2e1a), rgb(0x6e4a2c), band(rings, 0.0f, 0.6f) * (1 - band(rings, 0.7f, 1.0f)));
    c *= 0.85f + 0.2f * fbm(vec2(uv.x * 64, uv.y * 4), {64, 4}, 3, 112);
    return opaque(c);
}

// Painted once, long ago: an off-white coat worn through to dark wood at random.
vec4 trim(vec2 uv) {
    const float wear = fbm(uv * 8.0f, {8, 8}, 5, 121);
    vec3 c = glm::mix(rgb(0x8d8672), rgb(0x6f6956), fbm(uv * 32.0f, {32, 32}, 2, 122));
    c = glm::mix(c, rgb(0x3a2819), band(wear, 0.62f, 0.7f));
    return opaque(c);
}

vec4 beam(vec2 uv) {
    const float grain = fbm(vec2(uv.x * 3, uv.y * 40), {3, 40}, 5, 131);
    vec3 c = glm::mix(rgb(0x1f150d), rgb(0x3f2b1b), grain);
    // Long drying splits along the grain, here and there.
    const float split = fractf(uv.y * 6 + fbm(vec2(uv.x * 4, uv.y * 2), {4, 2}, 3, 132) * 0.6f);
    if (split < 0.015f && fbm(vec2(uv.x * 3, uv.y * 6), {3, 6}, 2, 133) > 0.5f) c *= 0.45f;
    return opaque(c);
}

vec4 moonlight(vec2 uv) {
    const float mottle = fbm(uv * 4.0f, {4, 4}, 4, 141);
    // Old glass with the night behind it: a cold blue, brighter where the moon catches the ripples.
    const float ripple = fbm(vec2(uv.x * 2, uv.y * 6), {2, 6}, 3, 142);
    return opaque(glm::mix(rgb(0x223049), rgb(0x617b9e), mottle * 0.7f + ripple * 0.3f));
}

vec4 glow(vec2 uv) {
    const float f = fbm(uv * 4.0f, {4, 4}, 3, 151);
    return opaque(glm::mix(rgb(0xd08a3c), rgb(0xf5c77a), f));
}

vec4 cloth(vec2 uv) {
    const float weave = 0.5f + 0.25f * std::sin(uv.x * 256 * 3.1416f) * std::sin(uv.y * 256 * 3.1416f);
    const float stain = fbm(uv * 3.0f, {3, 3}, 4, 161);
    vec3 c = glm::mix(rgb(0x7d7466), rgb(0x5e5446), band(stain, 0.5f, 0.7f));
    return opaque(c * (0.9f + 0.1f * weave));
}

// Lead sheet laid in bays across the roof, a rolled seam standing up between each, dulled white where
// the rain has run and dark where it has lain.
vec4 lead(vec2 uv) {
    constexpr int bays = 4;
    const float across = uv.x * bays;
    const float fu = fractf(across);
    const float run = fbm(vec2(uv.x * 8, uv.y * 2), {8, 2}, 4, 181);
    vec3 c = glm::mix(rgb(0x4a4e52), rgb(0x6e7376), run);
    c = glm::mix(c, rgb(0x9fa3a0), band(fbm(vec2(uv.x * 16, uv.y * 3), {16, 3}, 3, 182), 0.62f, 0.8f) * 0.5f);
    c *= 0.85f + 0.2f * fbm(uv * 32.0f, {32, 32}, 2, 183);
    const float seam = std::min(fu, 1 - fu);
    if (seam < 0.03f)
        c = rgb(0x8a8e8f) * (1.1f - seam * 10);  // the roll catches what light there is
    else if (seam < 0.06f)
        c *= 0.5f;  // and shades the sheet beside it
    return opaque(c);
}

// Steel plates riveted at their edges, painted grey-green once; the paint gone and rust bleeding from
// each rivet.
vec4 steel(vec2 uv) {
    constexpr int plates = 2;
    const vec2 f(fractf(uv.x * plates), fractf(uv.y * plates));
    const float edge = std::min(std::min(f.x, 1 - f.x), std::min(f.y, 1 - f.y));
    vec3 c = glm::mix(rgb(0x3c443f), rgb(0x525a53), fbm(uv * 6.0f, {6, 6}, 4, 191));
    const float worn = fbm(uv * 10.0f, {10, 10}, 4, 192);
    c = glm::mix(c, rgb(0x5a3a24), band(worn, 0.6f, 0.72f) * 0.7f);
    // Rust runs down from the rivet rows.
    const float streak = fbm(vec2(uv.x * 48, uv.y * 2), {48, 2}, 2, 193);
    const float below = band(0.25f - std::min(f.y, 1 - f.y), 0.0f, 0.25f);
    c = glm::mix(c, rgb(0x6b3517), band(streak, 0.55f, 0.75f) * below * 0.6f);
    if (edge < 0.008f) return opaque(rgb(0x15140f));
    c *= 0.7f + 0.3f * band(edge, 0.008f, 0.03f);
    // Rivets every eighth of a plate, a little inside its edge.
    const vec2 cell(fractf(f.x * 8), fractf(f.y * 8));
    const bool onRow = f.y < 0.0625f || f.y > 0.9375f || f.x < 0.0625f || f.x > 0.9375f;
    const float r = glm::length(cell - vec2(0.5f));
    if (onRow && r < 0.3f) {
        // A domed head, lit from above and to the left, in a ring of its own shadow.
        const float lit = 0.5f - (cell.x - 0.5f) - (cell.y - 0.5f) * 1.5f;
        c = r < 0.24f ? rgb(0x77705f) * (0.6f + 0.7f * lit) : rgb(0x191712);
    }
    return opaque(c);
}

// Concrete poured against boards: the grain and joints of the shuttering printed in it, pores, and a
// darker wash where water has stood.
vec4 concrete(vec2 uv) {
    vec3 c = glm::mix(rgb(0x5e5c57), rgb(0x7a7770), fbm(uv * 5.0f, {5, 5}, 5, 201));
    const float grain = fbm(vec2(uv.x * 2, uv.y * 40), {2, 40}, 3, 202);
    c *= 0.92f + 0.12f * grain;
    if (fractf(uv.y * 4) < 0.012f) c *= 0.7f;  // the joint between two shuttering boards
    const Cells pores = cells(uv * 40.0f, {40, 40}, 203);
    if (pores.nearest < 0.08f && lattice(pores.cell.x, pores.cell.y, 204) > 0.6f) c *= 0.55f;
    c = glm::mix(c, c * 0.6f, band(fbm(uv * 2.0f, {2, 2}, 4, 205), 0.6f, 0.75f));
    return opaque(c);
}

// Blown glass seen by lamplight: nearly even, with the faint runs and bright streaks that catch a
// lamp whichever way a bottle lies. Pale, so that the tint of what is made of it gives the colour.
vec4 glass(vec2 uv) {
    const float runs = fbm(vec2(uv.x * 2, uv.y * 8), {2, 8}, 3, 171);
    vec3 c = vec3(0.62f + 0.2f * runs);
    const float streak = fractf(uv.x * 3 + runs * 0.4f);
    c += vec3(0.35f) * band(streak, 0.44f, 0.5f) * (1 - band(streak, 0.5f, 0.56f));
    return opaque(c);
}

// Rock as it lies where nobody dressed it: beds of sandy brown and grey that wander across the face,
// knobbly under a lantern, a few long cracks, a pale vein here and there and black damp running down.
vec4 rock(vec2 uv) {
    const float wander = fbm(uv * 2.0f, {2, 2}, 4, 211);
    const float depth = uv.y * 3 + wander * 1.4f;
    const int layer = (static_cast<int>(std::floor(depth)) % 3 + 3) % 3;  // still tiles
    const float bed = fractf(depth);
    vec3 c = glm::mix(rgb(0x4f4338), rgb(0x85735d), lattice(layer, 0, 212));
    c = glm::mix(c, rgb(0x5a5b5a), 0.45f * band(fbm(uv * 4.0f, {4, 4}, 3, 213), 0.45f, 0.7f));
    // Lumps lit from above: the height's fall from one pixel to the next shades the face.
    auto height = [](vec2 p) { return fbm(p * 8.0f, {8, 8}, 5, 214); };
    const float slope = (height(uv + vec2(0, 1.0f / 256)) - height(uv)) * 256;
    c *= glm::clamp(0.9f + slope * 0.09f, 0.55f, 1.35f);
    c *= 0.85f + 0.25f * fbm(uv * 48.0f, {48, 48}, 2, 218);
    // Each bed is lit along its top and undercut at its foot, where the next overhangs it.
    c *= 0.8f + 0.3f * band(bed, 0.0f, 0.3f);
    if (bed > 0.93f) c *= 0.4f + 0.4f * (1 - bed) / 0.07f;
    const Cells k = cells(uv * 3.0f, {3, 3}, 215);
    const bool cracked = fbm(uv * 3.0f, {3, 3}, 2, 219) > 0.5f;
    if (cracked && k.second - k.nearest < 0.025f) return opaque(rgb(0x15110d));
    const float vein = std::abs(fbm(uv * 2.0f + vec2(0.7f), {2, 2}, 4, 216) - 0.5f);
    if (vein < 0.006f && layer == 1) c = glm::mix(c, rgb(0xb5ab96), 0.6f);
    c = glm::mix(c, c * 0.45f, band(fbm(vec2(uv.x * 6, uv.y * 2), {6, 2}, 3, 217), 0.62f, 0.8f));
    return opaque(c);
}

// A camera's picture on an old tube, seen from too far to make out: a cold glow in fine lines, the
// picture's blur of light and dark moving across it, and the corners gone dim.
vec4 screen(vec2 uv) {
    const float picture = fbm(uv * 3.0f, {3, 3}, 4, 231);
    const float line = 0.8f + 0.2f * std::sin(uv.y * 256 * 3.1416f);
    vec3 c = glm::mix(rgb(0x5d7a8c), rgb(0xc4dbe8), picture) * line;
    return opaque(c * (0.85f + 0.15f * fbm(uv * 40.0f, {40, 40}, 2, 232)));
}

// A pane that has not been cleaned in years: a greenish film of grime, and the streaks the rain left
// running down it. Seen through, so it only colours what lies beyond.
vec4 pane(vec2 uv) {
    const float film = fbm(uv * 3.0f, {3, 3}, 4, 241);
    vec3 c = glm::mix(rgb(0x8e9c94), rgb(0x5f6b62), film);
    const float runs = fbm(vec2(uv.x * 24, uv.y * 2), {24, 2}, 3, 242);
    c *= 0.85f + 0.3f * band(runs, 0.5f, 0.7f);
    return opaque(c);
}

// A ceiling whitewashed over its laths: nearly even, the laths' lines faintly showing through, a web
// of fine cracks, and a yellowing from years of lamp smoke that never gathers into stains.
vec4 ceiling(vec2 uv) {
    vec3 c = glm::mix(rgb(0x8f897c), rgb(0xa39d8f), fbm(uv * 5.0f, {5, 5}, 4, 251));
    if (fractf(uv.y * 12) < 0.08f) c *= 0.96f;  // the laths behind
    const Cells k = cells(uv * 6.0f, {6, 6}, 252);
    if (k.second - k.nearest < 0.015f && fbm(uv * 4.0f, {4, 4}, 2, 253) > 0.6f) c *= 0.8f;
    c = glm::mix(c, c * rgb(0xd8c89a), 0.35f * fbm(uv * 2.0f, {2, 2}, 3, 254));
    return opaque(c * (0.94f + 0.08f * fbm(uv * 48.0f, {48, 48}, 2, 255)));
}

// A damask for the best rooms: rows of pointed medallions, each a flower in a ring of leaves, in dull
// cream on a dusky rose ground, the rows set half a step apart; aged like every paper in the house.
vec4 damask(vec2 uv) {
    vec3 c = rgb(0x6e4a4c);
    const int row = static_cast<int>(std::floor(uv.y * 4));
    const vec2 cell(fractf(uv.x * 3 + static_cast<float>(row % 2) * 0.5f), fractf(uv.y * 4));
    const vec2 d = glm::abs(cell - vec2(0.5f));
    const float ogee = d.x * 1.5f + d.y + 0.12f * std::sin(d.y * 12.0f);  // the pointed outline
    const float ring = std::abs(ogee - 0.36f);
    if (ring < 0.025f) c = rgb(0x9b8470);
    const float petals = glm::length(d * vec2(1.4f, 1)) + 0.04f * std::sin(std::atan2(d.y, d.x) * 10);
    if (petals < 0.12f) c = rgb(0xa8917a);
    if (petals < 0.045f) c = rgb(0x7a5a52);
    if (ogee > 0.45f && ogee < 0.47f) c = rgb(0x5e3e40);  // a thin line between the medallions
    c *= 0.85f + 0.25f * fbm(uv * 16.0f, {16, 16}, 3, 261);
    return aged(c, uv);
}

vec4 dark(vec2) {
    return vec4(0, 0, 0, 1);
}

struct Recipe {
    const char* name;
    vec4 (*paint)(vec2);
    float tile;
    Material::Shader shader;
};

constexpr std::array<Recipe, static_cast<std::size_t>(Surface::Count)> kRecipes{{
    {"boards", boards, 4.0f, Material::Shader::Lit},
    {"wallpaper", wallpaper, 3.0f, Material::Shader::Lit},
    {"wainscot", wainscot, 2.4f, Material::Shader::Lit},
    {"plaster", plaster, 4.0f, Material::Shader::Lit},
    {"brick", brick, 1.8f, Material::Shader::Lit},
    {"tile", tile, 2.4f, Material::Shader::Lit},
    {"stone", stone, 4.0f, Material::Shader::Lit},
    {"gravel", gravel, 1.2f, Material::Shader::Lit},
    {"water", water, 4.0f, Material::Shader::Transparent},
    {"rust", rust, 2.0f, Material::Shader::Lit},
    {"wood", wood, 2.0f, Material::Shader::Lit},
    {"trim", trim, 2.0f, Material::Shader::Lit},
    {"beam", beam, 3.0f, Material::Shader::Lit},
    {"moonlight", moonlight, 2.0f, Material::Shader::Unlit},
    {"lampglow", glow, 1.0f, Material::Shader::Unlit},
    {"void", dark, 1.0f, Material::Shader::Unlit},
    {"cloth", cloth, 2.0f, Material::Shader::Lit},
    {"glass", glass, 1.0f, Material::Shader::Lit},
    {"stripedpaper", stripedPaper, 3.0f, Material::Shader::Lit},
    {"lead", lead, 4.0f, Material::Shader::Lit},
    {"steel", steel, 3.0f, Material::Shader::Lit},
    {"concrete", concrete, 4.0f, Material::Shader::Lit},
    {"rock", rock, 3.5f, Material::Shader::Lit},
    {"screen", screen, 1.0f, Material::Shader::Unlit},
    {"pane", pane, 2.0f, Material::Shader::Transparent},
    {"ceiling", ceiling, 4.0f, Material::Shader::Lit},
    {"damask", damask, 2.6f, Material::Shader::Lit},
}};

const Recipe& recipe(Surface s) {
    return kRecipes[static_cast<std::size_t>(s)];
}

struct Kept {
    std::unique_ptr<Texture> texture;
    std::unique_ptr<Material> material;
};

Kept& kept(Surface s) {
    static std::array<Kept, static_cast<std::size_t>(Surface::Count)> all;
    return all[static_cast<std::size_t>(s)];
}

int sizeOf(Surface s) {
    switch (s) {
        case Surface::Void:
        case Surface::LampGlow:
        case Surface::Moonlight:
            return 64;
        default:
            return kSize;
    }
}

}  // namespace

Texture& texture(Surface s) {
    Kept& k = kept(s);
    if (!k.texture) {
        const Recipe& r = recipe(s);
        k.texture = std::make_unique<Texture>(r.name, sizeOf(s), sizeOf(s));
        paint(*k.texture, r.paint);
    }
    return *k.texture;
}

Material& material(Surface s) {
    Kept& k = kept(s);
    if (!k.material) {
        const Recipe& r = recipe(s);
        k.material = std::make_unique<Material>(r.name, r.shader);
        Material& m = *k.material;
        m.texture = &texture(s);
        m.textureScale = vec2(1.0f / r.tile);
        if (s == Surface::Water) m.color = vec4(1, 1, 1, 0.86f);
        if (s == Surface::Pane) {
            m.color = vec4(1, 1, 1, 0.3f);
            m.emissive = vec3(0.05f, 0.06f, 0.075f);  // the sheen of the night sky on it
        }
    }
    return *k.material;
}

float tileSize(Surface s) {
    return recipe(s).tile;
}

const char* surfaceName(Surface s) {
    return recipe(s).name;
}

}  // namespace nl::art
