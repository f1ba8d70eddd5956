// Putting a kind of thing into the player's hand, through the same step a pick-up takes: what the
// hand held moves to a pocket, or falls in front of him when both pockets are full.

#include <fmt/format.h>

#include "platform/ui/ui.h"
#include "player/interact_inventory.h"
#include "rig/rig.h"
#include "shared/items.h"

namespace nl::rig {

namespace {

std::string spriteName(const Ref<Image>& slot) {
    const Sprite* s = slot ? slot->sprite.get() : nullptr;
    return s ? s->name : "Empty";
}

}  // namespace

Json Rig::give(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: give KIND");
    // Only what he could have picked up: not before the opening hands him his body.
    waitForControls();
    const ItemKindInfo* kind = nullptr;
    for (const ItemKindInfo& k : kItemTable)
        if (a[1] == k.stem) kind = &k;
    if (!kind) throw CommandError(fmt::format("no kind of thing is called {}", a[1]));
    auto hubs = world_->componentsOf<InteractInventory>();
    std::erase_if(hubs, [](InteractInventory* h) { return !h->isActiveAndEnabled(); });
    if (hubs.empty()) throw CommandError("nobody here can carry things");
    InteractInventory& hub = *hubs.front();
    Sprite* sprite = hub.spriteOf(kind->kind);
    if (!sprite) throw CommandError(fmt::format("{} has no picture for the slots", a[1]));
    hub.ChangeItem(sprite, HandSound::PickUpObjects);
    step(1);
    return Json()
        .add("hand", spriteName(hub.Place3))
        .add("pockets", std::vector<std::string>{spriteName(hub.Place1), spriteName(hub.Place2)});
}

}  // namespace nl::rig
