#include "scenes/actors/works.h"

namespace nl::scenes {

void buildPause(World&, Object&, const Hud&, const PlayerActor&) {}

}  // namespace nl::scenes
