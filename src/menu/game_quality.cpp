#include "menu/game_quality.h"

#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

// The stored choice, as the menu's toggles number it, and the drawing level each one picks.
struct QualityChoice {
    int stored;
    int level;
};
constexpr QualityChoice kQualities[] = {{0, 1}, {1, 0}, {2, 2}};  // Medium, Low, High

}  // namespace

void GameQuality::onFrame() {
    // Any other stored number leaves the level as it is. Setting the level it already has costs
    // nothing, so doing this every frame is free.
    const int stored = prefs().getInt(prefkey::GraphSettings);
    for (const QualityChoice& q : kQualities)
        if (stored == q.stored) renderSettings(world()).setQualityLevel(q.level);
}

}  // namespace nl
