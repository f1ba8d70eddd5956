#include "art/paint.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace nl::art {

void paint(Texture& t, const std::function<vec4(vec2 uv)>& colour) {
    // Every pixel is its own: bands of rows are painted side by side, so the house's pictures are
    // ready in a fraction of the first load.
    const vec2 size(static_cast<float>(t.width), static_cast<float>(t.height));
    auto rows = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = 0; x < t.width; ++x) t.set(x, y, colour((vec2(x, y) + 0.5f) / size));
    };
    const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    std::vector<std::thread> painters;
    const int per = (t.height + bands - 1) / bands;
    for (int b = 1; b < bands; ++b)
        painters.emplace_back(rows, std::min(b * per, t.height), std::min((b + 1) * per, t.height));
    rows(0, std::min(per, t.height));
    for (auto& p : painters) p.join();
    ++t.version;
}

}  // namespace nl::art
