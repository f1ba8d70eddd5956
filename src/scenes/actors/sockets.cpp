#include "scenes/actors/works.h"

namespace nl::scenes {

void buildSockets(World&, Object&, const Hud&, const PlayerActor&) {}

}  // namespace nl::scenes
