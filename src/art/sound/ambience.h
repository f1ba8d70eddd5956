#pragma once
// The beds of the places that sound of their own, the pause panel's click, and the nightmare's
// music between chases. Each bed loops
// without a seam; made on first asking and kept, like every sound of the house.

#include "platform/audio/audio.h"

namespace nl::sounds {

/// Under the attic roof: wind pressing on the slates in gusts, whistling through a gap, a loose
/// slate knocking now and then. 12 s. "ambience_attic"
Ref<Sound> atticWind();
/// The cave: a low hollow hum of the rock, water dripping into pools, each drop with its echo.
/// 16 s. "ambience_cave"
Ref<Sound> caveDrip();
/// The yard at night: air in the dead leaves, crickets in the wall, an owl far off. 14 s.
/// "ambience_yard"
Ref<Sound> yardNight();
/// A button on the pause panel: a dry tick. "click_button"
Ref<Sound> panelClick();
/// The quiet between chases in a nightmare: a low drone that beats against itself, a slow pulse
/// under it like a heart heard through a pillow, a cracked bell far off. 24 s. "music_house_nightmare"
Ref<Sound> nightmareHouseMusic();

}  // namespace nl::sounds
