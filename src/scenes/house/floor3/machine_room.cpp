// The machine room: brick and oil, the mill's last cog machine bolted to the floor. Two walls with
// iron grates in them close off its east end, bay by bay; a lever by the door and a cog in the wall
// of the first bay lift all three grates of this floor. The first bay is the gear housing, lined in
// riveted steel under a line shaft; the last is limewashed and sooty, with a concrete floor round the
// rubbish chute's hatch.

#include "art/doors.h"
#include "art/furniture_C.h"
#include "art/shapes.h"
#include "player/hub/door_interaction.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

namespace {

// The three parts of the machine room, west to east, split by the walls of grates 5 and 6.
constexpr plan::Rect kWhole = plan::kMachineRoom;
constexpr plan::Rect kMachines = standBack({kWhole.x0, kWhole.z0, plan::kGrate5.x, kWhole.z1},
                                           {.west = kShared, .south = kShared, .east = kShared});
constexpr plan::Rect kCogBay = standBack({plan::kGrate5.x, kWhole.z0, plan::kGrate6.x, kWhole.z1},
                                         {.west = kShared, .south = kShared, .east = kShared});
constexpr plan::Rect kChuteBay =
    standBack({plan::kGrate6.x, kWhole.z0, kWhole.x1, kWhole.z1}, {.west = kShared, .south = kShared});

void dress(Room& room) {
    room.walls(Finish::Brick);
    colours(room, {1, 1, 1}, {1, 1, 1}, {0.62f, 0.58f, 0.52f});
}

// A shaft along the bay under the ceiling on iron hangers, with two pulleys on it: what once drove
// the machines through the wall.
void lineShaft(Room& room) {
    art::Geometry& iron = room.surface(Surface::Rust);
    const vec3 size = room.size();
    const float y = size.y - 0.9f, x = size.x / 2;
    art::beam(iron, room.world({x, y, 0.2f}), room.world({x, y, size.z - 0.2f}), 0.14f, 0.14f);
    for (float z : {2.0f, 6.0f, 10.0f}) {
        iron.block(room.world({x - 0.05f, y, z - 0.05f}), room.world({x + 0.05f, size.y, z + 0.05f}));
        iron.block(room.world({x - 0.3f, size.y - 0.1f, z - 0.1f}), room.world({x + 0.3f, size.y, z + 0.1f}));
    }
    for (float z : {4.0f, 8.0f})
        for (float turn : {0.0f, 45.0f})
            iron.box(room.world({x, y, z}), {0.9f, 0.9f, 0.2f}, eulerToQuat(vec3(0, 0, turn)));
}

// Pools of black oil on the plate where the machine dripped and the lever's foot stood, laid a
// hair above it so that the two never fight.
void oilStains(Room& room) {
    art::Geometry& oil = room.surface(Surface::Concrete);
    const vec4 before = oil.tint;
    oil.tint = vec4(0.13f, 0.11f, 0.09f, 1);
    constexpr float lift = 0.004f, top = 0.008f;
    oil.block(room.world({3.2f, lift, 8.2f}), room.world({7.6f, top, 11.4f}));  // under the machine
    // Splashes, each a few overlapping drops so that none is a neat square.
    auto splash = [&](float x, float z, float r) {
        oil.block(room.world({x - r, lift, z - r * 0.6f}), room.world({x + r, top, z + r * 0.6f}));
        oil.block(room.world({x - r * 0.5f, lift, z - r}), room.world({x + r * 0.7f, top, z + r * 0.9f}));
    };
    splash(0.9f, 4.0f, 0.45f);
    splash(6.5f, 6.9f, 0.35f);
    splash(8.4f, 9.3f, 0.25f);
    oil.tint = before;
}

nl::Room& cogBay(World& w) {
    constexpr plan::Rect r = kCogBay;
    Room room(w, "CogBay", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    dress(room);
    room.surface(Surface::Brick).tint = vec4(0.55f, 0.57f, 0.6f, 1);  // dark steel, rust at its rivets
    sill(room, west, along(r, west, r.x0, plan::kGrate5.z), plan::kDoorWidth);
    room.wall(west).door(along(r, west, r.x0, plan::kGrate5.z), plan::kDoorWidth, plan::kDoorHeight);
    sill(room, east, along(r, east, r.x1, plan::kGrate6.z), plan::kDoorWidth);
    room.wall(east).grate(6, along(r, east, r.x1, plan::kGrate6.z), plan::kDoorWidth, plan::kDoorHeight);
    room.floor();
    ceiling(room, Surface::Plaster);
    room.beams(2, true);
    room.add(doors::wallCog(), against(north, 1.9f));
    // The plate it turns on is painted a rust orange, as the mill marked what a hand may work, so
    // that the dark wheel stands out against it and not against the dark steel.
    art::Geometry& paint = room.surface(Surface::Rust);
    const vec4 iron = paint.tint;
    paint.tint = vec4(1.0f, 0.55f, 0.25f, 1);
    const float wall = room.size().z;
    paint.block(room.world({1.9f - 0.75f, 0.95f, wall - 0.012f}), room.world({1.9f + 0.75f, 2.45f, wall}));
    paint.tint = iron;
    room.add(art::crate(), at(2.4f, 1.4f, 12));
    room.add(art::crate(), at(2.0f, 2.8f, -20));
    lineShaft(room);
    room.lamp(hanging(1.9f, 6, 1.8f).burning(1.3f).reaching(6.5f));  // a dim bulb: it is a narrow bay
    // A lamp on a bracket straight over the cog, so that its wheel stands out from the plates.
    room.lamp(sconce(north, 1.9f, 3.9f).burning(1.6f).reaching(4.5f));
    nl::Room& component = room.component();
    room.build();
    repaper(room, Surface::Brick, Surface::Steel);
    return component;
}

nl::Room& chuteBay(World& w) {
    constexpr plan::Rect r = kChuteBay;
    Room room(w, "ChuteBay", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    dress(room);
    room.surface(Surface::Brick).tint = vec4(0.62f, 0.6f, 0.55f, 1);  // limewash gone grey with soot
    sill(room, west, along(r, west, r.x0, plan::kGrate6.z), plan::kDoorWidth);
    room.wall(west).door(along(r, west, r.x0, plan::kGrate6.z), plan::kDoorWidth, plan::kDoorHeight);
    room.wall(east).window(8.5f);
    room.wall(north).window(1.2f, 1.4f);

    // The chute's hatch in the floor: an iron lid flush with the boards that the hand lifts.
    constexpr plan::Door hatch = plan::kChuteHatch;
    const float h = hatch.width / 2;
    const Area hole{hatch.x - h - r.x0, hatch.z - h - r.z0, hatch.x + h - r.x0, hatch.z + h - r.z0};
    floorAround(room, Surface::Concrete, {hole});
    Object& lid = flap(room, "ChuteHatch", {hole.x0, -0.06f, hole.z0}, 0,
                       furniture::hatchLid(hole.x1 - hole.x0, hole.z1 - hole.z0),
                       art::doors::tilt("sopLuckaOpen", 0, -100, 0.8f));
    doorInteraction(w).SopLucka = &lid;
    ceiling(room, Surface::Plaster);
    room.beams(2, true);
    room.add(art::bench(), at(1.9f, 2.0f, 90));
    // What was swept up for the chute and never sent down it, and the soot it breathes out.
    room.add(art::bucket(), at(0.8f, 9.6f, 20));
    art::Geometry& soot = room.surface(Surface::Concrete);
    soot.tint = vec4(0.25f, 0.24f, 0.23f, 1);
    soot.block(room.world({hole.x0 - 0.5f, 0, hole.z0 - 0.6f}),
               room.world({hole.x1 + 0.1f, 0.01f, hole.z0 - 0.1f}));
    room.lamp(hanging(1.9f, 5, 1.8f).burning(1.3f).reaching(6.5f));
    nl::Room& component = room.component();
    room.build();
    repaper(room, Surface::Brick, Surface::Concrete);
    return component;
}

}  // namespace

nl::Room& machineRoom(World& w, const Piece&) {
    constexpr plan::Rect r = kMachines;
    Room room(w, "MachineRoom", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    dress(room);
    doorway(room, r, south, 6, r.z0);
    doorway(room, r, south, plan::kGrate4.x, r.z0);
    doorway(room, r, west, r.x0, 18.25f, DoorKind::Inner);
    sill(room, east, along(r, east, r.x1, plan::kGrate5.z), plan::kDoorWidth);
    room.wall(east).grate(5, along(r, east, r.x1, plan::kGrate5.z), plan::kDoorWidth, plan::kDoorHeight);
    room.wall(north).window(3.5f).window(8.5f);

    // Chequered steel plate over the boards, black with old oil round the machine and the lever: a
    // floor a man works on, not one he walks over to his bed.
    const vec3 size = room.size();
    room.floor({0, 0, size.x, size.z}, Surface::Steel);
    oilStains(room);
    ceiling(room, Surface::Plaster);
    room.beams(3, true);

    room.add(furniture::cogMachine(), at(5, 10.2f, 0), "CogMachine");
    room.add(doors::lever(2), against(west, 4));
    room.add(art::crate(), at(10.6f, 3.0f, 12));  // clear of the door from the top hall
    room.add(art::bench(), against(south, 9.2f));
    art::Geometry& pipes = room.surface(Surface::Rust);
    art::beam(pipes, room.world({0.2f, 4.6f, 0.3f}), room.world({11.5f, 4.6f, 0.3f}), 0.18f, 0.18f);
    art::beam(pipes, room.world({0.3f, 4.6f, 0.2f}), room.world({0.3f, 4.6f, 11.5f}), 0.18f, 0.18f);

    room.lamp(hanging(6, 6, 1.8f));
    // A caged bulb over the lever, so that it is the first thing seen from the door.
    room.lamp(hanging(1.2f, 4, 1.2f).burning(1.2f).reaching(5));

    nl::Room& component = room.component();
    room.build();
    // The bays beyond the grates are joined to it and to each other through the grates' doorways.
    cogBay(w);
    chuteBay(w);
    return component;
}

}  // namespace nl::scenes::house::upstairs
