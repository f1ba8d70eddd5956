#pragma once
// The look chain's cases for the sockets that take a thing and set something going: the chapel's
// yellow key and its switch, the machine room's door switch, cog and start button, the revolver and
// bandage blueprints, the screws of the screwed box and the painting's cover, and the roof's pump.

#include "player/hub/look_chain.h"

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

}  // namespace nl::socketcases
