#include "scenes/actors/cast.h"

namespace nl::scenes {

void buildHearing(World&, Object&, const Cast&) {}

}  // namespace nl::scenes
