#include "art/items/model.h"

#include "art/items/kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "art/noise.h"
#include "art/paint.h"
#include "art/surfaces.h"

namespace nl::art::items {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Pictures stretched once over a label or a canvas, v from the top.

// 1 inside a shape whose signed distance is `d`, 0 outside, over a soft edge `w` wide: a brush's
// edge rather than a pixel's.
float inside(float d, float w = 0.012f) {
    return 1 - glm::smoothstep(-w, w, d);
}

// Roughly the signed distance to an ellipse about `c` with radii `r`.
float ellipse(vec2 q, vec2 c, vec2 r) {
    return (glm::length((q - c) / r) - 1) * std::min(r.x, r.y);
}

vec4 canvas(vec2 uv) {
    // A woman in black against a brown dark, her hair drawn up, a white collar at her throat, her
    // face pale and lit from the left, and her eyes turned a little aside to whoever holds her: the
    // portrait that watched the hall for sixty years. `q` is the canvas in its own proportions,
    // about 1.3 wide for each 1 high, so a round face stays round.
    const vec2 q((uv.x * 2 - 1) * 1.3f, 1 - uv.y * 2);
    const vec3 light = glm::normalize(vec3(-0.55f, 0.45f, 0.7f));

    // The dark ground, warmer behind her head where the painter put his light.
    const float glow = std::exp(-glm::dot(q - vec2(-0.2f, 0.35f), q - vec2(-0.2f, 0.35f)) * 1.6f);
    vec3 c = glm::mix(rgb(0x160e0a), rgb(0x5a3c22), glow);

    // Her shoulders in black silk, a sheen along the lit one.
    const float dress = ellipse(q, {0, -1.25f}, {1.0f, 0.78f});
    const float sheen = std::exp(-glm::dot(q - vec2(-0.5f, -0.62f), q - vec2(-0.5f, -0.62f)) * 9);
    c = glm::mix(c, glm::mix(rgb(0x100c10), rgb(0x3a3440), sheen), inside(dress));

    // Her skin: a sphere's light over a face, a neck in its shadow.
    auto skin = [&](vec2 centre, vec2 radii) {
        const vec2 d = (q - centre) / radii;
        const vec3 n(d.x, d.y, std::sqrt(std::max(0.0f, 1 - glm::dot(d, d))));
        const float lit = glm::clamp(glm::dot(n, light), 0.0f, 1.0f);
        return glm::mix(rgb(0x6a4a36), rgb(0xeed8bc), 0.25f + 0.75f * lit);
    };
    const float neck = std::max(std::abs(q.x) - 0.15f, std::abs(q.y + 0.28f) - 0.25f);
    c = glm::mix(c, skin({0.12f, -0.2f}, {0.3f, 0.5f}) * 0.75f, inside(neck));
    const float collar = ellipse(q, {0, -0.5f}, {0.32f, 0.09f});
    c = glm::mix(c, rgb(0xd8d0c0) * (0.7f + 0.3f * std::cos(q.x * 60)), inside(collar, 0.008f));

    // Her hair, drawn up into a knot; the face sits in front of it.
    const float hair =
        std::min(ellipse(q, {0, 0.32f}, {0.47f, 0.6f}), ellipse(q, {0.02f, 0.86f}, {0.22f, 0.16f}));
    const float strands = 0.85f + 0.15f * std::sin(q.x * 90 + q.y * 20);
    c = glm::mix(c, rgb(0x22160f) * strands, inside(hair));

    const vec2 faceAt(0, 0.22f), faceSize(0.33f, 0.45f);
    const float face = ellipse(q, faceAt, faceSize);
    // Where her hair, parted in the middle, falls over her brow.
    const float fringe = 0.6f - 0.9f * q.x * q.x - 0.08f * std::abs(q.x) - q.y;
    vec3 f = skin(faceAt, faceSize);

    // Her eyes: a shadowed socket, the white, a dark iris looking aside, the lid's line, a glint.
    for (float x : {-0.125f, 0.125f}) {
        const vec2 e(x, 0.29f);
        f *= 1 - 0.35f * inside(ellipse(q, e + vec2(0, 0.01f), {0.095f, 0.055f}), 0.03f);
        const float white = ellipse(q, e, {0.058f, 0.024f});
        f = glm::mix(f, rgb(0xd0c6b4), inside(white, 0.006f));
        const float iris = glm::length(q - e - vec2(0.022f, 0)) - 0.021f;
        f = glm::mix(f, rgb(0x2a1a12), inside(std::max(iris, white), 0.004f));
        f = glm::mix(f, rgb(0xf0ece0), inside(glm::length(q - e - vec2(0.015f, 0.007f)) - 0.006f, 0.003f));
        const float lid = std::abs(ellipse(q, e + vec2(0, -0.004f), {0.062f, 0.03f})) - 0.004f;
        f = glm::mix(f, rgb(0x2a1a14), inside(std::max(lid, -(q.y - e.y)), 0.004f));
        // The brow, a thin dark arch.
        const float t = (q.x - x) / 0.085f;
        const float brow = std::max(std::abs(q.y - (0.375f + 0.03f * (1 - t * t))) - 0.011f, std::abs(t) - 1);
        f = glm::mix(f, rgb(0x2a1a12), 0.85f * inside(brow, 0.006f));
    }
    // Her nose: its shadow on the far side, its tip caught by the light, two dark nostrils.
    const float bridge =
        std::max(std::abs(q.x - 0.035f + (q.y - 0.2f) * 0.1f) - 0.012f, std::abs(q.y - 0.2f) - 0.08f);
    f *= 1 - 0.3f * inside(bridge, 0.014f);
    f = glm::mix(f, rgb(0xf4e2c8), 0.4f * inside(glm::length(q - vec2(-0.01f, 0.13f)) - 0.02f, 0.015f));
    for (float x : {-0.03f, 0.03f}) f *= 1 - 0.5f * inside(ellipse(q, {x, 0.108f}, {0.016f, 0.008f}), 0.006f);
    // Her mouth, shut and unsmiling, and a little colour in the cheek the light finds.
    const float lips = ellipse(q, {0, 0.01f}, {0.078f, 0.022f});
    f = glm::mix(f, rgb(0x8a3a30), inside(lips, 0.006f));
    f = glm::mix(f, rgb(0x3a1410), inside(std::max(std::abs(q.y - 0.008f) - 0.003f, lips), 0.003f));
    f = glm::mix(f, rgb(0xd08a78), 0.18f * inside(glm::length(q - vec2(-0.17f, 0.12f)) - 0.06f, 0.06f));
    c = glm::mix(c, f, inside(face, 0.01f) * (1 - inside(fringe, 0.01f)));

    // Old varnish: yellowed, crazed, darker towards the frame.
    const float varnish = 0.82f + 0.18f * fbm(uv * 8.0f, {8, 8}, 3, 31);
    const float crazing = 1 - 0.12f * glm::smoothstep(0.92f, 1.0f, fbm(uv * 40.0f, {40, 40}, 2, 17));
    const vec2 edge = glm::abs(vec2(uv.x * 2 - 1, uv.y * 2 - 1));
    const float vignette = 1 - 0.45f * glm::smoothstep(0.55f, 1.0f, std::max(edge.x, edge.y));
    return vec4(c * vec3(1.0f, 0.94f, 0.8f) * varnish * crazing * vignette, 1);
}

vec4 poisonLabel(vec2 uv) {
    // Yellow paper, a black band and a skull: a child could read it. It goes twice round the tin,
    // which is three times as far round as it is high, so the skull is drawn narrow to look round.
    const float u = uv.x * 2 + 0.5f - std::floor(uv.x * 2 + 0.5f);  // a skull in front and one behind
    const vec2 p((u * 2 - 1) * 1.6f, 1 - uv.y * 2);
    vec3 c = rgb(0xd8b832);
    if (std::abs(p.y + 0.62f) < 0.14f || std::abs(p.y - 0.78f) < 0.1f) c = rgb(0x1a1a16);
    const float skull = glm::length((p - vec2(0, 0.18f)) * vec2(1.0f, 1.1f));
    const float jaw = std::max(std::abs(p.x) - 0.2f, std::abs(p.y + 0.16f) - 0.12f);
    if (skull < 0.36f || jaw < 0) c = rgb(0xf0ead8);
    for (float x : {-0.14f, 0.14f})
        if (glm::length(p - vec2(x, 0.2f)) < 0.1f) c = rgb(0x141210);
    const float bones = std::min(std::abs(p.x - (p.y + 0.16f) * 1.6f), std::abs(p.x + (p.y + 0.16f) * 1.6f));
    if (bones < 0.06f && std::abs(p.x) < 0.6f && std::abs(p.y + 0.16f) < 0.36f && jaw > 0 && skull > 0.36f)
        c = rgb(0xf0ead8);
    return vec4(c, 1);
}

vec4 bottleLabel(vec2 uv) {
    // White paper, a red cross: what cleans a wound.
    const vec2 p(uv.x * 2 - 1, 1 - uv.y * 2);
    vec3 c = rgb(0xe8e2d4) * (0.9f + 0.1f * fbm(uv * 6.0f, {6, 6}, 2, 5));
    if ((std::abs(p.x) < 0.12f && std::abs(p.y) < 0.42f) || (std::abs(p.y) < 0.12f && std::abs(p.x) < 0.42f))
        c = rgb(0xb81c18);
    if (std::abs(p.y) > 0.8f) c = rgb(0x2a3a6a);
    return vec4(c, 1);
}

vec4 dynamitePaper(vec2 uv) {
    // Red waxed paper with a dark band of print round it.
    vec3 c = rgb(0xb02418) * (0.85f + 0.15f * fbm(uv * vec2(4, 16), {4, 16}, 2, 9));
    const float v = std::fmod(uv.y * 3.0f, 1.0f);
    if (std::abs(v - 0.5f) < 0.08f) c = rgb(0x2a0a08);
    return vec4(c, 1);
}

vec4 porcelain(vec2 uv) {
    // Blue bands and a running vine on white glaze; it repeats round the vase.
    const float v = uv.y;
    vec3 c = rgb(0xeef0f0);
    const float vine = std::abs(std::sin(uv.x * kTau * 2) * 0.12f + 0.5f - v);
    if (std::abs(v - 0.12f) < 0.035f || std::abs(v - 0.88f) < 0.035f || vine < 0.03f) c = rgb(0x24489a);
    const float leaf = glm::length(vec2(std::fmod(uv.x * 4, 1.0f) - 0.5f, (v - 0.5f) * 3.0f));
    if (leaf < 0.12f) c = rgb(0x3458aa);
    return vec4(c, 1);
}

struct Recipe {
    const char* name;
    vec3 colour;
    Material::Shader shader = Material::Shader::Lit;
    float alpha = 1;
    vec3 emissive{0};
    // A tiling surface of the house, or a picture of our own, or neither.
    int surface = -1;
    float tile = 1;
    vec4 (*picture)(vec2) = nullptr;
    int pixels = 128;  // across a picture of our own
};

const Recipe& recipe(Finish f) {
    using S = Surface;
    static const std::array<Recipe, static_cast<std::size_t>(Finish::Count)> all = {{
        {"iron", rgb(0x74747a), {}, 1, {}, static_cast<int>(S::Rust), 0.5f},
        {"steel", rgb(0xb8bcc2)},
        {"blued", rgb(0x4a5260)},
        {"item_rust", rgb(0xc08060), {}, 1, {}, static_cast<int>(S::Rust), 0.4f},
        {"brass", rgb(0xc8a040)},
        {"gold", rgb(0xf0c030), {}, 1, vec3(0.10f, 0.07f, 0.0f)},
        {"copper", rgb(0xc06a3a)},
        {"red_paint", rgb(0xb01c14)},
        {"blue_paint", rgb(0x1e44c0)},
        {"green_paint", rgb(0x1e9a2e)},
        {"yellow_paint", rgb(0xe8c020)},
        {"black_paint", rgb(0x1c1c1e)},
        {"rubber", rgb(0x222018)},
        {"item_wood", rgb(0xd0a070), {}, 1, {}, static_cast<int>(S::Wood), 0.6f},
        {"dark_wood", rgb(0x9a6038), {}, 1, {}, static_cast<int>(S::Wood), 0.5f},
        {"item_boards", rgb(0xe0c8a0), {}, 1, {}, static_cast<int>(S::Boards), 1.6f},
        {"leather", rgb(0x6a3e22)},
        {"bottle_glass", rgb(0x6a3a10), Material::Shader::Transparent, 0.85f},
        {"gem", rgb(0xb8dcff), Material::Shader::Transparent, 0.75f, vec3(0.08f, 0.1f, 0.14f)},
        {"glow", rgb(0x60f0d0), Material::Shader::Unlit},
        {"porcelain", vec3(1), {}, 1, {}, -1, 0.9f, porcelain},
        {"mask_face", rgb(0xf0ebe0), {}, 1, vec3(0.06f, 0.06f, 0.07f)},
        {"canvas", vec3(1), {}, 1, {}, -1, 1, canvas, 512},  // a face seen close
        {"gilt", rgb(0xb08a3a)},
        {"cardboard", rgb(0x9a7a52)},
        {"poison_label", vec3(1), {}, 1, {}, -1, 1, poisonLabel},
        {"bottle_label", vec3(1), {}, 1, {}, -1, 1, bottleLabel},
        {"dynamite_paper", vec3(1), {}, 1, {}, -1, 1, dynamitePaper},
        {"dirty_cloth", rgb(0xc8b890), {}, 1, {}, static_cast<int>(S::Cloth), 0.5f},
        {"clean_cloth", rgb(0xf4f2ec), {}, 1, vec3(0.04f)},
        {"item_stone", rgb(0x8a857c)},
        {"fletching", rgb(0xd02a20)},
        {"skin", rgb(0xc89478), {}, 1, vec3(0.07f, 0.04f, 0.025f)},  // warm in the dark, as a hand is to its
                                                                     // owner
        {"sleeve", rgb(0x3a3630), {}, 1, {}, static_cast<int>(S::Cloth), 0.4f},
        {"forged", rgb(0x5a5550), {}, 1, {}, static_cast<int>(S::Rust), 0.3f},
        {"worn_paint", rgb(0x8a3020), {}, 1, {}, static_cast<int>(S::Rust), 0.25f},
    }};
    return all[static_cast<std::size_t>(f)];
}

struct Kept {
    std::unique_ptr<Texture> picture;
    std::unique_ptr<Material> material;
};

}  // namespace

