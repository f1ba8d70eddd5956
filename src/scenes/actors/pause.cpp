// The pause panel over the house, the calm music's switch on it, and the beds of the places that
// sound of their own with the zones that tell where the player is.

#include "art/icons.h"
#include "art/sound/ambience.h"
#include "gameflow/ambience.h"
#include "gameflow/exit_check.h"
#include "gameflow/music_toggle.h"
#include "gameflow/pause_panel.h"
#include "gameflow/player_dead.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "scenes/actors/player.h"
#include "scenes/actors/works.h"
#include "scenes/house/plan.h"
#include "scenes/panels/hud.h"
#include "shared/lettering.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl::scenes {

namespace {

namespace plan = house::plan;

// ---- The panel's pieces ----
// Sizes in reference pixels of a 720-high screen, whose narrowest width, at 4:3, is 960; nothing to be
// tapped is smaller than a fingertip.

constexpr vec4 kInk{0.86f, 0.82f, 0.72f, 1};
constexpr vec4 kPlate{0.23f, 0.2f, 0.17f, 0.97f};
constexpr vec4 kBoard{0.09f, 0.08f, 0.07f, 0.96f};
constexpr float kControlWidth = 480, kTall = lettering::kFingertip;
// On a desk, Escape opens the panel, goes on from it, and says no to leaving.
constexpr const char* kPauseKey = "escape";

struct Place {
    vec2 anchor{0.5f};
    vec2 position{0};
    vec2 size{100};
};

Image& plate(World& w, const char* name, Object& parent, const Place& p, vec4 colour) {
    Object& o = w.create(name, &parent);
    auto& img = o.add<Image>();
    img.anchorMin = img.anchorMax = p.anchor;
    img.anchoredPosition = p.position;
    img.sizeDelta = p.size;
    img.color = colour;
    return img;
}

Text& words(World& w, const char* name, Object& parent, const Place& p, const char* text, float size,
            const char* font = "typewriter") {
    Object& o = w.create(name, &parent);
    auto& t = o.add<Text>();
    t.anchorMin = t.anchorMax = p.anchor;
    t.anchoredPosition = p.position;
    t.sizeDelta = p.size;
    t.text = text;
    t.font = font;
    t.fontSize = size;
    t.color = kInk;
    t.raycastTarget = false;
    return t;
}

/// A plate with its words on it, which a tap presses.
Button& wordButton(World& w, const char* name, Object& parent, const Place& p, const char* text) {
    Image& back = plate(w, name, parent, p, kPlate);
    plate(w, "Edge", back.object(), {{0.5f, 0}, {0, 2}, {p.size.x - 8, 3}},
          vec4(kInk.r, kInk.g, kInk.b, 0.35f))
        .raycastTarget = false;
    words(w, "Label", back.object(), {{0.5f, 0.5f}, {0, 0}, p.size}, text, lettering::kLabel + 2);
    return back.object().add<Button>();
}

void onTap(Button& b, Ref<MenuOptions> panel, void (MenuOptions::*action)()) {
    b.onClick.push_back([panel, action] {
        if (panel) ((*panel).*action)();
    });
}

/// Two bars on a round ground, at the top of the glass between the life line and the pockets,
/// where no thumb rests during play.
Button& pauseButton(World& w, Object& canvas) {
    Object& o = w.create("PauseButton", &canvas);
    auto& ground = o.add<Image>();
    ground.anchorMin = ground.anchorMax = vec2(0.5f, 1);
    ground.anchoredPosition = vec2(0, -60);
    ground.sizeDelta = vec2(lettering::kFingertip + 4);
    ground.sprite = &art::icon(art::Icon::Button);
    for (float x : {-11.0f, 11.0f})
        plate(w, "Bar", o, {{0.5f, 0.5f}, {x * 1.15f, 0}, {14, 42}}, kInk).raycastTarget = false;
    auto& b = o.add<Button>();
    b.deskKey = kPauseKey;
    return b;
}

/// A slider of the settings page, moved onto the panel under its name and given a groove, a fill and
/// a handle, so that it shows where it stands. The whole of it, a fingertip high, takes the finger.
void dressSlider(World& w, Object& panel, Slider* slider, float y, const char* name) {
    if (!slider) return;
    words(w, name, panel, {{0.5f, 0.5f}, {0, y + 58}, {kControlWidth, 34}}, name, lettering::kLabel);
    auto& track = *slider->get<Image>();
    track.anchoredPosition = vec2(0, y);
    track.sizeDelta = vec2(kControlWidth, lettering::kFingertip);
    track.color = vec4(0);
    plate(w, "Groove", slider->object(), {{0.5f, 0.5f}, {0, 0}, {kControlWidth, 30}}, kPlate).raycastTarget =
        false;
    Image& fill =
        plate(w, "Fill", slider->object(), {{0, 0.5f}, {0, 0}, {0, 16}}, vec4(0.55f, 0.45f, 0.3f, 1));
    fill.anchorMin = vec2(0, 0.5f);
    fill.anchorMax = vec2(0, 0.5f);
    fill.pivot = vec2(0, 0.5f);
    fill.sizeDelta = vec2(0, 16);
    fill.raycastTarget = false;
    Image& handle = plate(w, "Handle", slider->object(), {{0, 0.5f}, {0, 0}, {30, 64}}, kInk);
    handle.raycastTarget = false;
    slider->fill = &fill;
    slider->handle = &handle;
    slider->setValue(slider->value());
}

/// The calm music's switch: a box that is ticked while the music plays between chases.
Toggle& musicSwitch(World& w, Object& panel, float y) {
    Image& row = plate(w, "MusicToggle", panel,
                       {{0.5f, 0.5f}, {0, y}, {kControlWidth, lettering::kFingertip}}, kPlate);
    words(w, "Label", row.object(), {{0, 0.5f}, {200, 0}, {360, 80}}, "Music between chases",
          lettering::kLabel);
    Image& box = plate(w, "Box", row.object(), {{1, 0.5f}, {-44, 0}, {48, 48}}, kBoard);
    box.raycastTarget = false;
    Image& tick = plate(w, "Checkmark", box.object(), {{0.5f, 0.5f}, {0, 0}, {30, 30}}, kInk);
    tick.raycastTarget = false;
    auto& toggle = row.object().add<Toggle>();
    toggle.checkmark = tick.object();
    toggle.setIsOnSilently(true);  // the music plays unless the player has switched it off
    return toggle;
}

struct Panel {
    Object* panel = nullptr;
    Object* question = nullptr;
    Button* pause = nullptr;
    Button* resume = nullptr;
    Button* leave = nullptr;
    Button* no = nullptr;
    Button* yes = nullptr;
    Toggle* music = nullptr;
};

Panel buildPanel(World& w, Object& canvas) {
    Panel out;
    out.pause = &pauseButton(w, canvas);

    // The house stays in view behind, darkened; nothing behind the panel is touched.
    Image& dim = plate(w, "OptionsPanel", canvas, {}, vec4(0, 0, 0, 0.55f));
    dim.fillParent();
    out.panel = &dim.object();
    Object& board = plate(w, "Board", dim.object(), {{0.5f, 0.5f}, {0, 0}, {600, 704}}, kBoard).object();
    words(w, "Title", board, {{0.5f, 0.5f}, {0, 306}, {560, 60}}, "Paused", lettering::kTitle, "serif");
    words(w, "Still", board, {{0.5f, 0.5f}, {0, 260}, {560, 34}}, "The house holds still until you go on.",
          lettering::kNote, "serif");
    out.resume =
        &wordButton(w, "ResumeButton", board, {{0.5f, 0.5f}, {0, 188}, {kControlWidth, kTall}}, "Go on");
    out.resume->deskKey = kPauseKey;
    out.music = &musicSwitch(w, board, 84);
    // The look and volume sliders run from the first frame; here they are shown, with their names.
    if (Object* page = w.findAny("SettingsPage")) {
        page->setParent(&board, false);
        page->setActive(true);
        auto slider = [&](const char* name) {
            Object* o = w.findAny(name);
            return o ? o->get<Slider>() : nullptr;
        };
        dressSlider(w, *page, slider("SensitivitySlider"), -44, "Look speed");
        dressSlider(w, *page, slider("VolumeSlider"), -170, "Volume");
    }
    out.leave = &wordButton(w, "MainMenuButton", board, {{0.5f, 0.5f}, {0, -292}, {kControlWidth, kTall}},
                            "Leave for the menu");
    out.panel->setActive(false);

    Image& ask = plate(w, "AreYouSure", canvas, {}, vec4(0, 0, 0, 0.7f));
    ask.fillParent();
    out.question = &ask.object();
    Object& card = plate(w, "Card", ask.object(), {{0.5f, 0.5f}, {0, 0}, {680, 380}}, kBoard).object();
    words(w, "Question", card, {{0.5f, 0.5f}, {0, 120}, {640, 60}}, "Leave the house?",
          lettering::kHeading + 4, "serif");
    words(w, "Loss", card, {{0.5f, 0.5f}, {0, 44}, {620, 80}},
          "This night is lost: the next one starts from the beginning.", lettering::kLabel, "serif");
    out.no = &wordButton(w, "NoButton", card, {{0.5f, 0.5f}, {-150, -100}, {270, kTall}}, "Stay");
    out.no->deskKey = kPauseKey;
    out.yes = &wordButton(w, "YesButton", card, {{0.5f, 0.5f}, {150, -100}, {270, kTall}}, "Leave");
    out.question->setActive(false);
    return out;
}

// An ending takes the pause button off the glass with the rest of the play; then a touch anywhere on
// the film, or the pause key, opens the panel. The touch goes while the panel is up, so that the key
// answers the panel alone.
void pauseTheEndings(Object& gameController, const Panel& p, MenuOptions& options) {
    auto* exit = gameController.get<ExitCheck>();
    if (!exit) return;
    exit->AllUIs.push_back(p.pause->object());
    if (!exit->PauseTouch) return;
    auto* touch = exit->PauseTouch->get<Button>();
    if (!touch) return;
    touch->deskKey = kPauseKey;
    onTap(*touch, Ref<MenuOptions>(options), &MenuOptions::OptionButton);
    options.AllButtons.push_back(exit->PauseTouch);
}

void wirePanel(World& w, Object& holder, const Panel& p, const Hud& hud, const PlayerActor& player) {
    Object& clicker = w.create("ClickButtonHolder", &holder);
    auto& source = clicker.add<AudioSource>();
    source.spatial = false;
    source.ignorePause = true;  // the panel's own voice sounds while the house is held
    auto& click = clicker.add<ButtonsSound>();
    click.click = sounds::panelClick();

    auto& options = holder.add<MenuOptions>();
    options.AllButtons = {hud.allUIs, &p.pause->object()};
    options.menuOptions = p.panel;
    options.AreYouSureText = p.question;
    options.Player = player.body;
    options.BlackScreen = hud.blackScreen;
    options.ClickButtonHolder = click;

    const Ref<MenuOptions> panel(options);
    onTap(*p.pause, panel, &MenuOptions::OptionButton);
    onTap(*p.resume, panel, &MenuOptions::ResumeButton);
    onTap(*p.leave, panel, &MenuOptions::MainMenuButton);
    onTap(*p.no, panel, &MenuOptions::NoButton);
    onTap(*p.yes, panel, &MenuOptions::YesButton);
}

void wireMusicSwitch(World& w, Object& gameController, Toggle& toggle) {
    Object* music = w.findAny(names::InGameMusic);
    if (!music) return;
    auto& sw = toggle.object().add<musicToggle>();
    sw.m_Toggle = toggle;
    sw.musicHolder = music;
    // Made only for a nightmare: the option is chosen in the menu, before the house is entered.
    if (w.hasPrefs() && w.prefs().getInt(prefkey::NightMare) == 1)
        sw.NightmareMusic = sounds::nightmareHouseMusic();
    if (auto* dead = gameController.get<PlayerDead>()) dead->music = sw;
    if (auto* click = w.findAny("ClickButtonHolder"); click && click->get<ButtonsSound>())
        toggle.onValueChanged.push_back([c = Ref<ButtonsSound>(click->get<ButtonsSound>())](bool) {
            if (c) c->clickSound();
        });
}

// ---- The places that sound of their own ----

backgroundSound& bed(World& w, const char* name, Object& parent, Ref<Sound> loop) {
    Object& o = w.create(name, &parent);
    auto& source = o.add<AudioSource>();
    source.spatial = false;  // all round the player, as a place sounds
    source.setClip(loop);
    source.loop = true;
    source.playOnEnable = true;
    source.setVolume(0);
    return o.add<backgroundSound>();
}

BackGroundControl& buildBeds(World& w) {
    Object& o = w.create(names::Ambience);
    auto& bg = o.add<BackGroundControl>();
    bg.VindSound = bed(w, "VindSound", o, sounds::atticWind());
    bg.GrottaSound = bed(w, "GrottaSound", o, sounds::caveDrip());
    bg.BackyardSound = bed(w, "BackyardSound", o, sounds::yardNight());
    return bg;
}

/// What a zone says of the player who comes into it.
enum Says : unsigned {
    IntoAttic = 1,
    IntoCave = 2,
    IntoYard = 4,
    OutOfAttic = 8,
    OutOfCave = 16,
    OutOfYard = 32,
    /// A storey of the house itself: none of the three places.
    Indoors = OutOfAttic | OutOfCave | OutOfYard,
};

struct AmbienceZone {
    const char* name;
    plan::Rect area;
    float floorY;
    unsigned says;
};

/// Each zone is a slab at the height of the feet, like the floor zones, so that a player who comes
/// up a stair, down the chute or wakes somewhere on a new day is told where he is the moment his
/// feet are in it. Their edges keep a doorway's depth apart, so that he is never in two at once.
constexpr float kBelowFeet = 0.25f, kAboveFeet = 1.5f;
const AmbienceZone kZones[] = {
    // The attic, the terrace and the roof beyond its door.
    {"AtticWindZone",
     {plan::kUpperFootprint.x0, plan::kUpperFootprint.z0, plan::kUpperFootprint.x1, plan::kRoof.z1},
     plan::kFloor4Y,
     IntoAttic},
    {"TopFloorQuiet", plan::kUpperFootprint, plan::kFloor3Y, Indoors},
    {"UpperFloorQuiet", plan::kFootprint, plan::kFloor2Y, Indoors},
    // The ground floor up to the yard door, and the yard beyond it.
    {"GroundFloorQuiet",
     {plan::kFootprint.x0, plan::kFootprint.z0, plan::kFootprint.x1, plan::kYardDoor.z - 0.5f},
     plan::kFloor1Y,
     Indoors},
    {"YardNightZone",
     {plan::kYard.x0, plan::kYardDoor.z + 0.5f, plan::kYard.x1, plan::kYard.z1},
     plan::kYardY,
     IntoYard},
    // The cellar up to the brick wall, and the cave from halfway down the tunnel behind it.
    {"CellarQuiet", plan::kFootprint, plan::kCellarY, Indoors},
    {"CaveDripZone",
     {plan::kCave.x0, plan::kTunnel.z0 + 2, plan::kCave.x1, plan::kCave.z1},
     plan::kCaveY,
     IntoCave},
};

void buildZones(World& w, BackGroundControl& bg) {
    Object& zones = w.create("AmbienceZones");
    for (const AmbienceZone& z : kZones) {
        Object& o = w.create(z.name, &zones);
        o.setLayer(layers::FloorZones);  // only the player's body meets them
        const vec3 lo(z.area.x0, z.floorY - kBelowFeet, z.area.z0),
            hi(z.area.x1, z.floorY + kAboveFeet, z.area.z1);
        o.transform().setPosition((lo + hi) * 0.5f);
        o.add<BoxCollider>(hi - lo).setTrigger(true);
        auto& noise = o.add<FloorNoise>();
        noise.bg = bg;
        noise.EnterRoof = z.says & IntoAttic;
        noise.EnterCave = z.says & IntoCave;
        noise.EnterBackyard = z.says & IntoYard;
        noise.ExitRoof = z.says & OutOfAttic;
        noise.ExitCave = z.says & OutOfCave;
        noise.ExitBackyard = z.says & OutOfYard;
    }
}

}  // namespace

void buildPause(World& world, Object& gameController, const Hud& hud, const PlayerActor& player) {
    // Its own canvas, over the controls and the black screens, so that a death can be paused too.
    Object& holder = world.create(names::PausePanel);
    auto& canvas = holder.add<Canvas>();
    canvas.referenceHeight = 720;
    canvas.sortOrder = 5;
    const Panel panel = buildPanel(world, holder);
    wirePanel(world, holder, panel, hud, player);
    pauseTheEndings(gameController, panel, *holder.get<MenuOptions>());
    wireMusicSwitch(world, gameController, *panel.music);
    buildZones(world, buildBeds(world));
}

}  // namespace nl::scenes
