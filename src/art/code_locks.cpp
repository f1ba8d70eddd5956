// The code locks' pieces. The safe is green-black iron like the rest of the family's strongbox
// furniture, its buttons and dots brass so that a hand finds them in lamplight; the windows and the
// clue's plates are cream enamel with black figures, as a mill's gauges were, readable from a step
// away on a phone.

#include "art/code_locks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "art/prop_maker.h"
#include "art/sound/synth.h"
#include "art/surfaces.h"

namespace nl::art::codelocks {

namespace {

// Builds the code locks' pieces, digit pictures and sounds on first call and hands back the same
// object from then on. A prop is put together in a Maker: a surface picks the geometry, the tint
// set last colours the blocks that follow, and make closes it under a name and size. The digits
// depend on each other: digit paints one sheet of five cells, plateMaterial takes that sheet as
// its texture, and digitMaterial copies plateMaterial and narrows it to one cell. Each sound
// layers its parts into a Take and sets the level last.
constexpr vec4 kIron{0.36f, 0.4f, 0.36f, 1};
constexpr vec4 kIronInside{0.12f, 0.12f, 0.11f, 1};
constexpr vec4 kBrass{0.9f, 0.74f, 0.38f, 1};
constexpr vec2 kNichePictureSize{1.4f, 1.1f};

// A box open on its +z side, walls `t` thick.
void openBox(Geometry& g, vec3 size, float t) {
    // w and d are half measures but h is the full height, so the box is centred on x and z and
    // stands on y 0.
    const float w = size.x / 2, h = size.y, d = size.z / 2;
    g.block({-w, 0, -d}, {w, t, d});           // bottom
    g.block({-w, h - t, -d}, {w, h, d});       // top
    g.block({-w, t, -d}, {-w + t, h - t, d});  // sides
    g.block({w - t, t, -d}, {w, h - t, d});
    // The back fits inside the other four walls, as the sides fit between bottom and top, so no
    // two blocks overlap.
    g.block({-w + t, t, -d}, {w - t, h - t, -d + t});  // back
}

}  // namespace

const Prop& safeBody() {
    return kept("codelocks/safe", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = kIron;
        // The box is made 0.1 lower than the safe to leave room for the feet: 1.4 of the 1.5.
        const vec3 size{kSafeWidth, kSafeHeight - 0.1f, kSafeDepth};
        openBox(iron, size, 0.1f);
        iron.tint = kIronInside;  // the dark inside, and the shelf across it
        iron.block({-kSafeWidth / 2 + 0.1f, kSafeShelf.y - 0.04f, -kSafeDepth / 2 + 0.1f},
                   {kSafeWidth / 2 - 0.1f, kSafeShelf.y, kSafeDepth / 2 - 0.05f});
        iron.tint = kIron;
        // x is each foot's left edge, and a foot is 0.15 wide, hence the uneven offsets: the feet
        // span -0.55 to -0.4 and 0.4 to 0.55, the same distance in from either side.
        for (float x : {-kSafeWidth / 2 + 0.05f, kSafeWidth / 2 - 0.2f})  // the feet
            iron.block({x, -0.1f, -kSafeDepth / 2 + 0.1f}, {x + 0.15f, 0, kSafeDepth / 2 - 0.1f});
        // The whole carcass stands 0.1 up on its feet.
        Geometry& lifted = iron;
        // Moves every vertex made so far, so it has to come after the last block. The feet go from
        // -0.1..0 to 0..0.1 and the box from 0..1.4 to 0.1..1.5, which puts the origin on the
        // floor.
        for (vec3& p : lifted.positions) p.y += 0.1f;
        return m.make("codelocks_safe", {kSafeWidth, kSafeHeight, kSafeDepth});
    });
}

