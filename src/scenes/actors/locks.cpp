#include "scenes/actors/works.h"

namespace nl::scenes {

void buildLocks(World&, Object&, const Hud&, const PlayerActor&) {}

}  // namespace nl::scenes
