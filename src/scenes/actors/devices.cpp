// The house's devices as the hand finds them: each is a piece the room already stands, given here its
// moving part, its clips, its voice and the name or mark its case knows it by, and wired into the
// devices' fields on the game controller.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "art/sound/devices.h"
#include "art/surfaces.h"
#include "art/works.h"
#include "enemies/coffee_check.h"
#include "enemies/enemies_finding.h"
#include "house/cctv_system.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/hub/house_devices.h"
#include "scenes/actors/cast.h"
#include "scenes/actors/player.h"
#include "scenes/actors/works.h"
#include "scenes/house/plan.h"
#include "scenes/panels/hud.h"
#include "shared/devices.h"
#include "shared/items.h"
#include "shared/names.h"
#include "shared/places.h"

namespace nl::scenes {

namespace {

namespace plan = house::plan;
namespace works = art::works;

Object* found(World& w, const std::string& path) {
    Object* o = w.findAny(path);
    if (!o) w.log("the house has no " + path + " for the hand to work");
    return o;
}

Object& shown(World& w, const std::string& name, Object& parent, const art::Prop& prop, vec3 at,
              quat turn = quat(1, 0, 0, 0)) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPose(at, turn);
    auto& look = o.add<MeshRenderer>();
    look.mesh = prop.mesh;
    for (art::Surface s : prop.surfaces) look.materials.push_back(&art::material(s));
    return o;
}

Object& marked(World& w, const std::string& name, Object& parent, vec3 at, quat turn = quat(1, 0, 0, 0)) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPose(at, turn);
    return o;
}

Animation& clipsOn(Object& o) {
    if (auto* clips = o.get<Animation>()) return *clips;
    auto& clips = o.add<Animation>();
    clips.playAutomatically = false;
    return clips;
}

AudioSource& voiceOn(Object& o, float near = 2, float far = 25) {
    auto* voice = o.get<AudioSource>();
    if (!voice) voice = &o.add<AudioSource>();
    voice->minDistance = near;
    voice->maxDistance = far;
    return *voice;
}

// A thing that a clip throws about is set on a rest of its own where it stands, so that its clip
// moves it from there whatever room it is in; moved by a clip, it shoves what it meets.
Object& onARest(World& w, Object& thing) {
    Object& rest = w.create(thing.name() + "Rest", thing.parent());
    rest.transform().setPose(thing.transform().position(), thing.transform().rotation());
    thing.setParent(&rest);
    thing.add<RigidBody>().setKinematic(true);
    return rest;
}

// What the hand meets of a thing that something lies under is only its top, so that a thing under it
// is neither pushed out of it nor found through it.
void onlyItsTop(Object& thing, float bottom) {
    auto* box = thing.get<BoxCollider>();
    if (!box) return;
    const float top = box->center().y + box->size().y / 2;
    box->setSize(vec3(box->size().x, top - bottom, box->size().z));
    box->setCenter(vec3(box->center().x, (top + bottom) / 2, box->center().z));
}

void radio(World& w, HouseDevices& d) {
    Object* set = found(w, "Parlour/Radio");
    if (!set) return;
    set->add<Items>().Radio = true;
    AudioSource& tune = voiceOn(*set, 3, 30);
    tune.setClip(sounds::radioTune());
    d.RadioSound = tune;
}

// The wooden lid over the pan, lifted on its hinges against the cistern's pipe.
void toiletSeat(World& w, HouseDevices& d) {
    Object* toilet = found(w, cast::breaks::Toilet);
    if (!toilet) return;
    toilet->setTag(devices::ToiletSeatTag);
    shown(w, "Lid", *toilet, works::toiletLid(), {0, 0.765f, -0.28f});
    clipsOn(*toilet).add(&works::tiltChild(devices::ToiletSeatClip, "Lid", 0, -98, 0.55f));
    d.toaletSound = sounds::toiletSeat();
}

// The flagstone dragged aside off a hollow in the earth.
void outsideSlab(World& w, HouseDevices& d) {
    Object* slab = found(w, names::rooms::Yard + std::string("/LooseSlab"));
    if (!slab) return;
    Object& rest = onARest(w, *slab);
    slab->setTag(devices::SlabTag);
    onlyItsTop(*slab, 0.12f);
    clipsOn(*slab).add(&works::heave(devices::SlabClip, "", {1.45f, 0.02f, 0.35f}, {0, 28, -4}, 0.3f, 1.2f));
    shown(w, "Hollow", rest, works::hollow({1.3f, 0.9f}), {0, 0.004f, 0});
    marked(w, places::UnderSlab, rest, {0, 0.01f, 0});
    d.MoveLuckaGravel = sounds::slabGrind();
}

