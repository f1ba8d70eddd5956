// The library: books from wall to wall and nearly to the ceiling, broken only by the door, the two
// north windows and the bookcase in the east wall that turns on a pivot into a narrow closet, with a
// reading table in the middle and a step ladder left against the shelves. North of the closet the
// rubbish chute drops through its boarded shaft from the machine room to the cellar.

#include "art/furniture_C.h"
#include "art/shapes.h"
#include "player/hub/door_interaction.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

namespace {

constexpr plan::Door kTurning = plan::kRevolvingDoor;

// The closet behind the bookcase, a boarded slot with the chute's shaft beyond its north wall.
nl::Room& closet(World& w, Object* front) {
    constexpr plan::Rect r = standBack(plan::kLibraryCloset, {kShared, kShared, 0, kShared});
    Room room(w, "LibraryCloset", lowCorner(r, plan::kFloor2Y), highCorner(r, plan::kFloor2Y));
    // Bare brick behind the bookcase, never meant to be seen: the family's deeds in their black tin
    // boxes on iron shelves, and one old chest in the corner.
    room.walls(Finish::Brick);
    room.surface(Surface::Brick).tint = vec4(0.8f, 0.62f, 0.52f, 1);
    doorway(room, r, west, r.x0, kTurning.z, kTurning.width);
    room.floor();
    ceiling(room, Surface::Beam);
    room.add(furniture::deedBoxes(2.6f, 4), against(east, 3), "ClosetShelves");
    room.add(furniture::trunk(), at(1.2f, 1.2f, 10));
    // The way back: a second button by the bookcase, which turns it as the library's does.
    room.add(doors::bookcaseButton(), against(west, 6.75f), "BookcaseButtonInside");
    DoorInteraction& hand = doorInteraction(w);
    hand.DoorSwitchInPlace2 = hand.DoorSwitchInPlace;
    hand.DoorSwitchInPlace = front;
    hand.DoorSwitchInPlace2->setName("DoorSwitchInPlace2");

    // The chute's shaft: its west side and the outer walls to the north and east, and solid boarding
    // over the dead corner between it and the library. House terms, for they follow the chute.
    const vec3 o = room.origin();
    constexpr plan::Rect c = plan::kChute;
    constexpr float top = plan::kStorey - 0.3f, board = 0.15f;
    auto boarding = [&](const char* name, float x0, float z0, float x1, float z1) {
        room.block(name, vec3(x0, 0, z0) - o * vec3(1, 0, 1), vec3(x1, top, z1) - o * vec3(1, 0, 1),
                   Surface::Wainscot, tags::Untagged);
    };
    boarding("ChuteCasing", plan::kLibrary.x1, c.z0, c.x0 - board, c.z1);
    boarding("ChuteShaft", c.x0 - board, c.z0, c.x0, c.z1);
    boarding("ChuteShaft", c.x0 - board, c.z1, c.x1 + board, c.z1 + board);
    boarding("ChuteShaft", c.x1, c.z0, c.x1 + board, c.z1);

    // What the library's lamps send round the bookcase and through the boards' gaps: warm, and dim.
    glow(room, "ClosetGlow", {1.8f, 4.2f, 4.6f}, {0.95f, 0.7f, 0.45f}, 1.5f, 8);
    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace

nl::Room& library(World& w, const Piece&, nl::Room*& closetRoom) {
    constexpr plan::Rect r = standBack(plan::kLibrary, {kShared, kShared, kShared, 0});
    Room room(w, "Library", lowCorner(r, plan::kFloor2Y), highCorner(r, plan::kFloor2Y));
    room.walls(Finish::Papered);
    colours(room, {0.55f, 0.45f, 0.35f}, {0.45f, 0.3f, 0.22f}, {0.75f, 0.62f, 0.5f});
    doorway(room, r, south, 6, r.z0);
    doorway(room, r, east, kTurning.x, kTurning.z, DoorKind::Revolving, kTurning.width);
    room.wall(north).window(4.5f).window(11.5f);

    room.floor();
    ceiling(room, Surface::Plaster);
    room.beams(4, true);

    // Bookcases end to end along the walls, the corners left as dark niches. Along each wall from its
    // left end as seen from inside, so that the gaps fall where the doors and windows are.
    const vec3 size = room.size();
    constexpr float corner = 1.5f;
    auto run = [&](Side side, float from, float to) {
        room.add(furniture::bookshelf(to - from), against(side, (from + to) / 2));
    };
    const float westEnd = size.z - corner, southDoor = along(r, south, 6, r.z0);
    run(west, corner, glm::mix(corner, westEnd, 1 / 3.0f));
    run(west, glm::mix(corner, westEnd, 1 / 3.0f), glm::mix(corner, westEnd, 2 / 3.0f));
    run(west, glm::mix(corner, westEnd, 2 / 3.0f), westEnd);
    run(north, corner, 3.35f);  // the windows at 4.5 and 11.5
    run(north, 5.65f, 10.35f);
    run(north, 12.65f, size.x - corner);
    run(east, corner, 4.6f);  // the turning bookcase and its button
    run(east, 8.5f, size.z - corner);
    run(south, corner, southDoor - plan::kDoorWidth / 2 - 0.2f);
    run(south, southDoor + plan::kDoorWidth / 2 + 0.2f, 11.1f);
    run(south, 11.1f, size.x - corner);
    // The step ladder for the top shelves, left leaning on the west run.
    art::Geometry& steps = room.surface(Surface::Wood);
    steps.tint = vec4(0.75f, 0.6f, 0.45f, 1);
    const vec3 foot = room.world({1.9f, 0, 5.2f}), head = room.world({0.95f, 3.9f, 5.2f});
    for (float dz : {-0.45f, 0.45f})
        art::beam(steps, foot + vec3(0, 0, dz), head + vec3(0, 0, dz), 0.1f, 0.08f);
    for (int i = 1; i < 8; ++i) {
        const vec3 p = glm::mix(foot, head, static_cast<float>(i) / 8.0f);
        steps.block(p - vec3(0.12f, 0.03f, 0.45f), p + vec3(0.12f, 0.03f, 0.45f));
    }
    room.collider("StepLadder", room.world({1.45f, 1.95f, 5.2f}), {1.0f, 3.9f, 1.0f});
    // Beside the bookcase, so that whoever presses it is in its sweep as it turns.
    room.add(doors::bookcaseButton(), against(east, 5.1f));
    room.add(art::table(), at(10.5f, 6, 0), "ReadingTable");
    room.add(art::chair(), at(9.6f, 4.7f, 10));
    room.add(art::chair(), at(11.6f, 7.4f, 200));
    room.add(furniture::armchair(), at(3.6f, 7.6f, 110));  // by the ladder, turned to the lamp

    room.lamp(tableLamp({10.0f, 1.35f, 6.1f}));  // on the reading table
    room.lamp(hanging(6, 4, 1.6f));

    nl::Room& component = room.component();
    room.build();
    closetRoom = &closet(w, doorInteraction(w).DoorSwitchInPlace.get());
    return component;
}

}  // namespace nl::scenes::house::upstairs
