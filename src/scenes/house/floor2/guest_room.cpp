// The guest room, where Grandpa sleeps when he sleeps: his high bed, a bare mattress on the boards for
// whoever came with him, and in the south-east corner a low boarded cubby over the hole into the
// study, small enough that nobody looks in it.

#include "art/furniture_C.h"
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

}  // namespace

nl::Room& guestRoom(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kGuestRoom, {.east = kShared, .north = kShared});
    Room room(w, "GuestRoom", lowCorner(r, plan::kFloor2Y), highCorner(r, plan::kFloor2Y));
    room.walls(Finish::Papered);
    colours(room, {1.0f, 0.62f, 0.68f}, {0.6f, 0.5f, 0.45f}, {0.85f, 0.8f, 0.75f});
    doorway(room, r, east, r.x1, -12, DoorKind::Inner);
    crawlHole(room, r, east, r.x1, kCrawlZ);
    room.wall(south).window(6);
    room.wall(west).window(11);

    room.floor();
    ceiling(room, Surface::Plaster);
    room.beams(3, true);
    cubby(room);

    room.add(furniture::bed(), at(2.2f, 4.5f, 90), "GrandpasBed");
    room.add(furniture::mattress(), at(8.5f, 11, 0), "Mattress");
    // The mattress was dragged off the bed on to the dark rug: it lies on the floor, not on a frame.
    art::Geometry& rug = room.surface(Surface::Cloth);
    rug.tint = vec4(0.38f, 0.12f, 0.1f, 1);
    rug.block(room.world({6.6f, 0, 8.6f}), room.world({10.4f, 0.02f, 13.4f}));
    room.add(doors::closet(), against(north, 3));
    room.add(doors::chestOfDrawers(3), against(west, 14), "GuestDrawers");
    room.add(art::chair(), at(9.5f, 6.5f, -60));
    room.hangPicture(north, 8.5f, 3.0f, 1.4f, 1.0f);

    room.lamp(tableLamp({0.5f, 1.8f, 14}));  // on the chest

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
