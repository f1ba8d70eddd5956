/*
 * Sound follows the player in three stages: zones set the place flags, BackGroundControl turns
 * these into fade requests every frame, and each loop moves its own volume.
 */
#include "gameflow/ambience.h"

#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "shared/names.h"

namespace nl {

void backgroundSound::onFrame() {
    auto* source = get<AudioSource>();
    if (!source) return;
    // At 0.3 per second, the climb from silence to 0.1 takes about a third of a second.
    const float step = kRate * clock().deltaTime();
    if (fadeUp) {
        source->setVolume(source->volume() + step);
        if (source->volume() > kVolume) {
            fadeUp = false;
            source->setVolume(kVolume);
        }
    }
    if (fadeDown) {
        source->setVolume(source->volume() - step);
        if (source->volume() <= 0) {
            fadeDown = false;
            source->setVolume(0);
        }
    }
    // If he comes back while the loop is fading out, the rise wins and the fall is dropped.
    if (fadeUp)
        fadeDown = false;
    else if (fadeDown)
        fadeUp = false;
}

void BackGroundControl::onFrame() {
    auto follow = [](bool here, backgroundSound& loop) {
        if (here)
            loop.fadeUp = true;
        else
            loop.fadeDown = true;
    };
    follow(OnVind, *VindSound);
    follow(InCave, *GrottaSound);
    follow(InBackyard, *BackyardSound);
}

void FloorNoise::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::Player)) return;
    // The three places are handled separately, so one zone can clear the roof and set the yard. A
    // place with neither flag keeps its state.
    if (EnterRoof)
        bg->OnVind = true;
    else if (ExitRoof)
        bg->OnVind = false;
    if (EnterCave)
        bg->InCave = true;
    else if (ExitCave)
        bg->InCave = false;
    if (EnterBackyard)
        bg->InBackyard = true;
    else if (ExitBackyard)
        bg->InBackyard = false;
}

}  // namespace nl
