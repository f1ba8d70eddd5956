#include "gameflow/blood_screen.h"

#include "platform/scene/object.h"

namespace nl {

void BloodScreen::onFrame() {
    fadeOut(bloodON, *bloodScreen, *bloodScreenTexture, kStuckFade);
    fadeOut(bloodHitON, *bloodScreenHit, *bloodScreenHitTexture, kHitFade);
}

// A new call brings the overlay back at full strength and holds it again, also when it was already
// fading. Each hold runs on its own, so an earlier one that ends first starts the fade early.
void BloodScreen::playerStuck() {
    bloodON = false;
    start(stuckTimer());
    bloodScreen->crossFadeAlpha(1, 0);
}

void BloodScreen::playerHit() {
    bloodHitON = false;
    start(hitTimer());
    bloodScreenHit->crossFadeAlpha(1, 0);
}

Sequence BloodScreen::stuckTimer() {
    bloodScreenTexture->setActive(true);
    co_await seconds(kStuckHold);
    bloodON = true;
}

Sequence BloodScreen::hitTimer() {
    bloodScreenHitTexture->setActive(true);
    co_await seconds(kHitHold);
    bloodHitON = true;
}

Sequence BloodScreen::hitGrandpaTimer() {
    co_await seconds(kGrandpaDelay);
    bloodScreenHitTexture->setActive(true);
    co_await seconds(kGrandpaHold);
    bloodHitON = true;
}

// The fade is begun again every frame, so the overlay thins out quickly at first and then slowly.
void BloodScreen::fadeOut(bool& fading, Image& overlay, Object& shown, float seconds) {
    if (!fading) return;
    overlay.crossFadeAlpha(0, seconds);
    if (overlay.displayedAlpha() >= kGone) return;
    fading = false;
    shown.setActive(false);
}

}  // namespace nl
