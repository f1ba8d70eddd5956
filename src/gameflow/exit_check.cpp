#include "gameflow/exit_check.h"

#include "platform/ui/ui.h"
#include "player/interact_inventory.h"

namespace nl {

namespace {

// The hand first, then the second pocket, then the first: a treasure anywhere on him counts.
bool carried(const InteractInventory& hub, ItemKind kind) {
    const Sprite* treasure = hub.spriteOf(kind);
    if (!treasure) return false;
    for (const Ref<Image>& slot : {hub.Place3, hub.Place2, hub.Place1})
        if (slot && slot->sprite.get() == treasure) return true;
    return false;
}

}  // namespace

void ExitCheck::onFrame() {
    const auto* hub = get<InteractInventory>();
    if (!hub) return;
    haveDiamond = carried(*hub, ItemKind::Diamond);
    haveCoin = carried(*hub, ItemKind::GoldCoin);
    havePainting = carried(*hub, ItemKind::Painting);
    EnoughItems = haveDiamond && havePainting && haveCoin;
}

}  // namespace nl
