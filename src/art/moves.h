#pragma once
// The clips of a first-person body: breathing, the walking bob, being knocked down and getting up,
// the dip of a landing and the change of stance. Each is made once by name and kept.

#include <string>

#include "platform/animation/animation.h"

namespace nl::art {

/// A walking bob: one loop is two steps, each dipping and swaying the head.
struct Gait {
    float period = 0.62f;  // seconds for two steps at playback speed 1
    float dip = 0.09f;     // how far the head drops at each footfall
    float sway = 0.035f;   // side to side
    float limp = 0;        // 0 even; towards 1 one leg gives more and the head rolls
};
Clip& walkingBob(const std::string& name, const Gait& g, const std::string& stepMark);
/// Standing still: a slow breath.
Clip& breathing(const std::string& name);
/// Knocked down: the head drops to the boards and rolls on its side.
Clip& knockedDown(const std::string& name);
/// Getting back up from there.
Clip& gettingUp(const std::string& name);
/// A short dip of `target` (a child path) when the feet meet the ground.
Clip& landingDip(const std::string& name, const std::string& target);

/// A posture: the controller's height and centre, and how high the camera holder stands.
struct Posture {
    float height;
    vec3 centre;
    vec3 camera;
};
/// From one posture to another: drives the character controller on the holder's object and the
/// camera holder at `cameraTarget`.
Clip& stanceChange(const std::string& name, Posture from, Posture to, float seconds,
                   const std::string& cameraTarget);

}  // namespace nl::art
