#pragma once
// On a trigger round a piece of furniture that can be knocked down: the first time it hits the floor
// it clatters and calls the cast, then lies still where it fell until the house puts it back.

#include "platform/audio/audio.h"
#include "platform/scene/sequence.h"
#include "platform/scene/world.h"

namespace nl {

struct Collision;

class ObjectsMakeSound : public Component {
public:
    /// The registry's noise object, taken at creation.
    Ref<Template> Third;
    Required<Sound> ObjectSound;
    Ref<Object> GameController;
    /// It has fallen and called; cleared when it is put back.
    bool MadeNoice = false;
    /// The piece itself: always the parent of this object.
    Ref<Object> ParentObject;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& hit) override;

private:
    void landOn(Object& ground);
    Sequence fall();
};

}  // namespace nl
