// The wine cellar: warm red brick, racks of dusty bottles, barrels in their cradles. In its south-west
// corner the racks hide a boarded nook, reached only on hands and knees through the hole from the
// boiler room: nobody looks in there.

#include "art/furniture_A.h"
#include "art/noise.h"
#include "scenes/house/cellar/cellar.h"
#include "scenes/kit/zones.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

namespace {

constexpr plan::Rect kNook{16, -20, 19.4f, -16.4f};
constexpr float kNookHeight = 2.0f;

void nook(World& w, Depths& d, nl::Room& cellar) {
    Room room(w, "WineNook", low(kNook, plan::kCellarY), {kNook.x1, plan::kCellarY + kNookHeight, kNook.z1});
    room.walls(Finish::Boarded);
    room.wall(west).none();  // the cellar's own walls close it on these sides
    room.wall(south).none();
    room.ceiling(Surface::Boards);
    room.litBy(cellar);
    room.add(art::bucket(), at(2.6f, 0.6f));
    // What gets in between the boards, enough to see the bucket by and no more.
    Lamp gaps = chinks({1.6f, 1.8f, 2.0f});
    gaps.intensity = 1.6f;
    gaps.range = 6;
    room.lamp(gaps);
    hidingPlace(room, "HidingPlace", {0.2f, 0, 0.2f}, {room.size().x - 0.2f, 1.9f, room.size().z - 0.2f},
                Hiding::SafePlace);
    d.wineNook = &room.component();
    room.build();
}

// The necks of the bottles lying in a rack, towards its front: green glass, the foil on each cork.
// A rack is 3 wide and 3.6 high in six rows of six, its front at +z 0.45 (the rack's own making).
void bottleNecks(Room& room, const Object& rack, unsigned seed) {
    art::Geometry& glass = room.surface(Surface::Trim);
    const vec4 trim = glass.tint;  // the skirting and frames made later keep theirs
    const Transform& t = rack.transform();
    const quat turn = t.rotation();
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            if (art::lattice(i, j, seed) < 0.25f) continue;  // drunk long ago
            const float x = -1.5f + 0.5f * (static_cast<float>(i) + 0.5f),
                        y = 0.6f * (static_cast<float>(j) + 0.5f) + 0.03f;
            glass.tint = vec4(vec3(0.16f, 0.3f, 0.18f) * (0.7f + 0.6f * art::lattice(i, j, seed + 1)), 1);
            glass.box(t.transformPoint({x, y, 0.4f}), {0.2f, 0.2f, 0.12f}, turn);
            glass.box(t.transformPoint({x, y, 0.52f}), {0.08f, 0.08f, 0.14f}, turn);
            const bool red = art::lattice(i, j, seed + 2) < 0.5f;
            glass.tint = red ? vec4(0.5f, 0.12f, 0.1f, 1) : vec4(0.62f, 0.52f, 0.28f, 1);
            glass.box(t.transformPoint({x, y, 0.6f}), {0.09f, 0.09f, 0.04f}, turn);
        }
    glass.tint = trim;
}

}  // namespace

void wineCellar(World& w, Depths& d) {
    const plan::Rect r = plan::kWineCellar;
    Room room(w, "WineCellar", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Brick);
    tint(room, Surface::Brick, {0.78f, 0.5f, 0.42f});
    const vec3 size = room.size();

    doorway(room, north, 22, -4, DoorKind::Inner);
    doorway(room, west, 16, -12);
    const float hole = along(room, west, 16, -18);
    room.wall(west).crawlHole(hole);
    threshold(room, west, hole, 1.6f);

    room.floor(Surface::Brick);  // laid flat in herringbone once, worn hollow by the barrels
    lid(room, Surface::Brick);
    room.beams(3, true);

    // Racks along the walls and a row down the middle, the nook walled in behind the first.
    for (Object* rack :
         {&room.add(art::wineRack(), at(5.0f, 2.2f, 0), "WineRack"),
          &room.add(art::wineRack(), against(east, 3)), &room.add(art::wineRack(), against(east, 6.5f)),
          &room.add(art::wineRack(), against(east, 10)), &room.add(art::wineRack(), at(7.5f, 9.5f, 90))})
        bottleNecks(room, *rack, static_cast<unsigned>(rack->transform().position().z * 10));
    room.add(art::barrel(), against(north, 2));
    room.add(art::barrel(), against(north, 9.6f), "Barrel");
    room.addLoose(art::crate(), at(8.4f, 2.6f, 15), 4);
    room.add(art::table(), at(4.4f, 11.8f, 90));
    room.add(art::chair(), at(2.8f, 12.2f, 80));

    room.lamp(hanging(5, 8, 1.0f));
    room.lamp(hanging(size.x - 3, 3, 1.2f));

    d.wineCellar = &room.component();
    room.build();
    nook(w, d, *d.wineCellar);
}

}  // namespace nl::scenes::house
