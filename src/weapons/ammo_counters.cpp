/*
 * Turns the public counters into what the glass shows, and times the stones' return and the
 * empty-spray hint. The counters are polled every frame, so other code only has to change a number
 * and the texts and icons follow. The gas gauge goes further: its shots are worked out from the
 * gas level in the frame step and shown in the physics step. The house's ammunition is laid out or
 * cleared only when one of its methods is called.
 */
#include "weapons/ammo_counters.h"

#include <span>
#include <string>

#include "platform/preferences/preferences.h"
#include "platform/ui/ui.h"
#include "shared/difficulty.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Counters hold whole numbers, so they read without a fraction.
std::string plain(float v) {
    // std::to_string writes six decimals, so 10 becomes "10.000000", then "10." once the zeros are
    // cut, then "10". The point stops the cut from eating the zero of the ten.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

void RevolverAmmo::onCreate() {
    ammo = kFullCylinder;
    shotgunAmmo = 0;
}

void RevolverAmmo::onFrame() {
    if (HowManyAmmo) HowManyAmmo->text = plain(ammo);
    show(Ammo1, shotgunAmmo > 0);
    show(Ammo2, shotgunAmmo > 1);
}

void StoneControl::onFirstFrame() {
    show(StoneCounter, prefs().getInt(prefkey::Slingshot) == 1);
}

void StoneControl::onFrame() {
    if (StoneCounterText) StoneCounterText->text = "x" + plain(Stone);
    // Stones come back only while Morva has her slingshot; one already on its way still arrives.
    if (prefs().getInt(prefkey::Slingshot) != 1) return;
    for (int k = 0; k < 3; ++k) {
        // A full slot needs nothing, and one already waiting must not start a second wait on the
        // next frame.
        if (Stones[k] || SpawningStone[k]) continue;
        SpawningStone[k] = true;
        start(SpawnStoneTime(static_cast<float>(k + 1)));
    }
}

Sequence StoneControl::SpawnStoneTime(float Which) {
    const float wait = static_cast<float>(random().range(15, 20));
    co_await seconds(wait);
    const vec3 at(random().range(MinX, MaxX), kStoneY, random().range(MinZ, MaxZ));
    Object& stone = world().place(*StonePrefab, at, quat(1, 0, 0, 0));
    for (int k = 0; k < 3; ++k)
        if (Which == static_cast<float>(k + 1)) {
            // The slot is filled and the flag lowered with no wait between them, so onFrame cannot
            // find both empty and order a second stone.
            Stones[k] = &stone;
            SpawningStone[k] = false;
        }
}

void SprayCounter::onFrame() {
    if (!textTimerOnOff) return;
    textTimer += clock().deltaTime();
    if (textTimer > 3.0f) {
        textTimer = 0;
        textTimerOnOff = false;
        show(sprayEmptyText, false);
    }
}

void SprayCounter::checkingSpray() {
    // Starting again from zero gives the hint its full three seconds after the latest try: tries
    // at 0 and 2 seconds keep it up until about 5.
    textTimer = 0;
    show(sprayEmptyText, true);
    textTimerOnOff = true;
}

float GasMeter::shotsFor(float gas, int level, float otherwise) {
    // The gas each shot needs, cumulatively: the n-th step reached allows n shots.
    static constexpr float normal[] = {0.33f, 0.66f, 0.99f};
    // With 0.7 of gas, easy passes 0.2, 0.4 and 0.6 for three shots, normal passes two steps and
    // hard one. The last step is 0.99, so a gauge a hair under 1 still counts as full.
    static constexpr float easy[] = {0.2f, 0.4f, 0.6f, 0.8f, 0.99f};
    static constexpr float hard[] = {0.5f, 0.99f};
    static constexpr float impossible[] = {0.99f};
    const ByDifficulty<std::span<const float>> steps{.normal = normal,
                                                     .easy = easy,
                                                     .hard = hard,
                                                     .extreme = hard,
                                                     .practice = normal,
                                                     .impossible = impossible};
    if (level < 0 || level > 5) return otherwise;
    float shots = 0;
    for (float step : steps.at(level, {}))
        if (gas >= step) ++shots;
    return shots;
}

void GasMeter::onFirstFrame() {
    if (!GasBackground) return;
    const ByDifficulty<Sprite*> background{.normal = GasNormal.get(),
                                           .easy = GasEasy.get(),
                                           .hard = GasHard.get(),
                                           .extreme = GasHard.get(),
                                           .practice = GasNormal.get(),
                                           .impossible = GasExtreme.get()};
    // An unknown level falls back to the sprite already there, and an unset one is skipped, so the
    // gauge keeps its picture.
    if (Sprite* s = background.at(prefs(), GasBackground->sprite.get())) GasBackground->sprite = s;
}

void GasMeter::onPhysicsStep() {
    show(GasCylinder, haveCylinder);
    // CanShoot speaks only of the gas, so the glow asks for the cylinder as well.
    show(Glow, haveCylinder && CanShoot);
    if (ShootCount) ShootCount->text = plain(AmmoLeft);
}

void GasMeter::onFrame() {
    if (GasImage) GasImage->setFillAmount(GasCount);
    const int level = difficultyLevel(prefs());
    if (level < 0 || level > 5) return;
    // Worked out afresh from the gas each frame, so at a known level lowering AmmoLeft alone does
    // not last; a shot is spent by lowering GasCount.
    AmmoLeft = shotsFor(GasCount, level, AmmoLeft);
    CanShoot = AmmoLeft > 0;
}

void AmmoSystem::SpawnAmmo() {
    const int k = random().range(0, 3);
    for (int i = 0; i < 3; ++i) show(AmmoPlace[i], i == k);
    switch (static_cast<Difficulty>(difficultyLevel(prefs()))) {
        case Difficulty::Easy:
            show(ExtraAmmoRevolverEasy, true);
            show(ExtraAmmoRevolverNormal, false);
            break;
        case Difficulty::Normal:
        case Difficulty::Practice:
            show(ExtraAmmoRevolverEasy, false);
            show(ExtraAmmoRevolverNormal, true);
            break;
        // The harder levels leave both extra boxes as they were.
        default:
            break;
    }
}

void AmmoSystem::SpawnShotgunAmmo() {
    const int k = random().range(0, 3);
    for (int i = 0; i < 3; ++i) show(ShotgunAmmoPlace[i], i == k);
    constexpr ByDifficulty<int> extras{
        .normal = 3, .easy = 4, .hard = 2, .extreme = 1, .practice = 0, .impossible = 0};
    const int shown = extras.at(prefs(), 0);
    // The largest count, 4 on easy, is the size of ExtrasShotgun; a higher one would index past
    // its end.
    for (int i = 0; i < shown; ++i) show(ExtrasShotgun[i], true);
}

void AmmoSystem::AmmoGone() {
    for (auto& p : AmmoPlace) show(p, false);
    for (auto& p : ShotgunAmmoPlace) show(p, false);
    show(ExtraAmmoRevolverEasy, false);
    show(ExtraAmmoRevolverNormal, false);
}

}  // namespace nl
