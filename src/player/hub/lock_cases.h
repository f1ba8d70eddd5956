#pragma once
// The look chain's cases for the locks that a thing in the hand opens, breaks or weighs down: the
// three padlocks of the ways out, the boards over the yard door and across the attic, the vault's
// valve lock, the cistern's hand wheel and its tank, the two scales that take a heavy thing, the
// cave's cog and lever, and the plank bridge on the broken landing.

#include "player/hub/look_chain.h"

namespace nl::lockcases {

/// The padlocks of the front door, the roof door and the cellar door: each falls to its own key.
LookCase redPadlock();
LookCase bluePadlock();
LookCase greenPadlock();
/// The boards nailed over the yard door, and the three lines of boards across the attic.
LookCase yardDoorBoards();
LookCase plankBarrier();
/// The vault's valve lock, while it still wants a handle.
LookCase valveDoorLock();
/// The cistern: the hand wheel's socket, and the tank's glass while the wheel is missing.
LookCase handWheelPlace();
LookCase tankGlass();
/// The front door's scale and the workshop's wall scale, each taking the cog or the disc.
LookCase heavySocketDoor();
LookCase heavySocketWall();
/// Taking the cog or the disc back off either scale.
LookCase cogOffDoor();
LookCase discOffDoor();
LookCase cogOffWall();
LookCase discOffWall();
/// The cave: the cog's socket, the cog taken back, and the lever that drops the den's hatch.
LookCase caveCogPlace();
LookCase caveCogBack();
LookCase caveLever();
/// The gap on the broken landing, while he stands at its edge with the plank.
LookCase plankBridge();

}  // namespace nl::lockcases
