// The gallery over the front hall: dark red walls hung with the family's pictures, one of them kept
// under a sheet on its easel, and a lock of brass dots by the painting that shows how to set it. In
// the south-west the ceiling has fallen in with the landing above; its joists hang broken.

#include <array>
#include <cmath>

#include "art/falling_props.h"
#include "art/furniture_C.h"
#include "art/noise.h"
#include "art/shapes.h"
#include "art/sound/falls.h"
#include "scenes/house/falling.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

namespace {

constexpr plan::Rect r = standBack(plan::kGallery, {.west = kShared, .east = kShared, .north = kShared});
// The broken landing's gap, in gallery terms.
constexpr Area kHole{plan::kLandingGap.x0 - r.x0, plan::kLandingGap.z0 - r.z0, plan::kLandingGap.x1 - r.x0,
                     plan::kLandingGap.z1 - r.z0};

// Joists round the hole up to the floor above, and the stubs of those that broke.
void brokenCeiling(Room& room) {
    art::Geometry& timber = room.surface(Surface::Beam);
    const float y0 = room.size().y, y1 = plan::kStorey - 0.3f;
    timber.block(room.world({kHole.x0, y0, kHole.z1 - 0.25f}), room.world({kHole.x1, y1, kHole.z1}));
    timber.block(room.world({kHole.x0, y0, kHole.z0}), room.world({kHole.x0 + 0.25f, y1, kHole.z1}));
    timber.block(room.world({kHole.x1 - 0.25f, y0, kHole.z0}), room.world({kHole.x1, y1, kHole.z1}));
    art::beam(timber, room.world({kHole.x0 + 0.1f, y0 + 0.2f, 2.5f}),
              room.world({kHole.x0 + 1.6f, y0 - 0.7f, 2.7f}), 0.25f, 0.3f);
    art::beam(timber, room.world({kHole.x1 - 0.1f, y0 + 0.2f, 5.0f}),
              room.world({kHole.x1 - 1.1f, y0 - 1.2f, 4.6f}), 0.25f, 0.3f);
    // The ceiling's edge is torn, not cut: laths hang from it at all angles with lumps of plaster
    // still on them, and the plaster round it has come away in flakes.
    art::Geometry& laths = room.surface(Surface::Wood);
    art::Geometry& plaster = room.surface(Surface::Plaster);
    const vec3 size = room.size();
    // A point round the hole's three open sides (west, north and east) and the way out from it.
    struct Edge {
        vec3 at, out;
    };
    auto edge = [&](float t) {
        const float w = kHole.x1 - kHole.x0, d = kHole.z1 - kHole.z0, s = t * (2 * d + w);
        if (s < d) return Edge{{kHole.x0, 0, kHole.z0 + s}, {-1, 0, 0}};
        if (s < d + w) return Edge{{kHole.x0 + (s - d), 0, kHole.z1}, {0, 0, 1}};
        return Edge{{kHole.x1, 0, kHole.z1 - (s - d - w)}, {1, 0, 0}};
    };
    for (int i = 0; i < 14; ++i) {
        const vec3 at = edge((static_cast<float>(i) + art::lattice(i, 1, 53)) / 14).at;
        const float hang = 0.4f + 1.2f * art::lattice(i, 2, 53), swing = art::lattice(i, 3, 53) * 360;
        const vec3 top = at + vec3(0, size.y - 0.02f, 0);
        const vec3 tip =
            top + vec3(std::sin(glm::radians(swing)) * 0.5f, -hang, std::cos(glm::radians(swing)) * 0.5f);
        art::beam(laths, room.world(top), room.world(tip), 0.1f, 0.03f);
        if (i % 3 == 0) {
            plaster.tint = vec4(0.85f, 0.8f, 0.7f, 1);
            const vec3 lump = glm::mix(top, tip, 0.6f);
            plaster.box(room.world(lump), {0.35f, 0.05f, 0.3f},
                        eulerToQuat(vec3(40.0f * art::lattice(i, 4, 53), swing, 20)));
        }
    }
    for (int i = 0; i < 10; ++i) {  // flakes gone from round the edge, showing the laths' dark
        const Edge e = edge((static_cast<float>(i) + 0.5f) / 10);
        const float r = 0.3f + 0.5f * art::lattice(i, 5, 53);
        const vec3 at = e.at + e.out * (r + 0.26f);  // clear of the joists boxing the hole
        art::Geometry& dark = room.surface(Surface::Beam);
        dark.box(room.world(at + vec3(0, size.y - 0.01f, 0)),
                 {r * 2, 0.01f, r * (1.2f + art::lattice(i, 6, 53))},
                 eulerToQuat(vec3(0, art::lattice(i, 7, 53) * 90, 0)));
    }
    // What came down with them lies under the hole.
    art::planks(room.surface(Surface::Boards), room.world({kHole.x0 + 0.4f, 0.02f, 1.0f}),
                room.world({kHole.x1 - 0.5f, 0.1f, 5.5f}), 0.45f, 5, 31);
}

// A flat gilt frame round a canvas: a dark ground, a pale sky going to ochre, and a figure or a
// house in the middle, painted in `look`'s colours so that no two pictures are the same.
void canvas(Room& room, vec3 corner, vec3 along, vec3 out, float width, float tall, vec3 look) {
    auto at = [&](float u, float v, float lift) {
        return room.world(corner + along * u + out * lift + vec3(0, v, 0));
    };
    auto patch = [&](art::Geometry& g, float u0, float v0, float u1, float v1, float lift) {
        g.face(at(u0, v0, lift), at(u1, v0, lift), at(u1, v1, lift), at(u0, v1, lift), out);
    };
    art::Geometry& gilt = room.surface(Surface::Trim);
    gilt.tint = vec4(0.9f, 0.72f, 0.38f, 1);
    constexpr float b = 0.13f, deep = 0.09f;
    for (auto [u0, v0, u1, v1] :
         {std::array{0.0f, 0.0f, width, b}, std::array{0.0f, tall - b, width, tall},
          std::array{0.0f, b, b, tall - b}, std::array{width - b, b, width, tall - b}})
        gilt.block(glm::min(at(u0, v0, 0), at(u1, v1, deep)), glm::max(at(u0, v0, 0), at(u1, v1, deep)));
    art::Geometry& paint = room.surface(Surface::Cloth);
    const float w = width - b, t = tall - b;
    paint.tint = vec4(look * 0.55f, 1);  // the ground
    patch(paint, b, b, w, b + (t - b) * 0.38f, 0.04f);
    paint.tint = vec4(glm::mix(look, vec3(0.95f, 0.88f, 0.7f), 0.6f), 1);  // the sky
    patch(paint, b, b + (t - b) * 0.38f, w, t, 0.04f);
    paint.tint = vec4(look * 0.3f, 1);  // who or what stands in it
    const float mid = width / 2, wide = (w - b) * 0.16f;
    patch(paint, mid - wide, b + (t - b) * 0.2f, mid + wide, b + (t - b) * 0.72f, 0.05f);
}

// A picture, and over it the brass hood of the lamp that lit it when the family showed it off.
void hang(Room& room, Side side, float at, float bottom, float width, float tall, vec3 look) {
    const vec3 size = room.size();
    vec3 along{1, 0, 0}, out{0, 0, -1}, start{0, 0, size.z};  // the north wall, from the west
    if (side == west) along = {0, 0, 1}, out = {1, 0, 0}, start = {0, 0, 0};
    if (side == east) along = {0, 0, -1}, out = {-1, 0, 0}, start = {size.x, 0, size.z};
    canvas(room, start + along * (at - width / 2) + out * 0.01f + vec3(0, bottom, 0), along, out, width, tall,
           look);
    const vec3 mid = start + along * at + vec3(0, bottom + tall + 0.22f, 0);
    const vec3 half = along * (width * 0.3f);
    art::Geometry& brass = room.surface(Surface::Trim);
    brass.tint = vec4(0.85f, 0.68f, 0.32f, 1);
    brass.block(room.world(glm::min(mid - half, mid + half + out * 0.18f) - vec3(0, 0.05f, 0)),
                room.world(glm::max(mid - half, mid + half + out * 0.18f) + vec3(0, 0.05f, 0)));
    art::Geometry& bulb = room.surface(Surface::LampGlow);
    const vec3 a = mid - half * 0.9f + out * 0.04f, b = mid + half * 0.9f + out * 0.16f;
    bulb.block(room.world(glm::min(a, b) - vec3(0, 0.07f, 0)),
               room.world(glm::max(a, b) - vec3(0, 0.05f, 0)));
}

}  // namespace

