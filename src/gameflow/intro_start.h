#pragma once
// The opening of a night in the house. The scene loads black, with the player's body held still and
// the controls hidden; this lifts the black, plays the short intro if the player has not switched it
// off (he wakes with the crowbar in his hand), starts the calm music, brings the controls back and
// at last gives him his body.

#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/sequence.h"
#include "platform/scene/texture.h"
#include "platform/ui/ui.h"

namespace nl {

class IntroStart : public Component {
public:
    /// The controls of play, hidden through the opening.
    std::vector<Ref<Object>> UIObject;
    /// Two black screens: the first lifts first, the second over the house behind it.
    Required<Image> BlackScreen;
    Required<Image> BlackScreenStart;
    /// The calm music of the house, switched on a little after the black lifts.
    Ref<Object> Music;
    /// Climbing out of bed, heard on the game controller's own source.
    Ref<Sound> ClimbSound;
    /// Carries the body and its stance, held off until the opening ends.
    Required<Object> Player;
    /// The intro plays: the stored "Intro" option is off (0, also when absent).
    bool DoIntro = false;
    /// The intro's set, with its own camera; shown only while the intro plays.
    Required<Object> IntroScene;
    /// The slots along the top.
    std::vector<Ref<Object>> Inventory;
    /// The crowbar lying in the house, which the intro has already put in his hand.
    Ref<Object> CrowbarGround;
    Required<Sprite> CrowbarSprite;
    /// The hand slot's picture.
    Required<Image> Place3;
    /// The crowbar held in the hand: its clip lifts it into view, its source is the grip.
    Required<Object> CrowbarHand;
    /// The other place for the stick, taken when the stored "Tamsel" option is on.
    Ref<Widget> JoystickTamsel;
    /// The stick's frame.
    Required<Widget> JoystickNormal;
    /// The player's camera, whose ears are off while the intro's camera listens.
    Required<Object> MainCamera;

    // The timelines, in seconds from the first frame.
    static constexpr float kMusicWithIntro = 7, kMusicWithoutIntro = 4;
    static constexpr float kControlsWithIntro = 7.5f, kControlsWithoutIntro = 6;

    void onFirstFrame() override;

private:
    void takeTamselLayout();
    Sequence StartBlackOut();
    Sequence MusicFade();
    Sequence liftWithoutIntro();
    Sequence liftWithIntro();

    void showControls(bool shown);
    void showInventory(bool shown);
    void hearFromMainCamera(bool on);
    void handOverCrowbar();
    void giveBody();
};

}  // namespace nl
