#pragma once
// The whole house, from the cave under the cellar to the walk on the roof: each storey is a list of
// rooms, one file a room (docs/house-plan.md has the plan).
//
// House terms: the house stands on x -28..28 and z -20..20, its front to -z; storeys are 6 high, the
// ground floor at y 0.

#include "platform/render/render.h"

namespace nl::scenes {
struct PlayerActor;
}

namespace nl::scenes::house {

/// What the rooms need of each other and of the player while they are made.
struct Piece {
    const PlayerActor* player = nullptr;
    nl::Room* hall = nullptr;
    nl::Room* stairwell = nullptr;
    nl::Room* cupboard = nullptr;
    /// Where the player wakes, and which way he faces (yaw, degrees).
    vec3 start{0};
    float startYaw = 0;
};

void hall(World& world, Piece& piece);
void stairwell(World& world, Piece& piece);
void understairCupboard(World& world, Piece& piece);

/// Builds every room there is, joins them, and sets the night's light and fog.
Piece build(World& world, const PlayerActor& player);

}  // namespace nl::scenes::house
