// The counters and gauges beside the hand, the refill station, and what a busy player's hand does.

#include <vector>
#include "player/hold_buttons.h"

#include "player/hub_scene.h"
#include "shared/prefs_keys.h"
#include "weapons/ammo_counters.h"

namespace nl::test {
namespace {

using PickupsRefill = HubScene;
using InventoryDrops = HubScene;
using InventoryBusy = HubScene;
using HubCounters = HubScene;

class PickupsRefillStation : public HubScene {
protected:
    // Runs after the base has loaded the house and given the player his body, so the eye is
    // already where he stands.
    PickupsRefillStation() {
        // The station stands right in front of the eyes, its face a little over a stride away.
        const vec3 at = eye() + ahead() * 2.2f;
        // Set 1.5 below eye height; the frame after it lets the hub's look find the station before
        // a test begins.
        scenes::makeRefillStation(world, vec3(at.x, at.y - 1.5f, at.z));
        frame();
    }
    /// Holds the fill button down for a while, then lifts the thumb.
    void fill(float seconds) {
        // Finger 60 differs from the default 40 of `tap`, so the two never mix. The closing frame
        // delivers the release.
        down(*hub->FillButton, 60);
        run(seconds);
        up(*hub->FillButton, 60);
        frame();
    }
    GasMeter& gauge() const { return *hub->gasMeter(); }
};

TEST_F(PickupsRefillStation, TheStationOffersItsOwnButtonNotTheHand) {
    EXPECT_TRUE(hub->ReadyToInteract);
    EXPECT_TRUE(shown(hub->FillButton));
    EXPECT_FALSE(shown(hub->PlayerHand));
}

TEST_F(PickupsRefillStation, HeldButtonFillsTheCylinderInTheHandAtItsRate) {
    give(ItemKind::GasCylinder);
    fill(2.0f);
    // Expects 0.1485 from an empty gauge. At about 0.0012 a frame, the tolerance allows some eight
    // frames of slack.
    EXPECT_NEAR(gauge().GasCount, 2.0f * 0.99f * 0.075f, 0.01f);
    EXPECT_FALSE(shown(Hint::NeedCompressGas));
}

TEST_F(PickupsRefillStation, AFullGaugeSaysSoAndStaysPut) {
    give(ItemKind::GasCylinder);
    gauge().GasCount = 1.0f;
    fill(0.5f);
    // Compared exactly, as a full gauge must neither creep over 1 nor lose anything.
    EXPECT_EQ(gauge().GasCount, 1.0f);
    EXPECT_TRUE(shown(Hint::CompressGasContainer));
}

TEST_F(PickupsRefillStation, TheSprayGainsAChargeASecondUpToFive) {
    give(ItemKind::Spray);
    SprayCounter& spray = *hub->spray();
    spray.sprayCounter = 2;
    fill(1.5f);
    // Two charges and 1.5 seconds at one a second make 3.5; the tolerance is six frames.
    EXPECT_NEAR(spray.sprayCounter, 3.5f, 0.1f);
    spray.sprayCounter = 5;
    fill(0.2f);
    EXPECT_TRUE(shown(Hint::Itsfull));
}

TEST_F(PickupsRefillStation, WithNothingToFillItSaysWhatItWants) {
    give(ItemKind::Hammer);
    fill(0.2f);
    EXPECT_TRUE(shown(Hint::NeedCompressGas));
}

// Drops two guns and looks at the copies by name. The first child of each copy is the part that
// shows whether it is loaded.
TEST_F(InventoryDrops, TheStunGunKeepsItsArrowAndASpentPlasmaGunLosesItsCylinder) {
    hub->haveStunGunArrow = true;
    give(ItemKind::StunGun);
    tap(*hub->dropButton);
    Object* stunGun = world.find("newStunGun(Clone)");
    ASSERT_NE(stunGun, nullptr);
    EXPECT_TRUE(stunGun->children().front()->activeSelf()) << "the arrow is still on it";
    EXPECT_TRUE(hub->haveStunGunArrow);

    GasMeter& gauge = *hub->gasMeter();
    gauge.haveCylinder = true;
    gauge.GasCount = 0.1f;  // not enough for a shot
    give(ItemKind::PlasmaGun);
    // Gives the gauge a few frames to work out from 0.1 that it cannot shoot, which the drop then
    // depends on.
    run(0.1f);
    EXPECT_FALSE(gauge.CanShoot);
    tap(*hub->dropButton);
    Object* gun = world.find("newPlasmaGun(Clone)");
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->children().front()->activeSelf());
    EXPECT_NE(world.find("newGasCylinder(Clone)"), nullptr) << "the empty cylinder falls beside it";
    EXPECT_FALSE(gauge.haveCylinder);
}

TEST_F(InventoryBusy, ABusyPlayerShowsNoHeldThingAndCannotSwapButStillDrops) {
    give(ItemKind::Hammer);
    give(ItemKind::Crowbar);
    // The crowbar, given last, is the one in the hand, which is slot 3.
    EXPECT_TRUE(shown(hub->HandModels[index(ItemKind::Crowbar)]));
    hub->CantInteract = true;
    frame();
    EXPECT_FALSE(shown(hub->HandModels[index(ItemKind::Crowbar)]));
    key("1");
    EXPECT_EQ(slot(3), sprite(ItemKind::Crowbar)) << "no swap while busy";
    EXPECT_TRUE(shown(hub->dropButton)) << "the drop button stays, so a death drops what he held";
    // Called directly, not through a tap: being busy must not keep the hand from emptying.
    hub->InventoryCheck();
    EXPECT_EQ(slot(3), hub->EmptySprite.get());
}

TEST_F(HubCounters, ShellIconsFollowTheShellsLoaded) {
    auto& ammo = *hub->revolverAmmo();
    Object& first = world.create("Shell1");
    Object& second = world.create("Shell2");
    ammo.Ammo1 = &first;
    ammo.Ammo2 = &second;
    // No shells show no icon, one shows the first, two show both.
    for (float shells : {0.0f, 1.0f, 2.0f}) {
        ammo.shotgunAmmo = shells;
        frame();
        EXPECT_EQ(first.activeSelf(), shells > 0) << shells;
        EXPECT_EQ(second.activeSelf(), shells > 1) << shells;
    }
}

// The second call comes at 2 seconds. At 4 the first three seconds are over but the hint must
// still show; at 5.2 it is past 2 + 3 and must be gone.
TEST_F(HubCounters, TheSprayHintKeepsItsOwnThreeSeconds) {
    auto& spray = *hub->spray();
    Object& empty = world.create("SprayEmpty");
    spray.sprayEmptyText = &empty;
    spray.checkingSpray();
    run(2.0f);
    spray.checkingSpray();
    run(2.0f);
    EXPECT_TRUE(empty.activeSelf()) << "shown again, so timed again";
    run(1.2f);
    EXPECT_FALSE(empty.activeSelf());
}

class HubStones : public HubScene {
protected:
    // The base constructor has already loaded and run the scene, so this value reaches only code
    // that reads the preference later.
    HubStones() { prefs.setInt(prefkey::Slingshot, 1); }
};

TEST_F(HubStones, ATakenStoneComesBackOnTheYardAfterFifteenToNineteenSeconds) {
    StoneControl& pouch = *hub->stones();
    EXPECT_EQ(pouch.StoneCounterText->text, "x0");
    pouch.Stone = 3;
    frame();
    EXPECT_EQ(pouch.StoneCounterText->text, "x3");
    // None of the three lies in the yard yet, so all three are on their way, once each.
    EXPECT_TRUE(pouch.SpawningStone[0] && pouch.SpawningStone[1] && pouch.SpawningStone[2]);
    // Just short of the earliest return at 15 seconds; the further 5 bring it to 19.5, past the
    // latest at 19.
    run(14.5f);
    EXPECT_FALSE(pouch.Stones[0]);
    run(5.0f);
    for (int k = 0; k < 3; ++k) {
        // Stops the test on a missing stone, since the next line dereferences it.
        ASSERT_TRUE(pouch.Stones[k]) << k;
        const vec3 at = pouch.Stones[k]->transform().position();
        EXPECT_GE(at.x, pouch.MinX);
        EXPECT_LE(at.z, pouch.MaxZ);
        EXPECT_FALSE(pouch.SpawningStone[k]);
    }
}

TEST_F(HubCounters, TheFirstRevolverTakenLaysOutItsCartridgesOnce) {
    std::vector<Ref<Object>> boxes;
    for (int k = 0; k < 3; ++k)
        boxes.emplace_back(
            &scenes::placeHiddenAmmo(world, scenes::AmmoPlace::Revolver, k, {k * 1.0f, 0.2f, -12}));
    // Tests the ref first, so a box that no longer exists counts as not shown.
    const auto shownBoxes = [&] {
        int n = 0;
        for (auto& b : boxes) n += b && b->activeInHierarchy();
        return n;
    };
    EXPECT_EQ(shownBoxes(), 0);
    inFront(ItemKind::Revolver);
    tap(handButton());
    EXPECT_TRUE(hub->RevolverAmmoSpawned);
    EXPECT_EQ(shownBoxes(), 1);
    // Hidden by hand, so a second laying-out would show up as a box switched on again.
    for (auto& b : boxes) b->setActive(false);
    give(ItemKind::Hammer);
    inFront(ItemKind::Revolver);
    tap(handButton());
    EXPECT_EQ(shownBoxes(), 0) << "once a game";
}

// Needs no house, only a bare world for each difficulty, so nothing carries over between cases.
// The extras do not fall steadily: level 1 gives the most, four, and levels 4 and 5 none.
TEST(AmmoPlaces, TheFirstGunShowsOnePlaceAndTheExtrasOfTheDifficulty) {
    struct Case {
        int level;
        int extras;
    } cases[] = {{0, 3}, {1, 4}, {2, 2}, {3, 1}, {4, 0}, {5, 0}};
    for (const Case& c : cases) {
        Preferences prefs;
        prefs.setInt(prefkey::Difficulty, c.level);
        World w(WorldSetup{.prefs = &prefs});
        auto& ammo = w.create("Ammo").add<AmmoSystem>();
        for (auto& p : ammo.ShotgunAmmoPlace) p = &w.create("Place");
        for (auto& p : ammo.ExtrasShotgun) p = &w.create("Extra");
        // Everything starts hidden, so the counts below include only what the spawn switched on.
        for (auto& p : ammo.ShotgunAmmoPlace) p->setActive(false);
        for (auto& p : ammo.ExtrasShotgun) p->setActive(false);
        ammo.SpawnShotgunAmmo();
        int places = 0, extras = 0;
        for (auto& p : ammo.ShotgunAmmoPlace) places += p->activeSelf();
        for (auto& p : ammo.ExtrasShotgun) extras += p->activeSelf();
        // Counts the places without asking which one was picked.
        EXPECT_EQ(places, 1) << c.level;
        EXPECT_EQ(extras, c.extras) << c.level;
    }
}

}  // namespace
}  // namespace nl::test
