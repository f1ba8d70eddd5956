// The three ways out and what the player sees when he takes one. Each way has a set of its own
// outside its door (ending_sets.cpp), where he is seen at last from outside, walking away: down the
// drive, with the door flung wide behind him and the brothers in it turning on each other; up the
// area steps from the cellar's tunnel mouth, with the brothers standing in it below; and over the
// roof walk's parapet to the coach house, where Buck's baton finds Bob instead. Then each way's own
// closing words, the black, and the menu. Here: the brothers' part in it, and what is on the glass.

#include <fmt/format.h>

#include <map>
#include <memory>

#include "art/geometry.h"
#include "art/people/body.h"
#include "art/people/clips.h"
#include "art/people/ragdoll.h"
#include "art/sound/catch_sounds.h"
#include "art/sound/endings.h"
#include "art/sparks.h"
#include "art/surfaces.h"
#include "enemies/enemy_brain.h"
#include "gameflow/access_trigger.h"
#include "gameflow/ending_events.h"
#include "gameflow/exit_check.h"
#include "house/electric_system.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "player/hub/door_cases.h"
#include "scenes/actors/cast.h"
#include "scenes/actors/ending_sets.h"
#include "scenes/actors/player.h"
#include "scenes/actors/works.h"
#include "scenes/house/plan.h"
#include "scenes/kit/room.h"
#include "scenes/panels/hud.h"
#include "shared/endings.h"
#include "shared/names.h"

