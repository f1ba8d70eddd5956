// The cistern: a brick vault half full of black water, held up on square piers. The old iron tank
// stands in it against the west wall with the socket of its hand wheel; in the east wall the vault's
// steel door.

#include "art/furniture_A.h"
#include "scenes/house/cellar/cellar.h"
#include "scenes/kit/zones.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

void cistern(World& w, Depths& d) {
    const plan::Rect r = plan::kCistern;
    Room room(w, "Cistern", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Brick);
    tint(room, Surface::Brick, {0.5f, 0.6f, 0.55f});  // green with the damp
    tint(room, Surface::Stone, {0.45f, 0.5f, 0.48f});
    const vec3 o = room.origin(), size = room.size();

    doorway(room, north, -20, 4);
    // The cage room's door is north of the cage, so that it does not open into the bars.
    doorway(room, east, -12, 2.7f, DoorKind::Inner);
    const plan::Door valve = plan::kVaultDoor;
    room.wall(east).shutDoor(along(room, east, valve.x, valve.z), valve.width, plan::kDoorHeight);
    mark(room, "Door_Vault", vec3(valve.x, valve.y, valve.z) - o);

    room.floor(Surface::Stone);
    lid(room, Surface::Brick);
    // Piers under the vaulting, standing in the water.
    for (float x : {5.0f, 10.5f})
        for (float z : {7.0f, 15.0f}) {
            room.block("Pier", {x - 0.45f, 0, z - 0.45f}, {x + 0.45f, size.y, z + 0.45f}, Surface::Brick,
                       tags::Untagged);
        }

    const plan::Rect pool = plan::kCisternWater;
    water(room, "Water", {pool.x0 - o.x, pool.z0 - o.z, pool.x1 - o.x, pool.z1 - o.z}, 0,
          -5.3f - plan::kCellarY, *d.piece->player);

    room.add(art::tank(), against(west, 9), "Tank");
    mark(room, "HandWheelSocket", {3.1f, 2.4f, 9.9f});
    room.add(art::bucket(), at(14.6f, 19.4f, 0));  // by the piers, clear of the cage room's door

    room.lamp(hanging(8, 20, 1.0f));
    room.lamp(chinks({2, 4.5f, 9}));  // a grating high in the wall over the tank

    d.cistern = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
