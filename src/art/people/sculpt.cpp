/*
 * Builds triangles for rounded shapes and appends them to a Geometry. loft, limb and egg work
 * alike: they lay out rows of points, note a middle for each row and hand both to grid, which
 * finds normals, makes vertices and stitches neighbouring rows together. A full loft then closes
 * its two ends with cap. Points reach the Geometry through vertex, which applies place and tint as
 * they stand at that moment, so a caller sets both before adding a shape.
 */
#include "art/people/sculpt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nl::art::people {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kPi = std::numbers::pi_v<float>;

// A superellipse's point at angle a: round at 2, squarer above.
vec2 around(float a, float square) {
    const float c = std::cos(a), s = std::sin(a);
    // At square 2 the exponent is 1 and this is a plain circle. At 4 it is 0.5, so at 45 degrees
    // 0.707 becomes 0.841 and the corner swells outwards. The power is taken of the absolute
    // value, since a negative base would give NaN, and copysign puts the sign back.
    const float e = 2.0f / square;
    return {std::copysign(std::pow(std::abs(c), e), c), std::copysign(std::pow(std::abs(s), e), s)};
}

void perpendiculars(vec3 axis, vec3& u, vec3& v) {
    // An axis close to y would be nearly parallel to the usual helper, and their cross product too
    // short to normalize, so x stands in. The axis must have length 1 for v to have it too.
    const vec3 helper = std::abs(axis.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

}  // namespace

std::uint32_t Sculpt::vertex(Geometry& g, vec3 p, vec3 n) const {
    const vec3 at = vec3(place * vec4(p, 1));
    // The inverse transpose keeps normals square to the surface when place scales unevenly. It
    // needs a place that can be inverted: a scale of zero on one axis would ruin the normals.
    const vec3 normal = glm::normalize(glm::transpose(glm::inverse(mat3(place))) * n);
    // Cloth and skin take their picture from where they are, in world-sized units.
    const auto i = g.vertex(at, normal, vec2(at.x + at.z, -at.y));
    g.colors[i] = tint * g.tint;
    return i;
}

void Sculpt::grid(Geometry& g, const std::vector<std::vector<vec3>>& rows, const std::vector<vec3>& middles,
                  const std::function<bool(int, int)>& keep) const {
    // Expects at least one row, rows of equal length and one middle for each row.
    const int nr = static_cast<int>(rows.size());
    const int nc = static_cast<int>(rows.front().size());
    vec3 whole(0);
    for (const vec3& m : middles) whole += m;
    whole /= static_cast<float>(middles.size());
    std::vector<std::vector<std::uint32_t>> index(static_cast<std::size_t>(nr));
    for (int i = 0; i < nr; ++i) {
        const auto& row = rows[static_cast<std::size_t>(i)];
        // The first and last rows have a neighbour on one side only, so they stand in for the
        // missing one.
        const auto& before = rows[static_cast<std::size_t>(std::max(i - 1, 0))];
        const auto& after = rows[static_cast<std::size_t>(std::min(i + 1, nr - 1))];
        for (int j = 0; j < nc; ++j) {
            const vec3 p = row[static_cast<std::size_t>(j)];
            const vec3 du = row[static_cast<std::size_t>((j + 1) % nc)] -
                            row[static_cast<std::size_t>((j + nc - 1) % nc)];
            const vec3 dv = after[static_cast<std::size_t>(j)] - before[static_cast<std::size_t>(j)];
            vec3 n = glm::cross(du, dv);
            const vec3 away = p - middles[static_cast<std::size_t>(i)];
            // At a pole the row shrinks to one point, so du is zero and so is the cross product.
            // The row's middle lies on that point as well, which leaves the direction from the
            // middle of the whole shape: straight down at the bottom of an unturned egg.
            if (glm::dot(n, n) < 1e-14f) n = glm::dot(away, away) > 1e-12f ? away : p - whole;  // at a pole
            if (glm::dot(n, n) < 1e-14f) n = vec3(0, 1, 0);
            n = glm::normalize(n);
            // The sign of the cross product depends on which way the rows run. It is turned only
            // when both middles call it inward, so a slope that faces back towards the whole's
            // middle but still away from its own axis keeps its normal.
            if (glm::dot(n, p - whole) < 0 && glm::dot(n, away) <= 0) n = -n;
            index[static_cast<std::size_t>(i)].push_back(vertex(g, p, n));
        }
    }
    for (int i = 0; i + 1 < nr; ++i)
        for (int j = 0; j < nc; ++j) {
            // Only the triangles are left out. The vertices are already in, so the shape's normals
            // run unchanged up to the cut edge.
            if (keep && !keep(i, j)) continue;
            const int k = (j + 1) % nc;
            const auto a = index[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            const auto b = index[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            const auto c = index[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(k)];
            const auto d = index[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j)];
            // Wound to face the way the normals point, whichever way the rows run.
            const vec3 facing = g.normals[a] + g.normals[b] + g.normals[c] + g.normals[d];
            const vec3 pa = g.positions[a];
            vec3 cr = glm::cross(g.positions[b] - pa, g.positions[c] - pa);
            // Where row i is a pole, a and b coincide and the first triangle has no area, so the
            // second one decides the winding.
            if (glm::dot(cr, cr) < 1e-14f) cr = glm::cross(g.positions[c] - pa, g.positions[d] - pa);
            // Positions and normals have been through place by now, so the winding comes out right
            // under a mirroring place too.
            if (glm::dot(cr, facing) >= 0)
                g.indices.insert(g.indices.end(), {a, b, c, a, c, d});
            else
                g.indices.insert(g.indices.end(), {a, c, b, a, d, c});
        }
}

void Sculpt::cap(Geometry& g, const std::vector<vec3>& row, vec3 middle, vec3 outward) const {
    // The rim gets vertices of its own instead of sharing those of the side: they carry the flat
    // end's normal, which keeps the edge sharp.
    const auto m = vertex(g, middle, outward);
    std::vector<std::uint32_t> rim;
    for (const vec3& p : row) rim.push_back(vertex(g, p, outward));
    const vec3 wm = g.positions[m];
    const vec3 wn = g.normals[m];
    for (std::size_t j = 0; j < rim.size(); ++j) {
        const auto a = rim[j], b = rim[(j + 1) % rim.size()];
        if (glm::dot(glm::cross(g.positions[a] - wm, g.positions[b] - wm), wn) >= 0)
            g.indices.insert(g.indices.end(), {m, a, b});
        else
            g.indices.insert(g.indices.end(), {m, b, a});
    }
}

void Sculpt::loft(Geometry& g, const std::vector<Ring>& rings, int sides, float arc) const {
    std::vector<std::vector<vec3>> rows;
    std::vector<vec3> middles;
    for (const Ring& r : rings) {
        std::vector<vec3> row;
        for (int j = 0; j < sides; ++j) {
            const vec2 d = around(kTau * static_cast<float>(j) / static_cast<float>(sides), r.square);
            row.push_back({r.centre.x + r.half.x * d.x, r.y, r.centre.y + r.half.y * d.y});
        }
        rows.push_back(std::move(row));
        middles.push_back({r.centre.x, r.y, r.centre.y});
    }
    // Front is +z, a quarter turn round from x, and remainder brings the difference into the half
    // turn either side of it. A cell stays or goes whole, by its middle: with 18 sides and an arc
    // of 45 the middles at 50, 70, 90, 110 and 130 degrees stay, so the piece spans 40 to 140.
    if (arc < 180) {
        const float most = glm::radians(arc);
        grid(g, rows, middles, [&](int, int j) {
            const float a = kTau * (static_cast<float>(j) + 0.5f) / static_cast<float>(sides);
            return std::abs(std::remainder(a - kPi * 0.5f, kTau)) < most;
        });
        return;
    }
    grid(g, rows, middles);
    // Rings may be listed upwards or downwards; the ends must face away from each other either
    // way.
    const float dir = rings.back().y >= rings.front().y ? 1.0f : -1.0f;
    cap(g, rows.front(), middles.front(), vec3(0, -dir, 0));
    cap(g, rows.back(), middles.back(), vec3(0, dir, 0));
}

void Sculpt::limb(Geometry& g, vec3 a, vec3 b, float ra, float rb, int sides) const {
    const vec3 axis = b - a;
    const float length = glm::length(axis);
    // Too short to have a direction: nothing is added, not even a ball.
    if (length < 1e-5f) return;
    const vec3 w = axis / length;
    vec3 u, v;
    perpendiculars(w, u, v);
    // Down the profile: half a ball at a, the tapering side, half a ball at b.
    std::vector<vec2> profile;  // (radius, distance along from a)
    // Fewer rows round the ends of thin things: a finger needs no more than two.
    const int cap = std::clamp(sides / 4, 2, 4);
    // From the tip, ra behind a with radius 0, to the full radius level with a. The limb therefore
    // reaches ra beyond a and rb beyond b.
    for (int i = 0; i <= cap; ++i) {
        const float t = kPi * 0.5f * static_cast<float>(i) / cap;
        profile.push_back({ra * std::sin(t), -ra * std::cos(t)});
    }
    // Only the rows in between: those level with a and b belong to the half balls, and repeating
    // them would make a band of no height. With 12 sides that is 4 + 3 + 4 rows.
    const int middle = sides > 8 ? 4 : 2;
    for (int i = 1; i < middle; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(middle);
        profile.push_back({glm::mix(ra, rb, t), length * t});
    }
    for (int i = 0; i <= cap; ++i) {
        const float t = kPi * 0.5f * static_cast<float>(i) / cap;
        profile.push_back({rb * std::cos(t), length + rb * std::sin(t)});
    }
    std::vector<std::vector<vec3>> rows;
    std::vector<vec3> middles;
    for (const vec2& p : profile) {
        const vec3 m = a + w * p.y;
        std::vector<vec3> row;
        for (int j = 0; j < sides; ++j) {
            const float t = kTau * static_cast<float>(j) / static_cast<float>(sides);
            row.push_back(m + (u * std::cos(t) + v * std::sin(t)) * p.x);
        }
        rows.push_back(std::move(row));
        middles.push_back(m);
    }
    grid(g, rows, middles);
}

void Sculpt::egg(Geometry& g, vec3 c, vec3 r, quat q, int sides,
                 const std::function<bool(vec3)>& keep) const {
    const int stacks = std::max(4, sides / 2);
    std::vector<std::vector<vec3>> rows;
    std::vector<vec3> middles;
    std::vector<std::vector<vec3>> dirs;
    for (int i = 0; i <= stacks; ++i) {
        const float lat = kPi * static_cast<float>(i) / stacks;  // from the bottom up
        std::vector<vec3> row, dir;
        for (int j = 0; j < sides; ++j) {
            const float lon = kTau * static_cast<float>(j) / static_cast<float>(sides);
            const vec3 d(std::sin(lat) * std::cos(lon), -std::cos(lat), std::sin(lat) * std::sin(lon));
            dir.push_back(d);
            // Radii first, then the turn, then the move: r is measured along the egg's own axes.
            row.push_back(c + q * (d * r));
        }
        rows.push_back(std::move(row));
        dirs.push_back(std::move(dir));
        middles.push_back(c + q * vec3(0, -std::cos(lat) * r.y, 0));
    }
    std::function<bool(int, int)> cell;
    if (keep)
        cell = [&](int i, int j) {
            // Two opposite corners added and normalized give the direction of the middle of the
            // cell's diagonal, and that one direction decides for the whole cell.
            const vec3 d = dirs[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] +
                           dirs[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>((j + 1) % sides)];
            return keep(glm::normalize(d));
        };
    grid(g, rows, middles, cell);
}

}  // namespace nl::art::people
