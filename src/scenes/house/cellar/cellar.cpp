/*
 * Sets rooms on the house's plan and cuts the openings between them, then calls the room builders
 * one after another. An opening starts as a point of the house, becomes a distance along one wall,
 * and that same distance both cuts the wall and lays the sill beneath it. The other helpers add
 * ceilings, tints, marks and rocks to a room through its own coordinates. The builders share one
 * Depths, which carries the piece in and gathers the rooms they record.
 */
#include "scenes/house/cellar/cellar.h"

#include <cmath>

#include "art/noise.h"

namespace nl::scenes::house {

namespace below {

vec3 low(plan::Rect r, float y) {
    return {r.x0 + kHalfWall, y, r.z0 + kHalfWall};
}

vec3 high(plan::Rect r, float y) {
    return {r.x1 - kHalfWall, y, r.z1 - kHalfWall};
}

// The walls are measured clockwise round the room, so east and south count down from the high
// corner. With z running from -19.85 to -4.15, a point at z -10 lies 5.85 along the east wall but
// 9.85 along the west.
float along(const kit::Room& room, kit::Side side, float x, float z) {
    const vec3 lo = room.origin(), hi = room.origin() + room.size();
    switch (side) {
        case kit::Side::North:
            return x - lo.x;
        case kit::Side::East:
            return hi.z - z;
        case kit::Side::South:
            return hi.x - x;
        case kit::Side::West:
            return z - lo.z;
    }
    return 0;
}

void threshold(kit::Room& room, kit::Side side, float at, float width, float bottom) {
    // The floors of two rooms stop at their walls' faces: without a sill across the wall's thickness
    // a doorway has a slot in its floor, which a foot steps over but the walking mesh does not.
    // The sill that is seen covers this room's half of the wall; under it, one that is felt spans the
    // whole wall, in case the room beyond lays none.
    const vec3 s = room.size();
    const float h = width / 2, out = kHalfWall, deep = 0.3f;
    vec3 lo(0), hi(0);
    switch (side) {
        case kit::Side::North:
            lo = {at - h, bottom, s.z}, hi = {at + h, bottom, s.z + out};
            break;
        case kit::Side::South:
            // South and east distances run against the room's axes, so they are taken from its
            // size to undo what `along` did.
            lo = {s.x - at - h, bottom, -out}, hi = {s.x - at + h, bottom, 0};
            break;
        case kit::Side::East:
            lo = {s.x, bottom, s.z - at - h}, hi = {s.x + out, bottom, s.z - at + h};
            break;
        case kit::Side::West:
            lo = {-out, bottom, at - h}, hi = {0, bottom, at + h};
            break;
    }
    room.block("Threshold", lo - vec3(0, deep, 0), hi, art::Surface::Stone);
    const bool acrossX = side == kit::Side::North || side == kit::Side::South;
    const vec3 mid = room.world((lo + hi) * 0.5f) - vec3(0, deep / 2, 0);
    // The extra 0.1 makes the felt sill 0.4 deep, lapping 0.05 past each wall face so that no seam
    // is left at either floor.
    const vec3 size =
        acrossX ? vec3(width, deep, 2 * kHalfWall + 0.1f) : vec3(2 * kHalfWall + 0.1f, deep, width);
    const vec3 outward = side == kit::Side::North   ? vec3(0, 0, out / 2)
                         : side == kit::Side::South ? vec3(0, 0, -out / 2)
                         : side == kit::Side::East  ? vec3(out / 2, 0, 0)
                                                    : vec3(-out / 2, 0, 0);
    // The seen sill's middle is half of `out` beyond the wall's face; another half centres the
    // collider on the plan's line. Both tops lie at `bottom`.
    room.collider("Threshold", mid + outward, size, quat(1, 0, 0, 0), tags::Floor);
}

void doorway(kit::Room& room, kit::Side side, float x, float z, kit::DoorKind kind, float width, float height,
             float bottom) {
    const float at = along(room, side, x, z);
    room.wall(side).door(kind, at, width, height, bottom);
    threshold(room, side, at, width, bottom);
}

void grate(kit::Room& room, kit::Side side, const plan::Door& g, int number) {
    const float at = along(room, side, g.x, g.z);
    room.wall(side).grate(number, at, g.width, plan::kDoorHeight);
    threshold(room, side, at, g.width, 0);
}

void doorway(kit::Room& room, kit::Side side, float x, float z, float width, float height, float bottom) {
    const float at = along(room, side, x, z);
    room.wall(side).door(at, width, height, bottom);
    threshold(room, side, at, width, bottom);
}

void lid(kit::Room& room, art::Surface s, kit::Area a) {
    // Only x is tested, so the default empty area, or one with no width, covers the whole room.
    if (a.x1 <= a.x0) a = {0, 0, room.size().x, room.size().z};
    const float top = room.size().y;
    room.block("Ceiling", {a.x0, top, a.z0}, {a.x1, top + 0.15f, a.z1}, s, tags::Untagged);
}

void tint(kit::Room& room, art::Surface s, vec3 colour) {
    room.surface(s).tint = vec4(colour, 1);
}

Object& mark(kit::Room& room, const std::string& name, vec3 local) {
    Object& o = room.object().world().create(name, &room.object());
    o.transform().setPosition(room.world(local));
    return o;
}

// Each rock draws its numbers from its index, a channel and the seed, so the same arguments give
// the same heap. Only the middles are placed within the box; the blocks themselves can jut out of
// it.
void rocks(kit::Room& room, vec3 min, vec3 max, int count, unsigned seed, float size, bool solid) {
    art::Geometry& g = room.surface(art::Surface::Rock);
    const vec4 saved = g.tint;
    for (int i = 0; i < count; ++i) {
        const vec3 t(art::lattice(i, 1, seed), art::lattice(i, 2, seed), art::lattice(i, 3, seed));
        const vec3 p = glm::mix(min, max, t);
        const float s = size * (0.6f + 0.8f * art::lattice(i, 4, seed));
        // Shades multiply the tint the room had set, not the last rock's, or they would compound
        // down the heap.
        g.tint = saved * vec4(vec3(0.75f + 0.4f * art::lattice(i, 5, seed)), 1);
        const vec3 extent(s, s * 0.8f, s * 1.1f);
        const quat turn = eulerToQuat(vec3(art::lattice(i, 6, seed) * 50 - 25, art::lattice(i, 7, seed) * 180,
                                           art::lattice(i, 8, seed) * 50 - 25));
        g.box(room.world(p), extent, turn);
        // Two smaller lumps grown into it, each turned its own way, so that no rock is a box.
        for (int k = 0; k < 2; ++k) {
            // Channels 9 and 10 feed `u`, 11 and 12 feed `v`; a third lump would reuse 11.
            const float u = art::lattice(i, 9 + k, seed), v = art::lattice(i, 11 + k, seed);
            const vec3 off = turn * (vec3(u - 0.5f, 0.25f * (k == 0 ? 1 : -1), v - 0.5f) * s * 0.7f);
            const quat twist = turn * eulerToQuat(vec3(30 * u - 15, 45 + 60 * v, 25 * v - 12));
            g.box(room.world(p + off), extent * (0.55f + 0.2f * u), twist);
        }
        // The collider matches the main block alone, so the smaller lumps can be seen but not
        // felt.
        if (solid) room.collider("Rock", room.world(p), extent, turn);
    }
    // The surface is shared by the room, so later rock faces would otherwise take the last shade.
    g.tint = saved;
}

}  // namespace below

void buildCellarAndAttic(World& w, Piece& piece) {
    Depths d;
    // Set before any room is built: the cistern reads the player through it, so the piece must
    // already have one.
    d.piece = &piece;
    cave(w, d);
    tunnelRoom(w, d);
    cistern(w, d);
    vault(w, d);
    boilerRoom(w, d);
    wineCellar(w, d);
    cageRoom(w, d);
    coalCellar(w, d);
    passage(w, d);
    rubbishRoom(w, d);
    grateHall(w, d);
    backStair(w, d);
    attic(w, d);
    terrace(w, d);
}

}  // namespace nl::scenes::house
