#include "house/pump_lock.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "player/hub/socket_cases.h"
#include "player/interact_inventory.h"

namespace nl {

void PumpButton::onPointerDown(const PointerEvent&) {
    isTouching = true;
    if (iv) iv->PressPump = true;
}

void PumpButton::onPointerUp(const PointerEvent&) {
    isTouching = false;
    if (iv) iv->PressPump = false;
}

namespace {

quat aboutUp(float degrees) {
    return glm::angleAxis(glm::radians(degrees), vec3(0, 1, 0));
}

}  // namespace

bool pumpLockOpen(quat rotation) {
    // The same turn either way round: a rotation and its negative are one.
    return std::abs(glm::dot(rotation, aboutUp(PumpHandle::kOpenDegrees))) > 0.999999f;
}

void PumpHandle::pumping() {
    if (auto* squeal = get<AudioSource>()) squeal->play();
    Object* lock = world().findAny(socketclips::RoofBoxLock);
    if (!lock) return;
    Transform& t = lock->transform();
    if (pumpLockOpen(t.localRotation())) {
        // The hood goes with a clank from the lock, once.
        if (pump3 && pump3->activeSelf())
            if (auto* clank = lock->get<AudioSource>()) clank->play();
        if (pump3) pump3->setActive(false);
        return;
    }
    t.setLocalRotation(t.localRotation() * aboutUp(kStrokeDegrees));
}

void PumpHandle::onClipEvent(std::string_view event) {
    if (event == socketclips::Pumping) pumping();
}

}  // namespace nl
