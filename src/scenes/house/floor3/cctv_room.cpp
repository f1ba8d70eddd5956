// The watching room: a bench of monitors along the south wall, lit grey by what the cameras see, and
// Grandpa's armchair pulled up to them. Everything here faces the screens.

#include "art/furniture_C.h"
#include "scenes/house/upstairs.h"
#include "shared/names.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

namespace {

// The faces of the eight sets in the bank against the south wall, each showing its camera's grey-blue
// picture, a little brighter or darker than its neighbour.
void screensLit(Room& room, float middle) {
    art::Geometry& glass = room.surface(Surface::Moonlight);
    constexpr float front = 1.32f, w = 0.53f;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
            const float x = middle - 2.55f + static_cast<float>(i) * 1.7f;
            const float y = 1.5f + static_cast<float>(row) * 1.25f,
                        k = 0.82f + 0.06f * static_cast<float>((i + row * 3) % 4);
            glass.tint = vec4(0.8f * k, 0.92f * k, 1.0f * k, 1);
            glass.face(room.world({x - w, y, front}), room.world({x + w, y, front}),
                       room.world({x + w, y + 0.78f, front}), room.world({x - w, y + 0.78f, front}),
                       kForward);
        }
}

}  // namespace

nl::Room& cctvRoom(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kCctvRoom, {.west = kShared, .east = kShared, .north = kShared});
    Room room(w, "CctvRoom", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    room.walls(Finish::Papered);
    colours(room, {0.72f, 0.62f, 0.52f}, {0.35f, 0.35f, 0.32f}, {0.65f, 0.6f, 0.55f});
    doorway(room, r, north, -14, r.z1);
    doorway(room, r, west, r.x0, -14);
    doorway(room, r, east, r.x1, -8, DoorKind::Inner);

    room.floor();
    ceiling(room, Surface::Plaster);
    room.beams(3);

    constexpr plan::Spot seat = plan::kCctvSeat;
    room.add(furniture::monitorBank(), against(south, r.x1 - seat.x), "Monitors");
    screensLit(room, room.size().x - (r.x1 - seat.x));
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
    // The screens' cold blue glow fills the room: it is what a man sees by in here.
    glow(room, "ScreenGlow", {6, 2.6f, 1.6f}, {0.42f, 0.58f, 1.0f}, 2.6f, 13);

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
