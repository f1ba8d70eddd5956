// The controls of play and of the pause panel in the real house, on every screen we play on: each is
// a fingertip each way, on the screen, pressed by a finger on its middle and clear of the others
// shown with it. And the words of the hints that say what is missing follow the night.

#include <gtest/gtest.h>

#include <string>

#include "gameflow/exit_check.h"
#include "glass_fit.h"
#include "player/hub/lock_cases.h"
#include "player/hub/missing_words.h"
#include "player/hub/socket_cases.h"
#include "player/joystick_holder.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/scenes.h"
#include "shared/hints.h"

namespace nl::rig {
namespace {

Object& named(Rig& rig, const char* name) {
    Object* o = rig.world().findAny(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
}

TEST(RigGlass, PlayAndThePausePanelFitEveryScreen) {
    Rig rig({}, scenes::registerScenes);
    ASSERT_EQ(rigtest::loadQuietHouse(rig), R"({"ok":true,"scene":"Scene"})");
    ASSERT_EQ(rig.run("give CleanBandage").rfind(R"({"ok":true)", 0), 0u);
    rig.run("wait 0.3");
    World& w = rig.world();
    Object& stick = w.componentsOf<JoystickHolder>().front()->object();
    Object& hand = named(rig, "PlayerHand");
    // The hand button and the two hold buttons take the same place by turns.
    const char* byTurns[] = {"PlayerHand", "FillButton", "HoldToPump"};
    for (ivec2 screen : glassfit::kScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        input(w).setScreenSize(screen);
        rig.run("wait 0.1");
        ASSERT_TRUE(named(rig, "BandageButton").activeInHierarchy());
        ASSERT_TRUE(named(rig, "dropButton").activeInHierarchy());
        for (const char* shown : byTurns) {
            SCOPED_TRACE(shown);
            for (const char* other : byTurns) named(rig, other).setActive(other == shown);
            glassfit::expectThumbFit(w, glassfit::shownControls(w, {&stick}));
        }
        hand.setActive(false);

        ASSERT_EQ(rig.run("tap PauseButton"), R"({"ok":true})");
        rig.run("wait 0.1");
        {
            SCOPED_TRACE("paused");
            const auto controls = glassfit::shownControls(w);
            EXPECT_EQ(controls.size(), 5u) << "go on, the music, the two sliders and leaving";
            glassfit::expectThumbFit(w, controls);
        }
        ASSERT_EQ(rig.run("tap MainMenuButton"), R"({"ok":true})");
        rig.run("wait 0.1");
        {
            SCOPED_TRACE("leaving?");
            const auto controls = glassfit::shownControls(w);
            EXPECT_EQ(controls.size(), 2u) << "stay and leave";
            glassfit::expectThumbFit(w, controls);
        }
        ASSERT_EQ(rig.run("tap Card/NoButton"), R"({"ok":true})");
        ASSERT_EQ(rig.run("tap ResumeButton"), R"({"ok":true})");
        rig.run("wait 0.1");
    }
}

std::string shownText(Rig& rig, Hint h) {
    Object& o = named(rig, words(h).object);
    EXPECT_TRUE(o.activeInHierarchy()) << words(h).object << " is not up";
    return o.get<Text>()->text;
}

bool says(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// At the front door with nothing done it names the padlock, the scale and all three treasures; as
// the night goes on it names only what is still missing.
TEST(RigGlass, TheWayOutHintSaysWhatIsStillMissing) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    ASSERT_EQ(rig.run("use Hall/Door").rfind(R"({"ok":true)", 0), 0u);
    std::string said = shownText(rig, Hint::CantLeaveYet);
    for (const char* part :
         {missing::kRedPadlock, missing::kScale, missing::kDiamond, missing::kCoin, missing::kPainting})
        EXPECT_TRUE(says(said, part)) << said;

    auto* exit = rig.world().componentsOf<ExitCheck>().front();
    exit->redKeyed = true;
    ASSERT_EQ(rig.run("give Diamond").rfind(R"({"ok":true)", 0), 0u);
    rig.run("wait 3.5");  // the first hint has gone
    ASSERT_EQ(rig.run("use Hall/Door").rfind(R"({"ok":true)", 0), 0u);
    said = shownText(rig, Hint::CantLeaveYet);
    EXPECT_FALSE(says(said, missing::kRedPadlock)) << said;
    EXPECT_TRUE(says(said, missing::kScale)) << said;
    EXPECT_FALSE(says(said, missing::kDiamond)) << said;
    EXPECT_TRUE(says(said, "1 of the 3")) << said;
    EXPECT_TRUE(says(said, std::string(missing::kCoin) + " and " + missing::kPainting)) << said;
}

// At a place that lacks its part the hint names that part: the one he stands by, whichever of them
// it is.
TEST(RigGlass, TheMissingPartHintNamesThePartWhereHeStands) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    World& w = rig.world();
    ASSERT_EQ(w.componentsOf<MissingPartHint>().size(), 1u);
    MissingPartHint& hint = *w.componentsOf<MissingPartHint>().front();
    const Sockets& sockets = *w.componentsOf<Sockets>().front();
    const Locks& locks = *w.componentsOf<Locks>().front();
    const struct {
        const Ref<Object>& at;
        std::string says;
    } places[] = {
        {sockets.DoorSwitchItem, std::string(missing::kMachineCog) + " " + missing::kMachineLever},
        {locks.GrottaSpak, missing::kCaveCog},
        {locks.PlacePlankTrigger_, missing::kPlank},
    };
    for (const auto& p : places) {
        ASSERT_TRUE(p.at) << p.says;
        hint.Player->transform().setPosition(p.at->transform().position() + vec3(0.5f, 0, 0));
        EXPECT_EQ(hint.words(), p.says);
    }
    // With the cog in the machine only the lever is missing there.
    sockets.CogInPlace->setActive(true);
    hint.Player->transform().setPosition(sockets.DoorSwitchItem->transform().position());
    EXPECT_EQ(hint.words(), missing::kMachineLever);
}

}  // namespace
}  // namespace nl::rig
