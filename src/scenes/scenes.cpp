#include "scenes/scenes.h"

#include "platform/scene/world.h"

namespace nl::scenes {

void registerScenes(World& world) {
    world.addScene("Scene", [](World&) {});
}

}  // namespace nl::scenes
