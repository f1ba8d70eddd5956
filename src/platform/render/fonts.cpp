/*
 * Turns a font file into a texture of glyph coverage with a table of glyph boxes, and lays lines
 * of text out as quads that sample it. Fonts::get finds or loads a face by name and keeps the
 * outcome, failures included, so a name is loaded at most once. Font::load rasterizes on the CPU
 * and then uploads, so a GL context must be current when a face is first asked for. Font::width
 * and Font::emit walk a line of code points through the same glyph lookup and advances, so
 * measured and drawn widths agree.
 */
#include "platform/render/fonts.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace nl::gpu {

namespace {
// Printable ASCII and Latin-1: the menu's names and the notes' accents.
constexpr int kFirst = 32, kCount = 224;
}  // namespace

std::unique_ptr<Font> Font::load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) return nullptr;

    auto font = std::unique_ptr<Font>(new Font);
    std::vector<unsigned char> coverage(std::size_t(font->atlasSize_) * font->atlasSize_);
    std::vector<stbtt_packedchar> packed(kCount);
    stbtt_pack_context pack;
    // Two empty texels are kept between glyphs, so that linear filtering and the smaller mip
    // levels pick up less of a neighbour.
    if (!stbtt_PackBegin(&pack, coverage.data(), font->atlasSize_, font->atlasSize_, 0, 2, nullptr))
        return nullptr;
    // Letters that do not fit are only reported; the face is still used with those that do.
    if (!stbtt_PackFontRange(&pack, bytes.data(), 0, kBakeSize, kFirst, kCount, packed.data()))
        std::fprintf(stderr, "nightlatch: not every letter of %s fits its atlas\n", file.c_str());
    stbtt_PackEnd(&pack);
    for (int i = 0; i < kCount; ++i) {
        const stbtt_packedchar& p = packed[i];
        font->glyphs_[char32_t(kFirst + i)] = {float(p.x0), float(p.y0), float(p.x1), float(p.y1), p.xoff,
                                               p.yoff,      p.xoff2,     p.yoff2,     p.xadvance};
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    font->ascent_ = float(ascent) * scale;
    // The descent is negative in stb, so subtracting it adds the depth below the baseline. With
    // ascent 800, descent -200 and gap 100 the scale is 48 / 1000 = 0.048 and a line is 1100 *
    // 0.048 = 52.8 high.
    font->lineHeight_ = float(ascent - descent + gap) * scale;

    glGenTextures(1, &font->atlas_);
    glBindTexture(GL_TEXTURE_2D, font->atlas_);
    // Rows hold one byte a texel with no padding, so they must be read with an alignment of 1,
    // whatever the atlas width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->atlasSize_, font->atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE,
                 coverage.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return font;
}

Font::~Font() {
    glDeleteTextures(1, &atlas_);
}

const Font::Glyph* Font::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    // A letter outside the baked range is shown as a question mark; null is left for a face that
    // lacks that too.
    if (it == glyphs_.end()) it = glyphs_.find(U'?');
    return it == glyphs_.end() ? nullptr : &it->second;
}

float Font::width(const std::u32string& line) const {
    float w = 0;
    for (char32_t c : line)
        if (const Glyph* g = glyph(c)) w += g->advance;
    return w;
}

void Font::emit(const std::u32string& line, vec2 pen, float scale, vec4 color, const mat4& place,
                std::vector<SpriteVertex>& out) const {
    const float inv = 1.0f / float(atlasSize_);
    for (char32_t c : line) {
        const Glyph* g = glyph(c);
        if (!g) continue;
        if (c != U' ') {
            // The atlas has y down; the interface has y up.
            const float x0 = pen.x + g->xoff * scale, x1 = pen.x + g->xoff2 * scale;
            // With the pen at y 100, scale 1, yoff -30 and yoff2 2, the quad runs from 98 up to
            // 130. The texture rows are swapped to match: the lower edge takes g->y1.
            const float y0 = pen.y - g->yoff2 * scale, y1 = pen.y - g->yoff * scale;
            const vec2 uv0{g->x0 * inv, g->y1 * inv}, uv1{g->x1 * inv, g->y0 * inv};
            auto at = [&](float x, float y) { return vec3(place * vec4(x, y, 0, 1)); };
            const SpriteVertex a{at(x0, y0), uv0, color}, b{at(x0, y1), {uv0.x, uv1.y}, color};
            const SpriteVertex d{at(x1, y1), uv1, color}, e{at(x1, y0), {uv1.x, uv0.y}, color};
            out.insert(out.end(), {a, b, d, a, d, e});
        }
        pen.x += g->advance * scale;
    }
}

const Font* Fonts::get(const std::string& name) {
    auto it = loaded_.find(name);
    // A null entry records a face that failed before, so it goes straight to serif. Serif itself
    // is excluded, or a failed serif would recurse without end.
    if (it != loaded_.end()) return it->second || name == "serif" ? it->second.get() : get("serif");
    static const std::map<std::string, std::string> files{
        {"typewriter", "/usr/share/fonts/truetype/gnutypewriter/GNUTypewriter.ttf"},
        {"serif", "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf"},
        {"hand", "/usr/share/fonts/truetype/breip/Breip.ttf"},
    };
    auto file = files.find(name);
    std::unique_ptr<Font> font;
    if (file != files.end()) font = Font::load(file->second);
    // Unknown names and missing files fall back to the serif face, so a label is never lost.
    if (!font && name != "serif") {
        std::fprintf(stderr, "nightlatch: the \"%s\" font is missing; using serif\n", name.c_str());
        const Font* serif = get("serif");
        loaded_[name] = nullptr;
        return serif;
    }
    if (!font) std::fprintf(stderr, "nightlatch: no font for the interface could be read\n");
    return (loaded_[name] = std::move(font)).get();
}

std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start
        // a sequence. That byte, or a sequence cut off by the end of the string, becomes one
        // question mark and decoding resumes at the next byte.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + std::size_t(extra) >= s.size())) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload. For C3 A9, extra is 1: C3 & 1F gives 3, then 3 *
        // 64 + 41 = 233, which is é.
        char32_t cp = extra == 0 ? c : (c & (0x3f >> extra));
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

}  // namespace nl::gpu
