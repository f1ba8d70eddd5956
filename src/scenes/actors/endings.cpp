// The three ways out and what the player sees when he takes one. Each way has a set of its own
// outside its door, shown only in its ending, with a camera that looks back at the house as he gets
// away from it: the front steps and the drive, with the door flung wide and the brothers in it
// turning on each other; the area steps up from the cellar into the night, with the brothers
// standing in the empty doorway below; and the roof, seen from out over the yard, where Buck's
// baton finds Bob. Then the closing words, the black, and the menu.

#include <fmt/format.h>

#include <map>
#include <memory>

#include "art/geometry.h"
#include "art/people/body.h"
#include "art/people/clips.h"
#include "art/people/ragdoll.h"
#include "art/sound/catch_sounds.h"
#include "art/sound/endings.h"
#include "art/sound/hunt.h"
#include "art/sparks.h"
#include "art/surfaces.h"
#include "enemies/enemy_brain.h"
#include "gameflow/access_trigger.h"
#include "gameflow/ending_events.h"
#include "gameflow/exit_check.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "player/hub/door_cases.h"
#include "scenes/actors/cast.h"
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

// Where each brother stands in each ending, and which way he faces (yaw, degrees).
struct Mark {
    vec3 at;
    float yaw;
};
struct Staging {
    Mark bob, buck;
    /// The camera's way back from the house over the ending, and where it looks.
    vec3 from, to, lookAt;
};

// On the top step, in the open door, face to face.
constexpr Staging kFront{{{1.0f, 0, -21.0f}, 80},
                         {{2.9f, 0, -21.2f}, -100},
                         {2.6f, 2.2f, -27.5f},
                         {2.3f, 2.8f, -33.5f},
                         {2.0f, 1.9f, -20.5f}};
// In the cellar's empty doorway, at the foot of the area steps, looking up after him.
constexpr Staging kCellar{{{-28.9f, plan::kCellarY, 13.0f}, -80},
                          {{-29.0f, plan::kCellarY, 15.1f}, -100},
                          {-37.0f, -0.6f, 14.2f},
                          {-40.5f, 0.9f, 14.4f},
                          {-28.6f, -4.2f, 14.0f}};
// Out on the parapet walk, by the roof door; seen from out over the yard, going away.
constexpr Staging kRoof{{{-19.2f, plan::kFloor4Y, 22.4f}, -90},
                        {{-21.0f, plan::kFloor4Y, 22.4f}, 90},
                        {-17.5f, plan::kFloor4Y + 5.0f, 27.5f},
                        {-15.5f, plan::kFloor4Y + 7.5f, 32.0f},
                        {-20.0f, plan::kFloor4Y + 1.2f, 22.4f}};

constexpr float kEndingLength = ExitCheck::kMenuAfter;

// The closing words: ours, and short.
constexpr const char* kClosingTitle = "YOU GOT OUT";
constexpr const char* kClosingLine = "The house will be hungry tonight. Not for you.";

/// An empty object whose pose is a place: where someone stands, or a body falls.
Object& placeAt(World& w, const char* name, Object& set, const Mark& m) {
    Object& o = w.create(name, &set);
    o.transform().setPose(m.at, eulerToQuat(vec3(0, m.yaw, 0)));
    return o;
}

/// The camera's slow way back from the house over the whole ending, turned to keep the brothers in
/// the middle of the picture.
Clip& cameraWay(const char* name, const Staging& s) {
    static std::map<std::string, std::unique_ptr<Clip>> kept;
    auto& clip = kept[name];
    if (clip) return *clip;
    clip = std::make_unique<Clip>(name, kEndingLength, Clip::Wrap::ClampForever);
    const auto facing = [&](vec3 eye) { return lookRotation(s.lookAt - eye); };
    const vec3 mid = glm::mix(s.from, s.to, 0.5f);
    clip->position("", {{0, s.from}, {3, s.from}, {kEndingLength * 0.6f, mid}, {kEndingLength, s.to}});
    clip->rotation("", {{0, facing(s.from)},
                        {3, facing(s.from)},
                        {kEndingLength * 0.6f, facing(mid)},
                        {kEndingLength, facing(s.to)}});
    return *clip;
}

/// The ending's eye and ears, over the player's own, moving as `cameraWay` says from the moment the
/// set is shown.
Object& endingCamera(World& w, Object& set, const char* name, const Staging& s) {
    Object& eye = w.create(name, &set);
    eye.transform().setPose(s.from, lookRotation(s.lookAt - s.from));
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 50;
    camera.nearClip = 0.05f;
    camera.farClip = 160;
    camera.clearColor = vec4(0.015f, 0.02f, 0.035f, 1);
    camera.depth = 20;
    eye.add<AudioListener>();
    auto& way = eye.add<Animation>();
    way.add(&cameraWay(name, s));
    way.defaultClip = name;
    return eye;
}

