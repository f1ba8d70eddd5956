#pragma once
// What the front screen shows besides the hall itself: the camera's two flights through the hall,
// the bars that come down in front of the eyes of a player who will not stay, and the dots of the
// loading screen. Made once and kept.

#include "platform/animation/animation.h"
#include "platform/render/render.h"
#include "platform/scene/texture.h"

namespace nl::art {

/// Where the camera stands and looks along its flights, in the hall's own terms.
struct CameraPose {
    vec3 position;
    float yaw, pitch;
};

/// In from the front door, slowly, to stand in the hall looking at the dark doorway. "MenuCameraStart"
Clip& menuCameraStart();
/// A turn to the table by the east wall, where the shotgun lies when it is chosen. "MenuCameraMoves"
Clip& menuCameraMoves();
/// Where each flight ends.
CameraPose menuCameraRest();
CameraPose menuCameraTable();

/// A grille of rusted bars in a frame, `width` wide and `height` tall, centred on x, from y 0 up.
Mesh& prisonBars(float width, float height);
/// The bars dropping from above the view to their sill, with a bounce. "PrisonBarDown"
Clip& prisonBarDown(float drop);

/// The dots after the loading word: none, one, two and three.
Sprite& loadingDots(int count);

}  // namespace nl::art
