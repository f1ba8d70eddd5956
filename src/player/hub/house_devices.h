#pragma once
// The look chain's cases for the house's own devices, and what the hand needs of them beside the
// hub on the game controller: the cellar's tin bell, which calls Buck alone, and the microwave,
// which calls everyone.

#include "platform/scene/sequence.h"
#include "platform/scene/world.h"
#include "player/hub/look_chain.h"

namespace nl {

class HouseDevices : public Component {
public:
    /// The string of tins in the cellar, with its shake and its voice, and where its noise is left.
    Ref<Object> CanBellCellar;
    Ref<Object> CellarBellPos;
    /// The registry's noise template.
    Ref<Template> EnemyHearing;
    /// The microwave's front, and its running: a sound shown while it runs, whose first child calls
    /// the cast through a silent noise.
    Ref<Object> MicroTrigger, MicroSound;
    bool MicroPlaying = false;

    /// Two seconds of running, then it stops and can be started again.
    Sequence MicroBack();
};

}  // namespace nl

namespace nl::devicecases {

/// The cellar's tin bell, while it is not still shaking: it rattles and calls Buck, and nobody else,
/// to where it hangs. It leaves every other noise standing.
LookCase cellarBell();
/// The microwave, while it is not running: it runs for two seconds and calls the cast, Grandpa too.
LookCase microwave();
/// The parlour's radio, while it is silent.
LookCase radio();
/// The one-time props: the toilet seat, the slab outside, the guest room's mattress.
LookCase toiletSeat();
LookCase outsideSlab();
LookCase mattress();
/// The yard's shame pole, while it is not swinging.
LookCase shamePole();
/// Bob's coffee cup, while it is not yet poisoned.
LookCase coffeeCup();
/// The CCTV room's keyboard, while the cameras are on.
LookCase keyboard();
/// The box on the terrace that breaks, once the pump handle is in place.
LookCase breakableBox();
/// The rubbish chute's mouth: he rides it down.
LookCase chute();
/// The brick wall in front of the cave's tunnel, while it is not still shaking from a blow.
LookCase brickWall();
/// A motion sensor, which the crowbar or the hammer breaks.
LookCase motionSensor();

}  // namespace nl::devicecases
