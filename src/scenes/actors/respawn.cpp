#include "scenes/actors/cast.h"

namespace nl::scenes {

void buildRespawn(World&, Object&, const Cast&) {}

}  // namespace nl::scenes
