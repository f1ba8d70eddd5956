#include "scenes/actors/cast.h"

namespace nl::scenes {

void buildHuntMusic(World&, Object&, const Cast&) {}

}  // namespace nl::scenes
