#include "gameflow/bandage_system.h"

#include "gameflow/life_line_system.h"
#include "platform/scene/object.h"
#include "player/interact_inventory.h"
#include "shared/hints.h"

namespace nl {

void BandageSystem::onFrame() {
    look();
}

// The slot is looked at again at the press: what the last frame saw may since have been dropped or
// swapped for something else, which must not be used up in the bandage's place.
void BandageSystem::PressBandage() {
    look();
    if (!Usable) return;
    if (FullOfHealth) {
        if (auto* hints = GameController->get<InteractInventory>()) hints->showHint(Hint::FullLifeLine);
        return;
    }
    if (auto* life = GameController->get<LifeLineSystem>()) life->UseBandage();
    Place3->sprite = EmptySprite.get();
    if (auto* source = GameController->get<AudioSource>(); source && UseBandage)
        source->playOneShot(UseBandage);
}

void BandageSystem::look() {
    Usable = Place3->sprite == BanadageSprite.get();
    if (Usable) FullOfHealth = LifeLine->fillAmount() >= 1;
}

}  // namespace nl
