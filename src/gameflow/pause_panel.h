#pragma once
// The pause panel. A tap on the pause button stops the house where it stands: the time scale goes to
// 0, so no physics step runs, no timed sequence wakes, clips and walkers stand and every fade driven
// by frame time holds; the house's sounds are held too, all but the panel's own click. The panel
// offers to go on, to switch the music, and to leave for the menu, which asks first.

#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"

namespace nl {

/// The click of the panel's buttons, on its own source, heard through the pause.
class ButtonsSound : public Component {
public:
    Ref<Sound> click;

    void clickSound();
};

class MenuOptions : public Component {
public:
    /// The play controls, hidden while the panel is up.
    std::vector<Ref<Object>> AllButtons;
    /// The panel.
    Required<Object> menuOptions;
    /// The panel is up.
    bool menuOn = false;
    /// The question before leaving for the menu.
    Required<Object> AreYouSureText;
    /// Carries the body and its stance, told every frame whether the panel is up.
    Required<Object> Player;
    /// Comes down at once when the player leaves for the menu.
    Required<Image> BlackScreen;
    Required<ButtonsSound> ClickButtonHolder;

    /// The pause button.
    void OptionButton();
    /// Back to the house.
    void ResumeButton();
    /// Leave for the menu: first the question.
    void MainMenuButton();
    /// Not after all: back to the panel.
    void NoButton();
    /// Yes: the house is left for the menu.
    void YesButton();

    void onFrame() override;

private:
    void holdTheHouse(bool held);
    /// Which of `AllButtons` were up when the panel opened: a death or the opening may have hidden
    /// some, and going on must not bring them back before their time.
    std::vector<bool> shown_;
};

}  // namespace nl