nl::Room& gallery(World& w, const Piece&) {
    Room room(w, "Gallery", lowCorner(r, plan::kFloor2Y), highCorner(r, plan::kFloor2Y));
    // Flat oxblood distemper over the dado, as picture rooms were painted, instead of any paper:
    // the frames stand out on it. The ceiling is smoke-brown lime-wash, darker than the walls' tops,
    // so that the hole in it is the one break and its stains do not read as sky.
    room.walls(Finish::Papered);
    colours(room, {0.62f, 0.2f, 0.17f}, {0.42f, 0.3f, 0.24f}, {0.9f, 0.82f, 0.75f});
    room.surface(Surface::Plaster).tint = vec4(0.6f, 0.5f, 0.4f, 1);
    room.surface(Surface::Ceiling).tint = vec4(0.6f, 0.5f, 0.4f, 1);
    doorway(room, r, north, 0, r.z1, DoorKind::Inner);
    doorway(room, r, west, r.x0, -12);
    doorway(room, r, east, r.x1, -5.8f, DoorKind::Inner);
    room.wall(south).window(2.5f).window(9.5f);

    room.floor();
    ceiling(room, Surface::Ceiling, {kHole});
    room.beams(3, false, {0, kHole.z1, 12, 16});
    brokenCeiling(room);

    room.add(furniture::coveredPainting(), at(9, 10.5f, -45), "CoveredPainting");
    hang(room, west, 12, 2.2f, 2.4f, 1.8f, {0.55f, 0.6f, 0.4f});     // the park in summer
    hang(room, west, 3.5f, 2.0f, 1.6f, 2.1f, {0.7f, 0.45f, 0.35f});  // great-grandmother
    hang(room, north, 9, 2.2f, 2.6f, 1.9f, {0.45f, 0.5f, 0.62f});    // the house from the lake
    // The founder hangs south of the dot lock's picture, clear of it where it slides.
    hang(room, east, 13.85f, 2.0f, 1.8f, 2.2f, {0.5f, 0.42f, 0.5f});  // the founder
    // The picture that slides off its niche when the dots are set, and the dots beside it. The niche
    // is at a man's chest, under his eye, so that what lies on its floor is seen once it is bare.
    mark(room, "DotPicture", {11.95f, 1.95f, 5.0f}, -90);
    // Below it the panelling is boxed out to the picture's face along the whole of its slide, so
    // that nobody walks in under the picture or its niche.
    room.block("NichePlinth", {11.0f, 0, 4.2f}, {11.65f, 1.35f, 7.4f}, Surface::Wainscot, tags::Untagged);
    mark(room, "DotLock", {11.95f, 2.2f, 8.6f}, -90);
    room.add(art::bench(), at(5, 11, 90));
    // Morva's portrait between the windows, hung where the pictures are looked at from close by.
    knockable(room, falling::Piece::MorvaPainting, art::falling::portrait("morva", {0.55f, 0.3f, 0.45f}),
              against(south, 6), sounds::pictureFall(), {.lift = 1.9f, .mass = 2});

    room.lamp(sconce(west, 8, 3.6f));
    room.lamp(sconce(east, 8.8f, 3.6f));

    nl::Room& component = room.component();
    room.build();
    repaper(room, Surface::Wallpaper, Surface::Plaster);
    return component;
}

}  // namespace nl::scenes::house::upstairs
