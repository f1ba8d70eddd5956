#pragma once
// The player as others see him, and as he sees his own arms: a young man in his night clothes,
// barefoot, who was asleep in a strange house an hour ago. His body is what a brother holds at a
// catch and what lies on the boards afterwards; his arms are what he sees of himself while he is held.

#include <string>

#include "art/people/body.h"
#include "platform/animation/animation.h"

namespace nl::art::people {

const Look& player();

/// The eyes of a figure of this look, above its soles, standing straight.
float eyeHeight(const Look& look);

/// What the player's own arms do while a brother holds him, a clip for his figure: against Bob they
/// fly up to the hands at his throat and claw at the wrists as he is shaken; against Buck they come up
/// to ward off the baton, flinch at its touch and lock rigid and shaking while the current runs.
Clip& heldArms(const std::string& name, Blow by);
/// Seconds in the clip above.
float heldArmsLength(Blow by);

/// Poses the figure as a body gives way: knees going, the trunk folding, the arms loose. A ragdoll
/// begun in this pose crumples where it stands instead of toppling stiff like a plank.
void givingWay(const Figure& figure);

/// Hides the pieces that would fill a camera put at the figure's eyes: the head, the hair, the neck.
void withoutHead(const Figure& figure);

}  // namespace nl::art::people
