// The vault: a steel-lined strongroom behind the valve door, its shelves for deeds and plate long
// emptied but for the strongbox bolted to the floor.

#include <cmath>

#include "art/furniture_A.h"
#include "scenes/house/cellar/cellar.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

void vault(World& w, Depths& d) {
    const plan::Rect r = plan::kVault;
    Room room(w, "Vault", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Brick);
    tint(room, Surface::Brick, {0.5f, 0.53f, 0.56f});  // limewashed long ago, gone grey
    tint(room, Surface::Stone, {0.55f, 0.56f, 0.57f});
    tint(room, Surface::Trim, {0.45f, 0.47f, 0.5f});
    // The valve door hangs on the cistern's side.
    doorway(room, west, plan::kVaultDoor.x, plan::kVaultDoor.z);

    room.floor(Surface::Stone);
    lid(room, Surface::Concrete);  // poured over it when it was made strong
    // Steel plates lining the walls to head height, riveted at their seams.
    art::Geometry& steel = room.surface(Surface::Steel);
    const vec3 size = room.size();
    constexpr float kLining = 3.4f, kPlate = 1.6f, t = 0.05f;
    auto lining = [&](vec3 from, vec3 to, vec3 inward) {
        const float length = glm::length(to - from);
        const vec3 dir = (to - from) / length;
        const int plates = static_cast<int>(std::ceil(length / kPlate));
        for (int i = 0; i < plates; ++i) {
            const vec3 a = from + dir * (length * static_cast<float>(i) / static_cast<float>(plates));
            const vec3 b = from + dir * (length * static_cast<float>(i + 1) / static_cast<float>(plates));
            steel.tint = vec4(vec3(0.56f + 0.06f * static_cast<float>(i % 2)), 1);
            steel.block(room.world(glm::min(a, b + inward * t)),
                        room.world(glm::max(a, b + inward * t) + vec3(0, kLining, 0)));
            steel.tint = vec4(0.75f, 0.7f, 0.64f, 1);
            for (int k = 0; k < 7; ++k) {
                const vec3 rivet =
                    a + inward * t + vec3(0, 0.2f + (kLining - 0.4f) * static_cast<float>(k) / 6, 0);
                steel.box(room.world(rivet + dir * 0.08f), vec3(0.06f) + glm::abs(inward) * 0.02f);
            }
        }
        steel.tint = vec4(0.5f, 0.5f, 0.52f, 1);
        steel.block(room.world(glm::min(from, to + inward * (t + 0.04f)) + vec3(0, kLining, 0)),
                    room.world(glm::max(from, to + inward * (t + 0.04f)) + vec3(0, kLining + 0.12f, 0)));
    };
    lining({0, 0, size.z}, {size.x, 0, size.z}, {0, 0, -1});
    lining({0, 0, 0}, {size.x, 0, 0}, {0, 0, 1});
    lining({size.x, 0, 0}, {size.x, 0, size.z}, {-1, 0, 0});

    room.add(art::strongbox(), against(east, 8), "Strongbox");
    room.add(art::shelves(), against(north, 4), "Shelves");
    room.add(art::shelves(), against(south, 4));
    room.add(doors::chestOfDrawers(4), against(east, 2.6f), "Drawers");

    room.lamp(hanging(4, 8, 1.0f));
    // A caged bulb over the strongbox, which is what anyone comes in here for.
    Lamp overTheBox = sconce(east, 8, 3.9f);
    overTheBox.intensity = 2.0f;
    overTheBox.range = 8;
    room.lamp(overTheBox);

    d.vault = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