// The mattress on the floor, heaved over on to its side against the wall beyond it.
void mattress(World& w, HouseDevices& d) {
    Object* bed = found(w, "GuestRoom/Mattress");
    if (!bed) return;
    Object& rest = onARest(w, *bed);
    bed->setName(devices::Mattress);
    onlyItsTop(*bed, 0.18f);
    clipsOn(*bed).add(
        &works::heave(devices::MattressClip, "", {-1.9f, 0.35f, 0.1f}, {0, -6, 62}, 0.8f, 0.9f));
    marked(w, places::UnderMattress, rest, {0, 0.01f, 0});
    d.FlyingMatta = sounds::mattressFlop();
}

// The collar's front half swings out on its hinge; shut, it slams round the neck it was made for.
void shamePole(World& w, HouseDevices& d) {
    Object* pole = found(w, names::rooms::Yard + std::string("/ShamePole"));
    if (!pole) return;
    constexpr float kCollar = 0.25f;
    shown(w, "CollarGate", *pole, works::collarGate(kCollar), {kCollar, 1.35f, 0.3f});
    Animation& clips = clipsOn(*pole);
    clips.add(&works::swingChild(devices::PoleOpenClip, "CollarGate", 0, 150, 0.8f));
    clips.add(&works::swingChild(devices::PoleCloseClip, "CollarGate", 150, 0, 0.22f));
    voiceOn(*pole, 4, 45);
    d.ShamePole = pole;
    d.PolePos = marked(w, "PolePos", *pole, {0, 0.1f, 1.2f});
    d.OpenPole = sounds::poleOpen();
    d.ClosePole = sounds::poleClose();
}

// The coffee in Bob's mug gets a face of its own, which shows the poison.
void coffee(World& w, HouseDevices& d) {
    Object* cup = found(w, cast::breaks::CoffeeCup);
    if (!cup) return;
    static Material made("coffee", Material::Shader::Lit);
    made.color = CoffeeCheck::kPlain;
    Object& face = shown(w, "Coffee", *cup, works::coffeeSurface(0.1f), {0, 0.2295f, 0});
    face.get<MeshRenderer>()->materials = {&made};
    auto* check = cup->get<CoffeeCheck>();
    if (!check) check = &cup->add<CoffeeCheck>();
    check->Coffee = &made;
    d.CupCoffee = cup;
    d.CoffeeScript = check;
    d.PoisonCoffee = sounds::poisonCoffee();
}

// On a tray pulled out under the screens, beside the old man's chair.
void keyboard(World& w, Object& controller, HouseDevices& d) {
    auto* cctv = controller.get<CCTVSystem>();
    d.cctv = cctv ? cctv : &controller.add<CCTVSystem>();
    Object* bank = found(w, "CctvRoom/Monitors");
    if (!bank) return;
    Object& keys = shown(w, devices::Keyboard, *bank, works::keyboard(), {1.4f, 1.1f, 0.95f});
    keys.add<BoxCollider>(vec3(0.95f, 0.16f, 0.4f), vec3(0, 0.04f, 0));
    voiceOn(keys);
    d.Keyboard = keys;
    d.KeyboardSound = sounds::keyboardKeys();
}

// The microwave as the hand finds it on the worktop, marked as a thing it works. Through its glass
// the plate and the bowl on it; while it runs the lamp inside lights them and the plate goes round.
void microwave(World& w, HouseDevices& d) {
    Object* oven = d.MicroTrigger.get();
    if (!oven) return;
    oven->setTag(devices::MicrowaveTag);
    // The oven inside, in the microwave's own measure: its floor's middle, and how big it is.
    constexpr vec3 kFloor{-0.145f, 0.105f, 0.025f}, kInside{0.53f, 0.35f, 0.65f};
    Object& plate = shown(w, "Plate", *oven, works::microwavePlate(), kFloor + vec3(0, 0.01f, 0));
    auto& turns = clipsOn(plate);
    turns.add(&works::turning(devices::MicrowavePlateClip, 6));
    turns.defaultClip = devices::MicrowavePlateClip;
    d.MicroPlate = plate;
    if (!d.MicroSound) return;
    // Under the running sound, so that they come and go with it; the first child stays its caller.
    Object& running = *d.MicroSound;
    const vec3 inside = kFloor - running.transform().localPosition();
    shown(w, "Lit", running, works::microwaveLit(kInside - vec3(0.01f)),
          inside + vec3(0, 0.002f, -kInside.z / 2 + 0.005f));
    // Its clock's face, right of the door, lights as well.
    constexpr vec3 kClock{0.35f, 0.45f, 0.366f};
    shown(w, "Clock", running, works::microwaveClock({0.17f, 0.07f}),
          kClock - running.transform().localPosition());
    Object& lamp = marked(w, "Lamp", running, inside + vec3(0, kInside.y * 0.7f, 0.2f));
    auto& light = lamp.add<Light>();
    light.color = vec3(1, 0.82f, 0.5f);
    light.intensity = 2.0f;
    light.range = 3;
}

