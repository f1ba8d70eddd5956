#include "art/casement.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "art/noise.h"
#include "art/prop_maker.h"

namespace nl::art::casement {

namespace {

constexpr float kDepth = kLeafDepth;
constexpr float kStile = 0.085f, kTopRail = 0.09f, kBottomRail = 0.16f, kBar = 0.032f;
constexpr int kColumns = 2, kRows = 4;

std::string sized(const char* kind, float width, float height, unsigned seed = 0) {
    return std::string(kind) + std::to_string(static_cast<int>(std::lround(width * 100))) + "x" +
           std::to_string(static_cast<int>(std::lround(height * 100))) + "-" + std::to_string(seed);
}

struct Pane {
    vec2 lo, hi;  // x and y on the leaf
};

// The openings the bars leave, column by column from the hinge and row by row from the foot.
std::vector<Pane> panesOf(float width, float height) {
    std::vector<Pane> out;
    const float x0 = kStile, x1 = width - kStile, y0 = kBottomRail, y1 = height - kTopRail;
    const float w = (x1 - x0 - kBar * (kColumns - 1)) / kColumns, h = (y1 - y0 - kBar * (kRows - 1)) / kRows;
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            const vec2 lo(x0 + static_cast<float>(c) * (w + kBar), y0 + static_cast<float>(r) * (h + kBar));
            out.push_back({lo, lo + vec2(w, h)});
        }
    return out;
}

// A flat piece of glass in the leaf's plane, seen from both faces.
void sliver(Geometry& g, vec2 a, vec2 b, vec2 c) {
    const vec3 pa(a, 0), pb(b, 0), pc(c, 0);
    g.triangle(pa, pb, pc, vec3(0, 0, 1));
    g.triangle(pa, pc, pb, vec3(0, 0, -1));
}

}  // namespace

const Prop& frame(float width, float height) {
    const std::string name = sized("casement", width, height);
    return kept(name, [&] {
        Maker m;
        // Paint that was white once, gone the grey of the weather, and the wood showing through it
        // at the foot where the rain sat.
        Geometry& paint = m[Surface::Trim];
        paint.tint = vec4(0.62f, 0.64f, 0.6f, 1);
        const float d = kDepth / 2;
        paint.block({0, 0, -d}, {kStile, height, d});
        paint.block({width - kStile, 0, -d}, {width, height, d});
        paint.block({kStile, height - kTopRail, -d}, {width - kStile, height, d});
        paint.tint = vec4(0.5f, 0.48f, 0.43f, 1);
        paint.block({kStile, 0, -d}, {width - kStile, kBottomRail, d});
        // Glazing bars, thinner than the frame, so that the panes sit in a grid of their own.
        paint.tint = vec4(0.6f, 0.62f, 0.58f, 1);
        const std::vector<Pane> ps = panesOf(width, height);
        const float bar = d * 0.6f;
        for (int c = 1; c < kColumns; ++c) {
            const float x = ps[static_cast<std::size_t>(c * kRows)].lo.x - kBar;
            paint.block({x, kBottomRail, -bar}, {x + kBar, height - kTopRail, bar});
        }
        for (int r = 1; r < kRows; ++r) {
            const float y = ps[static_cast<std::size_t>(r)].lo.y - kBar;
            paint.block({kStile, y, -bar}, {width - kStile, y + kBar, bar});
        }
        // The hinges' knuckles down the hinged edge, rusted.
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.55f, 0.38f, 0.26f, 1);
        for (const float y : {0.35f, height - 0.35f})
            iron.block({-0.025f, y - 0.09f, -d - 0.012f}, {0.16f, y + 0.09f, d + 0.012f});
        return m.make(name, {width, height, kDepth});
    });
}

const Prop& panes(float width, float height) {
    const std::string name = sized("casementpanes", width, height);
    return kept(name, [&] {
        Maker m;
        Geometry& glass = m[Surface::Pane];
        for (const Pane& p : panesOf(width, height))
            glass.block({p.lo.x - 0.005f, p.lo.y - 0.005f, -0.004f},
                        {p.hi.x + 0.005f, p.hi.y + 0.005f, 0.004f});
        return m.make(name, {width, height, 0.008f});
    });
}

const Prop& shards(float width, float height, unsigned seed) {
    const std::string name = sized("casementshards", width, height, seed);
    return kept(name, [&] {
        Maker m;
        // Pale so that the teeth catch the light against the dark beyond.
        Geometry& glass = m[Surface::Glass];
        glass.tint = vec4(0.5f, 0.56f, 0.6f, 1);
        const std::vector<Pane> ps = panesOf(width, height);
        for (std::size_t i = 0; i < ps.size(); ++i) {
            const Pane& p = ps[i];
            const vec2 size = p.hi - p.lo;
            const int k = static_cast<int>(i);
            // A tooth or two hangs on in some corners of each pane; a pane here and there keeps
            // a long spike from one edge.
            const vec2 corners[4] = {p.lo, {p.hi.x, p.lo.y}, p.hi, {p.lo.x, p.hi.y}};
            for (int c = 0; c < 4; ++c) {
                if (lattice(k, c, seed) < 0.35f) continue;
                const vec2 at = corners[c];
                const vec2 in(c == 0 || c == 3 ? 1.0f : -1.0f, c < 2 ? 1.0f : -1.0f);
                const float along = size.x * (0.2f + 0.45f * lattice(k, c + 4, seed));
                const float up = size.y * (0.15f + 0.4f * lattice(k, c + 8, seed));
                sliver(glass, at, at + vec2(in.x * along, 0), at + vec2(0, in.y * up));
            }
            if (lattice(k, 12, seed) > 0.6f) {
                const float x = p.lo.x + size.x * (0.25f + 0.5f * lattice(k, 13, seed));
                sliver(glass, {x - 0.07f, p.hi.y}, {x + 0.06f, p.hi.y}, {x + 0.01f, p.hi.y - size.y * 0.55f});
            }
        }
        return m.make(name, {width, height, 0.01f});
    });
}

