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

}  // namespace nl
