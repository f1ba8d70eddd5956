#pragma once
// The roof box's lock, turned by the pump: while the pump button is held the handle strokes, and
// each stroke turns the lock a little further, until it stands open.

#include "platform/scene/world.h"

namespace nl {

class InteractInventory;

/// The on-screen pump button: held, the hub knows it is held; lifted, it knows that at once.
class PumpButton : public Component {
public:
    bool isTouching = false;
    Ref<InteractInventory> iv;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
};

/// On the placed pump handle, which hears its clip's stroke.
class PumpHandle : public Component {
public:
    /// What bars the box: it goes once the lock stands open.
    Ref<Object> pump3;
    /// Each stroke of the handle, with its squeal if it has a voice; the clip calls it.
    void pumping();
    void onClipEvent(std::string_view event) override;

    /// The lock opens at this turn, a stroke's worth at a time.
    static constexpr float kOpenDegrees = 92;
    static constexpr float kStrokeDegrees = 4;
};

/// Whether a lock turned `rotation` stands at the open turn.
bool pumpLockOpen(quat rotation);

}  // namespace nl
