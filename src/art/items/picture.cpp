/*
 * Renders meshes to a small picture on the processor, without perspective. The turned positions
 * are measured first to find a scale, then each triangle is rasterised onto a canvas finer than
 * the picture, which keeps the nearest surface at each sample. Only after the last triangle are
 * the surviving samples lit and averaged down to pixels, and the coverage that gives is spread
 * outwards to make the rim. The canvas holds plain pointers to the materials, so these must stay
 * alive and in place throughout the call.
 */
#include "art/items/picture.h"

#include <algorithm>
#include <cmath>

namespace nl::art::items {

namespace {

// Two a side means four samples to a pixel: a 64 pixel picture is drawn on a 128 by 128 canvas.
constexpr int kFine = 2;         // samples a side for each pixel of the picture
// Taken from each side, so the model's longer extent fills 0.8 of the square. The rim reaches two
// pixels out, so squares under 20 pixels would have too little room for it.
constexpr float kMargin = 0.1f;  // of the square, left clear for the rim
constexpr vec3 kInk{0.92f, 0.89f, 0.82f};

vec4 sample(const Material& m, vec2 uv) {
    const Texture* t = m.texture.get();
    vec4 c = m.color;
    if (!t) return c;
    const vec2 p = uv * m.textureScale + m.textureOffset;
    // Subtracting the floor repeats the texture in both directions, below zero too: -0.25 becomes
    // 0.75, which is column 48 of 64. The clamp below catches a fraction that rounds up to exactly
    // 1.
    const float fx = p.x - std::floor(p.x), fy = p.y - std::floor(p.y);
    const int x = std::clamp(static_cast<int>(fx * t->width), 0, t->width - 1);
    const int y = std::clamp(static_cast<int>(fy * t->height), 0, t->height - 1);
    return c * t->get(x, y);
}

// What is nearest at each sample; it is lit only once everything is drawn, so hidden faces cost
// nothing but their depth test.
struct Canvas {
    int n;
    // Must stay declared ahead of the other vectors: members are initialised in declared order,
    // and those take their length from this one.
    std::vector<float> depth;
    // Null where nothing has been drawn, which is how the later passes tell background from model.
    std::vector<const Material*> material;
    std::vector<vec4> base;
    std::vector<vec3> normal;
    explicit Canvas(int n)
        : n(n),
          depth(static_cast<std::size_t>(n) * n, 1e30f),
          material(depth.size(), nullptr),
          base(depth.size()),
          normal(depth.size()) {}
};

// A corner after turning: x and y in canvas samples with y running down, z still in the model's
// own units. The normal is turned but keeps y upwards, as the light direction expects.
struct Seen {
    vec3 p, n;
    vec2 uv;
    vec4 colour;
};

vec3 shadeOf(const Material& m, vec4 base, vec3 n) {
    if (m.shader == Material::Shader::Unlit || m.shader == Material::Shader::Additive) return vec3(base);
    const vec3 toLight = glm::normalize(vec3(-0.45f, 0.75f, -0.55f));
    const vec3 toEye(0, 0, -1);
    if (glm::dot(n, toEye) < 0) n = -n;  // the inside of a hollow thing, seen through its mouth
    const float diffuse = std::max(glm::dot(n, toLight), 0.0f);
    const float rim = std::pow(1 - std::max(glm::dot(n, toEye), 0.0f), 3.0f);
    const float shine = std::pow(std::max(glm::dot(glm::reflect(-toLight, n), toEye), 0.0f), 24.0f);
    // Facing the light gives 1.27 times the base colour and facing away 0.42, so dark sides keep
    // their hue. Shine and rim are added white, untinted by the base, which lifts the edges of
    // dark metal.
    return vec3(base) * (0.42f + 0.85f * diffuse) + vec3(0.3f * shine + 0.18f * rim) + m.emissive * 1.5f;
}

void triangle(Canvas& c, const Material& m, const Seen& a, const Seen& b, const Seen& d) {
    const float area = (b.p.x - a.p.x) * (d.p.y - a.p.y) - (b.p.y - a.p.y) * (d.p.x - a.p.x);
    // Slivers seen edge-on cover nothing, and the weights below divide by this area.
    if (std::abs(area) < 1e-9f) return;
    // Rows run down the picture, so a face turned towards the viewer winds this way round.
    if (area < 0 && !m.doubleSided) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.p.x, b.p.x, d.p.x}))));
    const int x1 = std::min(c.n - 1, static_cast<int>(std::ceil(std::max({a.p.x, b.p.x, d.p.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.p.y, b.p.y, d.p.y}))));
    const int y1 = std::min(c.n - 1, static_cast<int>(std::ceil(std::max({a.p.y, b.p.y, d.p.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const vec2 q(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Dividing by the signed area makes the weights positive inside for either winding, so
            // two-sided faces need no separate case.
            const float wa = ((b.p.x - q.x) * (d.p.y - q.y) - (b.p.y - q.y) * (d.p.x - q.x)) / area;
            const float wb = ((d.p.x - q.x) * (a.p.y - q.y) - (d.p.y - q.y) * (a.p.x - q.x)) / area;
            const float wd = 1 - wa - wb;
            if (wa < 0 || wb < 0 || wd < 0) continue;
            const float z = wa * a.p.z + wb * b.p.z + wd * d.p.z;
            const std::size_t i = static_cast<std::size_t>(y) * c.n + x;
            // On equal depth the first one drawn stays, so order decides between faces lying in
            // the same plane.
            if (z >= c.depth[i]) continue;
            c.depth[i] = z;
            c.material[i] = &m;
            c.normal[i] = wa * a.n + wb * b.n + wd * d.n;
            c.base[i] = sample(m, wa * a.uv + wb * b.uv + wd * d.uv) *
                        (wa * a.colour + wb * b.colour + wd * d.colour);
        }
}

}  // namespace

// `materials` is indexed by mesh and then by submesh and needs an entry for each; every vertex
// needs a normal, uv and colour as well as a position. With no meshes the square is simply cleared
// to transparent.
void drawPicture(Texture& picture, ivec2 corner, int size, const std::vector<const Mesh*>& meshes,
                 const std::vector<std::vector<Material*>>& materials, quat view) {
    // Fit the turned model to the square.
    vec2 lo(1e9f), hi(-1e9f);
    for (const Mesh* mesh : meshes)
        for (const vec3& p : mesh->positions) {
            const vec3 q = view * p;
            lo = glm::min(lo, vec2(q)), hi = glm::max(hi, vec2(q));
        }
    const int n = size * kFine;
    // One scale serves both axes, so proportions hold. For a 64 pixel square and a model 0.5 by
    // 0.25, it is 102.4 / 0.5 = 204.8, covering about 102 by 51 samples. The tiny floor avoids
    // dividing by zero for a single point.
    const float scale =
        static_cast<float>(n) * (1 - 2 * kMargin) / std::max({hi.x - lo.x, hi.y - lo.y, 1e-6f});
    const vec2 mid = (lo + hi) * 0.5f;
    Canvas canvas(n);
    for (std::size_t k = 0; k < meshes.size(); ++k) {
        const Mesh& mesh = *meshes[k];
        auto seen = [&](std::uint32_t i) {
            const vec3 q = view * mesh.positions[i];
            const vec2 s = (vec2(q) - mid) * scale;
            return Seen{vec3(static_cast<float>(n) / 2 + s.x, static_cast<float>(n) / 2 - s.y, q.z),
                        view * mesh.normals[i], mesh.uv[i], mesh.colors[i]};
        };
        const auto& subs = mesh.submeshes;
        for (std::size_t s = 0; s < subs.size(); ++s) {
            const Material& m = *materials[k][s];
            for (std::uint32_t t = subs[s].first; t + 2 < subs[s].first + subs[s].count; t += 3)
                triangle(canvas, m, seen(mesh.indices[t]), seen(mesh.indices[t + 1]),
                         seen(mesh.indices[t + 2]));
        }
    }
    // Down to the picture's size, then a pale rim round the outline.
    std::vector<vec4> small(static_cast<std::size_t>(size) * size, vec4(0));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            vec4 sum(0);
            for (int j = 0; j < kFine; ++j)
                for (int i = 0; i < kFine; ++i) {
                    const std::size_t k = static_cast<std::size_t>(y * kFine + j) * n + x * kFine + i;
                    // Empty samples add nothing but still count in the division, so alpha becomes
                    // coverage: three filled of four give 0.75, with the colour already multiplied
                    // by it. A material's own alpha is not used.
                    if (!canvas.material[k]) continue;
                    sum += vec4(
                        shadeOf(*canvas.material[k], canvas.base[k], glm::normalize(canvas.normal[k])), 1);
                }
            small[static_cast<std::size_t>(y) * size + x] = sum / static_cast<float>(kFine * kFine);
        }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const vec4 body = small[static_cast<std::size_t>(y) * size + x];
            float near = body.a;
            for (int j = -2; j <= 2 && near < 1; ++j)
                for (int i = -2; i <= 2; ++i) {
                    const int u = x + i, v = y + j;
                    // The limit of 5 drops only the four far corners of the 5 by 5 block, which
                    // rounds the rim.
                    if (u < 0 || v < 0 || u >= size || v >= size || i * i + j * j > 5) continue;
                    near = std::max(near, small[static_cast<std::size_t>(v) * size + u].a);
                }
            const float rim = near * 0.75f;
            // The body over its rim, colours premultiplied.
            const float alpha = body.a + rim * (1 - body.a);
            // Dividing by alpha undoes the premultiplying before storage. A pixel just outside a
            // solid edge has body 0 and rim 0.75, giving pure ink at alpha 0.75; a half-covered
            // one beside it reaches 0.875.
            const vec3 colour = alpha > 0 ? (vec3(body) + kInk * rim * (1 - body.a)) / alpha : vec3(0);
            picture.set(corner.x + x, corner.y + y, vec4(colour, alpha));
        }
}

}  // namespace nl::art::items
