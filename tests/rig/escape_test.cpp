// The three ways out, taken by the hand at their doors in the real house: each with the three
// treasures and its own lock open starts its ending once, and the menu follows 25 s after; the
// roof's zone beyond the opened roof door; what the brothers do in the endings.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "art/sound/endings.h"
#include "gameflow/exit_check.h"
#include "house/electric_system.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "player/hub/door_cases.h"
#include "player/interact_inventory.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"
#include "shared/endings.h"
#include "shared/names.h"

namespace nl::rig {
namespace {

namespace plan = scenes::house::plan;

bool ok(const std::string& answer) {
    return answer.rfind(R"({"ok":true)", 0) == 0;
}

enum class Way { Front, Cellar, Roof };

struct WayOut {
    Way way;
    const char* name;
    /// The lock that opens it.
    void (*unlock)(ExitCheck&);
    Ref<Object> WaysOut::*door;
    plan::Spot stand;
    const char* set;
    /// Its own closing words.
    const char* words;
    /// Its own music.
    Ref<Sound> (*music)();
};

const WayOut kWays[] = {
    {Way::Front,
     "front",
     [](ExitCheck& e) { e.redKeyed = e.HeavyOnDoor = true; },
     &WaysOut::EntranceDoor,
     {2, plan::kFloor1Y, -17.5f},
     endings::EntreEnding,
     "FrontWords",
     sounds::frontEndingMusic},
    {Way::Cellar,
     "cellar",
     [](ExitCheck& e) { e.GreenKeyed = true; },
     &WaysOut::CellarDoor,
     {-25.5f, plan::kCellarY, 14},
     endings::CellarEnding,
     "CellarWords",
     sounds::cellarEndingMusic},
    {Way::Roof,
     "roof",
     [](ExitCheck& e) { e.blueKeyed = true; },
     &WaysOut::RoofDoor,
     {-20, plan::kFloor4Y, 17.5f},
     endings::RoofEnding,
     "RoofWords",
     sounds::roofEndingMusic},
};

struct House {
    Rig rig{{}, scenes::registerScenes};
    ExitCheck* exit = nullptr;
    WaysOut* ways = nullptr;

