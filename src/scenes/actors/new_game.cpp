// The night's set-up as the scene assembles it: the study's safe and the gallery's dot lock with what
// they guard, the two clues and the four places each may lie in, the six layouts' holders, and the
// set-up on the game controller that picks among them at the first frame.

#include <array>
#include <string>

#include "art/code_locks.h"
#include "art/doors.h"
#include "art/surfaces.h"
#include "gameflow/player_dead.h"
#include "gameflow/randomized_start.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/hub/code_locks.h"
#include "scenes/actors/cast.h"
#include "scenes/actors/works.h"
#include "scenes/house/things.h"
#include "shared/falling_things.h"
#include "shared/items.h"
#include "shared/names.h"
#include "shared/places.h"

namespace nl::scenes {

namespace {

namespace look = art::codelocks;

Object& piece(World& w, const std::string& name, Object& parent, const art::Prop& prop, vec3 at,
              quat turn = quat(1, 0, 0, 0)) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPose(at, turn);
    auto& r = o.add<MeshRenderer>();
    r.mesh = prop.mesh;
    for (art::Surface s : prop.surfaces) r.materials.push_back(&art::material(s));
    return o;
}

Object& empty(World& w, const std::string& name, Object& parent, vec3 at, quat turn = quat(1, 0, 0, 0)) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPose(at, turn);
    return o;
}

// A plate that shows a picture: a window of the safe or a digit of the clue.
Object& plate(World& w, const std::string& name, Object& parent, vec3 at, float size) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPose(at, quat(1, 0, 0, 0));
    o.transform().setLocalScale(vec3(size));
    auto& r = o.add<MeshRenderer>();
    r.mesh = look::plateMesh();
    r.materials = {look::plateMaterial()};
    return o;
}

// A wall of iron the hand and the things inside cannot pass.
void wall(World& w, Object& parent, vec3 min, vec3 max) {
    Object& o = empty(w, "Wall", parent, (min + max) * 0.5f);
    o.add<BoxCollider>(max - min);
}

AudioSource& voice(Object& o, const Ref<Sound>& clip, float reach = 18) {
    auto& a = o.add<AudioSource>();
    a.setClip(clip);
    a.maxDistance = reach;
    return a;
}

// An alarm bell by a lock, with its blast as its first child: shown, the blast is heard and flares.
Object& alarm(World& w, const std::string& name, Object& parent, vec3 at) {
    Object& bell = empty(w, name, parent, at);
    voice(bell, look::alarmBell(), 40);
    Object& blast = empty(w, name + "Blast", bell, vec3(0));
    voice(blast, look::blast(), 60).playOnEnable = true;
    auto& flare = blast.add<Light>();
    flare.type = Light::Type::Point;
    flare.color = vec3(1.0f, 0.55f, 0.2f);
    flare.intensity = 6;
    flare.range = 9;
    blast.setActive(false);
    return bell;
}

// A brass button that goes in when pressed: the cap moves, the button's box takes the look.
Clip& pushIn() {
    static const std::unique_ptr<Clip> made = [] {
        auto c = std::make_unique<Clip>("push", 0.25f);
        c->position("Cap", {{0, vec3(0)}, {0.06f, vec3(0, 0, -0.03f)}, {0.25f, vec3(0)}});
        return c;
    }();
    return *made;
}

// The door jarring on its bolts at a wrong code, and settling back.
Clip& jarOnTheBolts() {
    static const std::unique_ptr<Clip> made = [] {
        auto c = std::make_unique<Clip>(CodeLocks::kRefusedClip, 0.3f);
        c->euler("SafeDoorLeaf", {{0, vec3(0)},
                                  {0.04f, vec3(0, -1.6f, 0)},
                                  {0.1f, vec3(0, 0.6f, 0)},
                                  {0.16f, vec3(0, -1.2f, 0)},
                                  {0.22f, vec3(0, 0.3f, 0)},
                                  {0.3f, vec3(0)}});
        return c;
    }();
    return *made;
}

// ---- The safe ----

