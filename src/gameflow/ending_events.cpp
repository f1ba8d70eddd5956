/*
 * Clip marks arrive by name in onClipEvent(), which picks the method to run; effects that must end
 * later go on in a sequence. FadesWithImage needs no mark and follows its image every frame.
 */
#include "gameflow/ending_events.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/ui/ui.h"
#include "shared/endings.h"

namespace nl {

namespace {

void playOnce(const Component& on, const Ref<Sound>& clip) {
    if (!clip) return;
    if (auto* source = on.get<AudioSource>()) source->playOneShot(clip);
}

}  // namespace

void BobHitsBuck::bobHitBuck() {
    // With the template or the spot unset no body is laid, but Buck is still hidden.
    if (BuckRagdoll && BuckSP)
        world().place(*BuckRagdoll, BuckSP->transform().position(), BuckSP->transform().rotation());
    if (Buck) Buck->setActive(false);
    playOnce(*this, Hit);
}

void BobHitsBuck::bobHitPlayer() {
    playOnce(*this, Hit);
}

void BobHitsBuck::onClipEvent(std::string_view mark) {
    if (mark == endings::BobHitsBuckMark) bobHitBuck();
}

void HitBob::HitsBob() {
    playOnce(*this, slap);
}

void HitBob::StunBob() {
    if (!Electric) return;
    Electric->setActive(true);
    start(Disappear(Electric, kSparkSeconds));
}

// Takes its own Ref, since it outlives the call that started it, and tests it again after the
// wait.
Sequence HitBob::Disappear(Ref<Object> evil, float howlong) {
    co_await seconds(howlong);
    if (evil) evil->setActive(false);
}

void HitBob::onClipEvent(std::string_view mark) {
    if (mark == endings::HitsBobMark)
        HitsBob();
    else if (mark == endings::StunBobMark)
        StunBob();
}

void EndComponent::EndAnim() {
    start(SecondEnd(FirstStop));
}

void EndComponent::EndAnim2() {
    start(SecondEnd(SecondStop));
}

// The wait counts from the mark, not from the clip's start, and either animation may be unset.
Sequence EndComponent::SecondEnd(float Second) {
    co_await seconds(Second);
    if (AnimationStop1) AnimationStop1->stop();
    if (AnimationStop2) AnimationStop2->stop();
}

void EndComponent::onClipEvent(std::string_view mark) {
    if (mark == endings::EndAnimMark)
        EndAnim();
    else if (mark == endings::EndAnim2Mark)
        EndAnim2();
}

void FadesWithImage::onFrame() {
    auto* words = get<Text>();
    if (!words || !image || image->color.a <= 0) return;
    // Dividing by the image's own alpha leaves just the fade: an image of alpha 0.5 displayed at
    // 0.25 gives words at 0.5. The test above keeps a zero alpha out of the division.
    words->color.a = image->displayedAlpha() / image->color.a;
}

}  // namespace nl
