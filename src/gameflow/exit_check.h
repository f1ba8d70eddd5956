#pragma once
// The escape state on the game controller: which of the three ways out have had their locks opened,
// whether the three treasures are carried, and which way out the player has just taken. The moment
// a way out is taken the house stops around him and that way's ending plays: a set of its own
// outside the door with its own camera and music, the brothers left behind in it, the closing words, the
// black, and 25 s after it began the menu.

#include <array>
#include <vector>

#include "platform/scene/sequence.h"
#include "platform/scene/world.h"
#include "shared/cast.h"

namespace nl {

class Image;
class BackGroundControl;
class Sound;

class ExitCheck : public Component {
public:
    /// A way out has been taken; set by the hand at its door (or on the roof), never cleared.
    bool EntranceEscape = false, CellarEscape = false, RoofEscape = false;
    /// Each way's ending set, shown when its ending starts.
    Ref<Object> EntreEnding, RoofEnding, CellarEnding;
    /// Each treasure is in the hand or a pocket; counted again every frame.
    bool havePainting = false, haveCoin = false, haveDiamond = false;
    /// The padlock of the front door, the roof door and the cellar door has been opened.
    bool redKeyed = false, blueKeyed = false, GreenKeyed = false;
    /// The iron cog or disc weighs down the front door's scale.
    bool HeavyOnDoor = false;
    /// Where the hub is; this object when unset.
    Ref<Object> GameController;
    /// All three treasures are carried.
    bool EnoughItems = false;
    /// The player is on his way out: the house holds still, and no one knocked out comes back.
    bool EscapeStarted = false;

    // What the ending takes off the glass, and the player himself.
    Ref<Object> HealthBar, Joystick, Player, CrouchButton, JumpButton, Inventory;
    std::vector<Ref<Object>> AllUIs;

    // The cast, each by `Enemy`: the one who walks (brain and agent), his jointed body with its
    // clips and head motor, and where he stands in each ending. One not in the house stays empty.
    std::array<Ref<Object>, kEnemies> Enemies{}, Anims{};
    std::array<Ref<Object>, kEnemies> PosFront{}, PosCellar{}, PosRoof{};

    /// The front door's leaf, thrown wide behind the brothers as the front ending opens.
    Ref<Object> FrontDoor;
    /// The closing words, and the black that opens and closes each ending.
    Ref<Image> Congratulations, BlackScreen;
    /// Each way's own words on the closing band: only the way taken is shown.
    Ref<Object> FrontWords, CellarWords, RoofWords;
    /// The whole glass, which a touch pauses while an ending plays: the pause button has gone with
    /// the rest of the play's controls, and nothing of them stands over the film.
    Ref<Object> PauseTouch;
    /// The ending's music, and the house's calm music that it replaces.
    Ref<Object> EscapeMusic, InGameMusic;
    /// Each way's own piece, set on the ending's music as that way's ending begins.
    Ref<Sound> FrontMusic, CellarMusic, RoofMusic;
    /// The black the hand brought down at the door; the ending lifts it at 3 s.
    Ref<Image> BlackScreenEscape;
    /// The cellar door's leaf, gone from its frame in the cellar ending.
    Ref<Object> CellarDoor;
    /// Bob's body, laid where he falls to Buck's baton on the roof.
    Ref<Template> bobPrefab;
    Ref<Object> BobSP;
    /// Buck's baton, which glows yellow with its current, and the current itself.
    Ref<Object> BuckBaton, ElectricOnBaton;
    /// The places' sounds: out on the roof it is the wind.
    Ref<BackGroundControl> bg;
    /// The spider, where she waits in each ending, her head, and the camera of each ending, which
    /// she watches.
    Ref<Object> MomSpider, MomSpiderSpawnCellar, MomSpiderRoof, MomSpiderEntrance, MomSpiderHead;
    Ref<Object> CameraCellar, CameraRoof, CameraEntrance;

    // The timelines, in seconds from the escape.
    static constexpr float kMenuAfter = 25;
    static constexpr float kFrontWords = 18, kFrontBlack = 21, kFrontFade = 4;
    static constexpr float kCellarWords = 17, kCellarBlack = 20, kCellarFade = 4.01f;
    static constexpr float kRoofWords = 16.5f, kRoofBlack = 19.5f, kRoofFade = 4;

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    /// Hides the play and the player and stills the cast; every ending does this first.
    void EscapeSetUp();

private:
    void countTreasures();
    void WhatEscape();
    void begin(Sequence ending, const Ref<Object>& set, const Ref<Sound>& music);
    void playTheEndingsMusic(const Ref<Sound>& music);
    void clearTheCellarWay();
    void watchTheCamera();

    Sequence Front();
    Sequence Cellar();
    Sequence Roof();
    Sequence BackToMenu();

    void stillTheCast();
    void castTheEnding();
    void placeCast(const std::array<Ref<Object>, kEnemies>& places);
    void placeSpider(const Ref<Object>& place);
    void playOn(Enemy who, const char* clip);
    void liftTheBlack();
    void closingWords();
    void fadeToBlack(float seconds);
    void batonLive(bool live);
    void bobFalls();
};

}  // namespace nl
