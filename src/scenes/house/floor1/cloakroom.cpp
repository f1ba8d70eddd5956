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

    // More coats on the hooks, and the boots that went with them under the bench.
    art::Geometry& coats = room.surface(Surface::Cloth);
    coats.tint = vec4(0.5f, 0.46f, 0.42f, 1);
    for (float rack : kRacks)
        for (float side : {-0.75f, 0.75f}) {
            const float x = room.size().x - rack + side, drop = side < 0 ? 1.0f : 1.3f;
            coats.block(room.world({x - 0.2f, drop, 0.02f}), room.world({x + 0.2f, 2.6f, 0.34f}));
            coats.block(room.world({x - 0.26f, 2.0f, 0.04f}),
                        room.world({x + 0.26f, 2.55f, 0.3f}));  // shoulders
        }
    art::Geometry& boots = room.surface(Surface::Rust);
    for (float x : {-0.85f, -0.45f, 0.35f, 0.75f}) {  // between the bench's legs
        const float bx = room.size().x - kBench + x;
        boots.block(room.world({bx, 0, 0.55f}), room.world({bx + 0.3f, 0.5f, 0.95f}));
    }

    room.lamp(hanging(6, 4, 1.8f));

    room.build();
}

}  // namespace nl::scenes::house
