/*
 * Plays sounds through the object's own `AudioSource`, and switches an object off once its
 * countdown has run out.
 */
#include "gameflow/sound_play.h"

namespace nl {

AudioSource* SoundPlay::source() const {
    return get<AudioSource>();
}

void SoundPlay::Play(Ref<Sound> audio) {
    if (AudioSource* s = source(); s && audio) s->playOneShot(audio);
}

void SoundPlay::PlayExist() {
    if (AudioSource* s = source()) s->play();
}

void disableSound::onFirstFrame() {
    HowLong = SetTime;
}

// Refills the countdown, or an object switched on again would go off at the next frame.
void disableSound::onEnable() {
    HowLong = SetTime;
}

void disableSound::onFrame() {
    HowLong -= clock().deltaTime();
    if (HowLong <= 0) object().setActive(false);
}

}  // namespace nl
