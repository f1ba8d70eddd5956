/*
 * Keeps the stance flag, the button's icon, the stance sound and the posture in step. A press runs
 * through a short lockout, while the instant stand-up skips it and sets the body and camera
 * itself.
 */
#include "player/player_control.h"

#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "shared/names.h"

namespace nl {

// No clearance test here: the body makes the crouch button unusable under a low ceiling and on a
// moving platform.
void PlayerControl::playerCrouching() {
    if (!AbleToCrouch) return;
    Animation* stance = get<Animation>();
    if (!isCrouch) {
        isCrouch = true;
        playSound(CrouchSound);
        showIcon(CrouchSprite);
        if (stance) stance->play(clips::Crouch);
    } else {
        isCrouch = false;
        playSound(StandSound);
        showIcon(StandSprite);
        if (stance) stance->play(clips::Rise);
    }
    // The stance has already changed by now; the sequence only holds off the next press, for 0.1
    // seconds.
    start(CrouchDelay());
}

void PlayerControl::StandUpNoAnim(bool Sound) {
    if (auto* body = get<CharacterController>()) {
        // No clip runs here to carry the posture, so the capsule and, below, the camera holder are
        // put at their standing values directly.
        body->setHeight(kStandHeight);
        body->setCenter(kStandCentre);
    }
    isCrouch = false;
    if (Sound) playSound(StandSound);
    showIcon(StandSprite);
    CameraShakeAnim->transform().setLocalPosition(kStandCameraHolder);
}

Sequence PlayerControl::CrouchDelay() {
    CrouchParent->setActive(false);
    AbleToCrouch = false;
    co_await seconds(kCrouchDebounce);
    AbleToCrouch = true;
    CrouchParent->setActive(true);
}

void PlayerControl::showIcon(const Ref<Sprite>& sprite) {
    if (auto* icon = CrouchButton->get<Image>()) icon->sprite = sprite;
}

void PlayerControl::playSound(const Ref<Sound>& sound) {
    if (!sound) return;
    if (auto* source = SoundHolder->get<AudioSource>()) source->playOneShot(sound);
}

}  // namespace nl