Material& finish(Finish f) {
    static std::array<Kept, static_cast<std::size_t>(Finish::Count)> all;
    Kept& k = all[static_cast<std::size_t>(f)];
    if (!k.material) {
        const Recipe& r = recipe(f);
        k.material = std::make_unique<Material>(std::string("item_") + r.name, r.shader);
        Material& m = *k.material;
        m.color = vec4(r.colour, r.alpha);
        m.emissive = r.emissive;
        if (r.surface >= 0) {
            m.texture = &texture(static_cast<Surface>(r.surface));
            m.textureScale = vec2(1.0f / r.tile);
        } else if (r.picture) {
            k.picture = std::make_unique<Texture>(m.name, r.pixels, r.pixels);
            paint(*k.picture, r.picture);
            m.texture = k.picture.get();
            m.textureScale = vec2(1.0f / r.tile);
        }
    }
    return *k.material;
}

quat turn(float pitch, float yaw, float roll) {
    return eulerToQuat({pitch, yaw, roll});
}

quat iconView(float yaw, float tilt, float roll) {
    return glm::angleAxis(glm::radians(roll), vec3(0, 0, 1)) *
           glm::angleAxis(glm::radians(-tilt), vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(yaw), vec3(0, 1, 0));
}

Model::Model() = default;

