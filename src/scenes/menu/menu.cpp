// "Menu": the front hall at night, seen from just inside the door that has latched behind you. The
// camera comes in from the door, the question is asked, and the hall turns to the table where the
// shotgun lies when Grandpa is to carry it. The pages of choices stand over it.

#include "scenes/menu/menu.h"

#include <functional>
#include <string>
#include <vector>

#include "art/items/items.h"
#include "art/menu_set.h"
#include "art/sound/menu_music.h"
#include "menu/game_quality.h"
#include "menu/loading_text.h"
#include "menu/menu_controller.h"
#include "menu/save_toggle.h"
#include "menu/settings_sliders.h"
#include "menu/toggle_group.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "scenes/kit/room.h"
#include "scenes/menu/menu_words.h"
#include "shared/prefs_keys.h"

namespace nl::scenes {

namespace {

using namespace kit;

// ---- the hall ------------------------------------------------------------------------------------

constexpr vec3 kHallSize{12, 5.4f, 16};
constexpr float kTableAlong = 8.4f;  // along the east wall, from its south end

void lightTheNight(World& w) {
    RenderSettings& r = renderSettings(w);
    r.fog = true;
    r.fogColor = vec3(0.014f, 0.013f, 0.015f);
    r.fogStart = 6;
    r.fogEnd = 26;
    r.fogKeepsAmbient = 0.7f;
    r.fogKeepsLamps = 0.3f;
    r.ambient = vec3(0.09f, 0.095f, 0.13f);
    r.ambientFromAbove = 0.35f;
    r.lampWrap = 0.3f;
    r.shadowLift = 2.0f;
}

struct Hall {
    Object* shotgunOnTable = nullptr;
};

/// The hall: ochre paper gone brown, the front door shut behind, the way into the house a dark
/// doorway ahead, one lamp hanging and one on the chest.
Hall buildHall(World& w) {
    Hall out;
    Room room(w, "MenuHall", vec3(0), kHallSize);
    room.walls(Finish::Papered);
    room.surface(Surface::Wallpaper).tint = vec4(0.78f, 0.66f, 0.46f, 1);
    room.wall(south).shutDoor(6, 2.6f, 4.6f).window(2.5f).window(9.5f);
    room.wall(north).door(6, 2.2f, 4.4f);  // into the house, and nothing lit beyond it
    room.floor().ceiling(Surface::Ceiling).beams(5);

    room.add(art::longcaseClock(), against(west, 11));
    room.add(art::chestOfDrawers(), against(west, 5));
    room.hangPicture(west, 5, 3.1f, 1.3f, 1.6f);
    room.add(art::coatRack(), against(east, 2.2f));
    room.add(art::bench(), against(south, 9.5f));
    Object& table = room.add(art::table(), against(east, kTableAlong), "HallTable");
    room.add(art::chair(), at(1.8f, 8.2f, 70));

    // On the table, the gun Grandpa keeps by him when he is let to.
    const art::ItemArt& gun = art::itemArt("OldShotgun");
    Object& shotgun = w.create("ShotgunOnTable", &room.object());
    const vec3 top = table.transform().position() + vec3(0, art::table().size.y + gun.size.y * 0.5f, 0);
    shotgun.transform().setPose(top, eulerToQuat(vec3(0, 20, 0)));
    shotgun.transform().setLocalScale(gun.scale);
    auto& r = shotgun.add<MeshRenderer>();
    r.mesh = gun.worldMesh;
    r.materials = gun.worldMaterials;
    out.shotgunOnTable = &shotgun;

    room.lamp(hanging(6, 7.5f, 1.6f));
    room.lamp(tableLamp({0.6f, art::chestOfDrawers().size.y, 5}));
    room.build();
    return out;
}

struct Eyes {
    Animation* flights = nullptr;
    Animation* bars = nullptr;
};

/// The camera with its flights, and the bars that hang above its view until the player leaves.
Eyes buildEyes(World& w) {
    Eyes out;
    Object& cam = w.create("MenuCamera");
    const art::CameraPose rest = art::menuCameraRest();
    cam.transform().setPose(rest.position, eulerToQuat(vec3(rest.pitch, rest.yaw, 0)));
    cam.add<Camera>().fieldOfView = 60;
    cam.add<AudioListener>();
    auto& flights = cam.add<Animation>();
    flights.playAutomatically = false;
    flights.add(&art::menuCameraStart());
    flights.add(&art::menuCameraMoves());
    out.flights = &flights;

    constexpr float kDrop = 2.6f;  // above the top of the view at its distance
    Object& bars = w.create("PrisonBar", &cam);
    bars.transform().setLocalPosition(vec3(0, kDrop, 0));
    Object& grille = w.create("Bars", &bars);
    grille.transform().setLocalPosition(vec3(0, -0.75f, 0.9f));
    auto& r = grille.add<MeshRenderer>();
    r.mesh = &art::prisonBars(2.6f, 1.6f);
    r.materials = {&art::material(Surface::Rust)};
    auto& fall = bars.add<Animation>();
    fall.playAutomatically = false;
    fall.add(&art::prisonBarDown(kDrop));
    auto& clang = bars.add<AudioSource>();
    clang.spatial = false;
    clang.setClip(sounds::barsDown());
    clang.playOnEnable = true;
    bars.setActive(false);
    out.bars = &fall;
    return out;
}

// ---- the widgets ---------------------------------------------------------------------------------

// Reference pixels of a 720-high screen. Everything stands in a column 960 wide, the whole of a
// 4:3 screen; wider screens show more of the hall at the sides.
constexpr float kColumn = 960;
constexpr float kRowHeight = 54, kButtonHeight = 68;
constexpr vec4 kPanel{0.03f, 0.025f, 0.025f, 0.82f};
constexpr vec4 kInk{0.9f, 0.85f, 0.74f, 1};
constexpr vec4 kDimInk{0.62f, 0.58f, 0.52f, 1};
constexpr vec4 kWarning{0.86f, 0.32f, 0.26f, 1};

struct Place {
    vec2 anchor{0.5f};
    vec2 position{0};
    vec2 size{100};
};

/// A group that fills its parent and only holds others.
Object& group(World& w, const std::string& name, Object& parent) {
    Object& o = w.create(name, &parent);
    auto& r = o.add<Widget>();
    r.anchorMin = vec2(0);
    r.anchorMax = vec2(1);
    r.sizeDelta = vec2(0);
    return o;
}

Image& panel(World& w, const std::string& name, Object& parent, const Place& p, vec4 colour = kPanel) {
    Object& o = w.create(name, &parent);
    auto& img = o.add<Image>();
    img.anchorMin = img.anchorMax = p.anchor;
    img.anchoredPosition = p.position;
    img.sizeDelta = p.size;
    img.color = colour;
    img.raycastTarget = false;
    return img;
}

Text& words(World& w, const std::string& name, Object& parent, const Place& p, std::string text,
            float size = 24, Text::Align align = Text::Align::Left, const char* font = "serif") {
    Object& o = w.create(name, &parent);
    auto& t = o.add<Text>();
    t.anchorMin = t.anchorMax = p.anchor;
    t.anchoredPosition = p.position;
    t.sizeDelta = p.size;
    t.text = std::move(text);
    t.fontSize = size;
    t.align = align;
    t.font = font;
    t.color = kInk;
    t.raycastTarget = false;
    return t;
}

/// The flat source every choice ticks on.
struct Ticks {
    AudioSource* source = nullptr;
    void tick() const {
        if (source) source->playOneShot(sounds::menuTick());
    }
};

Button& button(World& w, const std::string& name, Object& parent, const Place& p, const std::string& label,
               const Ticks& ticks, std::function<void()> action, std::string deskKey = {}) {
    Image& ground = panel(w, name, parent, p, vec4(0.16f, 0.12f, 0.1f, 0.95f));
    ground.raycastTarget = true;
    panel(w, "Edge", ground.object(), {vec2(0.5f), vec2(0, -p.size.y / 2 + 2), vec2(p.size.x, 4)},
          vec4(0.55f, 0.42f, 0.28f, 1));
    words(w, "Label", ground.object(), {vec2(0.5f), vec2(0), p.size}, label, 28, Text::Align::Center);
    auto& b = ground.object().add<Button>();
    b.deskKey = std::move(deskKey);
    b.onClick.push_back([ticks, action = std::move(action)] {
        ticks.tick();
        action();
    });
    return b;
}

/// A row that is one toggle: a box with its mark on the left, and what it does beside it. The whole
/// row takes the finger.
Toggle& toggleRow(World& w, const std::string& name, Object& parent, const Place& p, const std::string& label,
                  const Ticks& ticks, float textSize = 22) {
    Image& row = panel(w, name, parent, p, vec4(1, 1, 1, 0.04f));
    row.raycastTarget = true;
    constexpr float kBox = 34;
    Image& box = panel(w, "Box", row.object(), {vec2(0, 0.5f), vec2(10 + kBox / 2, 0), vec2(kBox)},
                       vec4(0.5f, 0.42f, 0.32f, 1));
    panel(w, "Hollow", box.object(), {vec2(0.5f), vec2(0), vec2(kBox - 6)}, vec4(0.06f, 0.05f, 0.05f, 1));
    Image& mark = panel(w, "Mark", box.object(), {vec2(0.5f), vec2(0), vec2(kBox - 14)}, kInk);
    words(w, "Label", row.object(),
          {vec2(0, 0.5f), vec2(30 + kBox + (p.size.x - 40 - kBox) / 2, 0),
           vec2(p.size.x - 40 - kBox, p.size.y)},
          label, textSize);
    auto& t = row.object().add<Toggle>();
    t.checkmark = &mark.object();
    mark.object().setActive(false);
    // A change made from code on a hidden page (the stored settings shown at the start) is not heard.
    t.onValueChanged.push_back([ticks, shown = Ref<Object>(&row.object())](bool) {
        if (shown && shown->activeInHierarchy()) ticks.tick();
    });
    return t;
}

/// An option kept in the store: a toggle row, and the control that stores it. The controls stand
/// under `keepers`, which is always there: the extras page is hidden most of the time, and the store
/// must hear a change made while it is (roof access turned on by Impossible).
Toggle& option(World& w, const std::string& name, Object& parent, Object& keepers, const Place& p,
               const OptionWords& o, const Ticks& ticks) {
    Toggle& t = toggleRow(w, name, parent, p, o.label, ticks, 20);
    auto& save = w.create(name + "Option", &keepers).add<SaveToggle>();
    save.ToggleObject = &t.object();
    save.savedPrefs = o.key;
    save.onValue = o.onValue;
    save.offValue = o.offValue;
    return t;
}

/// A slider with a track, its filled part and a knob; the finger sets it where it lands.
Slider& slider(World& w, const std::string& name, Object& parent, const Place& p, float lo, float hi) {
    Image& track = panel(w, name, parent, p, vec4(0.2f, 0.17f, 0.15f, 0.95f));
    track.raycastTarget = true;
    Image& fill = panel(w, "Fill", track.object(), {vec2(0), vec2(0), vec2(0)}, vec4(0.55f, 0.42f, 0.28f, 1));
    fill.anchorMin = vec2(0);
    fill.anchorMax = vec2(0, 1);
    fill.pivot = vec2(0, 0.5f);
    Image& knob = panel(w, "Knob", track.object(), {vec2(0, 0.5f), vec2(0), vec2(26, p.size.y + 18)}, kInk);
    auto& s = track.object().add<Slider>();
    s.minValue = lo;
    s.maxValue = hi;
    s.fill = &fill;
    s.handle = &knob;
    return s;
}

/// Dims an option's words and says why while the difficulty holds it.
void showWhenHeld(World& w, Toggle& t, const std::string& why) {
    auto* row = t.get<Widget>();
    Text& note = words(w, "Held", t.object(), {vec2(1, 0.5f), vec2(-80, 0), vec2(150, row->sizeDelta.y)}, why,
                       17, Text::Align::Right);
    note.color = kWarning;
    // The words make room for the note.
    for (Object* child : t.object().children())
        if (Text* text = child->get<Text>(); text && child != &note.object()) {
            text->sizeDelta.x -= 150;
            text->anchoredPosition.x -= 75;
        }
    auto& look = t.object().add<HeldLook>();
    look.toggle = &t;
    for (Object* child : t.object().children())
        if (child->name() == "Label") look.label = child->get<Text>();
    look.note = &note.object();
    look.freeInk = kInk;
    look.heldInk = kDimInk;
}

// ---- the pages -----------------------------------------------------------------------------------

struct Pages {
    Object* mainPage = nullptr;
    Object* extrasPage = nullptr;
};

void startQuestion(World& w, MenuController& menu, Object& page, const Ticks& ticks) {
    Object& buttons = group(w, "MenuButtons", page);
    words(w, "Title", buttons, {vec2(0.5f, 1), vec2(0, -95), vec2(kColumn, 110)}, say::kTitle, 84,
          Text::Align::Center, "typewriter");
    panel(w, "QuestionGround", buttons, {vec2(0.5f, 0), vec2(0, 215), vec2(820, 260)});
    words(w, "Question", buttons, {vec2(0.5f, 0), vec2(0, 270), vec2(790, 130)}, say::kQuestion, 28,
          Text::Align::Center);
    const Ref<MenuController> m(&menu);
    button(
        w, "YesButton", buttons, {vec2(0.5f, 0), vec2(-170, 140), vec2(280, kButtonHeight)}, say::kYes, ticks,
        [m] { m->YesButton(true); }, "return");
    button(
        w, "NoButton", buttons, {vec2(0.5f, 0), vec2(170, 140), vec2(280, kButtonHeight)}, say::kNo, ticks,
        [m] { m->NoButton(false); }, "escape");
    buttons.setActive(false);
    menu.MenuButtons = &buttons;
}

/// The choices: how hard, who is in the house, the picture, and on to the mission or the extras.
void choices(World& w, MenuController& menu, Object& page, const Ticks& ticks) {
    Image& ground = panel(w, "OptionsButton", page, {vec2(0.5f), vec2(0), vec2(kColumn - 20, 680)});
    Object& o = ground.object();
    menu.OptionsButton = &o;
    constexpr float kHalf = (kColumn - 20) / 2, kRowWidth = kHalf - 40;
    constexpr float kLeft = -kHalf / 2, kRight = kHalf / 2;
    const auto rowAt = [](float x, float y) {
        return Place{vec2(0.5f, 1), vec2(x, y), vec2(kRowWidth, kRowHeight - 6)};
    };

    // How hard.
    words(w, "DifficultyHeading", o, {vec2(0.5f, 1), vec2(kLeft, -36), vec2(kRowWidth, 40)}, say::kHowHard,
          28);
    Object& ordinary = w.create("DifficultyParent", &o);
    auto& ordinaryRect = ordinary.add<Widget>();
    ordinaryRect.anchorMin = vec2(0);
    ordinaryRect.anchorMax = vec2(1);
    ordinaryRect.sizeDelta = vec2(0);
    menu.DifficultyParent = &ordinary;
    auto& oneDifficulty = ordinary.add<ToggleGroup>();
    Required<Toggle> MenuController::*const toggles[] = {
        &MenuController::EasyToggle, &MenuController::NormalToggle, &MenuController::HardToggle,
        &MenuController::ExtremeToggle, &MenuController::PracticeToggle};
    Required<Object> MenuController::*const texts[] = {
        &MenuController::EasyText, &MenuController::NormalText, &MenuController::HardText,
        &MenuController::ExtremeText, &MenuController::PracticeText};
    for (int i = 0; i < 5; ++i) {
        const DifficultyWords& d = say::kDifficulties[i];
        Toggle& t = toggleRow(w, std::string(d.name) + "Toggle", ordinary,
                              rowAt(kLeft, -86 - kRowHeight * static_cast<float>(i)), d.label, ticks, 24);
        menu.*toggles[i] = &t;
        oneDifficulty.toggles.push_back(&t);
    }
    oneDifficulty.bind();
    const float belowFive = -86 - kRowHeight * 5;
    const DifficultyWords& hardest = say::kDifficulties[5];
    Toggle& impossible =
        toggleRow(w, "ImpossibleToggle", o, rowAt(kLeft, belowFive), hardest.label, ticks, 24);
    menu.ImpossibleToggle = &impossible;
    Text& warning = words(w, "Impossible", o, {vec2(0.5f, 1), vec2(kLeft, -86), vec2(kRowWidth, 60)},
                          say::kNoSecondChance, 30, Text::Align::Center, "typewriter");
    warning.color = kWarning;
    menu.Impossible = &warning.object();
    // What the chosen one changes, under them all. The five ordinary ones go with their row, so
    // that the one left chosen under Impossible does not speak over it.
    for (int i = 0; i < 6; ++i) {
        const DifficultyWords& d = say::kDifficulties[i];
        Text& t =
            words(w, std::string(d.name) + "Text", i < 5 ? ordinary : o,
                  {vec2(0.5f, 1), vec2(kLeft, belowFive - 110), vec2(kRowWidth, 150)}, d.description, 21);
        t.color = kDimInk;
        if (i < 5)
            menu.*texts[i] = &t.object();
        else
            menu.ImpossibleText = &t.object();
    }

    // Who is in the house.
    words(w, "CastHeading", o, {vec2(0.5f, 1), vec2(kRight, -36), vec2(kRowWidth, 40)}, say::kWhoIsIn, 28);
    menu.WithGuests = &toggleRow(w, "WithGuests", o, rowAt(kRight, -86), say::kGuests, ticks, 20);
    Object& shotgunRow = group(w, "ShotgunRow", o);
    menu.ShotgunToggle =
        &toggleRow(w, "ShotgunToggle", shotgunRow, rowAt(kRight, -86 - kRowHeight), say::kShotgun, ticks, 20);
    Toggle& traps =
        toggleRow(w, "ExtraTraps", o, rowAt(kRight, -86 - 2 * kRowHeight), say::kExtraTraps, ticks, 20);
    showWhenHeld(w, traps, say::kHeldByDifficulty);
    menu.ExtraTraps = &traps;

    // The picture.
    words(w, "QualityHeading", o,
          {vec2(0.5f, 1), vec2(kRight, -86 - 3 * kRowHeight - 14), vec2(kRowWidth, 40)}, say::kPicture, 28);
    words(w, "QualityHelp", o, {vec2(0.5f, 1), vec2(kRight, -86 - 4 * kRowHeight + 8), vec2(kRowWidth, 36)},
          say::kPictureHelp, 18)
        .color = kDimInk;
    Object& qualities = group(w, "Quality", o);
    auto& oneQuality = qualities.add<ToggleGroup>();
    Required<Toggle> MenuController::*const levels[] = {
        &MenuController::LowToggle, &MenuController::MediumToggle, &MenuController::HighToggle};
    constexpr float kThird = kRowWidth / 3;
    for (int i = 0; i < 3; ++i) {
        Toggle& t = toggleRow(
            w, std::string(say::kQualities[i]) + "Toggle", qualities,
            {vec2(0.5f, 1), vec2(kRight - kThird + kThird * static_cast<float>(i), -86 - 5 * kRowHeight + 10),
             vec2(kThird - 8, kRowHeight - 6)},
            say::kQualities[i], ticks, 22);
        menu.*levels[i] = &t;
        oneQuality.toggles.push_back(&t);
    }
    oneQuality.bind();

    const Ref<MenuController> m(&menu);
    button(w, "ExtrasButton", o,
           {vec2(0.5f, 0), vec2(kRight - kRowWidth / 4 - 6, 60), vec2(kRowWidth / 2 - 12, kButtonHeight)},
           say::kExtras, ticks, [m] { m->Extra(); });
    button(
        w, "GoOnButton", o,
        {vec2(0.5f, 0), vec2(kRight + kRowWidth / 4 + 6, 60), vec2(kRowWidth / 2 - 12, kButtonHeight)},
        say::kGoOn, ticks, [m] { m->Continue(0); }, "return");
    o.setActive(false);
}

/// What the night asks and how to move: all a first-time player needs.
void mission(World& w, MenuController& menu, Object& page, const Ticks& ticks) {
    Image& ground = panel(w, "MissionScreen", page, {vec2(0.5f), vec2(0), vec2(kColumn - 20, 680)});
    Object& o = ground.object();
    constexpr float kWidth = kColumn - 80;
    words(w, "MissionHeading", o, {vec2(0.5f, 1), vec2(0, -40), vec2(kWidth, 44)}, say::kMissionHeading, 32);
    words(w, "Mission", o, {vec2(0.5f, 1), vec2(0, -165), vec2(kWidth, 200)}, say::kMission, 24);
    words(w, "ControlsHeading", o, {vec2(0.5f, 1), vec2(0, -300), vec2(kWidth, 44)}, say::kControlsHeading,
          32);
    words(w, "Controls", o, {vec2(0.5f, 1), vec2(0, -400), vec2(kWidth, 150)}, say::kControls, 24);
    const Ref<MenuController> m(&menu);
    button(w, "TipsButton", o, {vec2(0.5f, 0), vec2(-160, 60), vec2(260, kButtonHeight)}, say::kTips, ticks,
           [m] { m->Continue(1); });
    button(
        w, "GoInButton", o, {vec2(0.5f, 0), vec2(160, 60), vec2(260, kButtonHeight)}, say::kGoIn, ticks,
        [m] { m->OKScene(); }, "return");
    o.setActive(false);
    menu.MissionScreen = &o;
}

void tips(World& w, MenuController& menu, Object& page, const Ticks& ticks) {
    Image& ground = panel(w, "TipScreen", page, {vec2(0.5f), vec2(0), vec2(kColumn - 20, 680)});
    Object& o = ground.object();
    constexpr float kWidth = kColumn - 80;
    words(w, "TipsHeading", o, {vec2(0.5f, 1), vec2(0, -40), vec2(kWidth, 44)}, say::kTipsHeading, 32);
    const Place body{vec2(0.5f, 1), vec2(0, -250), vec2(kWidth, 360)};
    menu.NormalTips = &words(w, "NormalTips", o, body, say::kNormalTips, 24).object();
    menu.GSTips = &words(w, "GSTips", o, body, say::kShotgunTips, 24).object();
    const Ref<MenuController> m(&menu);
    button(
        w, "GoInButton", o, {vec2(0.5f, 0), vec2(0, 60), vec2(260, kButtonHeight)}, say::kGoIn, ticks,
        [m] { m->OKScene(); }, "return");
    o.setActive(false);
    menu.TipScreen = &o;
}

void loading(World& w, MenuController& menu, Object& page) {
    Image& black = panel(w, "LoadingScreen", page, {vec2(0.5f), vec2(0), vec2(0)}, vec4(0, 0, 0, 1));
    black.anchorMin = vec2(0);
    black.anchorMax = vec2(1);
    black.raycastTarget = true;  // nothing behind it can be pressed any more
    Object& o = black.object();
    words(w, "Loading", o, {vec2(0.5f), vec2(-40, 0), vec2(520, 60)}, say::kLoading, 32, Text::Align::Right,
          "typewriter");
    Image& dots = panel(w, "LoadingDots", o, {vec2(0.5f), vec2(290, -8), vec2(128, 32)}, vec4(1));
    dots.sprite = &art::loadingDots(0);
    auto& count = dots.object().add<LoadingText>();
    count.Loading0 = &art::loadingDots(0);
    count.Loading1 = &art::loadingDots(1);
    count.Loading2 = &art::loadingDots(2);
    count.Loading3 = &art::loadingDots(3);
    count.based = &dots;
    o.setActive(false);
    menu.LoadingScreen = &o;
}

/// The rest of the options, the two sliders, and back.
void extras(World& w, MenuController& menu, Object& canvas, const Ticks& ticks) {
    Image& ground = panel(w, "ExtrasPage", canvas, {vec2(0.5f), vec2(0), vec2(kColumn - 20, 680)});
    Object& o = ground.object();
    constexpr float kHalf = (kColumn - 20) / 2, kRowWidth = kHalf - 30;
    constexpr float kLeft = -kHalf / 2, kRight = kHalf / 2;
    constexpr float kRow = 50;
    const auto rowAt = [](int i) {
        const float x = i < 7 ? kLeft : kRight;
        return Place{vec2(0.5f, 1), vec2(x, -80 - kRow * static_cast<float>(i % 7)),
                     vec2(kRowWidth, kRow - 6)};
    };
    words(w, "ExtrasHeading", o, {vec2(0.5f, 1), vec2(0, -34), vec2(kColumn - 80, 40)}, say::kExtrasHeading,
          30);

    Object& keepers = w.create("Options", &canvas);
    int row = 0;
    option(w, "NightmareToggle", o, keepers, rowAt(row++), say::kNightmare, ticks);
    Toggle& roof = option(w, "RoofAccessToggle", o, keepers, rowAt(row++), say::kRoofAccess, ticks);
    showWhenHeld(w, roof, say::kHeldByDifficulty);
    menu.RoofAccess = &roof;
    menu.ChristmasToggle =
        &option(w, "ChristmasToggle", o, keepers, rowAt(row++), say::kChristmas, ticks).object();
    option(w, "HouseMusicToggle", o, keepers, rowAt(row++), say::kHouseMusic, ticks);
    for (const OptionWords& extra : say::kExtraOptions)
        option(w, std::string(extra.key) + "Toggle", o, keepers, rowAt(row++), extra, ticks);

    // The look and the volume, over the ranges their controls give.
    constexpr float kSliderY = -80 - kRow * 7 - 20;
    words(w, "LookLabel", o, {vec2(0.5f, 1), vec2(kLeft, kSliderY), vec2(kRowWidth, 34)}, say::kLookSpeed,
          20);
    Slider& look = slider(w, "SensitivitySlider", o,
                          {vec2(0.5f, 1), vec2(kLeft, kSliderY - 50), vec2(kRowWidth - 30, 30)},
                          Sensitivity::kMin, Sensitivity::kMax);
    words(w, "VolumeLabel", o, {vec2(0.5f, 1), vec2(kRight, kSliderY), vec2(kRowWidth, 34)}, say::kVolume,
          20);
    Slider& volume =
        slider(w, "VolumeSlider", o, {vec2(0.5f, 1), vec2(kRight, kSliderY - 50), vec2(kRowWidth - 30, 30)},
               GameVolume::kMin, GameVolume::kMax);
    Object& controls = w.create("Settings", &canvas);
    controls.add<Sensitivity>().SensitivitySlider = &look;
    controls.add<GameVolume>().volumeSlider = &volume;
    controls.add<GameQuality>();

    const Ref<MenuController> m(&menu);
    button(
        w, "BackButton", o, {vec2(0.5f, 0), vec2(0, 56), vec2(260, kButtonHeight)}, say::kBack, ticks,
        [m] { m->ExtraBack(); }, "escape");
    o.setActive(false);
    menu.ExtrasPage = &o;
}

void music(MenuController& menu, Object& controller) {
    auto& source = controller.add<AudioSource>();
    source.spatial = false;
    source.loop = true;
    source.setVolume(0.6f);
    menu.MusicMenu = &source;
    menu.NormalMusic = sounds::menuMusic();
    menu.NightmareMusic = sounds::nightmareMenuMusic();
}

}  // namespace

void frontOfHouse(World& w) {
    lightTheNight(w);
    const Hall hall = buildHall(w);
    const Eyes eyes = buildEyes(w);

    Object& controller = w.create("MenuController");
    auto& menu = controller.add<MenuController>();
    menu.menuCam = eyes.flights;
    menu.PrisonBar = eyes.bars;
    menu.ShotgunOnTable = hall.shotgunOnTable;
    music(menu, controller);

    Object& canvas = w.create("MenuCanvas");
    canvas.add<Canvas>().referenceHeight = 720;
    auto& tick = canvas.add<AudioSource>();
    tick.spatial = false;
    const Ticks ticks{&tick};

    Object& page = group(w, "MainPage", canvas);
    menu.MainPage = &page;
    startQuestion(w, menu, page, ticks);
    choices(w, menu, page, ticks);
    mission(w, menu, page, ticks);
    tips(w, menu, page, ticks);
    loading(w, menu, page);
    extras(w, menu, canvas, ticks);
    ui(w).setMouseCaptured(false);
}

}  // namespace nl::scenes
