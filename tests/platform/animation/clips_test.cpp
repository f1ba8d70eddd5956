// Clips on a holder: what plays, what a frame passes, and which marks fire, however long the frame.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation.h"

using namespace nl;

namespace {

/// Writes down every clip event its object hears, also where it outlives the object.
class Ear : public Component {
public:
    Ear() = default;
    // The journal belongs to the test and must outlive this component, which keeps just a pointer
    // to it.
    explicit Ear(std::vector<std::string>& journal) : journal_(&journal) {}
    std::vector<std::string> heard;
    void onClipEvent(std::string_view name) override {
        heard.emplace_back(name);
        if (journal_) journal_->emplace_back(name);
    }

private:
    std::vector<std::string>* journal_ = nullptr;
};

/// Destroys its object at the mark "break".
class Wrecker : public Component {
public:
    void onClipEvent(std::string_view name) override {
        // Destroys the holder from inside its own event, while the animation is still working
        // through that frame's marks.
        if (name == "break") world().destroy(object());
    }
};

/// Plays "after" at the mark "done", as an enemy's reaction clip hands back to walking.
class HandOver : public Component {
public:
    void onClipEvent(std::string_view name) override {
        if (name == "done") get<Animation>()->play("after");
    }
};

/// Something a clip can drive through a setter, as the player's crouch drives the body's height.
class Body : public Component {
public:
    float height = 2.55f;
};

class Clips : public ::testing::Test {
protected:
    // Each clip has its own allocation, so the references given out by clip() stay good as the
    // list grows. The list is declared before the world and so outlives every animation in it.
    std::vector<std::unique_ptr<Clip>> clips;
    World world;
    Object& door = world.create("Door");
    // A child of the holder. Tracks name their target from the holder down: "Panel" is this
    // object, and an empty path is the door itself.
    Object& panel = world.create("Panel", &door);
    Animation* anim = nullptr;

    void SetUp() override {
        world.system<Animator>();
        anim = &door.add<Animation>();
    }
    Clip& clip(std::string name, float length, Clip::Wrap wrap = Clip::Wrap::Once) {
        clips.push_back(std::make_unique<Clip>(std::move(name), length, wrap));
        return *clips.back();
    }
    /// A clip that holds the panel at x the whole time.
    Clip& holdAt(std::string name, float x, float length = 1, Clip::Wrap wrap = Clip::Wrap::Loop) {
        // Two equal keys make the pose the same at every moment, so panelX() tells which clip
        // drives the panel and, during a fade, how much of each.
        return clip(std::move(name), length, wrap)
            .position("Panel", {{0, vec3(x, 0, 0)}, {length, vec3(x, 0, 0)}});
    }
    void run(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) world.frame(dt);
    }
    float panelX() const { return panel.transform().localPosition().x; }
};

// Calling play() or crossFade() for the running clip counts as success but changes nothing, so
// callers may repeat the order every frame; restart() is the one that goes back to the start.
TEST_F(Clips, PlayingTheClipThatPlaysDoesNotRestartIt) {
    anim->add(clip("open", 1).position("Panel", {{0, vec3(0)}, {1, vec3(0, 0, 1)}}));
    anim->add(holdAt("shut", 0));

    ASSERT_TRUE(anim->play("open"));
    // Ten frames of 0.05 bring the clip to 0.5 seconds. It must still be there after both repeated
    // calls, and five more frames take it to 0.75.
    run(0.05f, 10);
    EXPECT_TRUE(anim->play("open"));
    EXPECT_TRUE(anim->crossFade("open"));
    EXPECT_NEAR(anim->time("open"), 0.5f, 1e-4f);
    run(0.05f, 5);
    EXPECT_NEAR(panel.transform().localPosition().z, 0.75f, 1e-4f);

    ASSERT_TRUE(anim->restart("open"));
    EXPECT_EQ(anim->time("open"), 0);

    // A plain play() stops the other clip at once, without a blend.
    ASSERT_TRUE(anim->play("shut"));
    EXPECT_FALSE(anim->isPlaying("open"));
    EXPECT_EQ(anim->playing(), std::vector<std::string>{"shut"});
    // Each start is told, and only starts: the repeated play and cross-fade above were not.
    EXPECT_EQ(world.events().clips, (std::vector<std::string>{"Door:open", "Door:open", "Door:shut"}));
}

