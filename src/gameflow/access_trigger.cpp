/*
 * Checks two conditions held on the game controller, the treasures and the roof door, whenever the
 * player enters or stays in the zone. Entering gives at most a hint; staying raises RoofEscape,
 * which ExitCheck reads in its own frame to begin the ending.
 */
#include "gameflow/access_trigger.h"

#include "gameflow/exit_check.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/ui/ui.h"
#include "player/hub/door_cases.h"
#include "player/interact_inventory.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {

void AccessTrigger::onCreate() {
    GameController = world().findAny(names::GameController);
    if (GameController) iv = GameController->get<InteractInventory>();
}

void AccessTrigger::onFirstFrame() {
    AccessOn = world().hasPrefs() && prefs().getInt(prefkey::RoofAccess) == 1 && Roof;
}

bool AccessTrigger::roofDoorOpen() const {
    const auto* ways = GameController ? GameController->get<WaysOut>() : nullptr;
    // Open means that RoofDoor holds NothingObject. An unset NothingObject counts as closed, so
    // two empty values can't pass for an open door.
    return ways && ways->NothingObject && ways->RoofDoor == ways->NothingObject.get();
}

bool AccessTrigger::enoughItems() const {
    const auto* exit = GameController ? GameController->get<ExitCheck>() : nullptr;
    return exit && exit->EnoughItems;
}

void AccessTrigger::onTriggerEnter(Collider& other) {
    if (!AccessOn || !other.object().compareTag(tags::Player)) return;
    if (!enoughItems() && roofDoorOpen() && iv) iv->showHint(Hint::CantLeaveYet);
}

void AccessTrigger::onTriggerStay(Collider& other) {
    if (!AccessOn || !other.object().compareTag(tags::Player)) return;
    // Passing this test also proves that the controller and its ExitCheck exist, so both are used
    // unchecked below.
    if (!enoughItems() || !roofDoorOpen()) return;
    auto* exit = GameController->get<ExitCheck>();
    exit->RoofEscape = true;
    if (const auto* ways = GameController->get<WaysOut>(); ways && ways->BlackScreen)
        ways->BlackScreen->object().setActive(true);
}

}  // namespace nl
