#include "gameflow/music_toggle.h"

#include "platform/preferences/preferences.h"
#include "shared/prefs_keys.h"

namespace nl {

AudioSource* musicToggle::music() const {
    return musicHolder->get<AudioSource>();
}

void musicToggle::onFirstFrame() {
    if (prefs().getInt(prefkey::NightMare) == 1) {
        if (AudioSource* m = music(); m && NightmareMusic) m->setClip(NightmareMusic);
        MaxVolume = kNightmareVolume;
    }
    m_Toggle->onValueChanged.push_back([self = Ref<musicToggle>(this)](bool on) {
        if (self) self->ToggleValueChanged(on);
    });
    // Another stored value leaves the switch as the panel was made.
    const int stored = prefs().getInt(prefkey::MusicOnOff);
    if (stored == 0) {
        m_Toggle->setIsOn(true);
        if (AudioSource* m = music()) m->play();
    } else if (stored == 1) {
        m_Toggle->setIsOn(false);
        if (AudioSource* m = music()) m->pause();
    }
}

void musicToggle::ToggleValueChanged(bool) {
    AudioSource* m = music();
    if (m_Toggle->isOn()) {
        prefs().setInt(prefkey::MusicOnOff, 0);
        if (m && !m->isPlaying()) m->play();  // resumes where it was paused
    } else {
        prefs().setInt(prefkey::MusicOnOff, 1);
        if (m) m->pause();
    }
}

// Only the volume: whether the music plays is the switch's business and the chase music's.
void musicToggle::onFrame() {
    AudioSource* m = music();
    if (!m) return;
    const float dt = clock().deltaTime();
    if (!PauseMusic) {
        if (m->volume() <= MaxVolume) m->setVolume(m->volume() + MaxVolume * dt);
        if (m->volume() > MaxVolume) m->setVolume(MaxVolume);
    } else if (m->volume() > 0) {
        m->setVolume(m->volume() - kFadeOut * dt);
    }
}

}  // namespace nl
