// The director's frame and the seven deaths. Each death begins with one of three freezes, leaves the
// player's body lying once, and ends in the day reset (day_reset.cpp).
#include "gameflow/player_dead.h"

#include "enemies/enemy_brain.h"
#include "enemies/enemy_restart.h"
#include "enemies/mom_spider.h"
#include "gameflow/blood_screen.h"
#include "platform/animation/animation.h"
#include "platform/render/render.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "player/player_footstep.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {

using Change = LifeLineSystem::Change;

// ---- The frame ----

void PlayerDead::onFirstFrame() {
    if (MomSpider) MomSpiderSpawn = MomSpider->transform().position();
}

void PlayerDead::onFrame() {
    // A house that has not given the director its player keeps the requests for him.
    if (!Player) return;
    if (LookingAtGrandpa || LookingAtMorva) LookAtGrandparents();

    // In this order; requests raised together all begin their deaths in this frame.
    auto begin = [this](bool& request, Sequence (PlayerDead::*death)()) {
        if (!request) return;
        start((this->*death)());
        request = false;
    };
    begin(MorvaKilledPlayer, &PlayerDead::MorvaJumpscare);
    begin(GrandpaKilledPlayer, &PlayerDead::GrandpaJumpscare);
    begin(BuckKilledPlayer, &PlayerDead::BuckJumpscare);
    begin(BobKilledPlayer, &PlayerDead::BobJumpscare);
    begin(PlayerGotExploded, &PlayerDead::PlayerExplode);
    begin(PlayerDamaged, &PlayerDead::DeadDamage);
    begin(MomAte, &PlayerDead::MomEat);

    zoom(clock().deltaTime());
}

void PlayerDead::zoom(float dt) {
    if (!startFOV) return;
    auto* camera = MainCamera->get<Camera>();
    if (!camera) return;
    if (camera->fieldOfView <= kZoomedIn) {
        startFOV = false;
        stopFOV = true;
    } else if (!stopFOV) {
        camera->fieldOfView -= kZoomSpeed * dt;
    }
}

// The view is dragged round to whoever has the player, the old man first.
void PlayerDead::LookAtGrandparents() {
    Transform& view = MainCamera->transform();
    auto turnTo = [&](const Ref<Object>& eye) {
        if (!eye) return;
        const vec3 towards = eye->transform().position() - view.position();
        if (glm::length(towards) < 1e-4f) return;
        const float most = glm::degrees(kTurnSpeed * clock().deltaTime());
        view.setRotation(rotateTowards(lookRotation(view.forward()), lookRotation(towards), most));
    };
    if (LookingAtGrandpa) turnTo(grandpaEye);
    if (LookingAtMorva) turnTo(morvaEye);
}

// ---- The deaths ----

Sequence PlayerDead::MorvaJumpscare() {
    catchFreeze(Catch::Morva);
    const EnemyBrain* morva = brain(Enemy::Morva);
    if (morva && morva->playerCaughtLastTime) {
        co_await seconds(0.8f);
        if (auto* camera = MainCamera->get<Camera>()) camera->fieldOfView = normalFieldOfView;
        leaveBody(*Player, Change::Jumpscare);
    }
    co_await seconds(3);
    endDeath(false);
}

Sequence PlayerDead::GrandpaJumpscare() {
    catchFreeze(Catch::Grandpa);
    co_await seconds(0.8f);
    if (auto* camera = MainCamera->get<Camera>()) camera->fieldOfView = normalFieldOfView;
    // What he struck with: the crowbar hurts most; a shotgun game hurts less when he has lost it.
    Change blow = Change::Jumpscare;
    if (const GrandpaHands* hands = grandpaHands()) {
        if (hands->haveCrowbar())
            blow = Change::Explode;
        else if (prefs().getInt(prefkey::GrampsShotgun) != 0 && !hands->haveShotgun())
            blow = Change::Hand;
    }
    // He lets the player drop what he holds only as he falls.
    if (!ragdollSpawned) {
        leaveBody(*Player, blow);
        iv->InventoryCheck();
    }
    co_await seconds(3);
    endDeath(false);
}

