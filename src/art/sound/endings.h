#pragma once
// The blows of the endings, when the brothers turn on each other. Made on first asking and kept.

#include "platform/audio/audio.h"

namespace nl::sounds {

/// An open hand across a face: a bright smack with the flesh's short low thud under it. "slap"
Ref<Sound> slap();
/// A fist driven into a jaw and the man going down: a heavy knock, the grunt of the breath going
/// out, and a body on the boards. "punch_down"
Ref<Sound> punchDown();

}  // namespace nl::sounds