Geometry& Model::operator[](Finish f) {
    for (auto& [which, g] : parts_)
        if (which == f) return g;
    parts_.push_back({f, Geometry{}});
    parts_.back().second.maxCell = 1e9f;  // small things have no lamp pools to catch
    return parts_.back().second;
}

void Model::add(Finish f, const Geometry& g) {
    (*this)[f].append(g, place);
}

void Model::box(Finish f, vec3 center, vec3 size, quat r) {
    Geometry g;
    g.maxCell = 1e9f;
    g.box(center, size, r);
    add(f, g);
}

namespace {

// A triangle wound to face along `n`, with a normal for each corner.
void tri(Geometry& g, vec3 a, vec3 b, vec3 c, vec3 na, vec3 nb, vec3 nc, vec2 ta, vec2 tb, vec2 tc) {
    const vec3 facing = na + nb + nc;
    const vec3 cr = glm::cross(b - a, c - a);
    if (glm::dot(cr, cr) < 1e-14f) return;  // nothing to see
    const bool flip = glm::dot(cr, facing) < 0;
    const auto ia = g.vertex(a, na, ta);
    const auto ib = g.vertex(flip ? c : b, flip ? nc : nb, flip ? tc : tb);
    const auto ic = g.vertex(flip ? b : c, flip ? nb : nc, flip ? tb : tc);
    g.indices.insert(g.indices.end(), {ia, ib, ic});
}

void axes(vec3 axis, vec3& u, vec3& v) {
    const vec3 helper = std::abs(axis.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

}  // namespace

void Model::lathe(Finish f, vec3 base, vec3 axis, const std::vector<vec2>& profile, int sides, bool faceted) {
    Geometry g;
    const vec3 up = glm::normalize(axis);
    vec3 u, v;
    axes(up, u, v);
    auto around = [&](float a) { return u * std::cos(a) + v * std::sin(a); };
    float low = 1e9f, high = -1e9f;
    for (const vec2& p : profile) low = std::min(low, p.y), high = std::max(high, p.y);
    const float tall = std::max(high - low, 1e-4f);
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const vec2 p0 = profile[i], p1 = profile[i + 1];
        const vec2 d = p1 - p0;
        if (glm::length(d) < 1e-6f) continue;
        const vec2 n2 = glm::normalize(vec2(d.y, -d.x));  // outward for a profile rising
        for (int s = 0; s < sides; ++s) {
            const float a0 = kTau * static_cast<float>(s) / sides,
                        a1 = kTau * static_cast<float>(s + 1) / sides;
            const vec3 r0 = around(a0), r1 = around(a1);
            const vec3 A = base + r0 * p0.x + up * p0.y, B = base + r1 * p0.x + up * p0.y;
            const vec3 C = base + r1 * p1.x + up * p1.y, D = base + r0 * p1.x + up * p1.y;
            vec3 n0 = glm::normalize(r0 * n2.x + up * n2.y), n1 = glm::normalize(r1 * n2.x + up * n2.y);
            if (faceted) n0 = n1 = glm::normalize(around(0.5f * (a0 + a1)) * n2.x + up * n2.y);
            // Once round and once up, so a picture wraps a turned thing whatever its size.
            const float t0 = a0 / kTau, t1 = a1 / kTau, v0 = 1 - (p0.y - low) / tall,
                        v1 = 1 - (p1.y - low) / tall;
            const vec2 ta(t0, v0), tb(t1, v0), tc(t1, v1), td(t0, v1);
            tri(g, A, B, C, n0, n1, n1, ta, tb, tc);
            tri(g, A, C, D, n0, n1, n0, ta, tc, td);
        }
    }
    add(f, g);
}

void Model::rod(Finish f, vec3 a, vec3 b, float radius, int sides) {
    const float length = glm::length(b - a);
    lathe(f, a, (b - a) / length, {{0, 0}, {radius, 0}, {radius, length}, {0, length}}, sides);
}

void Model::ball(Finish f, vec3 center, float radius, int sides) {
    std::vector<vec2> profile;
    const int rows = std::max(4, sides / 2);
    for (int i = 0; i <= rows; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / rows;
        profile.push_back({radius * std::sin(a), radius * (1 - std::cos(a))});
    }
    lathe(f, center - vec3(0, radius, 0), {0, 1, 0}, profile, sides);
}

void Model::bentRod(Finish f, const std::vector<vec3>& path, float radius, int sides) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) rod(f, path[i], path[i + 1], radius, sides);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) ball(f, path[i], radius, sides);
}

