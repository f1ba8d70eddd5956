/*
 * Sets up the house from stored options and random draws. `onCreate` picks the sky; `onFirstFrame`
 * then draws the codes and places into members before laying anything, so the clues on show, the
 * strings given to the locks and the places all come from one set of draws. The layout is not
 * drawn but taken in turn from the preferences. The difficulty table switches objects last, and
 * the small helpers pass over null objects.
 */
#include "gameflow/randomized_start.h"

#include "gameflow/player_dead.h"
#include "platform/preferences/preferences.h"
#include "player/hub/code_locks.h"
#include "shared/difficulty.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

// Which way a row of the table below sends an object; Leave keeps what the scene holds.
enum class Set { Leave, On, Off };
constexpr Set o = Set::On, x = Set::Off, _ = Set::Leave;

// The rows of the difficulty table, by level: Normal, Easy, Hard, Extreme, Practice, Impossible.
using Row = std::array<Set, 6>;
constexpr Row kBrothers{o, o, o, o, x, o};
constexpr Row kBellAndBed{_, _, _, _, x, _};
constexpr Row kDynamiteEasy{_, o, _, _, _, _};    // the first two extra sticks
constexpr Row kDynamiteSofter{o, o, _, _, o, _};  // the other two
constexpr Row kLaserFirst{o, o, o, o, o, o};
constexpr Row kLaserPair{o, _, o, o, o, o};   // the second and third
constexpr Row kLaserHard{_, _, o, o, _, o};   // the fourth and fifth
constexpr Row kLaserWorst{_, _, _, o, _, o};  // the sixth to the ninth
constexpr Row kSensorFirst{x, x, o, o, x, o};
constexpr Row kSensorOthers{x, x, x, o, x, o};
constexpr Row kImpossibleOnly{x, x, x, x, x, o};
// The two creaking rows never switch On at the same level, and neither holds an Off: Easy leaves
// both floors as the scene has them.
constexpr Row kCreaking{o, _, o, _, o, _};
constexpr Row kCreakingExtreme{_, _, _, o, _, o};

// A level outside 0 to 5 changes nothing, since it would index past the row. With `kDynamiteEasy`,
// level 1 switches the stick on, while level 0 reads Leave and doesn't touch it.
void apply(const Row& row, int level, Object* thing) {
    if (!thing || level < 0 || level > 5) return;
    const Set s = row[static_cast<std::size_t>(level)];
    if (s != Set::Leave) thing->setActive(s == Set::On);
}

void takePlace(Object* thing, const Object* place) {
    if (!thing || !place) return;
    thing->transform().setPose(place->transform().position(), place->transform().rotation());
}

bool option(const Preferences& p, const char* key) {
    return p.getInt(key) == 1;
}

}  // namespace

// Without preferences the sky stays as it was; a missing material does the same.
void RandomizedStart::onCreate() {
    if (!world().hasPrefs()) return;
    Material* sky = option(world().prefs(), prefkey::NightMare) ? NightmareSky.get() : NightSky.get();
    if (sky) renderSettings(world()).sky = sky;
}

// The draws must come before the clues and the cast are laid: a place still at 0 would index below
// the first entry once 1 is taken off.
void RandomizedStart::onFirstFrame() {
    Preferences& p = world().prefs();
    if (SpiderMomAll) SpiderMomAll->setActive(option(p, prefkey::MomSpider));
    if (ExtraItems) ExtraItems->setActive(option(p, prefkey::Items));
    chooseLayout();
    drawCodes();
    drawPlaces();
    if (NightmareStuffs) NightmareStuffs->setActive(option(p, prefkey::NightMare));
    layCodeClue(code_);
    layDotClue(dots_);
    placeEveryone();
    switchByDifficulty();
}

void RandomizedStart::chooseLayout() {
    Preferences& p = world().prefs();
    layout = layoutOfTurn(p.getInt(prefkey::RandomNR));
    for (std::size_t n = 0; n < Preset.size(); ++n)
        if (Preset[n]) Preset[n]->setActive(static_cast<int>(n) == layout);
    // The next turn is stored at once, wrapping after the last: a stored 5 lays layout 5 and
    // leaves 0, while a stored 9 lays layout 0 and leaves 1.
    p.setInt(prefkey::RandomNR, (layout + 1) % 6);
}

void RandomizedStart::drawCodes() {
    Random& dice = random();
    codeAnswer.clear();
    for (int& c : code_) {
        // The upper bound is excluded, so 5 gives digits 1 to 4, as many as there are pictures in
        // `num`. Draws of 2, 4, 1, 3 make the answer "2413".
        c = dice.range(1, 5);
        codeAnswer += std::to_string(c);
    }
    dotAnswer.clear();
    for (int& d : dots_) {
        d = dice.range(1, 4);
        dotAnswer += std::to_string(d);
    }
    if (locks) {
        locks->codeAnswer = codeAnswer;
        locks->dotAnswer = dotAnswer;
    }
}

