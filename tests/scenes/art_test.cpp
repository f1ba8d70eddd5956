// The pictures of the house tile: what leaves one edge comes back at the other.

#include <gtest/gtest.h>

#include "art/surfaces.h"

namespace nl {
namespace {

// Mean colour step between two columns (or rows) of pixels.
float step(const Texture& t, int a, int b, bool columns) {
    float sum = 0;
    const int n = columns ? t.height : t.width;
    for (int i = 0; i < n; ++i) {
        const vec4 p = columns ? t.get(a, i) : t.get(i, a);
        const vec4 q = columns ? t.get(b, i) : t.get(i, b);
        sum += glm::length(vec3(p - q));
    }
    return sum / static_cast<float>(n);
}

TEST(Surfaces, EveryPictureTilesAcrossAndDown) {
    for (int s = 0; s < static_cast<int>(art::Surface::Count); ++s) {
        const Texture& t = art::texture(static_cast<art::Surface>(s));
        for (bool columns : {true, false}) {
            const int last = (columns ? t.width : t.height) - 1;
            // The seam may be no rougher than the roughest step inside the picture.
            float inside = 0;
            for (int i = 0; i < last; ++i) inside = std::max(inside, step(t, i, i + 1, columns));
            EXPECT_LE(step(t, last, 0, columns), inside + 1e-3f)
                << art::surfaceName(static_cast<art::Surface>(s)) << (columns ? " across" : " down");
        }
    }
}

}  // namespace
}  // namespace nl
