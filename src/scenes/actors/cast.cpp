#include "scenes/actors/cast.h"

namespace nl::scenes {

Cast buildCast(World&, Object&, const Hud&, const PlayerActor&) {
    return {};
}

}  // namespace nl::scenes