Sequence PlayerDead::BuckJumpscare() {
    catchFreeze(Catch::Plain);
    co_await seconds(3.6f);
    hide(ElectricOnPlayer);
    hide(PlayerOnBuck);
    leaveBody(PlayerRagdollOnBuck ? *PlayerRagdollOnBuck : *Player, Change::Jumpscare);
    co_await seconds(0.3f);
    hide(ElectricOnBaton);
    co_await seconds(2.7f);
    endDeath(false);
}

Sequence PlayerDead::BobJumpscare() {
    catchFreeze(Catch::Plain);
    co_await seconds(3.5f);
    hide(PlayerOnBob);
    leaveBody(PlayerRagdollOnBob ? *PlayerRagdollOnBob : *Player, Change::Jumpscare);
    co_await seconds(3);
    endDeath(false);
}

Sequence PlayerDead::PlayerExplode() {
    blastFreeze(Blast::Explosion);
    hurt(Change::Explode);
    leaveBody(*Player, std::nullopt);
    co_await seconds(3);
    endDeath(true);
}

Sequence PlayerDead::DeadDamage() {
    blastFreeze(Blast::Damage);
    hurt(Change::Jumpscare);
    leaveBody(*Player, std::nullopt);
    co_await seconds(4);
    endDeath(true);
}

// The spider leaves no body: she has it. The screen goes black on her, then the new day comes.
Sequence PlayerDead::MomEat() {
    spiderFreeze();
    co_await seconds(4.52f);
    BlackScreen->crossFadeAlpha(1, 0.5f);
    co_await seconds(1);
    BlackScreen->object().setActive(true);
    hurt(Change::Jumpscare);
    hearing(true);
    co_await seconds(1.5f);
    start(ResetDay());
    co_await seconds(1);
    hide(spiderPlayerHead);
}

// ---- The freezes ----

void PlayerDead::catchFreeze(Catch how) {
    if (nl::MomSpider* mom = spider()) mom->PlayerDied = true;
    fps().ResetRotation();
    if (how == Catch::Morva) LookingAtMorva = true;
    if (how == Catch::Grandpa) LookingAtGrandpa = true;
    fps().isAllowedToMove = false;
    for (Enemy e : kCast)
        if (EnemyBrain* b = brain(e)) forgetThePlayer(*b);
    if (how != Catch::Plain) LookAtGrandparents();
    stillThePlayer(how != Catch::Grandpa);
    playStingOnce(how == Catch::Morva);
}

void PlayerDead::blastFreeze(Blast how) {
    if (nl::MomSpider* mom = spider()) mom->PlayerDied = true;
    fps().ResetRotation();
    if (auto* blood = get<BloodScreen>()) blood->playerHit();
    holdEveryone();
    if (PlayerControl* s = stance()) s->StandUpNoAnim(false);
    fps().isAllowedToMove = false;
    for (Enemy e : kCast) {
        // The old man's mind is his own after a fall or a ghost: only an explosion clears it.
        if (how == Blast::Damage && e == Enemy::Grandpa) continue;
        if (EnemyBrain* b = brain(e)) forgetThePlayer(*b);
    }
    stillThePlayer(true);
}

void PlayerDead::spiderFreeze() {
    fps().ResetRotation();
    holdEveryone();
    if (PlayerControl* s = stance()) s->StandUpNoAnim(false);
    fps().isAllowedToMove = false;
    if (EnemyBrain* morva = brain(Enemy::Morva)) forgetThePlayer(*morva);
    if (EnemyBrain* buck = brain(Enemy::Buck)) buck->seePlayer = false;
    // He is taken as he stands: his steps are not stopped.
    if (PlayerFootstep* feet = footsteps()) feet->playerDead = true;
    PlayerAllUIs->setActive(false);
    iv->CantInteract = true;
    iv->InventoryCheck();
    fps().setEnabled(false);
    bringBackTheKnockedOut();
}