/// The moon over a set, cold and from high up.
void moonOver(World& w, Object& parent, vec3 at, float intensity, float range) {
    Object& o = w.create("Moon", &parent);
    o.transform().setPosition(at);
    auto& light = o.add<Light>();
    light.color = vec3(0.5f, 0.6f, 0.9f);
    light.intensity = intensity;
    light.range = range;
}

/// A warm lamp somebody left burning.
void lampAt(World& w, Object& parent, vec3 at, float intensity, float range) {
    Object& o = w.create("Lamp", &parent);
    o.transform().setPosition(at);
    auto& light = o.add<Light>();
    light.color = vec3(1, 0.72f, 0.42f);
    light.intensity = intensity;
    light.range = range;
}

/// Lets the set's room and the room behind the door see each other.
void joinRooms(World& w, Room& set, const char* houseRoom) {
    Object* o = w.findAny(houseRoom);
    auto* inside = o ? o->get<nl::Room>() : nullptr;
    if (!inside) return;
    set.component().neighbours.push_back(inside);
    inside->neighbours.push_back(&set.component());
}

// ---- The front steps and the drive ------------------------------------------------------------------

// The front of the house in brick, as the drive sees it: the door's opening in the middle, windows
// either side and above, two of them lit.
void frontOfTheHouse(Room& room) {
    art::Geometry& brick = room.surface(Surface::Brick);
    // Its outer face, from the room's north side, laid just clear of the house's own walls there.
    const float face = 0.32f, inner = 0.16f;
    const float z = room.size().z;
    const float doorL = plan::kFrontDoor.x - plan::kFrontDoor.width / 2 - room.origin().x;
    const float doorR = plan::kFrontDoor.x + plan::kFrontDoor.width / 2 - room.origin().x;
    const float x0 = -28 - room.origin().x, x1 = 28 - room.origin().x;
    const float top = 18 - room.origin().y;
    brick.block(room.world({x0, 0, z - face}), room.world({doorL, top, z - inner}));
    brick.block(room.world({doorR, 0, z - face}), room.world({x1, top, z - inner}));
    brick.block(room.world({doorL, 4.6f - room.origin().y, z - face}), room.world({doorR, top, z - inner}));
    struct Pane {
        float x, sill;
        bool lit;
    };
    constexpr Pane panes[] = {{-1.5f, 2.0f, false}, {5.5f, 2.0f, true}, {-20, 2, false},  {-8, 8, true},
                              {2, 8, false},        {12, 8, false},     {-20, 14, false}, {2, 14, true}};
    for (const Pane& p : panes) {
        const float x = p.x - room.origin().x, y = p.sill - room.origin().y;
        room.surface(p.lit ? Surface::LampGlow : Surface::Void)
            .block(room.world({x - 1, y, z - face - 0.03f}), room.world({x + 1, y + 2.4f, z - face}));
        room.surface(Surface::Trim)
            .block(room.world({x - 1.15f, y - 0.16f, z - face - 0.16f}),
                   room.world({x + 1.15f, y, z - face}));
    }
    // The porch over the door, on two posts.
    const float mid = (doorL + doorR) / 2;
    room.surface(Surface::Trim)
        .block(room.world({mid - 2.2f, 4.9f, z - 2.2f}), room.world({mid + 2.2f, 5.15f, z}));
    for (float side : {-2.0f, 2.0f})
        room.surface(Surface::Trim)
            .block(room.world({mid + side - 0.12f, 0.6f, z - 2.1f}),
                   room.world({mid + side + 0.12f, 4.9f, z - 1.85f}));
}

