#include "enemies/enemy_ragdoll_fade.h"

#include <chrono>

#include "enemies/ad_force_to_body.h"
#include "enemies/enemy_brain.h"
#include "enemies/enemy_restart.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "shared/difficulty.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

constexpr ByDifficulty<float> kLying{
    .normal = 45, .easy = 45, .hard = 30, .extreme = 15, .practice = 15, .impossible = 7.5f};
constexpr ByDifficulty<float> kLyingPoisoned{
    .normal = 30, .easy = 30, .hard = 15, .extreme = 7.5f, .practice = 7.5f, .impossible = 3.75f};
/// He starts his wait this long after his body first lies there.
constexpr float kWaitBegins = 1;

void show(const Ref<Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

bool december(const Clock& clock) {
    using namespace std::chrono;
    const year_month_day day{floor<days>(clock.now())};
    return day.month() == December;
}

}  // namespace

float EnemyRagdollFade::lyingTime(int level, bool poisoned) {
    // A level outside the table fades at once.
    return (poisoned ? kLyingPoisoned : kLying).at(level, 0);
}

void EnemyRagdollFade::onFirstFrame() {
    start(lieDown());
}

Sequence EnemyRagdollFade::lieDown() {
    // Before the shove's own first frame, which comes after this one.
    if (NotForced && ForceObject)
        if (auto* push = ForceObject->get<adForceToBody>()) world().destroy(*push);
    gameController = world().find(names::GameController);
    dressByOptions();
    start(Disappear());
    const float lying = lyingTime(difficultyLevel(prefs()), poisoned);
    co_await seconds(lying);
    ragdollFade = true;
}

void EnemyRagdollFade::dressByOptions() {
    show(ChristmasHat, december(clock()) || prefs().getInt(prefkey::Christmas) == 1);
    if (who == Enemy::Grandpa && prefs().getInt(prefkey::GrampsShotgun) == 1) show(GrandpaCane, false);
    if (who == Enemy::Morva) {
        const bool slingshot = prefs().getInt(prefkey::Slingshot) == 1;
        show(SlingshotMorva, slingshot);
        show(Bat, !slingshot);
    }
}

Sequence EnemyRagdollFade::Disappear() {
    co_await seconds(kWaitBegins);
    if (EnemyRestart* r = restart()) {
        r->EnemiesTime(who, NotForced, poisoned);
        r->TimeStarted[index(who)] = true;
    }
}

void EnemyRagdollFade::onFrame() {
    const EnemyRestart* r = restart();
    // A death brings everyone back at once; and a man back on his feet, by a new day as much as by
    // his respawn, leaves no body of his lying about.
    if ((r && r->PlayerDead) || manIsUp()) ragdollFade = true;
    if (ragdollFade) fadeStep(clock().deltaTime());
    if (timerCount < 0) {
        ragdollFade = false;
        world().destroy(object());
    }
}

void EnemyRagdollFade::fadeStep(float dt) {
    timerCount -= dt;
    show(Bat, false);
    if (who == Enemy::Morva)
        for (const Ref<Object>* part : {&Eyes, &Tand, &leg1Texture, &leg2Texture, &SlingshotMorva})
            show(*part, false);
    show(shotgun, false);
    for (const Ref<Material>& m : ragdollTexture) {
        if (!m) continue;
        m->shader = Material::Shader::Transparent;
        m->color.a -= kFadeRate * dt;
    }
}

EnemyRestart* EnemyRagdollFade::restart() const {
    return gameController ? gameController->get<EnemyRestart>() : nullptr;
}

bool EnemyRagdollFade::manIsUp() const {
    const EnemyRestart* r = restart();
    if (!r || who == Enemy::Count) return false;
    const EnemyBrain* man = r->enemies[index(who)].get();
    return man && !man->ragdollSpawn;
}

}  // namespace nl
