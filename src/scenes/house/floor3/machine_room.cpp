// The machine room: brick and oil, the mill's last cog machine bolted to the floor, and two brick
// partitions with iron grates in them that a lever and a cog in the wall lift. Beyond the second
// grate the rubbish chute's hatch lies in the floor.

#include "art/furniture_C.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

namespace {

constexpr plan::Rect r = standBack(plan::kMachineRoom, {.west = kShared, .south = kShared});

// A brick partition across the room at x (house terms), with a grate's opening at z.
void partition(Room& room, const plan::Door& grate, const std::string& name) {
    const float x = grate.x - r.x0, z = grate.z - r.z0, h = grate.width / 2, top = room.size().y;
    constexpr float half = 0.15f;
    room.block("Partition", {x - half, 0, 0}, {x + half, top, z - h}, Surface::Brick, tags::Untagged);
    room.block("Partition", {x - half, 0, z + h}, {x + half, top, r.z1 - r.z0}, Surface::Brick,
               tags::Untagged);
    room.block("Partition", {x - half, plan::kDoorHeight, z - h}, {x + half, top, z + h}, Surface::Brick,
               tags::Untagged);
    mark(room, name, {x, 0, z}, 90);
}

// The chute's hatch in the floor; shut, its lid is part of the floor, and its leaf is hung here.
Area chuteHatch() {
    constexpr plan::Door hatch = plan::kChuteHatch;
    const float h = hatch.width / 2;
    return {hatch.x - h - r.x0, hatch.z - h - r.z0, hatch.x + h - r.x0, hatch.z + h - r.z0};
}

}  // namespace

nl::Room& machineRoom(World& w, const Piece&) {
    Room room(w, "MachineRoom", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    room.walls(Finish::Brick);
    colours(room, {1, 1, 1}, {1, 1, 1}, {0.62f, 0.58f, 0.52f});
    doorway(room, r, south, 6, r.z0);
    doorway(room, r, south, plan::kGrate4.x, r.z0);
    doorway(room, r, west, r.x0, 18.25f, "Door_MachineBackStair");
    room.wall(east).window(3);
    room.wall(north).window(18);

    const Area hatch = chuteHatch();
    floorAround(room, Surface::Boards, {hatch});
    room.block("ChuteHatch", {hatch.x0, -0.08f, hatch.z0}, {hatch.x1, 0, hatch.z1}, Surface::Rust);
    ceiling(room, Surface::Plaster);
    room.beams(4, true);
    partition(room, plan::kGrate5, "Grate5");
    partition(room, plan::kGrate6, "Grate6");

    room.add(furniture::cogMachine(), at(5, 10.2f, 0), "CogMachine");
    mark(room, "CogCradle", {3.2f, 2.1f, 10.75f});
    mark(room, "GrateLever", {0.05f, 2.4f, 4}, 90);
    mark(room, "WallCog", {14, 2.6f, 11.95f}, 180);
    room.add(art::crate(), at(10.6f, 1.2f, 12));
    room.add(art::crate(), at(18.6f, 1.5f, -8));
    room.add(art::bench(), against(south, 18));
    art::Geometry& pipes = room.surface(Surface::Rust);
    art::beam(pipes, room.world({0.2f, 4.6f, 0.3f}), room.world({11.8f, 4.6f, 0.3f}), 0.18f, 0.18f);
    art::beam(pipes, room.world({0.3f, 4.6f, 0.2f}), room.world({0.3f, 4.6f, 11.8f}), 0.18f, 0.18f);

    room.lamp(hanging(5, 5, 1.8f));
    room.lamp(hanging(16, 7, 1.8f));

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
