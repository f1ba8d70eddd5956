/*
 * Turns one canvas into textured triangles for the device's sprite program. drawCanvas sets up the
 * program, then drawTree walks the objects depth first and hands each shown widget's Placement to
 * emitImage or emitText. Both append to one shared Batch, which draws what it holds whenever the
 * texture or mode changes, so the painting order is kept while neighbours with the same picture
 * share a call. Points are laid out in the canvas's plane with y upwards, and Placement::place
 * carries them into the world for world canvases.
 */
#include "platform/render/canvas_draw.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace nl::gpu {
namespace {

// A full turn in radians; the radial fill counts its angle in turns.
constexpr float kTurn = 6.28318530718f;

/// Collects triangles and draws them whenever the picture they sample changes.
class Batch {
public:
    Batch(Device& device) : device_(device) {}
    ~Batch() { flush(); }
    // What was gathered for another picture is drawn first, so the list returned holds only
    // vertices of this texture and mode. Finish appending before the next use(), since the same
    // vector then serves another picture.
    std::vector<SpriteVertex>& use(GLuint texture, int mode) {
        if (texture != texture_ || mode != mode_) {
            flush();
            texture_ = texture, mode_ = mode;
        }
        return vertices_;
    }
    void flush() {
        // The first use() comes through here with nothing gathered, and an empty batch must not
        // count as a call.
        if (vertices_.empty()) return;
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Goes to whichever program is current, so drawCanvas has to select the sprite program
        // before anything is flushed.
        glUniform1i(device_.sprite.mode, mode_);
        device_.streamTriangles(vertices_);
        vertices_.clear();
        ++calls;
    }
    int calls = 0;

private:
    Device& device_;
    std::vector<SpriteVertex> vertices_;
    GLuint texture_ = 0;
    int mode_ = 0;
};

/// Where a widget's rectangle lies, and how its points reach the picture.
struct Placement {
    // Screen pixels on a screen canvas. On a world canvas these are reference pixels, place does
    // the scaling and scale stays 1.
    Rect rect;
    mat4 place{1};
    /// Picture units per reference pixel, for type.
    float scale = 1;
};

// Size in texels of the part the sprite shows: a texture 256 wide with uv.z at 0.5 gives 128.
// Without a picture it is a square.
vec2 spriteSize(const Sprite* s) {
    if (!s || !s->texture) return {1, 1};
    return {float(s->texture->width) * s->uv.z, float(s->texture->height) * s->uv.w};
}

// The largest rectangle of the given proportions, centred in r. For a 200 by 100 rectangle and a
// square picture, 2 > 1, so the width becomes 100 and x moves in by 50. The tiny floors keep a
// zero height from dividing by zero.
Rect fitted(Rect r, vec2 size) {
    const float aspect = size.x / std::max(size.y, 1e-6f);
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

void emitImage(const Image& image, const Placement& at, Device& device, Batch& batch) {
    const Sprite* sprite = image.sprite.get();
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    const vec4 uvRect = sprite ? sprite->uv : vec4(0, 0, 1, 1);
    vec4 color = image.color;
    color.a = image.displayedAlpha();
    if (color.a <= 0) return;
    Rect r = image.preserveAspect && sprite ? fitted(at.rect, spriteSize(sprite)) : at.rect;
    const float amount = image.fill == Image::Fill::None ? 1.0f : image.fillAmount();
    if (amount <= 0) return;

    // A point of the rectangle as a corner of the picture: u across, v from the top.
    auto vertex = [&](vec2 p) {
        const vec2 t{(p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f)};
        // Rows of the picture count from the top while y runs upwards, hence 1 - t.y: the
        // rectangle's top edge gets uvRect.y.
        const vec2 uv{uvRect.x + t.x * uvRect.z, uvRect.y + (1 - t.y) * uvRect.w};
        return SpriteVertex{vec3(at.place * vec4(p, 0, 1)), uv, color};
    };
    // A null texture yields the device's white pixel, so an image without a sprite becomes a plain
    // block of its colour.
    std::vector<SpriteVertex>& out = batch.use(device.texture(const_cast<Texture*>(texture)), 0);
    auto quad = [&](Rect q) {
        const SpriteVertex a = vertex({q.x, q.y}), b = vertex({q.x, q.y + q.height});
        const SpriteVertex c = vertex({q.x + q.width, q.y + q.height}), d = vertex({q.x + q.width, q.y});
        out.insert(out.end(), {a, b, c, a, c, d});
    };
    switch (image.fill) {
        case Image::Fill::None:
            quad(r);
            break;
        case Image::Fill::Horizontal:
            // Texture coordinates come from the full rectangle, so a part-filled bar uncovers the
            // picture and does not squeeze it. At 0.25 of a 200-wide bar the quad ends at x + 50,
            // a quarter of the way across the picture.
            quad({r.x, r.y, r.width * amount, r.height});
            break;
        case Image::Fill::Vertical:
            quad({r.x, r.y, r.width, r.height * amount});
            break;
        case Image::Fill::Radial: {
            // A pie from twelve o'clock, clockwise, reaching the rectangle's edges.
            const vec2 c = r.center(), half{r.width / 2, r.height / 2};
            // Stretches a direction until it meets the nearer side. With half sizes 100 and 50, an
            // eighth of a turn points to (0.707, 0.707); the upright ratio is the larger, k is
            // about 70.7, and the point lands 50 right and 50 up, on the top edge.
            auto edge = [&](float turn) {
                const vec2 d{std::sin(turn * kTurn), std::cos(turn * kTurn)};
                const float k = 1.0f / std::max(std::abs(d.x) / std::max(half.x, 1e-6f),
                                                std::abs(d.y) / std::max(half.y, 1e-6f));
                return c + d * k;
            };
            // 64 slices for the full turn and at least one, so half a turn gets 32.
            const int steps = std::max(1, int(std::ceil(amount * 64)));
            for (int i = 0; i < steps; ++i) {
                const float t0 = amount * float(i) / float(steps), t1 = amount * float(i + 1) / float(steps);
                out.insert(out.end(), {vertex(c), vertex(edge(t0)), vertex(edge(t1))});
            }
            break;
        }
    }
}

/// Breaks text into lines that fit the width, at spaces where it can.
std::vector<std::u32string> wrap(const std::u32string& text, const Font& font, float width) {
    std::vector<std::u32string> lines;
    std::u32string line, word;
    auto place = [&] {
        std::u32string tried = line.empty() ? word : line + U' ' + word;
        // The first word of a line is taken whatever its width, so a word wider than the rectangle
        // sticks out and is not split.
        if (!line.empty() && font.width(tried) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        word.clear();
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            // No space ended the word before the break, so it is placed first. Text that ends in a
            // newline yields a last empty line, which counts towards the block's height.
            place();
            lines.push_back(line);
            line.clear();
        } else if (c == U' ') {
            place();
        } else {
            word.push_back(c);
        }
    }
    place();
    lines.push_back(line);
    return lines;
}

/// A plain quad of one colour.
void emitQuad(const Rect& q, vec4 color, const Placement& at, Device& device, Batch& batch) {
    auto vertex = [&](vec2 p) { return SpriteVertex{vec3(at.place * vec4(p, 0, 1)), vec2(0), color}; };
    // White times the colour is the colour, so a plain quad needs no shader mode of its own.
    std::vector<SpriteVertex>& out = batch.use(device.texture(nullptr), 0);
    const SpriteVertex a = vertex({q.x, q.y}), b = vertex({q.x, q.y + q.height});
    const SpriteVertex c = vertex({q.x + q.width, q.y + q.height}), d = vertex({q.x + q.width, q.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

void emitText(const Text& text, const Placement& at, Device& device, Fonts& fonts, Batch& batch) {
    if (text.text.empty() || text.color.a <= 0) return;
    const Font* font = fonts.get(text.font);
    if (!font) return;
    // Leads from the size the font was baked at to the rectangle's units. Font widths are in baked
    // units, so the wrapping width is divided by this same scale.
    const float scale = at.scale * text.fontSize / Font::kBakeSize;
    const Rect& r = at.rect;
    const auto lines = wrap(decodeUtf8(text.text), *font, r.width / std::max(scale, 1e-6f));
    const float lineHeight = font->lineHeight() * scale;
    // The block sits in the middle of the rectangle, or hangs from its top.
    const float blockTop =
        text.fromTop ? r.y + r.height : r.y + r.height / 2 + lineHeight * float(lines.size()) / 2;
    // Two lines of 20 centred in a rectangle from 0 to 100 start at 50 + 20 = 70 and end at 30.
    // Each baseline lies one ascent below its line's top.
    float baseline = blockTop - font->ascent() * scale;
    if (text.backing.a > 0) {
        float widest = 0;
        for (const auto& line : lines) widest = std::max(widest, font->width(line) * scale);
        float left = r.x;
        if (text.align == Text::Align::Center) left = r.x + (r.width - widest) / 2;
        if (text.align == Text::Align::Right) left = r.x + r.width - widest;
        // For type of size 20 at scale 1 the margin is 6: the backing reaches 6 past the block
        // above and below, and 9 on either side.
        const float margin = 0.3f * text.fontSize * at.scale, tall = lineHeight * float(lines.size());
        vec4 ground = text.backing;
        ground.a *= text.color.a;
        emitQuad({left - margin * 1.5f, blockTop - tall - margin, widest + margin * 3, tall + margin * 2},
                 ground, at, device, batch);
    }
    // Asked for only after the backing is emitted, so that the letters are drawn over it.
    std::vector<SpriteVertex>& out = batch.use(font->atlas(), 2);
    for (const auto& line : lines) {
        const float w = font->width(line) * scale;
        float x = r.x;
        if (text.align == Text::Align::Center) x = r.x + (r.width - w) / 2;
        if (text.align == Text::Align::Right) x = r.x + r.width - w;
        font->emit(line, {x, baseline}, scale, text.color, at.place, out);
        baseline -= lineHeight;
    }
}

void drawTree(const Object& o, const Canvas& canvas, Device& device, Fonts& fonts, Batch& batch) {
    // An inactive object hides its whole subtree, whereas a dead or disabled component is merely
    // passed over and the object's children are still drawn.
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components()) {
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        const auto* widget = dynamic_cast<const Widget*>(c.get());
        if (!widget) continue;
        Placement at;
        if (canvas.worldSpace) {
            // World canvases lay out from their root's origin, a reference pixel worldScale units.
            at.rect = widget->canvasRect();
            at.place = canvas.transform().localToWorld() * glm::scale(mat4(1), vec3(canvas.worldScale));
        } else {
            at.rect = widget->screenRect();
            at.scale = canvas.scale();
        }
        if (auto* image = dynamic_cast<const Image*>(widget)) emitImage(*image, at, device, batch);
        if (auto* text = dynamic_cast<const Text*>(widget)) emitText(*text, at, device, fonts, batch);
    }
    for (const Object* child : o.children()) drawTree(*child, canvas, device, fonts, batch);
}

}  // namespace

int drawCanvas(Canvas& canvas, Device& device, Fonts& fonts, const mat4& viewProj) {
    glUseProgram(device.sprite.id);
    glUniformMatrix4fv(device.sprite.viewProj, 1, GL_FALSE, &viewProj[0][0]);
    // The sampler reads unit 0, which must also be the active unit, since Batch binds textures
    // without choosing one.
    glUniform1i(device.sprite.tex, 0);
    glActiveTexture(GL_TEXTURE0);
    Batch batch(device);
    drawTree(canvas.object(), canvas, device, fonts, batch);
    // The count is read before the batch's destructor runs, so the last triangles have to be drawn
    // here to be included.
    batch.flush();
    return batch.calls;
}

}  // namespace nl::gpu
