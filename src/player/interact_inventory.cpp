#include "player/interact_inventory.h"

namespace nl {

// The hand slot comes with the inventory; until then there is nothing in it to drop.
void InteractInventory::InventoryCheck() {}

}  // namespace nl
