#pragma once
// The house below the ground floor and above the top one: the cave under the yard, the cellar, the
// servants' stair that climbs from the cellar to the attic, and the attic with its terrace and the
// roof walk. One function a room; `buildCellarAndAttic` builds them all.

#include <string>

#include "scenes/house/house.h"
#include "scenes/house/plan.h"
#include "scenes/kit/doors.h"
#include "scenes/kit/room.h"

namespace nl::scenes::house {

/// The rooms of the depths and the heights, as they are made.
struct Depths {
    Piece* piece = nullptr;
    nl::Room *tunnel = nullptr, *cave = nullptr, *den = nullptr;
    nl::Room *cistern = nullptr, *vault = nullptr, *boilerRoom = nullptr, *wineCellar = nullptr,
             *cageRoom = nullptr, *coalCellar = nullptr, *passage = nullptr, *rubbishRoom = nullptr,
             *grateHallWest = nullptr, *grateHallEast = nullptr, *tunnelRoom = nullptr, *wineNook = nullptr;
    /// The servants' stair, a storey at a time from the cellar up.
    nl::Room* backStair[4]{};
    nl::Room *attic = nullptr, *terrace = nullptr, *roof = nullptr;
};

void cave(World& w, Depths& d);
void cistern(World& w, Depths& d);
void vault(World& w, Depths& d);
void boilerRoom(World& w, Depths& d);
void wineCellar(World& w, Depths& d);
void cageRoom(World& w, Depths& d);
void coalCellar(World& w, Depths& d);
void passage(World& w, Depths& d);
void rubbishRoom(World& w, Depths& d);
void grateHall(World& w, Depths& d);
void tunnelRoom(World& w, Depths& d);
void backStair(World& w, Depths& d);
void attic(World& w, Depths& d);
void terrace(World& w, Depths& d);

/// Builds the cave, the cellar, the back stair and the attic with its terrace. Their doorways, grates,
/// crawl holes and flights join them to each other and to the storeys between once the house stands.
void buildCellarAndAttic(World& w, Piece& piece);

// --- What the room files share ---------------------------------------------------------------------

namespace below {

/// A wall is 0.3 thick and the plan's lines run down its middle: a room stands inside its own half.
inline constexpr float kHalfWall = 0.15f;
/// Cellar rooms stop under the ground floor's boards, with a thin ceiling of their own.
inline constexpr float kCellarTop = plan::kFloor1Y - 0.45f;

/// The room's corners from a rectangle of the plan, between two heights.
vec3 low(plan::Rect r, float y);
vec3 high(plan::Rect r, float y);

/// How far along a wall (as the kit measures it) a point of the house lies.
float along(const kit::Room& room, kit::Side side, float x, float z);

/// A sill across the wall's thickness under an opening `at` along a wall, its top `bottom` up.
void threshold(kit::Room& room, kit::Side side, float at, float width, float bottom = 0);

/// A doorway in a wall at a house point with a working door of a kind hung in it. A doorway between two
/// rooms is cut on both sides, but only one of them hangs its door.
void doorway(kit::Room& room, kit::Side side, float x, float z, kit::DoorKind kind,
             float width = plan::kDoorWidth, float height = plan::kDoorHeight, float bottom = 0);
/// A grate, numbered for the lever that lifts it.
void grate(kit::Room& room, kit::Side side, const plan::Door& g, int number);

/// Only the hole, for a doorway whose door the room on the other side hangs.
void doorway(kit::Room& room, kit::Side side, float x, float z, float width = plan::kDoorWidth,
             float height = plan::kDoorHeight, float bottom = 0);

/// A ceiling 0.15 thick, for a room that stops under another's floor.
void lid(kit::Room& room, art::Surface s = art::Surface::Plaster, kit::Area a = {0, 0, 0, 0});

/// Tints every face of a surface in this room that is made from now on.
void tint(kit::Room& room, art::Surface s, vec3 colour);

/// An empty object at a room point: where something of the game will be put.
Object& mark(kit::Room& room, const std::string& name, vec3 local);

/// Rough rock: `count` tumbled blocks with their middles in a box of room terms, for caves and
/// rubble; solid unless they are only for looking at.
void rocks(kit::Room& room, vec3 min, vec3 max, int count, unsigned seed, float size = 1.2f,
           bool solid = true);

}  // namespace below

}  // namespace nl::scenes::house