Object& frontSet(World& w, const Staging& s) {
    Object& set = w.create(endings::EntreEnding);
    // The ground lies lower than the hall's boards: three stone steps come down to the drive.
    Room room(w, "FrontSteps", {-14, -0.6f, -44}, {18, 10, -20}, &set);
    for (Side side : {north, south, east, west}) room.wall(side).none();
    const vec3 size = room.size();
    const float door = plan::kFrontDoor.x - room.origin().x;
    room.floor({0, 0, size.x, size.z - 3}, Surface::Gravel, tags::Gravel);
    for (int i = 0; i < 3; ++i) {
        const float depth = 3 - static_cast<float>(i) * 0.9f, rise = 0.2f * static_cast<float>(i + 1);
        room.block(fmt::format("Step{}", i + 1), {door - 3.2f + i * 0.3f, 0, size.z - depth},
                   {door + 3.2f - i * 0.3f, rise, size.z}, Surface::Stone);
    }
    room.floor({0, size.z - 3, door - 3.2f, size.z}, Surface::Gravel, tags::Gravel);
    room.floor({door + 3.2f, size.z - 3, size.x, size.z}, Surface::Gravel, tags::Gravel);
    frontOfTheHouse(room);
    // The gateposts at the end of the drive, the gate hanging open off one of them.
    for (float side : {-3.5f, 3.5f})
        room.block(fmt::format("Gatepost{}", side < 0 ? 1 : 2), {door + side - 0.4f, 0, 1.2f},
                   {door + side + 0.4f, 2.6f, 2.0f}, Surface::Stone);
    art::Geometry& iron = room.surface(Surface::Rust);
    for (int i = 0; i < 7; ++i)
        iron.block(room.world({door + 3.2f, 0.2f, 2.0f + 0.4f * static_cast<float>(i)}),
                   room.world({door + 3.28f, 2.2f, 2.05f + 0.4f * static_cast<float>(i)}));
    // A hedge gone wild down both sides of the drive.
    room.surface(Surface::Cloth).tint = vec4(0.16f, 0.2f, 0.14f, 1);
    for (float x : {door - 7.5f, door + 6.0f})
        room.surface(Surface::Cloth).block(room.world({x, 0, 2}), room.world({x + 1.5f, 2.2f, size.z - 4}));

    lampAt(w, room.object(), room.world({door, 4.6f, size.z - 1.2f}), 2.6f, 9);
    moonOver(w, room.object(), room.world({door - 6, 16, 6}), 2.6f, 45);
    room.build();
    joinRooms(w, room, "Hall");

    endingCamera(w, set, endings::CameraEntrance, s);
    set.setActive(false);
    return set;
}

// ---- The area steps from the cellar -----------------------------------------------------------------

Object& cellarSet(World& w, const Staging& s) {
    Object& set = w.create(endings::CellarEnding);
    // The area: a brick well outside the cellar's west door, steps climbing west out of it to the
    // lawn at the side of the house.
    const float y = plan::kCellarY;
    Room room(w, "AreaSteps", {-52, y, 9}, {-28, 8, 19}, &set);
    for (Side side : {north, south, east, west}) room.wall(side).none();
    const vec3 size = room.size();
    const float foot = size.x - 3;  // the area floor runs 3 out from the door
    room.floor({foot, 0, size.x, size.z}, Surface::Stone);
    const int steps = 20;
    const float rise = -y / steps, run = 0.5f;
    for (int i = 0; i < steps; ++i) {
        const float x = foot - run * static_cast<float>(i + 1);
        room.block(fmt::format("AreaStep{}", i + 1), {x, 0, 3.5f},
                   {x + run, rise * static_cast<float>(i + 1), 6.5f}, Surface::Stone);
    }
    const float top = foot - run * steps;
    room.block("Lawn", {0, -y - 0.2f, 0}, {top, -y, size.z}, Surface::Gravel, tags::Gravel);
    // The area's walls, brick to the lawn, and the steps' walls either side.
    room.surface(Surface::Brick).tint = vec4(0.5f, 0.46f, 0.44f, 1);
    room.block("AreaWallN", {top, 0, 6.5f}, {size.x, -y + 0.6f, 7.0f}, Surface::Brick);
    room.block("AreaWallS", {top, 0, 3.0f}, {size.x, -y + 0.6f, 3.5f}, Surface::Brick);
    room.block("AreaBackN", {foot, 0, 7.0f}, {size.x, -y, size.z}, Surface::Brick);
    room.block("AreaBackS", {foot, 0, 0}, {size.x, -y, 3.0f}, Surface::Brick);
    // The house's west wall over the door, up to the ground floor's windows.
    const float doorZ = plan::kCellarDoor.z - room.origin().z, half = plan::kCellarDoor.width / 2;
    art::Geometry& brick = room.surface(Surface::Brick);
    // Laid just clear of the cellar's own wall, which stands out from the house by its thickness.
    const float face = size.x - 0.32f, inner = size.x - 0.16f;
    brick.block(room.world({face, 0, 0}), room.world({inner, 14, doorZ - half}));
    brick.block(room.world({face, 0, doorZ + half}), room.world({inner, 14, size.z}));
    brick.block(room.world({face, plan::kDoorHeight, doorZ - half}), room.world({inner, 14, doorZ + half}));
    room.surface(Surface::LampGlow).block(room.world({face - 0.03f, 8, 4}), room.world({face, 10.4f, 6}));

    lampAt(w, room.object(), room.world({size.x - 0.8f, 4.4f, 5}), 2.2f, 8);
    moonOver(w, room.object(), room.world({4, 16, 5}), 2.4f, 40);
    room.build();
    joinRooms(w, room, "CoalCellar");

    endingCamera(w, set, endings::CameraCellar, s);
    set.setActive(false);
    return set;
}

