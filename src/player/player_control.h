#pragma once
// The player's stance. The crouch button toggles it with a clip that carries the change of posture;
// every knock-down, catch, death and new day forces an instant stand-up without one.

#include "platform/audio/audio.h"
#include "platform/scene/sequence.h"
#include "platform/ui/ui.h"

namespace nl {

class Animation;
class CharacterController;

class PlayerControl : public Component {
public:
    bool isCrouch = false;
    /// Plays the stance sounds.
    Required<Object> SoundHolder;
    Ref<Sound> CrouchSound, StandSound;
    /// The crouch button's icon in each stance: CrouchSprite while crouched.
    Ref<Sprite> CrouchSprite, StandSprite;
    /// The crouch button, whose image shows the icon.
    Required<Object> CrouchButton;
    /// The camera holder; standing puts it back at its standing height.
    Required<Object> CameraShakeAnim;
    /// The pause panel is open.
    bool isMenu = false;
    /// False for a moment after each press, so that a double tap does not crouch and rise at once.
    bool AbleToCrouch = true;
    /// The crouch control, hidden during that moment.
    Required<Object> CrouchParent;

    // The standing body. The crouched one is whatever the crouch clip leaves.
    static constexpr float kStandHeight = 2.55f;
    static constexpr vec3 kStandCentre{0, 0.52f, 0};
    static constexpr vec3 kStandCameraHolder{0, 1.356f, 0};
    static constexpr float kCrouchDebounce = 0.1f;

    /// The crouch button.
    void playerCrouching();
    /// Stands up at once, with no clip.
    void StandUpNoAnim(bool Sound);

private:
    Sequence CrouchDelay();
    void showIcon(const Ref<Sprite>& sprite);
    void playSound(const Ref<Sound>& sound);
};

}  // namespace nl
