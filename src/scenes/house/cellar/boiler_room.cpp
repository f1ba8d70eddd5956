// The boiler room: soot-black brick, the great boiler against the south wall with its pipes running
// off along the ceiling, and on the west wall the fuse board with the switch that cuts the house's
// power. A hole low in the east wall goes through to a nook under the wine racks.

#include "art/falling_props.h"
#include "art/furniture_A.h"
#include "art/sound/falls.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "scenes/house/cellar/cellar.h"
#include "scenes/house/falling.h"
#include "shared/falling_things.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

void boilerRoom(World& w, Depths& d) {
    const plan::Rect r = plan::kBoilerRoom;
    Room room(w, "BoilerRoom", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Brick);
    tint(room, Surface::Brick, {0.55f, 0.42f, 0.36f});
    tint(room, Surface::Stone, {0.5f, 0.46f, 0.42f});
    const vec3 size = room.size();

    doorway(room, north, 0, -4);
    grate(room, north, plan::kGrate1, 1);
    doorway(room, east, 16, -12, DoorKind::Inner);
    const float hole = along(room, east, 16, -18);
    room.wall(east).crawlHole(hole);
    threshold(room, east, hole, 1.6f);

    room.floor(Surface::Stone);
    room.block("Hearth", {6, 0, 0.5f}, {14, 0.05f, 4}, Surface::Tile);  // glazed tiles before the fire
    lid(room, Surface::Boards);  // the underside of the floor above, between its joists
    // Pipes from the boiler along the ceiling to the house above.
    art::Geometry& iron = room.surface(Surface::Rust);
    iron.tint = vec4(0.45f, 0.4f, 0.36f, 1);
    for (float z : {2.0f, 2.6f})
        art::beam(iron, room.world({0, size.y - 0.5f, z}), room.world({size.x, size.y - 0.5f, z}), 0.25f,
                  0.25f);
    art::beam(iron, room.world({10, size.y - 0.5f, 2}), room.world({10, size.y - 0.5f, size.z}), 0.25f,
              0.25f);

    room.add(art::boiler(), against(south, 10), "Boiler");
    room.add(art::coalHeap(), against(north, 17), "Coke");
    room.add(art::shelves(), against(west, 12));
    room.add(art::bench(), against(north, 7));
    // A jar of lamp oil left on the bench's end, where a sleeve knocks it off.
    breakable(room, "BoilerRoomJar", art::falling::jar(), against(north, 8.2f),
              {.lift = art::bench().size.y, .mass = 2, .shove = 3});
    room.add(art::bucket(), at(5.2f, 4.4f));
    room.add(doors::powerSwitch(), against(west, 5.2f));

    room.lamp(hanging(5, 8, 1.0f));
    room.lamp(hanging(15, 8, 1.0f));
    room.lamp(chinks({10, 1.5f, 1.5f}));  // the fire door's glow

    d.boilerRoom = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
