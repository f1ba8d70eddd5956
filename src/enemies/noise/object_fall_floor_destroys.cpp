#include "enemies/noise/object_fall_floor_destroys.h"

#include <string>

#include "enemies/enemies_finding.h"
#include "enemies/noise/hearing_control.h"
#include "platform/physics/physics.h"
#include "shared/names.h"

namespace nl {

namespace {

/// Seconds it lies whole where it broke, then as pieces nobody can take, before it is gone.
constexpr float kLieWhole = 3, kLieBroken = 10;

}  // namespace

void ObjectFallFloorDestroys::onFirstFrame() {
    GameController = world().find(names::GameController);
    if (auto* registry = GameController ? GameController->get<EnemiesFinding>() : nullptr) {
        Buck = registry->enemy(Enemy::Buck);
        Bob = registry->enemy(Enemy::Bob);
        Morva = registry->enemy(Enemy::Morva);
        Grandpa = registry->enemy(Enemy::Grandpa);
        Third = registry->TempNavThird;
    }
}

void ObjectFallFloorDestroys::onTriggerEnter(Collider& other) {
    touch(other.object());
}

void ObjectFallFloorDestroys::onCollisionEnter(const Collision& hit) {
    touch(hit.object());
}

void ObjectFallFloorDestroys::touch(Object& other) {
    if (other.compareTag(tags::Floor)) {
        if (touchGround) return;
        touchGround = true;
        start(breakOnFloor());
    } else if (Galler && other.compareTag(tags::Player) && !touchGround) {
        play();
        Galler = false;
    }
}

void ObjectFallFloorDestroys::play() {
    if (auto* source = get<AudioSource>()) source->playOneShot(ObjectLjud);
}

Sequence ObjectFallFloorDestroys::breakOnFloor() {
    // Morva hears a thing break wherever she is, even when the noise object does not reach her.
    noise::sendDirectly(Morva.get());
    play();
    if (Third) {
        const Transform& at = transform();
        Sequence calling = noise::replaceGracefully(&world(), Third, at.position(), at.rotation());
        co_await std::move(calling);
    }
    if (auto* own = get<Collider>()) own->setEnabled(false);
    co_await seconds(kLieWhole);
    // Renamed, so that the hand no longer knows it for a thing to take.
    if (auto* shape = ParentObject->get<Collider>()) shape->setEnabled(false);
    if (auto* body = ParentObject->get<RigidBody>()) body->setKinematic(true);
    ParentObject->setName(ParentObject->name() + "(Clone)");
    co_await seconds(kLieBroken);
    world().destroy(*ParentObject);
}

}  // namespace nl
