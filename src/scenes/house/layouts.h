#pragma once
// The six layouts of the night: short tables of what lies where for the things a way out hangs on,
// the keys, the coin, the tools. Each game lays one of them, in turn. A thing lies at a guarded place
// (behind one of the house's locks, `places.h`) or at an open spot in the furniture; every kind that
// no row of a layout names lies where the house always keeps it.

#include <array>
#include <span>
#include <string_view>

#include "shared/items.h"

namespace nl::scenes::house {

/// The storeys a layout sends the player to. The cave counts with the cellar it opens from, the
/// yard with the ground floor it lies beside.
enum class Storey { Cellar, Ground, First, Second, Roof, Count };

struct LayoutRow {
    ItemKind kind;
    /// A guarded place's name, or an open spot's.
    const char* place;
};

inline constexpr int kLayouts = 6;

/// Layout `n`, 0 to 5.
std::span<const LayoutRow> layout(int n);

/// The open spots the layouts use: a drawer, a closet's floor, a top or the floor beside a piece.
struct OpenSpot {
    const char* name;
    const char* furniture;  // "Room/Piece"
    enum class Where { On, Drawer, Inside, Beside } where;
    int drawer;  // for a drawer, 1 is the bottom one
    // Across the piece and out from its middle, in its own terms (its front faces +z).
    float x, z;
    float yaw;
    Storey storey;
};

std::span<const OpenSpot> openSpots();
/// The open spot of that name, or none.
const OpenSpot* openSpot(std::string_view name);
/// The storey of a guarded place or an open spot.
Storey storeyOf(std::string_view place);

}  // namespace nl::scenes::house
