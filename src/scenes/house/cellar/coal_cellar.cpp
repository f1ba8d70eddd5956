// The coal cellar: black brick, black dust on the flags, the heap under the chute from the yard. Its
// west door, under a green padlock, opens on the area steps and the night outside.

#include "art/furniture_A.h"
#include "scenes/house/cellar/cellar.h"
#include "shared/doors.h"
#include "shared/names.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

void coalCellar(World& w, Depths& d) {
    const plan::Rect r = plan::kCoalCellar;
    Room room(w, "CoalCellar", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Brick);
    tint(room, Surface::Brick, {0.42f, 0.38f, 0.36f});
    const vec3 size = room.size();

    // The way out: shut until its padlock is opened.
    const plan::Door out = plan::kCellarDoor;
    room.wall(west).lockedDoor(along(room, west, out.x, out.z), out.width, plan::kDoorHeight);
    doorway(room, south, -20, 4, DoorKind::Inner);
    doorway(room, east, -12, 5.25f, DoorKind::Inner);  // to the back stair

    // Coal dust and slack trodden into the flags, black in the joints, the stones still showing.
    tint(room, Surface::Stone, {0.46f, 0.44f, 0.43f});
    room.floor(Surface::Stone, tags::Floor);
    lid(room, Surface::Boards);  // the underside of the floor above, between its joists
    tint(room, Surface::Beam, {0.5f, 0.45f, 0.42f});
    room.beams(4, true);

    // The chute comes down through the north wall from the yard; the coal lies where it fell.
    room.add(art::coalHeap(), against(north, 5), "CoalHeap");
    // An iron trough slopes from the hatch high in the wall down on to the heap.
    art::Geometry& iron = room.surface(Surface::Rust);
    const vec3 mouth = room.world({5, 4.3f, size.z - 0.05f}), lip = room.world({5, 1.3f, size.z - 2.6f});
    art::beam(iron, mouth, lip, 1.3f, 0.08f);
    for (float side : {-0.68f, 0.68f})
        art::beam(iron, mouth + vec3(side, 0.18f, 0), lip + vec3(side, 0.18f, 0), 0.06f, 0.4f);
    for (float z : {size.z - 0.6f, size.z - 2.0f}) {  // the legs it rests on
        const float y = 4.3f - 3.0f * (size.z - 0.05f - z) / 2.55f;
        for (float side : {-0.6f, 0.6f})
            art::beam(iron, room.world({5 + side, 0, z}), room.world({5 + side, y - 0.04f, z}), 0.08f, 0.08f);
    }
    iron.block(room.world({4.2f, 4.2f, size.z - 0.05f}), room.world({5.8f, 5.2f, size.z}));
    room.add(art::shelves(), against(east, 11), "Shelves");
    room.add(doors::floorCupboard(), against(north, 12), "Cupboard");
    room.add(art::crate(), at(12.5f, 3.0f, 20));
    room.addLoose(art::crate(), at(13.6f, 4.4f, -15), 4);
    room.add(art::bucket(), at(7.4f, 12.6f));
    room.add(art::sacks(), against(south, 3));  // coal sacks, slit and empty

    room.lamp(hanging(8, 8, 1.2f));
    room.lamp(chinks({5, 4.6f, size.z - 0.6f}));  // round the chute's hatch
    // A bulb in a cage over the way out, so that its padlock is seen from across the room.
    const plan::Door way = plan::kCellarDoor;
    Lamp overTheDoor = sconce(west, along(room, west, way.x, way.z) + way.width / 2 + 0.7f, 3.8f);
    overTheDoor.intensity = 2.0f;
    overTheDoor.range = 10;
    room.lamp(overTheDoor);
    // And a second bulb at the back by the cupboard, so the far wall does not fall away into the dark.
    Lamp back = hanging(12, size.z - 3, 1.2f);
    back.intensity = 2.0f;
    back.range = 10;
    room.lamp(back);

    d.coalCellar = &room.component();
    room.build();
    // Three doorways hang the same kind of leaf; the one under the padlock goes by its own name.
    for (Object* doorway : room.object().children())
        if (const Object* leaf = doorway->child("Door"); leaf && leaf->compareTag(nl::doors::InnerLockedTag))
            doorway->setName(names::CellarWayOut);
}

}  // namespace nl::scenes::house
