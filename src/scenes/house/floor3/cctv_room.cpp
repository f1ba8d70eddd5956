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
// picture, a little brighter or darker than its neighbour; over them a third row of sets on a wall
// shelf, so that the whole end of the room is a wall of cold light the moment one comes in.
void screensLit(Room& room, float middle) {
    art::Geometry& glass = room.surface(Surface::Screen);
    art::Geometry& casing = room.surface(Surface::Rust);
    casing.tint = vec4(0.3f, 0.3f, 0.29f, 1);
    auto screen = [&](float x, float y, float front, float w, float h, int shade) {
        const float k = 0.75f + 0.08f * static_cast<float>(shade % 4);
        glass.tint = vec4(k, k, k, 1);
        glass.face(room.world({x - w, y, front}), room.world({x + w, y, front}),
                   room.world({x + w, y + h, front}), room.world({x - w, y + h, front}), kForward);
    };
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i)
            screen(middle - 2.55f + static_cast<float>(i) * 1.7f, 1.5f + static_cast<float>(row) * 1.25f,
                   1.32f, 0.56f, 0.8f, i + row * 3);
    // The wall row: five bigger sets on an iron shelf, their casings hard against the paper.
    constexpr float shelf = 3.85f, deep = 0.9f;
    casing.block(room.world({middle - 4.3f, shelf - 0.12f, 0}),
                 room.world({middle + 4.3f, shelf, deep + 0.1f}));
    for (int i = 0; i < 5; ++i) {
        const float x = middle - 3.4f + static_cast<float>(i) * 1.7f;
        casing.block(room.world({x - 0.8f, shelf, 0.02f}), room.world({x + 0.8f, shelf + 1.3f, deep}));
        screen(x, shelf + 0.15f, deep + 0.01f, 0.66f, 1.0f, i * 3 + 1);
    }
}

}  // namespace

nl::Room& cctvRoom(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kCctvRoom, {.west = kShared, .east = kShared, .north = kShared});
    Room room(w, "CctvRoom", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    // Boarded to the ceiling and painted a dull grey-green, like a signal box: no paper in here, and
    // nothing on the walls to draw the eye from the screens.
    room.walls(Finish::Boarded);
    colours(room, {0.72f, 0.62f, 0.52f}, {0.42f, 0.5f, 0.45f}, {0.8f, 0.76f, 0.7f});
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
    // Racks of tapes in the corners either side of the bank, where he can reach them from his chair.
    for (float x : {1.0f, room.size().x - 1.0f})
        room.add(furniture::slattedShelves(1.6f, 3), at(x, 0.65f, 180));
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
    glow(room, "ScreenGlow", {6, 2.8f, 2.0f}, {0.42f, 0.58f, 1.0f}, 3.4f, 16);
    // And the lower sets throw it down on his chair and the boards before them, so that the seat and
    // whoever crosses to it show against the screens and not only the screens themselves.
    glow(room, "ScreenGlowLow", {6, 0.9f, 4.4f}, {0.4f, 0.55f, 0.95f}, 4.0f, 11);

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
