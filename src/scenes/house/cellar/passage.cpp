// The cellar passage: a long whitewashed corridor under the back hall, flagged and damp, with the
// cellar steps coming down its east side from above. Every room of the cellar opens off it.

#include "art/furniture_A.h"
#include "scenes/house/cellar/cellar.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

void passage(World& w, Depths& d) {
    const plan::Rect r = plan::kCellarPassage;
    Room room(w, "Passage", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Brick);
    tint(room, Surface::Brick, {0.85f, 0.84f, 0.8f});  // whitewash over the brick
    const vec3 o = room.origin(), size = room.size();

    doorway(room, west, -4, 0, DoorKind::Inner);      // to the cage room, swinging in here
    doorway(room, west, -4, 5.25f, DoorKind::Inner);  // to the back stair
    doorway(room, south, 0, -4, DoorKind::Inner);
    doorway(room, east, 4, 2, DoorKind::Inner);
    // The rubbish room's door is past the foot of the steps, which would stand in front of it
    // further south.
    doorway(room, east, 4, 18.2f, DoorKind::RubbishRoom);

    room.floor(Surface::Stone);
    // The steps come down through the ceiling on the east side.
    const float holeX = plan::kCellarStepsTop.x - 1.5f - o.x;
    const float holeZ0 = plan::kCellarStepsTop.z - o.z, holeZ1 = plan::kCellarStepsFoot.z - o.z;
    lid(room, Surface::Boards, {0, 0, size.x, holeZ0});
    lid(room, Surface::Boards, {0, holeZ0, holeX, holeZ1});
    lid(room, Surface::Boards, {0, holeZ1, size.x, size.z});
    room.beams(6, false, {0, 0, holeX, size.z});

    room.add(art::bench(), against(west, 12.5f));
    room.add(art::crate(), against(west, 18.6f));  // pushed to the wall, out of the way
    room.add(art::bucket(), at(6.8f, 0.6f));
    room.hangPicture(west, 14.5f, 2.6f, 0.9f, 1.2f);

    room.lamp(hanging(size.x / 2, 3.5f, 1.0f));
    room.lamp(hanging(2.5f, 14, 1.0f));

    d.passage = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
