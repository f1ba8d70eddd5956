#pragma once
// The brothers' voices and the flush of Buck's cistern. A voice is a throat of uneven pulses
// shaped by a mouth of three moving resonances, with breath through the same mouth: mutters
// with no words in them, a slow jeering laugh. Made on first asking and kept.

#include <vector>

#include "platform/audio/audio.h"

namespace nl::sounds {

/// Bob muttering to himself as he gives up a search: low, wet, grumbling. "voice_bob_1"...
std::vector<Ref<Sound>> bobMutters();
/// Buck's mutters: higher, through the nose, with a hiss in them. "voice_buck_1"...
std::vector<Ref<Sound>> buckMutters();
/// Buck laughing at the player in the cage. "voice_buck_jeer_1"...
std::vector<Ref<Sound>> buckJeers();
/// The chain pulled, the cistern emptying into the pan and filling again. "toilet_flush"
Ref<Sound> toiletFlush();

}  // namespace nl::sounds
