// The safe and the dot lock in a bare room with the real hub and the real death director: the
// buttons are pressed through the look chain's own cases, as the hand presses them.

#include <gtest/gtest.h>

#include <string>

#include "death_fixture.h"
#include "platform/animation/animation.h"
#include "player/hub/code_locks.h"
#include "player/hub/look_chain.h"

namespace nl {
namespace {

// Adds the locks to the controller of a DeathRoom, whose world has already run for half a second
// when this constructor's body starts. The tests press through press(), then read the outcome from
// the locks' fields, the playing clips and the alarms' children.
class CodeLockRoom : public test::DeathRoom {
public:
    explicit CodeLockRoom(int level) : DeathRoom(level) {
        locks = &controller->add<CodeLocks>();
        // Neither answer contains a 0, since 0 is how an unfilled place or an unchosen line reads.
        locks->codeAnswer = "2413";
        locks->dotAnswer = "312";
        locks->dead = director;
        for (int d = 1; d <= 4; ++d) {
            Object& b = world.create("SafeButton" + std::to_string(d));
            locks->SafeButton[static_cast<std::size_t>(d - 1)] = b;
        }
        Object& door = world.create("SafeDoor");
        auto& doorClips = door.add<Animation>();
        doorClips.add(&doorSwing);
        doorClips.add(&doorJar);
        locks->SafeDoor = door;
        Object& painting = world.create("MovingPainting");
        auto& slide = painting.add<Animation>();
        slide.add(&paintingSlide);
        slide.defaultClip = "slide";
        // If the slide played by itself, paintingMoves() could be true before a dot is chosen.
        slide.playAutomatically = false;
        locks->MovingPainting = painting;
        for (Ref<Object>* a : {&locks->WarningSoundDot, &locks->WarningSoundNumbers}) {
            Object& bell = world.create("Alarm");
            // Starts inactive as the bell's only child, so its active flag tells blasted() whether
            // the alarm has gone off.
            world.create("Blast", &bell).setActive(false);
            *a = bell;
        }
        for (int line = 1; line <= 3; ++line)
            for (int d = 1; d <= 3; ++d) {
                Object& o = world.create("Dot" + std::to_string(line) + std::to_string(d));
                auto& dot = o.add<DotButton>();
                dot.iv = locks;
                dot.dotNum = static_cast<float>(d);
                dot.Line1 = line == 1, dot.Line2 = line == 2, dot.Line3 = line == 3;
                dots[line - 1][d - 1] = &dot;
            }
        run(0.1f);
    }

    // The chain's case for the thing, met and pressed in this frame.
    bool press(const LookCase& c, Object& met) {
        // False means that the case did not match and nothing was pressed, which is how a test
        // sees a dead button.
        Look l{*hub, met};
        if (!c.matches(l)) return false;
        c.act(l);
        return true;
    }
    bool pressSafe(int d) {
        return press(codecases::safeButton(d), *locks->SafeButton[static_cast<std::size_t>(d - 1)]);
    }
    // Presses one digit a frame, so four digits take 0.08 s. A refused press ends only this
    // helper, not the calling test, though the test is still marked as failed.
    void enter(const std::string& code) {
        for (char c : code) {
            ASSERT_TRUE(pressSafe(c - '0'));
            world.frame(kDt);
        }
    }
    void choose(int line, int d) {
        ASSERT_TRUE(press(codecases::dotButton(), dots[line - 1][d - 1]->object()));
        world.frame(kDt);
    }
    bool blasted(const Ref<Object>& alarm) const { return alarm->children().front()->activeSelf(); }
    bool doorSwings() const { return locks->SafeDoor->get<Animation>()->isPlaying(clips::SafeDoorOpen); }
    bool paintingMoves() const { return locks->MovingPainting->get<Animation>()->isPlaying("slide"); }

