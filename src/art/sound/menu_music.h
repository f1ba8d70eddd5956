#pragma once
// The music of the front screen: a music box left wound in an empty hall. Made on first asking and
// kept; mono at the sound rate, each piece looping without a seam.

#include "platform/audio/audio.h"

namespace nl::sounds {

/// A lullaby in D minor on a music box's tines, slow, over a low hum that beats. 29 s. "music_menu"
Ref<Sound> menuMusic();
/// The same box run down and out of tune, a semitone sagging under it, a far heart. "music_menu_nightmare"
Ref<Sound> nightmareMenuMusic();
/// Iron bars dropping in their runners and striking the stone sill. "bars_down"
Ref<Sound> barsDown();
/// A soft wooden tick for a choice made on the menu. "menu_tick"
Ref<Sound> menuTick();

}  // namespace nl::sounds
