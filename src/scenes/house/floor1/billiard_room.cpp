// The billiard room: the green cloth still on the table under its long lamp, the cues in their rack,
// and in the north-east corner the boarded shaft of the rubbish chute coming down from above.

#include "art/furniture_B.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/plan.h"
#include "scenes/kit/doors.h"

namespace nl::scenes::house {

using namespace kit;

void billiardRoom(World& w) {
    Room room(w, "BilliardRoom", {4 + kShared, 0, 4 + kShared}, {16 - kShared, kRoomHeight, 20});
    room.ceiling(Surface::Ceiling);
    palette(room, {0.45f, 0.6f, 0.72f}, {0.5f, 0.38f, 0.3f}, {0.5f, 0.35f, 0.28f});
    room.walls(Finish::Papered);
    room.wall(west).door(along(room, west, 18), 2.2f, 4.5f);                   // to the back hall
    room.wall(south).door(along(room, south, 10), 2.2f, 4.5f);                 // to the cloakroom
    room.wall(east).door(DoorKind::Inner, along(room, east, 12), 2.2f, 4.5f);  // to the conservatory
    room.wall(north).window(along(room, north, 7.5f), 2.2f);
    threshold(room, west, along(room, west, 18), 2.2f, kShared);
    threshold(room, south, along(room, south, 10), 2.2f, kShared);
    threshold(room, east, along(room, east, 12), 2.2f, kShared);

    room.floor().beams(3, true);
    // The chute comes down through the corner, boxed in boards.
    const vec3 c0 = local(room, {plan::kChute.x0, 0, plan::kChute.z0});
    room.block("Chute", {c0.x, 0, c0.z}, {room.size().x, room.size().y, room.size().z}, Surface::Wood,
               tags::Untagged);

    // The table lies across the north end, clear of the middle of the floor, where Grandpa comes into
    // the house.
    const float cx = room.size().x * 0.5f - 0.3f, tz = 12.4f;
    room.add(art::billiardTable(), at(cx, tz, 0), "BilliardTable");
    room.add(art::cueRack(), against(west, along(room, west, 9)), "CueRack");
    room.add(art::armchair(), at(1.6f, 2.0f, 45));
    room.add(art::table(), against(east, along(room, east, 7)));
    room.hangPicture(south, 3.0f, 3.0f, 1.6f, 1.1f);

    // The long lamp over the table, two shades on one bar.
    room.lamp(hanging(cx - 1.5f, tz, 2.2f));
    room.lamp(hanging(cx + 1.5f, tz, 2.2f));
    // A reading light on the wall over the armchair, so the near end is not lost.
    room.lamp(sconce(west, 3.2f, 3.2f).burning(1.4f));

    room.build();
}

}  // namespace nl::scenes::house