namespace nl::scenes {

namespace {

namespace people = art::people;
namespace plan = house::plan;
using namespace kit;

using endingsets::Mark;

// The closing words of each way out: what he has done, and what he leaves behind him.
struct Closing {
    const char* name;
    const char* title;
    const char* line;
};
constexpr Closing kFrontClosing{"FrontWords", "OUT BY THE FRONT DOOR",
                                "Down the drive and through the gate. Behind you they have only each other."};
constexpr Closing kCellarClosing{
    "CellarWords", "UP FROM THE CELLAR",
    "Wet grass, cold air, the lane beyond the wall. Under the house they still wait."};
constexpr Closing kRoofClosing{"RoofWords", "OVER THE ROOFTOPS",
                               "The wind carries the shouting off. By morning the house is far behind you."};

/// An empty object whose pose is a place: where someone stands, or a body falls.
Object& placeAt(World& w, const char* name, Object& set, const Mark& m) {
    Object& o = w.create(name, &set);
    o.transform().setPose(m.at, eulerToQuat(vec3(0, m.yaw, 0)));
    return o;
}

// ---- The brothers in the endings --------------------------------------------------------------------

/// His body as it stands at that moment, let go to fall: laid where he stood when the blow landed.
Template& endingBody(World& w, const char* name, const people::Look& look, Object* standing) {
    Ref<Object> man = standing;
    return w.makeTemplate(name, [&look, man](Object& o) {
        const people::Figure fig = people::build(o, look);
        if (man) {
            people::Figure now;
            now.root = man.get();
            bool whole = true;
            for (int i = 0; i < people::kBones; ++i) {
                Object* bone = man->child(people::bonePath(static_cast<people::Bone>(i)));
                now.bones[static_cast<std::size_t>(i)] = bone;
                whole = whole && bone;
            }
            if (whole) people::copyPose(now, fig);
        }
        people::makeRagdoll(fig, people::ragdollOf(look));
    });
}

/// The current crawling over Bob while Buck's baton is in him: arcs from his chest out over his
/// arms, turning as they spit, in a blue light, with the hum of it.
Object& currentOver(World& w, const CastMember& bob) {
    Object& chest = *bob.body->child(people::bonePath(people::Bone::Chest));
    Object& o = w.create("ElectricOnBob", &chest);
    Object& arcs = w.create("Arcs", &o);
    const vec3 aims[] = {{-30, 60, 0}, {-20, -60, 0}, {40, 90, 0}, {35, -90, 0},
                         {-80, 0, 0},  {10, 180, 0},  {60, 45, 0}, {55, -135, 0}};
    for (int i = 0; i < 8; ++i) {
        Object& a = w.create("Arc", &arcs);
        a.transform().setLocalRotation(eulerToQuat(aims[i]));
        auto& r = a.add<MeshRenderer>();
        r.mesh = &art::arc(40 + i, 0.8f);
        r.materials = {&art::arcGlow()};
    }
    static Clip spit("ShockSpit", 0.36f, Clip::Wrap::Loop);
    if (spit.tracks.empty())
        spit.euler("Arcs", {{0, vec3(0, 0, 0)},
                            {0.12f, vec3(25, 130, 10)},
                            {0.24f, vec3(-20, 250, -15)},
                            {0.36f, vec3(0, 360, 0)}});
    auto& clips = o.add<Animation>();
    clips.add(&spit);
    clips.defaultClip = spit.name;
    Object& glow = w.create("Light", &o);
    auto& l = glow.add<Light>();
    l.color = vec3(0.55f, 0.7f, 1);
    l.range = 5;
    l.intensity = 2.5f;
    auto& hum = o.add<AudioSource>();
    hum.setClip(sounds::shockThrough());
    hum.loop = true;
    hum.playOnEnable = true;
    hum.minDistance = 3;
    hum.maxDistance = 40;
    o.setActive(false);
    return o;
}

/// A voice for the blows on his body, heard clearly from where the ending's camera stands.
void heardFromTheSteps(Object& body) {
    auto* source = body.get<AudioSource>();
    if (!source) source = &body.add<AudioSource>();
    source->minDistance = 8;
    source->maxDistance = 40;
}

/// The endings' clips on each brother's own body, and what their marks call.
void teachTheEndings(World& w, const Cast& cast, ExitCheck& exit, Object& front) {
    const CastMember& bob = cast[Enemy::Bob];
    const CastMember& buck = cast[Enemy::Buck];
    if (!bob.body || !buck.body) return;
    people::Marks bobMarks;
    bobMarks.hit = endings::BobHitsBuckMark;
    bobMarks.end = endings::EndAnimMark;
    people::Marks buckMarks;
    buckMarks.hit = endings::HitsBobMark;
    buckMarks.stun = endings::StunBobMark;
    buckMarks.end = endings::EndAnimMark;
    auto* bobClips = bob.body->get<Animation>();
    auto* buckClips = buck.body->get<Animation>();
    bobClips->add(&people::clip(people::bob(), people::Move::Floors, endings::BobHitBuck, bobMarks));
    bobClips->add(&people::clip(people::bob(), people::Move::Shocked, endings::BobGetElectric, {}));
    buckClips->add(&people::clip(people::buck(), people::Move::Slaps, endings::BuckHitBob, buckMarks));
    buckClips->add(&people::clip(people::buck(), people::Move::Jabs, endings::BuckElectricBob, buckMarks));

    // Bob's punch lays Buck down on the top step, where he stood.
    auto& blow = bob.body->add<BobHitsBuck>();
    blow.Buck = buck.root;
    blow.BuckSP = placeAt(w, "BuckSP", front, endingsets::kFront.buck);
    blow.BuckRagdoll = endingBody(w, "BuckEndingBody", people::buck(), buck.body);
    blow.Hit = sounds::punchDown();
    heardFromTheSteps(*bob.body);

    auto& slap = buck.body->add<HitBob>();
    slap.slap = sounds::slap();
    slap.Electric = currentOver(w, bob);
    heardFromTheSteps(*buck.body);

    // Each holds his last pose a moment after his clip has done.
    for (const CastMember* man : {&bob, &buck}) {
        auto& hold = man->body->add<EndComponent>();
        hold.AnimationStop1 = man->body->get<Animation>();
        hold.FirstStop = 0.5f;
    }

    const std::string hand = people::bonePath(people::Bone::HandR);
    exit.BuckBaton = buck.body->child(hand + "/Baton");
    exit.ElectricOnBaton = buck.body->child(hand + "/BatonSpark");
    exit.bobPrefab = endingBody(w, "BobEndingBody", people::bob(), bob.body);
}

// ---- On the glass -----------------------------------------------------------------------------------

Image& blackOver(World& w, Object& canvas) {
    Object& o = w.create(endings::EndingBlack, &canvas);
    auto& img = o.add<Image>();
    img.fillParent();
    img.color = vec4(0, 0, 0, 1);
    img.raycastTarget = false;
    o.setActive(false);
    return img;
}

Text& wordsOn(World& w, Image& band, const char* name, const char* words, vec2 at, float size,
              const char* font) {
    Object& o = w.create(name, &band.object());
    auto& t = o.add<Text>();
    t.anchorMin = t.anchorMax = vec2(0.5f);
    t.anchoredPosition = at;
    t.sizeDelta = vec2(1000, size * 1.6f);
    t.text = words;
    t.font = font;
    t.fontSize = size;
    t.color = vec4(0.9f, 0.86f, 0.76f, 1);
    t.raycastTarget = false;
    o.add<FadesWithImage>().image = band;
    return t;
}

/// One way's closing words, on the band and hidden until that way is taken.
Object& wayWords(World& w, Image& band, const Closing& c) {
    Object& o = w.create(c.name, &band.object());
    Object& title = wordsOn(w, band, "Title", c.title, vec2(0, 46), 54, "serif").object();
    // Large enough to read on a small phone; it goes onto two lines where the screen is narrow.
    Text& line = wordsOn(w, band, "Line", c.line, vec2(0, -38), 30, "typewriter");
    line.sizeDelta = vec2(900, 90);
    title.setParent(&o, false);
    line.object().setParent(&o, false);
    o.setActive(false);
    return o;
}

/// The closing words on a band of shadow across the middle of the picture.
Image& closingWords(World& w, Object& canvas, ExitCheck& exit) {
    Object& o = w.create(endings::Congratulations, &canvas);
    auto& band = o.add<Image>();
    band.anchorMin = vec2(0, 0.5f);
    band.anchorMax = vec2(1, 0.5f);
    band.sizeDelta = vec2(0, 200);
    band.color = vec4(0, 0, 0, 0.55f);
    band.raycastTarget = false;
    exit.FrontWords = wayWords(w, band, kFrontClosing);
    exit.CellarWords = wayWords(w, band, kCellarClosing);
    exit.RoofWords = wayWords(w, band, kRoofClosing);
    o.setActive(false);
    return band;
}

/// The whole glass over the film: a touch on it, or the pause key, pauses the ending. Nothing of
/// it is seen.
Object& pauseTouch(World& w, Object& canvas) {
    Object& o = w.create(endings::PauseTouch, &canvas);
    auto& glass = o.add<Image>();
    glass.fillParent();
    glass.color = vec4(0);
    o.add<Button>();
    o.setActive(false);
    return o;
}

/// Where the endings' music plays, flat over everything; each way sets its own piece on it.
Object& escapeMusic(World& w) {
    Object& o = w.create(endings::EscapeMusic);
    auto& source = o.add<AudioSource>();
    source.spatial = false;
    source.playOnEnable = true;
    source.setVolume(0.8f);
    o.setActive(false);
    return o;
}

// ---- The roof's zone --------------------------------------------------------------------------------

/// Across the parapet walk a step beyond the roof door: where the roof may be walked on, standing
/// here with the treasures is the way out.
void roofZone(World& w) {
    Object& o = w.create(endings::RoofAccessZone);
    const plan::Rect r = plan::kRoof;
    const vec3 lo(r.x0 + 0.5f, plan::kFloor4Y, plan::kRoofDoor.z + 1.2f),
        hi(r.x1 - 0.5f, plan::kFloor4Y + 3, r.z1);
    o.transform().setPosition((lo + hi) * 0.5f);
    o.add<BoxCollider>(hi - lo).setTrigger(true);
    o.add<AccessTrigger>().Roof = true;
}

}  // namespace

void buildEndings(World& w, Object& controller, const Hud& hud, const PlayerActor& player, const Cast& cast) {
    auto& exit = controller.get<ExitCheck>() ? *controller.get<ExitCheck>() : controller.add<ExitCheck>();
    exit.GameController = controller;

    const endingsets::Set front = endingsets::front(w), cellar = endingsets::cellar(w),
                          roof = endingsets::roof(w);
    exit.EntreEnding = front.set;
    exit.CellarEnding = cellar.set;
    exit.RoofEnding = roof.set;
    exit.CameraEntrance = front.camera;
    exit.CameraCellar = cellar.camera;
    exit.CameraRoof = roof.camera;

    for (Enemy e : kCast) {
        exit.Enemies[index(e)] = cast[e].root;
        exit.Anims[index(e)] = cast[e].body;
    }
    const auto places = [&](std::array<Ref<Object>, kEnemies>& to, Object& set, const endingsets::Marks& m,
                            const char* way) {
        const std::pair<Enemy, const Mark*> cast4[] = {{Enemy::Bob, &m.bob},
                                                       {Enemy::Buck, &m.buck},
                                                       {Enemy::Morva, &m.morva},
                                                       {Enemy::Grandpa, &m.grandpa}};
        for (const auto& [who, mark] : cast4)
            to[index(who)] = placeAt(w, fmt::format("{}Pos{}", cast::name(who), way).c_str(), set, *mark);
    };
    places(exit.PosFront, *front.set, endingsets::kFront, "Front");
    places(exit.PosCellar, *cellar.set, endingsets::kCellar, "Cellar");
    places(exit.PosRoof, *roof.set, endingsets::kRoof, "Roof");
    exit.BobSP = placeAt(w, "BobSP", *roof.set, endingsets::kRoof.bob);
    teachTheEndings(w, cast, exit, *front.set);

    // The blood on the glass goes with the rest of the play: it was the house that drew it.
    exit.AllUIs = {hud.allUIs, hud.bloodScreen->object(), hud.bloodScreenHit->object()};
    // The dark of a power cut lies on the glass; out of doors it is not the house's dark any more.
    if (const auto power = w.componentsOf<ElectricSystem>(); !power.empty() && power.front()->Dark)
        exit.AllUIs.push_back(power.front()->Dark->object());
    exit.HealthBar = hud.lifeLine->object();
    exit.Joystick = hud.joystickParent;
    exit.CrouchButton = hud.crouchButtonParent;
    exit.JumpButton = hud.jumpButtonParent;
    exit.Inventory = hud.inventoryParent;
    exit.Player = player.body;
    if (const auto* ways = controller.get<WaysOut>()) {
        exit.FrontDoor = ways->EntranceDoor;
        exit.CellarDoor = ways->CellarDoor;
    }

    exit.BlackScreenEscape = hud.blackScreen;
    exit.BlackScreen = blackOver(w, *hud.canvas);
    exit.Congratulations = closingWords(w, *hud.canvas, exit);
    exit.PauseTouch = pauseTouch(w, *hud.canvas);
    exit.EscapeMusic = escapeMusic(w);
    exit.FrontMusic = sounds::frontEndingMusic();
    exit.CellarMusic = sounds::cellarEndingMusic();
    exit.RoofMusic = sounds::roofEndingMusic();
    exit.InGameMusic = w.findAny(names::InGameMusic);

    roofZone(w);
}

}  // namespace nl::scenes
