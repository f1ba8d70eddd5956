#pragma once
// The sounds of the endings: each way out's own music, and the blows when the brothers turn on each
// other. Made on first asking and kept.

#include "platform/audio/audio.h"

namespace nl::sounds {

// Each ending's music plays once, mono, as long as its ending: its last chord comes with the black
// and has died by the menu.
/// Out of the front door and the long drive away in the cold: the house's D minor, a pulse of
/// fifths like wheels on a frozen road, frost in thin bells, and D major at last with the house's
/// B flat still in it. 25 s. "music_ending_front"
Ref<Sound> frontEndingMusic();
/// Up out of the cellar's tunnel into the garden: slow and low in C minor, a cello over a drone, a
/// man's breath and the earth under his steps, and one high fifth of open air over a last chord
/// that will not settle. 25 s. "music_ending_cellar"
Ref<Sound> cellarEndingMusic();
/// Over the roof: the lowest E far under a few thin trembling strings, the wind gusting through,
/// a glassy note now and then, and a last chord as wide as the sky with a minor ninth at its top.
/// 25 s. "music_ending_roof"
Ref<Sound> roofEndingMusic();

/// An open hand across a face: a bright smack with the flesh's short low thud under it. "slap"
Ref<Sound> slap();
/// A fist driven into a jaw and the man going down: a heavy knock, the grunt of the breath going
/// out, and a body on the boards. "punch_down"
Ref<Sound> punchDown();

}  // namespace nl::sounds
