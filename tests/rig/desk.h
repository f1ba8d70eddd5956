#pragma once
// A small scene for the rig's own tests: a camera, and a screen with a bell to ring, a bell hidden
// behind a curtain, a put-away bell, a sign and a switch.

#include "platform/scene/world.h"

namespace nl::rigtest {

/// Registers "Desk" and "Attic" (an empty room to move to).
void registerDesk(World& world);

}  // namespace nl::rigtest