// The safe stands where the study marks it. Its carcass is iron walls round a shelf, so that what it
// keeps lies on the shelf behind the door; the door carries the four buttons and, over them, the four
// windows that show what has been entered.
void buildSafe(World& w, CodeLocks& locks, Object& stand) {
    const float W = look::kSafeWidth, H = look::kSafeHeight, D = look::kSafeDepth;
    Object& body = piece(w, "SafeBody", stand, look::safeBody(), vec3(0));
    wall(w, body, {-W / 2, 0, -D / 2}, {W / 2, 0.2f, D / 2});
    wall(w, body, {-W / 2, H - 0.1f, -D / 2}, {W / 2, H, D / 2});
    wall(w, body, {-W / 2, 0, -D / 2}, {-W / 2 + 0.1f, H, D / 2});
    wall(w, body, {W / 2 - 0.1f, 0, -D / 2}, {W / 2, H, D / 2});
    wall(w, body, {-W / 2, 0, -D / 2}, {W / 2, H, -D / 2 + 0.1f});
    wall(w, body, {-W / 2, 0, -D / 2}, {W / 2, look::kSafeShelf.y + 0.1f, D / 2 - 0.05f});  // under the shelf
    empty(w, places::Safe, body, look::kSafeShelf + vec3(0, 0.1f, 0.05f));

    Object& hinge = empty(w, "SafeDoor", body, vec3(-W / 2 + 0.02f, 0.12f, D / 2));
    auto& swing = hinge.add<Animation>();
    swing.playAutomatically = false;
    swing.add(&art::doors::swing(clips::SafeDoorOpen, 0, -105, 1.6f));
    swing.add(&jarOnTheBolts());
    voice(hinge, look::safeOpen());
    const art::Prop& door = look::safeDoor();
    Object& leaf = piece(w, "SafeDoorLeaf", hinge, door, vec3(0));
    leaf.add<BoxCollider>(vec3(door.size.x, door.size.y, 0.1f),
                          vec3(door.size.x / 2, door.size.y / 2, 0.05f));
    locks.SafeDoor = hinge;

    for (int d = 1; d <= CodeLocks::kDigits; ++d) {
        // From 1 to 4 as he reads them: a face's +x is on his left.
        const float x = door.size.x / 2 - (static_cast<float>(d) - 2.5f) * 0.24f;
        Object& button = empty(w, "SafeButton" + std::to_string(d), leaf, vec3(x, 0.62f, 0.1f));
        button.add<BoxCollider>(vec3(0.18f, 0.18f, 0.08f), vec3(0, 0, 0.04f));
        voice(button, look::safeButton(), 12);
        auto& push = button.add<Animation>();
        push.playAutomatically = false;
        push.add(&pushIn());
        push.defaultClip = "push";
        piece(w, "Cap", button, look::pushButton(), vec3(0));
        // Its figure, painted on the door under it.
        Object& figure =
            plate(w, "SafeButtonFigure" + std::to_string(d), leaf, vec3(x, 0.45f, 0.105f), 0.12f);
        figure.get<MeshRenderer>()->materials = {look::digitMaterial(d)};
        locks.SafeButton[static_cast<std::size_t>(d - 1)] = button;

        Object& window = plate(w, "SafeWindow" + std::to_string(d), leaf, vec3(x, 0.9f, 0.105f), 0.2f);
        auto& shows = window.add<NumberTest>();
        shows.randomize = locks;
        shows.num = static_cast<float>(d);
        for (int v = 0; v <= 4; ++v) shows.n[static_cast<std::size_t>(v)] = look::digit(v);
    }
    locks.WarningSoundNumbers = alarm(w, "SafeAlarm", body, vec3(0, H + 0.3f, 0));
}

// ---- The dot lock ----

// The gallery's marks lie on the line the plan sets its walls out by; the plaster stands this far in
// front of it, the panelling a little further.
constexpr float kOffTheWall = 0.3f;
// The niche's back stands clear of the dado rail that runs behind it.
constexpr float kClearOfTheRail = 0.06f;

