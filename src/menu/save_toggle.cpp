#include "menu/save_toggle.h"

#include "platform/preferences/preferences.h"
#include "platform/scene/object.h"

namespace nl {

void SaveToggle::onFirstFrame() {
    myToggle = ToggleObject->get<Toggle>();
    if (!myToggle) return;
    // The toggle may outlive this option (they are separate objects), so the handler checks first.
    myToggle->onValueChanged.push_back([self = Ref<SaveToggle>(this)](bool) {
        if (self) self->ToggleOnClick(self->myToggle.get());
    });

    // Listening already, so a change made here is stored back at once. A stored value that is
    // neither (another build's, or a hand-edited file) leaves the toggle as the page drew it.
    const int stored = prefs().getInt(savedPrefs);
    if (stored == offValue)
        myToggle->setIsOn(false);
    else if (stored == onValue)
        myToggle->setIsOn(true);
}

void SaveToggle::onFrame() {
    if (!ActiveOrDisableObject) return;
    // Read every frame: the object also follows writes made elsewhere.
    const int shownFor = ActiveOrDisable ? onValue : offValue;
    ActiveOrDisableObject->setActive(prefs().getInt(savedPrefs) == shownFor);
}

void SaveToggle::ToggleOnClick(Toggle*) {
    if (!myToggle) return;
    const bool on = myToggle->isOn();
    myToggle->setIsOn(on);
    prefs().setInt(savedPrefs, on ? onValue : offValue);
}

}  // namespace nl
