#pragma once
// The look and sound of every thing the player can carry, and of the ammunition lying about the
// house. Each is made the first time any is asked for and kept for the life of the program, so a
// second load of the house makes nothing.
//
// Things are named by their stems, the same words the inventory's fields are built from: "Crowbar",
// "RedKey", "OldShotgun"...; the ammunition by "RevolverAmmo", "ShotgunAmmo", "Dart", "StunGunArrow"
// and "Stone".

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"

namespace nl::art {

/// A piece the game shows or hides to tell a loaded weapon: a mesh in the space of its whole.
struct ItemPart {
    std::string name;
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;
};

/// Names of the parts, as the inventory knows them.
namespace item_parts {
/// On the plasma gun lying in the world: its gas cylinder.
inline constexpr const char* Cylinder = "Cylinder";
/// On the stun gun lying in the world: its arrow.
inline constexpr const char* Arrow = "Arrow";
// In the hand.
inline constexpr const char* ArrowOnStunGun = "ArrowOnStunGun";
inline constexpr const char* UnloadedCrossbow = "UnloadedCrossbow";  // the string slack
inline constexpr const char* LoadedCrossbow = "LoadedCrossbow";      // the string drawn to the latch
inline constexpr const char* DartHand = "DartHand";                  // the dart on the rail
inline constexpr const char* Ready = "Ready";                        // the band drawn, a stone in it
inline constexpr const char* Unready = "Unready";                    // the band hanging empty
inline constexpr const char* AmmoL = "AmmoL";                        // the double shotgun's second shell
}  // namespace item_parts

struct ItemArt {
    std::string stem;

    /// The thing lying in the house, centred on its origin.
    Ref<Mesh> worldMesh;
    std::vector<Ref<Material>> worldMaterials;  // one for each submesh
    /// The box it fills, for its collider, in its own units (the object's scale makes them the
    /// world's), and a weight to go with it.
    vec3 size{0};
    float mass = 1;
    /// The object scale the world model is made for; only the crossbow's dart is not 1.
    vec3 scale{1};
    std::vector<ItemPart> worldParts;

    /// The thing in the player's fist, in the camera's own space (x right, y up, z ahead): the
    /// fist sits low on the right. A holder that follows the camera shows it with no offset.
    Ref<Mesh> heldMesh;
    std::vector<Ref<Material>> heldMaterials;
    std::vector<ItemPart> heldParts;
    /// Moves the held model plays, for the guns: "Shotgun2Out", "Shotgun2OutLoaded",
    /// "Shotgun2Load", "Shotgun2Reload"; "Load", "OpenEmpty"; "reloadGunSpin".
    std::vector<Ref<Clip>> heldClips;

    /// Its picture in a slot, drawn from its model.
    Ref<Sprite> icon;

    /// Taken into the hand, and landing on the floor.
    Ref<Sound> pickUp, land;

    const ItemPart* worldPart(std::string_view name) const;
    const ItemPart* heldPart(std::string_view name) const;
};

/// The 37 carried kinds, in the inventory's order.
const std::vector<ItemArt>& allItemArt();
/// The counted ammunition: revolver cartridges, shotgun shells, crossbow darts, stun-gun arrows,
/// slingshot stones. Its held model is empty; nothing holds it.
const std::vector<ItemArt>& allAmmoArt();
/// A kind or an ammunition by its stem; stops the program, naming it, if there is none.
const ItemArt& itemArt(std::string_view stem);
/// Null for a stem that is neither.
const ItemArt* findItemArt(std::string_view stem);

/// The sounds of taking and loading, by the names the inventory gives them: "PickUpCrowbar",
/// "pickUpKey", "PickUpCoin", "PickUpRevolver", "PickUpPlasmaGun", "PickCrossbow",
/// "PickUpObjects", "pickUpObjects", "ReloadShotgun", "S_PickUpLoaded", "S_PickUpEmpty",
/// "LoadCrossbow", "PickUpSoundMorva3", "Shotgun2Reload", "S_ReloadAmmo". Null for another name.
Ref<Sound> itemSound(std::string_view name);
const std::vector<std::string>& itemSoundNames();

}  // namespace nl::art
