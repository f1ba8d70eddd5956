// The workshop in the east wing: brick walls, a bench as thick as a sleeper, the tools on their
// board; the scale on the wall and its beam, the refill station by the door, and in the south wall
// the steel door of the store that only opens when the power is off.

#include <cmath>
#include <vector>

#include "art/furniture_B.h"
#include "scenes/actors/hub.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/plan.h"
#include "scenes/kit/doors.h"

namespace nl::scenes::house {

using namespace kit;

namespace {

// The scale on the south wall: a brass dial with its pointer, and over it the iron beam on its
// bracket, a hook hanging from each end. `dial` and `beam` are where each meets the wall.
void wallScale(Room& room, vec3 dial, vec3 beam) {
    std::vector<vec2> round;
    for (int i = 0; i < 20; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 20;
        round.push_back({std::cos(a), std::sin(a)});
    }
    auto disc = [&](art::Geometry& g, float r, float z0, float z1) {
        std::vector<vec2> out;
        for (vec2 p : round) out.push_back(p * r);
        g.extrude(out, dial + vec3(0, 0, z0), dial + vec3(0, 0, z1));
    };
    art::Geometry& brass = room.surface(Surface::Trim);
    const vec4 was = brass.tint;
    brass.tint = vec4(0.85f, 0.68f, 0.32f, 1);
    disc(brass, 0.36f, 0, 0.08f);
    brass.tint = vec4(0.92f, 0.9f, 0.82f, 1);  // the enamelled face
    disc(brass, 0.3f, 0.08f, 0.1f);
    brass.tint = vec4(0.1f, 0.1f, 0.1f, 1);  // the pointer, and the marks round the face
    brass.box(dial + vec3(0.08f, 0.1f, 0.11f), {0.04f, 0.42f, 0.02f}, eulerToQuat(vec3(0, 0, -35)));
    for (int i = 0; i < 12; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 12;
        brass.box(dial + vec3(std::cos(a) * 0.25f, std::sin(a) * 0.25f, 0.105f), {0.03f, 0.03f, 0.01f});
    }
    brass.tint = was;
    art::Geometry& iron = room.surface(Surface::Rust);
    iron.block(dial + vec3(-0.03f, -0.75f, 0.02f), dial + vec3(0.03f, -0.36f, 0.08f));  // the pan's hook
    iron.block(dial + vec3(-0.12f, -0.8f, 0.02f), dial + vec3(0.12f, -0.74f, 0.2f));
    iron.block(beam + vec3(-0.12f, -0.3f, 0), beam + vec3(0.12f, 0.3f, 0.04f));  // the wall plate
    iron.block(beam + vec3(-0.05f, -0.05f, 0.04f), beam + vec3(0.05f, 0.05f, 0.3f));
    iron.block(beam + vec3(-0.5f, -0.05f, 0.3f), beam + vec3(0.5f, 0.05f, 0.4f));  // the beam
    iron.block(beam + vec3(-0.06f, 0.05f, 0.3f), beam + vec3(0.06f, 0.2f, 0.4f));  // its pointer
    for (float end : {-0.45f, 0.45f}) {
        iron.block(beam + vec3(end - 0.02f, -0.45f, 0.33f), beam + vec3(end + 0.02f, -0.05f, 0.37f));
        iron.block(beam + vec3(end - 0.08f, -0.5f, 0.33f), beam + vec3(end + 0.08f, -0.45f, 0.37f));
    }
}

}  // namespace

void workshop(World& w) {
    Room room(w, "Workshop", {16 + kAgainst, 0, -12 + kShared}, {28, kRoomHeight, 4 - kShared});
    room.ceiling(Surface::Boards);
    palette(room, {0.85f, 0.62f, 0.5f}, {0.62f, 0.58f, 0.52f}, {0.6f, 0.55f, 0.45f});
    room.walls(Finish::Brick);
    room.wall(west).door(along(room, west, 0), 2.2f, 4.5f);                      // to the cloakroom
    room.wall(north).door(DoorKind::Inner, along(room, north, 22), 2.2f, 4.5f);  // to the conservatory
    // The store's electric door, shut until the power is cut.
    room.wall(south).door(DoorKind::Electric, along(room, south, plan::kElectricDoor.x),
                          plan::kElectricDoor.width, 4.5f);
    threshold(room, west, along(room, west, 0), 2.2f, kAgainst);
    threshold(room, north, along(room, north, 22), 2.2f, kShared);
    threshold(room, south, along(room, south, plan::kElectricDoor.x), plan::kElectricDoor.width, kShared);
    room.wall(east).window(along(room, east, -2), 2.4f).window(along(room, east, -8), 2.4f);

    room.floor(Surface::Boards).beams(3);

    room.add(art::workbench(), against(east, along(room, east, -5)), "Workbench");
    room.add(art::toolBoard(), against(east, along(room, east, -5)));
    room.add(art::steelShelves(), against(north, along(room, north, 18.6f)), "Shelves_Workshop");
    room.add(doors::chestOfDrawers(3), against(south, along(room, south, 18)), "Drawers_Workshop");
    room.addLoose(art::crate(), at(1.6f, 8.8f, 15), 4);
    mark(w, room, "RevolverBlueprint", room.world({room.size().x - 1.2f, 1.5f, 10.2f}));
    // The gas refill stands with its back to the west wall, where its pipe comes through; what is
    // laid beside it goes by the mark.
    mark(w, room, "RefillStation", room.world({1.0f, 0, 3.2f}));
    makeRefillStation(w, room.world({0.45f, 0, 3.2f}), 90).setParent(&room.object());
    mark(w, room, "WallScale", {20.6f, 2.6f, -11.7f});
    mark(w, room, "WallScaleBeam", {20.6f, 3.6f, -11.7f});
    // Drawn a hand's breadth west of its marks, clear of the steel door's frame.
    wallScale(room, {19.95f, 2.6f, -11.85f}, {19.95f, 3.6f, -11.85f});

    room.lamp(hanging(4.5f, 5.5f, 1.2f));  // towards the scale, so its dial is seen from the door
    room.lamp(sconce(west, along(room, west, -8), 3.2f));

    room.build();
}

}  // namespace nl::scenes::house
