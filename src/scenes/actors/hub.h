#pragma once
// The look-and-use hub as the scene assembles it: the slots, buttons and words of the HUD, the
// counters beside it, and for every kind of carried thing its picture, its model in the hand and
// the copy that falls when it is dropped.

#include "platform/scene/math.h"
#include "shared/items.h"

namespace nl {
class Object;
class World;
class InteractInventory;
}  // namespace nl

namespace nl::scenes {

struct Hud;
struct PlayerActor;

/// Wires the hub on the game controller to the HUD and to the player's eyes and hands.
InteractInventory& buildHub(World& world, Object& gameController, const Hud& hud, const PlayerActor& player);

/// Lays a loose thing of this kind in the world, as a person would find it.
Object& placeItem(World& world, ItemKind kind, vec3 position, float yaw = 0);

/// Lays loose ammunition: a cartridge box, a shell, a dart, a stun-gun arrow, a stone.
Object& placeAmmo(World& world, Ammo ammo, vec3 position, float yaw = 0);

/// Where the house keeps ammunition out of sight until the first gun of its kind is found: one of
/// three places for the revolver's box and for a shell, the extra shells and the extra cartridges
/// of the easier nights.
enum class AmmoPlace { Revolver, Shotgun, ExtraShotgun, ExtraRevolverEasy, ExtraRevolverNormal };
/// Lays hidden ammunition in place `k` (from 0) of its kind and tells the game controller of it.
/// The extra cartridges of a night are one set: each call adds a box to it.
Object& placeHiddenAmmo(World& world, AmmoPlace place, int k, vec3 position, float yaw = 0);

/// The compressor that fills a gas cylinder or the pepper spray while its button is held; it stands
/// on `feet` with its back towards -z turned by `yaw`. The hub learns of it.
Object& makeRefillStation(World& world, vec3 feet, float yaw = 0);

}  // namespace nl::scenes
