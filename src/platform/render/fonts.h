#pragma once
// The three faces of the interface, each baked once into an atlas of glyph coverage.

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/device.h"

namespace nl::gpu {

class Font {
public:
    /// Null when the face's file cannot be read.
    static std::unique_ptr<Font> load(const std::string& file);
    ~Font();
    GLuint atlas() const { return atlas_; }
    /// Pixel height the glyphs were baked at.
    static constexpr float kBakeSize = 48;
    float lineHeight() const { return lineHeight_; }
    float ascent() const { return ascent_; }
    /// Width of a line of text at the bake size.
    float width(const std::u32string& line) const;
    /// Quads of one line, its pen starting at `pen` (baseline, y up), `scale` times the bake size.
    void emit(const std::u32string& line, vec2 pen, float scale, vec4 color, const mat4& place,
              std::vector<SpriteVertex>& out) const;

private:
    struct Glyph {
        float x0, y0, x1, y1;  // atlas pixels
        float xoff, yoff, xoff2, yoff2, advance;
    };
    const Glyph* glyph(char32_t c) const;
    std::map<char32_t, Glyph> glyphs_;
    GLuint atlas_ = 0;
    int atlasSize_ = 1024;
    float lineHeight_ = 0, ascent_ = 0;
};

/// "typewriter", "serif" and "hand", loaded when first asked for.
class Fonts {
public:
    const Font* get(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<Font>> loaded_;
};

std::u32string decodeUtf8(const std::string& s);

}  // namespace nl::gpu
