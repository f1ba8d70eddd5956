// The gallery over the front hall: dark red walls hung with the family's pictures, one of them kept
// under a sheet on its easel, and a lock of brass dots by the painting that shows how to set it. In
// the south-west the ceiling has fallen in with the landing above; its joists hang broken.

#include <array>

#include "art/furniture_C.h"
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
    room.walls(Finish::Papered);
    colours(room, {0.75f, 0.4f, 0.38f}, {0.5f, 0.38f, 0.32f}, {0.9f, 0.82f, 0.75f});
    doorway(room, r, north, 0, r.z1, DoorKind::Inner);
    doorway(room, r, west, r.x0, -12);
    doorway(room, r, east, r.x1, -5.8f, DoorKind::Inner);
    room.wall(south).window(2.5f).window(9.5f);

    room.floor();
    ceiling(room, Surface::Plaster, {kHole});
    room.beams(3, false, {0, kHole.z1, 12, 16});
    brokenCeiling(room);

    room.add(furniture::coveredPainting(), at(9, 10.5f, -45), "CoveredPainting");
    hang(room, west, 12, 2.2f, 2.4f, 1.8f, {0.55f, 0.6f, 0.4f});     // the park in summer
    hang(room, west, 3.5f, 2.0f, 1.6f, 2.1f, {0.7f, 0.45f, 0.35f});  // great-grandmother
    hang(room, north, 9, 2.2f, 2.6f, 1.9f, {0.45f, 0.5f, 0.62f});    // the house from the lake
    hang(room, east, 6.5f, 2.0f, 1.8f, 2.2f, {0.6f, 0.52f, 0.35f});  // the dots
    hang(room, east, 11, 2.0f, 1.8f, 2.2f, {0.5f, 0.42f, 0.5f});     // the founder
    mark(room, "DotPicture", {11.95f, 3.3f, 5.0f}, -90);  // the picture on the east wall shows the dots
    mark(room, "DotLock", {11.95f, 2.2f, 8.6f}, -90);
    room.add(art::bench(), at(5, 11, 90));

    room.lamp(sconce(west, 8, 3.6f));
    room.lamp(sconce(east, 8.8f, 3.6f));

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
