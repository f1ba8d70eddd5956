/*
 * Passes the player's entry into a zone on to the respawn; leaving reports nothing, so the last
 * floor entered stands.
 */
#include "enemies/floor_trigger.h"

#include "platform/physics/physics.h"
#include "shared/names.h"

namespace nl {

void FloorTrigger::onCreate() {
    if (Object* controller = world().find(names::GameController)) enemy = controller->get<EnemyRestart>();
}

void FloorTrigger::onTriggerEnter(Collider& other) {
    if (enemy && other.object().compareTag(tags::Player)) enemy->playerOn(floor);
}

}  // namespace nl
