#pragma once
// The places of the house that sound of their own: the wind under the attic roof (and out on the
// roof), the drip and hollow of the cave, the night in the yard. Each has a loop that plays all the
// time at no volume; zones across the ways in and out say where the player is, and the loop of the
// place he is in fades up while the others fade away.

#include "platform/scene/world.h"

namespace nl {

class AudioSource;

/// One loop's fade, set every frame by `BackGroundControl`.
class backgroundSound : public Component {
public:
    /// How loud a place's loop gets, and how fast it comes and goes, per second.
    static constexpr float kVolume = 0.1f, kRate = 0.3f;

    bool fadeUp = false, fadeDown = false;

    void onFrame() override;
};

/// Where the player is, as the zones last said, and the three loops that follow it.
class BackGroundControl : public Component {
public:
    /// In the attic or out on the roof.
    bool OnVind = false;
    bool InBackyard = false;
    bool InCave = false;
    Required<backgroundSound> GrottaSound, BackyardSound, VindSound;

    void onFrame() override;
};

/// A zone the player walks through. Each flag it carries is set or cleared when he comes into it;
/// leaving does nothing, since the ways back are zones of their own.
class FloorNoise : public Component {
public:
    bool EnterRoof = false, ExitRoof = false;
    bool EnterBackyard = false, ExitBackyard = false;
    bool EnterCave = false, ExitCave = false;
    Required<BackGroundControl> bg;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