// The player stops where he is, loses his controls and, unless the old man holds on to him, what he
// has in his hand.
void PlayerDead::stillThePlayer(bool dropHeld) {
    if (PlayerFootstep* feet = footsteps()) {
        feet->stopWalking();
        feet->playerDead = true;
    }
    PlayerAllUIs->setActive(false);
    iv->CantInteract = true;
    if (dropHeld) iv->InventoryCheck();
    fps().setEnabled(false);
    bringBackTheKnockedOut();
}

void PlayerDead::forgetThePlayer(EnemyBrain& who) {
    who.seePlayer = false;
    who.isFollow = false;
    who.huntPlayer = false;
}

// The catch lock on all of them: nobody else may take the player now.
void PlayerDead::holdEveryone() {
    for (Enemy e : kCast)
        if (EnemyBrain* b = brain(e)) b->playerGetCaught = true;
}

void PlayerDead::bringBackTheKnockedOut() {
    for (Enemy e : kCast)
        if (const EnemyBrain* b = brain(e); b && b->ragdollSpawn) {
            if (EnemyRestart* r = respawn()) r->PlayerDead = true;
            return;
        }
}

void PlayerDead::playStingOnce(bool morvasHit) {
    if (soundPlayed) return;
    soundPlayed = true;
    if (morvasHit && SoundHolder && morvaHitSound) SoundHolder->playOneShot(morvaHitSound, kMorvaHitVolume);
    if (prefs().getInt(prefkey::NightMare) == 1 && NightmareJumpscareHolder && NightmareJumpscare)
        NightmareJumpscareHolder->playOneShot(NightmareJumpscare);
}

void PlayerDead::leaveBody(const Object& at, std::optional<Change> blow) {
    if (ragdollSpawned) return;
    hearing(false);
    if (blow) hurt(*blow);
    if (newRagdoll) world().place(*newRagdoll, at.transform().position(), at.transform().rotation());
    ragdollSpawned = true;
}

void PlayerDead::hurt(Change c) {
    LifeLineSystem& life = lifeLine();
    switch (c) {
        case Change::Hand:
            life.HandDamage();
            break;
        case Change::Explode:
            life.Explode();
            break;
        case Change::Jumpscare:
        case Change::Fall:
        case Change::Bandage:
            life.Jumpscare();
            break;
    }
}

void PlayerDead::endDeath(bool blast) {
    MorvaKilledPlayer = GrandpaKilledPlayer = BuckKilledPlayer = BobKilledPlayer = false;
    if (blast) PlayerGotExploded = false;
    start(ResetDay());
}

void PlayerDead::hearing(bool on) {
    if (auto* ears = MainCamera->get<AudioListener>()) ears->setEnabled(on);
}

void PlayerDead::hide(const Ref<Object>& o) {
    if (o) o->setActive(false);
}

// ---- Who is who ----

EnemyBrain* PlayerDead::brain(Enemy e) const {
    return enemies[index(e)].get();
}

MobileFPS& PlayerDead::fps() const {
    return *Player->get<MobileFPS>();
}

PlayerControl* PlayerDead::stance() const {
    return Player->get<PlayerControl>();
}

PlayerFootstep* PlayerDead::footsteps() const {
    return CameraAnim->object().get<PlayerFootstep>();
}

LifeLineSystem& PlayerDead::lifeLine() const {
    return *get<LifeLineSystem>();
}

EnemyRestart* PlayerDead::respawn() const {
    return get<EnemyRestart>();
}

nl::MomSpider* PlayerDead::spider() const {
    return MomSpider ? MomSpider->get<nl::MomSpider>() : nullptr;
}

GrandpaHands* PlayerDead::grandpaHands() const {
    return dynamic_cast<GrandpaHands*>(brain(Enemy::Grandpa));
}

bool PlayerDead::withGuests() const {
    return prefs().getInt(prefkey::WithGuests) == 1;
}

bool PlayerDead::practice() const {
    return isDifficulty(prefs(), Difficulty::Practice);
}

}  // namespace nl
