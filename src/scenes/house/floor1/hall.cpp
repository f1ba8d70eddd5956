// The front hall: where the house first shows itself. A long-case clock and a chest with a lamp on
// the west wall, moonlight through the two front windows, and in the north-west corner the boards
// have rotted through to the gravel fill, where rain from somewhere above has pooled.

#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/house.h"
#include "scenes/kit/doors.h"
#include "scenes/kit/zones.h"

namespace nl::scenes::house {

using namespace kit;

namespace {

// The rotten corner, in hall terms.
constexpr Area kRotten{0, 11, 3.5f, 16};
constexpr float kFillTop = -0.08f;  // the gravel lies this far below the boards: a step the feet take

void rottenCorner(Room& room, const PlayerActor& player) {
    room.block("Fill", {kRotten.x0, kFillTop - 0.3f, kRotten.z0}, {kRotten.x1, kFillTop, kRotten.z1},
               Surface::Gravel, tags::Gravel);
    // The boards did not rot in a straight line: their ends reach out over the hole, some further.
    constexpr float reach[] = {0.7f, 0.25f, 0.95f, 0.4f, 0.1f, 0.6f, 0.3f, 0.8f};
    art::Geometry& boards = room.surface(Surface::Boards);
    for (int i = 0; i < 7; ++i) {  // along the hole's south edge, the boards running north
        const float x = kRotten.x0 + 0.5f * static_cast<float>(i);
        if (x + 0.5f > kRotten.x1) break;
        boards.block(room.world({x + 0.02f, -0.06f, kRotten.z0}),
                     room.world({x + 0.48f, 0, kRotten.z0 + reach[i]}));
    }
    for (int i = 0; i < 8; ++i) {  // and along its east edge, the ends of the boards beyond
        const float z = kRotten.z0 + 0.6f * static_cast<float>(i);
        if (z + 0.6f > kRotten.z1) break;
        boards.block(room.world({kRotten.x1 - reach[7 - i] * 0.6f, -0.06f, z + 0.02f}),
                     room.world({kRotten.x1, 0, z + 0.58f}));
    }
    // What is left of the joists, and a few boards that came up.
    art::Geometry& timber = room.surface(Surface::Beam);
    for (float x : {0.7f, 2.0f, 3.2f})
        art::beam(timber, room.world({x, kFillTop - 0.05f, kRotten.z0 - 0.2f}),
                  room.world({x, kFillTop - 0.05f, kRotten.z1}), 0.25f, 0.18f);
    art::planks(room.surface(Surface::Boards), room.world({1.2f, kFillTop + 0.06f, 11.6f}),
                room.world({2.6f, kFillTop + 0.1f, 13.4f}), 0.45f, 2, 17);
    water(room, "Puddle", {0.2f, 13.3f, 2.5f, 15.8f}, kFillTop, 0.04f, player);
}

}  // namespace

void hall(World& w, Piece& piece) {
    // Its ceiling hangs under the gallery's boards instead of standing in them.
    Room room(w, "Hall", {-4, 0, -20}, {8, 5.4f, -4});
    room.walls(Finish::Papered);
    // Ochre paper, gone the colour of weak tea: the first the house shows of itself.
    room.surface(Surface::Wallpaper).tint = vec4(kHallPaper, 1);
    room.wall(south).shutDoor(6, 2.6f, 4.6f).window(2.5f).window(9.5f);  // the front door
    room.wall(west).door(DoorKind::Inner, 10, 2.2f, 4.5f);               // to the dining room
    room.wall(north).door(DoorKind::Inner, 6, 2.2f, 4.5f);               // to the back hall
    room.wall(east).none();  // the hall runs on into the stairwell

    room.floor({0, 0, 12, kRotten.z0}).floor({kRotten.x1, kRotten.z0, 12, 16});
    rottenCorner(room, *piece.player);
    room.ceiling(Surface::Ceiling).beams(5);

    room.add(art::longcaseClock(), against(west, 2.2f));
    room.add(doors::chestOfDrawers(3), against(west, 6));
    room.hangPicture(west, 6, 3.0f, 1.3f, 1.6f);
    room.add(art::bench(), against(south, 9.5f));
    room.add(doors::closet(), against(north, 10.6f));
    room.add(doors::locker(), against(north, 8.5f));
    room.add(doors::frontDoorPowerLock(), against(south, 7.9f));
    room.add(art::coatRack(), against(north, 2.2f));
    room.add(art::chair(), at(8.6f, 6.8f, -110));
    room.addLoose(art::crate(), at(9.4f, 3.0f, 12), 4, "LooseCrate");

    room.lamp(hanging(6, 8, 1.6f));
    room.lamp(tableLamp({0.5f, 1.78f, 6.5f}));

    piece.hall = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
