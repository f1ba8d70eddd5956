// The rubbish room: where everything the house throws down the chute ends up. Sacks and broken things
// slump under the chute's mouth in the north-east corner; the smell keeps even the rats out.

#include "art/furniture_A.h"
#include "art/noise.h"
#include "scenes/house/cellar/cellar.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

namespace {

// What the chute brings down, strewn over the floor from its mouth: bottles whole and broken, rusted
// tins, sodden paper, rags and the bits of something that was a chair. `from` is the mouth's corner,
// `away` the way the heap spreads into the room. Nothing of it stops a foot.
void strewn(Room& room, vec3 from, vec2 away, int count, unsigned seed) {
    art::Geometry& glass = room.surface(Surface::Glass);
    art::Geometry& tin = room.surface(Surface::Rust);
    art::Geometry& rag = room.surface(Surface::Cloth);
    art::Geometry& wood = room.surface(Surface::Wood);
    const vec4 was[] = {glass.tint, tin.tint, rag.tint, wood.tint};
    for (int i = 0; i < count; ++i) {
        const float r = art::lattice(i, 1, seed), t = art::lattice(i, 2, seed);
        // Thickest by the mouth and thinning out into the room.
        const float reach = 0.8f + r * r * 4.0f;
        const vec3 p = from + vec3(away.x * reach + (t - 0.5f) * 3.2f * away.y, 0,
                                   away.y * reach - (t - 0.5f) * 3.2f * away.x);
        const quat lie = eulerToQuat(vec3(0, art::lattice(i, 3, seed) * 360, 0));
        const vec3 w = room.world(p);
        switch (i % 5) {
            case 0: {  // a bottle on its side, green or brown
                glass.tint =
                    art::lattice(i, 4, seed) > 0.5f ? vec4(0.25f, 0.5f, 0.3f, 1) : vec4(0.5f, 0.3f, 0.15f, 1);
                glass.box(w + vec3(0, 0.07f, 0), {0.14f, 0.14f, 0.42f}, lie);
                break;
            }
            case 1:  // a tin, crushed flat or still standing
                tin.tint = vec4(0.7f, 0.6f, 0.5f, 1);
                if (art::lattice(i, 4, seed) > 0.5f)
                    tin.box(w + vec3(0, 0.11f, 0), {0.16f, 0.22f, 0.16f}, lie);
                else
                    tin.box(w + vec3(0, 0.025f, 0), {0.26f, 0.05f, 0.2f}, lie);
                break;
            case 2:  // paper gone to pulp
                rag.tint = vec4(0.78f, 0.74f, 0.62f, 1);
                rag.box(w + vec3(0, 0.01f, 0), {0.5f, 0.02f, 0.38f}, lie);
                break;
            case 3:  // a rag
                rag.tint = vec4(0.38f, 0.33f, 0.3f, 1);
                rag.box(w + vec3(0, 0.03f, 0), {0.7f, 0.06f, 0.45f}, lie * eulerToQuat(vec3(0, 0, 6)));
                break;
            case 4:  // a chair's leg or rail
                wood.tint = vec4(0.5f, 0.38f, 0.28f, 1);
                wood.box(w + vec3(0, 0.04f, 0), {0.08f, 0.08f, 0.9f}, lie);
                break;
        }
    }
    glass.tint = was[0], tin.tint = was[1], rag.tint = was[2], wood.tint = was[3];
}

}  // namespace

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
    lid(room, Surface::Boards);  // the underside of the floor above, between its joists
    room.beams(3, true);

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
    // The iron hopper the chute ends in, its lip bent down over the heap, and the dark up the shaft.
    art::Geometry& iron = room.surface(Surface::Rust);
    iron.tint = vec4(0.55f, 0.5f, 0.46f, 1);
    iron.box(room.world({(x0 + size.x) / 2, kMouth + 0.1f, z0 - 0.25f}), {size.x - x0 + 0.3f, 0.06f, 0.6f},
             eulerToQuat(vec3(-30, 0, 0)));
    iron.box(room.world({x0 - 0.25f, kMouth + 0.1f, (z0 + size.z) / 2}), {0.6f, 0.06f, size.z - z0 + 0.3f},
             eulerToQuat(vec3(0, 0, 30)));
    room.surface(Surface::Void)
        .block(room.world({x0 + 0.1f, kMouth + 0.6f, z0 + 0.1f}),
               room.world({size.x - 0.05f, kMouth + 0.62f, size.z - 0.05f}));
    strewn(room, {x0 - 0.3f, 0, z0 - 0.3f}, glm::normalize(vec2(-1, -1)), 60, 71);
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
