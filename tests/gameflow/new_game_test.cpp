// The night's set-up on a stage of bare objects: the layout's turn kept between games, the draws of
// the two codes and the places, and what each difficulty and option puts in the house.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "gameflow/randomized_start.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/world.h"
#include "player/hub/code_locks.h"
#include "shared/prefs_keys.h"

namespace nl {
namespace {

// One game's set-up: a fresh world on the stored preferences, run to its first frame.
struct Night {
    // The preferences are held by pointer and must outlive the night; they carry the layout's turn
    // from one game to the next. With the default seed the draws are the same on each run.
    explicit Night(Preferences& prefs, std::uint64_t seed = 1)
        : world(WorldSetup{.seed = seed, .prefs = &prefs}) {
        Object& controller = world.create("GameController");
        locks = &controller.add<CodeLocks>();
        Object& stage = world.create("Stage");
        // The starting state matters to the checks: what begins active must be switched off by the
        // set-up to be found off, and what begins hidden must be switched on to be found on.
        auto thing = [&](const std::string& name, bool active = true) {
            Object& o = world.create(name, &stage);
            o.setActive(active);
            return &o;
        };
        start = &controller.add<RandomizedStart>();
        // Set before the first frame, because the set-up passes the drawn codes on to the locks.
        start->locks = locks;
        for (std::size_t i = 0; i < 6; ++i) start->Preset[i] = thing("Preset" + std::to_string(i + 1));
        // Nine dots stand for three lines of three, in line order: Dot1 to Dot3 are the first
        // line.
        for (std::size_t i = 0; i < 9; ++i) start->Dot[i] = thing("Dot" + std::to_string(i + 1), false);
        for (std::size_t i = 0; i < 9; ++i) start->Laser[i] = thing("Laser" + std::to_string(i + 1), false);
        for (std::size_t i = 0; i < 3; ++i) start->MotionSensor[i] = thing("Sensor" + std::to_string(i + 1));
        for (std::size_t i = 0; i < 4; ++i)
            start->ExtraDynamite[i] = thing("Dynamite" + std::to_string(i + 1), false);
        for (std::size_t i = 0; i < 4; ++i) {
            start->TextPosition[i] = thing("TextPosition" + std::to_string(i + 1));
            // The code clue's places lie along x and the dot clue's along z, each at its own
            // distance, so a clue put at a wrong place or at the other clue's place cannot compare
            // equal.
            start->TextPosition[i]->transform().setPosition(vec3(10.0f * static_cast<float>(i + 1), 0, 0));
            start->DotTextPos[i] = thing("DotTextPos" + std::to_string(i + 1));
            start->DotTextPos[i]->transform().setPosition(vec3(0, 0, 10.0f * static_cast<float>(i + 1)));
            start->Mask[i] = thing("Mask" + std::to_string(i + 1));
        }
        start->TextParent = thing("CodeClue");
        start->DotParent = thing("DotClue");
        for (Enemy e : kCast) {
            start->enemies[index(e)] = thing(std::string(cast::kNames[index(e)]) + "Root");
            for (std::size_t k = 0; k < 4; ++k) {
                start->startPlaces[index(e)][k] = thing("Pos" + std::to_string(k));
                // The x coordinate is the place's index from 0, so an enemy's position tells which
                // place it was put at.
                start->startPlaces[index(e)][k]->transform().setPosition(vec3(static_cast<float>(k), 5, 0));
            }
        }
        start->WyvessaMask = thing("Mask");
        start->GrandpaVase = thing("Vase");
        start->Car = thing("Car");
        start->Bell = thing("Bell");
        start->GrandpaBed = thing("Bed");
        start->ImpossibleFeature = thing("Impossible");
        start->CreakingFloor = thing("Creaking", false);
        start->CreakingFloorExtreme = thing("CreakingExtreme", false);
        // The set-up runs within this frame; after the constructor the tests only read its
        // results.
        world.frame(0.02f);
    }
    Object& enemy(Enemy e) const { return *start->enemies[index(e)]; }
    int activePresets() const {
        int n = 0;
        // Each active preset adds 1. All six begin active, so a count of 1 means five were
        // switched off.
        for (const Ref<Object>& p : start->Preset) n += p->activeSelf();
        return n;
    }

