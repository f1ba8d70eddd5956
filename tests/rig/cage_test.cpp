// Waking in the cage: the cage key or the crowbar in the hand opens its gate and the player walks
// out; with nothing that fits, the gate only rattles and he stays in.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "gameflow/player_dead.h"
#include "player/interact_inventory.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"
#include "shared/names.h"

namespace nl::rig {
namespace {

namespace plan = scenes::house::plan;

bool ok(const std::string& answer) {
    return answer.rfind(R"({"ok":true)", 0) == 0;
}

struct Caged {
    Rig rig{{}, scenes::registerScenes};
    InteractInventory* hub = nullptr;

    Caged() {
        rigtest::loadQuietHouse(rig);
        hub = rig.world().find(names::GameController)->get<InteractInventory>();
        const plan::Spot s = plan::kStart2;
        rig.run(fmt::format("put Player {} {} {}", s.x, s.y + 0.8f, s.z));
        rig.run("wait 8");  // until the opening gives him his controls
    }
    bool inCage() {
        const vec3 p = rig.world().find(names::Player)->transform().position();
        const plan::Rect c = plan::kCage;
        return p.x > c.x0 && p.x < c.x1 && p.z > c.z0 && p.z < c.z1;
    }
};

TEST(Cage, TheKeyOrTheCrowbarOpensTheGateAndTheHandKeepsIt) {
    for (const char* kind : {"BurKey", "Crowbar"}) {
        SCOPED_TRACE(kind);
        Caged c;
        ASSERT_TRUE(c.inCage());
        ASSERT_TRUE(ok(c.rig.run(fmt::format("give {}", kind))));
        const std::string used = c.rig.run("use BurDoor");
        ASSERT_TRUE(ok(used)) << used;
        EXPECT_TRUE(c.hub->BurDoorOpen);
        EXPECT_NE(c.rig.run("show Place3").find(kind), std::string::npos) << "the hand still holds it";
        c.rig.run("wait 2");
        const std::string out = c.rig.run("walk CageRoom");
        EXPECT_TRUE(ok(out)) << out;
        EXPECT_FALSE(c.inCage());
    }
}

TEST(Cage, AnEmptyHandOnlyRattlesTheGate) {
    Caged c;
    c.rig.run("use BurDoor");
    EXPECT_FALSE(c.hub->BurDoorOpen);
    c.rig.run("wait 2");
    EXPECT_FALSE(ok(c.rig.run("walk CageRoom")));
    EXPECT_TRUE(c.inCage());
}

// On a night with the brothers about, Buck carries the cage's key. The bell in reach of the bars
// brings him, and the key is taken off his belt through them.
TEST(Cage, TheBellBringsBuckAndTheKeyOnHisBeltIsTakenThroughTheBars) {
    Rig rig{{}, scenes::registerScenes};
    rig.run("pref Difficulty 0");
    rig.run("pref Intro 1");
    rig.run("load Scene");
    ASSERT_TRUE(ok(rig.run("walk NewDayTrigger")));  // out of his room, which wakes the house
    Object& controller = *rig.world().find(names::GameController);
    auto* hub = controller.get<InteractInventory>();
    // He wakes in the cage, as a new day there begins: Buck has the key on his belt again.
    const plan::Spot s = plan::kStart2;
    rig.run(fmt::format("put Player {} {} {}", s.x, s.y + 0.8f, s.z));
    controller.get<PlayerDead>()->NewKey();
    rig.run("wait 1");
    // Up to the bars beside the gate, and a shake of the tins.
    ASSERT_TRUE(ok(rig.run("face CanBellCellar")));
    rig.run("stick 0 1");
    rig.run("wait 1");
    rig.run("stick 0 0");
    const std::string rung = rig.run("use CanBellCellar");
    ASSERT_TRUE(ok(rung)) << rung;
    // A step along the bars, out from behind the tins, to watch the way in.
    rig.run("stick 1 0");
    rig.run("wait 0.1");
    rig.run("stick 0 0");

    Object& key = *rig.world().findAny(names::BurKeyBuck);
    bool taken = false;
    for (int second = 1; second <= 240 && !taken; ++second) {
        rig.run("wait 1");
        if (second % 45 == 0) rig.run("use CanBellCellar");
        const vec3 eye = rig.world().find(names::Player)->transform().position() + vec3(0, 1.3f, 0);
        if (key.activeInHierarchy() && glm::distance(eye, key.transform().position()) < 4.5f)
            taken = ok(rig.run("use BurKeyBuck")) && hub->handHolds(ItemKind::BurKey);
    }
    ASSERT_TRUE(taken) << "Buck never came near enough for his key to be taken";
    ASSERT_TRUE(ok(rig.run("use BurDoor")));
    EXPECT_TRUE(hub->BurDoorOpen);
}

}  // namespace
}  // namespace nl::rig
