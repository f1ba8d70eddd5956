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
#include "menu/page_leaves.h"
#include "menu/row_stack.h"
#include "menu/save_toggle.h"
#include "menu/settings_sliders.h"
#include "menu/toggle_group.h"
#include "menu/who_hunts.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "scenes/kit/room.h"
#include "scenes/menu/menu_words.h"
#include "shared/lettering.h"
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

/// Beyond the doorway, the way on into the house: a long passage with one weak lamp far down it, so
/// that the eye finds a floor, a wall and a shut door in the dark before it finds the end, and the
/// light dies away the deeper it looks.
void buildPassage(World& w) {
    constexpr float kWidth = 4.8f, kLength = 11, kMiddle = 6;
    Room passage(w, "MenuPassage", vec3(kMiddle - kWidth / 2, 0, kHallSize.z),
                 vec3(kMiddle + kWidth / 2, 4.6f, kHallSize.z + kLength));
    passage.walls(Finish::Papered);
    passage.surface(Surface::Wallpaper).tint = vec4(0.5f, 0.42f, 0.3f, 1);
    passage.wall(south).door(kWidth / 2, 2.2f, 4.4f);
    passage.wall(north).shutDoor(kWidth / 2, 2.2f, 4.2f);
    passage.wall(east).shutDoor(4, 2.0f, 4.0f);  // a room off it, shut
    passage.floor().ceiling(Surface::Ceiling).beams(3);
    passage.add(art::chair(), against(west, 3.2f));
    passage.hangPicture(west, 7, 3.0f, 1.0f, 1.3f);
    // The hall's lamplight spills a little way in at the doorway; further on there is only the one
    // weak lamp, and past it the dark.
    passage.lamp(chinks({kWidth / 2, 3.0f, 1.2f}));
    passage.lamp(sconce(west, 8.6f, 3.2f).burning(1.1f).reaching(6));
    passage.build();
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

// Reference pixels of a 720-high screen. Every page is a board in a column 960 wide, the whole of a
// 4:3 screen, with a margin of the hall left round it there; wider screens show more of the hall at
// the sides. A board holds two columns of controls, each a fingertip high.
constexpr float kColumn = 960;
constexpr vec2 kBoard{kColumn - 60, 700};
constexpr float kHalf = kBoard.x / 2, kRowWidth = kHalf - 30;
constexpr float kLeft = -kHalf / 2, kRight = kHalf / 2;
constexpr float kRowHeight = lettering::kFingertip, kGap = 8;
// The first row's top, under a column's heading, and the buttons' middle, over the board's foot.
constexpr float kFirstRow = -84;
constexpr float kButtonsUp = 20 + lettering::kFingertip / 2;
constexpr vec4 kPanel{0.03f, 0.025f, 0.025f, 0.9f};
constexpr vec4 kInk{0.9f, 0.85f, 0.74f, 1};
constexpr vec4 kDimInk{0.7f, 0.66f, 0.6f, 1};
constexpr vec4 kWarning{0.9f, 0.38f, 0.3f, 1};
constexpr vec4 kRowGround{0.14f, 0.12f, 0.1f, 0.95f};
constexpr vec4 kTabLit{0.3f, 0.22f, 0.15f, 1}, kTabDim{0.1f, 0.085f, 0.075f, 1};

struct Place {
    vec2 anchor{0.5f};
    vec2 position{0};
    vec2 size{100};
};

/// The middle of the `n`th row from the top of a board, counting from 0.
constexpr float rowY(int n, float first = kFirstRow) {
    return first - kRowHeight / 2 - (kRowHeight + kGap) * static_cast<float>(n);
}
constexpr Place rowAt(float x, int n, float first = kFirstRow) {
    return {vec2(0.5f, 1), vec2(x, rowY(n, first)), vec2(kRowWidth, kRowHeight)};
}
/// One of two buttons side by side at the foot of a column.
constexpr Place footButton(float column, int which) {
    constexpr float width = (kRowWidth - kGap) / 2;
    return {vec2(0.5f, 0), vec2(column + (which == 0 ? -1.0f : 1.0f) * (width + kGap) / 2, kButtonsUp),
            vec2(width, lettering::kFingertip)};
}

/// A group that fills its parent and only holds others.
Object& group(World& w, const std::string& name, Object& parent) {
    Object& o = w.create(name, &parent);
    auto& r = o.add<Widget>();
    r.fillParent();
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
            float size = lettering::kBody, Text::Align align = Text::Align::Left,
            const char* font = "serif") {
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

/// Words that run down from the top of their place, as a page's paragraphs do.
Text& paragraph(World& w, const std::string& name, Object& parent, const Place& p, std::string text) {
    Text& t = words(w, name, parent, p, std::move(text));
    t.fromTop = true;
    return t;
}

/// A heading over a column of a board.
Text& heading(World& w, const std::string& name, Object& board, float x, const char* text,
              float width = kRowWidth) {
    return words(w, name, board, {vec2(0.5f, 1), vec2(x, -44), vec2(width, 56)}, text, lettering::kHeading);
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
    Image& ground = panel(w, name, parent, p, vec4(0.2f, 0.15f, 0.12f, 0.97f));
    ground.raycastTarget = true;
    panel(w, "Edge", ground.object(), {vec2(0.5f), vec2(0, -p.size.y / 2 + 3), vec2(p.size.x, 6)},
          vec4(0.62f, 0.47f, 0.3f, 1));
    words(w, "Label", ground.object(), {vec2(0.5f), vec2(0, 2), p.size}, label, lettering::kBody + 4,
          Text::Align::Center);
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
                  const Ticks& ticks, float textSize = lettering::kLabel, float boxSize = 38) {
    Image& row = panel(w, name, parent, p, kRowGround);
    row.raycastTarget = true;
    const float kBox = boxSize, kInset = boxSize / 4;
    Image& box = panel(w, "Box", row.object(), {vec2(0, 0.5f), vec2(kInset + kBox / 2, 0), vec2(kBox)},
                       vec4(0.58f, 0.48f, 0.36f, 1));
    panel(w, "Hollow", box.object(), {vec2(0.5f), vec2(0), vec2(kBox - 6)}, vec4(0.06f, 0.05f, 0.05f, 1));
    Image& mark = panel(w, "Mark", box.object(), {vec2(0.5f), vec2(0), vec2(kBox - 14)}, kInk);
    const float from = kInset * 2 + kBox, width = p.size.x - from - 4;
    words(w, "Label", row.object(), {vec2(0, 0.5f), vec2(from + width / 2, 0), vec2(width, p.size.y)}, label,
          textSize);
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
    Toggle& t = toggleRow(w, name, parent, p, o.label, ticks);
    auto& save = w.create(name + "Option", &keepers).add<SaveToggle>();
    save.ToggleObject = &t.object();
    save.savedPrefs = o.key;
    save.onValue = o.onValue;
    save.offValue = o.offValue;
    return t;
}

/// A slider the width of a row and a fingertip high: the whole of it takes the finger, which sets it
/// where it lands; the groove, its filled part and the knob show where it stands.
Slider& slider(World& w, const std::string& name, Object& parent, const Place& p, float lo, float hi) {
    Image& area = panel(w, name, parent, p, vec4(0));
    area.raycastTarget = true;
    panel(w, "Groove", area.object(), {vec2(0.5f), vec2(0), vec2(p.size.x, 22)},
          vec4(0.22f, 0.19f, 0.16f, 1));
    Image& fill =
        panel(w, "Fill", area.object(), {vec2(0, 0.5f), vec2(0), vec2(0, 22)}, vec4(0.62f, 0.47f, 0.3f, 1));
    fill.anchorMin = vec2(0, 0.5f);
    fill.anchorMax = vec2(0, 0.5f);
    fill.pivot = vec2(0, 0.5f);
    Image& knob = panel(w, "Knob", area.object(), {vec2(0, 0.5f), vec2(0), vec2(30, 64)}, kInk);
    auto& s = area.object().add<Slider>();
    s.minValue = lo;
    s.maxValue = hi;
    s.fill = &fill;
    s.handle = &knob;
    return s;
}

/// Dims an option's words and says why while the difficulty holds it: the words move up and the
/// note sits under them, at the row's right.
void showWhenHeld(World& w, Toggle& t, const std::string& why) {
    auto* row = t.get<Widget>();
    constexpr float kNoteHeight = 30;
    Text& note =
        words(w, "Held", t.object(), {vec2(1, 0), vec2(-160, kNoteHeight / 2 + 4), vec2(300, kNoteHeight)},
              why, lettering::kNote, Text::Align::Right);
    note.color = kWarning;
    auto& look = t.object().add<HeldLook>();
    look.toggle = &t;
    for (Object* child : t.object().children())
        if (child->name() == "Label") {
            Text* label = child->get<Text>();
            label->sizeDelta.y = row->sizeDelta.y - kNoteHeight;
            label->anchoredPosition.y = kNoteHeight / 2;
            look.label = label;
        }
    look.note = &note.object();
    look.freeInk = kInk;
    look.heldInk = kDimInk;
}

/// A board in the middle of the column: the ground every page stands on.
Object& board(World& w, const std::string& name, Object& parent) {
    return panel(w, name, parent, {vec2(0.5f), vec2(0), kBoard}).object();
}

// ---- the pages -----------------------------------------------------------------------------------

void startQuestion(World& w, MenuController& menu, Object& page, const Ticks& ticks) {
    Object& buttons = group(w, "MenuButtons", page);
    // The name stands over the hall on a band of shadow, so that the lamp behind it cannot wash it out.
    panel(w, "TitleGround", buttons, {vec2(0.5f, 1), vec2(0, -96), vec2(640, 120)}, vec4(0, 0, 0, 0.45f));
    words(w, "Title", buttons, {vec2(0.5f, 1), vec2(0, -100), vec2(kColumn, 120)}, say::kTitle, 88,
          Text::Align::Center, "typewriter");
    // The question and its answers keep low, under the doorway the camera comes to rest on.
    panel(w, "QuestionGround", buttons, {vec2(0.5f, 0), vec2(0, 178), vec2(kBoard.x, 290)});
    words(w, "Question", buttons, {vec2(0.5f, 0), vec2(0, 262), vec2(kBoard.x - 20, 100)}, say::kQuestion,
          lettering::kBody, Text::Align::Center);
    const Ref<MenuController> m(&menu);
    // Yes stands where a mouse on a 1280 by 720 window finds it, 170 left of the middle and 140 up.
    constexpr vec2 kAnswer{300, lettering::kFingertip + 8};
    button(
        w, "YesButton", buttons, {vec2(0.5f, 0), vec2(-170, 130), kAnswer}, say::kYes, ticks,
        [m] { m->YesButton(true); }, "return");
    button(
        w, "NoButton", buttons, {vec2(0.5f, 0), vec2(170, 130), kAnswer}, say::kNo, ticks,
        [m] { m->NoButton(false); }, "escape");
    buttons.setActive(false);
    menu.MenuButtons = &buttons;
}

/// The choices: how hard, who is in the house, the picture, and on to the mission or the extras.
void choices(World& w, MenuController& menu, Object& page, const Ticks& ticks) {
    Object& o = board(w, "OptionsButton", page);
    menu.OptionsButton = &o;

    // How hard: six tiles, two by three, and what the chosen one does under them.
    heading(w, "DifficultyHeading", o, kLeft, say::kHowHard);
    Object& ordinary = group(w, "DifficultyParent", o);
    menu.DifficultyParent = &ordinary;
    auto& oneDifficulty = ordinary.add<ToggleGroup>();
    Required<Toggle> MenuController::*const toggles[] = {
        &MenuController::EasyToggle,    &MenuController::NormalToggle,   &MenuController::HardToggle,
        &MenuController::ExtremeToggle, &MenuController::PracticeToggle, &MenuController::ImpossibleToggle};
    Required<Object> MenuController::*const texts[] = {
        &MenuController::EasyText,    &MenuController::NormalText,   &MenuController::HardText,
        &MenuController::ExtremeText, &MenuController::PracticeText, &MenuController::ImpossibleText};
    constexpr float kTile = (kRowWidth - kGap) / 2;
    for (int i = 0; i < 6; ++i) {
        const DifficultyWords& d = say::kDifficulties[i];
        const Place tile{vec2(0.5f, 1),
                         vec2(kLeft + (i % 2 == 0 ? -1.0f : 1.0f) * (kTile + kGap) / 2, rowY(i / 2)),
                         vec2(kTile, kRowHeight)};
        // Impossible stands apart from the row of the ordinary five, which it hides.
        Toggle& t = toggleRow(w, std::string(d.name) + "Toggle", i < 5 ? ordinary : o, tile, d.label, ticks,
                              lettering::kBody);
        menu.*toggles[i] = &t;
        if (i < 5) oneDifficulty.toggles.push_back(&t);
    }
    oneDifficulty.bind();
    Text& warning =
        words(w, "Impossible", o, {vec2(0.5f, 1), vec2(kLeft, rowY(0) - 52), vec2(kRowWidth, 200)},
              say::kNoSecondChance, 48, Text::Align::Center, "typewriter");
    warning.color = kWarning;
    menu.Impossible = &warning.object();
    // What the chosen one changes, under them all. The five ordinary ones go with their row, so that
    // the one left chosen under Impossible does not speak over it.
    const float under = rowY(2) - kRowHeight / 2 - 16;
    for (int i = 0; i < 6; ++i) {
        const DifficultyWords& d = say::kDifficulties[i];
        constexpr float kTall = 270;
        Text& t =
            paragraph(w, std::string(d.name) + "Text", i < 5 ? ordinary : o,
                      {vec2(0.5f, 1), vec2(kLeft, under - kTall / 2), vec2(kRowWidth, kTall)}, d.description);
        t.color = kDimInk;
        menu.*texts[i] = &t.object();
    }

    // Who is in the house.
    heading(w, "CastHeading", o, kRight, say::kWhoIsIn);
    menu.WithGuests = &toggleRow(w, "WithGuests", o, rowAt(kRight, 0), say::kGuests, ticks);
    Object& shotgunRow = group(w, "ShotgunRow", o);
    menu.ShotgunToggle = &toggleRow(w, "ShotgunToggle", shotgunRow, rowAt(kRight, 1), say::kShotgun, ticks);
    Toggle& traps = toggleRow(w, "ExtraTraps", o, rowAt(kRight, 2), say::kExtraTraps, ticks);
    showWhenHeld(w, traps, say::kHeldByDifficulty);
    menu.ExtraTraps = &traps;
    // Without the guests their shotgun's row is hidden, and the traps move up into its place.
    auto& cast = o.add<RowStack>();
    cast.rows = {menu.WithGuests->get<Widget>(), menu.ShotgunToggle->get<Widget>(), traps.get<Widget>()};
    cast.firstY = rowY(0);
    cast.step = kRowHeight + kGap;

    // The picture.
    const float pictureTop = rowY(2) - kRowHeight / 2 - 8;
    words(w, "QualityHeading", o, {vec2(0.5f, 1), vec2(kRight, pictureTop - 24), vec2(kRowWidth, 48)},
          say::kPicture, lettering::kHeading);
    words(w, "QualityHelp", o, {vec2(0.5f, 1), vec2(kRight, pictureTop - 24), vec2(kRowWidth, 48)},
          say::kPictureHelp, lettering::kNote, Text::Align::Right)
        .color = kDimInk;
    Object& qualities = group(w, "Quality", o);
    auto& oneQuality = qualities.add<ToggleGroup>();
    Required<Toggle> MenuController::*const levels[] = {
        &MenuController::LowToggle, &MenuController::MediumToggle, &MenuController::HighToggle};
    constexpr float kThird = (kRowWidth - 2 * kGap) / 3;
    for (int i = 0; i < 3; ++i) {
        Toggle& t = toggleRow(
            w, std::string(say::kQualities[i]) + "Toggle", qualities,
            {vec2(0.5f, 1),
             vec2(kRight + (kThird + kGap) * static_cast<float>(i - 1), pictureTop - 56 - kRowHeight / 2),
             vec2(kThird, kRowHeight)},
            say::kQualities[i], ticks, lettering::kLabel, 28);
        menu.*levels[i] = &t;
        oneQuality.toggles.push_back(&t);
    }
    oneQuality.bind();

    const Ref<MenuController> m(&menu);
    button(w, "ExtrasButton", o, footButton(kRight, 0), say::kExtras, ticks, [m] { m->Extra(); });
    button(
        w, "GoOnButton", o, footButton(kRight, 1), say::kGoOn, ticks, [m] { m->Continue(0); }, "return");
    o.setActive(false);
}

/// What the night asks, and how to move: all a first-time player needs.
void mission(World& w, MenuController& menu, Object& page, const Ticks& ticks) {
    Object& o = board(w, "MissionScreen", page);
    constexpr float kWide = kRowWidth + 10;
    heading(w, "MissionHeading", o, kLeft, say::kMissionHeading, kWide);
    paragraph(w, "Mission", o, {vec2(0.5f, 1), vec2(kLeft, -96 - 145), vec2(kWide, 290)}, say::kMission);
    auto& hunters = paragraph(w, "WhoHunts", o, {vec2(0.5f, 1), vec2(kLeft, -400 - 130), vec2(kWide, 260)},
                              say::kHuntedByBrothers)
                        .object()
                        .add<WhoHunts>();
    hunters.words = hunters.get<Text>();
    hunters.brothers = say::kHuntedByBrothers;
    hunters.brothersAndGuests = say::kHuntedByAll;
    hunters.guestsAlone = say::kHuntedByGuests;
    hunters.nobody = say::kHuntedByNobody;
    heading(w, "ControlsHeading", o, kRight, say::kControlsHeading, kWide);
    paragraph(w, "Controls", o, {vec2(0.5f, 1), vec2(kRight, -96 - 230), vec2(kWide, 460)}, say::kControls);
    const Ref<MenuController> m(&menu);
    button(w, "TipsButton", o, footButton(kRight, 0), say::kTips, ticks, [m] { m->Continue(1); });
    button(
        w, "GoInButton", o, footButton(kRight, 1), say::kGoIn, ticks, [m] { m->OKScene(); }, "return");
    o.setActive(false);
    menu.MissionScreen = &o;
}

void tips(World& w, MenuController& menu, Object& page, const Ticks& ticks) {
    Object& o = board(w, "TipScreen", page);
    constexpr float kWide = kBoard.x - 70;
    heading(w, "TipsHeading", o, 0, say::kTipsHeading, kWide);
    const Place body{vec2(0.5f, 1), vec2(0, -110 - 230), vec2(kWide, 460)};
    menu.NormalTips = &paragraph(w, "NormalTips", o, body, say::kNormalTips).object();
    menu.GSTips = &paragraph(w, "GSTips", o, body, say::kShotgunTips).object();
    const Ref<MenuController> m(&menu);
    button(
        w, "GoInButton", o, footButton(kRight, 1), say::kGoIn, ticks, [m] { m->OKScene(); }, "return");
    o.setActive(false);
    menu.TipScreen = &o;
}

void loading(World& w, MenuController& menu, Object& page) {
    Image& black = panel(w, "LoadingScreen", page, {vec2(0.5f), vec2(0), vec2(0)}, vec4(0, 0, 0, 1));
    black.fillParent();
    black.raycastTarget = true;  // nothing behind it can be pressed any more
    Object& o = black.object();
    words(w, "Loading", o, {vec2(0.5f), vec2(-50, 0), vec2(600, 64)}, say::kLoading, lettering::kHeading,
          Text::Align::Right, "typewriter");
    Image& dots = panel(w, "LoadingDots", o, {vec2(0.5f), vec2(326, -10), vec2(144, 36)}, vec4(1));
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

/// The rest of the options and the two sliders, on two leaves with a tab each, and back.
void extras(World& w, MenuController& menu, Object& canvas, const Ticks& ticks) {
    Object& o = board(w, "ExtrasPage", canvas);
    auto& leaves = o.add<PageLeaves>();
    leaves.chosenTab = kTabLit;
    leaves.otherTab = kTabDim;
    // The tabs are the page's heading; the rows start under them.
    constexpr float kUnderTabs = -20 - lettering::kFingertip - 12;
    const Ref<PageLeaves> turn(&leaves);
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? kLeft : kRight;
        Button& tab = button(
            w, i == 0 ? "NightTab" : "HouseTab", o,
            {vec2(0.5f, 1), vec2(x, -20 - lettering::kFingertip / 2), vec2(kRowWidth, lettering::kFingertip)},
            say::kExtrasLeaves[i], ticks, [turn, i] {
                if (turn) turn->show(i);
            });
        leaves.leaves.push_back({tab.get<Image>(), {}});
    }
    const auto onLeaf = [&](int leaf, Object& shown) { leaves.leaves[leaf].shows.push_back(&shown); };

    Object& keepers = w.create("Options", &canvas);
    // The first leaf: how the night goes. Four rows a column.
    const struct {
        const char* name;
        const OptionWords& says;
    } night[] = {{"NightmareToggle", say::kNightmare}, {"RoofAccessToggle", say::kRoofAccess},
                 {"IntroToggle", say::kSkipOpening},   {"HouseMusicToggle", say::kHouseMusic},
                 {"ChristmasToggle", say::kChristmas}, {"MirrorToggle", say::kMirror},
                 {"ItemsToggle", say::kItems},         {"OutlinesToggle", say::kOutlines}};
    for (int i = 0; i < 8; ++i) {
        Toggle& t = option(w, night[i].name, o, keepers, rowAt(i < 4 ? kLeft : kRight, i % 4, kUnderTabs),
                           night[i].says, ticks);
        onLeaf(0, t.object());
        if (&night[i].says == &say::kRoofAccess) {
            showWhenHeld(w, t, say::kHeldByDifficulty);
            menu.RoofAccess = &t;
        }
        if (&night[i].says == &say::kChristmas) menu.ChristmasToggle = &t.object();
    }
    // The second leaf: who else is in the house, and the thumbs. Three rows a column, then the look
    // and the volume over the ranges their controls give.
    for (int i = 0; i < 6; ++i) {
        const OptionWords& ow = say::kHouseOptions[i];
        Toggle& t = option(w, std::string(ow.key) + "Toggle", o, keepers,
                           rowAt(i < 3 ? kLeft : kRight, i % 3, kUnderTabs), ow, ticks);
        onLeaf(1, t.object());
    }
    const float sliderTop = rowY(2, kUnderTabs) - kRowHeight / 2 - 10;
    const Place lookLabel{vec2(0.5f, 1), vec2(kLeft, sliderTop - 20), vec2(kRowWidth, 40)};
    const Place volumeLabel{vec2(0.5f, 1), vec2(kRight, sliderTop - 20), vec2(kRowWidth, 40)};
    onLeaf(1, words(w, "LookLabel", o, lookLabel, say::kLookSpeed, lettering::kLabel).object());
    onLeaf(1, words(w, "VolumeLabel", o, volumeLabel, say::kVolume, lettering::kLabel).object());
    const float sliderY = sliderTop - 40 - kRowHeight / 2;
    Slider& look = slider(w, "SensitivitySlider", o,
                          {vec2(0.5f, 1), vec2(kLeft, sliderY), vec2(kRowWidth - 30, kRowHeight)},
                          Sensitivity::kMin, Sensitivity::kMax);
    Slider& volume =
        slider(w, "VolumeSlider", o, {vec2(0.5f, 1), vec2(kRight, sliderY), vec2(kRowWidth - 30, kRowHeight)},
               GameVolume::kMin, GameVolume::kMax);
    onLeaf(1, look.object());
    onLeaf(1, volume.object());
    Object& controls = w.create("Settings", &canvas);
    controls.add<Sensitivity>().SensitivitySlider = &look;
    controls.add<GameVolume>().volumeSlider = &volume;
    controls.add<GameQuality>();

    const Ref<MenuController> m(&menu);
    button(
        w, "BackButton", o, footButton(kRight, 1), say::kBack, ticks, [m] { m->ExtraBack(); }, "escape");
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
    buildPassage(w);
    joinThroughPassages(w);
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
