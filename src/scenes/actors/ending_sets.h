#pragma once
// The three places outside the house where a night ends, each shown only in its own ending: the
// front steps and the drive down to the gate, the cellar's tunnel mouth with the area steps up to the
// side lawn, and the roof walk with the coach house's roof across from it. Each has the night sky,
// its moon and its lamps, the camera that films the ending, and the player himself walking away.

#include "platform/scene/world.h"

namespace nl::scenes::endingsets {

/// Where one of the cast stands in an ending, and which way he faces (yaw, degrees).
struct Mark {
    vec3 at;
    float yaw;
};

/// Where each of the cast stands in one ending.
struct Marks {
    Mark bob, buck, morva, grandpa;
};

/// The brothers on the top step, face to face in the open door; the guests in the hall behind them.
inline constexpr Marks kFront{
    {{1.0f, 0, -21.0f}, 80}, {{2.9f, 0, -21.2f}, -100}, {{3.6f, 0, -18.4f}, 190}, {{0.4f, 0, -17.6f}, 170}};
/// The brothers in the tunnel mouth at the foot of the area steps, looking up after him; the guests
/// in the cellar door behind them.
inline constexpr Marks kCellar{{{-29.0f, -6, 13.2f}, -80},
                               {{-29.1f, -6, 14.9f}, -100},
                               {{-27.4f, -6, 13.6f}, -90},
                               {{-27.4f, -6, 14.8f}, -95}};
/// The brothers on the roof walk by the roof door, face to face; the guests in the doorway and
/// along the walk.
inline constexpr Marks kRoof{{{-19.2f, 18, 22.4f}, -90},
                             {{-21.0f, 18, 22.4f}, 90},
                             {{-20.0f, 18, 20.4f}, -60},
                             {{-16.8f, 18, 21.6f}, -90}};

/// A set, hidden until its ending, and the camera in it.
struct Set {
    Object* set = nullptr;
    Object* camera = nullptr;
};

Set front(World& world);
Set cellar(World& world);
Set roof(World& world);

/// The camera's and the player's ways span the whole ending, in seconds from the escape.
inline constexpr float kEndingLength = 25;

}  // namespace nl::scenes::endingsets
