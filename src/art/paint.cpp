#include "art/paint.h"

namespace nl::art {

void paint(Texture& t, const std::function<vec4(vec2 uv)>& colour) {
    const vec2 size(static_cast<float>(t.width), static_cast<float>(t.height));
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) t.set(x, y, colour((vec2(x, y) + 0.5f) / size));
    ++t.version;
}

}  // namespace nl::art
