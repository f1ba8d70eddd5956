// The guest room, where Grandpa sleeps when he sleeps: his high iron bed, a bare ticking mattress on
// a rug on the boards for whoever came with him, and in the south-east corner a low boarded cubby
// over the hole into the study, small enough that nobody looks in it. Claret-striped paper over a
// wainscot painted sage, and heavy green curtains half drawn across both windows: the only room
// upstairs where the moonlight comes in round cloth.

#include "art/furniture_C.h"
#include "art/shapes.h"
#include "scenes/house/upstairs.h"
#include "scenes/kit/zones.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

namespace {

constexpr float kCrawlZ = -18;  // the hole into the study

// The cubby: boards on three sides and a lid 1.8 up, open to the room at its west end.
void cubby(Room& room) {
    const float x1 = room.size().x, x0 = x1 - 3;
    constexpr float z0 = 0.8f, z1 = 3.2f, top = 1.8f;
    room.block("CubbyTop", {x0, top, z0}, {x1, top + 0.15f, z1}, Surface::Wainscot, tags::Untagged);
    room.block("CubbySide", {x0, 0, z0}, {x1, top, z0 + 0.15f}, Surface::Wainscot, tags::Untagged);
    room.block("CubbySide", {x0, 0, z1 - 0.15f}, {x1, top, z1}, Surface::Wainscot, tags::Untagged);
    hidingPlace(room, "HidingPlace", {x0 + 0.3f, 0, z0 + 0.15f}, {x1, 1.7f, z1 - 0.15f}, Hiding::SafePlace);
}

// Heavy curtains either side of a window, hung from a pole above it and drawn a little way over the
// glass. Room terms: `middle` is the foot of the window's middle on the wall's face, `along` runs to
// its right as seen from the room and `in` points into the room.
void curtains(Room& room, vec3 middle, vec3 along, vec3 in, float width) {
    art::Geometry& cloth = room.surface(Surface::Cloth);
    constexpr float top = 4.75f, hem = 0.25f;
    constexpr int folds = 4;
    // From a hand's breadth over the glass out past the frame, in folds that stand out unevenly.
    const float inner = width / 2 - 0.35f, outer = width / 2 + 0.75f, step = (outer - inner) / folds;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < folds; ++i) {
            const bool proud = i % 2 == 1;
            const float depth = proud ? 0.16f : 0.1f;
            cloth.tint = vec4(vec3(0.2f, 0.3f, 0.22f) * (proud ? 1.1f : 0.85f), 1);
            const vec3 c = middle + along * (side * (inner + step * (static_cast<float>(i) + 0.5f))) +
                           in * (0.08f + depth / 2);
            const vec3 half = glm::abs(along) * (step * 0.55f) + glm::abs(in) * (depth / 2);
            cloth.block(room.world(c - half + vec3(0, hem, 0)), room.world(c + half + vec3(0, top, 0)));
        }
    const vec3 pole = middle + vec3(0, top + 0.1f, 0) + in * 0.2f, reach = along * (width / 2 + 1.0f);
    art::beam(room.surface(Surface::Beam), room.world(pole - reach), room.world(pole + reach), 0.08f, 0.08f);
}

}  // namespace

nl::Room& guestRoom(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kGuestRoom, {.east = kShared, .north = kShared});
    Room room(w, "GuestRoom", lowCorner(r, plan::kFloor2Y), highCorner(r, plan::kFloor2Y));
    room.walls(Finish::Papered);
    colours(room, {1.0f, 0.92f, 0.82f}, {0.62f, 0.7f, 0.58f}, {0.8f, 0.72f, 0.62f});
    doorway(room, r, east, r.x1, -12, DoorKind::Inner);
    crawlHole(room, r, east, r.x1, kCrawlZ);
    room.wall(south).window(6);
    room.wall(west).window(11);
    const vec3 size = room.size();
    curtains(room, {size.x - 6, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 2);
    curtains(room, {0, 0, 11}, {0, 0, 1}, {1, 0, 0}, 2);

    room.floor();
    ceiling(room, Surface::Plaster);
    room.beams(3, true);
    cubby(room);

    room.add(furniture::bed(), at(2.2f, 4.5f, 90), "GrandpasBed");
    room.add(furniture::mattress(), at(8.5f, 11, 0), "Mattress");
    // The mattress was dragged off the bed on to a rag rug: it lies on the floor, not on a frame.
    art::Geometry& rug = room.surface(Surface::Cloth);
    rug.tint = vec4(0.3f, 0.26f, 0.2f, 1);
    rug.block(room.world({6.6f, 0, 8.6f}), room.world({10.4f, 0.02f, 13.4f}));
    room.add(doors::closet(), against(north, 3));
    room.add(doors::chestOfDrawers(3), against(west, 14), "GuestDrawers");
    room.add(art::chair(), at(9.5f, 6.5f, -60));
    room.hangPicture(north, 8.5f, 3.0f, 1.4f, 1.0f);

    room.lamp(tableLamp({0.5f, 1.8f, 14}));                                        // on the chest
    room.lamp(hanging(room.size().x / 2, room.size().z / 2, 1.5f).burning(0.8f));  // a dim bulb in the middle

    nl::Room& component = room.component();
    room.build();
    repaper(room, Surface::Wallpaper, Surface::StripedPaper);
    return component;
}

}  // namespace nl::scenes::house::upstairs
