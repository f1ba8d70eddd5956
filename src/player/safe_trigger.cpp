/*
 * Holds up the body's hiding flags while the player stays in the zone and drops them on exit. One
 * zone may raise several.
 */
#include "player/safe_trigger.h"

#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "shared/names.h"

namespace nl {

void SafeTrigger::onCreate() {
    Player = world().find(names::Player);
}

void SafeTrigger::onTriggerStay(Collider& other) {
    if (!other.object().compareTag(tags::Player)) return;
    auto& body = *Player->get<MobileFPS>();
    if (LockerPlace) body.HidingLocker = true;
    if (HidingPlace) body.HidingSafePlace = true;
    if (InBur) {
        // The cage hides only with its door shut.
        const Object* hub = world().find(names::GameController);
        const auto* inventory = hub ? hub->get<InteractInventory>() : nullptr;
        // Worked out again on every stay, so opening the door from inside ends the hiding. Without
        // a hub or inventory the door counts as shut.
        body.InBur = !(inventory && inventory->BurDoorOpen);
    }
}

void SafeTrigger::onTriggerExit(Collider& other) {
    if (!other.object().compareTag(tags::Player)) return;
    auto& body = *Player->get<MobileFPS>();
    if (LockerPlace) body.HidingLocker = false;
    if (HidingPlace) body.HidingSafePlace = false;
    if (InBur) body.InBur = false;
}

}  // namespace nl
