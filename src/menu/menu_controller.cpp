/*
 * Loads the stored settings into the toggles once, then stores the toggles every frame and moves
 * between the screens. onFirstFrame() must fill the toggles before onFrame() first runs, or their
 * drawn states would overwrite the player's settings. Within a frame the store is the link:
 * difficulty() writes the level that options() reads on the next one. Camera flights, the falling
 * bar and the house's loading are sequences handed to start(), because they wait across frames.
 */
#include "menu/menu_controller.h"

#include <chrono>

#include "platform/preferences/preferences.h"
#include "platform/scene/object.h"
#include "shared/difficulty.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

using ToggleField = Required<Toggle> MenuController::*;
using ObjectField = Required<Object> MenuController::*;

/// A difficulty's toggle, its description and its stored number.
struct DifficultyRow {
    // Member pointers, applied with this->*, let one constant table serve the loops that load,
    // store and show the choices.
    ToggleField toggle;
    ObjectField text;
    Difficulty level;
};
// The five ordinary ones in the order they are stored, so that of several on the last one wins.
constexpr DifficultyRow kOrdinary[] = {
    {&MenuController::EasyToggle, &MenuController::EasyText, Difficulty::Easy},
    {&MenuController::NormalToggle, &MenuController::NormalText, Difficulty::Normal},
    {&MenuController::HardToggle, &MenuController::HardText, Difficulty::Hard},
    {&MenuController::ExtremeToggle, &MenuController::ExtremeText, Difficulty::Extreme},
    {&MenuController::PracticeToggle, &MenuController::PracticeText, Difficulty::Practice},
};
// Kept out of kOrdinary because it overrides those five instead of competing with them.
constexpr DifficultyRow kImpossible{&MenuController::ImpossibleToggle, &MenuController::ImpossibleText,
                                    Difficulty::Impossible};

/// A quality toggle and the number stored for it; the last one on wins.
struct QualityRow {
    ToggleField toggle;
    int stored;
};
// The stored numbers do not rise with quality: Low stores 1, which GameQuality turns into level 0,
// while Medium stores 0 and gives level 1.
constexpr QualityRow kQualities[] = {
    {&MenuController::LowToggle, 1}, {&MenuController::MediumToggle, 0}, {&MenuController::HighToggle, 2}};

int asStored(bool on) {
    return on ? 1 : 0;
}

bool isDecember(const Clock& clock) {
    using namespace std::chrono;
    return year_month_day{floor<days>(clock.now())}.month() == December;
}

}  // namespace

void MenuController::onFirstFrame() {
    // Decided once, so a menu left open into December keeps the row until it is next opened.
    ChristmasToggle->setActive(!isDecember(clock()));
    showStoredSettings();
    start(openingFlight());
}

void MenuController::showStoredSettings() {
    const Preferences& p = prefs();
    const int level = difficultyLevel(p);
    // When Impossible is stored, all five go off here. If it is then switched off with none of
    // them on, difficulty() falls back to Extreme.
    for (const DifficultyRow& row : kOrdinary) (this->*row.toggle)->setIsOn(level == int(row.level));
    ImpossibleToggle->setIsOn(level == int(Difficulty::Impossible));
    ShotgunToggle->setIsOn(p.getInt(prefkey::GrampsShotgun) == 1);
    ExtraTraps->setIsOn(p.getInt(prefkey::ExtraTraps) == 1);
    WithGuests->setIsOn(p.getInt(prefkey::WithGuests) == 1);
    // A number matching no row turns all three off; quality() then writes nothing and the stored
    // number survives.
    const int graphics = p.getInt(prefkey::GraphSettings);
    for (const QualityRow& row : kQualities) (this->*row.toggle)->setIsOn(graphics == row.stored);
}

Sequence MenuController::openingFlight() {
    menuCam->play(kCameraStart);
    co_await seconds(menuCam->length(kCameraStart));
    MenuButtons->setActive(true);
}

void MenuController::onFrame() {
    options();
    difficulty();
    quality();
    music();
}

void MenuController::options() {
    // Follows what the last frame stored: a frame behind the difficulty toggles.
    const int level = difficultyLevel(prefs());
    const bool forced = level == int(Difficulty::Extreme) || level == int(Difficulty::Impossible);
    // Turned on before the store below, so the forced value is saved in the same frame. Nothing
    // here turns it off again when the force ends: it only becomes changeable.
    if (forced) ExtraTraps->setIsOn(true);
    ExtraTraps->interactable = !forced;

    Preferences& p = prefs();
    p.setInt(prefkey::ExtraTraps, asStored(ExtraTraps->isOn()));
    p.setInt(prefkey::WithGuests, asStored(WithGuests->isOn()));
    // Stored as the toggle stands even while the guests stay away and its row is hidden.
    p.setInt(prefkey::GrampsShotgun, asStored(ShotgunToggle->isOn()));

    if (Object* row = ShotgunToggle->object().parent()) row->setActive(WithGuests->isOn());
    // Needs both toggles, since the shotgun's own may still be on in its hidden row: shotgun on
    // and guests off stores 1 but leaves the table empty.
    ShotgunOnTable->setActive(ShotgunToggle->isOn() && WithGuests->isOn());
    GSTips->setActive(ShotgunToggle->isOn());
    NormalTips->setActive(!ShotgunToggle->isOn());
}

