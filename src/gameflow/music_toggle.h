#pragma once
// The calm music's switch on the pause panel, and its fades. Whether the calm music may sound at all
// is the chase music's call; this keeps it playing or paused as the player chose, and fades it out
// while a day ends and back in when the next begins.

#include "platform/audio/audio.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"

namespace nl {

class musicToggle : public Component {
public:
    /// How loud the calm music gets, and in a nightmare.
    static constexpr float kMaxVolume = 0.2f, kNightmareVolume = 0.12f;
    /// Volume lost per second while the music is held back.
    static constexpr float kFadeOut = 0.5f;

    Required<Toggle> m_Toggle;
    /// Carries the calm music's source.
    Required<Object> musicHolder;
    /// Fade the music out; written by the day reset.
    bool PauseMusic = false;
    /// The piece a nightmare plays instead, when there is one.
    Ref<Sound> NightmareMusic;
    float MaxVolume = kMaxVolume;

    /// The toggle was switched: on plays the music and stores it on, off pauses it.
    void ToggleValueChanged(bool change);

    void onFirstFrame() override;
    void onFrame() override;

private:
    AudioSource* music() const;
};

}  // namespace nl
