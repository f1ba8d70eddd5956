#pragma once
// The zones that tie a room to the player's body: climbing, wading and hiding.

#include <string>

#include "scenes/kit/room.h"

namespace nl::scenes {
struct PlayerActor;
}

namespace nl::scenes::kit {

/// Lets the standing player climb what is in the zone (a ladder's face).
void climbable(Object& zone, const PlayerActor& player);

/// Standing water over a room area, `depth` deep over the floor at `floorY` (room terms): a dark
/// surface to look at and a zone to wade in, which splashes on the way in.
Object& water(Room& room, const std::string& name, Area area, float floorY, float depth,
              const PlayerActor& player);

enum class Hiding { Locker, SafePlace, Cage };
/// A hiding place between two room points.
Object& hidingPlace(Room& room, const std::string& name, vec3 min, vec3 max, Hiding kind);

}  // namespace nl::scenes::kit