void buildDotLock(World& w, CodeLocks& locks, Object& pictureMark, Object& lockMark) {
    // The niche stands on the wall where the picture hangs, and the picture over its open front.
    const vec3 n = look::kNicheSize;
    const float back = kOffTheWall + kClearOfTheRail;
    Object& niche = piece(w, "DotNiche", pictureMark, look::niche(), vec3(0, -n.y / 2, back));
    wall(w, niche, {-n.x / 2, 0, 0}, {n.x / 2, 0.05f, n.z});
    wall(w, niche, {-n.x / 2, n.y - 0.05f, 0}, {n.x / 2, n.y, n.z});
    empty(w, places::DotNiche, niche, vec3(0, 0.06f, n.z / 2));

    const art::Prop& frame = look::nichePicture();
    const float front = back + n.z + 0.02f;
    Object& painting = piece(w, "MovingPainting", pictureMark, frame, vec3(0, -frame.size.y / 2, front));
    painting.add<BoxCollider>(frame.size, vec3(0, frame.size.y / 2, frame.size.z / 2));
    // It slides off its niche along the wall, to the right as he faces it.
    auto& slide = painting.add<Animation>();
    slide.playAutomatically = false;
    Clip& aside = art::doors::slide("slideAside", vec3(0, -frame.size.y / 2, front),
                                    vec3(1.6f, -frame.size.y / 2, front), 1.4f);
    slide.add(&aside);
    slide.defaultClip = aside.name;
    voice(painting, look::pictureSlide());
    locks.MovingPainting = painting;

    // Three lines of three dots on the face of a case that stands out from the panelling, the first
    // line at the top.
    Object& plateObj = piece(w, "DotPlate", lockMark, look::dotPlate(), vec3(0, 0, kOffTheWall));
    for (int line = 1; line <= CodeLocks::kLines; ++line)
        for (int d = 1; d <= 3; ++d) {
            const vec3 at(0.25f * static_cast<float>(2 - d), 0.25f - 0.25f * static_cast<float>(line - 1),
                          look::kDotPlateDepth);
            Object& dot =
                piece(w, "Dot" + std::to_string(line) + std::to_string(d), plateObj, look::dot(), at);
            dot.add<BoxCollider>(vec3(0.18f, 0.18f, 0.08f), vec3(0, 0, 0.03f));
            dot.setTag(tags::CodeLock);
            voice(dot, look::dotClick(), 12);
            auto& b = dot.add<DotButton>();
            b.dotNum = static_cast<float>(d);
            b.iv = locks;
            b.Line1 = line == 1, b.Line2 = line == 2, b.Line3 = line == 3;
        }
    locks.WarningSoundDot = alarm(w, "DotAlarm", plateObj, vec3(0, 0.8f, 0.1f));
}

// ---- The clues ----

// The tops the clues may lie on, in the terms of the piece: the code clue in the dining room, the
// cellar passage, the bathroom and the CCTV room; the dots in the billiard room, the wine cellar, the
// box room and the attic. None is in the room of its own lock.
struct ClueTop {
    const char* furniture;
    float x, z, yaw;
};
constexpr std::array<ClueTop, 4> kCodeClueTops{{{"DiningRoom/Sideboard_Dining", -0.35f, -0.1f, 0},
                                                {"Passage/bench", -0.3f, 0, 10},
                                                {"Bathroom/washstand", 0.0f, -0.1f, -10},
                                                {"CctvRoom/table", -0.4f, 0, 15}}};
constexpr std::array<ClueTop, 4> kDotClueTops{{{"BilliardRoom/BilliardTable", -0.6f, -0.3f, 20},
                                               {"WineCellar/table", 0.45f, -0.1f, -15},
                                               {"BoxRoom/BoxRoomTrunk", 0.35f, 0, 5},
                                               {"Attic/table", 0.1f, -0.2f, 0}}};

// A place on the top of a piece: its collider's top, turned with the piece.
Object& placeOnTop(World& w, const std::string& name, Object& parent, const ClueTop& top) {
    Object& place = w.create(name, &parent);
    const Object* furniture = w.findAny(top.furniture);
    const auto* box = furniture ? furniture->get<BoxCollider>() : nullptr;
    if (!box) {
        w.log(std::string("no ") + top.furniture + " for a clue to lie on");
        return place;
    }
    const Transform& t = furniture->transform();
    const vec3 on(top.x, box->center().y + box->size().y / 2 + 0.005f, top.z);
    place.transform().setPose(t.transformPoint(on), t.rotation() * eulerToQuat(vec3(0, top.yaw, 0)));
    return place;
}

// The code clue: four digit plates on a board that stands on its ledge.
void buildCodeClue(World& w, RandomizedStart& start, Object& holder) {
    Object& board = piece(w, names::CodeClue, holder, look::clueBoard(), vec3(0));
    board.transform().setLocalRotation(eulerToQuat(vec3(-12, 0, 0)));  // leant back a little
    start.TextParent = board;
    for (int i = 0; i < 4; ++i)
        start.Num[static_cast<std::size_t>(i)] =
            plate(w, "Num" + std::to_string(i + 1), board,
                  vec3(0.27f - 0.18f * static_cast<float>(i), 0.2f, 0.035f), 0.16f);
    for (int v = 1; v <= 4; ++v) start.num[static_cast<std::size_t>(v - 1)] = look::digit(v);
    for (std::size_t i = 0; i < 4; ++i)
        start.TextPosition[i] =
            placeOnTop(w, "TextPosition" + std::to_string(i + 1), holder, kCodeClueTops[i]);
}

