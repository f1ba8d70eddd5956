#include "scenes/panels/settings.h"

#include "menu/game_quality.h"
#include "menu/settings_sliders.h"

namespace nl::scenes {

namespace {

// Neither range reaches 0: a look that cannot turn or a volume that cannot come back would be kept
// in the store and greet the next start. The volume's lowest step is too quiet to hear.
constexpr float kSensitivityMin = 0.25f, kSensitivityMax = 10;
constexpr float kVolumeMin = 0.05f, kVolumeMax = 10;

Slider& slider(World& w, const char* name, Object& page, float y, float lo, float hi) {
    Object& o = w.create(name, &page);
    auto& track = o.add<Image>();
    track.anchorMin = track.anchorMax = vec2(0.5f);
    track.anchoredPosition = vec2(0, y);
    track.sizeDelta = vec2(420, 36);
    track.color = vec4(0.2f, 0.18f, 0.16f, 0.9f);
    auto& s = o.add<Slider>();
    s.minValue = lo;
    s.maxValue = hi;
    return s;
}

}  // namespace

SettingsPage buildSettingsPage(World& w, Object& canvas) {
    SettingsPage out;
    Object& controls = w.create("Settings", &canvas);
    out.page = &w.create("SettingsPage", &controls);
    out.page->add<Widget>().raycastTarget = false;
    out.sensitivity = &slider(w, "SensitivitySlider", *out.page, 40, kSensitivityMin, kSensitivityMax);
    out.volume = &slider(w, "VolumeSlider", *out.page, -40, kVolumeMin, kVolumeMax);
    out.page->setActive(false);

    controls.add<Sensitivity>().SensitivitySlider = out.sensitivity;
    controls.add<GameVolume>().volumeSlider = out.volume;
    controls.add<GameQuality>();
    return out;
}

}  // namespace nl::scenes
