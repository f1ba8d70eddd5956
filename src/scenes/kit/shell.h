#pragma once
// A room's shell in pieces. The renderer gives one object only the strongest few lamps that reach
// it, so a long room drawn as one object would lose its far lamps somewhere along its length. Cut
// into a grid of pieces across its floor plan, each piece is reached by few enough lamps to take
// them all, and the room may hang as many as it needs.

#include <span>
#include <string>
#include <vector>

#include "art/geometry.h"
#include "platform/scene/math.h"

namespace nl::scenes::kit {

/// A light as the shell sees it: where it is, how far it reaches and how strong it is.
struct LampReach {
    vec3 at{0};
    float range = 10, intensity = 1;
    bool everywhere = false;  // the moon: it reaches every piece
};

/// Where a shell is cut: a grid of equal cells over its floor plan, each cell running from the
/// bottom of the box to its top.
struct ShellPlan {
    vec3 min{0}, max{0};
    int columns = 1, rows = 1;  // along x, along z
    /// The most lamps that light some piece noticeably.
    int mostLamps = 0;

    int pieces() const { return columns * rows; }
    vec3 pieceMin(int piece) const;
    vec3 pieceMax(int piece) const;
    /// The piece whose cell holds the point (clamped into the grid).
    int pieceAt(vec3 p) const;
};

/// Whether a lamp's light on the nearest part of a box is more than a glimmer nobody would miss.
bool lightsNoticeably(const LampReach& lamp, vec3 boxMin, vec3 boxMax);

/// The fewest pieces (no smaller than `smallest` across) in which no piece is lit noticeably by
/// more than `lampsPerPiece` lamps; the smallest pieces when even they are not enough.
ShellPlan planShell(vec3 min, vec3 max, std::span<const LampReach> lamps, int lampsPerPiece, float smallest);

/// One geometry a piece: every triangle cut along the plan's cell lines and given to the pieces
/// it lies in, so that nothing is lost, doubled or left reaching into another piece.
std::vector<art::Geometry> cutAlong(const art::Geometry& whole, const ShellPlan& plan);

}  // namespace nl::scenes::kit
