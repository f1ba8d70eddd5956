#pragma once
// Blood over the whole screen: a "stuck" overlay when something clings to the player, a "hit"
// overlay when he is struck. Each shows at once at full strength, holds, then fades away.

#include "platform/scene/sequence.h"
#include "platform/ui/ui.h"

namespace nl {

class BloodScreen : public Component {
public:
    /// The "stuck" overlay and the "hit" overlay.
    Required<Image> bloodScreen, bloodScreenHit;
    /// The objects that show them.
    Required<Object> bloodScreenTexture, bloodScreenHitTexture;
    /// The overlay is fading out.
    bool bloodON = false, bloodHitON = false;

    static constexpr float kStuckHold = 3, kHitHold = 4.5f;
    /// A hit from the old man shows a moment after his swing, and holds less.
    static constexpr float kGrandpaDelay = 0.7f, kGrandpaHold = 3;
    static constexpr float kStuckFade = 1.2f, kHitFade = 0.8f;
    /// Below this the overlay is taken away.
    static constexpr float kGone = 0.1f;

    void onFrame() override;
    virtual void playerStuck();
    virtual void playerHit();
    virtual Sequence stuckTimer();
    virtual Sequence hitTimer();
    virtual Sequence hitGrandpaTimer();

private:
    static void fadeOut(bool& fading, Image& overlay, Object& shown, float seconds);
};

}  // namespace nl
