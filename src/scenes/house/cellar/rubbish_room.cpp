// The rubbish room: where everything the house throws down the chute ends up. Sacks and broken things
// slump under the chute's mouth in the north-east corner; the smell keeps even the rats out.

#include "art/furniture_A.h"
#include "scenes/house/cellar/cellar.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

void rubbishRoom(World& w, Depths& d) {
    const plan::Rect r = plan::kRubbishRoom;
    Room room(w, "RubbishRoom", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Plaster);
    tint(room, Surface::Plaster, {0.6f, 0.58f, 0.45f});
    tint(room, Surface::Trim, {0.4f, 0.38f, 0.3f});
    tint(room, Surface::Boards, {0.7f, 0.62f, 0.5f});
    const vec3 o = room.origin(), size = room.size();

    doorway(room, west, 4, 18.2f);
    doorway(room, east, 16, 14, DoorKind::Inner);

    room.floor(Surface::Boards);
    lid(room, Surface::Plaster);

    // The chute's boxed shaft in the corner, open at its foot where the rubbish comes out.
    const plan::Rect c = plan::kChute;
    const float x0 = c.x0 - o.x, z0 = c.z0 - o.z;
    art::Geometry& boards = room.surface(Surface::Wood);
    boards.tint = vec4(0.5f, 0.45f, 0.38f, 1);
    constexpr float kMouth = 1.1f;  // the casing is open below this, where the rubbish spills out
    boards.block(room.world({x0 - 0.12f, kMouth, z0 - 0.12f}), room.world({size.x, size.y, z0}));
    boards.block(room.world({x0 - 0.12f, kMouth, z0}), room.world({x0, size.y, size.z}));
    // Corner posts down to the floor and a lintel over the mouth, so that it stands on something.
    boards.tint = vec4(0.38f, 0.33f, 0.28f, 1);
    boards.block(room.world({x0 - 0.2f, 0, z0 - 0.2f}), room.world({x0 + 0.05f, size.y, z0 + 0.05f}));
    boards.block(room.world({size.x - 0.2f, 0, z0 - 0.2f}), room.world({size.x, size.y, z0}));
    boards.block(room.world({x0 - 0.2f, 0, size.z - 0.2f}), room.world({x0, size.y, size.z}));
    boards.block(room.world({x0 - 0.2f, kMouth - 0.15f, z0 - 0.2f}), room.world({size.x, kMouth, z0 - 0.1f}));
    room.collider("Chute", room.world({(x0 + size.x) / 2, (kMouth + size.y) / 2, (z0 + size.z) / 2}),
                  {size.x - x0 + 0.12f, size.y - kMouth, size.z - z0 + 0.12f});
    mark(room, "ChuteEnd", {(x0 + size.x) / 2, 0.5f, (z0 + size.z) / 2});
    // What came down lies in a heap spilling out of the mouth: sacks, broken boards and a crate.
    room.add(art::sacks(), at(x0 - 0.6f, z0 - 0.9f, 20), "RubbishHeap");
    room.add(art::sacks(), at(x0 - 1.8f, z0 - 0.3f, 75));
    room.add(art::sacks(), at(x0 + 0.3f, z0 - 1.9f, -30));
    art::planks(room.surface(Surface::Wood), room.world({x0 - 2.6f, 0.03f, z0 - 2.4f}),
                room.world({x0 - 0.4f, 0.08f, z0 - 0.6f}), 0.25f, 6, 17);
    room.add(art::crate(), at(x0 - 2.8f, z0 - 1.2f, 35));
    room.addLoose(art::crate(), at(7.5f, 4.0f, 30), 4);
    room.add(art::chair(), at(5.4f, 8.2f, 160));
    room.add(art::shelves(), against(south, 3.0f));

    room.lamp(hanging(6, 6, 1.0f));

    d.rubbishRoom = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
