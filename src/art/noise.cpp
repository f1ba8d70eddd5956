/*
 * Makes repeatable noise that tiles, from a hash of whole-number grid points and a seed. The
 * smooth noise blends the hashed corners of a cell, the layered one sums finer copies of it, and
 * the cell pattern uses the same hash to scatter one point in each cell. Grid coordinates are
 * wrapped to the period before hashing, which makes opposite edges meet.
 */
#include "art/noise.h"

#include <cmath>

namespace nl::art {

namespace {

// The remainder takes the sign of v, so -1 with a period of 8 gives -1 and is lifted to 7. The
// period must be above zero.
int wrap(int v, int period) {
    const int m = v % period;
    return m < 0 ? m + period : m;
}

// Slope and curvature are both zero at 0 and 1, so no crease shows where cells meet.
float smooth(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // 24 bits fit a float exactly; the result runs from 0 to 1, both included.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float noise(vec2 p, ivec2 period, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
    const float fx = smooth(p.x - static_cast<float>(x0)), fy = smooth(p.y - static_cast<float>(y0));
    const int xa = wrap(x0, period.x), xb = wrap(x0 + 1, period.x);
    const int ya = wrap(y0, period.y), yb = wrap(y0 + 1, period.y);
    const float top = glm::mix(lattice(xa, ya, seed), lattice(xb, ya, seed), fx);
    const float bottom = glm::mix(lattice(xa, yb, seed), lattice(xb, yb, seed), fx);
    return glm::mix(top, bottom, fy);
}

float fbm(vec2 p, ivec2 period, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += noise(p, period, seed + static_cast<std::uint32_t>(i) * 977u) * weight;
        total += weight;
        p *= 2.0f;
        // The period doubles with the point, so every octave still tiles over the original span.
        period *= 2;
        weight *= 0.5f;
    }
    // Dividing by the weights used keeps the range at 0 to 1; three octaves total 0.875. At least
    // one octave is needed.
    return sum / total;
}

Cells cells(vec2 p, ivec2 period, std::uint32_t seed) {
    const int cx = static_cast<int>(std::floor(p.x)), cy = static_cast<int>(std::floor(p.y));
    Cells out{1e9f, 1e9f, {0, 0}};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = cx + dx, y = cy + dy;
            const int wx = wrap(x, period.x), wy = wrap(y, period.y);
            // The hash takes the wrapped cell but the position the unwrapped one, so a neighbour
            // across the seam is measured where it lies beside p.
            const vec2 point(static_cast<float>(x) + 0.15f + 0.7f * lattice(wx, wy, seed),
                             static_cast<float>(y) + 0.15f + 0.7f * lattice(wx, wy, seed + 31u));
            const float d = glm::length(point - p);
            if (d < out.nearest) {
                out.second = out.nearest;
                out.nearest = d;
                out.cell = {wx, wy};
            } else if (d < out.second) {
                out.second = d;
            }
        }
    return out;
}

}  // namespace nl::art
