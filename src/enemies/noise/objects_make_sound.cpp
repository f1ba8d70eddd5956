/*
 * Turns the first touch of the floor, by trigger or by solid collision, into a single noise. Both
 * callbacks meet in landOn(), where MadeNoice lets one fall() through until the flag is cleared
 * elsewhere. fall() then runs over many frames: the noise object, the clatter, the settling time,
 * and last the freezing of the parent.
 */
#include "enemies/noise/objects_make_sound.h"

#include "enemies/enemies_finding.h"
#include "enemies/noise/furniture_control.h"
#include "enemies/noise/hearing_control.h"
#include "platform/physics/physics.h"
#include "shared/difficulty.h"
#include "shared/names.h"

namespace nl {

namespace {

/// Seconds a fallen piece rolls before it lies still.
constexpr float kSettle = 5;

}  // namespace

void ObjectsMakeSound::onCreate() {
    GameController = world().find(names::GameController);
    // Without a controller or its registry Third stays empty, and fall() goes straight to the
    // clatter.
    if (auto* registry = GameController ? GameController->get<EnemiesFinding>() : nullptr)
        Third = registry->TempNavThird;
    ParentObject = object().parent();
}

void ObjectsMakeSound::onTriggerEnter(Collider& other) {
    landOn(other.object());
}

void ObjectsMakeSound::onCollisionEnter(const Collision& hit) {
    landOn(hit.object());
}

void ObjectsMakeSound::landOn(Object& ground) {
    if (!ground.compareTag(tags::Floor) || MadeNoice) return;
    // Set before the sequence starts, so a second contact from the same landing is turned away.
    MadeNoice = true;
    start(fall());
}

Sequence ObjectsMakeSound::fall() {
    if (Third) {
        const Transform& at = transform();
        Sequence calling = noise::replaceGracefully(&world(), Third, at.position(), at.rotation());
        co_await std::move(calling);
    }
    if (auto* source = get<AudioSource>()) source->playOneShot(ObjectSound);
    if (auto* own = get<Collider>()) own->setEnabled(true);
    co_await seconds(kSettle);
    if (ParentObject) {
        // Made kinematic before its collider goes: a body still under gravity would sink through
        // the floor without one.
        if (auto* body = ParentObject->get<RigidBody>()) body->setKinematic(true);
        if (auto* shape = ParentObject->get<Collider>()) shape->setEnabled(false);
    }
    // On Practice nobody need come for the house to tidy itself.
    if (isDifficulty(prefs(), Difficulty::Practice) && GameController)
        if (auto* tidy = GameController->get<FurnitureControl>()) tidy->FoundGameObject = true;
}

}  // namespace nl
