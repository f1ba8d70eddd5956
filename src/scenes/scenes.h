#pragma once
// The game's scenes, registered with the world by name.

namespace nl {
class World;
}

namespace nl::scenes {

/// Registers "Menu" and "Scene" (for now an empty "Scene", until the house is built).
void registerScenes(World& world);

}  // namespace nl::scenes