    explicit House(int difficulty = 4, int roofAccess = 0) {
        rig.run(fmt::format("pref DifficultyData {}", difficulty));
        rig.run(fmt::format("pref RoofAccess {}", roofAccess));
        rig.run("pref Intro 1");
        rig.run("load Scene");
        rig.standInHall();
        Object& controller = *rig.world().find(names::GameController);
        exit = controller.get<ExitCheck>();
        ways = controller.get<WaysOut>();
    }
    void carryTheTreasures() {
        for (const char* kind : {"Diamond", "GoldCoin", "Painting"}) rig.run(fmt::format("give {}", kind));
        rig.step();
    }
    std::string useDoor(const WayOut& w) {
        rig.run(fmt::format("put Player {} {} {}", w.stand.x, w.stand.y + 0.8f, w.stand.z));
        rig.step(5);
        // Every doorway's leaf is called "Door": this one is given a name of its own to be found by.
        Object& leaf = *(ways->*w.door);
        leaf.setName(fmt::format("WayOut{}", w.name));
        return rig.run("use " + leaf.name());
    }
    bool shown(const char* name) { return rig.world().find(name) != nullptr; }
    const std::string& scene() { return rig.world().sceneName(); }
};

TEST(Escape, EachWayOutWithItsLockAndTheTreasuresEndsTheNightAndTheMenuFollows) {
    for (const WayOut& w : kWays) {
        SCOPED_TRACE(w.name);
        House h;
        h.carryTheTreasures();
        ASSERT_TRUE(h.exit->EnoughItems);
        w.unlock(*h.exit);
        const std::string used = h.useDoor(w);
        EXPECT_NE(used.find(R"("gone":true)"), std::string::npos) << used;
        const double began = h.rig.world().clock().time();
        h.rig.step();
        ASSERT_TRUE(h.exit->EscapeStarted);
        EXPECT_TRUE(h.shown(w.set));
        for (const WayOut& other : kWays) {
            if (other.way != w.way) {
                EXPECT_FALSE(h.shown(other.set)) << other.name;
            }
        }
        EXPECT_FALSE(h.shown(names::Player)) << "the player is gone from the house";
        ASSERT_TRUE(h.shown(endings::EscapeMusic));
        const auto* music = h.rig.world().find(endings::EscapeMusic)->get<AudioSource>();
        EXPECT_EQ(music->clip(), w.music().get()) << "the way's own piece";
        EXPECT_TRUE(music->isPlaying());
        EXPECT_LE(music->clip()->length(), ExitCheck::kMenuAfter + 0.5f) << "its last chord is heard";
        EXPECT_FALSE(h.shown("PauseButton")) << "no control of the play stands over the film";
        if (w.way == Way::Front) {
            const quat leaf = h.exit->FrontDoor->transform().rotation();
            EXPECT_GT((leaf * vec3(0, 1, 0)).y, 0.99f) << "the door is thrown wide, not laid flat";
        }

        h.rig.stepSeconds(ExitCheck::kMenuAfter - 0.3f -
                          static_cast<float>(h.rig.world().clock().time() - began));
        EXPECT_EQ(h.scene(), names::HouseScene);
        auto* words = h.rig.world().find(endings::Congratulations);
        ASSERT_NE(words, nullptr) << "the closing words are up before the black";
        EXPECT_NEAR(words->get<Image>()->displayedAlpha() / words->get<Image>()->color.a, 1, 1e-3);
        for (const WayOut& other : kWays)
            EXPECT_EQ(h.shown(other.words), other.way == w.way) << other.words << ": each way its own words";
        h.rig.stepSeconds(0.5f);
        EXPECT_EQ(h.scene(), names::MenuScene);
    }
}

// Each ending has its actor even on Practice, where no one else is in the house: the player himself,
// seen from outside at last, walking away from the door he took. At the end the black comes down
// over the closing words gradually.
TEST(Escape, InEachEndingHeWalksAwayAndTheBlackComesDownSlowly) {
    for (const WayOut& w : kWays) {
        SCOPED_TRACE(w.name);
        House h;
        h.carryTheTreasures();
        w.unlock(*h.exit);
        h.useDoor(w);
        const double began = h.rig.world().clock().time();
        const auto until = [&](float t) {
            h.rig.stepSeconds(t - static_cast<float>(h.rig.world().clock().time() - began));
        };
        until(3.5f);
        const Object* him = h.rig.world().find(endings::Escapee);
        ASSERT_NE(him, nullptr) << "he is on the set once the black lifts";
        const vec3 seen = him->transform().position();
        until(6.5f);
        ASSERT_NE(h.rig.world().find(endings::Escapee), nullptr);
        EXPECT_GT(glm::length(him->transform().position() - seen), 3.0f) << "walking away";
        const float black = w.way == Way::Front    ? ExitCheck::kFrontBlack
                            : w.way == Way::Cellar ? ExitCheck::kCellarBlack
                                                   : ExitCheck::kRoofBlack;
        until(black + 1);
        const Image& screen = *h.rig.world().find(endings::EndingBlack)->get<Image>();
        EXPECT_GT(screen.displayedAlpha(), 0.1f);
        EXPECT_LT(screen.displayedAlpha(), 0.5f) << "a second into a four-second fade";
    }
}

// On Impossible the front door lets him out only while the power is cut; the cut's dark and the
// blood of a blow lie on the glass, and do not follow him out over the film.
TEST(Escape, ThePowerCutsDarkAndTheBloodStayInTheHouse) {
    House h(5);
    auto* power = h.rig.world().componentsOf<ElectricSystem>().front();
    power->StartElectric();
    Object& blood = *h.rig.world().findAny("BloodScreenHit");
    blood.setActive(true);  // he took a blow on his way to the door
    h.carryTheTreasures();
    kWays[0].unlock(*h.exit);
    h.useDoor(kWays[0]);
    h.rig.stepSeconds(1);
    ASSERT_TRUE(h.exit->EscapeStarted) << "the door opens in the cut";
    h.rig.stepSeconds(3);
    EXPECT_FALSE(power->Dark->object().activeSelf());
    EXPECT_FALSE(blood.activeSelf());
}

TEST(Escape, WithoutTheTreasuresOrItsLockTheDoorStaysShut) {
    for (const WayOut& w : kWays) {
        SCOPED_TRACE(w.name);
        House locked;
        locked.carryTheTreasures();
        locked.useDoor(w);
        locked.rig.stepSeconds(1);
        EXPECT_FALSE(locked.exit->EscapeStarted) << "the lock is shut";

        House poor;
        w.unlock(*poor.exit);
        poor.useDoor(w);
        poor.rig.stepSeconds(1);
        EXPECT_FALSE(poor.exit->EscapeStarted) << "no treasures";
    }
}

// The treasures count in the hand and in either pocket; one dropped no longer counts.
TEST(Escape, TheTreasuresCountWhereverTheyAreCarried) {
    House h;
    h.carryTheTreasures();
    auto* hub = h.rig.world().find(names::GameController)->get<InteractInventory>();
    for (const Ref<Image>* slot : {&hub->Place1, &hub->Place2, &hub->Place3})
        EXPECT_NE((*slot)->sprite.get(), hub->EmptySprite.get()) << "each slot holds one";
    EXPECT_TRUE(h.exit->haveDiamond && h.exit->haveCoin && h.exit->havePainting);
    EXPECT_TRUE(h.exit->EnoughItems);
    ASSERT_TRUE(ok(h.rig.run("tap Place3")));  // the hand slot's press drops what it holds
    h.rig.step(2);
    EXPECT_FALSE(h.exit->EnoughItems);
}

TEST(Escape, AFlagRaisedAfterTheEndingBeganChangesNothing) {
    House h;
    h.carryTheTreasures();
    kWays[0].unlock(*h.exit);
    h.useDoor(kWays[0]);
    h.rig.stepSeconds(2);
    ASSERT_TRUE(h.exit->EscapeStarted);
    h.exit->RoofEscape = h.exit->CellarEscape = true;
    h.rig.stepSeconds(1);
    EXPECT_TRUE(h.shown(endings::EntreEnding));
    EXPECT_FALSE(h.shown(endings::RoofEnding));
    EXPECT_FALSE(h.shown(endings::CellarEnding));
    h.rig.stepSeconds(ExitCheck::kMenuAfter - 3 + 0.3f);
    EXPECT_EQ(h.scene(), names::MenuScene) << "still 25 s from the first escape";
}

// A pause in an ending holds it where it is: the camera, the clock to the menu; going on takes it
// up from there. With the pause button gone from the film, a touch anywhere on it pauses.
TEST(Escape, APauseHoldsTheEndingWhereItIs) {
    House h;
    h.carryTheTreasures();
    kWays[0].unlock(*h.exit);
    h.useDoor(kWays[0]);
    const double began = h.rig.world().clock().time();
    h.rig.stepSeconds(6);
    ASSERT_TRUE(ok(h.rig.run(fmt::format("tap {}", endings::PauseTouch))));
    EXPECT_TRUE(h.shown("OptionsPanel"));
    const Object& eye = *h.exit->CameraEntrance;
    const vec3 seen = eye.transform().position();
    h.rig.stepSeconds(40);
    EXPECT_EQ(h.scene(), names::HouseScene);
    EXPECT_EQ(eye.transform().position(), seen);
    ASSERT_TRUE(ok(h.rig.run("tap ResumeButton")));
    EXPECT_FALSE(h.shown("PauseButton")) << "going on brings back no control of the play";
    EXPECT_TRUE(h.shown(endings::PauseTouch)) << "and the film can be paused again";
    ASSERT_TRUE(ok(h.rig.run("key escape")));
    h.rig.step();
    EXPECT_TRUE(h.shown("OptionsPanel")) << "on a desk by its key too";
    ASSERT_TRUE(ok(h.rig.run("tap ResumeButton")));
    h.rig.stepSeconds(ExitCheck::kMenuAfter - 0.5f -
                      static_cast<float>(h.rig.world().clock().time() - began));
    EXPECT_EQ(h.scene(), names::HouseScene);
    EXPECT_NE(eye.transform().position(), seen) << "the camera goes on drawing back";
    h.rig.stepSeconds(1);
    EXPECT_EQ(h.scene(), names::MenuScene);
}

// Where the roof may be walked on, the blue key opens the roof door and the roof beyond it is the
// way out: stepping out there without the treasures only tells him so.
TEST(Escape, OnTheRoofBeyondTheOpenedDoorTheTreasuresLetHimGo) {
    for (bool rich : {false, true}) {
        SCOPED_TRACE(rich ? "with the treasures" : "without them");
        House h(4, 1);
        if (rich) h.carryTheTreasures();
        kWays[2].unlock(*h.exit);
        ASSERT_TRUE(ok(h.useDoor(kWays[2])));
        h.rig.stepSeconds(1.5f);
        EXPECT_EQ(h.ways->RoofDoor, h.ways->NothingObject) << "the door is open for good";
        EXPECT_FALSE(h.exit->EscapeStarted) << "the door itself lets nobody out";
        const std::string walked = h.rig.run(fmt::format("walk {}", endings::RoofAccessZone));
        if (!rich) {
            ASSERT_TRUE(ok(walked)) << walked;
        }
        h.rig.step(3);
        EXPECT_EQ(h.exit->EscapeStarted, rich);
        EXPECT_EQ(h.shown(endings::RoofEnding), rich);
        EXPECT_EQ(h.shown("CantLeaveYet"), !rich);
    }
}

// On Practice the brothers were never in the house: the roof ending lays no body and the baton
// stays lit. On Normal Buck's baton drops Bob, and at the front Bob's fist drops Buck.
TEST(Escape, WhatTheBrothersDoInTheEndings) {
    {
        House practice;
        practice.carryTheTreasures();
        kWays[2].unlock(*practice.exit);
        practice.useDoor(kWays[2]);
        practice.rig.stepSeconds(12);
        EXPECT_EQ(practice.rig.world().find("BobEndingBody(Clone)"), nullptr);
        const Material* baton = practice.exit->BuckBaton->get<MeshRenderer>()->materials.front().get();
        EXPECT_GT(baton->color.r, 0.9f);
        EXPECT_LT(baton->color.b, 0.1f) << "still yellow";
    }
    {
        House normal(0);
        normal.carryTheTreasures();
        kWays[2].unlock(*normal.exit);
        normal.useDoor(kWays[2]);
        normal.rig.stepSeconds(10);
        EXPECT_NE(normal.rig.world().find("BobEndingBody(Clone)"), nullptr);
        EXPECT_FALSE(normal.shown("Bob"));
        normal.rig.stepSeconds(1);
        EXPECT_GT(normal.exit->BuckBaton->get<MeshRenderer>()->materials.front()->color.b, 0.9f);
    }
    {
        House normal(0);
        normal.carryTheTreasures();
        kWays[0].unlock(*normal.exit);
        normal.useDoor(kWays[0]);
        normal.rig.stepSeconds(5);
        EXPECT_TRUE(normal.shown("Buck")) << "before the blow";
        normal.rig.stepSeconds(2);
        EXPECT_NE(normal.rig.world().find("BuckEndingBody(Clone)"), nullptr);
        EXPECT_FALSE(normal.shown("Buck"));
    }
}

}  // namespace
}  // namespace nl::rig