    CodeLocks* locks = nullptr;
    DotButton* dots[3][3] = {};
    Clip doorSwing{clips::SafeDoorOpen, 1.5f};
    Clip doorJar{CodeLocks::kRefusedClip, 0.3f};
    Clip paintingSlide{"slide", 1.5f};
};

TEST(CodeLocks, TheRightCodeOpensTheSafeInTheFrameOfTheFourthPress) {
    CodeLockRoom room(0);
    room.enter("241");
    EXPECT_FALSE(room.locks->SafeOpened);
    // The place still empty reads as 0.
    EXPECT_EQ(room.locks->NumberAnswer, "2410");
    ASSERT_TRUE(room.pressSafe(3));
    room.world.frame(CodeLockRoom::kDt);
    EXPECT_TRUE(room.locks->SafeOpened);
    EXPECT_TRUE(room.doorSwings());
    // Once open, a press still enters a digit but nothing is compared any more.
    room.run(2);
    EXPECT_TRUE(room.locks->SafeOpened);
    EXPECT_FALSE(room.locks->isReseting);
}

TEST(CodeLocks, AWrongCodeIsRefusedAndStandsASecondWithTheButtonsDeadThenClears) {
    CodeLockRoom room(0);
    auto& window = room.world.create("SafeWindow1").add<NumberTest>();
    window.randomize = room.locks;
    window.num = 1;
    EXPECT_EQ(window.colour(), NumberTest::kPlain);
    room.enter("2411");
    EXPECT_TRUE(room.locks->isReseting);
    EXPECT_TRUE(room.locks->SafeDoor->get<Animation>()->isPlaying(CodeLocks::kRefusedClip))
        << "the door jars on its bolts";
    EXPECT_FALSE(room.doorSwings());
    EXPECT_EQ(window.colour(), NumberTest::kWrong) << "the windows show the code was wrong";
    EXPECT_FALSE(room.pressSafe(3)) << "a button takes a press while the code clears";
    // The two runs bracket the one-second wait: the code still stands after 0.9 s and is gone
    // after 1.1 s.
    room.run(0.9f);
    EXPECT_EQ(room.locks->NumberAnswer, "2411");
    room.run(0.2f);
    EXPECT_EQ(room.locks->NumberAnswer, "0000");
    EXPECT_FALSE(room.locks->isReseting);
    EXPECT_EQ(window.colour(), NumberTest::kPlain);
    // The right code after a refused one shows that the clearing frees the places and wakes the
    // buttons again.
    room.enter("2413");
    EXPECT_TRUE(room.locks->SafeOpened);
}

// Calls the lock directly instead of through the look case and runs no frame, so each row set in
// Num is judged by the press alone.
TEST(CodeLocks, ADigitGoesIntoTheFirstEmptyPlaceAndAFullRowTakesNoMore) {
    CodeLockRoom room(0);
    CodeLocks& l = *room.locks;
    l.codeAnswer = "9999";  // never matched, so nothing clears
    l.Num = {0, 3, 0, 0};   // a place after the first empty one is taken: nothing goes in
    l.pressSafe(1);
    EXPECT_EQ(l.Num, (std::array<float, 4>{0, 3, 0, 0}));
    l.Num = {4, 0, 0, 0};
    l.pressSafe(2);
    // The buttons go from 1 to 4, so 5 leaves the row at 4, 2, 0, 0.
    l.pressSafe(5);  // no such button
    EXPECT_EQ(l.Num, (std::array<float, 4>{4, 2, 0, 0}));
    l.Num = {1, 2, 3, 4};
    l.pressSafe(1);
    EXPECT_EQ(l.Num, (std::array<float, 4>{1, 2, 3, 4}));
}

TEST(CodeLocks, OnImpossibleTheThirdWrongSafeCodeSoundsTheAlarmThatKillsFourSecondsLater) {
    CodeLockRoom room(5);
    for (int wrong = 1; wrong <= 2; ++wrong) {
        room.enter("1111");
        // Must outlast the one-second clearing, or the next code's first press would be refused.
        room.run(1.2f);
        EXPECT_FALSE(room.blasted(room.locks->WarningSoundNumbers));
    }
    // Longer than the four-second fuse, so an alarm wrongly started by the second code would have
    // killed by now.
    room.run(5);
    EXPECT_FALSE(room.hub->CantInteract) << "two wrong codes are forgiven";
    room.enter("1111");
    // Timed from the frame after the fourth press, hence the small tolerance. If no blast comes,
    // until() returns -1 and the check fails.
    const float blast = room.until([&] { return room.blasted(room.locks->WarningSoundNumbers); }, 6);
    EXPECT_NEAR(blast, 4, 0.1f);
    room.run(0.1f);
    EXPECT_TRUE(room.hub->CantInteract) << "the blast is the player's death";
}

TEST(CodeLocks, OnEveryOtherLevelWrongCodesOnEitherLockNeverSoundTheAlarm) {
    for (int level : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(level);
        CodeLockRoom room(level);
        for (int i = 0; i < 3; ++i) {
            room.enter("1111");
            room.run(1.2f);
        }
        // Chooses 123 against the answer 312, so the dot lock gets a wrong combination too.
        room.choose(1, 1), room.choose(2, 2), room.choose(3, 3);
        room.run(5);
        EXPECT_FALSE(room.blasted(room.locks->WarningSoundNumbers) ||
                     room.blasted(room.locks->WarningSoundDot));
        EXPECT_FALSE(room.hub->CantInteract);
    }
}

// The lines are chosen in order as 3, 1, 2, which makes 312; after two of them the answer would
// read 310, so the painting must not have moved yet.
TEST(CodeLocks, TheRightDotsMoveThePaintingTheMomentTheThirdIsChosen) {
    CodeLockRoom room(0);
    EXPECT_EQ(room.locks->DotAnswer, "000");
    room.choose(1, 3);
    room.choose(2, 1);
    EXPECT_FALSE(room.locks->tavlaMoved);
    room.choose(3, 2);
    EXPECT_TRUE(room.locks->tavlaMoved);
    EXPECT_TRUE(room.paintingMoves());
}

TEST(CodeLocks, ADotPressedTwiceStaysChosenAndAnotherOnItsLineTakesTheRedMark) {
    CodeLockRoom room(0);
    room.choose(2, 2);
    room.choose(2, 2);
    EXPECT_EQ(room.locks->DotLine[1], 2);
    EXPECT_EQ(room.dots[1][1]->colour(), DotButton::kChosen);
    room.choose(2, 3);
    EXPECT_EQ(room.dots[1][1]->colour(), DotButton::kOpen);
    EXPECT_EQ(room.dots[1][2]->colour(), DotButton::kChosen);
    EXPECT_EQ(room.dots[0][2]->colour(), DotButton::kOpen) << "another line's dot is not touched";
    // A dot that does not know its place on the line chooses nothing.
    room.dots[0][0]->dotNum = 7;
    room.choose(1, 1);
    // The press itself is accepted, but 7 is no place on a line, so the line stays unchosen.
    EXPECT_EQ(room.locks->DotLine[0], 0);
}

TEST(CodeLocks, OnImpossibleTheFirstWrongDotsSoundTheAlarmOnceAndTheRightOnesStillMoveThePainting) {
    CodeLockRoom room(5);
    room.choose(1, 1), room.choose(2, 1), room.choose(3, 1);
    EXPECT_TRUE(room.locks->Exploded);
    // Passes through 311 twice before reaching 312. The alarm is already set off by then, and the
    // painting must move all the same.
    room.choose(1, 3), room.choose(2, 1), room.choose(3, 2);
    EXPECT_TRUE(room.locks->tavlaMoved);
    const float blast = room.until([&] { return room.blasted(room.locks->WarningSoundDot); }, 6);
    // The fuse has been running since the first wrong row, and three more presses used a frame
    // each, so the bound lies below four seconds.
    EXPECT_GT(blast, 3.5f);
    // A second wrong combination later sounds nothing more.
    room.locks->WarningSoundDot->children().front()->setActive(false);
    // Turns 312 into 212, a wrong row again. The blast was put out just before, so a second one
    // would show as the child becoming active.
    room.choose(1, 2);
    room.run(5);
    EXPECT_FALSE(room.blasted(room.locks->WarningSoundDot));
}

TEST(CodeLocks, EachWindowShowsTheDigitInItsPlace) {
    CodeLockRoom room(0);
    Sprite pictures[5] = {{"0", nullptr}, {"1", nullptr}, {"2", nullptr}, {"3", nullptr}, {"4", nullptr}};
    NumberTest* windows[4];
    for (int i = 0; i < 4; ++i) {
        windows[i] = &room.world.create("Window").add<NumberTest>();
        windows[i]->randomize = room.locks;
        windows[i]->num = static_cast<float>(i + 1);
        for (int v = 0; v < 5; ++v) windows[i]->n[static_cast<std::size_t>(v)] = &pictures[v];
    }
    // With only three digits entered the row is not full, so nothing is compared or cleared and
    // the fourth window must show the picture for 0.
    room.locks->codeAnswer = "9999";
    room.enter("314");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(windows[i]->shown.get(), &pictures[std::string("3140")[static_cast<std::size_t>(i)] - '0']);
}

}  // namespace
}  // namespace nl