TEST_F(Clips, CrossFadeBlendsForAThirdOfASecondThenStopsTheOther) {
    anim->add(holdAt("idle", 0));
    anim->add(holdAt("walk", 1));
    anim->play("idle");
    run(0.05f);

    ASSERT_TRUE(anim->crossFade("walk"));
    // Three frames are 0.15 seconds, half of the fade. Idle holds 0 and walk holds 1, so the blend
    // is 0.5.
    run(0.05f, 3);
    EXPECT_TRUE(anim->isPlaying("idle"));
    EXPECT_TRUE(anim->isPlaying("walk"));
    EXPECT_NEAR(panelX(), 0.5f, 1e-3f);

    // At 0.3 seconds the fade is complete: idle has stopped and no longer pulls the panel away
    // from exactly 1.
    run(0.05f, 3);
    EXPECT_FALSE(anim->isPlaying("idle"));
    EXPECT_EQ(panelX(), 1);

    // Fading back to the clip that still plays picks it up where it is.
    const float walked = anim->time("walk");
    // Walk is the only clip playing, so this call neither rewinds it nor starts a fade, and one
    // frame moves it on by just 0.05.
    anim->crossFade("walk");
    run(0.05f);
    EXPECT_NEAR(anim->time("walk"), walked + 0.05f, 1e-4f);
}

// Speed zero freezes a clip without stopping it, so isPlaying() stays true and the pose is held at
// time 0.
TEST_F(Clips, AtSpeedZeroAClipStillPlaysAndHoldsItsPose) {
    anim->add(clip("pumping", 1, Clip::Wrap::Loop).position("Panel", {{0, vec3(0)}, {1, vec3(4, 0, 0)}}));
    anim->setSpeed("pumping", 0);
    anim->play("pumping");
    run(0.1f, 5);
    EXPECT_TRUE(anim->isPlaying("pumping"));
    EXPECT_EQ(anim->time("pumping"), 0);

    // Held again, it goes on from where it froze.
    anim->setSpeed("pumping", 1);
    run(0.1f, 2);
    // Two frames of 0.1 at normal speed, on a track that goes from 0 to 4 in one second: 0.2 * 4 =
    // 0.8.
    EXPECT_NEAR(panelX(), 0.8f, 1e-4f);
}

TEST_F(Clips, AClipThatEndsStopsOnItsLastPoseAndLeavesTheBoneToOthers) {
    anim->add(clip("fall", 0.5f).position("Panel", {{0, vec3(0)}, {0.5f, vec3(2, 0, 0)}}));
    anim->play("fall");
    // Seven frames are 0.7 seconds, past the clip's 0.5. The last pose must still be written in
    // the frame that oversteps the end, or the panel would stop short of 2.
    run(0.1f, 7);
    EXPECT_FALSE(anim->isPlaying("fall"));
    EXPECT_EQ(panelX(), 2);

    // Nothing plays on the panel now, so a pose written to it stays.
    panel.transform().setLocalPosition(vec3(5, 0, 0));
    run(0.1f);
    EXPECT_EQ(panelX(), 5);

    // Played again, it starts over.
    anim->play("fall");
    run(0.1f);
    // The track covers 2 in half a second, so 0.1 seconds from the start gives 0.4, whatever was
    // written to the panel in the meantime.
    EXPECT_NEAR(panelX(), 0.4f, 1e-4f);
}

TEST_F(Clips, APlayingClipOverridesOnlyWhatItDrives) {
    anim->add(holdAt("hold", 3));
    anim->play("hold");
    // Both are written before the frame. The clip has a position track for the panel and takes x
    // back to 3, but it has no rotation track, so the turn of 45 degrees remains.
    panel.transform().setLocalPosition(vec3(9, 0, 0));
    panel.transform().setLocalEuler(vec3(0, 45, 0));
    run(0.02f);
    EXPECT_EQ(panelX(), 3);
    EXPECT_NEAR(panel.transform().localEuler().y, 45, 1e-3f);
}

TEST_F(Clips, TracksDriveTransformsFlagsAndValues) {
    Object& lamp = world.create("Lamp", &door);
    Body& body = door.add<Body>();
    // One clip with each kind of track. The value track hands its number to a setter, which lets a
    // clip drive a component's field as well as a transform.
    Clip& crouch =
        clip("crouch", 1)
            .position("Panel", {{0, vec3(0)}, {1, vec3(0, 0, 2)}})
            .euler("", {{0, vec3(0)}, {1, vec3(0, 90, 0)}})
            .scale("Panel", {{0, vec3(1)}, {1, vec3(3)}})
            .active("Lamp", {{0, true}, {0.5f, false}})
            .value("", {{0, 2.55f}, {1, 1.55f}}, [](Object& o, float h) { o.get<Body>()->height = h; });
    anim->add(crouch);
    anim->play("crouch");
    // Ten frames reach the middle of the clip, so the blended tracks stand halfway: 0 to 2 gives
    // 1, 0 to 90 gives 45, 1 to 3 gives 2, and 2.55 to 1.55 gives 2.05.
    run(0.05f, 10);

    EXPECT_NEAR(panel.transform().localPosition().z, 1, 1e-4f);
    EXPECT_NEAR(door.transform().localEuler().y, 45, 1e-2f);
    EXPECT_NEAR(panel.transform().localScale().x, 2, 1e-4f);
    // Flags are not blended; the lamp takes the value of the last key reached, which is the one at
    // 0.5.
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_NEAR(body.height, 2.05f, 1e-4f);
}

