// The brain's endings: the catch and the catch lock, the turn-away while the player is held, the
// late frame (the hiding copies, the head's look, the mask stare), the close trigger, and the
// knock-outs that leave a body lying and a gone text on the screen.
#include "enemies/enemies_gone_text.h"
#include "enemies/enemy_brain.h"
#include "enemies/enemy_ragdoll_fade.h"
#include "enemies/head_look.h"
#include "gameflow/exit_check.h"
#include "gameflow/player_dead.h"
#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

constexpr float kTurnAwayRay = 5;
/// Degrees a physics step.
constexpr float kTurnAwayStep = 2;
/// The stare gives up when the watchdog has run this long.
constexpr float kStareGivesUp = 11;
/// The player who leaves the trigger with the mask still holds the stare within this.
constexpr float kStareReach = 10;
/// He waits this long after an arrow or a dart before he lies down.
constexpr float kArrowFall = 3;

void show(const Ref<Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

// ---- The catch ----

void EnemyBrain::catchPlayer() {
    playerGetCaught = true;
    attackingPlayer = true;
    start(playerCaught());
    navComponent->setStopped(true);
    // The catch lock: whoever runs later in this step finds the player taken.
    for (const Ref<EnemyBrain>& other : others)
        if (other) other->playerGetCaught = true;
    faceTowards(playerPos->transform().position());
}

Sequence EnemyBrain::playerCaught() {
    if (othersAllCatching() || hit() || !playerCaughtLastTime) co_return;
    const std::uint64_t life = life_;
    playerNear = false;
    if (prefs().getInt(prefkey::NightMare) == 0) show(playerCaptureSound, true);
    gonnaSmack = false;
    raiseWeapon();
    navComponent->speed = 0;
    show(CameraHand, true);

    setHeadLook(false);
    if (auto* stance = Player->get<PlayerControl>()) stance->StandUpNoAnim(false);
    show(AllUIsPlayer, false);
    // Holds the others still until the new day.
    for (const Ref<EnemyBrain>& other : others)
        if (other) other->getPlayer[index(values.who)] = true;
    clips().crossFade(cast::clips::Attack);
    if (auto* director = gameController->get<PlayerDead>()) raiseDeathRequest(*director);

    co_await strike();
    if (life != life_) co_return;  // a new day came first
    clips().crossFade(cast::clips::Idle);
    setHeadLook(true);
    navComponent->setStopped(true);
    rollDie(values.dieAfterCatch);
    newNav();
    isFollow = false;
}

void EnemyBrain::raiseDeathRequest(PlayerDead& director) const {
    switch (values.who) {
        case Enemy::Bob:
            director.BobKilledPlayer = true;
            break;
        case Enemy::Buck:
            director.BuckKilledPlayer = true;
            break;
        case Enemy::Morva:
            director.MorvaKilledPlayer = true;
            break;
        case Enemy::Grandpa:
        case Enemy::Count:
            director.GrandpaKilledPlayer = true;
            break;
    }
}

// Turned to the wall when he caught the player, he turns until he faces the room; so does every
// other enemy held by the lock.
void EnemyBrain::RotateWhenCaught() {
    const Transform& ray = RotateRay->transform();
    if (!physics(*this).raycast(ray.position(), ray.forward(), kTurnAwayRay)) return;
    const vec3 e = transform().euler();
    rotateTimer = (rotateTimer == 0 ? e.y : rotateTimer) + kTurnAwayStep;
    transform().setEuler(vec3(e.x, rotateTimer, e.z));
}

// ---- The late frame ----

void EnemyBrain::onLateFrame() {
    const MobileFPS& body = playerFlags();
    playerHiding = body.HidingLocker;
    playerHidingNotTouch = body.HidingSafePlace;
    playerBur = body.InBur;

    setHeadLook((isFollow || huntPlayer) && !hitByArrow && !hitByDart && !attackingPlayer &&
                !playerGetCaught && !seeDoor && !onBreak);

    quat towardsPlayer = transform().rotation();
    if (SeePlayerRotate) {
        SeePlayerRotate->transform().lookAt(Player->transform().position());
        towardsPlayer = SeePlayerRotate->transform().rotation();
    }
    if (PlayerHavingMask && !isFollow && gonnaSmack) stareDownMask(towardsPlayer);
    if (!PlayerNear || !PlayerHavingMask || isFollow) MaskTimer = 0;

    const bool onPlayer = target == player.get() && !isFollow;
    if ((!gonnaSmack || moving || safeTimer > kStareGivesUp) && MaskTimer > 0 && onPlayer) {
        rollDie(values.dieAfterStare);
        newNav();
    }
}

// The mask keeps him from seeing the player, but not from standing in front of him and staring until
// the player lets go of it.
void EnemyBrain::stareDownMask(quat towardsPlayer) {
    target = player;
    hearObject = false;
    navComponent->speed = 0;
    towardsPlayer.x = 0;
    towardsPlayer.z = 0;
    transform().setRotation(towardsPlayer);
    clips().crossFade(cast::clips::Idle);
    if (PlayerNear) MaskTimer += dt();

    auto onPlayer = [&] { return target == player.get() && !isFollow; };
    if (MaskTimer >= seeWyvessaMaskToLong && PlayerNear) {
        if (auto* hub = gameController->get<InteractInventory>()) hub->InventoryCheck();
        gonnaSmack = false;
        if (onPlayer()) {
            rollDie(values.dieAfterDrop);
            newNav();
        }
    }
    if (!PlayerNear || safeTimer > kStareGivesUp) {
        MaskTimer = 0;
        if (onPlayer() && safeTimer > kStareGivesUp) {
            rollDie(values.dieAfterStare);
            newNav();
        }
    }
}

void EnemyBrain::setHeadLook(bool on) {
    if (on == headOn_) return;
    headOn_ = on;
    if (auto* head = animationHolder->getInChildren<HeadLook>(true)) head->setOn(on);
}

// ---- The close trigger ----

void EnemyBrain::onTriggerStay(Collider& other) {
    if (shotDown()) return;
    if (!other.object().compareTag(tags::Player) || playerHiding || playerHidingNotTouch) return;
    if (!gonnaSmack) faceTowards(player->transform().position());
    playerNear = true;
    target = player;
    gonnaSmack = true;
}

void EnemyBrain::onTriggerExit(Collider& other) {
    if (!other.object().compareTag(tags::Player)) return;
    if (!PlayerHavingMask || distance > kStareReach) gonnaSmack = false;
}

// ---- Knock-outs ----

const Template* EnemyBrain::ragdollFor(KnockOut) const {
    return forceRagdoll.get();
}

// A knock-out by arrow or dart lasts half as long, and its text says so: one level up from the
// gun's. Practice shows none.
Object* EnemyBrain::goneTextFor(KnockOut how) const {
    const int lv = level();
    if (lv < 0 || lv > 5 || lv == static_cast<int>(Difficulty::Practice)) return nullptr;
    const auto i = static_cast<std::size_t>(lv);
    switch (how) {
        case KnockOut::Gun:
            return goneShotText[i].get();
        case KnockOut::Arrow: {
            // The shot text of the level above; above Impossible's, the plain one.
            if (lv == static_cast<int>(Difficulty::Impossible)) return goneText[i].get();
            constexpr ByDifficulty<int> levelAbove{
                .normal = 2, .easy = 0, .hard = 3, .extreme = 5, .practice = -1, .impossible = -1};
            return goneShotText[static_cast<std::size_t>(levelAbove.at(lv, -1))].get();
        }
        case KnockOut::Poison:
            return lv == static_cast<int>(Difficulty::Impossible) ? nullptr : goneText[i].get();
    }
    return nullptr;
}

void EnemyBrain::knockOut(KnockOut how) {
    if (const Template* body = ragdollFor(how)) {
        Object& lying = world().place(*body, transform().position(), transform().rotation());
        // An arrow or a dart lays him down where he stands, and for half as long.
        if (auto* fade = lying.get<EnemyRagdollFade>()) fade->NotForced = how == KnockOut::Arrow;
    }
    animationHolder->setActive(false);
    if (Object* text = goneTextFor(how)) {
        text->setActive(true);
        if (auto* shown = text->get<EnemiesGoneText>()) shown->textOnOff = true;
    }
}

void EnemyBrain::knockOutByArrow(const char* clip) {
    navComponent->setStopped(true);
    if (ragdollSpawn) return;
    ragdollSpawn = true;
    navComponent->speed = 0;
    clips().crossFade(clip);
    start(arrowed());
    huntPlayer = false;
}

Sequence EnemyBrain::arrowed() {
    const std::uint64_t life = life_;
    co_await seconds(kArrowFall);
    if (life != life_) co_return;  // whole again before he fell
    // On his way out the player leaves him swaying on his feet.
    if (auto* exit = gameController->get<ExitCheck>(); exit && exit->EscapeStarted) co_return;
    knockOut(KnockOut::Arrow);
}

}  // namespace nl
