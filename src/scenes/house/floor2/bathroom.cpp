// The bathroom: a closed box of cold green plaster and tile between the player's stair, the study
// and the upper hall. Buck sits here on the stool by the bath, where he can hear all three doors.

#include "art/doors.h"
#include "art/furniture_C.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

nl::Room& bathroom(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kBathroom, {kShared, kShared, kShared, kShared});
    Room room(w, "Bathroom", lowCorner(r, plan::kFloor2Y), highCorner(r, plan::kFloor2Y));
    room.walls(Finish::Plaster);
    colours(room, {0.72f, 0.88f, 0.8f}, {1, 1, 1}, {1, 1, 1});
    doorway(room, r, south, -8, r.z0, DoorKind::Inner);
    doorway(room, r, north, -8, r.z1, DoorKind::Inner);
    doorway(room, r, east, r.x1, 0, DoorKind::Inner);

    room.floor(Surface::Tile);
    ceiling(room, Surface::Plaster);
    room.beams(2, true);

    room.add(furniture::bath(), at(1.05f, 4, 0));
    // The cabinet hangs over the washstand, where a man shaves; its door, hinged on the west, is the
    // one the hand swings open.
    constexpr float basin = 1.2f;
    room.add(furniture::washstand(), against(south, basin));
    room.add(furniture::wallCabinet(), against(south, basin), "Cabinet");
    flap(room, "BadrumsSkopsDoor", {room.size().x - basin - 0.62f, 2.75f, 0.56f}, 0,
         furniture::panel(1.24f, 1.3f, Surface::Wood), art::doors::swing("badrumsDoorOpen", 0, -105, 0.6f));
    room.add(art::chair(), at(1.1f, 0.85f, 40),
             "BucksSeat");                                 // in the corner, clear of the doors and the bath
    mark(room, "BandageBlueprint", {0.05f, 3.2f, 4}, 90);  // pinned over the bath
    room.hangPicture(west, 6.4f, 2.8f, 1.2f, 0.9f);        // clear of the blueprint over the bath

    room.lamp(hanging(4, 4, 1.2f));
    room.lamp(sconce(east, 6.6f, 3.2f));

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
