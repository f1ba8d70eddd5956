#pragma once
// A head that turns to look at someone: a motor on the body that turns one named bone towards a
// target, as far as a neck goes, and back to where the clip has it when switched off. It writes the
// bone after the clips have, so the look wins over whatever the clip does with the head.

#include <string>

#include "platform/scene/world.h"
#include "shared/cast.h"

namespace nl {

class HeadLook : public Component {
public:
    /// Looked at while on.
    Ref<Object> target;
    /// The bone, as a path of children below this object.
    std::string bone = cast::HeadBone;
    /// How far the head turns from the neck, degrees.
    float yawLimit = 70, upLimit = 25, downLimit = 40;
    /// How fast the look comes on and goes off: a share of the way a second.
    float ease = 4;

    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }
    /// How much of the look the head has now, 0..1.
    float weight() const { return weight_; }

    void onLateFrame() override;

private:
    /// The look as a turn of the bone against its parent, within the limits.
    quat lookFrom(const Object& head) const;
    bool on_ = false;
    float weight_ = 0;
};

}  // namespace nl
