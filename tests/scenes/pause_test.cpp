// The pause panel in the real house: paused in a chase or in a death, nothing moves until the
// player goes on, and then everything goes on from where it stood; the panel fits every screen it
// may meet. And the places that sound of their own, told by their zones where the player is.

#include <gtest/gtest.h>

#include "enemies/enemy_ai_bob.h"
#include "enemies/hunt_music.h"
#include "gameflow/ambience.h"
#include "gameflow/life_line_system.h"
#include "gameflow/music_toggle.h"
#include "gameflow/pause_panel.h"
#include "gameflow/player_dead.h"
#include "house_fixture.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/ui/ui.h"
#include "shared/cast.h"

namespace nl {
namespace {

class PauseInTheHouse : public InTheHouse {
protected:
    PauseInTheHouse() {
        panel = world.findAny(names::PausePanel)->get<MenuOptions>();
        director = world.find(names::GameController)->get<PlayerDead>();
        bob = world.find(cast::name(Enemy::Bob))->get<EnemyAIBob>();
    }

    void tap(const char* name) {
        Object* o = world.findAny(name);
        ASSERT_NE(o, nullptr) << name;
        Button* b = o->get<Button>();
        ASSERT_TRUE(b && b->usable()) << name << " cannot be pressed";
        b->click();
        world.frame(1.0f / 60);
    }
    template <class F>
    bool runUntil(F done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            world.frame(1.0f / 60);
        }
        return done();
    }
    /// Everything that would move in a frame of the house.
    struct Still {
        double time;
        vec3 player, bob;
        /// How far his running clip and the chase piece have got.
        float stride, chaseAt;
        float chaseVolume, blackAlpha, life;
        bool operator==(const Still&) const = default;
    };
    Still now() const {
        return {world.clock().time(),
                body->transform().position(),
                bob->transform().position(),
                clipTime(),
                world.find("HuntMusic")->get<AudioSource>()->time(),
                world.find("HuntMusic")->get<AudioSource>()->volume(),
                director->BlackScreen->displayedAlpha(),
                world.find(names::GameController)->get<LifeLineSystem>()->LifeLine->fillAmount()};
    }

    float clipTime() const {
        const Animation* clips = bob->animationHolder->get<Animation>();
        const std::vector<std::string> playing = clips ? clips->playing() : std::vector<std::string>{};
        return playing.empty() ? -1 : clips->time(playing.front());
    }

