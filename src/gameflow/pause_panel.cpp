/*
 * Opens and closes the pause panel and stops time and sound while it is up. OptionButton notes
 * which controls were showing before it hides them, and ResumeButton brings back just those.
 * MainMenuButton and NoButton swap the panel with the confirming question, with the house still
 * held. YesButton lets time run again and asks for the menu scene.
 */
#include "gameflow/pause_panel.h"

#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "shared/names.h"

namespace nl {

void ButtonsSound::clickSound() {
    if (auto* source = get<AudioSource>(); source && click) source->playOneShot(click);
}

void MenuOptions::OptionButton() {
    if (menuOn) return;  // a second tap in the same frame
    ClickButtonHolder->clickSound();
    menuOn = true;
    menuOptions->setActive(true);
    AreYouSureText->setActive(false);
    shown_.clear();
    for (const Ref<Object>& o : AllButtons) {
        // Empty entries store false too, so the indices still match AllButtons on resuming; shown,
        // hidden, shown gives true, false, true, and the second stays hidden.
        shown_.push_back(o && o->activeSelf());
        if (o) o->setActive(false);
    }
    holdTheHouse(true);
}

void MenuOptions::ResumeButton() {
    if (!menuOn) return;
    menuOn = false;
    menuOptions->setActive(false);
    AreYouSureText->setActive(false);
    ClickButtonHolder->clickSound();
    holdTheHouse(false);
    for (std::size_t i = 0; i < AllButtons.size() && i < shown_.size(); ++i)
        if (AllButtons[i] && shown_[i]) AllButtons[i]->setActive(true);
}

void MenuOptions::MainMenuButton() {
    menuOptions->setActive(false);
    AreYouSureText->setActive(true);
    ClickButtonHolder->clickSound();
}

void MenuOptions::NoButton() {
    menuOptions->setActive(true);
    AreYouSureText->setActive(false);
    ClickButtonHolder->clickSound();
}

// menuOn stays true, so onFrame keeps telling the player's components that the menu is up, and
// OptionButton does nothing more.
void MenuOptions::YesButton() {
    // The menu starts with the clock running and every sound free.
    clock().setTimeScale(1);
    audio(world()).setPaused(false);
    menuOptions->setActive(false);
    AreYouSureText->setActive(false);
    ClickButtonHolder->clickSound();
    BlackScreen->object().setActive(true);
    BlackScreen->crossFadeAlpha(1, 0, true);
    world().requestScene(names::MenuScene);
}

void MenuOptions::holdTheHouse(bool held) {
    clock().setTimeScale(held ? 0 : 1);
    audio(world()).setPaused(held);
    // The mouse is the player's finger on the panel; in play it turns his head again.
    ui(world()).setMouseCaptured(!held);
}

void MenuOptions::onFrame() {
    if (auto* stance = Player->get<PlayerControl>()) stance->isMenu = menuOn;
    if (auto* fps = Player->get<MobileFPS>()) fps->IsMenu = menuOn;
}

}  // namespace nl
