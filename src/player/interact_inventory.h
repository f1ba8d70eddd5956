#pragma once
// The look-and-use hub on the game controller. For now it holds what the body and the hiding places
// read of it; the hand, the pockets and the look ray arrive with the inventory.

#include "platform/scene/world.h"

namespace nl {

class InteractInventory : public Component {
public:
    /// No prompt, no hand button: set while the player is knocked down.
    bool CantInteract = false;
    /// The cage door stands open.
    bool BurDoorOpen = false;

    /// Drops what the hand holds.
    void InventoryCheck();
};

}  // namespace nl