const Prop& safeDoor() {
    return kept("codelocks/safedoor", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        // Gives a leaf of 1.16 by 1.36 against a carcass box of 1.2 by 1.4, so 0.04 is left each
        // way for it to clear the iron.
        const float w = kSafeWidth - 0.04f, h = kSafeHeight - 0.14f;
        iron.tint = vec4(0.45f, 0.5f, 0.44f, 1);
        iron.block({0, 0, 0}, {w, h, 0.1f});
        // Nothing is cut into the slab: two strips standing 0.03 proud, one low and one high, make
        // the face between them look sunk.
        iron.tint = vec4(0.3f, 0.34f, 0.3f, 1);  // a sunk panel round the keypad
        iron.block({0.12f, 0.12f, 0.1f}, {w - 0.12f, 0.18f, 0.13f});
        iron.block({0.12f, h - 0.18f, 0.1f}, {w - 0.12f, h - 0.12f, 0.13f});
        Geometry& brass = m[Surface::Trim];
        brass.tint = kBrass;
        // The hinges straddle x 0, the line the door turns on, so they stay in place as it swings.
        for (float y : {0.25f, h - 0.35f})  // the hinges
            brass.block({-0.04f, y, 0.02f}, {0.04f, y + 0.1f, 0.12f});
        // Sits near the free edge, from x 0.96 to 1.04, and reaches z 0.18, which is the depth
        // given to make.
        brass.block({w - 0.2f, h / 2 - 0.25f, 0.1f}, {w - 0.12f, h / 2 + 0.25f, 0.18f});  // the handle
        return m.make("codelocks_safedoor", {w, h, 0.18f});
    });
}

const Prop& pushButton() {
    return kept("codelocks/button", [] {
        Maker m;
        Geometry& brass = m[Surface::Trim];
        brass.tint = vec4(0.25f, 0.22f, 0.18f, 1);  // the collar
        brass.block({-0.09f, -0.09f, 0}, {0.09f, 0.09f, 0.02f});
        brass.tint = kBrass;
        brass.block({-0.065f, -0.065f, 0.02f}, {0.065f, 0.065f, 0.06f});
        return m.make("codelocks_button", {0.18f, 0.18f, 0.06f});
    });
}

const Prop& dot() {
    return kept("codelocks/dot", [] {
        Maker m;
        Geometry& g = m[Surface::Trim];
        g.tint = vec4(1);
        // An octagonal boss.
        std::vector<vec2> ring;
        for (int i = 0; i < 8; ++i) {
            // The half step turns the ring by 22.5 degrees, so that flats and not corners face up,
            // down and sideways. The corners lie 0.08 from the middle.
            const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / 8;
            ring.push_back(vec2(std::cos(a), std::sin(a)) * 0.08f);
        }
        g.extrude(ring, {0, 0, 0}, {0, 0, 0.05f}, {0, 1, 0});
        return m.make("codelocks_dot", {0.16f, 0.16f, 0.05f});
    });
}

const Prop& dotPlate() {
    return kept("codelocks/dotplate", [] {
        Maker m;
        Geometry& wood = m[Surface::Wood];
        wood.tint = vec4(0.35f, 0.22f, 0.15f, 1);
        const float d = kDotPlateDepth;
        wood.block({-0.45f, -0.45f, 0}, {0.45f, 0.45f, d});
        wood.tint = vec4(0.25f, 0.16f, 0.11f, 1);  // a moulding round its face
        // The two strips run along the bottom and top edges only. They start 0.06 behind the face
        // and end 0.01 in front of it, so the size below is d + 0.01 deep and 1.0 wide, not the
        // case's 0.9.
        wood.block({-0.5f, -0.5f, d - 0.06f}, {0.5f, -0.45f, d + 0.01f});
        wood.block({-0.5f, 0.45f, d - 0.06f}, {0.5f, 0.5f, d + 0.01f});
        Geometry& brass = m[Surface::Trim];
        brass.tint = vec4(0.55f, 0.45f, 0.25f, 1);
        for (int line = 0; line < 3; ++line) {  // a groove for each line
            // Rows at 0.25, 0 and -0.25, counted from the top.
            const float y = 0.25f - 0.25f * static_cast<float>(line);
            // The strip stands 0.005 in front of the wood instead of level with it, since two
            // faces in one plane would flicker.
            brass.block({-0.36f, y - 0.015f, d}, {0.36f, y + 0.015f, d + 0.005f});
        }
        return m.make("codelocks_dotplate", {1.0f, 1.0f, d + 0.01f});
    });
}

