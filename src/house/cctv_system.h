#pragma once
// The watching room's cameras, as far as the keyboard at the monitors sees them: whether the house
// has them tonight, and whether they are running.

#include "platform/scene/world.h"

namespace nl {

class CCTVSystem : public Component {
public:
    /// The house has its cameras tonight: the stored option, read once.
    bool CCTVOn = false;
    /// They are running.
    bool CCTVOpened = false;

    void onCreate() override;
    /// The player at the keyboard: on when off, off when on. Nothing during a cut in the power.
    void ClickKeyboard();
};

}  // namespace nl
