#pragma once
// An option on the menu's pages: one toggle bound to one stored integer, and optionally an object
// shown or hidden by what is stored.

#include <string>

#include "platform/ui/ui.h"

namespace nl {

class SaveToggle : public Component {
public:
    /// Taken from ToggleObject at the first frame.
    Ref<Toggle> myToggle;
    Required<Object> ToggleObject;
    /// The stored integer this option writes.
    std::string savedPrefs;
    /// ActiveOrDisableObject is shown while the stored value is onValue (true) or offValue (false).
    bool ActiveOrDisable = false;
    Ref<Object> ActiveOrDisableObject;
    int offValue = 0;
    int onValue = 1;

    /// Stores the toggle's state. The argument is not read: the toggle itself says.
    void ToggleOnClick(Toggle* thatToggle);

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace nl
