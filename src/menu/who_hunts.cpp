/*
 * Chooses one of four texts from the stored difficulty and guests, on enabling and every late
 * frame.
 */
#include "menu/who_hunts.h"

#include "platform/preferences/preferences.h"
#include "shared/difficulty.h"
#include "shared/prefs_keys.h"

namespace nl {

const std::string& WhoHunts::said(int difficulty, bool guests) const {
    // Any number but Practice brings the brothers, so an unknown level reads as an ordinary night.
    const bool brothersCome = difficulty != static_cast<int>(Difficulty::Practice);
    if (brothersCome) return guests ? brothersAndGuests : brothers;
    return guests ? guestsAlone : nobody;
}

void WhoHunts::onEnable() {
    follow();
}

void WhoHunts::onLateFrame() {
    follow();
}

void WhoHunts::follow() {
    if (!words) return;
    const Preferences& p = prefs();
    words->text = said(difficultyLevel(p), p.getInt(prefkey::WithGuests) == 1);
}

}  // namespace nl
