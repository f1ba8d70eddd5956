// The tunnel room: the oldest part of the cellar, dug out of the rock before there was a house, its
// walls the bare rock and its floor trodden earth. In its north wall a doorway was stopped up with
// brick long after; the tunnel beyond goes down under the yard.

#include "art/furniture_A.h"
#include "scenes/house/cellar/cellar.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

namespace {

// The bricks in the old doorway, a thing of their own so that they can be knocked through.
void brickedUp(Room& room, vec3 center, vec3 size) {
    Object& wall = room.object().world().create(names::BrickWall, &room.object());
    wall.transform().setPosition(center);
    wall.add<BoxCollider>(size);
    auto& r = wall.add<MeshRenderer>();
    r.mesh = &art::keptMesh("room/BrickWall", [size](Mesh& m) {
        art::Geometry g;
        g.tint = vec4(1.0f, 0.86f, 0.7f, 1);  // yellow stocks, newer than anything else down here
        g.block(-size * 0.5f, size * 0.5f);
        art::toMesh(m, {&g});
    });
    r.materials = {&art::material(Surface::Brick)};
    r.room = &room.component();
}

}  // namespace

void tunnelRoom(World& w, Depths& d) {
    const plan::Rect r = plan::kTunnelRoom;
    Room room(w, "TunnelRoom", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Brick);                          // no skirting: dressed in rock once built
    tint(room, Surface::Brick, {0.78f, 0.72f, 0.66f});  // raw rock, once the shell is dressed in it
    tint(room, Surface::Trim, {0.3f, 0.26f, 0.22f});
    const vec3 o = room.origin();

    doorway(room, Side::West, 16, 14);
    doorway(room, south, plan::kGrate3.x, plan::kGrate3.z);
    const plan::Door b = plan::kBrickWall;
    const float tunnelHigh = plan::kCaveTop - plan::kCellarY - 0.1f;
    room.wall(north).door(along(room, north, b.x, b.z), b.width, tunnelHigh);

    room.floor(Surface::Gravel, tags::Floor);  // trodden earth
    // The sill of the old doorway, so that the floor runs on into the tunnel. It stops where the
    // tunnel's first step begins: a sill that overhung the steps would be a ledge to the walking mesh.
    room.block("Sill", {b.x - b.width / 2 - o.x, -0.3f, room.size().z - 0.1f},
               {b.x + b.width / 2 - o.x, 0, room.size().z + 2 * kHalfWall}, Surface::Stone);
    lid(room, Surface::Rock);
    room.beams(3, true);
    brickedUp(room, vec3(b.x, plan::kCellarY + tunnelHigh / 2, b.z), {b.width + 0.1f, tunnelHigh, 0.3f});

    room.add(art::crate(), at(2.0f, 10.2f, 5));
    room.add(art::crate(), at(2.2f, 8.9f, 40));
    room.add(art::barrel(), against(east, 8.0f));
    room.add(art::sacks(), at(9.0f, 2.2f, 120));
    room.add(art::bucket(), at(8.2f, 9.8f));

    room.lamp(hanging(6, 5, 1.2f));

    d.tunnelRoom = &room.component();
    room.build();
    upstairs::repaper(room, Surface::Brick, Surface::Rock);
}

}  // namespace nl::scenes::house
