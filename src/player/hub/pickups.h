#pragma once
// The look chain's cases that take things: every carryable kind into the hand, the ammunition that
// is loaded or counted, and the refill station.

#include "player/hub/look_chain.h"
#include "shared/items.h"

namespace nl::pickups {

/// A loose thing of this kind goes into the hand, with this sound.
LookCase take(ItemKind kind, HandSound sound);
/// The cage key that Bob carries on his belt.
LookCase bobsCageKey();
LookCase crowbar();
LookCase revolver();
LookCase doubleShotgun();
LookCase oldShotgun();
LookCase slingshot();
LookCase gasCylinder();

LookCase revolverAmmo();
LookCase dart();
LookCase stunGunArrow();
LookCase stone();
LookCase shotgunShell();

LookCase refillStation();

}  // namespace nl::pickups
