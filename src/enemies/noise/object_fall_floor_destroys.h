#pragma once
// On a trigger round something that breaks when it falls: it smashes on the floor, calls the cast
// and sends Morva straight there, lies a moment among its pieces and is gone. Some rattle once when
// the player brushes them first.

#include "platform/audio/audio.h"
#include "platform/scene/sequence.h"
#include "platform/scene/world.h"

namespace nl {

struct Collision;

class ObjectFallFloorDestroys : public Component {
public:
    /// The cast, taken from the registry at the first frame.
    Ref<Object> Buck, Bob, Morva, Grandpa;
    /// The thing that breaks.
    Required<Object> ParentObject;
    Required<Sound> ObjectLjud;
    /// It has hit the floor.
    bool touchGround = false;
    Ref<Object> GameController;
    /// The registry's noise object, taken at the first frame.
    Ref<Template> Third;
    /// Rattles once when the player touches it before it has fallen.
    bool Galler = false;

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& hit) override;

private:
    void touch(Object& other);
    void play();
    Sequence breakOnFloor();
};

}  // namespace nl
