#pragma once
// The look chain's cases that open and shut things: every door by its tag, the grate levers and the
// cog in the wall, the bookcase's switch, the power switch, the three ways out and the electric door.
// None of them changes what the hands hold; they start clips and set flags, and the door watchers
// and the endings do the rest.

#include "platform/scene/world.h"
#include "player/hub/look_chain.h"
#include "shared/doors.h"

namespace nl {

class Image;
class Sound;

/// The three ways out as the hand knows them, beside the hub on the game controller. Their locks
/// are the padlocks' business: the keys never open these doors from the hand.
class WaysOut : public Component {
public:
    Ref<Object> EntranceDoor, CellarDoor, RoofDoor;
    /// What `RoofDoor` becomes once the roof door stands open: from then on the roof itself is the
    /// way out, and the door is no longer the hand's.
    Ref<Object> NothingObject;
    /// Covers the screen the moment a way out is taken.
    Ref<Image> BlackScreen;
    Ref<Sound> UnlockDoor;

    /// The roof door's own swing, out on to the roof and away from whoever opened it.
    static constexpr const char* RoofDoorOpen = "RoofDoorOpen";
};

}  // namespace nl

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
/// The front door: the red padlock, the weight on its scale and the three treasures let him out;
/// on Impossible only while the power is cut.
LookCase entranceDoor();
/// The cellar door: the green padlock and the three treasures.
LookCase cellarDoor();
/// The roof door: the blue padlock opens it on to the roof, or, where the roof is not to be walked
/// on, lets him out straight away with the three treasures.
LookCase roofDoor();
/// The electric door, while it is shut.
LookCase electricDoor();
/// The cage's gate while it is shut: the cage key or the crowbar opens it, anything else rattles it.
LookCase cageDoor();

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
