#pragma once
// The things in the house that come down when brushed: the family's portraits and the beetle in
// oils, the two trophies over the parlour, bottles, a glazed jar that breaks, and the cellar's
// string of tins that rattles when shaken. Each stands on
// its origin with its back towards -z, as every prop does.

#include "art/props.h"
#include "platform/animation/animation.h"

namespace nl::art::falling {

/// A portrait in a gilt frame, the sitter's head and shoulders in `look`'s colours.
const Prop& portrait(const char* name, vec3 look);
/// A black beetle on a green ground, framed in dark wood, the size of a tray.
const Prop& beetlePainting();
/// A deer's head with its antlers on an oak shield.
const Prop& buckHead();
/// A lynx's head, ears up and teeth bared, on an oak shield.
const Prop& bobHead();
/// A dark green wine bottle, standing.
const Prop& bottle();
/// A brown glazed jar with a lid.
const Prop& jar();

/// Six old tins on a cord, hung from a nail: its top middle is its origin.
const Prop& tinBell();
/// The tins swinging and knocking after a shake, on the child "Tins" of whatever it plays on.
Clip& tinBellShake(const char* name);
/// The child a shake moves.
inline constexpr const char* TinsChild = "Tins";

}  // namespace nl::art::falling
