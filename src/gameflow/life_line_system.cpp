#include "gameflow/life_line_system.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "shared/prefs_keys.h"

namespace nl {

void LifeLineSystem::onFirstFrame() {
    isAbleToHealthBack = prefs().getInt(prefkey::Slingshot) == 1;
}

void LifeLineSystem::onFrame() {
    heal(clock().deltaTime());
}

void LifeLineSystem::FallDamage() {
    hurt(Change::Fall);
    LifeLineCheck();
}

void LifeLineSystem::HandDamage() {
    hurt(Change::Hand);
}

void LifeLineSystem::Jumpscare() {
    hurt(Change::Jumpscare);
}

void LifeLineSystem::Explode() {
    hurt(Change::Explode);
}

void LifeLineSystem::UseBandage() {
    apply(Change::Bandage);
}

void LifeLineSystem::LifeLineCheck() {
    if (!usedUp()) return;
    isAbleToHealthBack = false;
    start(LifeLineGone());
}

void LifeLineSystem::HealthIncrease(float HowMany) {
    LifeLine->setFillAmount(life() + HowMany);
}

void LifeLineSystem::HealthDecrease(float HowMany) {
    LifeLine->setFillAmount(life() - HowMany);
}

float LifeLineSystem::life() const {
    return LifeLine->fillAmount();
}

// Every hurt blinks, also on a level that takes nothing; a blink already running goes on beside it.
void LifeLineSystem::hurt(Change c) {
    start(LifeLineBlinking());
    apply(c);
}

void LifeLineSystem::apply(Change c) {
    HealthIncrease(kChanges[static_cast<std::size_t>(c)].at(prefs(), 0.0f));
}

// The timer counts only while there is something to heal, and keeps its count through a full bar.
void LifeLineSystem::heal(float dt) {
    if (!isAbleToHealthBack || usedUp() || life() >= 1) return;
    HealthTime += dt;
    if (HealthTime >= kHealHighSeconds && life() > kHealLine) {
        HealthIncrease(kHealHigh);
        HealthTime = 0;
    } else if (HealthTime >= kHealLowSeconds && life() <= kHealLine) {
        HealthIncrease(kHealLow);
        HealthTime = 0;
    }
}

// Out, in, out, in, out, in: six quick fades 0.4 s apart, and the bar ends seen.
Sequence LifeLineSystem::LifeLineBlinking() {
    constexpr float kFade = 0.1f, kApart = 0.4f;
    constexpr int kFades = 6;
    for (int i = 0; i < kFades; ++i) {
        if (i > 0) co_await seconds(kApart);
        LifeLine->crossFadeAlpha(i % 2 == 0 ? 0.0f : 1.0f, kFade);
    }
}

Sequence LifeLineSystem::LifeLineGone() {
    co_await seconds(kGoneWait);
    if (BlackScreen) {
        BlackScreen->crossFadeAlpha(0, 0);
        BlackScreen->object().setActive(true);
        BlackScreen->crossFadeAlpha(1, kBlackFade);
    }
    if (auto* gameOver = object().get<GameOverStart>()) gameOver->GameOverSceneStart();
}

}  // namespace nl
