#include "player/player_walking_water.h"

#include "platform/audio/audio.h"
#include "player/player_footstep.h"
#include "shared/names.h"

namespace nl {

void PlayerWalkingWater::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::Player)) return;
    auto* splash = get<AudioSource>();
    if (played || !splash || splash->isPlaying()) return;
    splash->play();
    played = true;
}

// The water owns the surface while the player is in it; the ground ray leaves it alone.
void PlayerWalkingWater::onTriggerStay(Collider& other) {
    if (!other.object().compareTag(tags::Player)) return;
    footsteps->walkWater = true;
    footsteps->walkFloor = false;
    footsteps->walkGrass = false;
}

void PlayerWalkingWater::onTriggerExit(Collider& other) {
    if (!other.object().compareTag(tags::Player)) return;
    played = false;
    footsteps->walkWater = false;
}

}  // namespace nl
