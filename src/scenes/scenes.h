#pragma once
// The scenes of the game, by name: "Scene" is the house at night.

namespace nl {
class World;
}

namespace nl::scenes {

void registerScenes(World& world);

}  // namespace nl::scenes
