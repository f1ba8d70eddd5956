#include "scenes/actors/stage.h"

namespace nl::scenes {

CatchStage stageCatches(World&, const PlayerActor&, const Cast&) {
    return {};
}

}  // namespace nl::scenes
