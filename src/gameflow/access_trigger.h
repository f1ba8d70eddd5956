#pragma once
// The roof beyond the roof door, where the roof is to be walked on: stepping out there without the
// three treasures, he is told he cannot leave yet; standing there with them, he is away over the
// parapet and the roof's ending begins.

#include "platform/scene/world.h"

namespace nl {

class InteractInventory;

class AccessTrigger : public Component {
public:
    /// The hub, found at creation on the game controller, which is found by its name.
    Ref<InteractInventory> iv;
    Ref<Object> GameController;
    /// Which way out the zone belongs to; only the roof's acts.
    bool Roof = false, Entrance = false, Cellar = false;
    /// Set at the first frame: the roof may be walked on ("RoofAccess" 1) and this is the roof's.
    bool AccessOn = false;

    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    /// The roof door has been opened on to the roof.
    bool roofDoorOpen() const;
    bool enoughItems() const;
};

}  // namespace nl
