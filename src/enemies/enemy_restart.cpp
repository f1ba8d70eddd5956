#include "enemies/enemy_restart.h"

#include <vector>

#include "enemies/enemy_brain.h"
#include "gameflow/exit_check.h"
#include "shared/difficulty.h"

namespace nl {

namespace {

constexpr ByDifficulty<float> kEveryones{
    .normal = 90, .easy = 150, .hard = 60, .extreme = 30, .practice = 30, .impossible = 15};

constexpr Floors kCellar = floorBit(Floor::Cellar), kFloor1 = floorBit(Floor::Floor1),
                 kFloor2 = floorBit(Floor::Floor2), kFloor3 = floorBit(Floor::Floor3),
                 kFloor4 = floorBit(Floor::Floor4);

/// The order the frame counts them in.
constexpr Enemy kCountOrder[] = {Enemy::Morva, Enemy::Grandpa, Enemy::Buck, Enemy::Bob};

}  // namespace

// By `Enemy`: Bob, Buck, Morva, Grandpa; then by spawn point.
const std::array<std::array<Floors, 4>, kEnemies> EnemyRestart::kBarredBy{{
    {kFloor3, kCellar | kFloor1, kFloor2, kFloor1 | kFloor2},
    {kFloor2, kCellar | kFloor1, kFloor1, kFloor3},
    {kFloor2, kCellar, kFloor1, kFloor3},
    {kFloor3 | kFloor4, kCellar | kFloor1, kFloor2, kFloor1},
}};

void EnemyRestart::onFirstFrame() {
    Everyones = kEveryones.at(prefs(), Everyones);
}

void EnemyRestart::onFrame() {
    for (Enemy who : kCountOrder) countDown(who);
    if (!PlayerDead) return;
    PlayerDead = false;
    WaitTime.fill(0);
}

void EnemyRestart::EnemiesTime(Enemy who, bool Short, bool poisoned) {
    if (who == Enemy::Count) return;
    WaitTime[index(who)] = Everyones * (Short || poisoned ? 0.5f : 1.0f);
}

void EnemyRestart::countDown(Enemy who) {
    const std::size_t i = index(who);
    if (!TimeStarted[i] || escapeStarted()) return;
    EnemyBrain* brain = enemies[i].get();
    // Made whole meanwhile by a new day, he is not waiting for anything.
    if (!brain || !brain->ragdollSpawn) {
        TimeStarted[i] = false;
        return;
    }
    WaitTime[i] -= clock().deltaTime();
    if (WaitTime[i] > 0 && !PlayerDead) return;
    TimeStarted[i] = false;
    comeBack(who, PlayerDead ? 0 : pickPoint(who));
}

// He is switched off while he is moved, so that he wakes at the new place as if he had just come into
// the house: his agent finds its footing there and his sequences from before are over.
void EnemyRestart::comeBack(Enemy who, int point) {
    EnemyBrain& brain = *enemies[index(who)];
    Object& man = brain.object();
    man.setActive(false);
    brain.animationHolder->setActive(true);
    man.transform().setPosition(SpawnPos[index(who)][static_cast<std::size_t>(point)]);
    man.setActive(true);
    EnemiesSpawned(who);
}

void EnemyRestart::EnemiesSpawned(Enemy who) {
    if (who == Enemy::Count) return;
    EnemyBrain* brain = enemies[index(who)].get();
    if (!brain) return;
    brain->spawned();
    // Shot in a chase, he would get up still bound for the player and walk to him through the house
    // unseen, the watchdog never sending him elsewhere. He gets up with no one in his sights and goes
    // back to his round.
    if (brain->target == brain->player.get()) {
        brain->newNav();
        if (brain->target == brain->player.get()) brain->target = brain->nav[0];
    }
}

std::array<bool, 4> EnemyRestart::allowedPoints(Enemy who) const {
    Floors player = 0;
    for (std::size_t f = 0; f < kFloors; ++f)
        if (PlayerIn[f]) player |= floorBit(static_cast<Floor>(f));
    std::array<bool, 4> allowed{};
    for (std::size_t p = 0; p < 4; ++p) allowed[p] = (kBarredBy[index(who)][p] & player) == 0;
    return allowed;
}

// Any allowed point but the first: that one is kept for the death that brings everyone back at once.
// With at most one floor set, every man has two allowed points or more.
int EnemyRestart::pickPoint(Enemy who) {
    std::vector<int> list;
    const std::array<bool, 4> allowed = allowedPoints(who);
    for (int p = 0; p < 4; ++p)
        if (allowed[static_cast<std::size_t>(p)]) list.push_back(p);
    if (list.size() < 2) return list.empty() ? 0 : list.front();
    return list[static_cast<std::size_t>(random().range(1, static_cast<int>(list.size())))];
}

void EnemyRestart::playerOn(Floor floor) {
    PlayerIn.fill(false);
    if (floor != Floor::Count) PlayerIn[static_cast<std::size_t>(floor)] = true;
}

bool EnemyRestart::escapeStarted() const {
    const auto* exit = get<ExitCheck>();
    return exit && exit->EscapeStarted;
}

}  // namespace nl