const Prop& niche() {
    return kept("codelocks/niche", [] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = kIronInside;
        // Unlike the safe, which is centred in depth, the niche has its back at z 0 and its mouth
        // at z 0.45.
        const vec3 s = kNicheSize;
        iron.block({-s.x / 2, 0, 0}, {s.x / 2, 0.05f, s.z});
        iron.block({-s.x / 2, s.y - 0.05f, 0}, {s.x / 2, s.y, s.z});
        iron.block({-s.x / 2, 0, 0}, {-s.x / 2 + 0.05f, s.y, s.z});
        iron.block({s.x / 2 - 0.05f, 0, 0}, {s.x / 2, s.y, s.z});
        iron.block({-s.x / 2, 0, 0}, {s.x / 2, s.y, 0.03f});
        return m.make("codelocks_niche", s);
    });
}

const Prop& nichePicture() {
    return kept("codelocks/nichepicture", [] {
        Maker m;
        // w is half the width, h the full height; the frame is b wide all round and stands on y 0.
        const float w = kNichePictureSize.x / 2, h = kNichePictureSize.y, b = 0.12f, deep = 0.08f;
        Geometry& gilt = m[Surface::Trim];
        gilt.tint = vec4(0.88f, 0.7f, 0.36f, 1);
        gilt.block({-w, 0, 0}, {w, b, deep});
        gilt.block({-w, h - b, 0}, {w, h, deep});
        gilt.block({-w, b, 0}, {-w + b, h - b, deep});
        gilt.block({w - b, b, 0}, {w, h - b, deep});
        Geometry& paint = m[Surface::Cloth];
        // Patches all start at z 0.02 and differ in where they end, and the one that ends further
        // out covers the rest. The sky ends at 0.04, the lake and trees at 0.041, the shore at
        // 0.042 and the hound at 0.043. Patches that overlap need different ends, or they would
        // flicker. All stay behind the frame's front at 0.08.
        auto patch = [&](vec4 colour, float x0, float y0, float x1, float y1, float z) {
            paint.tint = colour;
            paint.block({x0, y0, 0.02f}, {x1, y1, z});
        };
        // The inner edges of the frame: x runs -0.58 to 0.58 and y 0.12 to 0.98. shore is the line
        // where sky meets lake, about 0.42 up.
        const float in = w - b, low = b, high = h - b, shore = low + (high - low) * 0.35f;
        patch({0.62f, 0.55f, 0.42f, 1}, -in, shore, in, high, 0.04f);                   // the dusk sky
        patch({0.22f, 0.27f, 0.3f, 1}, -in, low + 0.12f, in, shore, 0.041f);            // the lake
        patch({0.2f, 0.17f, 0.1f, 1}, -in, low, in, low + 0.12f, 0.042f);               // the shore
        patch({0.16f, 0.18f, 0.14f, 1}, -in, shore, -in + 0.3f, shore + 0.3f, 0.041f);  // far trees
        patch({0.16f, 0.18f, 0.14f, 1}, in - 0.4f, shore, in, shore + 0.22f, 0.041f);
        // The hound, sitting, looking out over the water: body, chest and raised head.
        patch({0.1f, 0.08f, 0.06f, 1}, -0.12f, low + 0.08f, 0.14f, low + 0.3f, 0.043f);
        // The hound's three patches can share one depth because they are stacked without
        // overlapping: each starts at the height where the last one ended.
        patch({0.1f, 0.08f, 0.06f, 1}, 0.04f, low + 0.3f, 0.14f, low + 0.46f, 0.043f);
        patch({0.1f, 0.08f, 0.06f, 1}, 0.06f, low + 0.46f, 0.2f, low + 0.54f, 0.043f);
        return m.make("codelocks_nichepicture", {kNichePictureSize.x, h, deep});
    });
}

