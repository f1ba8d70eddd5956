#include "enemies/enemies_finding.h"

#include "enemies/enemy_brain.h"
#include "player/interact_inventory.h"
#include "shared/difficulty.h"
#include "shared/items.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

/// One prop of a pair by a stored option: the first at 1, the second at 0, neither otherwise.
void choose(const Ref<Object>& one, const Ref<Object>& zero, int option) {
    if (one) one->setActive(option == 1);
    if (zero) zero->setActive(option == 0);
}

}  // namespace

void EnemiesFinding::onFirstFrame() {
    iv = get<InteractInventory>();
    choose(GrandpaShotgun, GrandpaCane, prefs().getInt(prefkey::GrampsShotgun));
    choose(MorvaSlingShot, MorvaBat, prefs().getInt(prefkey::Slingshot));
    if (GrandpaGlasses) GrandpaGlasses->setActive(isDifficulty(prefs(), Difficulty::Impossible));
}

// They learn of the mask a frame after it comes into the hand or leaves it.
void EnemiesFinding::onFrame() {
    for (const Ref<Object>& who : enemies)
        if (who)
            if (auto* brain = who->get<EnemyBrain>()) brain->PlayerHavingMask = havingMask;
    havingMask = iv && iv->handHolds(ItemKind::WyvessaMask);
}

}  // namespace nl
