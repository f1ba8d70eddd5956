#pragma once
// The two odd doors below the house: the vault's double iron door, shut by a valve lock that wants
// two handles, and the hatch of planks and iron that drops across the mouth of the den in the cave.
// Their pieces, the clips that move them and what they sound like; each is made once and kept.

#include <string>

#include "art/props.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"

namespace nl::art::doors {

/// One leaf of the vault door: iron plates on a frame, riveted along every seam, with heavy strap
/// hinges. Hinged at x 0 and spanning towards +x, or towards -x when `mirrored`; centred on z 0.
const Prop& vaultLeaf(float width, float height, bool mirrored);
/// The valve lock where the leaves meet: a round iron housing with its spindle, facing -z, its
/// middle at the origin. It spins as a whole about its z axis.
const Prop& valveLock();
/// A handle set on the lock's spindle: a spoked iron wheel about z, its hub at the origin.
const Prop& valveOnSpindle();
/// The den's hatch: thick planks held by iron straps, with a ring to pull it by. It hangs from
/// hinges along its top edge at the origin, down to y -height, spanning x 0..width, its face -z.
const Prop& denHatch(float width, float height);
/// The rough frame the hatch hangs in: two adzed posts, a lintel with the hinge straps bolted to it and
/// a worn sill, round a mouth `width` wide and `height` high through rock `deep` thick. Its origin is
/// the middle of the mouth at the foot; the cave side faces -z.
const Prop& denHatchFrame(float width, float height, float deep);

/// Turns the holder's own object about its z axis by `turns` whole turns, slow to start.
Clip& spin(const std::string& name, float turns, float seconds);

Ref<Sound> valveTurn();      // a stiff spindle turning, its pawl ticking, then the bolts drawn
Ref<Sound> vaultDoorOpen();  // iron leaves grinding on dry hinges
Ref<Sound> hatchDrop();      // planks slamming into a rock frame, the ring rattling after

}  // namespace nl::art::doors
