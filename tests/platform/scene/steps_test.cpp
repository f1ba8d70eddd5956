// The repeating steps reach exactly the components that have a body for them, in the order the
// components came, however the list changes while a step runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/world.h"

using namespace nl;

namespace {

using Journal = std::vector<std::string>;

/// Writes its name for each step it takes; `act` runs in its per-frame step.
class Actor : public Component {
public:
    Actor(Journal& j, std::string name) : j_(j), name_(std::move(name)) {}
    std::function<void()> act;
    void onFrame() override {
        j_.push_back(name_);
        if (act) act();
    }

private:
    Journal& j_;
    std::string name_;
};

/// A lamp or a collider: no repeating step of its own.
class Still : public Component {};

class Hidden : public Component {
public:
    explicit Hidden(Journal& j) : j_(j) {}

private:
    void onPhysicsStep() override { j_.push_back("hidden step"); }
    void onFrame() override { j_.push_back("hidden frame"); }
    Journal& j_;
};

class Guarded : public Component {
public:
    explicit Guarded(Journal& j) : j_(j) {}

protected:
    void onLateFrame() override { j_.push_back("guarded late"); }
    Journal& j_;
};

/// Inherits its steps from the class above it.
class Heir : public Hidden {
public:
    using Hidden::Hidden;
};

class GuardedHeir final : public Guarded {
public:
    using Guarded::Guarded;
};

static_assert(detail::stepsOf<Still>() == 0);
static_assert(detail::stepsOf<Actor>() == detail::FrameStep);

}  // namespace

TEST(Steps, EveryBodyIsCalledHoweverItIsDeclared) {
    Journal j;
    World w;
    Object& o = w.create("O");
    o.add<Still>();
    o.add<Heir>(j);
    o.add<GuardedHeir>(j);
    w.frame(0.02f);  // first frames
    j.clear();
    w.frame(0.02f);
    EXPECT_EQ(j, (Journal{"hidden step", "hidden frame", "guarded late"}));
}

TEST(Steps, ChangesDuringAStepHoldToTheFrameRules) {
    Journal j;
    World w;
    Object& o = w.create("O");
    Actor& first = o.add<Actor>(j, "first");
    o.add<Still>();
    Actor& disabled = w.create("D").add<Actor>(j, "disabled");
    Actor& destroyed = w.create("X").add<Actor>(j, "destroyed");
    Actor& reenabled = w.create("E").add<Actor>(j, "reenabled");
    Object& later = w.create("L");
    w.frame(0.02f);
    EXPECT_EQ(j, (Journal{"first", "disabled", "destroyed", "reenabled"}));

    reenabled.setEnabled(false);
    bool once = true;
    first.act = [&] {
        if (!std::exchange(once, false)) return;
        disabled.setEnabled(false);
        w.destroy(destroyed);
        reenabled.setEnabled(true);
        later.add<Actor>(j, "added");
    };
    j.clear();
    w.frame(0.02f);
    // The disabled and destroyed ones are skipped at once; one enabled again after its first frame
    // goes on in this same pass; one added waits for its first frame.
    EXPECT_EQ(j, (Journal{"first", "reenabled"}));

    j.clear();
    w.frame(0.02f);
    EXPECT_EQ(j, (Journal{"first", "reenabled", "added"}));

    disabled.setEnabled(true);
    o.setActive(false);
    j.clear();
    w.frame(0.02f);
    EXPECT_EQ(j, (Journal{"disabled", "reenabled", "added"}));
    o.setActive(true);
    j.clear();
    w.frame(0.02f);
    EXPECT_EQ(j, (Journal{"first", "disabled", "reenabled", "added"}));
}
