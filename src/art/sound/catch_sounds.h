#pragma once
// What the player hears when a brother has him: the jolt of being caught, and the electric baton.

#include "platform/audio/audio.h"

namespace nl::sounds {

/// Caught: a breath sucked in and choked off over a low blow and a grinding, sour chord that falls
/// away. Under three seconds, so that it is over before the body hits the boards. "caught_sting"
Ref<Sound> caughtSting();
/// The baton's tip live: a thin buzz with sharp cracks all through it, to loop. "baton_crackle"
Ref<Sound> batonCrackle();
/// The current through the player: a deep, ragged hum and loud snaps, to loop. "shock_through"
Ref<Sound> shockThrough();

}  // namespace nl::sounds
