// The wine cellar: warm red brick, racks of dusty bottles, barrels in their cradles. In its south-west
// corner the racks hide a boarded nook, reached only on hands and knees through the hole from the
// boiler room: nobody looks in there.

#include "art/furniture_A.h"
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
    tint(room, Surface::Boards, {1.25f, 1.15f, 1.0f});  // new deal, paler than the racks in front
    room.add(art::bucket(), at(2.6f, 0.6f));
    // What gets in between the boards, enough to see the bucket by and no more.
    Lamp gaps = chinks({1.6f, 1.8f, 2.0f});
    gaps.intensity = 2.2f;
    gaps.range = 6;
    room.lamp(gaps);
    // A little lamp left burning on the floor by whoever hid here last, turned down low.
    Lamp low = tableLamp({1.0f, 0.02f, 2.8f});
    low.intensity = 1.4f;
    low.range = 5;
    room.lamp(low);
    hidingPlace(room, "HidingPlace", {0.2f, 0, 0.2f}, {room.size().x - 0.2f, 1.9f, room.size().z - 0.2f},
                Hiding::SafePlace);
    // The nook stands inside the cellar with no opening of its own onto it: each must be told that
    // the other is in sight, the cellar to draw the nook's boards and the nook to see out at its hole.
    room.component().neighbours.push_back(&cellar);
    cellar.neighbours.push_back(&room.component());
    d.wineNook = &room.component();
    room.build();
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
    room.add(art::wineRack(), at(5.0f, 2.2f, 0), "WineRack");
    room.add(art::wineRack(), against(east, 3));
    room.add(art::wineRack(), against(east, 6.5f));
    room.add(art::wineRack(), against(east, 10));
    room.add(art::wineRack(), at(7.5f, 9.5f, 90));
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
