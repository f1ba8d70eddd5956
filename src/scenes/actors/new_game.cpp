#include "scenes/actors/works.h"

namespace nl::scenes {

void buildNewGame(World&, Object&, const Hud&, const PlayerActor&, const Cast&) {}

}  // namespace nl::scenes