    // Owns the objects; the pointers below lead into it and are good only while this Night lives.
    World world;
    CodeLocks* locks = nullptr;
    RandomizedStart* start = nullptr;
};

TEST(NewGame, TheStoredTurnLaysItsLayoutAndLeavesTheNextForTheNextGame) {
    for (int turn = 0; turn < 6; ++turn) {
        Preferences prefs;
        prefs.setInt(prefkey::RandomNR, turn);
        Night night(prefs);
        EXPECT_EQ(night.start->layout, turn);
        EXPECT_TRUE(night.start->Preset[static_cast<std::size_t>(turn)]->activeSelf());
        EXPECT_EQ(night.activePresets(), 1);
        // The next turn wraps: after 5 comes (5 + 1) % 6 = 0.
        EXPECT_EQ(prefs.getInt(prefkey::RandomNR), (turn + 1) % 6);
    }
}

TEST(NewGame, GamesOneAfterAnotherGoRoundTheSixLayoutsFromTheFirst) {
    Preferences prefs;  // no turn stored yet: a first game
    std::vector<int> laid;
    // Each game has its own seed, so the order of the layouts can come only from the stored turn.
    // The temporary night is gone after each statement; just the layout number is kept.
    for (int game = 0; game < 8; ++game)
        laid.push_back(Night(prefs, static_cast<std::uint64_t>(game) + 1).start->layout);
    EXPECT_EQ(laid, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1}));
}

// Left as it was, a turn out of range would lay no layout in this game and every game after it.
TEST(NewGame, AStoredTurnOutOfRangeCountsAsTheFirstAndIsPutRight) {
    // One value below the range, the first two above it and a distant one. They are not reduced by
    // remainder, which would give layout 1 for 7 and 4 for 1000: all count as turn 0, so 1 is
    // stored for the next game.
    for (int stored : {-1, 6, 7, 1000}) {
        SCOPED_TRACE(stored);
        Preferences prefs;
        prefs.setInt(prefkey::RandomNR, stored);
        Night night(prefs);
        EXPECT_TRUE(night.start->Preset[0]->activeSelf());
        EXPECT_EQ(night.activePresets(), 1);
        EXPECT_EQ(prefs.getInt(prefkey::RandomNR), 1);
    }
}

TEST(NewGame, TheCodesAndEveryPlaceAreDrawnInTheirRangesAndEachPlaceCanComeUp) {
    std::set<int> clue, dotClue, mask, bob;
    std::set<char> codeDigits, dotDigits;
    // With even draws from four places, the chance that a given place never comes up in 80 nights
    // is 0.75 to the 80th power, about 1 in 10 billion. The seeds are fixed, so the outcome does
    // not vary between runs.
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
        Preferences prefs;
        Night night(prefs, seed);
        const RandomizedStart& s = *night.start;
        // Fatal checks, because the loop over the dots below indexes the answer by line and must
        // not run on a shorter one.
        ASSERT_EQ(s.codeAnswer.size(), 4u);
        ASSERT_EQ(s.dotAnswer.size(), 3u);
        // Digits of all positions go into one set, which shows the range and that each digit
        // occurs, but not that each position can take each digit.
        codeDigits.insert(s.codeAnswer.begin(), s.codeAnswer.end());
        dotDigits.insert(s.dotAnswer.begin(), s.dotAnswer.end());
        // The locks are told the same codes.
        EXPECT_EQ(night.locks->codeAnswer, s.codeAnswer);
        EXPECT_EQ(night.locks->dotAnswer, s.dotAnswer);
        clue.insert(s.clueAt), dotClue.insert(s.dotClueAt), mask.insert(s.maskAt);
        bob.insert(s.enemyAt[index(Enemy::Bob)]);
        // The clues stand at their drawn places, and the dot clue shows one dot on each line: the
        // one the code names.
        EXPECT_EQ(s.TextParent->transform().position(),
                  s.TextPosition[static_cast<std::size_t>(s.clueAt - 1)]->transform().position());
        EXPECT_EQ(s.DotParent->transform().position(),
                  s.DotTextPos[static_cast<std::size_t>(s.dotClueAt - 1)]->transform().position());
        // A dot's index is line * 3 + digit - 1. For the answer 213 the lit dots are indexes 1, 3
        // and 8, which are Dot2, Dot4 and Dot9; the other six must stay hidden.
        for (int line = 0; line < 3; ++line)
            for (int d = 1; d <= 3; ++d)
                EXPECT_EQ(s.Dot[static_cast<std::size_t>(line * 3 + d - 1)]->activeSelf(),
                          s.dotAnswer[static_cast<std::size_t>(line)] - '0' == d);
        // Drawn places count from 1 and the x coordinates from 0: drawn place 3 puts him at x = 2.
        EXPECT_EQ(night.enemy(Enemy::Buck).transform().position().x,
                  static_cast<float>(s.enemyAt[index(Enemy::Buck)] - 1));
    }
    EXPECT_EQ(codeDigits, (std::set<char>{'1', '2', '3', '4'}));
    EXPECT_EQ(dotDigits, (std::set<char>{'1', '2', '3'}));
    // Equality with the whole set checks both ways: no number outside 1 to 4 was drawn, and none
    // of the four was missed.
    for (const std::set<int>* drawn : {&clue, &dotClue, &mask, &bob})
        EXPECT_EQ(*drawn, (std::set<int>{1, 2, 3, 4}));
}

