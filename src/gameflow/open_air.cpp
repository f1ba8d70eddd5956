/*
 * Rewrites the world's fog distances every frame while enabled, beginning with the enabling
 * itself.
 */
#include "gameflow/open_air.h"

#include "platform/render/render.h"

namespace nl {

void OpenAir::onEnable() {
    onFrame();
}

void OpenAir::onFrame() {
    RenderSettings& r = renderSettings(world());
    r.fogStart = fogStart;
    r.fogEnd = fogEnd;
}

}  // namespace nl
