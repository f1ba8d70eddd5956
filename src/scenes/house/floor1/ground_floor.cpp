/*
 * Turns house coordinates into the wall distances and room points that the ground floor's rooms
 * are laid out with, and runs the builders of those rooms in turn. A room's builder takes a door's
 * place from along and hands the same figure to threshold, which turns it back into a room point,
 * so the two must count from the same ends.
 */
#include "scenes/house/floor1/ground_floor.h"

namespace nl::scenes::house {

using namespace kit;

// Distances run clockwise seen from above, so south and east count down from the high end: with
// hi.x at 3.85, house x 2 on the south wall gives 1.85.
float along(const kit::Room& room, Side side, float house) {
    const vec3 lo = room.origin(), hi = room.origin() + room.size();
    switch (side) {
        case Side::North:
            return house - lo.x;
        case Side::South:
            return hi.x - house;
        case Side::East:
            return hi.z - house;
        case Side::West:
            return house - lo.z;
    }
    return 0;
}

// The position is set as given, so a room point must go through room.world first, as backHall
// does.
Object& mark(World& w, kit::Room& room, const std::string& name, vec3 house) {
    Object& o = w.create(name, &room.object());
    o.transform().setPosition(house);
    return o;
}

void threshold(kit::Room& room, Side side, float at, float width, float out) {
    const vec3 s = room.size();
    const float h = width / 2;
    vec3 lo(0), hi(0);
    switch (side) {
        case Side::North:
            lo = {at - h, 0, s.z}, hi = {at + h, 0, s.z + out};
            break;
        case Side::South:
            // Undoes the reversed count: 7.7 - 1.85 puts the centre at room x 5.85.
            lo = {s.x - at - h, 0, -out}, hi = {s.x - at + h, 0, 0};
            break;
        case Side::East:
            lo = {s.x, 0, s.z - at - h}, hi = {s.x + out, 0, s.z - at + h};
            break;
        case Side::West:
            lo = {-out, 0, at - h}, hi = {0, 0, at + h};
            break;
    }
    // The top lies at floor level, with the thickness below.
    room.block("Threshold", lo - vec3(0, 0.3f, 0), hi, Surface::Boards);
}

void palette(kit::Room& room, vec3 paper, vec3 boards, vec3 wood) {
    room.surface(Surface::Wallpaper).tint = vec4(paper, 1);
    room.surface(Surface::Plaster).tint = vec4(paper, 1);  // a ceiling made before this stays white
    room.surface(Surface::Brick).tint = vec4(paper, 1);
    room.surface(Surface::Wainscot).tint = vec4(wood, 1);
    room.surface(Surface::Trim).tint = vec4(glm::mix(wood, vec3(1), 0.5f), 1);
    for (Surface s : {Surface::Boards, Surface::Stone, Surface::Gravel})
        room.surface(s).tint = vec4(boards, 1);
    room.surface(Surface::Tile).tint = vec4(boards * 0.6f, 1);  // tiles gone grey with the years
}

void buildGroundFloor(World& w, Piece&) {
    parlour(w);
    diningRoom(w);
    kitchen(w);
    pantry(w);
    backHall(w);
    cloakroom(w);
    billiardRoom(w);
    workshop(w);
    store(w);
    conservatory(w);
    yard(w);
}

}  // namespace nl::scenes::house