TEST(NewGame, PracticeWithTheGuestsHasTheGuestsAndNeitherBrotherNorTheBell) {
    Preferences prefs;
    prefs.setInt(prefkey::Difficulty, 4);
    prefs.setInt(prefkey::WithGuests, 1);
    Night night(prefs);
    const RandomizedStart& s = *night.start;
    // The stage makes the whole cast active, so the guests have to be left on here, while the
    // brothers have to be switched off.
    for (Enemy e : {Enemy::Morva, Enemy::Grandpa}) EXPECT_TRUE(night.enemy(e).activeSelf());
    for (Enemy e : {Enemy::Bob, Enemy::Buck}) EXPECT_FALSE(night.enemy(e).activeSelf());
    EXPECT_TRUE(s.Car->activeSelf() && s.GrandpaVase->activeSelf() && s.WyvessaMask->activeSelf());
    EXPECT_FALSE(s.Bell->activeSelf() || s.GrandpaBed->activeSelf());
}

TEST(NewGame, EasyWithoutExtraTrapsHasOneLaserNoSensorNoCreakingBoardsAndAllTheDynamite) {
    Preferences prefs;
    prefs.setInt(prefkey::Difficulty, 1);
    Night night(prefs);
    const RandomizedStart& s = *night.start;
    // Lasers begin hidden, so the count shows how many the set-up armed.
    int lasers = 0;
    for (const Ref<Object>& l : s.Laser) lasers += l->activeSelf();
    EXPECT_EQ(lasers, 1);
    EXPECT_TRUE(s.Laser[0]->activeSelf());
    // The sensors began active, so this shows them being switched off, unlike the boards below,
    // which were hidden from the start.
    for (const Ref<Object>& m : s.MotionSensor) EXPECT_FALSE(m->activeSelf());
    EXPECT_FALSE(s.CreakingFloor->activeSelf() || s.CreakingFloorExtreme->activeSelf());
    for (const Ref<Object>& d : s.ExtraDynamite) EXPECT_TRUE(d->activeSelf());
    // Without the guests none of theirs is in the house; the bell hangs as the scene hung it.
    EXPECT_FALSE(night.enemy(Enemy::Morva).activeSelf() || s.Car->activeSelf() ||
                 s.WyvessaMask->activeSelf());
    // Practice with the guests takes the bell away, so finding it here shows that its removal
    // depends on the game chosen.
    EXPECT_TRUE(s.Bell->activeSelf());
    EXPECT_FALSE(s.ImpossibleFeature->activeSelf());
}

TEST(NewGame, ExtraTrapsArmEveryLaserAndSensorOnTheEasiestNightAndTouchNothingElse) {
    Preferences prefs;
    prefs.setInt(prefkey::Difficulty, 1);
    // The one difference from the easy night above, so a change in lasers or sensors comes from
    // this option.
    prefs.setInt(prefkey::ExtraTraps, 1);
    Night night(prefs);
    const RandomizedStart& s = *night.start;
    for (const Ref<Object>& l : s.Laser) EXPECT_TRUE(l->activeSelf());
    for (const Ref<Object>& m : s.MotionSensor) EXPECT_TRUE(m->activeSelf());
    EXPECT_FALSE(s.CreakingFloor->activeSelf());
    EXPECT_FALSE(s.ImpossibleFeature->activeSelf());
}

TEST(NewGame, ImpossibleArmsEverythingAndItsOwnFeature) {
    Preferences prefs;
    prefs.setInt(prefkey::Difficulty, 5);
    Night night(prefs);
    const RandomizedStart& s = *night.start;
    for (const Ref<Object>& l : s.Laser) EXPECT_TRUE(l->activeSelf());
    for (const Ref<Object>& m : s.MotionSensor) EXPECT_TRUE(m->activeSelf());
    // The creaking floor has two forms, and this level shows the extreme one alone; the plain one
    // must stay hidden.
    EXPECT_TRUE(s.ImpossibleFeature->activeSelf() && s.CreakingFloorExtreme->activeSelf());
    EXPECT_FALSE(s.CreakingFloor->activeSelf());
    // The reverse of the easy night, where all four are put out.
    for (const Ref<Object>& d : s.ExtraDynamite) EXPECT_FALSE(d->activeSelf());
}

}  // namespace
}  // namespace nl