void MenuController::difficulty() {
    Preferences& p = prefs();
    const bool impossible = ImpossibleToggle->isOn();
    // Impossible is asked first and wins over any ordinary toggle still on. Those toggles are not
    // touched, so one left on counts again once Impossible goes off.
    if (!impossible) {
        bool any = false;
        for (const DifficultyRow& row : kOrdinary)
            if ((this->*row.toggle)->isOn()) {
                p.setInt(prefkey::Difficulty, int(row.level));
                any = true;
            }
        // A difficulty is always stored: with none chosen, the hard one stands.
        if (!any) {
            // Turned on as well as stored, so that the description loop below shows its text in
            // this same frame.
            ExtremeToggle->setIsOn(true);
            p.setInt(prefkey::Difficulty, int(Difficulty::Extreme));
        }
        DifficultyParent->setActive(true);
    } else {
        p.setInt(prefkey::Difficulty, int(Difficulty::Impossible));
        DifficultyParent->setActive(false);
        // Its option control hears the change and stores it.
        RoofAccess->setIsOn(true);
    }
    for (const DifficultyRow& row : kOrdinary) (this->*row.text)->setActive((this->*row.toggle)->isOn());
    (this->*kImpossible.text)->setActive(impossible);
    Impossible->setActive(impossible);
    RoofAccess->interactable = !impossible;
}

void MenuController::quality() {
    // With Low and High both on, 1 is written first and 2 last, so High stands.
    for (const QualityRow& row : kQualities)
        if ((this->*row.toggle)->isOn()) prefs().setInt(prefkey::GraphSettings, row.stored);
}

void MenuController::music() {
    Sound* wanted = prefs().getInt(prefkey::NightMare) != 0 ? NightmareMusic.get() : NormalMusic.get();
    // Without this return the clip would be set anew every frame.
    if (MusicMenu->clip() == wanted) return;
    MusicMenu->setClip(wanted);
    if (!MusicMenu->isPlaying()) MusicMenu->play();
}

// ---- the buttons ---------------------------------------------------------------------------------

void MenuController::YesButton(bool) {
    start(YesOrNo(true));
}

void MenuController::NoButton(bool) {
    start(YesOrNo(false));
}

void MenuController::ContinueButton(bool truefalse) {
    start(YesOrNo(truefalse));
}

Sequence MenuController::YesOrNo(bool yesno) {
    if (yesno) {
        menuCam->play(kCameraMoves);
        // Hidden before the wait, so the question cannot be answered again during the flight.
        MenuButtons->setActive(false);
        co_await seconds(menuCam->length(kCameraMoves));
        OptionsButton->setActive(true);
    } else {
        // The object must be active before play(), which refuses to start a clip on an inactive
        // holder.
        PrisonBar->object().setActive(true);
        MenuButtons->setActive(false);
        PrisonBar->play(kBarDown);
        co_await seconds(PrisonBar->length(kBarDown));
        world().requestQuit();
        world().log("Quit!");
    }
}

void MenuController::Continue(int tip) {
    MenuButtons->setActive(false);
    OptionsButton->setActive(false);
    if (tip == 0) {
        MissionScreen->setActive(true);
    } else {
        MissionScreen->setActive(false);
        TipScreen->setActive(true);
    }
}

void MenuController::OKScene() {
    MenuButtons->setActive(false);
    OptionsButton->setActive(false);
    // Either the mission or the tips may be open at this point, so both are hidden.
    MissionScreen->setActive(false);
    TipScreen->setActive(false);
    LoadingScreen->setActive(true);
    start(enterHouse());
}

Sequence MenuController::enterHouse() {
    // The house takes a while to build, all of it inside one frame: the loading screen is drawn
    // first, so that it stands on the glass meanwhile.
    co_await nextFrame();
    world().requestScene(kHouse);
}

void MenuController::Extra() {
    ExtrasPage->setActive(true);
    MainPage->setActive(false);
}

void MenuController::ExtraBack() {
    ExtrasPage->setActive(false);
    MainPage->setActive(true);
}

}  // namespace nl