const Prop& clueBoard() {
    return kept("codelocks/clueboard", [] {
        Maker m;
        Geometry& wood = m[Surface::Wood];
        wood.tint = vec4(0.5f, 0.36f, 0.24f, 1);
        wood.block({-0.4f, 0, 0}, {0.4f, 0.36f, 0.03f});
        // Juts 0.05 beyond the board's face and 0.02 past each end, which makes the size 0.84 wide
        // and 0.08 deep.
        wood.block({-0.42f, 0, 0}, {0.42f, 0.03f, 0.08f});  // its ledge
        return m.make("codelocks_clueboard", {0.84f, 0.36f, 0.08f});
    });
}

Ref<Mesh> plateMesh() {
    static Mesh* made = &keptMesh("codelocks/plate", [](Mesh& m) {
        // Corners go round from (-0.5, 0.5); the uv list below follows the same order, so the two
        // must be changed together. The corner at (0.5, 0.5) gets uv (0, 0), the picture's top
        // left for someone facing it.
        m.positions = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
        m.normals.assign(4, vec3(0, 0, 1));
        // Seen from the front, +x is on the left.
        m.uv = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
        m.colors.assign(4, vec4(1));
        m.indices = {0, 2, 1, 0, 3, 2};  // clockwise seen from the front
        m.computeBounds();
    });
    return made;
}

Ref<Material> plateMaterial() {
    static const std::unique_ptr<Material> made = [] {
        auto m = std::make_unique<Material>("codelocks_plate", Material::Shader::Lit);
        // This is the whole sheet of five cells, the same whichever digit is asked. Calling digit
        // here also finishes the sheet before this material, so at exit the sheet is destroyed
        // after it.
        m->texture = digit(0)->texture;
        m->doubleSided = true;
        m->emissive = vec3(0.08f, 0.075f, 0.06f);  // enamel catches what little light there is
        return m;
    }();
    return made.get();
}

// The five materials are shared: changing one that was handed out changes every plate showing that
// digit.
Ref<Material> digitMaterial(int value) {
    static const std::array<std::unique_ptr<Material>, 5> made = [] {
        std::array<std::unique_ptr<Material>, 5> out;
        for (int v = 0; v < 5; ++v) {
            auto m = plateMaterial()->copy();
            const Sprite& s = *digit(v);
            // The sprite's uv holds the cell's corner in x and y and its size in z and w. Digit 3
            // gives offset (0.6, 0) and scale (0.2, 1).
            m->textureOffset = vec2(s.uv.x, s.uv.y);
            m->textureScale = vec2(s.uv.z, s.uv.w);
            out[static_cast<std::size_t>(v)] = std::move(m);
        }
        return out;
    }();
    // Values out of range are pulled in rather than refused: -1 shows the blank and 7 shows the 4.
    return made[static_cast<std::size_t>(std::clamp(value, 0, 4))].get();
}

Ref<Material> clueMark() {
    static const std::unique_ptr<Material> made = [] {
        auto m = std::make_unique<Material>("codelocks_mark", Material::Shader::Lit);
        m->color = vec4(0.75f, 0.06f, 0.05f, 1);
        m->emissive = vec3(0.12f, 0.01f, 0.01f);
        return m;
    }();
    return made.get();
}

