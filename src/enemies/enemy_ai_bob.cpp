/*
 * Carries Bob's coffee break and the poisoning that can follow it. The end of a break turns a
 * poisoned cup into a running timer and a changed skin; the timer's end sets bobPoisoned, and
 * reactToOwnHits turns that into a knock-out. forgetOwnHits clears it all again.
 */
#include "enemies/enemy_ai_bob.h"

#include "enemies/coffee_check.h"
#include "gameflow/blood_screen.h"
#include "platform/navigation/navigation.h"
#include "platform/render/render.h"

namespace nl {

// Designated initialisers must follow the order in which EnemyValues declares its fields.
const EnemyValues EnemyAIBob::kValues{
    .who = Enemy::Bob,
    .patrolPoints = 16,
    .patrolDie = 32,
    .breakPoint = 4,
    .breakClip = cast::clips::Coffee,
    .breakLength = 15,
    .dieAfterBreak = 8,
    .dieAfterDrop = 17,
    .dieAfterStare = 17,
    .dieAfterCatch = 18,
    .walkClip = cast::clips::Walk,
    .standingClip = cast::clips::Idle,
    .chaseClipShare = 1.0f / 6,
    .firstSpeed = 2.3f,
    .chaseSpeed =
        {.normal = 3.8f, .easy = 2.5f, .hard = 6.5f, .extreme = 8.5f, .practice = 3.8f, .impossible = 12},
    .maskLimit = {.normal = 8, .easy = 10, .hard = 6, .extreme = 4, .practice = 8, .impossible = 0},
    .arrowClip = cast::clips::ArrowHitBob,
    .dartClip = cast::clips::DartHitTwins,
};

void EnemyAIBob::breakBegun() {
    // Wound afresh at the start of each break.
    breakTimer = values.breakLength;
    if (CoffeeHand) CoffeeHand->setActive(true);
    if (CoffeeCup) CoffeeCup->setActive(false);
}

void EnemyAIBob::putBreakAway() {
    if (CoffeeHand) CoffeeHand->setActive(false);
    if (CoffeeCup) CoffeeCup->setActive(true);
}

// He finds out what was in the cup once he has drunk it all. On Impossible he drinks it unharmed,
// and it stays poisoned.
void EnemyAIBob::breakOver() {
    // A missing cup counts as unpoisoned.
    if (!coffeeTest || !coffeeTest->Poisoned || isDifficulty(prefs(), Difficulty::Impossible)) return;
    coffeeTest->Poisoned = false;
    showSkin(BobNormal, BobPoison);
    dieTimer = 0;
    dieTimerStart = true;
}

void EnemyAIBob::countDownOwnHits() {
    if (!dieTimerStart) return;
    dieTimer += dt();
    if (dieTimer <= kPoisonWorks) return;
    dieTimerStart = false;
    dieTimer = 0;
    bobPoisoned = true;
    showSkin(BobPoison, BobNormal);
}

void EnemyAIBob::reactToOwnHits() {
    // bobPoisoned stays set after the knock-out, so ragdollSpawn is what keeps a second one from
    // starting.
    if (!bobPoisoned || ragdollSpawn) return;
    ragdollSpawn = true;
    navComponent->speed = 0;
    knockOut(KnockOut::Poison);
    huntPlayer = false;
}

void EnemyAIBob::forgetOwnHits() {
    // Once the poison has worked the skin is already normal; the swap then finds nothing to
    // replace.
    if (dieTimerStart || bobPoisoned) showSkin(BobPoison, BobNormal);
    bobPoisoned = false;
    dieTimerStart = false;
    dieTimer = 0;
}

const Template* EnemyAIBob::ragdollFor(KnockOut how) const {
    return how == KnockOut::Poison ? Ragdoll.get() : EnemyBrain::ragdollFor(how);
}

// The blow falls three and a half seconds in, and the blood on the glass with it.
Sequence EnemyAIBob::strike() {
    co_await seconds(3.5f);
    if (auto* blood = gameController->get<BloodScreen>()) blood->playerHit();
    co_await seconds(0.5f);
}

// Only slots holding `from` change, so his other materials stay, and repeating a swap does no
// harm.
void EnemyAIBob::showSkin(const Ref<Material>& from, const Ref<Material>& to) {
    if (!BobBody || !from || !to) return;
    for (MeshRenderer* r : BobBody->getAllInChildren<MeshRenderer>(true))
        for (Ref<Material>& m : r->materials)
            if (m == from) m = to;
}

}  // namespace nl
