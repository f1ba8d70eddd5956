#pragma once
// The escape state on the game controller: which of the three ways out have had their locks opened,
// whether the three treasures are carried, and which way out the player has just taken. The endings
// that follow a way out watch the escape flags.

#include "platform/scene/world.h"

namespace nl {

class ExitCheck : public Component {
public:
    /// A way out has been taken; set by the hand at its door (or on the roof), never cleared.
    bool EntranceEscape = false, CellarEscape = false, RoofEscape = false;
    /// Each treasure is in the hand or a pocket; counted again every frame.
    bool havePainting = false, haveCoin = false, haveDiamond = false;
    /// The padlock of the front door, the roof door and the cellar door has been opened.
    bool redKeyed = false, blueKeyed = false, GreenKeyed = false;
    /// The iron cog or disc weighs down the front door's scale.
    bool HeavyOnDoor = false;
    /// All three treasures are carried.
    bool EnoughItems = false;
    /// The player is on his way out: the house holds still, and no one knocked out comes back.
    bool EscapeStarted = false;

    void onFrame() override;
};

}  // namespace nl
