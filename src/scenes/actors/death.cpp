#include "scenes/actors/cast.h"

namespace nl::scenes {

void buildDeath(World&, Object&, const Hud&, const PlayerActor&, const Cast&) {}

}  // namespace nl::scenes
