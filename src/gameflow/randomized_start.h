#pragma once
// The night's set-up, once for each house loaded: the sky, which of the six layouts lies in the
// house, the two codes and where their clues lie, where the mask and each of the cast start, and
// what the difficulty and the options put in the house or take out of it. A new day changes none
// of it; the day reset puts the cast back by its own rules.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render.h"
#include "platform/scene/texture.h"
#include "platform/scene/world.h"
#include "shared/cast.h"

namespace nl {

class CodeLocks;
class PlayerDead;

class RandomizedStart : public Component {
public:
    // ---- What the scene gives; anything not yet in the house stays empty and is passed over ----
    /// The six layouts' holders; exactly one is active after the set-up.
    std::array<Ref<Object>, 6> Preset;
    /// The code clue's four digit plates, its holder and the holder's four places.
    std::array<Ref<Object>, 4> Num;
    Ref<Object> TextParent;
    std::array<Ref<Object>, 4> TextPosition;
    /// The digit pictures 1 to 4.
    std::array<Ref<Sprite>, 4> num;
    /// The dot clue: line 1 is dots 1 to 3, line 2 dots 4 to 6, line 3 dots 7 to 9.
    std::array<Ref<Object>, 9> Dot;
    Ref<Object> DotParent;
    std::array<Ref<Object>, 4> DotTextPos;
    /// The mask lying in the house, the old man's vase, and the mask's four places.
    Ref<Object> WyvessaMask, GrandpaVase;
    std::array<Ref<Object>, 4> Mask;
    /// By `Enemy`: each one and his four start places.
    std::array<Ref<Object>, kEnemies> enemies;
    std::array<std::array<Ref<Object>, 4>, kEnemies> startPlaces;
    std::array<Ref<Object>, 9> Laser;
    std::array<Ref<Object>, 3> MotionSensor;
    std::array<Ref<Object>, 4> ExtraDynamite;
    Ref<Object> ImpossibleFeature, Car, CreakingFloor, CreakingFloorExtreme, GrandpaBed, Bell,
        NightmareStuffs, ExtraItems, SpiderMomAll;
    Ref<Material> NightSky, NightmareSky;
    /// The two code locks, told the codes.
    Ref<CodeLocks> locks;
    /// The day reset's own start places stand in for any of `startPlaces` not given.
    Ref<PlayerDead> director;

    // ---- The night ----
    /// Four digits 1 to 4, and three digits 1 to 3.
    std::string codeAnswer, dotAnswer;
    /// The layout laid, 0 to 5.
    int layout = -1;
    /// The draws of places, each 1 to 4.
    int clueAt = 0, dotClueAt = 0, maskAt = 0;
    std::array<int, kEnemies> enemyAt{};

    void onCreate() override;
    void onFirstFrame() override;

    /// The layout a stored turn gives, and the turn it leaves for the next game. A turn outside
    /// 0..5 is taken as 0: left as it was, it would lay nothing in every game from then on.
    static int layoutOfTurn(int stored) { return stored >= 0 && stored < 6 ? stored : 0; }

private:
    void chooseLayout();
    void drawCodes();
    void drawPlaces();
    void layCodeClue(const std::array<int, 4>& digits);
    void layDotClue(const std::array<int, 3>& dots);
    void placeEveryone();
    void switchByDifficulty();
    void showDigit(Object& plate, const Sprite& digit);

    std::array<int, 4> code_{};
    std::array<int, 3> dots_{};
    std::vector<std::unique_ptr<Material>> own_;
};

}  // namespace nl
