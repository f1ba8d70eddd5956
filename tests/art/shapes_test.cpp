// The joinery and the surfaces it is made of: every opaque face must stay opaque to the last
// vertex, or the window's background shows through it as a pale ghost of the board.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/furniture_A.h"
#include "art/furniture_C.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/surfaces.h"

namespace nl {
namespace {

using art::Geometry;
using art::Surface;

// Each shape that shades its pieces one by one, built into fresh geometries with the plain tint.
struct Shaped {
    std::string what;
    // Takes two outputs because a flight fills both steps and trim; the single-piece shapes ignore
    // the second.
    std::function<void(Geometry&, Geometry&)> make;
};

const Shaped kShapes[] = {
    {"planks",
     [](Geometry& g, Geometry&) {
         art::planks(g, {1.5f, 0.03f, 2.5f}, {4.5f, 0.06f, 4}, 0.3f, 5, 41);
     }},
    {"flight", [](Geometry& steps, Geometry& trim) { art::flight({}, steps, trim); }},
    {"ladder",
     [](Geometry& g, Geometry&) {
         art::ladder(g, {0, 0, 0}, {0, 4, 1.2f});
     }},
};

TEST(Shapes, PiecesShadedOneByOneStayOpaque) {
    for (const Shaped& s : kShapes) {
        Geometry a, b;
        s.make(a, b);
        // Only the first geometry must hold something. The second may stay empty, and then the
        // loop over its colours has nothing to check.
        ASSERT_FALSE(a.empty()) << s.what;
        for (const Geometry* g : {&a, &b})
            for (std::size_t i = 0; i < g->colors.size(); ++i)
                ASSERT_FLOAT_EQ(g->colors[i].a, 1.0f) << s.what << " vertex " << i;
    }
}

// The mean brightness of the faces of `g` whose normal lies within a few degrees of `n`.
float meanLight(const Geometry& g, vec3 n) {
    // Works per vertex, so a face with more vertices weighs more in the mean. A dot product above
    // 0.99 admits unit normals within about 8 degrees of `n`. Alpha is left out of the brightness.
    float sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < g.normals.size(); ++i)
        if (glm::dot(g.normals[i], n) > 0.99f) {
            sum += (g.colors[i].r + g.colors[i].g + g.colors[i].b) / 3;
            ++count;
        }
    // No brightness is negative when the colours are not, so -1 tells "no vertex faces this way"
    // apart from black, which gives 0.
    return count ? sum / static_cast<float>(count) : -1;
}

TEST(Shapes, RisersAreOfTheTreadsBoardsAndAlmostAsLight) {
    art::Flight f;
    // The stair climbs towards +x, so its risers face -x, the normal asked for below.
    f.forward = {1, 0, 0};
    Geometry steps, trim;
    art::flight(f, steps, trim);
    const float treads = meanLight(steps, {0, 1, 0}), risers = meanLight(steps, {-1, 0, 0});
    ASSERT_GT(risers, 0) << "no riser faces the foot of the stair among the steps";
    EXPECT_GE(risers, treads * 0.8f);
    // The sliver above 1 leaves room for rounding when the two means are equal.
    EXPECT_LE(risers, treads * 1.0001f);
    // Below zero can only be the -1 of `meanLight`: not one trim vertex faces the foot of the
    // stair.
    EXPECT_LT(meanLight(trim, {-1, 0, 0}), 0) << "risers left among the stringers";
}

TEST(Surfaces, OnlyWaterLetsTheDarkThrough) {
    for (int i = 0; i < static_cast<int>(Surface::Count); ++i) {
        const auto s = static_cast<Surface>(i);
        const Texture& t = art::texture(s);
        // Starts at fully opaque and is lowered by a sample of every seventh texel each way, so
        // water passes only if some sampled texel is below 1.
        float least = 1;
        for (int y = 0; y < t.height; y += 7)
            for (int x = 0; x < t.width; x += 7) least = std::min(least, t.get(x, y).a);
        if (s == Surface::Water)
            EXPECT_LT(least, 1.0f);
        else
            EXPECT_EQ(least, 1.0f) << art::surfaceName(s);
    }
}

TEST(Furniture, WineBottlesAreGreenGlassWithFoil) {
    const art::Prop& rack = art::wineRack();
    bool glass = false;
    for (std::size_t k = 0; k < rack.surfaces.size(); ++k) {
        EXPECT_NE(rack.surfaces[k], Surface::Void) << "a submesh drawn as the dark beyond an opening";
        if (rack.surfaces[k] != Surface::Glass) continue;
        glass = true;
        // Surface `k` belongs to submesh `k`, which is a run of `count` entries in the index list
        // starting at `first`.
        const auto& sub = rack.mesh->submeshes[k];
        int green = 0, foil = 0;
        // Walks indices, not vertices, so a vertex shared by three triangles counts three times.
        for (std::uint32_t j = sub.first; j < sub.first + sub.count; ++j) {
            const vec4 c = rack.mesh->colors[rack.mesh->indices[j]];
            // Green must beat both other channels: (0.1, 0.3, 0.1) is glass, (0.6, 0.4, 0.2) is
            // foil, and an even grey is neither.
            if (c.g > c.r && c.g > c.b)
                ++green;
            else if (c.r > c.g)
                ++foil;
        }
        EXPECT_GT(green, foil * 3) << "the bottles are mostly green glass";
        EXPECT_GT(foil, 0) << "and each has a foil at its neck";
    }
    // Without this, a rack with no glass submesh would skip the colour checks and pass.
    EXPECT_TRUE(glass);
}

// Furniture that stands on the floor meets it: nothing sunk into the boards, nothing hovering.
TEST(Furniture, StandsOnTheFloor) {
    const std::pair<const char*, const art::Prop*> standing[] = {
        {"sacks", &art::sacks()},
        {"crate", &art::crate()},
        {"barrel", &art::barrel()},
        {"bucket", &art::bucket()},
        {"wine rack", &art::wineRack()},
        {"chair", &art::chair()},
        {"table", &art::table()},
        {"strongbox", &art::strongbox()},
        {"wardrobe", &art::wardrobe()},
        {"plan chest", &art::upstairs::planChest()},
        {"gun case", &art::upstairs::gunCase()},
        {"mattress", &art::upstairs::mattress()},
        {"dress form", &art::upstairs::dressForm()},
        {"rolled carpet", &art::upstairs::rolledCarpet(4)},
        {"luggage", &art::upstairs::luggage()},
        {"sheeted chair", &art::upstairs::dustSheeted({1.6f, 2.3f, 1.5f}, 1.0f)}};
    for (const auto& [what, prop] : standing) {
        // Starts far above any furniture, so a mesh without positions fails the check too.
        float lowest = 1e9f;
        for (const vec3& p : prop->mesh->positions) lowest = std::min(lowest, p.y);
        // The tolerance cuts both ways: a lowest point at -0.03 is sunk, one at 0.03 hovers.
        EXPECT_NEAR(lowest, 0.0f, 0.02f) << what;
    }
}

}  // namespace
}  // namespace nl
