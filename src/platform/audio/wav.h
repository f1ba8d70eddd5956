#pragma once
// A plain 16-bit PCM WAV file, for listening to the loopback mix and to the game's sounds outside it.

#include <string>
#include <vector>

namespace nl {

/// Interleaved samples in -1..1 (anything beyond is held at full scale). False when the file cannot
/// be written.
bool writeWav(const std::string& path, const std::vector<float>& samples, int channels, int rate);

}  // namespace nl
