// The watching room: a bench of monitors along the south wall, lit grey by what the cameras see, and
// Grandpa's armchair pulled up to them. Everything here faces the screens.

#include "art/furniture_C.h"
#include "scenes/house/upstairs.h"
#include "shared/names.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

nl::Room& cctvRoom(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kCctvRoom, {.west = kShared, .east = kShared, .north = kShared});
    Room room(w, "CctvRoom", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    room.walls(Finish::Papered);
    colours(room, {0.7f, 0.68f, 0.55f}, {0.35f, 0.35f, 0.32f}, {0.65f, 0.6f, 0.55f});
    doorway(room, r, north, -14, r.z1);
    doorway(room, r, west, r.x0, -14);
    doorway(room, r, east, r.x1, -8, DoorKind::Inner);

    room.floor();
    ceiling(room, Surface::Plaster);
    room.beams(3);

    constexpr plan::Spot seat = plan::kCctvSeat;
    room.add(furniture::monitorBank(), against(south, r.x1 - seat.x), "Monitors");
    room.add(furniture::armchair(), at(seat.x - r.x0, seat.z - r.z0, 180), "GrandpasSeat");
    // His rounds hang under one unturned object placed so that its local (-18.82, -3.961, 46.39) is
    // the seat; the waypoints are added with him.
    Object& route = w.create(names::GrandpaRoute, &room.object());
    route.transform().setPosition({plan::kGrandpaRoute.x, plan::kGrandpaRoute.y, plan::kGrandpaRoute.z});
    room.add(doors::chestOfDrawers(3), against(east, 11.5f), "CctvDrawers");
    room.add(art::table(), against(west, 10.5f));
    room.add(art::chair(), at(1.6f, 8.5f, 100));
    // Cables from the screens run up the wall and away under the ceiling.
    art::Geometry& cable = room.surface(Surface::Rust);
    for (float x : {2.6f, 2.8f, 9.4f})
        art::beam(cable, room.world({x, 2.4f, 0.1f}), room.world({x, room.size().y - 0.1f, 0.1f}), 0.06f,
                  0.06f);
    art::beam(cable, room.world({2.7f, room.size().y - 0.1f, 0.1f}),
              room.world({2.7f, room.size().y - 0.1f, 16}), 0.08f, 0.08f);

    room.lamp(sconce(west, 3, 3.6f));
    Lamp screens = chinks({6, 2.8f, 1.8f});  // the cold glow of the screens
    screens.intensity = 1.1f;
    screens.range = 8;
    room.lamp(screens);

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
