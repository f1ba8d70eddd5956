#pragma once
// Two small sound holders the house lends to others: one that plays whatever clip it is handed, and
// one that switches itself off a while after each time it is switched on, so that a sound object
// shown for a moment never lingers.

#include "platform/audio/audio.h"
#include "platform/scene/world.h"

namespace nl {

/// Plays clips once on its own source.
class SoundPlay : public Component {
public:
    void Play(Ref<Sound> audio);
    /// The source's own clip.
    void PlayExist();

private:
    AudioSource* source() const;
};

/// Switches its object off `SetTime` seconds of game time after each time it is switched on.
class disableSound : public Component {
public:
    float HowLong = 0;
    float SetTime = 7;

    void onFirstFrame() override;
    void onEnable() override;
    void onFrame() override;
};

}  // namespace nl
