/*
 * An endless sequence moves the platform frame by frame, judging arrival by HowFar, which the
 * physics step measures separately. The trigger zone copies the platform's pose each frame and
 * makes the player a child of the platform while he is inside.
 */
#include "house/moving_platform.h"

#include "player/mobile_fps.h"
#include "shared/names.h"

namespace nl {

void MovingPlatform::onFirstFrame() {
    if (automatic) point_number = 1;
    start(MovePlatform());
}

void MovingPlatform::onPhysicsStep() {
    if (point_number < 0 || point_number >= static_cast<int>(points.size())) return;
    HowFar = glm::distance(transform().position(), points[static_cast<std::size_t>(point_number)]);
}

void MovingPlatform::showSound(bool on) {
    if (soundHolder && soundHolder->activeSelf() != on) soundHolder->setActive(on);
}

// At a stop it turns round (once it has ever travelled) and waits; away from one it creeps toward
// it a frame at a time. A stop number other than the first two is never changed: it stays there.
Sequence MovingPlatform::MovePlatform() {
    for (;;) {
        // HowFar starts at 0, so the platform counts as arrived until a physics step has measured
        // the real distance.
        if (HowFar < kArrived) {
            // Swaps 0 and 1. HowFar still belongs to the old stop until the next physics step.
            if (FirstTime && (point_number == 0 || point_number == 1)) point_number = 1 - point_number;
            showSound(false);
            if (FirstTime)
                co_await seconds(delay_time);
            else
                co_await nextFrame();
            continue;
        }
        co_await nextFrame();
        if (HowFar < kArrived && !FirstTime) FirstTime = true;
        if (point_number < 0 || point_number >= static_cast<int>(points.size())) continue;
        const vec3 at = transform().position(), to = points[static_cast<std::size_t>(point_number)];
        const float step = speed * clock().deltaTime(), left = glm::distance(at, to);
        // Lands exactly on the stop when a step would reach it, which also avoids dividing by
        // zero. With step 0.02 and 0.05 left, it covers 0.4 of the way.
        transform().setPosition(left <= step ? to : at + (to - at) * (step / left));
        showSound(true);
    }
}

void PlatformTrigger::onCreate() {
    Player = world().find(names::Player);
}

void PlatformTrigger::onFrame() {
    if (!FollowPlatform) return;
    const Transform& p = FollowPlatform->transform();
    transform().setPose(p.position(), p.rotation());
}

bool PlatformTrigger::isPlayer(const Collider& other) const {
    return other.object().compareTag(tags::Player);
}

void PlatformTrigger::setRiding(bool riding) {
    if (!Player) return;
    Player->setParent(riding ? FollowPlatform.get() : nullptr);
    if (auto* body = Player->get<MobileFPS>()) body->underPlatform = riding;
}

void PlatformTrigger::onTriggerStay(Collider& other) {
    if (!isPlayer(other) || !FollowPlatform) return;
    // Stay repeats while he is inside; the parent check attaches him once, and again if something
    // else took him off.
    if (Player && Player->parent() != FollowPlatform.get()) setRiding(true);
}

void PlatformTrigger::onTriggerExit(Collider& other) {
    if (isPlayer(other)) setRiding(false);
}

}  // namespace nl
