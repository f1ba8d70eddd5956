#include "gameflow/intro_start.h"

#include "platform/animation/animation.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/object.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "shared/prefs_keys.h"

namespace nl {

void IntroStart::onFirstFrame() {
    if (prefs().getInt(prefkey::Tamsel) == 1) takeTamselLayout();
    DoIntro = prefs().getInt(prefkey::Intro) == 0;
    IntroScene->setActive(DoIntro);
    if (auto* source = get<AudioSource>(); source && ClimbSound) source->playOneShot(ClimbSound);
    showControls(false);
    start(StartBlackOut());
    start(MusicFade());
}

// The stick moves to where the other layout keeps it, turned as that one is.
void IntroStart::takeTamselLayout() {
    if (!JoystickTamsel) return;
    JoystickNormal->copyLayout(*JoystickTamsel);
    JoystickNormal->transform().setLocalRotation(JoystickTamsel->transform().localRotation());
}

Sequence IntroStart::MusicFade() {
    co_await seconds(DoIntro ? kMusicWithIntro : kMusicWithoutIntro);
    if (Music) Music->setActive(true);
}

Sequence IntroStart::StartBlackOut() {
    if (DoIntro)
        co_await liftWithIntro();
    else
        co_await liftWithoutIntro();
}

// He comes to in the dark: the first black thins, then the second, and the controls come back
// a moment before his body does.
Sequence IntroStart::liftWithoutIntro() {
    co_await seconds(2);
    BlackScreenStart->crossFadeAlpha(0, 1);
    co_await seconds(1);
    BlackScreenStart->object().setActive(false);
    BlackScreen->crossFadeAlpha(0, 2);
    co_await seconds(2);
    BlackScreen->object().setActive(false);
    showControls(true);
    showInventory(true);
    co_await seconds(1);
    giveBody();
}

// The intro's set is up at once and has the ears; when it ends he is in his own eyes again, with
// the crowbar coming up into his hand.
Sequence IntroStart::liftWithIntro() {
    hearFromMainCamera(false);
    if (CrowbarGround) CrowbarGround->setActive(false);
    showInventory(false);
    BlackScreenStart->crossFadeAlpha(0, 0.3f);
    BlackScreen->object().setActive(false);
    co_await seconds(6);
    // Long clear, the first black is put away too: left up, it would take every touch meant for
    // the controls under it.
    BlackScreenStart->object().setActive(false);
    IntroScene->setActive(false);
    hearFromMainCamera(true);
    co_await seconds(0.3f);
    handOverCrowbar();
    co_await seconds(0.2f);
    if (auto* grip = CrowbarHand->get<AudioSource>()) grip->play();
    BlackScreen->object().setActive(false);
    showControls(true);
    showInventory(true);
    co_await seconds(1);
    giveBody();
}

void IntroStart::showControls(bool shown) {
    for (const Ref<Object>& o : UIObject)
        if (o) o->setActive(shown);
}

void IntroStart::showInventory(bool shown) {
    for (const Ref<Object>& o : Inventory)
        if (o) o->setActive(shown);
}

void IntroStart::hearFromMainCamera(bool on) {
    if (auto* ears = MainCamera->get<AudioListener>()) ears->setEnabled(on);
}

void IntroStart::handOverCrowbar() {
    Place3->sprite = CrowbarSprite.get();
    CrowbarHand->setActive(true);
    if (auto* clips = CrowbarHand->get<Animation>(); clips && !clips->defaultClip.empty())
        clips->play(clips->defaultClip);
}

void IntroStart::giveBody() {
    if (auto* stance = Player->get<PlayerControl>()) stance->setEnabled(true);
    if (auto* body = Player->get<MobileFPS>()) body->setEnabled(true);
}

}  // namespace nl
