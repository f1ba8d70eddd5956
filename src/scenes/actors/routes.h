#pragma once
// Where the brothers go round the house: sixteen waypoints each, in house terms (docs/house-plan.md).
// Bob keeps to the ground floor and the cellar, with a climb to the attic and the library; Buck to
// the bedroom floors and down to the cage. Each comes back to his break: Bob's coffee at the kitchen
// table, Buck's seat in the bathroom. A die of 1..8 after Bob's coffee keeps him to the four rooms
// round the kitchen; one of 1..6 after Buck's seat to the three round the bathroom.

#include <array>

#include "scenes/house/plan.h"

namespace nl::scenes::routes {

using house::plan::Spot;

/// Bob stands at the south end of the kitchen table to drink; his cup waits for him on it.
inline constexpr Spot kBobsCoffee{-19.9f, 0, 5.9f};
inline constexpr Spot kBobsCup{-19.9f, 1.4f, 7.55f};

/// Buck's pan against the bathroom's south wall by the bath's foot, facing north; where he sits on
/// it, on the front of the seat; and where he stands when he gets up, clear of the bath.
inline constexpr Spot kBucksPan{-10.75f, 6, -3.37f};
inline constexpr float kBucksPanYaw = 0;
inline constexpr Spot kBucksSeat{-10.75f, 6, -3.12f};
inline constexpr Spot kBucksSeatFront{-9.05f, 6, -2.35f};

inline constexpr std::array<Spot, 16> kBob{{
    {0, 0, -14},      // the hall
    {-10, 0, -12},    // the dining room
    {-22, 0, -10},    // the parlour
    {-8, 0, 0},       // the pantry
    kBobsCoffee,      // his coffee: the break
    {-19, 0, 16.5f},  // the scullery
    {-2, 0, 10},      // the back hall, clear of the cellar steps
    {8, 0, 0},        // the cloakroom
    {6, 0, 17},       // the billiard room
    {22, 0, -4},      // the workshop
    {22, 0, 12},      // the conservatory
    {0, -6, 0},       // the cellar passage
    {6, -6, -12},     // the boiler room
    {-20, -6, 12},    // the coal cellar
    {-20, 18, -10},   // the attic
    {2, 6, 14},       // the library
}};
inline constexpr int kBobsBreak = 4;

inline constexpr std::array<Spot, 16> kBuck{{
    {6, 6, 2},         // the upper hall
    {2, 6, -14},       // the gallery
    {-11, 6, -13.8f},  // the study, by the safe
    kBucksSeatFront,   // his seat: the break
    {-22, 6, -12},     // the guest room
    {4.3f, 6, 12},     // the library
    {6, 12, 2},        // the top hall
    {-20, 12, 2},      // the brothers' room
    {-20, 12, 14},     // the box room
    {-10, 12, -12},    // the CCTV room
    {-20, 12, -15},    // the chapel, clear of its hatch
    {4, 12, 14},       // the machine room
    {-5.5f, -6, -1},   // the cage room, at the gate of the cage
    {10, -6, 2},       // the grate hall
    {-18, 6, 10},      // the player's room
    {4, 0, -8},        // the hall, at the foot of the stairs
}};
inline constexpr int kBucksBreak = 3;

}  // namespace nl::scenes::routes
