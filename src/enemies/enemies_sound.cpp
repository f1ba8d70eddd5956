/*
 * Puts one random line from the given list on the object's AudioSource, staying silent without
 * either.
 */
#include "enemies/enemies_sound.h"

namespace nl {

void EnemiesSound::say(const std::vector<Ref<Sound>>& lines) {
    if (lines.empty()) return;
    auto* voice = get<AudioSource>();
    if (!voice) return;
    const int pick = random().range(0, static_cast<int>(lines.size()));
    voice->setClip(lines[static_cast<std::size_t>(pick)]);
    voice->play();
}

}  // namespace nl
