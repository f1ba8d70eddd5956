// The conservatory: glass to the north and east over the yard and the fields, and glass overhead, the
// plants long dead in their pots, the tiles cracked by frost. The panes are so old and dark that the
// night shows through them more than the room does.

#include <algorithm>
#include <string>

#include "art/furniture_B.h"
#include "scenes/house/floor1/ground_floor.h"

namespace nl::scenes::house {

using namespace kit;

namespace {

constexpr float kSill = 0.9f;      // a brick upstand under the glass
constexpr float kGlassTop = 5.3f;  // up to the eaves
constexpr float kBay = 1.45f;      // between two glazing bars
constexpr float kBar = 0.07f;      // a bar's width and depth
constexpr float kRoofBar = 1.6f;   // between two roof ribs

// Iron bars up a stretch of glass from a to b (room points on the sill line), with a transom at the
// height a window would open at. The glass itself stops a body, a thrown thing and the eye's ray: a
// hop would clear the sill.
void glazing(Room& room, const std::string& name, vec3 a, vec3 b) {
    art::Geometry& iron = room.surface(Surface::Rust);
    const vec3 run = b - a;
    const int bays = std::max(1, static_cast<int>(glm::length(run) / kBay + 0.5f));
    const vec3 across = glm::normalize(vec3(-run.z, 0, run.x)) * kBar;
    for (int i = 0; i <= bays; ++i) {
        const vec3 p = a + run * (static_cast<float>(i) / static_cast<float>(bays));
        iron.block(room.world(glm::min(p - across, p + across) - vec3(kBar, 0, kBar) * 0.5f),
                   room.world(glm::max(p - across, p + across) + vec3(kBar, kGlassTop - kSill, kBar) * 0.5f));
    }
    const vec3 lo = glm::min(a, b) - vec3(0.04f), hi = glm::max(a, b) + vec3(0.04f, kGlassTop - kSill, 0.04f);
    room.collider(name, room.world((lo + hi) * 0.5f), hi - lo);
    // The panes between the bars, dirty enough to be seen from either side.
    const vec3 thin = glm::abs(glm::normalize(across)) * 0.01f;
    room.surface(Surface::Pane)
        .block(room.world(glm::min(a, b) - thin),
               room.world(glm::max(a, b) + thin + vec3(0, kGlassTop - kSill, 0)));
    for (float y : {0.0f, 2.6f, kGlassTop - kSill - 0.05f})
        art::beam(iron, room.world(a + vec3(0, y, 0)), room.world(b + vec3(0, y, 0)), kBar * 1.4f,
                  kBar * 1.4f);
}

// The roof is glass on iron ribs: the night overhead, and moonlight falling through it.
void glassRoof(Room& room) {
    const vec3 s = room.size();
    art::Geometry& iron = room.surface(Surface::Rust);
    for (float x = 0; x <= s.x + 0.01f; x += kRoofBar)
        art::beam(iron, room.world({x, s.y, 0}), room.world({x, s.y, s.z}), 0.12f, 0.16f);
    art::beam(iron, room.world({0, s.y, s.z * 0.5f}), room.world({s.x, s.y, s.z * 0.5f}), 0.16f, 0.2f);
    room.surface(Surface::Pane).block(room.world({0, s.y + 0.09f, 0}), room.world({s.x, s.y + 0.11f, s.z}));
    // The ridge the house's wall holds up on the south side, and the gutter round the glass.
    room.surface(Surface::Beam)
        .block(room.world({0, s.y - 0.1f, -0.1f}), room.world({s.x, s.y + 0.3f, 0.3f}));
    room.surface(Surface::Trim)
        .block(room.world({0, s.y, s.z - 0.1f}), room.world({s.x, s.y + 0.2f, s.z + 0.2f}));
    room.surface(Surface::Trim)
        .block(room.world({s.x - 0.1f, s.y, 0}), room.world({s.x + 0.2f, s.y + 0.2f, s.z}));
}

void moonThroughTheGlass(World& w, Room& room, vec3 local) {
    Object& o = w.create("Moonlight", &room.object());
    o.transform().setPosition(room.world(local));
    auto& light = o.add<Light>();
    light.color = vec3(0.42f, 0.55f, 0.85f);
    light.intensity = 1.6f;
    light.range = 12;
}

}  // namespace

void conservatory(World& w) {
    Room room(w, "Conservatory", {16 + kShared, 0, 4 + kShared}, {28, kRoomHeight, 20});
    palette(room, {0.9f, 0.92f, 0.85f}, {0.62f, 0.7f, 0.64f}, {0.85f, 0.88f, 0.82f});
    room.walls(Finish::Plaster);
    room.wall(west).door(along(room, west, 12), 2.2f, 4.5f);    // to the billiard room
    room.wall(south).door(along(room, south, 22), 2.2f, 4.5f);  // to the workshop
    threshold(room, west, along(room, west, 12), 2.2f, kShared);
    threshold(room, south, along(room, south, 22), 2.2f, kShared);
    // Glass the whole length of the outer walls, over a low brick upstand.
    const vec3 s = room.size();
    room.wall(north).finish(Finish::Brick).door(s.x * 0.5f, s.x - 0.3f, kGlassTop - kSill, kSill);
    room.wall(east).finish(Finish::Brick).door(s.z * 0.5f, s.z - 0.3f, kGlassTop - kSill, kSill);
    glazing(room, "Glass_North", {0.15f, kSill, s.z + 0.08f}, {s.x - 0.15f, kSill, s.z + 0.08f});
    glazing(room, "Glass_East", {s.x + 0.08f, kSill, s.z - 0.15f}, {s.x + 0.08f, kSill, 0.15f});
    glassRoof(room);

    // Flags under the beds, and duckboards from the workshop door between them.
    room.floor({0, 0, 4.5f, s.z}, Surface::Stone);
    room.floor({4.5f, 0, 7.5f, s.z}, Surface::Boards);
    room.floor({7.5f, 0, s.x, s.z}, Surface::Stone);
    room.add(art::plantStand(), against(north, 1.6f), "PlantStand");
    room.add(art::plantStand(), against(north, 9.6f));
    room.add(art::plantStand(), against(east, 3.0f));
    room.add(art::plantStand(), against(east, 8.4f));
    room.add(art::pottingBench(), against(west, 4.0f), "PottingBench");
    room.add(art::pottingBench(), against(south, 3.0f));
    room.add(art::armchair(), at(8.8f, 5.0f, -30));
    room.add(art::table(), at(9.2f, 7.2f, 15));
    room.add(art::bucket(), at(3.4f, 13.6f, 0));

    room.lamp(tableLamp({9.2f, 1.35f, 7.2f}));
    moonThroughTheGlass(w, room, {s.x * 0.5f, s.y + 1.5f, s.z - 2});
    moonThroughTheGlass(w, room, {s.x + 1.0f, 3.0f, s.z * 0.4f});

    room.build();
}

}  // namespace nl::scenes::house