void RandomizedStart::drawPlaces() {
    Random& dice = random();
    clueAt = dice.range(1, 5);
    dotClueAt = dice.range(1, 5);
    maskAt = dice.range(1, 5);
    // Whoever is in `kCast` needs a draw here, because `placeEveryone` uses it as an index.
    for (Enemy e : {Enemy::Grandpa, Enemy::Morva, Enemy::Bob, Enemy::Buck})
        enemyAt[index(e)] = dice.range(1, 5);
}

void RandomizedStart::showDigit(Object& plate, const Sprite& digit) {
    auto* face = plate.get<MeshRenderer>();
    if (!face || face->materials.empty()) return;
    // The plate gets its own copy, so other objects using the same material keep their picture.
    // `own_` keeps the copy alive for the raw pointer in the renderer, and its address holds when
    // the vector grows.
    own_.push_back(face->materials.front()->copy());
    Material& m = *own_.back();
    m.texture = digit.texture;
    m.textureOffset = vec2(digit.uv.x, digit.uv.y);
    m.textureScale = vec2(digit.uv.z, digit.uv.w);
    face->materials.front() = &m;
}

void RandomizedStart::layCodeClue(const std::array<int, 4>& digits) {
    for (std::size_t i = 0; i < Num.size(); ++i)
        if (Num[i] && num[static_cast<std::size_t>(digits[i] - 1)])
            showDigit(*Num[i], *num[static_cast<std::size_t>(digits[i] - 1)]);
    takePlace(TextParent.get(), TextPosition[static_cast<std::size_t>(clueAt - 1)].get());
}

void RandomizedStart::layDotClue(const std::array<int, 3>& dots) {
    // Three dots to a line: a 2 on the second line gives 1 * 3 + 1 = 4, the fifth dot. Dots not
    // drawn are left as they are.
    for (std::size_t line = 0; line < dots.size(); ++line)
        if (Object* dot = Dot[line * 3 + static_cast<std::size_t>(dots[line] - 1)].get())
            dot->setActive(true);
    takePlace(DotParent.get(), DotTextPos[static_cast<std::size_t>(dotClueAt - 1)].get());
}

void RandomizedStart::placeEveryone() {
    takePlace(WyvessaMask.get(), Mask[static_cast<std::size_t>(maskAt - 1)].get());
    for (Enemy e : kCast) {
        Object* who = enemies[index(e)].get();
        const std::size_t k = static_cast<std::size_t>(enemyAt[index(e)] - 1);
        const Object* place = startPlaces[index(e)][k].get();
        // The director's place with the same number stands in; with neither given, he stays where
        // the scene put him.
        if (!place && director) place = director->spawnPlaces[index(e)][k].get();
        takePlace(who, place);
    }
}

void RandomizedStart::switchByDifficulty() {
    const Preferences& p = world().prefs();
    const int level = difficultyLevel(p);
    apply(kBrothers, level, enemies[index(Enemy::Buck)].get());
    apply(kBrothers, level, enemies[index(Enemy::Bob)].get());
    apply(kBellAndBed, level, Bell.get());
    apply(kBellAndBed, level, GrandpaBed.get());
    const bool guests = option(p, prefkey::WithGuests);
    for (Object* guest : {enemies[index(Enemy::Morva)].get(), enemies[index(Enemy::Grandpa)].get(), Car.get(),
                          GrandpaVase.get(), WyvessaMask.get()})
        if (guest) guest->setActive(guests);

    apply(kDynamiteEasy, level, ExtraDynamite[0].get());
    apply(kDynamiteEasy, level, ExtraDynamite[1].get());
    apply(kDynamiteSofter, level, ExtraDynamite[2].get());
    apply(kDynamiteSofter, level, ExtraDynamite[3].get());

    // The extra traps arm every laser and sensor, whatever the difficulty.
    const bool traps = option(p, prefkey::ExtraTraps);
    // With the option on, the row is not read at all, so even an Off gives way: the first sensor
    // is armed on Practice too.
    auto trap = [&](const Row& row, Object* t) {
        if (traps && t)
            t->setActive(true);
        else
            apply(row, level, t);
    };
    trap(kLaserFirst, Laser[0].get());
    for (std::size_t i : {1u, 2u}) trap(kLaserPair, Laser[i].get());
    for (std::size_t i : {3u, 4u}) trap(kLaserHard, Laser[i].get());
    for (std::size_t i = 5; i < 9; ++i) trap(kLaserWorst, Laser[i].get());
    trap(kSensorFirst, MotionSensor[0].get());
    for (std::size_t i : {1u, 2u}) trap(kSensorOthers, MotionSensor[i].get());

    apply(kImpossibleOnly, level, ImpossibleFeature.get());
    apply(kCreaking, level, CreakingFloor.get());
    apply(kCreakingExtreme, level, CreakingFloorExtreme.get());
}

}  // namespace nl
