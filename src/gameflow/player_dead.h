#pragma once
// The death director on the game controller. A killer never acts on the player: it raises one of
// these requests, and the director turns it into a death.

#include "platform/scene/world.h"

namespace nl {

class PlayerDead : public Component {
public:
    // Catches, one for each human enemy.
    bool MorvaKilledPlayer = false;
    bool GrandpaKilledPlayer = false;
    bool BuckKilledPlayer = false;
    bool BobKilledPlayer = false;
    bool PlayerGotExploded = false;
    /// Deadly damage: a long fall, the cave beetle, the ghost.
    bool PlayerDamaged = false;
    /// The spider.
    bool MomAte = false;
};

}  // namespace nl