// What is left of the crate: its boards flung about where it stood, clear of what was inside.
Template& brokenBox(World& w) {
    return w.makeTemplate(devices::BrokenBox, [](Object& o) {
        World& world = o.world();
        // Burst outwards unevenly: some flung far and flat, some fallen back against the rest.
        constexpr int kBoards = 7;
        for (int i = 0; i < kBoards; ++i) {
            const float spin = static_cast<float>(i);
            const float a = 6.2831853f * spin / kBoards + 0.5f * std::sin(spin * 2.3f);
            const float far = 0.7f + 0.35f * std::abs(std::sin(spin * 1.7f));
            const vec3 at{far * std::cos(a), 0.12f + 0.25f * static_cast<float>(i % 3 == 0),
                          far * std::sin(a)};
            const quat turn =
                eulerToQuat({i % 3 == 0 ? 28.0f : 4.0f, -glm::degrees(a) + 90 + 40 * std::sin(spin * 3.1f),
                             8.0f * static_cast<float>(i % 2)});
            Object& board = shown(world, "Board", o, works::crateBoard(1.15f), at, turn);
            board.add<BoxCollider>(vec3(1.15f, 0.06f, 0.28f));
            auto& body = board.add<RigidBody>();
            body.setMass(2);
        }
    });
}

// A box that something lies inside: its six faces are solid and its inside is not, so that the
// thing within is neither pushed out through a face nor seen or taken through one before the box
// is opened, and the look meets the box wherever the eye falls on it.
void hollow(World& w, Object& thing) {
    auto* box = thing.get<BoxCollider>();
    if (!box) return;
    const vec3 lo = box->center() - box->size() / 2.0f, hi = box->center() + box->size() / 2.0f;
    // Corner i lies on the high side in x, y and z as its first, second and third bits say.
    std::vector<vec3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    // Each face by its four corners in turn, cut into two triangles.
    std::vector<std::uint32_t> faces;
    for (const auto& [a, b, c, d] : {std::array{0, 1, 3, 2}, std::array{4, 6, 7, 5}, std::array{0, 4, 5, 1},
                                     std::array{2, 3, 7, 6}, std::array{0, 2, 6, 4}, std::array{1, 5, 7, 3}})
        for (int k : {a, b, c, a, c, d}) faces.push_back(static_cast<std::uint32_t>(k));
    w.destroy(*box);
    thing.add<MeshCollider>(std::move(corners), std::move(faces));
}

void breakableBox(World& w, HouseDevices& d) {
    Object* crate = found(w, names::rooms::Terrace + std::string("/BreakableBox"));
    if (!crate) return;
    crate->setName(devices::BreakableBox);
    hollow(w, *crate);
    Object& terrace = *crate->parent();
    const vec3 at = crate->transform().position();
    const quat turn = crate->transform().rotation();
    Object& spot = terrace.world().create("BreakableBoxSpawn", &terrace);
    spot.transform().setPose(at, turn);
    Object& inside = terrace.world().create(places::BreakableBox, &terrace);
    inside.transform().setPose(at + vec3(0, 0.01f, 0), turn);
    d.BreakableBoxParent = crate;
    d.boxSpawn = spot;
    d.newBox = &brokenBox(w);
    d.BreakBox = sounds::boxBreak();
    voiceOn(spot, 3, 35);
}

// The rubbish chute: its mouth under the hatch, a camera that falls down it and the heap it ends on.
void chute(World& w, const Hud& hud, HouseDevices& d) {
    const plan::Door hatch = plan::kChuteHatch;
    const vec3 top{hatch.x, plan::kFloor3Y, hatch.z};
    // Out of the mouth towards the room, which opens to the west and the south.
    const float yaw = -135;
    const quat facing = eulerToQuat({0, yaw, 0});
    const vec3 out = facing * vec3(0, 0, 1);
    constexpr float kOut = 3.7f;
    const float depth = plan::kFloor3Y - plan::kCellarY;

    Object& mouth = w.create(devices::ChuteMouth);
    mouth.transform().setPosition(top - vec3(0, 0.35f, 0));
    mouth.add<BoxCollider>(vec3(hatch.width - 0.1f, 0.1f, hatch.width - 0.1f));
    d.SopLuckaCol = mouth;

    Object& noise = w.create("SopLuckaSound", &mouth);
    AudioSource& ride = noise.add<AudioSource>();
    ride.setClip(sounds::chuteRide());
    ride.playOnEnable = true;
    ride.spatial = false;
    noise.setActive(false);
    d.SopLuckaSound = noise;

    Object& holder = w.create(devices::ChuteRide);
    holder.transform().setPose(top, facing);
    Object& eye = w.create("RideCamera", &holder);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 65;
    camera.nearClip = 0.05f;
    eye.add<AudioListener>();
    auto& clips = eye.add<Animation>();
    clips.add(&works::chuteRide(devices::ChuteRideClip, depth, kOut, 2.1f));
    clips.defaultClip = devices::ChuteRideClip;
    clips.playAutomatically = true;
    holder.setActive(false);
    d.CameraJumpHolder = holder;

    Object& foot = w.create(devices::ChuteEnd);
    foot.transform().setPose(vec3(top.x, plan::kCellarY, top.z) + out * kOut, facing);
    d.PlayerSpawnPos = foot;
    d.AllUI = hud.allUIs;
    d.HandObject = w.findAny("HandObject");
}

