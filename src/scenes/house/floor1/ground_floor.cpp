#include "scenes/house/floor1/ground_floor.h"

#include <algorithm>

namespace nl::scenes::house {

using namespace kit;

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
            lo = {s.x - at - h, 0, -out}, hi = {s.x - at + h, 0, 0};
            break;
        case Side::East:
            lo = {s.x, 0, s.z - at - h}, hi = {s.x + out, 0, s.z - at + h};
            break;
        case Side::West:
            lo = {-out, 0, at - h}, hi = {0, 0, at + h};
            break;
    }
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

namespace {

void join(nl::Room* a, nl::Room* b) {
    if (!a || !b) return;
    auto has = [](nl::Room* r, nl::Room* o) {
        return std::any_of(r->neighbours.begin(), r->neighbours.end(), [&](auto& n) { return n.get() == o; });
    };
    if (!has(a, b)) a->neighbours.push_back(b);
    if (!has(b, a)) b->neighbours.push_back(a);
}

// A room of another storey's builder, found by a house point inside it; none if it is not built yet.
nl::Room* roomAt(World& w, vec3 p) {
    for (nl::Room* r : w.componentsOf<nl::Room>())
        if (glm::all(glm::greaterThan(p, r->boundsMin)) && glm::all(glm::lessThan(p, r->boundsMax)) &&
            r->boundsMax.y - r->boundsMin.y < 40)  // the yard and the reset zone span everything
            return r;
    return nullptr;
}

}  // namespace

void buildGroundFloor(World& w, Piece& piece) {
    GroundFloor g;
    g.player = piece.player;
    parlour(w, g);
    diningRoom(w, g);
    kitchen(w, g);
    pantry(w, g);
    backHall(w, g);
    cloakroom(w, g);
    billiardRoom(w, g);
    workshop(w, g);
    store(w, g);
    conservatory(w, g);
    yard(w, g);

    join(g.parlour, g.dining);
    join(g.parlour, g.kitchen);
    join(g.dining, g.pantry);
    join(g.dining, piece.hall);
    join(g.kitchen, g.pantry);
    join(g.pantry, g.backHall);
    join(g.backHall, piece.hall);
    join(g.backHall, g.cloakroom);
    join(g.backHall, g.billiard);
    join(g.backHall, g.yard);
    join(g.cloakroom, g.billiard);
    join(g.cloakroom, g.workshop);
    join(g.workshop, g.conservatory);
    join(g.workshop, g.store);
    join(g.billiard, g.conservatory);
    join(g.conservatory, g.yard);  // through the glass
    join(g.yard, g.outhouse);
    // The back stair beside the kitchen and the back hall, and the cellar passage at the foot of the
    // cellar steps, are built with the storeys below; they join whichever of the two is made second.
    for (vec3 p : {vec3(-8, 1, 18), vec3(-8, 1, 10)}) {
        join(g.kitchen, roomAt(w, p));
        join(g.backHall, roomAt(w, p));
    }
    join(g.backHall, roomAt(w, vec3(0, -3, 12)));
}

}  // namespace nl::scenes::house
