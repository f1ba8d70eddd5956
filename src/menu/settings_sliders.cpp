#include "menu/settings_sliders.h"

#include "platform/audio/audio.h"
#include "platform/preferences/preferences.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

// A slider once left at 0 cannot be told from one never moved, so it comes back at its default.
float storedOr(const Preferences& p, const char* key, float otherwise) {
    const float v = p.getFloat(key);
    return v != 0.0f ? v : otherwise;
}

}  // namespace

void Sensitivity::onFirstFrame() {
    SensitivitySlider->setValue(storedOr(prefs(), prefkey::MouseSens, kDefault));
}

void Sensitivity::onFrame() {
    prefs().setFloat(prefkey::MouseSens, SensitivitySlider->value());
}

void GameVolume::onFirstFrame() {
    volumeSlider->setValue(storedOr(prefs(), prefkey::GameVolume, kDefault));
}

void GameVolume::onFrame() {
    // The slider's range is the volume's scale: its value goes to the mixer unchanged.
    const float v = volumeSlider->value();
    audio(world()).setMasterVolume(v);
    prefs().setFloat(prefkey::GameVolume, v);
}

}  // namespace nl
