#pragma once
// The front screen. A camera flight opens it; then the player answers the start question, picks a
// difficulty and the cast, reads the mission and the tips, and the house is loaded. From the first
// frame on the toggles are the stored settings: what they show when the player leaves is what the
// house reads. A difficulty can force options on (extra traps on Extreme and Impossible, roof
// access on Impossible), and the music follows the nightmare option.

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/scene/sequence.h"
#include "platform/ui/ui.h"

namespace nl {

class MenuController : public Component {
public:
    /// Flies "MenuCameraStart" when the menu opens and "MenuCameraMoves" when the player says yes.
    Required<Animation> menuCam;
    /// The start question and its two answers.
    Required<Object> MenuButtons;
    /// The choices shown once the question is answered with yes.
    Required<Object> OptionsButton;
    /// Comes down with "PrisonBarDown" when the player will not stay the night.
    Required<Animation> PrisonBar;
    Required<Toggle> EasyToggle, NormalToggle, HardToggle, ExtremeToggle, PracticeToggle, ImpossibleToggle;
    Required<Toggle> LowToggle, MediumToggle, HighToggle;
    Required<Toggle> ExtraTraps, WithGuests;
    /// One description for each difficulty, shown while its toggle is on.
    Required<Object> EasyText, NormalText, HardText, ExtremeText, PracticeText, ImpossibleText;
    Required<Object> TipScreen, MissionScreen, LoadingScreen;
    /// Shown while Impossible is chosen.
    Required<Object> Impossible;
    /// Grandpa's shotgun; the row it stands in is its parent.
    Required<Toggle> ShotgunToggle;
    /// The shotgun lying on the hall table, shown while Grandpa will carry it.
    Required<Object> ShotgunOnTable;
    /// The row of the five ordinary difficulties, hidden while Impossible is chosen.
    Required<Object> DifficultyParent;
    Required<Object> MainPage, ExtrasPage;
    /// Roof access, which Impossible turns on and holds.
    Required<Toggle> RoofAccess;
    Required<Sound> NormalMusic, NightmareMusic;
    Required<AudioSource> MusicMenu;
    /// The tips for a night with Grandpa's shotgun, and without it.
    Required<Object> GSTips, NormalTips;
    /// The row of the Christmas option, hidden in December, when the decorations are up anyway.
    Required<Object> ChristmasToggle;

    static constexpr const char* kCameraStart = "MenuCameraStart";
    static constexpr const char* kCameraMoves = "MenuCameraMoves";
    static constexpr const char* kBarDown = "PrisonBarDown";
    static constexpr const char* kHouse = "Scene";

    // Bound to the menu's buttons.
    void YesButton(bool truefalse);
    void NoButton(bool truefalse);
    void ContinueButton(bool truefalse);
    /// The mission (0) or the tips (anything else).
    void Continue(int tip);
    /// Shows the loading screen and loads the house.
    void OKScene();
    void Extra();
    void ExtraBack();

    void onFirstFrame() override;
    void onFrame() override;

private:
    void showStoredSettings();
    void options();
    void difficulty();
    void quality();
    void music();
    Sequence openingFlight();
    Sequence YesOrNo(bool yesno);
    Sequence enterHouse();
};

}  // namespace nl
