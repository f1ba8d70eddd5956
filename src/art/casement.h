#pragma once
// A pair of old casements in a low opening: painted frames gone grey, small panes, and a rusted
// catch across the middle that holds them to each other. Forced with a bar, the catch tears away, the
// glass goes and the two leaves fly outward against the wall, so that the way is seen to be open.
//
// The window is built round one holder at the middle of the opening's foot, its +z outward, its x
// across the opening. Below it hang the leaves "NorthLeaf" and "SouthLeaf", each on its hinge at one
// side of the opening; each leaf has its glass in a child "Panes" and what is left of it in "Shards";
// the catch is "SouthLeaf/Catch". The glass that falls lies in "Fallen", shown once it is broken.

#include <string>

#include "art/props.h"
#include "platform/animation/animation.h"

namespace nl::art::casement {

/// How deep a leaf is: its thickness is centred on z 0.
inline constexpr float kLeafDepth = 0.08f;

/// A leaf's frame and glazing bars, hinged at x 0 and `width` across to its free edge, `height`
/// tall from y 0.
const Prop& frame(float width, float height);
/// The glass in every pane of such a leaf.
const Prop& panes(float width, float height);
/// What a bar leaves of the glass: jagged teeth in the corners of the panes.
const Prop& shards(float width, float height, unsigned seed);
/// The catch: an iron plate and its lever, on a leaf's inner face at its free edge, the lever
/// turning about z on the plate's middle.
const Prop& catchPlate();
/// Broken glass lying on a floor, spread over `width` by `depth` from the middle of its near edge.
const Prop& fallenGlass(float width, float depth);

/// The window forced: the catch wrenched round, the glass going at `mark` (the moment it stops
/// barring the way, marked for whoever hears the clip), and the leaves swinging out until they
/// stand back against the wall.
Clip& forced(const std::string& name, const std::string& mark);

}  // namespace nl::art::casement
