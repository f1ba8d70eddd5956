/*
 * Plans a grid over a box's floor plan and cuts triangle geometry along it. planShell counts, for
 * each candidate grid, the lamps that noticeably light its busiest cell and picks a grid by that
 * count. cutAlong then takes that plan and hands back one geometry per cell, clipping the
 * triangles that cross a cell line. Both number the cells row by row along x, so a piece index
 * means the same cell in the plan and in the result. Nothing is kept between calls.
 */
#include "scenes/kit/shell.h"

#include <algorithm>
#include <cmath>

#include "platform/render/render.h"

namespace nl::scenes::kit {

namespace {

// Light this much weaker than the ambient of a dark room is not missed where a piece ends.
constexpr float kGlimmer = 0.02f;
// Past this many pieces a room is better off with fewer lamps.
constexpr int kMostPieces = 64;

// Each axis gives its overshoot past the nearer face, or zero between the faces, so a point inside
// the box is at distance 0. With x from 0 to 3, a point at x = 5 overshoots by 2.
float distanceToBox(vec3 p, vec3 lo, vec3 hi) {
    return glm::length(glm::max(glm::max(lo - p, p - hi), vec3(0)));
}

// A lamp near a cell line counts in every piece it lights, so more pieces do not simply share the
// lamps out.
int mostLampsOnAPiece(const ShellPlan& plan, std::span<const LampReach> lamps) {
    int most = 0;
    for (int i = 0; i < plan.pieces(); ++i) {
        const vec3 lo = plan.pieceMin(i), hi = plan.pieceMax(i);
        const auto n = std::count_if(lamps.begin(), lamps.end(),
                                     [&](const LampReach& l) { return lightsNoticeably(l, lo, hi); });
        most = std::max(most, static_cast<int>(n));
    }
    return most;
}

/// One corner of a triangle with everything it carries, so that a cut can make new corners between.
struct Corner {
    vec3 position, normal;
    vec2 uv;
    vec4 color;
};

Corner between(const Corner& a, const Corner& b, float t) {
    // Mixing shortens a normal: halfway between two perpendicular ones it is about 0.71 long,
    // hence the normalize.
    return {glm::mix(a.position, b.position, t), glm::normalize(glm::mix(a.normal, b.normal, t)),
            glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

/// Keeps the part of a convex polygon on one side of the plane where `axis` equals `at`.
void keepSide(std::vector<Corner>& polygon, int axis, float at, bool above, std::vector<Corner>& scratch) {
    scratch.clear();
    // A corner exactly on the plane is inside whichever side is kept, so the neighbouring pieces
    // meet there without a gap.
    auto inside = [&](const Corner& c) { return above ? c.position[axis] >= at : c.position[axis] <= at; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) scratch.push_back(a);
        if (inside(a) != inside(b)) {
            // The two ends lie on different sides, so the divisor cannot be zero and t stays
            // within 0 to 1. An edge from 2 to 6 cut at 4 gives 0.5.
            const float t = (at - a.position[axis]) / (b.position[axis] - a.position[axis]);
            scratch.push_back(between(a, b, t));
        }
    }
    polygon.swap(scratch);
}

// Fans out from corner 0 and halves the length of the summed cross products; fewer than three
// corners give 0.
float area(const std::vector<Corner>& polygon) {
    vec3 sum(0);
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        sum += glm::cross(polygon[i].position - polygon[0].position,
                          polygon[i + 1].position - polygon[0].position);
    return glm::length(sum) * 0.5f;
}

// The four arrays grow together, so that one index serves them all.
std::uint32_t addCorner(art::Geometry& g, const Corner& c) {
    g.positions.push_back(c.position);
    g.normals.push_back(c.normal);
    g.uv.push_back(c.uv);
    g.colors.push_back(c.color);
    return static_cast<std::uint32_t>(g.positions.size() - 1);
}

}  // namespace

vec3 ShellPlan::pieceMin(int piece) const {
    const vec3 cell = (max - min) / vec3(columns, 1, rows);
    // With 3 columns, piece 4 is column 1, row 1.
    return min + vec3(cell.x * static_cast<float>(piece % columns), 0,
                      cell.z * static_cast<float>(piece / columns));
}

vec3 ShellPlan::pieceMax(int piece) const {
    const vec3 cell = (max - min) / vec3(columns, 1, rows);
    return pieceMin(piece) + vec3(cell.x, max.y - min.y, cell.z);
}

int ShellPlan::pieceAt(vec3 p) const {
    const vec3 cell = (max - min) / vec3(columns, 1, rows);
    // A point on the far edge would floor to `columns`, one past the last cell; the clamp brings
    // it back.
    const int c = std::clamp(static_cast<int>(std::floor((p.x - min.x) / cell.x)), 0, columns - 1);
    const int r = std::clamp(static_cast<int>(std::floor((p.z - min.z) / cell.z)), 0, rows - 1);
    return c + r * columns;
}

bool lightsNoticeably(const LampReach& lamp, vec3 boxMin, vec3 boxMax) {
    if (lamp.everywhere) return true;
    const float d = distanceToBox(lamp.at, boxMin, boxMax);
    // The range test comes first, so the falloff is only asked for distances within reach.
    return d < lamp.range && lamp.intensity * lampFalloff(d, lamp.range) > kGlimmer;
}

ShellPlan planShell(vec3 min, vec3 max, std::span<const LampReach> lamps, int lampsPerPiece, float smallest) {
    ShellPlan best{min, max};
    best.mostLamps = mostLampsOnAPiece(best, lamps);
    if (best.mostLamps <= lampsPerPiece) return best;
    // Of every grid with pieces no smaller than a bay, the one with fewest pieces that takes all the
    // lamps; failing that, the one that loses fewest.
    const int mostColumns = std::max(1, static_cast<int>((max.x - min.x) / smallest));
    // Rounding down keeps cells at least `smallest` across: 14 over 4 gives 3 rows of about 4.67.
    // A side shorter than `smallest` still gets one. `smallest` must be above zero.
    const int mostRows = std::max(1, static_cast<int>((max.z - min.z) / smallest));
    for (int columns = 1; columns <= mostColumns; ++columns)
        for (int rows = 1; rows <= mostRows && columns * rows <= kMostPieces; ++rows) {
            ShellPlan plan{min, max, columns, rows};
            const bool fewer = plan.pieces() < best.pieces();
            // Once a grid takes all the lamps, only one with strictly fewer pieces can replace it,
            // so the costly lamp count is skipped for the rest. After 1 by 4 succeeds, 2 by 2 is
            // passed over but 3 by 1 is still tried.
            if (best.mostLamps <= lampsPerPiece && !fewer) continue;
            plan.mostLamps = mostLampsOnAPiece(plan, lamps);
            const bool takesAll = plan.mostLamps <= lampsPerPiece;
            if ((takesAll && (best.mostLamps > lampsPerPiece || fewer)) ||
                (!takesAll && best.mostLamps > lampsPerPiece && plan.mostLamps < best.mostLamps))
                best = plan;
        }
    return best;
}

std::vector<art::Geometry> cutAlong(const art::Geometry& whole, const ShellPlan& plan) {
    // One entry per cell, even where no triangle falls, so that indices match the plan's. Normals,
    // uv and colors must be as long as positions.
    std::vector<art::Geometry> pieces(static_cast<std::size_t>(plan.pieces()));
    if (plan.pieces() == 1) {
        pieces[0] = whole;
        return pieces;
    }
    // A corner that stays whole keeps one copy in each piece it is used in.
    std::vector<std::vector<std::int64_t>> copyOf(pieces.size());
    const vec3 cell = (plan.max - plan.min) / vec3(plan.columns, 1, plan.rows);
    auto column = [&](float x) {
        return std::clamp(static_cast<int>(std::floor((x - plan.min.x) / cell.x)), 0, plan.columns - 1);
    };
    auto row = [&](float z) {
        return std::clamp(static_cast<int>(std::floor((z - plan.min.z) / cell.z)), 0, plan.rows - 1);
    };
    constexpr float kOnTheLine = 1e-4f;
    std::vector<Corner> polygon, scratch;
    for (std::size_t t = 0; t + 2 < whole.indices.size(); t += 3) {
        const std::uint32_t ids[3] = {whole.indices[t], whole.indices[t + 1], whole.indices[t + 2]};
        vec3 lo(1e30f), hi(-1e30f);
        for (auto i : ids) lo = glm::min(lo, whole.positions[i]), hi = glm::max(hi, whole.positions[i]);
        // A face lying along a cut line goes to one piece only, not to both.
        const vec3 mid = (lo + hi) * 0.5f;
        // Pulling the ends in by a hair keeps a triangle that merely touches a line out of the
        // next cell. With cells 4 wide from 0, one spanning x 1 to 4 looks up 3.9999 and stays in
        // column 0.
        const int c0 = hi.x - lo.x > 2 * kOnTheLine ? column(lo.x + kOnTheLine) : column(mid.x);
        const int c1 = hi.x - lo.x > 2 * kOnTheLine ? column(hi.x - kOnTheLine) : column(mid.x);
        const int r0 = hi.z - lo.z > 2 * kOnTheLine ? row(lo.z + kOnTheLine) : row(mid.z);
        const int r1 = hi.z - lo.z > 2 * kOnTheLine ? row(hi.z - kOnTheLine) : row(mid.z);
        if (c0 == c1 && r0 == r1) {
            const std::size_t p = static_cast<std::size_t>(c0 + r0 * plan.columns);
            art::Geometry& g = pieces[p];
            std::vector<std::int64_t>& copies = copyOf[p];
            // Filled only when a piece gets its first whole triangle; -1 marks a corner not yet
            // copied there.
            if (copies.empty()) copies.assign(whole.positions.size(), -1);
            for (auto i : ids) {
                if (copies[i] < 0)
                    copies[i] =
                        addCorner(g, {whole.positions[i], whole.normals[i], whole.uv[i], whole.colors[i]});
                g.indices.push_back(static_cast<std::uint32_t>(copies[i]));
            }
            continue;
        }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                // Each cell starts again from the full triangle, since the clipping eats the
                // polygon.
                polygon.clear();
                for (auto i : ids)
                    polygon.push_back({whole.positions[i], whole.normals[i], whole.uv[i], whole.colors[i]});
                // Only lines between the triangle's own first and last cells cut it. The outer
                // sides are left alone, so whatever pokes out of the plan's box stays with the
                // border piece.
                if (c > c0) keepSide(polygon, 0, plan.min.x + cell.x * static_cast<float>(c), true, scratch);
                if (c < c1)
                    keepSide(polygon, 0, plan.min.x + cell.x * static_cast<float>(c + 1), false, scratch);
                if (r > r0) keepSide(polygon, 2, plan.min.z + cell.z * static_cast<float>(r), true, scratch);
                if (r < r1)
                    keepSide(polygon, 2, plan.min.z + cell.z * static_cast<float>(r + 1), false, scratch);
                // The cells come from the triangle's bounding rectangle, so a slanted one may miss
                // some of them and leave nothing or a sliver.
                if (polygon.size() < 3 || area(polygon) < 1e-7f) continue;
                art::Geometry& g = pieces[static_cast<std::size_t>(c + r * plan.columns)];
                const std::uint32_t first = addCorner(g, polygon[0]);
                std::uint32_t previous = addCorner(g, polygon[1]);
                // The clipped polygon is convex and keeps its corner order, so a fan from the
                // first corner fills it with the original winding: four corners give 0 1 2 and 0 2
                // 3.
                for (std::size_t k = 2; k < polygon.size(); ++k) {
                    const std::uint32_t next = addCorner(g, polygon[k]);
                    g.indices.insert(g.indices.end(), {first, previous, next});
                    previous = next;
                }
            }
    }
    return pieces;
}

}  // namespace nl::scenes::kit
