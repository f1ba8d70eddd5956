#pragma once
// Two hints that cannot say what is missing in fixed words, because it depends on the night so far:
// each writes its own words the moment it is shown. At a way out: which treasures are still to be
// found, and what of the door's own lock is still shut. At a machine, a lever or a gap: the part it
// still lacks.

#include <string>

#include "platform/ui/ui.h"

namespace nl {

class InteractInventory;

/// On the hint that a way out will not open yet.
class LeaveHint : public Component {
public:
    /// The hub, whose object also keeps the escape state and the three ways out.
    Ref<InteractInventory> hub;
    Ref<Object> Player;

    /// What it says now, where the player stands.
    std::string words() const;
    void onEnable() override;
};

/// On the hint that a part is missing.
class MissingPartHint : public Component {
public:
    Ref<InteractInventory> hub;
    Ref<Object> Player;

    std::string words() const;
    void onEnable() override;
};

}  // namespace nl
