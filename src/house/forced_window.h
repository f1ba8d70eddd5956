#pragma once
// The attic's window on to the terrace. Shut, it is a wall of the house to everyone, the brothers'
// walking mesh included; forced with a bar, its clip says when the catch has given, and from then on
// the way through it is open to the player and the brothers alike.

#include <string_view>

#include "platform/scene/world.h"

namespace nl {

/// On the window's holder, beside the collider that shuts the opening and the clip that forces it.
class ForcedWindow : public Component {
public:
    bool forced() const { return forced_; }
    void onClipEvent(std::string_view mark) override;

private:
    bool forced_ = false;
};

}  // namespace nl
