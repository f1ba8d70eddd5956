// Waking in the cage: the cage key or the crowbar in the hand opens its gate and the player walks
// out; with nothing that fits, the gate only rattles and he stays in.

#include <fmt/format.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace nl::rig
