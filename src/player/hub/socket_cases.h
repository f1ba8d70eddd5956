#pragma once
// The look chain's cases for the sockets that take a thing and set something going: the chapel's
// yellow key and its switch, the machine room's door switch, cog and start button, the revolver and
// bandage blueprints, the screws of the screwed box and the painting's cover, and the roof's pump.

#include <array>

#include "platform/scene/sequence.h"
#include "platform/scene/world.h"
#include "player/hub/look_chain.h"

namespace nl {

class Sound;

/// The names the sockets' clips go by, spelt once for the cases and the house that builds them.
namespace socketclips {
inline constexpr const char* YellowSwitch = "SpakHideLucka";
inline constexpr const char* HiddenHatch = "HidingLuckaNer";
inline constexpr const char* Cradle = "KuggStongMove";
/// The flywheel and the placed cog going round while the machine hauls.
inline constexpr const char* MachineTurns = "machineTurns";
inline constexpr const char* ScrewedBox = "ScrewLuckaBort";
inline constexpr const char* ScrewOut = "ScrewOut";
inline constexpr const char* Pumping = "pumping";
/// The roof box's lock, which each stroke of the pump turns.
inline constexpr const char* RoofBoxLock = "UD1_TakHideBoxLock";
}  // namespace socketclips

/// The blueprints are known by their tags.
namespace sockettags {
inline constexpr const char* GunBlueprint = "gunblueprint";
inline constexpr const char* BandageBlueprint = "bandageblueprint";
}  // namespace sockettags

/// What the hand needs of the sockets, beside the hub on the game controller. A placed thing is
/// used up: it shows in its socket and never goes back to a pocket, except the machine's cog.
class Sockets : public Component {
public:
    // The chapel: the key's socket, the key once placed, its switch, and the hatch it opens (with
    // the voice of its hinges).
    Ref<Object> YellowKeyPlace, YellowKeyInPlace, YellowKeySwitch, DiamondPlace;
    bool PlacedYellowKey = false, UsedYellowSwitch = false;

    // The cog machine: the door switch's socket and the switch once placed, the start button, the
    // cog's socket and the cog once placed, and the cradle the machine lifts.
    Ref<Object> DoorSwitchPlace, DoorSwitchInPlace, DoorSwitchItem, PlaceCogCollider, CogInPlace,
        CogMovingPlatform;
    bool doorSwitched = false;
    /// The machine's pilot lamp and lit button, on while both its parts are in; its flywheel.
    Ref<Object> ReadyLamp, MachineWheel;

    // The blueprints: the revolver's three parts as placed and the revolver they make; the cloth and
    // the bottle as placed and the bandages they make.
    std::array<Ref<Object>, 3> RevolverPartInPlace;
    Ref<Object> RevolverCompleted;
    bool Revolvered = false;
    Ref<Object> DirtyFarbicInPlace, bottleOn;
    std::array<Ref<Object>, 3> CompleteBandage;
    bool Bandaged = false;

    // The screws: 1 to 4 hold the box, 5 to 8 the painting's cover. A screw taken out is replaced
    // here by `NothingObject`, so that none counts twice.
    std::array<Ref<Object>, 8> Screw;
    Ref<Object> ScrewBox, PaintingProtect, NothingObject;
    float screwTime = 0, PaintingScrew = 0;

    // The pump: the handle's socket, and where to look while pumping. The handle once placed and the
    // pump button are the hub's.
    Ref<Object> PumpPlace, PumpHoldCollider;
    bool PutPump = false;

    Ref<Sound> PlaceObjects, TurnOnYellowKeySwitch, PlaceCog, ClickButton, MovingMotor, RevolverReady,
        ScrewSound;

    /// Once the switch has been thrown, the hatch lifts.
    Sequence YellowKeySwitched();
    /// Plays one of the sockets' sounds on the hub's voice.
    void play(const Ref<Sound>& clip) const;
    /// The machine's lamp says whether it has all it needs: the door lever and the cog.
    void showReady() const;

    static constexpr int kScrewsEach = 4;
};

}  // namespace nl

namespace nl::socketcases {

/// The yellow key's socket, and the switch beside it that opens the hidden hatch.
LookCase yellowKeyPlace();
LookCase yellowKeySwitch();
/// The cog machine: the door switch's socket, the cog's, the cog taken back, and its start button.
LookCase doorSwitchPlace();
LookCase machineCogPlace();
LookCase machineCogBack();
LookCase machineStart();
/// The blueprints, each until it is complete.
LookCase revolverBlueprint();
LookCase bandageBlueprint();
/// Screws 1 to 4 hold the screwed box, 5 to 8 the painting's cover.
LookCase screw(int number);
/// The pump handle's socket, and the pumping itself while the pump button is held.
LookCase pumpPlace();
LookCase pumping();

/// The bandages the blueprint yields at a difficulty level (0 to 5), by their number 0 to 2.
std::array<bool, 3> bandagesAt(int level);

}  // namespace nl::socketcases
