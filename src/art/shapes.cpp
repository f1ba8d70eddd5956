#include "art/shapes.h"

#include <cmath>

#include "art/noise.h"

namespace nl::art {

namespace outline {

std::vector<vec2> skirting(float height, float depth) {
    std::vector<vec2> out{{0, 0}, {depth, 0}, {depth, height * 0.75f}};
    // The quarter round on top.
    for (int i = 1; i <= 4; ++i) {
        const float a = static_cast<float>(i) / 4 * 1.5708f;
        out.push_back({depth * std::cos(a), height * 0.75f + height * 0.25f * std::sin(a)});
    }
    out.push_back({0, height});
    return out;
}

std::vector<vec2> chamfered(float width, float height, float cut) {
    const float w = width / 2;
    return {{-w + cut, 0},     {w - cut, 0},       {w, cut},           {w, height - cut},
            {w - cut, height}, {-w + cut, height}, {-w, height - cut}, {-w, cut}};
}

}  // namespace outline

namespace {

quat facing(vec3 forward, vec3 up = vec3(0, 1, 0)) {
    return lookRotation(glm::normalize(forward), up);
}

// A colour made lighter or darker, its alpha left whole: an opaque face with alpha under one lets
// whatever lies behind the window show through it, and reads as white in a saved picture.
vec4 shaded(vec4 tint, float k) {
    return vec4(vec3(tint) * k, tint.a);
}

bool inGap(float t, const std::vector<Gap>& gaps) {
    for (const Gap& g : gaps)
        if (t > g.first && t < g.second) return true;
    return false;
}

}  // namespace

void flight(const Flight& f, Geometry& steps, Geometry& trim) {
    const vec3 fwd = glm::normalize(vec3(f.forward.x, 0, f.forward.z));
    const vec3 side = glm::normalize(glm::cross(vec3(0, 1, 0), fwd));
    const float h = f.rise / static_cast<float>(f.steps), d = f.run / static_cast<float>(f.steps);
    const quat rot = facing(fwd);
    // Tread i's top is at i * h and spans half a going either side of i * d, so the ramp that the body
    // walks on (straight from foot to top) runs through the middle of every tread.
    for (int i = 1; i < f.steps; ++i) {
        const float top = static_cast<float>(i) * h;
        const vec3 mid = f.foot + fwd * (static_cast<float>(i) * d);
        const vec4 saved = steps.tint;
        const float board = 0.85f + 0.3f * lattice(i, 7, 901);
        steps.tint = shaded(saved, board);
        steps.box(mid + vec3(0, top - 0.04f, 0) + fwd * 0.03f, vec3(f.width, 0.08f, d + 0.06f), rot);
        // The riser is of the tread's boards, a shade darker where the toes have scuffed it.
        steps.tint = shaded(saved, board * 0.88f);
        steps.box(mid + vec3(0, top - h * 0.5f - 0.04f, 0) - fwd * (d * 0.5f - 0.02f),
                  vec3(f.width - 0.04f, h - 0.08f, 0.03f), rot);
        steps.tint = saved;
    }
    // The stringers follow the slope, their tops a little above the nosings.
    const vec3 slope = fwd * f.run + vec3(0, f.rise, 0);
    const quat along = facing(slope);
    const float length = glm::length(slope);
    const vec3 down = along * vec3(0, 1, 0);
    for (float s : {-1.0f, 1.0f}) {
        const vec3 mid = f.foot + slope * 0.5f + side * (s * (f.width * 0.5f + 0.05f)) - down * 0.1f;
        trim.box(mid, vec3(0.1f, 0.55f, length), along);
    }
    // Boarded underneath, so that from below a flight is one sloping ceiling.
    steps.box(f.foot + slope * 0.5f - down * (h + 0.05f), vec3(f.width, 0.06f, length), along);
}

void rail(Geometry& wood, vec3 a, vec3 b, float height, const std::vector<Gap>& gaps) {
    const vec3 span = b - a;
    const float length = glm::length(span);
    const vec3 up(0, 1, 0);
    const quat along = facing(span);
    constexpr float spacing = 0.42f;
    const int count = std::max(2, static_cast<int>(length / spacing));
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const bool newel = i == 0 || i == count;
        if (!newel && inGap(t, gaps)) continue;
        const vec3 foot = a + span * t;
        const float w = newel ? 0.22f : 0.07f;
        const float tall = newel ? height + 0.15f : height;
        wood.box(foot + up * (tall * 0.5f), vec3(w, tall, w), facing(vec3(span.x, 0, span.z)));
    }
    // Handrail and bottom rail, in pieces between the gaps; a broken end leans a little.
    std::vector<std::pair<float, float>> pieces;
    float start = 0;
    for (const Gap& g : gaps) {
        pieces.push_back({start, g.first});
        start = g.second;
    }
    pieces.push_back({start, 1});
    for (auto [t0, t1] : pieces) {
        if (t1 - t0 < 0.01f) continue;
        const vec3 p0 = a + span * t0, p1 = a + span * t1;
        wood.box((p0 + p1) * 0.5f + up * height, vec3(0.14f, 0.1f, glm::length(p1 - p0)), along);
        wood.box((p0 + p1) * 0.5f + up * 0.12f, vec3(0.1f, 0.07f, glm::length(p1 - p0)), along);
    }
    for (const Gap& g : gaps) {
        const vec3 end = a + span * g.first + up * height;
        const vec3 dir = glm::normalize(span) * 0.35f - up * 0.25f;
        wood.box(end + dir * 0.5f, vec3(0.1f, 0.08f, glm::length(dir)), facing(dir));
    }
}

