// The order of a component's life, which the game leans on: creation before any first frame,
// enable and disable at each change, sequences that end with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/world.h"

using namespace nl;

namespace {

// Probes share one journal by reference, so its lines give the order of events across components.
// It is declared before the World in each test, so that it outlives the probes that write to it.
struct Journal {
    std::vector<std::string> lines;
};

// Events that mark a change are written down, while the repeating steps are only counted. The
// journal can then be compared whole, however many frames have run.
class Probe : public Component {
public:
    Probe(Journal& j, std::string name) : j_(j), name_(std::move(name)) {}
    void onCreate() override { j_.lines.push_back(name_ + " create"); }
    void onEnable() override { j_.lines.push_back(name_ + " enable"); }
    void onDisable() override { j_.lines.push_back(name_ + " disable"); }
    void onFirstFrame() override { j_.lines.push_back(name_ + " first"); }
    void onFrame() override { ++frames; }
    void onPhysicsStep() override { ++steps; }
    void onDestroy() override { j_.lines.push_back(name_ + " destroy"); }
    int frames = 0, steps = 0;

private:
    Journal& j_;
    std::string name_;
};

// The marks hold clock times in run() and plain marker values in the other sequences, so tests
// clear them between uses.
class Timeline : public Component {
public:
    std::vector<double> marks;
    Sequence run(float a, float b) {
        marks.push_back(clock().time());
        co_await seconds(a);
        marks.push_back(clock().time());
        co_await seconds(b);
        marks.push_back(clock().time());
    }
    Sequence inner() {
        co_await seconds(0.1f);
        marks.push_back(-1);
    }
    // Marks -2 only after inner() has finished, so the order -1, -2 shows that awaiting a sequence
    // waits for its end.
    Sequence outer() {
        co_await inner();
        marks.push_back(-2);
    }
    Sequence hideSelf() {
        marks.push_back(1);
        co_await seconds(0.05f);
        object().setActive(false);
        co_await seconds(0.05f);
        marks.push_back(2);  // never: the owner went inactive
    }
};

void runFrames(World& w, int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) w.frame(dt);
}

}  // namespace

// All hooks are held back until the scene's builder has returned. B is switched off only after its
// probe was added, yet "b enable" never appears on loading. C is inactive, so its probe isn't even
// created until the object is activated.
TEST(Lifecycle, SceneCreatesEverythingBeforeAnyFirstFrame) {
    Journal j;
    World w;
    w.addScene("S", [&](World& world) {
        Object& a = world.create("A");
        a.add<Probe>(j, "a");
        Object& b = world.create("B");
        b.add<Probe>(j, "b").setEnabled(false);
        Object& c = world.create("C");
        c.setActive(false);
        c.add<Probe>(j, "c");
    });
    w.loadScene("S");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a create", "a enable", "b create"}));
    w.frame(0.02f);
    EXPECT_EQ(j.lines.back(), "a first");
    j.lines.clear();
    // findAny() is needed because find() passes over inactive objects. C is woken before B, and
    // the journal keeps that order: create and enable happen within the calls, the first frames in
    // the next frame.
    w.findAny("C")->setActive(true);
    w.findAny("B")->get<Probe>()->setEnabled(true);
    w.frame(0.02f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c create", "c enable", "b enable", "c first", "b first"}));
}

// Destroying the parent takes the child along. Refs turn false, lookups miss and onDestroy has run
// by the time destroy() returns; the list of objects is checked only after one more frame.
TEST(Lifecycle, DestroyedThingsVanishAtOnce) {
    Journal j;
    World w;
    Object& a = w.create("A");
    Object& child = w.create("Kid", &a);
    Probe& p = child.add<Probe>(j, "kid");
    Ref<Probe> ref = p;
    Ref<Object> kidRef = child;
    runFrames(w, 2);
    EXPECT_EQ(w.find("Kid"), &child);
    w.destroy(a);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kidRef);
    EXPECT_EQ(w.find("Kid"), nullptr);
    EXPECT_EQ(w.find("A"), nullptr);
    EXPECT_EQ(j.lines.back(), "kid destroy");
    runFrames(w, 1);
    EXPECT_TRUE(w.objects().empty());
}