    MenuOptions* panel = nullptr;
    PlayerDead* director = nullptr;
    EnemyAIBob* bob = nullptr;
};

// Bob has seen the player across the kitchen and runs at him. Paused, he stands in his stride, the
// chase music holds its swell and the player's body is his own no more; going on, the chase goes on
// and ends in the catch it was heading for.
TEST_F(PauseInTheHouse, AChasePausedStandsStillAndGoesOnToTheCatch) {
    bob->navComponent->setEnabled(true);
    bob->setEnabled(true);
    stand(vec3(-24, 0, -1), 0);  // the kitchen's south-west corner
    bob->navComponent->warp(vec3(-16, 0, 4));
    bob->transform().setRotation(eulerToQuat(vec3(0, 235, 0)));
    ASSERT_TRUE(runUntil([&] { return bob->isFollow; }, 10)) << "he never saw the player";
    run(0.4f);
    ASSERT_FALSE(bob->playerGetCaught);
    const vec3 stride = bob->navComponent->velocity();
    ASSERT_GT(glm::length(stride), 0.5f) << "he runs";
    ASSERT_GE(clipTime(), 0) << "in his running clip";
    ASSERT_TRUE(world.find("HuntMusic")->get<AudioSource>()->isPlaying()) << "to the chase music";

    tap("PauseButton");
    EXPECT_TRUE(panel->menuOn);
    EXPECT_EQ(world.clock().timeScale(), 0);
    EXPECT_TRUE(audio(world).paused());
    EXPECT_TRUE(control->isMenu);
    EXPECT_TRUE(fps->IsMenu);
    EXPECT_FALSE(director->PlayerAllUIs->activeSelf()) << "the play controls go while the panel is up";
    const Still paused = now();
    for (int i = 0; i < 300; ++i) {
        fps->movementJoystick->InputDirection = vec3(0, 1, 0);  // a thumb still on the stick
        world.frame(1.0f / 60);
    }
    fps->movementJoystick->Reser();
    EXPECT_EQ(now(), paused);
    EXPECT_EQ(bob->navComponent->velocity(), stride) << "held in his stride, not stopped";
    EXPECT_FALSE(bob->playerGetCaught);

    tap("ResumeButton");
    EXPECT_FALSE(panel->menuOn);
    EXPECT_EQ(world.clock().timeScale(), 1);
    EXPECT_FALSE(audio(world).paused());
    EXPECT_TRUE(director->PlayerAllUIs->activeSelf());
    ASSERT_TRUE(runUntil([&] { return bob->playerGetCaught; }, 20)) << "the chase went on to its catch";

    // And paused again with his hands at the player's throat: the grip holds where it is, the
    // player's view with it, until he goes on; then the day ends as it would have.
    run(0.5f);
    tap("PauseButton");
    const Still gripped = now();
    const Transform& camera = director->MainCamera->transform();
    const quat view = camera.rotation();
    const vec3 eye = camera.position();
    run(3);
    EXPECT_EQ(now(), gripped);
    EXPECT_EQ(camera.rotation(), view);
    EXPECT_EQ(camera.position(), eye);
    tap("ResumeButton");
    EXPECT_TRUE(runUntil([&] { return director->IsStarting; }, 15)) << "the catch ends in the day's reset";
}

// Paused while the day fades to black after a death: the fade, the life line and the reset all
// wait; the controls the death hid stay hidden when the player goes on, and the new day still
// gives them back.
TEST_F(PauseInTheHouse, ADeathPausedWaitsAndTheNewDayStillComes) {
    director->PlayerGotExploded = true;
    ASSERT_TRUE(runUntil([&] { return director->IsStarting; }, 5));
    ASSERT_TRUE(runUntil([&] { return director->BlackScreen->object().activeSelf(); }, 5));
    run(0.5f);  // the black halfway down
    ASSERT_FALSE(director->PlayerAllUIs->activeSelf());

    tap("PauseButton");
    const Still paused = now();
    run(10);
    EXPECT_EQ(now(), paused);
    EXPECT_TRUE(director->IsStarting);

    tap("ResumeButton");
    EXPECT_FALSE(director->PlayerAllUIs->activeSelf())
        << "going on does not hand back a dying man's controls";
    EXPECT_TRUE(runUntil([&] { return !director->IsStarting && director->PlayerAllUIs->activeSelf(); }, 20))
        << "the new day comes and gives the controls back";
}

// Leaving asks first; "Stay" goes back to the panel, "Leave" starts the clock and frees every sound
// before the menu comes.
TEST_F(PauseInTheHouse, LeavingAsksFirstAndLeavesWithTheClockRunning) {
    world.addScene(names::MenuScene, [](World& w) { w.create("FrontOfHouse"); });
    tap("PauseButton");
    tap("MainMenuButton");
    EXPECT_FALSE(world.findAny("OptionsPanel")->activeSelf());
    EXPECT_TRUE(world.findAny("AreYouSure")->activeSelf());
    EXPECT_EQ(world.clock().timeScale(), 0) << "the question is asked with the house still held";
    tap("NoButton");
    EXPECT_TRUE(world.findAny("OptionsPanel")->activeSelf());
    EXPECT_FALSE(world.findAny("AreYouSure")->activeSelf());

    tap("MainMenuButton");
    world.findAny("YesButton")->get<Button>()->click();
    EXPECT_EQ(world.clock().timeScale(), 1);
    EXPECT_FALSE(audio(world).paused());
    EXPECT_EQ(director->BlackScreen->displayedAlpha(), 1);
    world.frame(1.0f / 60);
    EXPECT_EQ(world.sceneName(), names::MenuScene);
}

// The music switch on the panel keeps the player's choice for the next game, and a day that ends
// holds the calm music faded until the next one begins.
TEST_F(PauseInTheHouse, TheMusicSwitchIsKeptAndADeathFadesTheMusic) {
    auto* music = world.findAny("MusicToggle")->get<musicToggle>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->m_Toggle->isOn()) << "a fresh store has the music on";
    EXPECT_EQ(prefs.getInt(prefkey::MusicOnOff), 0);
    tap("PauseButton");
    music->m_Toggle->setIsOn(false);
    EXPECT_EQ(prefs.getInt(prefkey::MusicOnOff), 1);
    music->m_Toggle->setIsOn(true);
    EXPECT_EQ(prefs.getInt(prefkey::MusicOnOff), 0);
    tap("ResumeButton");

