// The attic's window on to the terrace in the real house: a wall to everyone, the brothers included,
// until a crowbar forces it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/navigation/navigation.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/scenes.h"
#include "shared/doors.h"
#include "shared/names.h"

namespace nl::rig {
namespace {

bool ok(const std::string& answer) {
    return answer.rfind(R"({"ok":true)", 0) == 0;
}
bool has(const std::string& answer, const std::string& part) {
    return answer.find(part) != std::string::npos;
}

TEST(RoofWindow, OnlyTheCrowbarForcesItAndThenTheTerraceIsOpenToAll) {
    Rig rig{{}, scenes::registerScenes};
    rigtest::loadQuietHouse(rig);
    World& w = rig.world();
    const Object& window = *w.findAny(doors::RoofWindowName);
    const vec3 attic{5, 18, 8}, terrace{12, 18, 10};
    auto brothersGetOut = [&] {
        const std::vector<vec3> path = navigation(w).findPath(attic, terrace);
        return !path.empty() && glm::distance(path.back(), terrace) < 0.5f;
    };
    ASSERT_TRUE(ok(rig.run(fmt::format("put Player {} {} {}", attic.x, attic.y + 0.6f, attic.z))));
    rig.run("wait 1");
    EXPECT_FALSE(ok(rig.run("walk Terrace"))) << "shut, it is a wall";
    EXPECT_FALSE(brothersGetOut());

    // Bare hands, and the hammer, only find it stuck fast.
    for (const char* held : {"", "Hammer"}) {
        SCOPED_TRACE(held);
        if (*held) rig.run(fmt::format("give {}", held));
        rig.run("wait 4");  // the words of the last try, or of the pick-up, have gone
        ASSERT_TRUE(ok(rig.run("use RoofWindow")));
        EXPECT_TRUE(has(rig.run("show MaybeCanUseCrowbar"), R"("active":true)"));
        EXPECT_EQ(window.tag(), doors::RoofWindowTag);
    }
    EXPECT_FALSE(ok(rig.run("walk Terrace")));

    rig.run("give Crowbar");
    rig.run("wait 4");
    rig.run("events");
    ASSERT_TRUE(ok(rig.run("use RoofWindow")));
    EXPECT_EQ(window.tag(), tags::Untagged);
    EXPECT_TRUE(has(rig.run("show RoofWindow"), doors::RoofWindowClip));
    rig.run("wait 2");
    EXPECT_TRUE(has(rig.run("events"), "glass_break"));
    EXPECT_TRUE(brothersGetOut());
    const std::string out = rig.run("walk Terrace");
    EXPECT_TRUE(ok(out)) << out;
    const std::string again = rig.run("use RoofWindow");
    EXPECT_FALSE(ok(again)) << "forced once for good: " << again;
}

}  // namespace
}  // namespace nl::rig
