/*
 * Builds triangle lists and packs them into meshes. Boxes and swept outlines are broken into flat
 * faces and triangles, whose corners go through vertex(), so the tint and turnTexture in force at
 * that moment are baked in. Indices count from the start of their own Geometry until append() or
 * toMesh() moves them up to their new place. Finished meshes can be kept in a map by name.
 */
#include "art/geometry.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace nl::art {

namespace {

// The picture's axes on a face: along its longest-running world direction, and down.
void faceAxes(vec3 n, vec3& u, vec3& v) {
    // The largest part of the normal picks the plane to project onto, and a tie goes to the floor:
    // a slope with normal (0, 0.7, 0.7) is mapped by x and z. The axes aren't tilted into the
    // face, so a pattern is stretched along a slope.
    const vec3 a = glm::abs(n);
    if (a.y >= a.x && a.y >= a.z) {
        u = vec3(1, 0, 0);
        v = vec3(0, 0, 1);
    } else if (a.x >= a.z) {
        // The sign makes u run to the right for someone facing the surface, so pictures aren't
        // mirrored: on a face towards +x, right is -z.
        u = vec3(0, 0, n.x > 0 ? -1.0f : 1.0f);
        v = vec3(0, -1, 0);
    } else {
        u = vec3(n.z > 0 ? 1.0f : -1.0f, 0, 0);
        v = vec3(0, -1, 0);
    }
}

}  // namespace

std::uint32_t Geometry::vertex(vec3 p, vec3 n, vec2 t) {
    positions.push_back(p);
    normals.push_back(n);
    uv.push_back(turnTexture ? vec2(t.y, t.x) : t);
    colors.push_back(tint);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void Geometry::triangle(vec3 a, vec3 b, vec3 c, vec3 normal) {
    vec3 u, v;
    faceAxes(normal, u, v);
    // Makes the winding counter-clockwise seen from the normal's side, so callers may give the
    // corners either way round.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(b, c);
    const auto ia = vertex(a, normal, {glm::dot(a, u), glm::dot(a, v)});
    const auto ib = vertex(b, normal, {glm::dot(b, u), glm::dot(b, v)});
    const auto ic = vertex(c, normal, {glm::dot(c, u), glm::dot(c, v)});
    indices.insert(indices.end(), {ia, ib, ic});
}

void Geometry::face(vec3 a, vec3 b, vec3 c, vec3 d, vec3 normal) {
    vec3 u, v;
    faceAxes(normal, u, v);
    // Swapping b and d walks the rim the other way while a and c stay opposite; swapping
    // neighbours would cross the quad.
    if (glm::dot(glm::cross(b - a, d - a), normal) < 0) {
        std::swap(b, d);
    }
    // An edge of 4 with maxCell 1.5 gives ceil(2.67) = 3 cells of 1.33. The two edges from a
    // decide for the whole face.
    const int nu = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / maxCell)));
    const int nv = std::max(1, static_cast<int>(std::ceil(glm::length(d - a) / maxCell)));
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i) {
            const float s = static_cast<float>(i) / nu, t = static_cast<float>(j) / nv;
            const vec3 p = glm::mix(glm::mix(a, b, s), glm::mix(d, c, s), t);
            vertex(p, normal, {glm::dot(p, u), glm::dot(p, v)});
        }
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            // A row holds nu + 1 vertices: with nu = 3, cell i = 1, j = 1 has corners first + 5,
            // 6, 9 and 10.
            const std::uint32_t p00 = first + static_cast<std::uint32_t>(j * (nu + 1) + i);
            const std::uint32_t p10 = p00 + 1, p01 = p00 + static_cast<std::uint32_t>(nu + 1), p11 = p01 + 1;
            indices.insert(indices.end(), {p00, p10, p11, p00, p11, p01});
        }
}