TEST(Lifecycle, AComponentAskedForIsFoundAsItComesAndNotOnceItIsGone) {
    // Each answer is remembered until the object's components change: asked before one comes, it
    // must still be found after; asked after it goes, it must not be.
    Journal j;
    World w;
    Object& o = w.create("O");
    EXPECT_EQ(o.get<Probe>(), nullptr);
    Probe& first = o.add<Probe>(j, "first");
    EXPECT_EQ(o.get<Probe>(), &first);
    // Asking for a base class finds derived components too, and its answer is subject to the same
    // rules.
    EXPECT_EQ(o.get<Component>(), &first);
    Probe& second = o.add<Probe>(j, "second");
    EXPECT_EQ(o.get<Probe>(), &first) << "the first of its kind, as before";
    // Between this call and the next frame the component is dead but not yet freed, so the lookup
    // is checked once in that state and once after it.
    w.destroy(first);
    EXPECT_EQ(o.get<Probe>(), &second);
    runFrames(w, 1);  // the dead one is freed
    EXPECT_EQ(o.get<Probe>(), &second);
    w.destroy(second);
    EXPECT_EQ(o.get<Probe>(), nullptr);
    EXPECT_EQ(o.get<Component>(), nullptr);
}

// K is made before V, so its component acts first and destroys V in the middle of the frame. The
// frame must get through the rest of its list and leave K alone in the world.
TEST(Lifecycle, DestroyingDuringAStepSkipsTheRest) {
    struct Killer : Component {
        Ref<Object> victim;
        void onFrame() override {
            // The Ref turns false once the victim is destroyed, which keeps later frames from
            // destroying it again.
            if (victim) world().destroy(*victim);
        }
    };
    Journal j;
    World w;
    Object& k = w.create("K");
    Object& v = w.create("V");
    Probe& p = v.add<Probe>(j, "v");
    k.add<Killer>().victim = v;
    runFrames(w, 1);
    EXPECT_EQ(w.objects().size(), 1u);
    (void)p;
}

TEST(Lifecycle, LookupsSeeActiveObjectsOnly) {
    World w;
    Object& a = w.create("Door");
    a.setTag("innerdoorclosed");
    Object& b = w.create("Door");
    a.setActive(false);
    EXPECT_EQ(w.find("Door"), &b);
    EXPECT_EQ(w.findWithTag("innerdoorclosed"), nullptr);
    // Both doors match and the inactive one is older, but findAny() prefers an active object.
    EXPECT_EQ(w.findAny("Door"), &b);
    b.setActive(false);
    EXPECT_EQ(w.find("Door"), nullptr);
    EXPECT_EQ(w.findAny("Door"), &a);  // among inactive ones, the first
    a.setActive(true);
    // A new tag replaces the old one, so the object must leave the old tag's results as well as
    // join the new one's.
    a.setTag("innerdooropen");
    EXPECT_EQ(w.findAllWithTag("innerdooropen").size(), 1u);
    EXPECT_TRUE(w.findAllWithTag("innerdoorclosed").empty());
}

TEST(Sequences, WaitOnScaledTimeAndNest) {
    World w;
    Timeline& t = w.create("T").add<Timeline>();
    t.start(t.run(0.5f, 0.25f));
    ASSERT_EQ(t.marks.size(), 1u);  // ran at once up to its first wait
    // 29 frames are 0.483 s, short of the 0.5 s wait, and two more make 0.517 s. Stepping over
    // frame 30 keeps the test clear of rounding at the exact moment.
    runFrames(w, 29, 1.0f / 60);
    EXPECT_EQ(t.marks.size(), 1u);
    runFrames(w, 2, 1.0f / 60);
    EXPECT_EQ(t.marks.size(), 2u);
    w.clock().setTimeScale(0);
    runFrames(w, 100);
    EXPECT_EQ(t.marks.size(), 2u);  // paused
    w.clock().setTimeScale(1);
    runFrames(w, 20);
    ASSERT_EQ(t.marks.size(), 3u);
    // A wait ends on a frame boundary, so the gap may be off by a frame or so; two frames are
    // allowed.
    EXPECT_NEAR(t.marks[2] - t.marks[1], 0.25, 1.0 / 30);

    t.marks.clear();
    t.start(t.outer());
    runFrames(w, 10);
    EXPECT_EQ(t.marks, (std::vector<double>{-1, -2}));
}

