#pragma once
// The look chain's cases that open and shut things: every door by its tag, the grate levers and the
// cog in the wall, the bookcase's switch, the power switch and the electric door. None of them
// changes what the hands hold; they start clips and the door watchers do the rest.

#include "player/hub/look_chain.h"
#include "shared/doors.h"

namespace nl::doorcases {

/// A locked room door: it rattles.
LookCase lockedRoomDoor();
/// A door of a kind standing shut, which the press opens; one standing open, which it shuts.
LookCase opens(doors::Kind kind);
LookCase shuts(doors::Kind kind);
/// The second lever, the cog in the wall (both work grates 4 to 6) and the first lever (1 to 3).
LookCase secondLever();
LookCase wallCog();
LookCase firstLever();
/// The button of the bookcase, while the bookcase stands still.
LookCase bookcaseSwitch();
/// The power switch, while the power is on.
LookCase powerSwitch();
/// The electric door, while it is shut.
LookCase electricDoor();

// The hatches and lids.
LookCase grillLock();
LookCase bedLockerHatch();
/// The roof window: only the crowbar breaks it.
LookCase roofWindow();
LookCase bathroomCabinet();
LookCase monsterHatch();
LookCase yardGrate();
/// The plasma gun's box: its lock opens once, its lid as often as you like.
LookCase plasmaGunBoxLock();
LookCase plasmaGunBoxLid();
LookCase pantryDoor();
LookCase ovenHatch();
LookCase rubbishHatch();

}  // namespace nl::doorcases