// One way of playing a clip with marks: the clip, the frames it is run with, and the names that
// must be heard in order. The text in what also becomes the test's name.
struct MarkCase {
    const char* what;
    float length;
    Clip::Wrap wrap;
    std::vector<std::pair<float, const char*>> marks;
    float frame;
    int frames;
    std::vector<std::string> heard;
};

// Found by gtest when it reports a parameter; without it a failing case would be printed as raw
// bytes.
void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.what;
}

class ClipsMarks : public Clips, public ::testing::WithParamInterface<MarkCase> {};

// A frame must fire the marks in the stretch of time it covers, however many there are, and must
// not fire one again when the next frame starts where it ended.
TEST_P(ClipsMarks, EachMarkFiresOncePerPassInOrder) {
    const MarkCase& c = GetParam();
    Clip& k = clip("marks", c.length, c.wrap);
    for (auto [time, name] : c.marks) k.event(time, name);
    Ear& ear = door.add<Ear>();
    anim->add(k);
    anim->play("marks");
    run(c.frame, c.frames);
    EXPECT_EQ(ear.heard, c.heard);
}

const std::vector<std::string> kOnce{"start", "a", "b", "c", "end"};
// Five passes of a loop with two marks.
const std::vector<std::string> kTickTock{"tick", "tock", "tick", "tock", "tick",
                                         "tock", "tick", "tock", "tick", "tock"};

INSTANTIATE_TEST_SUITE_P(
    Clips, ClipsMarks,
    ::testing::Values(MarkCase{"three marks inside one long frame",
                               0.3f,
                               Clip::Wrap::Once,
                               {{0, "start"}, {0.02f, "a"}, {0.05f, "b"}, {0.08f, "c"}, {0.3f, "end"}},
                               0.1f,
                               6,
                               kOnce},
                      MarkCase{"many short frames",
                               0.3f,
                               Clip::Wrap::Once,
                               {{0, "start"}, {0.02f, "a"}, {0.05f, "b"}, {0.08f, "c"}, {0.3f, "end"}},
                               0.005f,
                               80,
                               kOnce},
                      MarkCase{"a loop, frame as long as the loop",
                               0.1f,
                               Clip::Wrap::Loop,
                               {{0, "tick"}, {0.05f, "tock"}},
                               0.1f,
                               5,
                               kTickTock},
                      MarkCase{"a loop, short frames",
                               0.1f,
                               Clip::Wrap::Loop,
                               {{0, "tick"}, {0.05f, "tock"}},
                               0.005f,
                               98,
                               kTickTock},
                      MarkCase{"a loop passed five times in a frame",
                               0.02f,
                               Clip::Wrap::Loop,
                               {{0.01f, "step"}},
                               0.1f,
                               2,
                               std::vector<std::string>(10, "step")},
                      MarkCase{"held at its end, the last mark fires once",
                               0.1f,
                               Clip::Wrap::ClampForever,
                               {{0.1f, "end"}},
                               0.1f,
                               4,
                               {"end"}}),
    [](const auto& info) {
        std::string name = info.param.what;
        // gtest accepts only letters, digits and underscores here, so "many short frames" becomes
        // many_short_frames. The results must differ from case to case. The cast is needed because
        // isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(Clips, AnUnknownNameNeverPlaysAndStopsNothing) {
    anim->add(holdAt("idle", 0));
    anim->play("idle");
    // Names are matched with their case. A failed order returns false and leaves the playing clip
    // alone, so a wrong name does not freeze the holder.
    EXPECT_FALSE(anim->play("Idle"));
    EXPECT_FALSE(anim->crossFade("nothing"));
    EXPECT_FALSE(anim->restart(""));
    EXPECT_FALSE(anim->isPlaying("nothing"));
    EXPECT_EQ(anim->length("nothing"), 0);
    EXPECT_TRUE(anim->isPlaying("idle"));
    // One start is logged, the real one; the refused calls leave no trace.
    EXPECT_EQ(world.events().clips, std::vector<std::string>{"Door:idle"});
}

TEST_F(Clips, AHolderShownAgainPlaysItsDefaultFromTheStart) {
    anim->add(holdAt("idle", 0));
    anim->add(holdAt("walk", 1));
    anim->defaultClip = "idle";
    // The door was active before the default was set, so it is hidden and shown once to make the
    // default start.
    door.setActive(false);
    door.setActive(true);
    EXPECT_TRUE(anim->isPlaying("idle"));

    anim->play("walk");
    run(0.1f, 3);
    door.setActive(false);
    // Hiding the holder stops its clips for good: shown again, it plays the default from time 0
    // and does not take up the walk it was in.
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->play("walk"));  // an order to a hidden holder is ignored

    door.setActive(true);
    EXPECT_EQ(anim->playing(), std::vector<std::string>{"idle"});
    EXPECT_EQ(anim->time("idle"), 0);
    EXPECT_EQ(world.events().clips, (std::vector<std::string>{"Door:idle", "Door:walk", "Door:idle"}));
}

