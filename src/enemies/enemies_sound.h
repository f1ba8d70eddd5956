#pragma once
// An enemy's voice: a random line from one of three lists, each cutting off whatever he was saying.

#include <vector>

#include "platform/audio/audio.h"

namespace nl {

class EnemiesSound : public Component {
public:
    /// Muttered at the end of a search; laughed on first sight; jeered at the caged player.
    std::vector<Ref<Sound>> Sounds, See, BurSound;

    virtual void startSound() { say(Sounds); }
    virtual void MorvaLaugh() { say(See); }
    virtual void BuckBur() { say(BurSound); }

private:
    void say(const std::vector<Ref<Sound>>& lines);
};

}  // namespace nl
