// The cloakroom: coats nobody came back for, boots by the wall, and a steel locker from the war that
// a man can stand in with the door pulled to.

#include "art/furniture_B.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/kit/doors.h"

namespace nl::scenes::house {

using namespace kit;

void cloakroom(World& w) {
    Room room(w, "Cloakroom", {4 + kShared, 0, -4 + kAgainst}, {16, kRoomHeight, 4 - kShared});
    room.ceiling(Surface::Ceiling);
    palette(room, {0.62f, 0.72f, 1.0f}, {0.62f, 0.5f, 0.42f}, {0.55f, 0.45f, 0.55f});
    // Boarded to the ceiling, as a lobby for wet coats is, and not papered like the family's rooms.
    room.walls(Finish::Boarded);
    room.wall(west).door(along(room, west, 0), 2.2f, 4.5f);                      // to the back hall
    room.wall(north).door(DoorKind::Inner, along(room, north, 10), 2.2f, 4.5f);  // to the billiard room
    room.wall(east).door(DoorKind::Inner, along(room, east, 0), 2.2f, 4.5f);     // to the workshop
    threshold(room, west, along(room, west, 0), 2.2f, kShared);
    threshold(room, north, along(room, north, 10), 2.2f, kShared);

    room.floor().beams(2, true);

    // The coats along the south wall, the bench under them, clear of the corner by the workshop door.
    constexpr float kRacks[] = {3.8f, 6.7f}, kBench = 5.25f;
    room.add(art::coatRack(), against(south, kRacks[0]), "CoatRack_Cloakroom");
    room.add(art::coatRack(), against(south, kRacks[1]));
    room.add(art::bench(), against(south, kBench));
    room.add(doors::closet(), against(north, 2.0f), "Closet_Cloakroom");
    // Floor 1's locker, in the corner by the coats.
    room.add(doors::locker(), against(south, room.size().x - 1.3f), "Locker_Cloakroom");

    // More coats on the hooks, each its own cloth: whoever left them came in every weather.
    art::Geometry& coats = room.surface(Surface::Cloth);
    const vec4 cloths[] = {{0.3f, 0.42f, 0.3f, 1},    // a bottle-green loden
                           {0.55f, 0.26f, 0.22f, 1},  // an oxblood ulster
                           {0.66f, 0.55f, 0.32f, 1},  // a mustard waterproof
                           {0.3f, 0.34f, 0.5f, 1}};   // a navy reefer
    int worn = 0;
    for (float rack : kRacks)
        for (float side : {-0.75f, 0.75f}) {
            const float x = room.size().x - rack + side, hem = side < 0 ? 1.0f : 1.3f;
            const vec4 cloth = cloths[worn++ % 4];
            coats.tint = cloth;
            coats.block(room.world({x - 0.28f, hem, 0.03f}), room.world({x + 0.28f, 2.05f, 0.34f}));
            coats.block(room.world({x - 0.24f, 2.05f, 0.04f}), room.world({x + 0.24f, 2.5f, 0.3f}));
            for (float arm : {-1.0f, 1.0f})  // the sleeves hang at the sides
                coats.block(room.world({x + arm * 0.28f - 0.07f, 1.35f, 0.08f}),
                            room.world({x + arm * 0.28f + 0.07f, 2.4f, 0.28f}));
            coats.tint = cloth * vec4(0.7f, 0.7f, 0.7f, 1);  // the collar turned up round the hook
            coats.block(room.world({x - 0.13f, 2.45f, 0.02f}), room.world({x + 0.13f, 2.66f, 0.26f}));
        }
    art::Geometry& boots = room.surface(Surface::Rust);
    for (float x : {-0.85f, -0.45f, 0.35f, 0.75f}) {  // between the bench's legs
        const float bx = room.size().x - kBench + x;
        boots.block(room.world({bx, 0, 0.55f}), room.world({bx + 0.3f, 0.5f, 0.95f}));
    }

    room.lamp(hanging(6, 4, 1.8f));
    // A bulb over the bench, so the coats are cloth and not a row of black shapes.
    Lamp overTheCoats = sconce(south, kBench, 3.5f);
    overTheCoats.intensity = 1.4f;
    overTheCoats.range = 6;
    room.lamp(overTheCoats);

    room.build();
}

}  // namespace nl::scenes::house
