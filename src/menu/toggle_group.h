#pragma once
// Toggles of which one is on: turning one on turns the others off, and the one that is on cannot be
// turned off by a tap, so a choice is always made. Setting several on from code is left as it is.

#include <vector>

#include "platform/ui/ui.h"

namespace nl {

class ToggleGroup : public Component {
public:
    std::vector<Ref<Toggle>> toggles;

    /// Listens to the toggles; call once they are all in the list.
    void bind();
    void onFrame() override;

private:
    void chosen(Toggle& on);
};

/// An option that a choice elsewhere can hold: while its toggle cannot be changed its words dim
/// and a note says why.
class HeldLook : public Component {
public:
    Required<Toggle> toggle;
    Required<Text> label;
    Required<Object> note;
    vec4 freeInk{1}, heldInk{0.6f, 0.6f, 0.6f, 1};

    void onFrame() override;
};

}  // namespace nl
