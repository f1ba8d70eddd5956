// The vault: a steel-lined strongroom behind the valve door, its shelves for deeds and plate long
// emptied but for the strongbox bolted to the floor.

#include "art/furniture_A.h"
#include "scenes/house/cellar/cellar.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

void vault(World& w, Depths& d) {
    const plan::Rect r = plan::kVault;
    Room room(w, "Vault", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Plaster);
    tint(room, Surface::Plaster, {0.55f, 0.6f, 0.68f});
    tint(room, Surface::Trim, {0.45f, 0.47f, 0.5f});
    // The valve door hangs on the cistern's side.
    room.wall(west).door(along(room, west, plan::kVaultDoor.x, plan::kVaultDoor.z));

    room.floor(Surface::Tile);
    lid(room, Surface::Plaster);
    // Steel bands round the walls.
    art::Geometry& steel = room.surface(Surface::Rust);
    steel.tint = vec4(0.5f, 0.52f, 0.56f, 1);
    const vec3 size = room.size();
    for (float y : {1.2f, 3.6f}) {
        steel.block(room.world({0, y, 0}), room.world({size.x, y + 0.15f, 0.06f}));
        steel.block(room.world({0, y, size.z - 0.06f}), room.world({size.x, y + 0.15f, size.z}));
        steel.block(room.world({size.x - 0.06f, y, 0}), room.world({size.x, y + 0.15f, size.z}));
    }

    room.add(art::strongbox(), against(east, 8), "Strongbox");
    room.add(art::shelves(), against(north, 4), "Shelves");
    room.add(art::shelves(), against(south, 4));
    room.add(doors::chestOfDrawers(4), against(east, 2.6f), "Drawers");

    room.lamp(hanging(4, 8, 1.0f));

    d.vault = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