void Geometry::box(vec3 center, vec3 size, quat rotation) {
    const vec3 h = size * 0.5f;
    const vec3 ax = rotation * vec3(1, 0, 0), ay = rotation * vec3(0, 1, 0), az = rotation * vec3(0, 0, 1);
    auto corner = [&](float x, float y, float z) {
        return center + ax * (x * h.x) + ay * (y * h.y) + az * (z * h.z);
    };
    face(corner(-1, 1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(-1, 1, 1), ay);
    face(corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), corner(-1, -1, 1), -ay);
    face(corner(1, -1, -1), corner(1, -1, 1), corner(1, 1, 1), corner(1, 1, -1), ax);
    face(corner(-1, -1, -1), corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1), -ax);
    face(corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1), az);
    face(corner(-1, -1, -1), corner(1, -1, -1), corner(1, 1, -1), corner(-1, 1, -1), -az);
}

void Geometry::extrude(const std::vector<vec2>& outline, vec3 a, vec3 b, vec3 up) {
    const vec3 along = glm::normalize(b - a);
    // up must not run along the sweep, or this cross product has no direction to normalise. It
    // needn't be exactly square to it, as top is worked out afresh.
    const vec3 side = glm::normalize(glm::cross(up, along));
    const vec3 top = glm::cross(along, side);
    auto at = [&](vec3 base, vec2 p) { return base + side * p.x + top * p.y; };
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const vec2 p0 = outline[i], p1 = outline[(i + 1) % n];
        const vec2 e = p1 - p0;
        // Going counter-clockwise, the outside is on the right of an edge: the bottom edge (1, 0)
        // gives (0, -1). Equal neighbouring points would leave no direction.
        const vec2 out2 = glm::normalize(vec2(e.y, -e.x));
        const vec3 normal = side * out2.x + top * out2.y;
        face(at(a, p0), at(a, p1), at(b, p1), at(b, p0), normal);
    }
    // Caps as fans: the outlines used here are convex.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        triangle(at(a, outline[0]), at(a, outline[i]), at(a, outline[i + 1]), -along);
        triangle(at(b, outline[0]), at(b, outline[i]), at(b, outline[i + 1]), along);
    }
}

void Geometry::append(const Geometry& other, const mat4& m) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals square to their faces under uneven scaling; m must be
    // invertible.
    const mat3 nm = glm::transpose(glm::inverse(mat3(m)));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(vec3(m * vec4(other.positions[i], 1)));
        normals.push_back(glm::normalize(nm * other.normals[i]));
        uv.push_back(other.uv[i]);
        colors.push_back(other.colors[i] * tint);
    }
    for (auto i : other.indices) indices.push_back(base + i);
}

void toMesh(Mesh& mesh, const std::vector<const Geometry*>& parts) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uv.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    mesh.submeshes.clear();
    // Starts inside out, so that the first position sets both ends.
    vec3 lo(1e9f), hi(-1e9f);
    for (const Geometry* g : parts) {
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        Mesh::Submesh sub;
        sub.first = static_cast<std::uint32_t>(mesh.indices.size());
        sub.count = static_cast<std::uint32_t>(g->indices.size());
        mesh.positions.insert(mesh.positions.end(), g->positions.begin(), g->positions.end());
        mesh.normals.insert(mesh.normals.end(), g->normals.begin(), g->normals.end());
        mesh.uv.insert(mesh.uv.end(), g->uv.begin(), g->uv.end());
        mesh.colors.insert(mesh.colors.end(), g->colors.begin(), g->colors.end());
        for (auto i : g->indices) mesh.indices.push_back(base + i);
        for (const vec3& p : g->positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
        mesh.submeshes.push_back(sub);
    }
    if (mesh.positions.empty()) lo = hi = vec3(0);
    mesh.boundsMin = lo;
    mesh.boundsMax = hi;
    ++mesh.version;
}

namespace {
std::map<std::string, std::unique_ptr<Mesh>, std::less<>>& kept() {
    static std::map<std::string, std::unique_ptr<Mesh>, std::less<>> meshes;
    return meshes;
}
}  // namespace

Mesh& keptMesh(const std::string& name, const std::function<void(Mesh&)>& make) {
    auto& all = kept();
    auto it = all.find(name);
    if (it != all.end()) return *it->second;
    // The mesh is stored once make has returned, and behind a pointer, so references handed out
    // earlier outlive the map's growth.
    auto mesh = std::make_unique<Mesh>(name);
    make(*mesh);
    return *all.emplace(name, std::move(mesh)).first->second;
}

bool hasKeptMesh(const std::string& name) {
    return kept().count(name) != 0;
}

}  // namespace nl::art
