/*
 * Checks the life bar, the bandage button and the blood overlays on a small scene that is stepped
 * by hand in frames of fixed length. Each test builds its own scene, sets the bar's fill directly,
 * calls a component and then either reads the result at once or advances game time up to just
 * before and just past an expected moment. The game over is replaced by a counter on the same
 * controller object, so a start is seen without loading anything. Difficulty and the slingshot
 * option reach the components only through the stored preferences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameflow/bandage_system.h"
#include "gameflow/blood_screen.h"
#include "gameflow/life_line_system.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "player/interact_inventory.h"
#include "shared/hints.h"
#include "shared/prefs_keys.h"

namespace nl {
namespace {

/// Stands in for the game over: counts its starts.
class GameOverCount : public Component, public GameOverStart {
public:
    int starts = 0;
    void GameOverSceneStart() override { ++starts; }
};

constexpr float kDt = 0.05f;

/// The game controller with the life line, the blood overlays and the hints, the health bar and the
/// hand slot on a screen canvas, and the bandage button.
struct Life {
    // Declared before the world, which is given its address: it is built first and destroyed last,
    // so the pointer stays good for the world's whole life.
    Preferences prefs;
    Sprite bandage{"CleanBandage", {}}, revolver{"Revolver", {}}, empty{"Empty", {}};
    World world{WorldSetup{.prefs = &prefs}};
    Object* canvas = nullptr;
    Object* controller = nullptr;
    LifeLineSystem* life = nullptr;
    BloodScreen* blood = nullptr;
    BandageSystem* bandages = nullptr;
    GameOverCount* gameOver = nullptr;
    Image* bar = nullptr;
    Image* black = nullptr;
    Image* hand = nullptr;
    Object* fullHint = nullptr;

    // Both preferences are written before any component is added, so whichever moment a component
    // reads them at, it finds the test's values.
    explicit Life(int level = 0, bool slingshot = false) {
        prefs.setInt(prefkey::Difficulty, level);
        prefs.setInt(prefkey::Slingshot, slingshot ? 1 : 0);
        ui(world);
        canvas = &world.create("Canvas");
        canvas->add<Canvas>();
        bar = &image("LifeLine");
        black = &image("BlackScreen", false);
        hand = &image("Place3");
        hand->sprite = &empty;

        controller = &world.create("GameController");
        life = &controller->add<LifeLineSystem>();
        life->LifeLine = bar;
        life->BlackScreen = black;
        gameOver = &controller->add<GameOverCount>();
        blood = &controller->add<BloodScreen>();
        blood->bloodScreen = image("Stuck", false);
        blood->bloodScreenHit = image("Hit", false);
        blood->bloodScreenTexture = blood->bloodScreen->object();
        blood->bloodScreenHitTexture = blood->bloodScreenHit->object();
        auto& hints = controller->add<InteractInventory>();
        fullHint = &world.create("FullLifeLine", canvas);
        // Hidden at the start, so a test that finds it active knows the hint was raised by the
        // press.
        fullHint->setActive(false);
        hints.Hints[static_cast<std::size_t>(Hint::FullLifeLine)] = fullHint;

        bandages = &world.create("BandageButton", canvas).add<BandageSystem>();
        bandages->Place3 = hand;
        bandages->BanadageSprite = &bandage;
        bandages->GameController = controller;
        bandages->EmptySprite = &empty;
        bandages->LifeLine = bar;
        // One frame passes before the test body starts, so the times in the tests count from the
        // end of this frame.
        frame();
    }

    Image& image(const std::string& name, bool shown = true) {
        Object& o = world.create(name, canvas);
        o.setActive(shown);
        return o.add<Image>();
    }
    void frame() { world.frame(kDt); }
    // The limit sits half a step early, so rounding in the summed time does not add or lose a
    // frame. For 0.2 s the limit is 0.175, and the frames at 0, 0.05, 0.10 and 0.15 run: four in
    // all. For 0 s none runs.
    void run(float s) {
        for (float t = 0; t < s - kDt / 2; t += kDt) frame();
    }
    float left() const { return bar->fillAmount(); }
    bool blackShown() const { return black->object().activeInHierarchy(); }
};

// Lets a table row name the method to call, since the tests run the same steps over several of
// them.
enum class Call { Fall, Hand, Jumpscare, Explode, Bandage };
void call(LifeLineSystem& l, Call c) {
    switch (c) {
        case Call::Fall:
            return l.FallDamage();
        case Call::Hand:
            return l.HandDamage();
        case Call::Jumpscare:
            return l.Jumpscare();
        case Call::Explode:
            return l.Explode();
        case Call::Bandage:
            return l.UseBandage();
    }
}

// The amounts follow from the rows: an explosion on level 3 takes 0.70, so from 0.3 the sum is
// -0.4 and the bar stops at 0. A bandage on level 1 gives 0.60, so from 0.8 the sum is 1.4 and the
// bar stops at 1.
TEST(LifeLine, EachCallTakesItsShareByDifficultyAndTheBarClamps) {
    struct Case {
        Call call;
        int level;
        float from, to;
    };
    const Case cases[] = {
        // Every row from a full bar, on each level (the bandage from an empty-ish 0.2).
        {Call::Fall, 0, 1, 0.90f},
        {Call::Fall, 1, 1, 0.95f},
        {Call::Fall, 2, 1, 0.75f},
        {Call::Fall, 3, 1, 0.65f},
        {Call::Fall, 4, 1, 0.90f},
        {Call::Fall, 5, 1, 0.50f},
        {Call::Hand, 0, 1, 0.90f},
        {Call::Hand, 1, 1, 0.95f},
        {Call::Hand, 2, 1, 0.75f},
        {Call::Hand, 3, 1, 0.65f},
        {Call::Hand, 4, 1, 0.90f},
        {Call::Hand, 5, 1, 0.50f},
        {Call::Jumpscare, 0, 1, 0.75f},
        {Call::Jumpscare, 1, 1, 0.85f},
        {Call::Jumpscare, 2, 1, 0.65f},
        {Call::Jumpscare, 3, 1, 0.50f},
        {Call::Jumpscare, 4, 1, 0.75f},
        {Call::Jumpscare, 5, 1, 0.00f},
        {Call::Explode, 0, 1, 0.65f},
        {Call::Explode, 1, 1, 0.75f},
        {Call::Explode, 2, 1, 0.50f},
        {Call::Explode, 3, 1, 0.30f},
        {Call::Explode, 4, 1, 0.65f},
        {Call::Explode, 5, 1, 0.00f},
        {Call::Bandage, 0, 0.2f, 0.70f},
        {Call::Bandage, 1, 0.2f, 0.80f},
        {Call::Bandage, 2, 0.2f, 0.55f},
        {Call::Bandage, 3, 0.2f, 0.45f},
        {Call::Bandage, 4, 0.2f, 0.70f},
        {Call::Bandage, 5, 0.2f, 0.35f},
        // Clamped, never stored beyond the bar.
        {Call::Explode, 3, 0.3f, 0.0f},
        {Call::Bandage, 1, 0.8f, 1.0f},
        // A level outside the table changes nothing.
        {Call::Explode, 6, 1, 1},
        {Call::Fall, -1, 0.5f, 0.5f},
        {Call::Bandage, 9, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        Life l(c.level);
        l.bar->setFillAmount(c.from);
        // No frame runs between the call and the check, so the new fill has to be in place when
        // the method returns.
        call(*l.life, c.call);
        EXPECT_NEAR(l.left(), c.to, 1e-5f) << "call " << static_cast<int>(c.call) << " level " << c.level;
    }
}

TEST(LifeLine, EveryHurtBlinksTheBarSixTimesAndLeavesItSeen) {
    for (Call hurt : {Call::Fall, Call::Hand, Call::Jumpscare, Call::Explode}) {
        Life l(7);  // a level that takes nothing still blinks
        call(*l.life, hurt);
        // Fades start at 0, 0.4, .. 2.0 s, each over 0.1 s: out, in, out, in, out, in.
        for (float shown : {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}) {
            // Sampling falls at 0.2, 0.6, 1.0, 1.4, 1.8 and 2.2 s, each 0.1 s after one fade has
            // ended and 0.2 s before the next begins, so a frame's drift does not matter.
            l.run(0.2f);
            EXPECT_NEAR(l.bar->displayedAlpha(), shown, 1e-4f) << "hurt " << static_cast<int>(hurt);
            l.run(0.2f);
        }
        // By now 2.4 s have passed; one more second shows that no seventh fade follows.
        l.run(1);
        EXPECT_EQ(l.bar->displayedAlpha(), 1.0f);
    }

    Life bandaged;
    bandaged.bar->setFillAmount(0.5f);
    bandaged.life->UseBandage();
    // The same moment at which a hurt bar is fully faded out.
    bandaged.run(0.2f);
    EXPECT_EQ(bandaged.bar->displayedAlpha(), 1.0f) << "healing does not blink";
}

TEST(LifeLine, AUsedUpCheckBlacksTheScreenAndStartsTheGameOverTwoSecondsLater) {
    // The slingshot option is on so that isAbleToHealthBack starts true and the test can see the
    // used-up check clear it.
    Life l(0, true);
    // On level 0 a catch takes 0.25, so three of them leave 0.25 and a fourth empties the bar.
    for (int i = 0; i < 3; ++i) {
        l.life->Jumpscare();
        l.life->LifeLineCheck();  // the day reset's check after each catch
    }
    EXPECT_NEAR(l.left(), 0.25f, 1e-5f);
    // Longer than the two seconds' delay, so a game over begun by one of the three checks would
    // have been counted.
    l.run(3);
    EXPECT_EQ(l.gameOver->starts, 0);
    EXPECT_TRUE(l.life->isAbleToHealthBack);

    l.life->Jumpscare();
    EXPECT_EQ(l.left(), 0.0f);
    EXPECT_EQ(l.gameOver->starts, 0) << "a catch leaves the check to the day reset";
    l.life->LifeLineCheck();
    EXPECT_FALSE(l.life->isAbleToHealthBack);
    // The two runs stop at 1.9 and 2.1 s, on either side of the delay.
    l.run(1.9f);
    EXPECT_FALSE(l.blackShown());
    EXPECT_EQ(l.gameOver->starts, 0);
    l.run(0.2f);
    EXPECT_TRUE(l.blackShown());
    EXPECT_LT(l.black->displayedAlpha(), 0.5f) << "the black fades in";
    EXPECT_EQ(l.gameOver->starts, 1);
    l.run(1.1f);
    EXPECT_EQ(l.black->displayedAlpha(), 1.0f);

    // A later check starts another; the game over itself begins no second scene.
    l.life->LifeLineCheck();
    l.run(2.1f);
    // The bar is still empty, so each check begins its own two-second wait; nothing here holds
    // back a repeat.
    EXPECT_EQ(l.gameOver->starts, 2);
}

TEST(LifeLine, AFallChecksByItselfAndALevelOutsideTheTableStillChecks) {
    struct Case {
        int level;
        float from;
    };
    // Impossible: the second fall from a full bar uses it up; an odd level takes nothing from 0.01.
    for (const Case& c : {Case{5, 1.0f}, Case{8, LifeLineSystem::kUsedUp}}) {
        Life l(c.level);
        l.bar->setFillAmount(c.from);
        // On level 5 a fall takes 0.50, so this one leaves 0.5 and the next leaves 0. On level 8
        // the bar already stands at kUsedUp, and a fall here would start the game over too early.
        if (c.level == 5) l.life->FallDamage();
        l.run(2.5f);
        // For level 8 this also shows that a low bar alone ends nothing: a check has to run. The
        // fall below then shows that a fill equal to kUsedUp counts as used up.
        EXPECT_EQ(l.gameOver->starts, 0);
        l.life->FallDamage();
        l.run(2.1f);
        EXPECT_EQ(l.gameOver->starts, 1) << "level " << c.level;
    }
}

// Rows come in pairs just before and just after a healing: 0.02 at 60 s from 0.5, but 0.15 at 70 s
// from 0.4. A bar at 0.01 is not healed, and from 0.99 the sum 1.01 stops at 1.
TEST(LifeLine, TheSlingshotOptionHealsSlowlyAboveTheLineAndMoreBelowIt) {
    struct Case {
        bool option;
        float from, seconds, to;
    };
    const Case cases[] = {
        {true, 0.5f, 59.9f, 0.5f},   {true, 0.5f, 60.1f, 0.52f}, {true, 0.4f, 69.9f, 0.4f},
        {true, 0.4f, 70.1f, 0.55f},  {true, 0.01f, 80, 0.01f},   {false, 0.5f, 80, 0.5f},
        {true, 0.99f, 120.1f, 1.0f},  // a full bar stops the timer; it has healed once, and stays
    };
    for (const Case& c : cases) {
        Life l(0, c.option);
        l.bar->setFillAmount(c.from);
        l.run(c.seconds);
        EXPECT_NEAR(l.left(), c.to, 1e-4f) << "from " << c.from << " after " << c.seconds << " s";
    }
}

TEST(Bandage, PressedItHealsAndIsUsedUpButAFullBarRefusesItWithTheHint) {
    struct Case {
        float from;
        bool inHand;
        float to;
        bool usedUp, hint;
    };
    const Case cases[] = {
        {0.3f, true, 0.8f, true, false},
        {0.7f, true, 1.0f, true, false},
        {1.0f, true, 1.0f, false, true},
        {0.3f, false, 0.3f, false, false},
    };
    for (const Case& c : cases) {
        Life l;
        l.bar->setFillAmount(c.from);
        if (c.inHand) l.hand->sprite = &l.bandage;
        // Gives the button a frame to look at the hand before the press.
        l.frame();
        l.bandages->PressBandage();
        EXPECT_NEAR(l.left(), c.to, 1e-5f);
        // The empty sprite is expected in two cases: the bandage was used up, or the hand held
        // nothing from the start.
        EXPECT_EQ(l.hand->sprite == &l.empty, c.usedUp || !c.inHand);
        EXPECT_EQ(l.fullHint->activeSelf(), c.hint);
    }
}

TEST(Bandage, APressLooksAtTheHandAsItIsNow) {
    Life l;
    l.bar->setFillAmount(0.3f);
    l.hand->sprite = &l.bandage;
    l.frame();
    // Without this the swap below would prove nothing: the button must have seen a bandage before
    // it is taken away.
    ASSERT_TRUE(l.bandages->Usable);

    // The bandage was swapped for a pocket's revolver after the last look.
    l.hand->sprite = &l.revolver;
    l.bandages->PressBandage();
    EXPECT_EQ(l.hand->sprite, &l.revolver) << "the revolver is not used up as a bandage";
    EXPECT_EQ(l.left(), 0.3f);

    // And the other way: a bandage just taken is used at once.
    l.hand->sprite = &l.bandage;
    // No frame has run since the swap, so the press has to read the sprite itself; level 0 heals
    // 0.5, from 0.3 to 0.8.
    l.bandages->PressBandage();
    EXPECT_NEAR(l.left(), 0.8f, 1e-5f);
    EXPECT_EQ(l.hand->sprite, &l.empty);
}

TEST(BloodScreen, EachOverlayShowsAtOnceHoldsThenFadesAway) {
    struct Case {
        bool hit;
        float hold;
    };
    for (const Case& c : {Case{false, BloodScreen::kStuckHold}, Case{true, BloodScreen::kHitHold}}) {
        Life l;
        Image& overlay = c.hit ? *l.blood->bloodScreenHit : *l.blood->bloodScreen;
        c.hit ? l.blood->playerHit() : l.blood->playerStuck();
        EXPECT_TRUE(overlay.object().activeSelf());
        EXPECT_EQ(overlay.displayedAlpha(), 1.0f);
        // Stops 0.1 s short of the hold's end; the next run goes 0.2 s past it, when the fade has
        // begun but not finished.
        l.run(c.hold - 0.1f);
        EXPECT_EQ(overlay.displayedAlpha(), 1.0f) << "held";
        l.run(0.3f);
        EXPECT_LT(overlay.displayedAlpha(), 1.0f) << "fading";
        l.run(6);
        EXPECT_FALSE(overlay.object().activeSelf());
        // Both flags are down once the overlay is gone, whichever of the two was shown.
        EXPECT_FALSE(l.blood->bloodON || l.blood->bloodHitON);
    }
}

// Counted from the first hit, the second comes at 2 s and the checks at 4.4 and 4.6 s. The flag
// bloodHitON rises between them, when the fade begins, so the second hit did not push the first
// hold's end back.
TEST(BloodScreen, ASecondHitShowsAgainButTheFirstHoldStillEndsFirst) {
    Life l;
    l.blood->playerHit();
    l.run(2);
    l.blood->playerHit();
    l.run(2.4f);
    EXPECT_FALSE(l.blood->bloodHitON);
    l.run(0.2f);
    EXPECT_TRUE(l.blood->bloodHitON) << "the first hold ends 2.5 s after the second hit";

    // A hit while fading brings it back at full strength and holds it again.
    l.run(0.3f);
    ASSERT_LT(l.blood->bloodScreenHit->displayedAlpha(), 1.0f);
    l.blood->playerHit();
    EXPECT_EQ(l.blood->bloodScreenHit->displayedAlpha(), 1.0f);
    // The new hit came at 4.9 s, so full strength at 5.9 s means the running fade was stopped and
    // not merely reset for a frame.
    l.run(1);
    EXPECT_EQ(l.blood->bloodScreenHit->displayedAlpha(), 1.0f);
}

TEST(BloodScreen, TheOldMansHitShowsAMomentLateAndHoldsLess) {
    Life l;
    Object& shown = *l.blood->bloodScreenHitTexture;
    // The timer is handed to start, which runs it over the following frames, so nothing is shown
    // at the call itself.
    l.blood->start(l.blood->hitGrandpaTimer());
    l.run(0.6f);
    EXPECT_FALSE(shown.activeSelf());
    l.run(0.2f);
    EXPECT_TRUE(shown.activeSelf());
    // The overlay appears between 0.6 and 0.8 s and starts to fade between 3.6 and 3.8 s: a hold
    // of about 3 s, against about 4.5 s for an ordinary hit.
    l.run(2.8f);
    EXPECT_FALSE(l.blood->bloodHitON);
    l.run(0.2f);
    EXPECT_TRUE(l.blood->bloodHitON);
}

}  // namespace
}  // namespace nl
