#pragma once
// Pixels made by the game's art code: RGBA, 8 bits a channel, rows from the top.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace nl {

class Texture : public Tracked {
public:
    Texture(std::string name, int width, int height)
        : name(std::move(name)),
          width(width),
          height(height),
          rgba(static_cast<std::size_t>(width) * height * 4, 255) {}
    std::string name;
    int width, height;
    std::vector<std::uint8_t> rgba;
    bool repeat = true;
    bool mipmaps = true;
    bool smooth = true;
    /// Drawn into by a camera instead of made by art.
    bool renderTarget = false;
    /// Bump after changing the pixels so that the device copy is remade.
    std::uint64_t version = 1;

    void set(int x, int y, vec4 c) {
        std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<std::uint8_t>(glm::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    vec4 get(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
};

/// A picture for the interface: a part of a texture.
class Sprite : public Tracked {
public:
    Sprite(std::string name, Ref<Texture> texture, vec4 uvRect = {0, 0, 1, 1})
        : name(std::move(name)), texture(std::move(texture)), uv(uvRect) {}
    std::string name;
    Ref<Texture> texture;
    vec4 uv;  // x, y, width, height in 0..1, y from the top
};

}  // namespace nl
