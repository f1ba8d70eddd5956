#pragma once
// What the hand needs to work the house's doors, beside the look-and-use hub on the game controller:
// the grates and their two levers, the bookcase's switch, the power switch and the electric door.

#include <array>
#include <string>

#include "platform/scene/world.h"

namespace nl {

class Image;
class Sound;

class DoorInteraction : public Component {
public:
    /// 1 to 3 open from the first lever; 4 to 6 from the second lever and from the cog in the wall.
    std::array<Ref<Object>, 6> GallerDoor;
    /// The first or second group of grates stands open.
    bool OpenedSpak1 = false, OpenedSpak2 = false;
    /// The bookcase, and the switch placed for it with a second button beside it.
    Ref<Object> SnurrDoor, DoorSwitchInPlace, DoorSwitchInPlace2;
    /// The door lever set in the cog machine's slot upstairs: its gear turns the bookcase too.
    Ref<Object> DoorSwitchInMachine;
    Ref<Object> ElectricSwitch;
    Ref<Object> ElectricDoor_;
    /// The cage's gate, which the cage key or the crowbar opens, and the sound of it giving.
    Ref<Object> BurDoor;
    Ref<Sound> OpenBurSound;
    /// The electric door's second hint has been given (once a game).
    bool TutorialLocked = false;
    Ref<Sound> usingSpak, ClickButton, LockedDoor, TurnOffSwitch, LockingElectric;

    // The small hatches and lids of the house.
    /// The grate over the outhouse pit, moved once.
    Ref<Object> GallerYard;
    bool Gallered = false;
    /// Shown when the monster hatch opens.
    Ref<Object> NavLucka;
    /// The pantry door, the oven (its hatch is tagged) and the rubbish hatch.
    Ref<Object> FrigdeDoor, Ugn, SopLucka;
    bool FridgeOpen = false, UgnOpen = false, SopLuckaOpen = false;
    Ref<Sound> OpenGrill, LuckaOpen, BreakTak, LuckaMonster, MoveGaller, SkopDoorOpen, OpenUgn, OpenPole;

    /// A lever is busy, untagged, while its clip runs.
    void UsingSpak(Object& Spak, std::string tag, std::string AnimationName);
    /// A while after the electric door first refuses, the thought of cutting the power.
    void NeedTurnOffElectric();

    /// Plays one of the door sounds on the hub's voice.
    void play(const Ref<Sound>& clip) const;

private:
    Sequence usingSpak_(Ref<Object> Spak, std::string tag, float seconds);
    Sequence needTurnOffElectric_();
};

}  // namespace nl
