// The day reset: the end of every death. With the life line used up it hands over to the game over;
// otherwise, behind the black screen, the house is made ready for a new day and the player wakes at
// one of three start points, with the cast put away from his floor.
#include "enemies/enemy_brain.h"
#include "enemies/enemy_restart.h"
#include "enemies/mom_spider.h"
#include "gameflow/music_toggle.h"
#include "gameflow/player_dead.h"
#include "house/door_control.h"
#include "house/electric_system.h"
#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/object.h"
#include "player/interact_inventory.h"
#include "player/joystick_holder.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "player/player_footstep.h"
#include "shared/items.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

/// The storey each start point is on, which the cast is kept off: the bed, the cage, the box room.
constexpr std::array<int, 3> kWakeFloor{2, 0, 3};
constexpr std::array<Floor, 3> kWakeStorey{Floor::Floor2, Floor::Cellar, Floor::Floor3};

}  // namespace

// A place is left out on the floors it lies on or looks onto. By `Enemy`.
const std::array<PlayerDead::SpawnBars, kEnemies> PlayerDead::kSpawnBars{{
    {{{{4, -1}, {0, -1}, {2, -1}, {1, -1}}}},  // Bob
    {{{{2, -1}, {0, -1}, {1, -1}, {3, -1}}}},  // Buck
    {{{{1, 2}, {0, 1}, {1, -1}, {3, 4}}}},     // Morva
    {{{{4, -1}, {0, -1}, {2, -1}, {1, -1}}}},  // Grandpa
}};

std::vector<int> PlayerDead::spawnCandidates(Enemy who, int floor) {
    std::vector<int> kept;
    const auto& bars = kSpawnBars[index(who)].floors;
    for (int i = 0; i < 4; ++i)
        if (bars[i][0] != floor && bars[i][1] != floor) kept.push_back(i);
    return kept;
}

Sequence PlayerDead::ResetDay() {
    // A second death of the same dying waits for the first one's day.
    if (IsStarting) co_return;
    IsStarting = true;
    if (musicToggle* m = music.get()) m->PauseMusic = true;
    if (PlayerControl* s = stance()) s->StandUpNoAnim(false);
    LookingAtMorva = LookingAtGrandpa = false;
    if (lifeLine().usedUp()) {
        // No new day: the player hears the end, and everything stays as the death left it.
        hearing(true);
        lifeLine().LifeLineCheck();
        IsStarting = false;
        co_return;
    }
    co_await seconds(2);

    BlackScreen->object().setActive(true);
    BlackScreen->crossFadeAlpha(1, 1.4f);
    co_await seconds(2);

    beginNewDay();
    co_await seconds(2);

    start(ImageOnOff());
    if (PlayerFootstep* feet = footsteps()) feet->playerDead = false;
    co_await seconds(0.5f);

    const char* wake = WhereDoSpawn == 2 ? clips::PlayerRiseBur : clips::PlayerRise;
    CameraAnim->play(wake);
    const Wait waking = seconds(CameraAnim->length(wake));
    co_await waking;

    keyForTheDay(WhereDoSpawn);
    co_await seconds(0.5f);

    giveControlBack();
}

// Behind the black screen: the house forgets the day, and the player is put where he wakes.
void PlayerDead::beginNewDay() {
    PlayerAllUIs->setActive(false);
    MainCamera->setActive(true);
    if (MomSpider) {
        if (auto* legs = MomSpider->get<NavAgent>()) legs->setEnabled(false);
        if (nl::MomSpider* mom = spider()) {
            mom->setEnabled(false);
            mom->FollowPlayer = false;
        }
    }
    hide(RemoveTrap);
    for (Enemy e : kCast)
        if (EnemyBrain* b = brain(e)) {
            b->setEnabled(false);
            b->newDay();
            b->navComponent->setEnabled(true);
        }
    if (nl::MomSpider* mom = spider()) mom->PlayerDied = false;
    clearTheHouse();

    WhereDoSpawn = random().range(1, 4);
    if (musicToggle* m = music.get()) m->PauseMusic = false;
    fps().rotationX = 0;
    wakeAt(WhereDoSpawn);

    MainCamera->transform().setLocalRotation(quat(1, 0, 0, 0));
    hearing(true);
    RemoveTag(tags::PlayerRagdoll);
}

void PlayerDead::clearTheHouse() {
    BearTrapGone();
    if (auto* power = get<ElectricSystem>(); power && power->cantinteract) power->ElectricReset();
    takeCageKeyFromSlots();
    if (auto* doors = get<DoorControl>()) doors->AllDoorClosed();
}

// Whatever slot the cage key was in, it is back with Buck.
void PlayerDead::takeCageKeyFromSlots() {
    const Sprite* key = iv->spriteOf(ItemKind::BurKey);
    if (!key) return;
    for (const Ref<Image>& slot : {iv->Place3, iv->Place1, iv->Place2})
        if (slot && slot->sprite == key) slot->sprite = iv->EmptySprite;
}