// ---- The roof --------------------------------------------------------------------------------------

Object& roofSet(World& w, const Staging& s) {
    Object& set = w.create(endings::RoofEnding);
    // The roof walk itself is the house's; the set is the chimney he climbs past and the moon.
    Object& chimney = w.create("Chimney", &set);
    auto& r = chimney.add<MeshRenderer>();
    r.mesh = &art::keptMesh("EndingChimney", [](Mesh& m) {
        art::Geometry g;
        g.block(vec3(-26.8f, plan::kFloor4Y, 23.0f), vec3(-25.2f, plan::kFloor4Y + 5, 23.9f));
        g.block(vec3(-27.0f, plan::kFloor4Y + 5, 22.8f), vec3(-25.0f, plan::kFloor4Y + 5.3f, 24.1f));
        art::toMesh(m, {&g});
    });
    r.materials = {&art::material(Surface::Brick)};
    moonOver(w, set, vec3(-14, plan::kFloor4Y + 10, 30), 3.0f, 30);
    endingCamera(w, set, endings::CameraRoof, s);
    set.setActive(false);
    return set;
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
    blow.BuckSP = placeAt(w, "BuckSP", front, kFront.buck);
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
    img.anchorMin = vec2(0);
    img.anchorMax = vec2(1);
    img.sizeDelta = vec2(0);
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

/// The closing words on a band of shadow across the middle of the picture.
Image& closingWords(World& w, Object& canvas) {
    Object& o = w.create(endings::Congratulations, &canvas);
    auto& band = o.add<Image>();
    band.anchorMin = vec2(0, 0.5f);
    band.anchorMax = vec2(1, 0.5f);
    band.sizeDelta = vec2(0, 200);
    band.color = vec4(0, 0, 0, 0.55f);
    band.raycastTarget = false;
    wordsOn(w, band, "Title", kClosingTitle, vec2(0, 30), 54, "serif");
    wordsOn(w, band, "Line", kClosingLine, vec2(0, -42), 24, "typewriter");
    o.setActive(false);
    return band;
}

Object& escapeMusic(World& w) {
    Object& o = w.create(endings::EscapeMusic);
    auto& source = o.add<AudioSource>();
    source.spatial = false;
    source.setClip(sounds::escapeMusic());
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

    Object& front = frontSet(w, kFront);
    Object& cellar = cellarSet(w, kCellar);
    Object& roof = roofSet(w, kRoof);
    exit.EntreEnding = front;
    exit.CellarEnding = cellar;
    exit.RoofEnding = roof;
    exit.CameraEntrance = front.child(endings::CameraEntrance);
    exit.CameraCellar = cellar.child(endings::CameraCellar);
    exit.CameraRoof = roof.child(endings::CameraRoof);

    for (Enemy e : kCast) {
        exit.Enemies[index(e)] = cast[e].root;
        exit.Anims[index(e)] = cast[e].body;
    }
    const auto places = [&](std::array<Ref<Object>, kEnemies>& to, Object& set, const Staging& s,
                            const char* way) {
        to[index(Enemy::Bob)] = placeAt(w, fmt::format("BobPos{}", way).c_str(), set, s.bob);
        to[index(Enemy::Buck)] = placeAt(w, fmt::format("BuckPos{}", way).c_str(), set, s.buck);
    };
    places(exit.PosFront, front, kFront, "Front");
    places(exit.PosCellar, cellar, kCellar, "Cellar");
    places(exit.PosRoof, roof, kRoof, "Roof");
    exit.BobSP = placeAt(w, "BobSP", roof, kRoof.bob);
    teachTheEndings(w, cast, exit, front);

    exit.AllUIs = {hud.allUIs};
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
    exit.Congratulations = closingWords(w, *hud.canvas);
    exit.EscapeMusic = escapeMusic(w);
    exit.InGameMusic = w.findAny(names::InGameMusic);

    roofZone(w);
}

}  // namespace nl::scenes
