#pragma once
// The zone across the player's bedroom doorway. The house sleeps until he first steps through it:
// then the people who hunt him and the spider wake, once for the night. Later days are woken by the
// day reset itself.

#include "platform/scene/world.h"

namespace nl {

class NewDayTrigger : public Component {
public:
    /// The zone has woken the house, and does nothing more.
    bool HasTouchPlayer = false;
    /// The people of the house; one who is not in it stays empty.
    Ref<Object> Morva, Grandpa, Bob, Buck;
    /// The spider's brain; her walking is left as it is.
    Ref<Component> MomSpider;

    void onTriggerEnter(Collider& other) override;

private:
    static void wake(Object& enemy);
};

}  // namespace nl