const Prop& catchPlate() {
    return kept("casementcatch", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.58f, 0.34f, 0.2f, 1);  // rust over what was black
        iron.block({-0.03f, -0.08f, 0}, {0.03f, 0.08f, 0.012f});
        // The lever on its boss, lying across the meeting of the leaves into the keeper on the other.
        iron.block({-0.018f, -0.018f, 0.012f}, {0.018f, 0.018f, 0.03f});
        iron.block({-0.02f, -0.012f, 0.026f}, {0.19f, 0.012f, 0.042f});
        iron.block({0.13f, -0.04f, -0.005f}, {0.17f, 0.04f, 0.012f});  // the keeper
        iron.tint = vec4(0.3f, 0.22f, 0.18f, 1);
        iron.block({0.17f, -0.014f, 0.022f}, {0.2f, 0.014f, 0.046f});  // the knob at its end
        return m.make("casementcatch", {0.25f, 0.16f, 0.05f});
    });
}

const Prop& fallenGlass(float width, float depth) {
    const std::string name = sized("fallenglass", width, depth);
    return kept(name, [&] {
        Maker m;
        Geometry& glass = m[Surface::Glass];
        glass.tint = vec4(0.55f, 0.6f, 0.64f, 1);
        for (int i = 0; i < 60; ++i) {
            // Thickest near the wall, thinning as it was thrown.
            const float spread = lattice(i, 1, 41), reach = lattice(i, 2, 41) * lattice(i, 3, 41);
            const vec3 at((spread - 0.5f) * width, 0.006f, reach * depth);
            const float s = 0.03f + 0.09f * lattice(i, 4, 41), turn = lattice(i, 5, 41) * 6.283f;
            const vec3 a = at + vec3(std::cos(turn), 0, std::sin(turn)) * s;
            const vec3 b = at + vec3(std::cos(turn + 2.3f), 0, std::sin(turn + 2.3f)) * s * 0.7f;
            const vec3 c = at + vec3(std::cos(turn + 4.1f), 0, std::sin(turn + 4.1f)) * s * 0.9f;
            glass.triangle(a, b, c, vec3(0, 1, 0));
            glass.triangle(a, c, b, vec3(0, 1, 0));
        }
        return m.make(name, {width, 0.01f, depth});
    });
}

Clip& forced(const std::string& name, const std::string& mark) {
    static std::map<std::string, std::unique_ptr<Clip>> all;
    auto& slot = all[name + "/" + mark];
    if (slot) return *slot;
    // The bar goes in between the leaves by the catch: a heave that bends them out a little and
    // wrenches the catch round, then the catch tears, the glass goes, and the leaves are flung out
    // until they stand back against the wall, where they rock once and stay.
    constexpr float kHeave = 0.35f, kGone = 0.45f, kFlung = 1.3f, kRest = 1.7f;
    slot = std::make_unique<Clip>(name, kRest, Clip::Wrap::Once);
    Clip& c = *slot;
    c.euler("SouthLeaf/Catch", {{0, vec3(0)}, {kHeave, vec3(0, 0, -30)}, {kGone, vec3(0, 0, -95)}});
    auto leaf = [&](const char* path, float rest, float side) {
        std::vector<std::pair<float, vec3>> keys{{0, vec3(0, rest, 0)},
                                                 {kHeave, vec3(0, rest + side * 4, 0)}};
        constexpr int kKeys = 8;
        for (int i = 1; i <= kKeys; ++i) {
            const float t = static_cast<float>(i) / kKeys, eased = 1 - (1 - t) * (1 - t);
            keys.push_back(
                {glm::mix(kGone, kFlung, t), vec3(0, rest + side * glm::mix(4.0f, 168.0f, eased), 0)});
        }
        keys.push_back({kRest, vec3(0, rest + side * 160, 0)});
        c.euler(path, keys);
    };
    leaf("NorthLeaf", 0, -1);
    leaf("SouthLeaf", 180, 1);
    for (const char* glass : {"NorthLeaf/Panes", "SouthLeaf/Panes"})
        c.active(glass, {{0, true}, {kGone, false}});
    for (const char* teeth : {"NorthLeaf/Shards", "SouthLeaf/Shards", "Fallen"})
        c.active(teeth, {{0, false}, {kGone, true}});
    c.event(kGone, mark);
    return c;
}

}  // namespace nl::art::casement