TEST_F(Clips, ADefaultGivenBeforeItsClipPlaysWhenTheClipArrives) {
    Object& gate = world.create("Gate");
    Animation& late = gate.add<Animation>();
    late.defaultClip = "swing";
    gate.setActive(false);
    // The gate is shown while its default names a clip it does not have yet. Nothing plays, but
    // the name is kept, and adding the clip starts it.
    gate.setActive(true);
    EXPECT_FALSE(late.isPlaying());
    late.add(holdAt("swing", 0));
    EXPECT_TRUE(late.isPlaying("swing"));
}

TEST_F(Clips, EventsReachDisabledComponentsOfTheHolderOnly) {
    Ear& asleep = door.add<Ear>();
    // Disabling a component does not stop clip events from reaching it, so a handler that should
    // be quiet while disabled has to check for itself.
    asleep.setEnabled(false);
    Ear& onChild = panel.add<Ear>();
    anim->add(clip("knock", 0.2f).event(0.05f, "knock"));
    anim->play("knock");
    run(0.1f);
    EXPECT_EQ(asleep.heard, std::vector<std::string>{"knock"});
    EXPECT_TRUE(onChild.heard.empty());
}

TEST_F(Clips, AnEventThatStartsAnotherClipEndsThePassOfItsOwn) {
    Ear& ear = door.add<Ear>();
    door.add<HandOver>();
    anim->add(clip("sprayed", 0.2f).event(0.01f, "done").event(0.05f, "never"));
    anim->add(clip("after", 0.2f).event(0, "after starts").event(0.15f, "after ends"));
    anim->play("sprayed");
    // This one frame passes both marks, 0.01 and 0.05. The first makes HandOver play "after",
    // which stops "sprayed", so its second mark must stay silent.
    run(0.1f);
    EXPECT_EQ(ear.heard, std::vector<std::string>{"done"});
    EXPECT_EQ(anim->time("after"), 0);  // it runs from the next frame
    // The new clip starts from 0 and runs its full 0.2 seconds here, so its mark at the very start
    // is heard as well as the one at 0.15.
    run(0.1f, 3);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"done", "after starts", "after ends"}));
}

TEST_F(Clips, AnObjectDestroyedByAnEventHearsNoMore) {
    // Kept outside the world, because the ear is destroyed together with the door and its own list
    // goes with it.
    std::vector<std::string> heard;
    door.add<Ear>(heard);
    door.add<Wrecker>();
    anim->add(clip("collapse", 0.2f)
                  .event(0.01f, "break")
                  .event(0.02f, "late")
                  .position("Panel", {{0, vec3(0)}, {0.2f, vec3(1, 0, 0)}}));
    // Another holder, advanced after the wrecked one, goes on as usual.
    Object& clock = world.create("Clock");
    Ear& tick = clock.add<Ear>();
    Animation& pendulum = clock.add<Animation>();
    pendulum.add(clip("swing", 0.2f).event(0.03f, "tick"));

    anim->play("collapse");
    pendulum.play("swing");
    // The first frame passes both marks of "collapse", but the door is destroyed at 0.01, so
    // "late" must not be heard and its position track must do no harm. The clock's mark at 0.03
    // falls in the same frame and still fires, once.
    run(0.1f, 3);
    EXPECT_EQ(heard, std::vector<std::string>{"break"});
    EXPECT_EQ(tick.heard, std::vector<std::string>{"tick"});
    EXPECT_EQ(world.find("Door"), nullptr);
}

}  // namespace
