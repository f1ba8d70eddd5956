#pragma once
// The look chain's cases for the house's own devices, and what the hand needs of them beside the
// hub on the game controller. The cellar's tin bell is the first: shaken, it calls Buck alone.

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
};

}  // namespace nl

namespace nl::devicecases {

/// The cellar's tin bell, while it is not still shaking: it rattles and calls Buck, and nobody else,
/// to where it hangs. It leaves every other noise standing.
LookCase cellarBell();

}  // namespace nl::devicecases
