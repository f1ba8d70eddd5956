#pragma once
// Where the night's things lie: each of the carried kinds once, in the drawers, closets, cupboards and
// on the tables and benches of the house, where somebody searching it would come on them.

#include <array>

#include "scenes/house/layouts.h"
#include "shared/items.h"

namespace nl {
class World;
class Object;
}  // namespace nl

namespace nl::scenes::house {

/// Lays every kind once. Call it once the rooms and their furniture stand; a piece of furniture that
/// is not there is said in the log and its thing is left out.
/// The kinds that the six layouts move are left to `layLayouts`.
void layThings(World& world);

/// The six layouts' holders, "Preset1" to "Preset6", each with every kind a layout moves: where its
/// own table puts it, else where the house keeps it. Call it once the locks and their places stand.
/// The first is active, the others not.
std::array<Object*, kLayouts> layLayouts(World& world);

}  // namespace nl::scenes::house
