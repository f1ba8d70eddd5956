#pragma once
// How each carried thing is made. A maker builds the thing lying in its own space, y up and its long
// way along +z (the way it points when held), and says where the hand grips it, how the hand turns
// it, and which way its picture in the slot looks at it.

#include <string>
#include <utility>
#include <vector>

#include "art/items/model.h"

namespace nl::art::items {

/// A turn for the slot picture: the thing turned about its own up by `yaw`, tipped towards the
/// viewer by `tilt` so its top shows, then rolled in the picture by `roll` (all degrees).
quat iconView(float yaw, float tilt, float roll);

struct Build {
    Model whole;
    /// Only on the thing lying in the world: a crossbow's slack string, a slingshot's hanging band,
    /// which in the hand are parts that show the load.
    Model worldOnly;
    /// Parts the game shows and hides, in the same space as the whole.
    std::vector<std::pair<std::string, Model>> worldParts, heldParts;
    /// Where the fist closes, in the thing's space.
    vec3 grip{0};
    /// How the hand holds it: like a tool, its tip raised and leaning in.
    quat held = turn(-45, -20, 0);
    float heldScale = 1;
    /// Long things lie corner to corner in the slot, their top towards the viewer.
    quat icon = iconView(90, 25, 35);
    /// The scale the game draws the world model at; the model is made to look right at it.
    vec3 drawnAt{1};

    Model& worldPart(const std::string& name) { return worldParts.emplace_back(name, Model{}).second; }
    Model& heldPart(const std::string& name) { return heldParts.emplace_back(name, Model{}).second; }
};

using Maker = void (*)(Build&);

// Tools and fittings.
void crowbar(Build&);
void hammer(Build&);
void screwDriver(Build&);
void plank(Build&);
void pumpHandle(Build&);
void doorSwitch(Build&);
void valveHandle(Build&);
void handWheel(Build&);
void ironCog(Build&);
void ironDisc(Build&);

// Keys and treasures.
void colouredKey(Build&, Finish paint);
void cageKey(Build&);
void goldCoin(Build&);
void diamond(Build&);
void painting(Build&);
void mask(Build&);
void vase(Build&);

// Weapons and their parts.
void revolver(Build&);
void revolverBarrel(Build&);
void revolverDrum(Build&);
void revolverGrip(Build&);
void plasmaGun(Build&);
void doubleShotgun(Build&);
void oldShotgun(Build&);
void stunGun(Build&);
void crossbow(Build&);
void slingshot(Build&);
void pepperSpray(Build&);
void dynamite(Build&);

// Supplies.
void dirtyCloth(Build&);
void cleanBandage(Build&);
void disinfectant(Build&);
void ratPoison(Build&);
void gasCylinder(Build&);

// Ammunition, which is counted, not carried in a slot.
void cartridgeBox(Build&);
void shotgunShell(Build&);
void dart(Build&);
void stunArrow(Build&);
void stone(Build&);

// Shapes two makers share.
/// A small compressed-gas bottle standing on `base`, `height` tall: the plasma gun's cylinder too.
void gasBottle(Model& m, vec3 base, float height, float radius);
/// The stun gun's probe lying along +z from `tail`.
void probe(Model& m, vec3 tail, float length);
/// A crossbow dart lying along +z from `tail`.
void dartShape(Model& m, vec3 tail, float length);
/// A stone a little lumpy, different for each seed.
void pebble(Model& m, vec3 center, float radius, unsigned seed);

}  // namespace nl::art::items
