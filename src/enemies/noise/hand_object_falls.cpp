/*
 * Turns each contact of a dropped thing into a knock, a splash or a reset, chosen by the tag of
 * what it touched. Trigger and collision contacts both end in landOn, which works with three flags
 * that nothing here clears again: noSound, noicePlayed and dropWater.
 */
#include "enemies/noise/hand_object_falls.h"

#include "enemies/enemies_finding.h"
#include "enemies/noise/hearing_control.h"
#include "platform/physics/physics.h"
#include "shared/cast.h"
#include "shared/names.h"

namespace nl {

void HandObjectFalls::onCreate() {
    GameController = world().find(names::GameController);
    if (auto* registry = GameController ? GameController->get<EnemiesFinding>() : nullptr) {
        Third = registry->TempNavThird;
        objectResetPos = registry->GameResetPos;
        waterSplash = registry->waterSound;
    }
    if (!ParentObject) ParentObject = object().parent();
}

void HandObjectFalls::onTriggerEnter(Collider& other) {
    landOn(other.object());
}

void HandObjectFalls::onCollisionEnter(const Collision& hit) {
    landOn(hit.object());
}

void HandObjectFalls::landOn(Object& ground) {
    // Gravel counts from then on: after gravel, water gives no splash, and because dropWater then
    // stays false, later floors still knock.
    if (ground.compareTag(tags::Gravel)) noSound = true;
    if (ground.compareTag(tags::Floor) && !dropWater)
        knockOnFloor();
    else if (ground.compareTag(tags::Water) && !noSound && !dropWater)
        splash();
    if (ground.compareTag(cast::noise::ResetFloorTag)) putBackInside();
}

// Every bounce knocks; only the first calls anyone, or a thing kicked about would keep the house
// running to it.
void HandObjectFalls::knockOnFloor() {
    if (auto* source = get<AudioSource>(); source && ObjectLjud) source->playOneShot(ObjectLjud);
    // Tested before the flag is set, so a landing without a template or a parent does not use up
    // the one call.
    if (noicePlayed || !Third || !ParentObject) return;
    noicePlayed = true;
    const Transform& at = ParentObject->transform();
    if (HearingControl* placed = noise::clearAndPlace(world(), *Third, at.position(), at.rotation()))
        if (FourthHear) placed->grandpaHear = true;
    noise::placeSpiderMarker(world(), MomSpiderSound.get(), at.position(), at.rotation());
}

void HandObjectFalls::splash() {
    if (auto* source = get<AudioSource>(); source && waterSplash) source->playOneShot(waterSplash);
    dropWater = true;
}

// Only the position changes; a call already made or a silence from water stays in force.
void HandObjectFalls::putBackInside() {
    if (ParentObject && objectResetPos)
        ParentObject->transform().setPosition(objectResetPos->transform().position());
}

}  // namespace nl