// The dot clue: nine pale marks on a board and a red one on each line, the three the set-up shows.
void buildDotClue(World& w, RandomizedStart& start, Object& holder) {
    Object& board = piece(w, names::DotClue, holder, look::clueBoard(), vec3(0));
    board.transform().setLocalRotation(eulerToQuat(vec3(-12, 0, 0)));
    start.DotParent = board;
    for (int line = 0; line < 3; ++line)
        for (int d = 0; d < 3; ++d) {
            const vec3 at(0.1f - 0.1f * static_cast<float>(d), 0.28f - 0.09f * static_cast<float>(line),
                          0.032f);
            plate(w, "DotMark", board, at, 0.06f);
            Object& red =
                plate(w, "Dot" + std::to_string(line * 3 + d + 1), board, at + vec3(0, 0, 0.002f), 0.07f);
            red.get<MeshRenderer>()->materials = {look::clueMark()};
            red.setActive(false);
            start.Dot[static_cast<std::size_t>(line * 3 + d)] = red;
        }
    for (std::size_t i = 0; i < 4; ++i)
        start.DotTextPos[i] = placeOnTop(w, "DotTextPos" + std::to_string(i + 1), holder, kDotClueTops[i]);
}

// ---- The set-up ----

// Two guarded places have no lock of their own to leave them: the power cut opens the store, and the
// bookcase turns into the library's closet. What the night keeps there lies on the floor in front of
// their shelves, where a searcher's lamp falls first.
void markBeside(World& w, const char* name, const char* furniture, float across, float yaw) {
    if (w.findAny(name)) return;
    Object* shelves = w.findAny(furniture);
    const auto* box = shelves ? shelves->get<BoxCollider>() : nullptr;
    if (!box) return;
    Object& place = w.create(name, shelves);
    place.transform().setLocalPose(vec3(across, 0.01f, box->center().z + box->size().z / 2 + 0.35f),
                                   eulerToQuat(vec3(0, yaw, 0)));
}

Object* laidKind(World& w, ItemKind kind) {
    const ItemKindInfo& info = itemInfo(kind);
    for (Object* o : w.objects()) {
        if (o->destroyed() || !o->get<RigidBody>()) continue;
        const Items* marker = o->get<Items>();
        if (info.tag ? o->compareTag(info.tag) : marker && marker->has(info.flag)) return o;
    }
    return nullptr;
}

void wireTheNight(World& w, RandomizedStart& start, const Cast& cast, const std::array<Object*, 6>& presets) {
    for (std::size_t n = 0; n < presets.size(); ++n) start.Preset[n] = presets[n];
    for (Enemy e : kCast) start.enemies[index(e)] = cast[e].root;
    start.WyvessaMask = laidKind(w, ItemKind::WyvessaMask);
    start.GrandpaVase = laidKind(w, ItemKind::GrandpaVase);
    start.Bell = w.findAny(falling::CanBell);
    start.NightSky = renderSettings(w).sky;
}

}  // namespace

void buildNewGame(World& w, Object& controller, const Hud&, const PlayerActor&, const Cast& cast) {
    auto& locks = controller.add<CodeLocks>();
    locks.dead = controller.get<PlayerDead>();
    locks.SafeButtons = look::safeButton();
    locks.ClickButton = look::dotClick();
    locks.SafeRefused = look::safeRefused();

    if (Object* stand = w.findAny("SafeStand"))
        buildSafe(w, locks, *stand);
    else
        w.log("the house has no stand for the safe");
    Object* picture = w.findAny("DotPicture");
    Object* dots = w.findAny("DotLock");
    if (picture && dots)
        buildDotLock(w, locks, *picture, *dots);
    else
        w.log("the house has no wall for the dot lock");

    // The set-up is on the game controller with the locks it tells the codes to.
    auto& start = controller.add<RandomizedStart>();
    start.locks = locks;
    start.director = controller.get<PlayerDead>();
    Object& clues = w.create("Clues");
    buildCodeClue(w, start, clues);
    buildDotClue(w, start, clues);
    markBeside(w, places::Store, "Store/Shelves_Store2", -0.5f, 25);
    markBeside(w, places::Closet, "LibraryCloset/ClosetShelves", 0.3f, -20);
    wireTheNight(w, start, cast, house::layLayouts(w));
}

}  // namespace nl::scenes
