#include "scenes/actors/cast.h"

namespace nl::scenes {

void buildOpening(World&, Object&, const Hud&, const PlayerActor&, const Cast&) {}

}  // namespace nl::scenes
