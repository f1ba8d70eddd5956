// The opening of a night in the real house: when the player gets his body, when the calm music
// starts, whether he wakes holding the crowbar, and where he wakes.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "enemies/enemy_brain.h"
#include "enemies/hunt_music.h"
#include "gameflow/intro_start.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/texture.h"
#include "platform/ui/ui.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {
namespace {

constexpr float kDt = 1.0f / 60;

struct Opening {
    /// The stored "Intro" option: 1 skips the intro; absent plays it, as 0 does.
    std::optional<int> introOption;
    /// With the intro the chase music's own wait for the opening lets the calm music in at 6 s,
    /// before the opening's 7.
    float canMoveAt, musicAt;
    bool wakesWithCrowbar;
};

class OpeningTimeline : public ::testing::TestWithParam<Opening> {};

TEST_P(OpeningTimeline, GivesTheBodyAndTheMusicOnTimeAndTheCrowbarOnlyWithTheIntro) {
    const Opening& o = GetParam();
    Preferences prefs;
    if (o.introOption) prefs.setInt(prefkey::Intro, *o.introOption);
    World world{WorldSetup{.seed = 1, .prefs = &prefs}};
    scenes::registerScenes(world);
    world.loadScene("Scene");
    Object* body = world.find(names::Player);
    auto* fps = body->get<MobileFPS>();
    auto* stance = body->get<PlayerControl>();
    Object* music = world.findAny(names::InGameMusic);
    ASSERT_TRUE(music);

    // He wakes by his bed.
    const vec3 bed{scenes::house::plan::kStart1.x, scenes::house::plan::kStart1.y,
                   scenes::house::plan::kStart1.z};
    EXPECT_LT(glm::distance(vec2(body->transform().position().x, body->transform().position().z),
                            vec2(bed.x, bed.z)),
              0.5f);

    float movedAt = -1, playedAt = -1;
    for (float t = 0; t < 9 && (movedAt < 0 || playedAt < 0); t += kDt) {
        world.frame(kDt);
        const float now = world.clock().time();
        if (movedAt < 0 && fps->enabled()) {
            movedAt = now;
            EXPECT_TRUE(stance->enabled()) << "the stance came late";
        }
        if (playedAt < 0 && music->activeSelf()) playedAt = now;
    }
    EXPECT_NEAR(movedAt, o.canMoveAt, 3 * kDt);
    EXPECT_NEAR(playedAt, o.musicAt, 3 * kDt);

    const Image* hand = world.findAny("Place3")->get<Image>();
    ASSERT_TRUE(hand->sprite);
    EXPECT_EQ(hand->sprite->name == "Crowbar", o.wakesWithCrowbar) << hand->sprite->name;
    EXPECT_EQ(world.findAny("CrowbarHand")->activeSelf(), o.wakesWithCrowbar);
    // The crowbar on the workbench is the one he woke with: it is in the house only when he did not.
    EXPECT_EQ(world.find("Crowbar") != nullptr, !o.wakesWithCrowbar);
    // Over: the black screens are gone, the set is put away, the controls are back.
    EXPECT_FALSE(world.findAny("BlackScreen")->activeSelf());
    EXPECT_FALSE(world.findAny("BlackScreenStart")->activeSelf());
    EXPECT_FALSE(world.findAny("IntroScene")->activeSelf());
    EXPECT_TRUE(world.findAny("AllUIs")->activeSelf());
    EXPECT_TRUE(world.findAny("Place1")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(House, OpeningTimeline,
                         ::testing::Values(Opening{1, 6, 4, false}, Opening{0, 7.5f, 6, true},
                                           Opening{std::nullopt, 7.5f, 6, true}));

// The opening's own wait for the music, with the chase music's wait out of the way.
TEST(Opening, ItsMusicTimerLetsTheCalmMusicInAtSevenWithTheIntroAndFourWithout) {
    for (const int skipIntro : {0, 1}) {
        Preferences prefs;
        prefs.setInt(prefkey::Intro, skipIntro);
        World world{WorldSetup{.seed = 1, .prefs = &prefs}};
        scenes::registerScenes(world);
        world.loadScene("Scene");
        world.findAny("HuntMusic")->get<HuntMusic>()->setEnabled(false);
        const Object* music = world.findAny(names::InGameMusic);
        float playedAt = -1;
        for (int i = 0; i < 9 * 60 && playedAt < 0; ++i) {
            world.frame(kDt);
            if (music->activeSelf()) playedAt = world.clock().time();
        }
        EXPECT_NEAR(playedAt, skipIntro ? IntroStart::kMusicWithoutIntro : IntroStart::kMusicWithIntro,
                    3 * kDt)
            << skipIntro;
    }
}

TEST(Opening, TheOtherStickLayoutIsTakenAtTheFirstFrameOnlyWhenAskedFor) {
    for (const int tamsel : {0, 1}) {
        Preferences prefs;
        prefs.setInt(prefkey::Tamsel, tamsel);
        World world{WorldSetup{.seed = 1, .prefs = &prefs}};
        scenes::registerScenes(world);
        world.loadScene("Scene");
        const Widget* stick = world.findAny("Joystick")->get<Widget>();
        const Widget* other = world.findAny("JoystickTamsel")->get<Widget>();
        const vec2 before = stick->anchoredPosition;
        ASSERT_NE(before, other->anchoredPosition);
        world.frame(kDt);
        EXPECT_EQ(stick->anchoredPosition, tamsel ? other->anchoredPosition : before) << tamsel;
    }
}

// The brothers lie still in the house until the player first passes his own doorway; then they are
// about it.
TEST(Opening, TheBrothersSleepUntilHeFirstStepsThroughHisDoorway) {
    Preferences prefs;
    prefs.setInt(prefkey::Intro, 1);
    World world{WorldSetup{.seed = 1, .prefs = &prefs}};
    scenes::registerScenes(world);
    world.loadScene("Scene");
    Object* body = world.find(names::Player);
    const auto* fps = body->get<MobileFPS>();
    for (int i = 0; i < 100 && !fps->enabled(); ++i) world.frame(0.1f);
    const std::vector<EnemyBrain*> cast = world.componentsOf<EnemyBrain>();
    if (cast.empty()) GTEST_SKIP() << "the brothers are not in the house";

    auto run = [&world](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.frame(kDt);
    };
    std::vector<vec3> lay;
    for (const EnemyBrain* b : cast) lay.push_back(b->transform().position());
    run(3);
    for (std::size_t i = 0; i < cast.size(); ++i) {
        EXPECT_FALSE(cast[i]->enabled() || cast[i]->navComponent->enabled()) << cast[i]->object().name();
        EXPECT_LT(glm::distance(cast[i]->transform().position(), lay[i]), 0.01f) << cast[i]->object().name();
    }

    const Object* doorway = world.find(names::NewDayTrigger);
    ASSERT_TRUE(doorway);
    const vec3 through = doorway->transform().position();
    body->transform().setPosition(vec3(through.x, scenes::house::plan::kFloor2Y + 0.8f, through.z));
    run(3);
    bool someoneWalked = false;
    for (std::size_t i = 0; i < cast.size(); ++i) {
        EXPECT_TRUE(cast[i]->enabled() && cast[i]->navComponent->enabled()) << cast[i]->object().name();
        someoneWalked |= glm::distance(cast[i]->transform().position(), lay[i]) > 0.5f;
    }
    EXPECT_TRUE(someoneWalked);
}

}  // namespace
}  // namespace nl