// Two statics built in order, first the sheet and then the sprites that point into it; being
// older, the sheet also outlives them at exit.
Ref<Sprite> digit(int value) {
    static constexpr int kCell = 64;
    static const std::unique_ptr<Texture> sheet = [] {
        auto t = std::make_unique<Texture>("codelocks_digits", kCell * 5, kCell);
        // Without this, filtering at the sheet's outer edges could blend the blank cell with the 4
        // at the far end.
        t->repeat = false;
        // Seven strokes make a figure: top, upper right, lower right, bottom, lower left, upper left,
        // middle. Each digit lists the strokes it has.
        constexpr std::array<unsigned, 5> kStrokes{0, 0b0000110, 0b1011011, 0b1001111, 0b1100110};
        // x and y run 0 to 1 across the cell with y downwards, so top is smaller than bot. A
        // stroke is a band w wide about its line: the top one covers y 0.09 to 0.23 between x 0.3
        // and 0.7. Stroke 6, the middle, falls to the default case.
        auto inStroke = [](int s, float x, float y) {
            const float w = 0.14f;  // stroke width, of the cell
            const float l = 0.3f, r = 0.7f, top = 0.16f, mid = 0.5f, bot = 0.84f;
            switch (s) {
                case 0:
                    return y > top - w / 2 && y < top + w / 2 && x > l && x < r;
                case 1:
                    return x > r - w / 2 && x < r + w / 2 && y > top && y < mid;
                case 2:
                    return x > r - w / 2 && x < r + w / 2 && y > mid && y < bot;
                case 3:
                    return y > bot - w / 2 && y < bot + w / 2 && x > l && x < r;
                case 4:
                    return x > l - w / 2 && x < l + w / 2 && y > mid && y < bot;
                case 5:
                    return x > l - w / 2 && x < l + w / 2 && y > top && y < mid;
                default:
                    return y > mid - w / 2 && y < mid + w / 2 && x > l && x < r;
            }
        };
        for (int cell = 0; cell < 5; ++cell)
            for (int py = 0; py < kCell; ++py)
                for (int px = 0; px < kCell; ++px) {
                    // Sampled at the pixel's centre, so the rim comes out equally wide on opposite
                    // sides.
                    const float x = (static_cast<float>(px) + 0.5f) / kCell,
                                y = (static_cast<float>(py) + 0.5f) / kCell;
                    // Cream enamel, yellowed towards a dark rim.
                    const float edge = std::min({x, y, 1 - x, 1 - y});
                    // edge is the distance to the nearest side. Below 0.05, three pixels of 64, it
                    // is rim; from there the enamel pales until edge reaches 0.2, where the mix is
                    // full.
                    vec4 c = edge < 0.05f ? vec4(0.15f, 0.12f, 0.08f, 1)
                                          : glm::mix(vec4(0.78f, 0.7f, 0.52f, 1),
                                                     vec4(0.93f, 0.88f, 0.74f, 1), std::min(1.0f, edge * 5));
                    // Bit s of the mask, counted from the lowest, turns on stroke s: 0b0000110 has
                    // bits 1 and 2, the two right-hand strokes of a 1. Cell 0 has no bits and
                    // stays blank.
                    for (int s = 0; s < 7; ++s)
                        if ((kStrokes[static_cast<std::size_t>(cell)] >> s & 1u) && inStroke(s, x, y))
                            c = vec4(0.08f, 0.07f, 0.06f, 1);
                    // Cells lie side by side: pixel 10 of cell 2 lands in column 138. Row 0 is the
                    // top of the figure.
                    t->set(cell * kCell + px, py, c);
                }
        return t;
    }();
    // Each sprite takes a fifth of the sheet, its left edge at 0.2 times its digit, so these
    // numbers and the five cells must change together.
    static const std::array<std::unique_ptr<Sprite>, 5> sprites = [] {
        std::array<std::unique_ptr<Sprite>, 5> out;
        for (int v = 0; v < 5; ++v)
            out[static_cast<std::size_t>(v)] =
                std::make_unique<Sprite>("codelocks_digit" + std::to_string(v), sheet.get(),
                                         vec4(0.2f * static_cast<float>(v), 0, 0.2f, 1));
        return out;
    }();
    return sprites[static_cast<std::size_t>(std::clamp(value, 0, 4))].get();
}

// The sounds.

using namespace synth;

Ref<Sound> safeButton() {
    static const Ref<Sound> made = oneShot("codelocks_button", [](Dice& d) {
        Take t(0.25f);
        t.strike(0, {{1850, 0.04f, 1}, {3900, 0.025f, 0.5f}}, 0.5f, d);    // brass on brass
        t.strike(0.03f, {{620, 0.05f, 1}, {1300, 0.03f, 0.4f}}, 0.4f, d);  // the spring seating
        // The level is set once every layer is in, here and in the sounds below; a layer added
        // afterwards would escape it.
        t.normalise(0.6f);
        return t;
    });
    return made;
}