void ladder(Geometry& wood, vec3 foot, vec3 top, float width) {
    const vec3 rise = top - foot;
    const vec3 flat = glm::normalize(vec3(rise.x, 0, rise.z));
    const vec3 side = glm::normalize(glm::cross(vec3(0, 1, 0), flat));
    const quat stile = lookRotation(glm::normalize(rise), -flat);
    const float length = glm::length(rise);
    for (float s : {-0.5f, 0.5f})
        wood.box(foot + rise * 0.5f + side * (s * width), vec3(0.1f, 0.14f, length), stile);
    const quat level = lookRotation(flat);
    for (float t = 0.4f / length; t < 1; t += 0.45f / length) {
        const vec4 saved = wood.tint;
        wood.tint = shaded(saved, 0.85f + 0.3f * lattice(static_cast<int>(t * 100), 3, 911));
        wood.box(foot + rise * t, vec3(width, 0.07f, 0.07f), level);
        wood.tint = saved;
    }
}

void casing(Geometry& trim, vec3 o, vec3 along, vec3 normal, float left, float right, float bottom, float top,
            float width, float depth) {
    const vec3 up(0, 1, 0);
    const quat rot = facing(normal);
    auto at = [&](float x, float y) { return o + along * x + up * y + normal * (depth * 0.5f); };
    const float h = top - bottom + width;
    trim.box(at(left - width * 0.5f, bottom + h * 0.5f), vec3(width, h, depth), rot);
    trim.box(at(right + width * 0.5f, bottom + h * 0.5f), vec3(width, h, depth), rot);
    trim.box(at((left + right) * 0.5f, top + width * 0.5f),
             vec3(right - left + width * 2.4f, width, depth * 1.4f), rot);
}

void window(Geometry& trim, Geometry& panes, vec3 o, vec3 along, vec3 normal, float left, float right,
            float bottom, float top, float wallDepth) {
    const vec3 up(0, 1, 0);
    const quat rot = facing(normal);
    // The panes sit back in the wall, the frame with them; the room side gets a casing and a sill.
    const vec3 back = -normal * (wallDepth * 0.6f);
    auto at = [&](float x, float y) { return o + along * x + up * y + back; };
    const float w = right - left, h = top - bottom;
    panes.face(at(left, bottom), at(right, bottom), at(right, top), at(left, top), normal);
    constexpr float bar = 0.06f;
    for (float f : {0.0f, 0.5f, 1.0f})
        trim.box(at(left + w * f, bottom + h * 0.5f), vec3(f == 0.5f ? bar : 0.12f, h, 0.1f), rot);
    for (float f : {0.0f, 1.0f / 3, 2.0f / 3, 1.0f})
        trim.box(at(left + w * 0.5f, bottom + h * f), vec3(w, f == 0 || f == 1 ? 0.12f : bar, 0.1f), rot);
    casing(trim, o, along, normal, left, right, bottom, top, 0.18f, 0.05f);
    trim.box(o + along * ((left + right) * 0.5f) + up * (bottom - 0.04f) + normal * 0.06f,
             vec3(w + 0.4f, 0.08f, wallDepth * 0.6f + 0.2f), rot);
}

void beam(Geometry& g, vec3 a, vec3 b, float width, float height) {
    // A squared timber with its arrises taken off, so it catches a line of light along each edge.
    const vec3 along = glm::normalize(b - a);
    const vec3 up = std::abs(along.y) > 0.9f ? vec3(1, 0, 0) : vec3(0, 1, 0);
    const vec3 down = up * (height * 0.5f);
    g.extrude(outline::chamfered(width, height, std::min(width, height) * 0.12f), a - down, b - down, up);
}

void planks(Geometry& g, vec3 a, vec3 b, float width, int count, unsigned seed) {
    const vec3 span = b - a;
    const vec3 side = glm::normalize(glm::cross(vec3(0, 1, 0), span));
    for (int i = 0; i < count; ++i) {
        const float o = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * width * 1.08f;
        const float twist = (lattice(i, 1, seed) - 0.5f) * 6.0f;
        const float lift = lattice(i, 2, seed) * 0.03f;
        const vec4 saved = g.tint;
        g.tint = shaded(saved, 0.75f + 0.4f * lattice(i, 3, seed));
        const quat rot = facing(span) * eulerToQuat(vec3(0, twist, 0));
        g.box((a + b) * 0.5f + side * o + vec3(0, lift, 0), vec3(width, 0.06f, glm::length(span)), rot);
        g.tint = saved;
    }
}

}  // namespace nl::art