void Model::ring(Finish f, vec3 center, vec3 axis, float R, float r, int segments, int sides) {
    Geometry g;
    const vec3 up = glm::normalize(axis);
    vec3 u, v;
    axes(up, u, v);
    auto at = [&](float a, float b, vec3& n) {
        const vec3 out = u * std::cos(a) + v * std::sin(a);
        n = out * std::cos(b) + up * std::sin(b);
        return center + out * R + n * r;
    };
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            const float a0 = kTau * static_cast<float>(i) / segments,
                        a1 = kTau * static_cast<float>(i + 1) / segments;
            const float b0 = kTau * static_cast<float>(j) / sides,
                        b1 = kTau * static_cast<float>(j + 1) / sides;
            vec3 n00, n10, n11, n01;
            const vec3 p00 = at(a0, b0, n00), p10 = at(a1, b0, n10), p11 = at(a1, b1, n11),
                       p01 = at(a0, b1, n01);
            const vec2 t(a0 * R, b0 * r);
            tri(g, p00, p10, p11, n00, n10, n11, t, t, t);
            tri(g, p00, p11, p01, n00, n11, n01, t, t, t);
        }
    add(f, g);
}

void Model::label(Finish f, vec3 a, vec3 b, vec3 c, vec3 d) {
    Geometry g;
    const vec3 n = glm::normalize(glm::cross(d - a, b - a));  // left-handed: seen with a to b going right
    tri(g, a, b, c, n, n, n, {0, 1}, {1, 1}, {1, 0});
    tri(g, a, c, d, n, n, n, {0, 1}, {1, 0}, {0, 0});
    add(f, g);
}

