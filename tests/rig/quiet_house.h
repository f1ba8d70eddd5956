#pragma once
// The house for the rig's tests that are not about the hunt or the opening: on Practice, where the
// brothers are not in it, with the intro off so that he wakes empty-handed, and the player, once the
// opening has given him his body, standing in the front hall by the foot of the stairs.

#include <string>

#include "rig/rig.h"

namespace nl::rigtest {

/// Loads it and answers as `load Scene` did.
inline std::string loadQuietHouse(rig::Rig& rig) {
    rig.run("pref DifficultyData 4");
    rig.run("pref Intro 1");
    const std::string loaded = rig.run("load Scene");
    rig.standInHall();
    return loaded;
}

}  // namespace nl::rigtest
