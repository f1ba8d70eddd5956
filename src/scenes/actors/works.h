#pragma once
// The builders of the house's works, each after the house, the hub and the cast stand: the locks
// and sockets with what the hand reads of them on the game controller, the devices, the night's
// set-up with its two code locks, the endings and the pause panel.

#include "platform/scene/world.h"

namespace nl::scenes {

struct Hud;
struct PlayerActor;
struct Cast;

/// The padlocks, the boards, the valve lock, the cistern, the two scales, the cave's works and the
/// plank bridge.
void buildLocks(World& world, Object& gameController, const Hud& hud, const PlayerActor& player);
/// The yellow key's socket, the cog machine, the blueprints, the screws, the pump and its lock, and
/// the moving platform.
void buildSockets(World& world, Object& gameController, const Hud& hud, const PlayerActor& player);
/// The radio, the props that move once, the shame pole, the coffee, the keyboard, the breakable
/// box, the chute, the brick wall and what breaks a sensor.
void buildDevices(World& world, Object& gameController, const Hud& hud, const PlayerActor& player,
                  const Cast& cast);
/// The safe and the dot lock, and the night's set-up: which of the six layouts lies in the house,
/// the two codes and their clues, where the cast and the mask start, and what the difficulty and
/// the options switch on and off.
void buildNewGame(World& world, Object& gameController, const Hud& hud, const PlayerActor& player,
                  const Cast& cast);
/// The three endings, their sets, cameras and closing texts, and the roof's zone.
void buildEndings(World& world, Object& gameController, const Hud& hud, const PlayerActor& player,
                  const Cast& cast);
/// The pause panel, the calm music's toggle and the ambience of the wind, the cave and the yard.
void buildPause(World& world, Object& gameController, const Hud& hud, const PlayerActor& player);

}  // namespace nl::scenes