    director->PlayerGotExploded = true;
    ASSERT_TRUE(runUntil([&] { return music->PauseMusic; }, 5));
    ASSERT_TRUE(runUntil([&] { return !director->IsStarting; }, 25));
    EXPECT_FALSE(music->PauseMusic) << "the new day lets the music back";
}

// At each screen shape the game may meet, from the smallest: the pause button stands clear of the
// other controls, and every control of the panel and of the question lies whole on the glass and
// takes a finger at its middle.
TEST_F(PauseInTheHouse, ThePanelFitsAndIsHitOnEveryScreen) {
    const ivec2 screens[] = {{800, 360}, {1280, 720}, {1920, 1080}, {800, 450},
                             {960, 720}, {1024, 768}, {2400, 1080}};
    UiSystem& ui = nl::ui(world);
    auto whole = [](const Rect& r, ivec2 screen) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y;
    };
    auto overlaps = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    auto hits = [&](const char* name) {
        Object* o = world.findAny(name);
        const Rect r = o->get<Widget>()->screenRect();
        const Widget* w = ui.hit(r.center());
        for (const Object* at = w ? &w->object() : nullptr; at; at = at->parent())
            if (at == o) return true;
        return false;
    };
    for (ivec2 screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        input(world).setScreenSize(screen);
        world.frame(1.0f / 60);
        const Rect pause = world.findAny("PauseButton")->get<Widget>()->screenRect();
        EXPECT_TRUE(whole(pause, screen));
        EXPECT_TRUE(hits("PauseButton"));
        for (const char* other : {"LifeFrame", "Pocket1", "Pocket2", "HandSlot", "StoneCounterText"})
            EXPECT_FALSE(overlaps(pause, world.findAny(other)->get<Widget>()->screenRect())) << other;

        tap("PauseButton");
        for (const char* name :
             {"ResumeButton", "MusicToggle", "SensitivitySlider", "VolumeSlider", "MainMenuButton"}) {
            EXPECT_TRUE(whole(world.findAny(name)->get<Widget>()->screenRect(), screen)) << name;
            EXPECT_TRUE(hits(name)) << name;
        }
        tap("MainMenuButton");
        for (const char* name : {"NoButton", "YesButton"}) {
            EXPECT_TRUE(whole(world.findAny(name)->get<Widget>()->screenRect(), screen)) << name;
            EXPECT_TRUE(hits(name)) << name;
        }
        tap("NoButton");
        tap("ResumeButton");
    }
}

// Each place's bed comes up to its volume within a third of a second of the player's feet coming
// into it, and goes when he is back in the house; a storey of the house hears none of them. Paused,
// a fade stands where it is.
TEST_F(PauseInTheHouse, EachPlaceSoundsOnlyWhileThePlayerIsInIt) {
    auto& bg = *world.findAny(names::Ambience)->get<BackGroundControl>();
    struct Case {
        const char* where;
        vec3 feet;
        float wind, cave, yard;
    };
    const Case cases[] = {
        {"attic", {-20, 18, -8}, 0.1f, 0, 0}, {"box room", {-20, 12, 14}, 0, 0, 0},
        {"yard", {0, 0, 30}, 0, 0, 0.1f},     {"back hall", {0, 0, 10}, 0, 0, 0},
        {"cave", {14, -10, 34}, 0, 0.1f, 0},  {"cellar passage", {0, -6, 10}, 0, 0, 0},
        {"roof", {-20, 18, 22}, 0.1f, 0, 0},  {"player's room", {-22, 6, 2}, 0, 0, 0},
    };
    auto volume = [&](backgroundSound& s) { return s.get<AudioSource>()->volume(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        stand(c.feet, 0);
        run(0.35f);
        EXPECT_FLOAT_EQ(volume(*bg.VindSound), c.wind);
        EXPECT_FLOAT_EQ(volume(*bg.GrottaSound), c.cave);
        EXPECT_FLOAT_EQ(volume(*bg.BackyardSound), c.yard);
    }

    body->transform().setPosition(vec3(14, -10, 34) + vec3(0, kFeetToBody, 0));
    ASSERT_TRUE(runUntil([&] { return volume(*bg.GrottaSound) > 0.02f; }, 1));
    tap("PauseButton");
    const float held = volume(*bg.GrottaSound);
    run(1);
    EXPECT_EQ(volume(*bg.GrottaSound), held);
    tap("ResumeButton");
    run(0.4f);
    EXPECT_FLOAT_EQ(volume(*bg.GrottaSound), 0.1f);
}

}  // namespace
}  // namespace nl
