#pragma once
// The first and second floors: the bedrooms, bathroom, study, gallery and library at y 6; the box
// room, the brothers' room, the watching room, the chapel, the broken landing, the top hall and the
// machine room at y 12. Each room is its own file under floor2/ and floor3/; this is what they share.

#include <string>
#include <vector>

#include "platform/animation/animation.h"
#include "scenes/house/house.h"
#include "scenes/house/plan.h"
#include "scenes/kit/doors.h"
#include "scenes/kit/room.h"

namespace nl::scenes::house {

/// Builds both floors, joins their rooms to each other and to the stairwell.
void buildUpstairs(World& world, Piece& piece);

}  // namespace nl::scenes::house

namespace nl::scenes::house::upstairs {

using art::Surface;
using kit::Side;

/// A room upstairs is this tall inside: its ceiling hangs below the boards of the floor above
/// instead of standing on them, so neither storey's surfaces poke into the other's.
inline constexpr float kRoomHeight = 5.4f;

/// The plan's lines run down the middle of each wall, and each room builds its own half outside its
/// inner face: so a room stands this far back from a line it shares with another room, as the
/// stairwell does from the rooms beside it.
inline constexpr float kShared = 0.15f;
/// How far each side of a room stands back from its line in the plan; outer walls stand on it.
struct Setback {
    float west = 0, south = 0, east = 0, north = 0;
};
constexpr plan::Rect standBack(plan::Rect r, Setback s) {
    return {r.x0 + s.west, r.z0 + s.south, r.x1 - s.east, r.z1 - s.north};
}
/// A room over a rectangle of the plan, on the floor at `y`.
inline vec3 lowCorner(plan::Rect r, float y) {
    return {r.x0, y, r.z0};
}
inline vec3 highCorner(plan::Rect r, float y) {
    return {r.x1, y + kRoomHeight, r.z1};
}

/// Each of two rooms is drawn when seen from the other.
void join(nl::Room& a, nl::Room& b);

/// How far along a wall of the rectangle a point of the plan lies, counted as the kit counts.
float along(plan::Rect r, Side side, float x, float z);

/// Cuts a doorway where the plan puts a door and hangs a door of the kind in it. Of two rooms that
/// share a doorway, one hangs the door and the other cuts only the hole.
kit::Wall& doorway(kit::Room& room, plan::Rect r, Side side, float x, float z, kit::DoorKind kind,
                   float width = plan::kDoorWidth);
/// Only the hole, for a door the room on the other side hangs.
kit::Wall& doorway(kit::Room& room, plan::Rect r, Side side, float x, float z,
                   float width = plan::kDoorWidth);
/// A hole low in the wall where the plan puts it, that only a crouched body gets through.
kit::Wall& crawlHole(kit::Room& room, plan::Rect r, Side side, float x, float z);
/// The boards run on under an opening through this room's half of the wall, so that the floors of
/// two rooms meet in the doorway instead of leaving a slot open to the storey below.
void sill(kit::Room& room, Side side, float at, float width);

/// An empty object at a room point, named for what belongs there: a drawer's contents, a socket, a
/// seat. Things placed later find their place by it.
Object& mark(kit::Room& room, const std::string& name, vec3 local, float yaw = 0);

/// A ceiling seen from below at the room's height, with no slab to stand in the floor above; `holes`
/// stay open.
void ceiling(kit::Room& room, Surface s, const std::vector<kit::Area>& holes = {});
/// Floorboards over the room but for `holes`.
void floorAround(kit::Room& room, Surface s, const std::vector<kit::Area>& holes);

/// A lid or small door the hand opens once by its name: `prop` hangs from a hinge at a room point,
/// turned by yaw, and `opening` moves it. Returns the moving part, named `name`.
Object& flap(kit::Room& room, const std::string& name, vec3 hinge, float yaw, const art::Prop& prop,
             Clip& opening);

/// A light of its own colour at a room point, for what glows by itself: screens, a night light.
Object& glow(kit::Room& room, const std::string& name, vec3 local, vec3 colour, float intensity, float range);

/// The kit papers every papered room alike; once the room is built, this hangs another paper (or any
/// surface) in its shell instead of `from`, keeping the tints and the wear.
void repaper(kit::Room& room, Surface from, Surface to);

/// Gives the room's walls and boards their own colour, so that it is known at a glance. Call before
/// the floor is laid.
void colours(kit::Room& room, vec3 paper, vec3 wainscot, vec3 boards);

// Floor 2, y 6
nl::Room& playersRoom(World& w, const Piece& piece);
nl::Room& bathroom(World& w, const Piece& piece);
nl::Room& guestRoom(World& w, const Piece& piece);
nl::Room& study(World& w, const Piece& piece);
nl::Room& gallery(World& w, const Piece& piece);
nl::Room& upperHall(World& w, const Piece& piece);
/// The library, and the closet behind its turning bookcase; returns the library.
nl::Room& library(World& w, const Piece& piece, nl::Room*& closet);

// Floor 3, y 12
nl::Room& boxRoom(World& w, const Piece& piece);
nl::Room& brothersRoom(World& w, const Piece& piece);
nl::Room& cctvRoom(World& w, const Piece& piece);
nl::Room& chapel(World& w, const Piece& piece);
nl::Room& brokenLanding(World& w, const Piece& piece);
/// The top hall, and the linen cupboard off it; returns the hall.
nl::Room& topHall(World& w, const Piece& piece, nl::Room*& linen);
/// The machine room and the two bays beyond its grates; returns the machine room.
nl::Room& machineRoom(World& w, const Piece& piece);

}  // namespace nl::scenes::house::upstairs
