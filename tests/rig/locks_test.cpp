// The locks by touch in the real house: a person walks to each, faces it, taps the hand button with
// the thing it wants, and goes through to what it kept.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "enemies/beetle_ai.h"
#include "gameflow/exit_check.h"
#include "player/hub/lock_cases.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"
#include "shared/locks.h"
#include "shared/names.h"
#include "shared/places.h"

namespace nl::rig {
namespace {

bool ok(const std::string& answer) {
    return answer.rfind(R"({"ok":true)", 0) == 0;
}

struct House {
    Rig rig{{}, scenes::registerScenes};
    Object* controller = nullptr;

    House() {
        rigtest::loadQuietHouse(rig);
        controller = rig.world().find(names::GameController);
    }
    Locks& locks() const { return *controller->get<Locks>(); }
    ExitCheck& exit() const { return *controller->get<ExitCheck>(); }
    void expectOk(const std::string& command) {
        const std::string answer = rig.run(command);
        EXPECT_TRUE(ok(answer)) << command << ": " << answer;
    }
    /// A loose thing of the house laid at a guarded place, to be fetched from behind its lock.
    void layAt(const char* thing, const char* guarded) {
        const vec3 p = rig.world().findAny(guarded)->transform().position();
        expectOk(fmt::format("put {} {} {} {}", thing, p.x, p.y + 0.1f, p.z));
        rig.run("wait 1");
    }
};

TEST(LocksByTouch, EachKeyDropsItsPadlockOffItsWayOut) {
    struct Row {
        const char* key;
        const char* lock;
        bool ExitCheck::*opened;
    };
    House h;
    for (const Row& r : {Row{"RedKey", locknames::RedPadlock, &ExitCheck::redKeyed},
                         Row{"GreenKey", locknames::GreenPadlock, &ExitCheck::GreenKeyed},
                         Row{"BlueKey", locknames::BluePadlock, &ExitCheck::blueKeyed}}) {
        SCOPED_TRACE(r.lock);
        h.expectOk(fmt::format("give {}", r.key));
        h.expectOk(fmt::format("use {}", r.lock));
        EXPECT_TRUE(h.exit().*r.opened);
    }
}

// The front door lets him out with its padlock off, a weight on its scale and the treasures.
TEST(LocksByTouch, TheFrontDoorLetsHimOutOnceItsPadlockIsOffAndItsScaleWeighedDown) {
    House h;
    h.expectOk("give RedKey");
    h.expectOk("use RedPadlock");
    h.expectOk("tap dropButton");  // the key has done its work: the pockets are wanted for the treasures
    EXPECT_FALSE(h.exit().HeavyOnDoor);
    h.expectOk("give IronCog");
    h.expectOk("use PlaceHeavyColliderDoor");
    EXPECT_TRUE(h.exit().HeavyOnDoor);
    for (const char* treasure : {"Diamond", "GoldCoin", "Painting"})
        h.expectOk(fmt::format("give {}", treasure));
    h.rig.run("wait 0.5");
    h.rig.run("use Hall/Door");  // the ending takes him from there, so the rig has no player to answer for
    EXPECT_TRUE(h.exit().EntranceEscape);
}

// The yard's board is the bridge's plank: prised off, carried up three storeys and laid across the
// broken landing's gap from its edge, it takes him over to the ledge.
TEST(LocksByTouch, TheYardDoorsBoardBridgesTheBrokenLanding) {
    House h;
    h.expectOk("give Crowbar");
    h.expectOk("use YardDoorBoard");
    h.rig.run("wait 1.5");
    h.expectOk("use YardDoorBoard");  // lying on the floor now, a plank to take
    EXPECT_NE(h.rig.run("show Place3").find("Plank"), std::string::npos);
    h.expectOk(fmt::format("walk {}", places::Yard));

    h.expectOk("walk PlankZone");
    EXPECT_TRUE(h.locks().StandInPlank);
    EXPECT_TRUE(h.rig.world().findAny("GreenOutline")->activeInHierarchy())
        << "it shows where the plank goes";
    h.expectOk("use PlacePlankTrigger_");
    EXPECT_TRUE(h.locks().PlankInPlace->activeSelf());
    h.expectOk(fmt::format("walk {}", places::Ledge));
    const vec3 feet = h.rig.world().find(names::Player)->transform().position();
    EXPECT_LT(feet.x, scenes::house::plan::kLedge.x1) << "over on the ledge";
}

// What lies behind the valve door and behind the wall scale's grille is out of the hand's reach
// until the lock gives.
TEST(LocksByTouch, TheVaultAndTheBarredShelfGiveUpWhatTheyKeepOnlyOnceOpened) {
    House h;
    h.layAt("Hammer", places::WallBeamShelf);
    EXPECT_FALSE(ok(h.rig.run("use Hammer"))) << "the grille bars it";
    h.expectOk("put Player 21 0.8 -8.5");  // back out in the room, clear of the chest he was pressed to
    h.expectOk("give IronDisc");
    h.expectOk("use PlaceHeavyColliderElectric");
    h.rig.run("wait 1.5");
    h.expectOk("use Hammer");
    EXPECT_NE(h.rig.run("show Place3").find("Hammer"), std::string::npos);

    h.layAt("ScrewDriver", places::Vault);
    EXPECT_FALSE(ok(h.rig.run("use ScrewDriver"))) << "the vault is shut";
    h.expectOk("give ValveDoor");
    h.expectOk("use ValveDoorLock");
    h.expectOk("give ValveDoor");
    h.expectOk("use ValveDoorLock");
    EXPECT_TRUE(h.locks().Valved);
    h.rig.run("wait 5");
    h.expectOk("use ScrewDriver");
}

TEST(LocksByTouch, TheCisternDrainsAndTheCavesLeverShutsTheBeetleIn) {
    House h;
    h.expectOk("give HandWheel");
    h.expectOk("use TankGlass");
    EXPECT_TRUE(h.locks().Needtofilled);
    h.expectOk("use HandWheelPlace");
    h.rig.run("wait 5");
    EXPECT_FALSE(h.locks().Water->activeSelf());

    const vec3 lever = h.rig.world().findAny("Lever_Cave")->transform().position();
    h.expectOk(
        fmt::format("put Player {} {} {}", lever.x + 1.5f, scenes::house::plan::kCaveY + 0.8f, lever.z - 3));
    h.rig.run("wait 1");
    h.expectOk("give IronCog");
    h.expectOk("use PlaceCogGrottaCollider");
    h.expectOk("use Lever_Cave");
    EXPECT_TRUE(h.locks().beetle->BeetleLocked);
}

}  // namespace
}  // namespace nl::rig
