#pragma once
// The weapons' ammunition, counted on the game controller and shown on the glass. The counters keep
// no rules about spending or refilling: the fire control spends, the hand's pick-ups refill.

#include <array>

#include "platform/scene/texture.h"
#include "platform/scene/world.h"

namespace nl {

class Text;
class Image;

/// Revolver cartridges and double-shotgun shells.
class RevolverAmmo : public Component {
public:
    float ammo = 0;         // set to a full cylinder of 4 when the house is built
    float shotgunAmmo = 0;  // 0, 1 or 2
    Ref<Text> HowManyAmmo;
    Ref<Object> Ammo1, Ammo2;  // the shell icons

    static constexpr float kFullCylinder = 4;
    static constexpr float kShotgunShells = 2;

    void onCreate() override;
    void onFrame() override;
};

/// Slingshot stones carried, and the three loose stones in the yard that come back after a while.
class StoneControl : public Component {
public:
    Ref<Template> StonePrefab;
    std::array<Ref<Object>, 3> Stones;             // a taken stone is destroyed, which empties its reference
    float MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0;  // where a stone comes back, in world units
    std::array<bool, 3> SpawningStone{};
    float Stone = 0;  // carried
    Ref<Object> StoneCounter;
    Ref<Text> StoneCounterText;

    static constexpr float kMostStones = 5;
    /// Stones lie this high on the yard's ground.
    static constexpr float kStoneY = 0.14f;

    void onFirstFrame() override;
    void onFrame() override;

private:
    Sequence SpawnStoneTime(float Which);
};

/// Pepper charges, and the hint that the spray is used up. The hint keeps a timer of its own.
class SprayCounter : public Component {
public:
    Ref<Object> sprayEmptyText;
    float sprayCounter = kFullSpray;
    bool textTimerOnOff = false;
    float textTimer = 0;

    static constexpr float kFullSpray = 5;

    void onFrame() override;
    /// The spray was used with nothing left in it.
    void checkingSpray();
};

/// The plasma gun's gauge: the gas level and the shots it allows on this difficulty.
class GasMeter : public Component {
public:
    Ref<Sprite> GasExtreme, GasEasy, GasNormal, GasHard;
    Ref<Image> GasBackground;
    float GasCount = 0;  // 0 to about 1
    Ref<Image> GasImage;
    bool haveCylinder = false;
    bool CanShoot = false;
    Ref<Object> GasCylinder;  // the cylinder icon
    Ref<Object> Glow;         // lit while a shot is ready
    Ref<Object> PlasmaGunButton;
    float AmmoLeft = 0;
    Ref<Text> ShootCount;

    /// Shots the gas allows at a difficulty level; `otherwise` for a level the game does not know.
    static float shotsFor(float gas, int level, float otherwise);

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;
};

/// Which ammunition the house offers, once the first gun of its kind has been found.
class AmmoSystem : public Component {
public:
    std::array<Ref<Object>, 3> AmmoPlace;         // one of them holds the revolver's box
    std::array<Ref<Object>, 3> ShotgunAmmoPlace;  // one of them holds a shell
    std::array<Ref<Object>, 4> ExtrasShotgun;
    Ref<Object> ExtraAmmoRevolverEasy, ExtraAmmoRevolverNormal;

    void SpawnAmmo();
    void SpawnShotgunAmmo();
    /// The game is over: the loose ammunition goes.
    void AmmoGone();
};

}  // namespace nl
