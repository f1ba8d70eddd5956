#pragma once
// The sounds of carried things, made once on first asking.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"

namespace nl::art::items {

/// What a dropped thing is made of, as the floor hears it.
enum class Landing { HeavyMetal, LightMetal, Keys, Coin, Wood, Glass, Porcelain, Cloth, Stone, Paper, Count };

Ref<Sound> landing(Landing l);
/// A taking or loading sound by its name; null for a name there is none of.
Ref<Sound> takeSound(std::string_view name);
const std::vector<std::string>& takeSoundNames();

}  // namespace nl::art::items