// The old doorway's bricks, each loose in its course: a blow shakes them all, the fourth brings them
// down into the tunnel in a cloud of their dust.
void brickWall(World& w, HouseDevices& d) {
    Object* wall = found(w, names::BrickWall);
    if (!wall) return;
    auto* box = wall->get<BoxCollider>();
    if (!box) return;
    const vec3 size = box->size();
    if (auto* look = wall->get<MeshRenderer>()) w.destroy(*look);
    // A little proud of the bricks on both faces, so that the look meets the wall before a brick.
    box->setSize(size + vec3(0, 0, 0.08f));
    d.BreakWallCollider = wall;
    physics(w).ignoreLayerCollision(layers::Player, layers::Rubble);

    Object& shaking = w.create(devices::BrickWallShudder, wall->parent());
    shaking.transform().setPose(wall->transform().position(), wall->transform().rotation());
    Object& bricks = w.create("Bricks", &shaking);
    Animation& clips = clipsOn(shaking);
    clips.add(&works::shudder("brickShudder", "Bricks", 0.5f));
    clips.defaultClip = "brickShudder";
    d.BreakAnimation = shaking;

    constexpr float kLong = 0.5f, kHigh = 0.25f;
    const int courses = static_cast<int>(std::floor(size.y / kHigh));
    const float high = size.y / static_cast<float>(courses);
    for (int c = 0; c < courses; ++c) {
        // Every other course starts with a half brick, so that the joints never line up.
        const float y = -size.y / 2 + high * (static_cast<float>(c) + 0.5f);
        float x0 = -size.x / 2, length = c % 2 ? kLong / 2 : kLong;
        while (x0 < size.x / 2 - 0.01f) {
            const float x1 = std::min(size.x / 2, x0 + length);
            const vec3 brickSize{x1 - x0, high, 0.3f};
            Object& brick = shown(w, "Brick", bricks, works::brick(brickSize), {(x0 + x1) / 2, y, 0});
            brick.add<BoxCollider>(brickSize);
            brick.setLayer(layers::Rubble);
            auto& body = brick.add<RigidBody>();
            body.setMass(2.5f);
            body.setKinematic(true);
            d.AllBrickWalls.push_back(brick);
            x0 = x1;
            length = kLong;
        }
    }

    Object& dust = w.create(devices::BrickDust, wall->parent());
    dust.transform().setPosition(wall->transform().position() + vec3(0, -0.3f, 0));
    constexpr int kPuffs = 9;
    for (int i = 0; i < kPuffs; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / kPuffs;
        Object& puff =
            shown(w, "Puff", dust, works::dustPuff(),
                  {0.8f * std::cos(a), 0.35f * static_cast<float>(i % 3) - 0.5f, 0.5f * std::sin(a)},
                  eulerToQuat({20.0f * static_cast<float>(i), 35.0f * static_cast<float>(i), 0}));
        puff.transform().setLocalScale(vec3(0.45f + 0.1f * static_cast<float>(i % 4)));
        puff.get<MeshRenderer>()->materials = {&works::dustMaterial()};
    }
    auto& billow = dust.add<Animation>();
    billow.add(&works::billow("brickDust", HouseDevices::kDustSeconds));
    billow.defaultClip = "brickDust";
    billow.playAutomatically = true;
    dust.setActive(false);
    d.BrickFog = dust;
    d.BrickHit = sounds::brickHit();
    d.BrickFall = sounds::brickFall();
}

}  // namespace

void buildDevices(World& w, Object& controller, const Hud& hud, const PlayerActor&, const Cast&) {
    auto* existing = controller.get<HouseDevices>();
    HouseDevices& d = existing ? *existing : controller.add<HouseDevices>();
    if (!d.EnemyHearing)
        if (auto* registry = controller.get<EnemiesFinding>()) d.EnemyHearing = registry->TempNavThird;
    radio(w, d);
    toiletSeat(w, d);
    outsideSlab(w, d);
    mattress(w, d);
    shamePole(w, d);
    coffee(w, d);
    keyboard(w, controller, d);
    microwave(w, d);
    breakableBox(w, d);
    chute(w, hud, d);
    brickWall(w, d);
}

}  // namespace nl::scenes
