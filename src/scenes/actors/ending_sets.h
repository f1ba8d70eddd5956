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

/// On the top step, in the open door, face to face.
inline constexpr Mark kFrontBob{{1.0f, 0, -21.0f}, 80}, kFrontBuck{{2.9f, 0, -21.2f}, -100};
/// In the tunnel mouth at the foot of the area steps, looking up after him.
inline constexpr Mark kCellarBob{{-29.0f, -6, 13.2f}, -80}, kCellarBuck{{-29.1f, -6, 14.9f}, -100};
/// On the roof walk by the roof door, face to face.
inline constexpr Mark kRoofBob{{-19.2f, 18, 22.4f}, -90}, kRoofBuck{{-21.0f, 18, 22.4f}, 90};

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
