#include "enemies/enemy_ai_buck.h"

#include "enemies/enemies_sound.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"

namespace nl {

const EnemyValues EnemyAIBuck::kValues{
    .who = Enemy::Buck,
    .patrolPoints = 16,
    .patrolDie = 32,
    .breakPoint = 3,
    .breakClip = cast::clips::Seat,
    .breakLength = 15,
    .dieAfterBreak = 6,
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
    .arrowClip = cast::clips::ArrowHitBuck,
    .dartClip = cast::clips::DartHitTwins,
};

// On his seat, turned the way it faces. He winds no clock as he sits down: his break lasts what the
// last one's end left on it, the scene's for the first.
void EnemyAIBuck::sitDown() {
    if (!buckShitPosition) return EnemyBrain::sitDown();
    transform().setPose(buckShitPosition->transform().position(), buckShitPosition->transform().rotation());
}

void EnemyAIBuck::breakOver() {
    if (ToiletSound) ToiletSound->play();
}

void EnemyAIBuck::sayAtSearchEnd() {
    auto* voice = eye->get<EnemiesSound>();
    if (!voice) return;
    if (playerBur)
        voice->BuckBur();
    else
        voice->startSound();
}

void EnemyAIBuck::raiseWeapon() {
    if (baton) baton->color = kBatonLive;
}

// The current comes on the baton a second in, reaches the player a second and a half later and is
// off again after a second and a bit. The spark stays on the baton.
Sequence EnemyAIBuck::strike() {
    co_await seconds(1.0f);
    if (ElectricOnBaton) ElectricOnBaton->setActive(true);
    co_await seconds(0.3f);
    co_await seconds(1.2f);
    if (ElectricPlayer) ElectricPlayer->setActive(true);
    co_await seconds(1.3f);
    if (ElectricPlayer) ElectricPlayer->setActive(false);
    if (baton) baton->color = kBatonDead;
}

}  // namespace nl
