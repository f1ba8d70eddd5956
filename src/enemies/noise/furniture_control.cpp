#include "enemies/noise/furniture_control.h"

#include "enemies/noise/objects_make_sound.h"
#include "platform/physics/physics.h"
#include "player/hub/follow.h"

namespace nl {

namespace {

/// Seconds from the first report to the tidying; reports meanwhile do not put it off.
constexpr float kTidyAfter = 15;

}  // namespace

void FurnitureControl::onFirstFrame() {
    if (!noice.empty()) return;
    for (Object* piece : pieces())
        for (ObjectsMakeSound* trigger : piece->getAllInChildren<ObjectsMakeSound>(true))
            noice.emplace_back(trigger);
}

void FurnitureControl::onFrame() {
    if (!FoundGameObject) return;
    FixTimer += clock().deltaTime();
    if (FixTimer <= kTidyAfter) return;
    putBack();
    FixTimer = 0;
    FoundGameObject = false;
}

// A piece that never fell is set to its place as well: it costs nothing and it is where it stood.
void FurnitureControl::putBack() {
    for (Object* piece : pieces()) {
        if (auto* stood = piece->get<ObjectMoveCheck>())
            piece->transform().setPose(stood->OldPos, stood->OldRot);
        if (auto* body = piece->get<RigidBody>()) body->setKinematic(true);
        if (auto* shape = piece->get<Collider>()) shape->setEnabled(true);
    }
    for (const Ref<ObjectsMakeSound>& trigger : noice)
        if (trigger) trigger->MadeNoice = false;
}

std::vector<Object*> FurnitureControl::pieces() const {
    std::vector<Object*> out;
    for (const Ref<Object>* piece : {&BeetlePainting, &BottleTable, &BottleKitchen, &BuckHead, &BobHead,
                                     &BuckPainting, &Chair, &BobPainting, &MorvaPainting})
        if (*piece) out.push_back(piece->get());
    return out;
}

}  // namespace nl
