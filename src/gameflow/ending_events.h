#pragma once
// What the marks on the endings' clips call, on the brothers' bodies: Bob's blow that puts Buck on
// the ground, Buck's slap and his baton's current, and the stop that holds a clip's last pose.

#include "platform/scene/sequence.h"
#include "platform/scene/world.h"

namespace nl {

class Animation;
class Image;
class Sound;

/// On Bob's body: the blow that fells Buck lays Buck's own body where he falls.
class BobHitsBuck : public Component {
public:
    Ref<Template> BuckRagdoll;
    Ref<Object> Buck;
    /// Where Buck's body lies.
    Ref<Object> BuckSP;
    Ref<Sound> Hit;

    void bobHitBuck();
    /// The same blow landing on the player.
    void bobHitPlayer();
    void onClipEvent(std::string_view mark) override;
};

/// On Buck's body: his slap, and the current his baton sends into Bob.
class HitBob : public Component {
public:
    Ref<Sound> slap;
    Ref<Object> Electric;
    static constexpr float kSparkSeconds = 2;

    void HitsBob();
    void StunBob();
    void onClipEvent(std::string_view mark) override;

private:
    Sequence Disappear(Ref<Object> evil, float howlong);
};

/// Holds a body in its last pose: a while after the clip's mark, its clips (and another body's)
/// stop.
class EndComponent : public Component {
public:
    Ref<Animation> AnimationStop1, AnimationStop2;
    float FirstStop = 0, SecondStop = 0;

    void EndAnim();
    void EndAnim2();
    void onClipEvent(std::string_view mark) override;

private:
    Sequence SecondEnd(float Second);
};

/// Words written on an image, that come and go as the image fades.
class FadesWithImage : public Component {
public:
    Ref<Image> image;

    void onFrame() override;
};

}  // namespace nl
