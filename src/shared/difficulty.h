#pragma once
// The difficulty is read from the store at every use, never kept.

#include "platform/preferences/preferences.h"
#include "shared/prefs_keys.h"

namespace nl {

enum class Difficulty { Normal = 0, Easy = 1, Hard = 2, Extreme = 3, Practice = 4, Impossible = 5 };

inline int difficultyLevel(const Preferences& p) {
    return p.getInt(prefkey::Difficulty);
}
inline bool isDifficulty(const Preferences& p, Difficulty d) {
    return difficultyLevel(p) == static_cast<int>(d);
}

/// A number that depends on the difficulty. A stored level outside 0..5 gives `otherwise`, which is
/// the value the caller already had unless a table says otherwise.
template <class T>
struct ByDifficulty {
    T normal, easy, hard, extreme, practice, impossible;
    T at(int level, T otherwise) const {
        switch (level) {
            case 0:
                return normal;
            case 1:
                return easy;
            case 2:
                return hard;
            case 3:
                return extreme;
            case 4:
                return practice;
            case 5:
                return impossible;
            default:
                return otherwise;
        }
    }
    T at(const Preferences& p, T otherwise) const { return at(difficultyLevel(p), otherwise); }
};

}  // namespace nl