// Disabling the component leaves its sequence running, but deactivating or destroying its object
// ends it for good. Activating the object again must not resume the old sequence, so the mark 2
// never comes.
TEST(Sequences, EndWithTheirOwnerAndGoOnWhileDisabled) {
    World w;
    Object& o = w.create("T");
    Timeline& t = o.add<Timeline>();
    t.start(t.run(0.1f, 0.1f));
    t.setEnabled(false);
    // 20 frames are 0.33 s, enough for both waits of 0.1 s.
    runFrames(w, 20);
    EXPECT_EQ(t.marks.size(), 3u);  // disabled owners keep their sequences

    t.marks.clear();
    t.start(t.hideSelf());
    runFrames(w, 20);
    o.setActive(true);
    runFrames(w, 20);
    EXPECT_EQ(t.marks, std::vector<double>{1});

    t.marks.clear();
    t.start(t.run(0.1f, 0.1f));
    w.destroy(o);
    runFrames(w, 20);  // the sequence went with its owner; nothing touched freed memory
}

// 100 steps in 2 s means a step of 0.02 s at any frame rate. At 20 frames a second each frame
// holds 2.5 steps, so the remainder has to carry over; at 240 most frames take none.
TEST(Frame, PhysicsStepsFollowScaledTime) {
    Journal j;
    for (int fps : {20, 60, 240}) {
        World w;
        Probe& p = w.create("P").add<Probe>(j, "p");
        runFrames(w, fps * 2, 1.0f / fps);
        EXPECT_NEAR(p.steps, 100, 1) << fps;
        EXPECT_EQ(p.frames, fps * 2);
    }
    World w;
    Probe& p = w.create("P").add<Probe>(j, "p");
    // The 0.1 s that is counted holds 0.1 / 0.02 = 5 steps.
    w.frame(5.0f);  // a stall counts as 0.1 s
    EXPECT_EQ(p.steps, 5);
    w.clock().setTimeScale(0);
    runFrames(w, 10);
    EXPECT_EQ(p.steps, 5);
}

// Outside a scene's builder nothing is held back: create and enable have run when place() returns.
// The single pair of lines also shows that making the template creates no live probe.
TEST(Templates, PlacedCopiesAreCreatedAtOnce) {
    Journal j;
    World w;
    Template& t = w.makeTemplate("EnemiesHearing", [&](Object& o) { o.add<Probe>(j, "noise"); });
    Object& copy = w.place(t, vec3(1, 2, 3), quat(1, 0, 0, 0));
    EXPECT_EQ(copy.name(), "EnemiesHearing(Clone)");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"noise create", "noise enable"}));
    EXPECT_EQ(copy.transform().position(), vec3(1, 2, 3));
}

TEST(Transforms, EulerOrderAndHandedness) {
    World w;
    Object& o = w.create("O");
    o.transform().setEuler({0, 90, 0});
    EXPECT_NEAR(o.transform().forward().x, 1, 1e-5);  // positive yaw turns right
    o.transform().setEuler({30, 0, 0});
    EXPECT_LT(o.transform().forward().y, -0.4f);  // positive pitch looks down
    // At a pitch of -90 degrees yaw and roll turn about the same line, so euler() may answer with
    // other angles. The test therefore compares the rotations and not the numbers.
    const vec3 e{-90, 100, 0};
    o.transform().setEuler(e);
    const quat back = eulerToQuat(o.transform().euler());
    EXPECT_LT(angleBetween(back, eulerToQuat(e)), 0.01f);
    Object& kid = w.create("Kid", &o);
    kid.transform().setLocalPosition({0, 0, 2});
    o.transform().setPose({5, 0, 0}, eulerToQuat({0, 90, 0}));
    // The parent's yaw of 90 degrees turns the child's local z into world x, so it lands at 5 + 2
    // = 7.
    EXPECT_NEAR(glm::distance(kid.transform().position(), vec3(7, 0, 0)), 0, 1e-4);
}

// Late is first asked for while a frame is under way, from a system's advance() and from a
// component's onFrame(). Both calls must end up with one and the same system, added without
// upsetting the loop that is running.
TEST(Frame, SystemsMadeDuringAFrameJoinSafely) {
    struct Late : System {
        using System::System;
        int order() const override { return 5; }
        void advance(float) override { ++advanced; }
        int advanced = 0;
    };
    struct Maker : Component {
        void onFrame() override { world().system<Late>(); }
    };
    struct Early : System {
        using System::System;
        int order() const override { return 1; }
        void advance(float) override { world().system<Late>(); }
    };
    World w;
    w.system<Early>();
    w.create("M").add<Maker>();
    runFrames(w, 3);
    // Over 3 frames Late may miss the one it was made in, hence at least 2. A second instance made
    // by this call would show 0.
    EXPECT_GE(w.system<Late>().advanced, 2);
}