Ref<Sound> dotClick() {
    static const Ref<Sound> made = oneShot("codelocks_dot", [](Dice& d) {
        Take t(0.2f);
        t.strike(0, {{2400, 0.03f, 1}, {5200, 0.02f, 0.3f}}, 0.5f, d);
        t.thump(0.005f, 300, 200, 0.03f, 0.3f);
        t.normalise(0.55f);
        return t;
    });
    return made;
}

Ref<Sound> safeOpen() {
    static const Ref<Sound> made = oneShot("codelocks_safeopen", [](Dice& d) {
        // The length has to outlast the last event, the stop at 2.05, and leave it time to die
        // away.
        Take t(2.4f);
        // Three bolts drawn back one after another, then the hinges taking the weight.
        for (int i = 0; i < 3; ++i)
            t.strike(0.08f * static_cast<float>(i),
                     {{310, 0.12f, 1}, {870, 0.08f, 0.5f}, {2100, 0.04f, 0.2f}}, 0.7f, d);
        t.creak(0.4f, 1.6f, 38, 22, 0.5f, d, {{180, 0.08f, 1}, {460, 0.05f, 0.5f}, {1250, 0.03f, 0.2f}});
        t.thump(2.05f, 90, 60, 0.2f, 0.5f);  // the door brought up against its stop
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> safeRefused() {
    static const Ref<Sound> made = oneShot("codelocks_saferefused", [](Dice& d) {
        Take t(0.7f);
        // Low and dead, nothing like the bright bolts of the opening: the door is held.
        t.thump(0, 110, 70, 0.12f, 0.8f);
        t.strike(0.01f, {{240, 0.1f, 1}, {610, 0.06f, 0.4f}}, 0.6f, d);
        // The second knock repeats the first 0.16 later, both its parts weaker, like a rebound.
        t.thump(0.16f, 95, 60, 0.1f, 0.6f);
        t.strike(0.17f, {{220, 0.08f, 1}, {560, 0.05f, 0.3f}}, 0.45f, d);
        t.grains(0.2f, 0.25f, 14, 700, 2400, 0.12f, d);  // the buttons' springs chattering
        t.normalise(0.7f);
        return t;
    });
    return made;
}

Ref<Sound> pictureSlide() {
    static const Ref<Sound> made = oneShot("codelocks_slide", [](Dice& d) {
        Take t(1.8f);
        t.strike(0, {{520, 0.08f, 1}, {1400, 0.05f, 0.4f}}, 0.5f, d);  // the catch letting go
        t.grains(0.1f, 1.3f, 260, 900, 3200, 0.25f, d);  // the frame's edge scraping the plaster
        t.creak(0.15f, 1.2f, 60, 40, 0.2f, d);
        t.thump(1.5f, 180, 120, 0.08f, 0.4f);
        t.normalise(0.7f);
        return t;
    });
    return made;
}

Ref<Sound> alarmBell() {
    static const Ref<Sound> made = oneShot("codelocks_alarm", [](Dice& d) {
        Take t(0.95f);
        // A hard electric bell: the clapper hammering a brass gong many times a second.
        for (float at = 0; at < 0.7f; at += 0.035f)
            t.strike(at, {{1320, 0.4f, 1}, {2870, 0.25f, 0.6f}, {4410, 0.15f, 0.3f}}, 0.35f, d);
        // Some twenty strikes are laid over one another while the earlier ones still ring, so the
        // level of the sum is settled only here.
        t.normalise(0.9f);
        return t;
    });
    return made;
}

Ref<Sound> blast() {
    static const Ref<Sound> made = oneShot("codelocks_blast", [](Dice& d) {
        Take t(2.5f);
        t.thump(0, 90, 30, 0.9f, 1);
        // Two bursts over the thump: a brighter one at once, then a duller one, filtered at 400
        // and not 1800, that carries the tail.
        t.burst(0, 0.004f, 0.7f, Filter::lowpass(1800, 0.7f), 1, d);
        t.burst(0.05f, 0.01f, 1.2f, Filter::lowpass(400, 0.7f), 0.8f, d);
        t.grains(0.2f, 1.6f, 180, 900, 4000, 0.2f, d);  // what the blast threw, coming down
        t.normalise(0.95f);
        return t;
    });
    return made;
}

}  // namespace nl::art::codelocks
