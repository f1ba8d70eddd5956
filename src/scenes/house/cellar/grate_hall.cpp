// The grate hall: a long brick hall across the cellar, cut in two by a wall of iron bars. Three grates
// close it off from the boiler room, from its own east half and from the tunnel room; the lever that
// lifts them is on the north wall of the west half. In the east half stands a steel locker.

#include "art/furniture_A.h"
#include "art/furniture_B.h"
#include "scenes/house/cellar/cellar.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

namespace {

constexpr float kSplit = plan::kGrate2.x;  // the wall the middle grate stands in

void westHalf(World& w, Depths& d) {
    const plan::Rect r{plan::kGrateHall.x0, plan::kGrateHall.z0, kSplit, plan::kGrateHall.z1};
    Room room(w, "GrateHallWest", low(r, plan::kCellarY), high(r, kCellarTop));
    // The same old brick as beyond the bars, one hall cut in two, but this half was rendered and
    // limewashed long ago, with the blue they put in it against the flies, cracked and gone grey with
    // the damp.
    room.walls(Finish::Plaster);
    tint(room, Surface::Plaster, {0.6f, 0.7f, 0.78f});
    tint(room, Surface::Trim, {0.42f, 0.36f, 0.3f});
    tint(room, Surface::Stone, {0.55f, 0.52f, 0.5f});
    const vec3 size = room.size();

    doorway(room, Side::West, 4, 2);
    doorway(room, south, plan::kGrate1.x, plan::kGrate1.z);
    grate(room, east, plan::kGrate2, 2);

    // Laid in brick on edge, herringbone-worn, where the pantry next door has flags.
    tint(room, Surface::Brick, {0.62f, 0.42f, 0.36f});
    room.floor(Surface::Brick);
    lid(room, Surface::Brick);  // the render stops at the walls' heads
    room.beams(3, true);

    room.add(doors::lever(1), against(north, 5.5f), "Lever");
    room.add(art::bench(), against(north, 9.0f));
    room.add(art::shelves(), against(north, 2.0f));
    room.add(art::crate(), at(9.8f, 1.2f, 8));

    room.lamp(hanging(size.x / 2, size.z / 2, 1.1f));
    Lamp overGrate1 = sconce(south, along(room, south, plan::kGrate1.x, plan::kGrate1.z) - 2.0f, 3.8f);
    overGrate1.intensity = 2.0f;
    overGrate1.range = 9;
    room.lamp(overGrate1);

    d.grateHallWest = &room.component();
    room.build();
}

void eastHalf(World& w, Depths& d) {
    const plan::Rect r{kSplit, plan::kGrateHall.z0, plan::kGrateHall.x1, plan::kGrateHall.z1};
    Room room(w, "GrateHallEast", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Brick);
    tint(room, Surface::Brick, {0.6f, 0.5f, 0.45f});
    tint(room, Surface::Stone, {0.5f, 0.48f, 0.47f});
    const vec3 size = room.size();

    doorway(room, Side::West, plan::kGrate2.x, plan::kGrate2.z);
    doorway(room, south, 22, -4);
    grate(room, north, plan::kGrate3, 3);

    // The east half was floored in concrete when the locker and its shelves came down here.
    // Oil from the locker's tins has soaked it dark.
    tint(room, Surface::Concrete, {0.5f, 0.48f, 0.44f});
    room.floor(Surface::Concrete);
    lid(room, Surface::Brick);
    room.beams(3, true);

    // The locker against the east wall, and room to stand in it.
    room.add(doors::locker(), against(Side::East, 6), "Locker");
    room.add(art::shelves(), against(south, 9.5f));
    // Steel, like the locker: the same hands brought both down, with a trunk of their things.
    room.add(art::steelShelves(), against(north, 1.6f));
    room.add(art::trunk(), at(3.0f, 9.2f, 15));

    // The grates are what this hall is for: a bulb over each, the hall itself left dim.
    Lamp overGrate3 = sconce(north, along(room, north, plan::kGrate3.x, plan::kGrate3.z) + 2.0f, 3.8f);
    Lamp overGrate2 =
        sconce(Side::West, along(room, Side::West, plan::kGrate2.x, plan::kGrate2.z) + 2.0f, 3.8f);
    for (Lamp* l : {&overGrate3, &overGrate2}) {
        l->intensity = 2.2f;
        l->range = 9;
        room.lamp(*l);
    }
    Lamp middle = hanging(size.x / 2 + 1.5f, size.z / 2 - 1, 1.1f);
    middle.intensity = 1.4f;
    room.lamp(middle);

    d.grateHallEast = &room.component();
    room.build();
}

}  // namespace

void grateHall(World& w, Depths& d) {
    westHalf(w, d);
    eastHalf(w, d);
}

}  // namespace nl::scenes::house