void Model::sheet(Finish f, int nu, int nv, const std::function<vec3(vec2 uv, vec3& normal)>& at,
                  bool twoSided) {
    Geometry front, back;
    back.tint = vec4(0.35f, 0.33f, 0.32f, 1);
    std::vector<vec3> p, n;
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i) {
            vec3 normal;
            p.push_back(at({static_cast<float>(i) / nu, static_cast<float>(j) / nv}, normal));
            n.push_back(glm::normalize(normal));
        }
    auto idx = [&](int i, int j) { return static_cast<std::size_t>(j * (nu + 1) + i); };
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const std::size_t a = idx(i, j), b = idx(i + 1, j), c = idx(i + 1, j + 1), d = idx(i, j + 1);
            const vec2 ta(static_cast<float>(i) / nu, static_cast<float>(j) / nv);
            const vec2 tc(static_cast<float>(i + 1) / nu, static_cast<float>(j + 1) / nv);
            const vec2 tb(tc.x, ta.y), td(ta.x, tc.y);
            tri(front, p[a], p[b], p[c], n[a], n[b], n[c], ta, tb, tc);
            tri(front, p[a], p[c], p[d], n[a], n[c], n[d], ta, tc, td);
            if (twoSided) {
                tri(back, p[a], p[b], p[c], -n[a], -n[b], -n[c], ta, tb, tc);
                tri(back, p[a], p[c], p[d], -n[a], -n[c], -n[d], ta, tc, td);
            }
        }
    add(f, front);
    if (twoSided) add(f, back);
}

void Model::bounds(vec3& lo, vec3& hi) const {
    lo = vec3(1e9f);
    hi = vec3(-1e9f);
    for (const auto& [which, g] : parts_)
        for (const vec3& p : g.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    if (lo.x > hi.x) lo = hi = vec3(0);
}

}  // namespace nl::art::items