void PlayerDead::wakeAt(int where) {
    const std::size_t i = static_cast<std::size_t>(where - 1);
    if (const Object* place = PlayerPos[i].get())
        Player->transform().setPose(place->transform().position(), place->transform().rotation());
    if (EnemyRestart* r = respawn()) r->playerOn(kWakeStorey[i]);
    EnemiesSpawn(kWakeFloor[i]);
}

void PlayerDead::EnemiesSpawn(int CantSpawnOnFloor) {
    if (MomSpider) MomSpider->transform().setPosition(MomSpiderSpawn);
    for (Enemy e : kCast)
        if (EnemyBrain* b = brain(e)) b->object().setActive(false);
    // Never the first place the floor leaves, so that nobody wakes beside the stairs he came by.
    for (Enemy e : {Enemy::Morva, Enemy::Grandpa, Enemy::Buck, Enemy::Bob}) {
        EnemyBrain* b = brain(e);
        const std::vector<int> kept = spawnCandidates(e, CantSpawnOnFloor);
        if (!b || kept.size() < 2) continue;
        const int pick = kept[static_cast<std::size_t>(random().range(1, static_cast<int>(kept.size())))];
        if (const Object* place = spawnPlaces[index(e)][static_cast<std::size_t>(pick)].get())
            b->object().transform().setPosition(place->transform().position());
    }
    auto bringBack = [this](Enemy e) {
        if (EnemyBrain* b = brain(e)) {
            b->object().setActive(true);
            b->navComponent->warp(b->object().transform().position());
        }
    };
    if (withGuests()) {
        bringBack(Enemy::Grandpa);
        bringBack(Enemy::Morva);
    }
    if (!practice()) {
        bringBack(Enemy::Buck);
        bringBack(Enemy::Bob);
    }
}

void PlayerDead::keyForTheDay(int where) {
    if (where == 2)
        NewKey();
    else
        hide(BuckKey);
}

// The mend: Buck's own key carries the same tag as the loose ones, and is the one thing kept.
void PlayerDead::NewKey() {
    RemoveTag(itemInfo(ItemKind::BurKey).tag);
    for (Object* o : world().findAllWithTag(tags::BurKeyBob))
        if (o != BuckKey.get()) world().destroy(*o);
    if (practice()) {
        hide(BuckKey);
        if (newBur && BurKeySpawn)
            world().place(*newBur, BurKeySpawn->transform().position(), BurKeySpawn->transform().rotation());
    } else if (BuckKey) {
        BuckKey->setActive(true);
    }
}

void PlayerDead::RemoveTag(const char* Tag) {
    for (Object* o : world().findAllWithTag(Tag)) world().destroy(*o);
}

void PlayerDead::BearTrapGone() {
    RemoveTag(tags::BearTrap);
}

Sequence PlayerDead::ImageOnOff() {
    co_await seconds(0.8f);
    BlackScreen->crossFadeAlpha(0, 1.2f);
    co_await seconds(1.2f);
    BlackScreen->object().setActive(false);
}

void PlayerDead::giveControlBack() {
    PlayerAllUIs->setActive(true);
    if (withGuests()) {
        for (Enemy e : {Enemy::Morva, Enemy::Grandpa})
            if (EnemyBrain* b = brain(e)) b->setEnabled(true);
        if (prefs().getInt(prefkey::GrampsShotgun) == 1) {
            RemoveTag(itemInfo(ItemKind::Shotgun2).tag);
            if (const Sprite* gun = iv->spriteOf(ItemKind::Shotgun2))
                for (const Ref<Image>& slot : {iv->Place3, iv->Place1, iv->Place2})
                    if (slot && slot->sprite == gun) slot->sprite = iv->EmptySprite;
            if (GrandpaHands* hands = grandpaHands()) {
                hands->rearmForNewDay();
                start(hands->GrandpaShoot());
            }
        }
    }
    if (!practice())
        for (Enemy e : {Enemy::Buck, Enemy::Bob})
            if (EnemyBrain* b = brain(e)) b->setEnabled(true);
    if (MomSpider) {
        if (auto* legs = MomSpider->get<NavAgent>()) legs->setEnabled(true);
        if (nl::MomSpider* mom = spider()) mom->setEnabled(true);
    }
    if (Beetle)
        if (auto* legs = Beetle->get<NavAgent>()) legs->setStopped(false);

    MobileFPS& body = fps();
    body.movementJoystick->Reser();
    body.FallTime = 0;
    body.setEnabled(true);
    body.isAllowedToMove = true;
    body.landBad = false;
    body.FallDied = false;
    body.InTrap(true);
    body.Stucking = false;
    body.destroyedTrap = false;
    body.PlayerMovable = true;
    for (Object* controls : {body.JumpButtonParent.get(), body.JoystickParent.get(),
                             body.CrouchButtonParent.get(), body.InventoryParent.get()})
        controls->setActive(true);

    MorvaKilledPlayer = GrandpaKilledPlayer = BuckKilledPlayer = BobKilledPlayer = false;
    ragdollSpawned = soundPlayed = false;
    iv->CantInteract = false;
    IsStarting = false;
}

}  // namespace nl
