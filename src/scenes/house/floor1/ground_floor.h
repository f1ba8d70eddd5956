#pragma once
// The ground floor beyond the front hall and stairwell, and the walled yard behind the house.
//
// A wall is 0.3 thick and the plan's lines run down its middle: each room builds its own half, on the
// far side of its inner face, so it stands half a wall back from the line. The hall and the
// stairwell were built with their faces on the line, so a room that meets one of them stands the
// whole wall back.

#include <string>

#include "scenes/house/house.h"
#include "scenes/kit/room.h"

namespace nl::scenes::house {

// How far a wall stands back from the line it shares.
inline constexpr float kShared = 0.15f;  // a wall between two rooms
inline constexpr float kAgainst = 0.3f;  // a wall against the hall or the stairwell
/// The ochre paper of the front hall, which goes on up the stairwell.
inline constexpr vec3 kHallPaper{1.0f, 0.8f, 0.52f};
/// A room is this tall inside: its ceiling hangs under the boards of the floor above instead of
/// standing in them.
inline constexpr float kRoomHeight = 5.4f;

/// Where along a wall a house coordinate lies: x on north and south walls, z on east and west.
float along(const kit::Room& room, kit::Side side, float house);
/// A room point for a house point.
inline vec3 local(const kit::Room& room, vec3 house) {
    return house - room.origin();
}
/// An empty object at a house point that names what will be fitted there: a door, an oven, a drawer.
Object& mark(World& w, kit::Room& room, const std::string& name, vec3 house);
/// The boards across a doorway `width` wide, centred `at` along a wall, from the room's face out to
/// the line that wall shares. Each room lays its half, so the two floors meet under the door instead
/// of leaving a crack that a heel finds and that an enemy's way through the house does not cross.
void threshold(kit::Room& room, kit::Side side, float at, float width, float out);
/// Tints the surfaces a room is dressed in, so that each room reads as itself at a glance. Plaster
/// takes the paper's colour too: a room with plastered walls makes its ceiling first.
void palette(kit::Room& room, vec3 paper, vec3 boards, vec3 wood = vec3(1));

void parlour(World& w);
void diningRoom(World& w);
void kitchen(World& w);
void pantry(World& w);
void backHall(World& w);
void cloakroom(World& w);
void billiardRoom(World& w);
void workshop(World& w);
void store(World& w);
void conservatory(World& w);
void yard(World& w);

/// Builds the ground floor and the yard. Every one of their rooms is seen from the next through a
/// doorway, a stair or a window, which joins them by itself once the whole house stands.
void buildGroundFloor(World& w, Piece& piece);

}  // namespace nl::scenes::house
