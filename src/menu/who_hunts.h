#pragma once
// The mission's word on who hunts the player tonight. It follows the stored choices: on Practice
// the brothers stay out of the house, and Morva and Grandpa come only when the guests are asked.

#include <string>

#include "platform/ui/ui.h"

namespace nl {

class WhoHunts : public Component {
public:
    Required<Text> words;
    /// The brothers alone, the brothers and the guests, the guests alone, and nobody.
    std::string brothers, brothersAndGuests, guestsAlone, nobody;

    /// What `words` say for these choices.
    const std::string& said(int difficulty, bool guests) const;

    void onEnable() override;
    /// After the menu has stored this frame's choices.
    void onLateFrame() override;

private:
    void follow();
};

}  // namespace nl
