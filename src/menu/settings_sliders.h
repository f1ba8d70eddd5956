#pragma once
// The two sliders of the settings page. Each shows what is stored, or its own default when nothing
// (or exactly 0) is, and stores its value every frame from its first; an unchanged value costs
// nothing, and so a fresh store holds both values as soon as the page has been seen.

#include "platform/ui/ui.h"

namespace nl {

/// How strongly the look follows a drag or the desk mouse.
class Sensitivity : public Component {
public:
    Required<Slider> SensitivitySlider;
    static constexpr float kDefault = 2.0f;
    /// The slider's range. It does not reach 0: a look that cannot turn would be kept in the store
    /// and greet the next start.
    static constexpr float kMin = 0.25f, kMax = 10;

    void onFirstFrame() override;
    void onFrame() override;
};

/// The master volume of everything heard.
class GameVolume : public Component {
public:
    Required<Slider> volumeSlider;
    static constexpr float kDefault = 5.0f;
    /// The slider's range, which is the volume's scale. Its lowest step is too quiet to hear, so a
    /// mute is kept without keeping a 0 that would read as never set.
    static constexpr float kMin = 0.05f, kMax = 10;

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace nl
