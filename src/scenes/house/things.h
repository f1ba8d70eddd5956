#pragma once
// Where the night's things lie: each of the carried kinds once, in the drawers, closets, cupboards and
// on the tables and benches of the house, where somebody searching it would come on them.

#include "shared/items.h"

namespace nl {
class World;
}  // namespace nl

namespace nl::scenes::house {

/// Lays every kind once. Call it once the rooms and their furniture stand; a piece of furniture that
/// is not there is said in the log and its thing is left out.
void layThings(World& world);

}  // namespace nl::scenes::house
