// The opening of a night: the house loads black and asleep, the player in his bed with his body held.
// The intro, if he keeps it, is six seconds with a camera of its own: his dark room seen from the
// pillow, the back stair outside his door with Bob crossing the landing below and muttering, and
// the crowbar by the bed, which he then wakes holding. The brothers sleep until he steps through his
// doorway.

#include "art/items/items.h"
#include "art/people/body.h"
#include "art/people/clips.h"
#include "art/sound/waking.h"
#include "enemies/enemies_sound.h"
#include "gameflow/intro_start.h"
#include "gameflow/new_day_trigger.h"
#include "platform/animation/animation.h"
#include "platform/render/render.h"
#include "player/joystick_holder.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "scenes/actors/cast.h"
#include "scenes/actors/item_looks.h"
#include "scenes/actors/player.h"
#include "scenes/house/plan.h"
#include "scenes/panels/hud.h"
#include "shared/items.h"
#include "shared/names.h"

namespace nl::scenes {

namespace {

namespace plan = house::plan;
namespace people = art::people;

constexpr const char* kIntroScene = "IntroScene";
constexpr const char* kIntroClip = "Intro";
constexpr const char* kIntroCamera = "IntroCamera";
constexpr const char* kIntroBob = "IntroBob";
constexpr const char* kCrowbarRaise = "CrowbarRaise";

// The three shots, in seconds from the start of the intro.
constexpr float kStairShot = 2.4f, kCrowbarShot = 4.4f, kIntroEnd = 6;
// A cut: the next shot's first key this long after the last key of the one before.
constexpr float kCut = 0.001f;

// Where the intro looks, in the house's terms. The pillow is at the west end of his bed; the door
// is at the far end of the room; the back stair falls from the landing outside it to the ground floor.
constexpr vec3 kPillow{-26.5f, plan::kFloor2Y + 1.45f, 3.15f};
constexpr vec3 kLanding{-10.5f, plan::kFloor2Y + 1.5f, 7.3f};
constexpr vec3 kBedside{-20.6f, plan::kFloor2Y + 1.3f, 1.6f};
constexpr vec3 kCrowbarOnBoards{-21.8f, plan::kFloor2Y, 3.2f};
// Bob walks across the landing at the foot of the stair, from the back hall's door to the far one.
constexpr vec3 kBobFrom{-4.6f, plan::kFloor1Y, 18.2f}, kBobTo{-11.4f, plan::kFloor1Y, 18.4f};

// The stick's other place: higher and further in from the corner, for a thumb that rests there.
constexpr vec2 kTamselStick{330, 300};

/// The camera's way through the three shots: positions and turns (pitch, yaw), cut between shots.
Clip& introClip() {
    static Clip clip(kIntroClip, kIntroEnd, Clip::Wrap::Once);
    if (!clip.tracks.empty()) return clip;
    clip.position(
        kIntroCamera,
        {
            // Coming to on the pillow, the room dark and the door far off.
            {0, kPillow},
            {kStairShot, kPillow + vec3(0.25f, 0.35f, 0)},
            // Outside his door, a few steps down the back stair: who crosses the landing at its foot.
            {kStairShot + kCut, kLanding},
            {kCrowbarShot, kLanding + vec3(0, -0.6f, 1.2f)},
            // The crowbar by the bed.
            {kCrowbarShot + kCut, kBedside},
            {kIntroEnd, kBedside + vec3(-0.4f, -0.3f, 0.5f)},
        });
    clip.euler(kIntroCamera, {
                                 {0, vec3(-4, 90, 0)},
                                 {kStairShot, vec3(6, 92, 0)},
                                 {kStairShot + kCut, vec3(29, 28, 0)},
                                 {kCrowbarShot, vec3(27, -8, 0)},
                                 {kCrowbarShot + kCut, vec3(32, -37, 0)},
                                 {kIntroEnd, vec3(35, -36, 0)},
                             });
    clip.position(kIntroBob, {{0, kBobFrom}, {kStairShot - 0.4f, kBobFrom}, {kCrowbarShot + 0.6f, kBobTo}});
    // He mutters as he comes into view, and is heard from the first shot, through the door.
    clip.active(std::string(kIntroBob) + "/Voice", {{0, false}, {1.2f, true}});
    return clip;
}

/// Bob crossing the landing below in his walk, muttering; taken from the house's own Bob, so that
/// the intro shows him only when he is in the house.
void stageBob(World& w, Object& set, const CastMember& bob) {
    if (!bob.root) return;
    Object& figure = w.create(kIntroBob, &set);
    figure.transform().setPose(kBobFrom, eulerToQuat(vec3(0, -90, 0)));
    const people::Look& look = people::bob();
    people::build(figure, look);
    auto& moves = figure.add<Animation>();
    moves.add(&people::clip(look, people::Move::Walk, "IntroWalk", {}));
    moves.defaultClip = "IntroWalk";

    Object& voice = w.create("Voice", &figure);
    voice.transform().setLocalPosition(vec3(0, 2.3f, 0));
    auto& mouth = voice.add<AudioSource>();
    mouth.playOnEnable = true;
    if (auto* said = bob.eye ? bob.eye->get<EnemiesSound>() : nullptr; said && !said->Sounds.empty())
        mouth.setClip(said->Sounds.front());
    voice.setActive(false);
}

/// The crowbar as it lies on the boards by his bed, for the last shot.
void layCrowbar(World& w, Object& set) {
    const art::ItemArt& crowbar = art::itemArt(itemInfo(ItemKind::Crowbar).stem);
    Object& o = w.create("IntroCrowbar", &set);
    // Made standing on its end: laid over on whichever side is thinner, turned a little off the
    // line of the boards, its side on them.
    const vec3 size = crowbar.size * crowbar.scale;
    const bool onItsX = size.x <= size.z;
    const float halfThick = (onItsX ? size.x : size.z) / 2;
    const quat laid = eulerToQuat(onItsX ? vec3(0, 0, 90) : vec3(90, 0, 0));
    o.transform().setPose(kCrowbarOnBoards + vec3(0, halfThick, 0), eulerToQuat(vec3(0, 35, 0)) * laid);
    o.transform().setLocalScale(crowbar.scale);
    auto& r = o.add<MeshRenderer>();
    r.mesh = crowbar.worldMesh;
    r.materials = crowbar.worldMaterials;
}

/// The intro's set: its camera and ears, Bob and the crowbar, and the clip that moves them. Shown only
/// while the intro plays; its clip starts as it is shown.
Object& buildIntroScene(World& w, const Cast& cast) {
    Object& set = w.create(kIntroScene);
    Object& eye = w.create(kIntroCamera, &set);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 58;
    camera.nearClip = 0.05f;
    camera.farClip = 120;
    camera.clearColor = vec4(0.01f, 0.012f, 0.02f, 1);
    camera.depth = 10;  // over the player's own
    eye.add<AudioListener>();
    stageBob(w, set, cast[Enemy::Bob]);
    layCrowbar(w, set);

    auto& director = set.add<Animation>();
    director.add(&introClip());
    director.defaultClip = kIntroClip;
    set.setActive(false);
    return set;
}

/// The held crowbar comes up into view from below, and is heard in the fist.
void readyCrowbarInHand(Object& hand) {
    static Clip raise(kCrowbarRaise, 0.45f, Clip::Wrap::Once);
    if (raise.tracks.empty()) {
        raise.position("", {{0, vec3(0.05f, -0.45f, -0.1f)}, {0.45f, vec3(0)}});
        raise.euler("", {{0, vec3(35, -20, 0)}, {0.45f, vec3(0)}});
    }
    auto* moves = hand.get<Animation>();
    if (!moves) {
        moves = &hand.add<Animation>();
        moves->playAutomatically = false;
    }
    moves->add(&raise);
    if (moves->defaultClip.empty()) moves->defaultClip = kCrowbarRaise;
    auto& grip = hand.add<AudioSource>();
    grip.spatial = false;
    grip.setClip(handSound(HandSound::PickUpCrowbar));
}

/// A place for the stick that only lends its layout, never shown.
Widget& tamselStick(World& w, const Hud& hud) {
    Object& o = w.create("JoystickTamsel", hud.joystickParent);
    auto& r = o.add<Widget>();
    const Widget& normal = *hud.joystick->jsContainer;
    r.copyLayout(normal);
    r.sizeDelta = normal.sizeDelta;
    r.anchoredPosition = kTamselStick;
    r.raycastTarget = false;
    o.setActive(false);
    return r;
}

void wireIntroStart(World& w, Object& controller, const Hud& hud, const PlayerActor& player, Object& set) {
    auto& intro = controller.add<IntroStart>();
    intro.UIObject = {hud.allUIs};
    intro.Inventory = {&hud.slots[0]->object(), &hud.slots[1]->object(), &hud.slots[2]->object()};
    intro.BlackScreen = hud.blackScreen;
    intro.BlackScreenStart = hud.blackScreenStart;
    intro.ClimbSound = sounds::climbOutOfBed();
    intro.Player = player.body;
    intro.IntroScene = set;
    intro.CrowbarGround = w.find(itemInfo(ItemKind::Crowbar).stem);
    intro.CrowbarSprite = &itemIcon(ItemKind::Crowbar);
    intro.Place3 = hud.slots[2];
    if (Object* hand = w.findAny(std::string(itemInfo(ItemKind::Crowbar).stem) + "Hand")) {
        readyCrowbarInHand(*hand);
        intro.CrowbarHand = hand;
    }
    intro.JoystickTamsel = tamselStick(w, hud);
    intro.JoystickNormal = hud.joystick->jsContainer.get();
    intro.MainCamera = player.camera->object();
    // The calm music waits for the opening; a house without it yet opens in silence.
    if (Object* music = w.findAny(names::InGameMusic)) {
        music->setActive(false);
        intro.Music = music;
    }
}

// The house loads black, and the player lies still until the opening gives him his body.
void holdTheStart(const Hud& hud, const PlayerActor& player) {
    hud.blackScreen->object().setActive(true);
    hud.blackScreenStart->object().setActive(true);
    player.fps->setEnabled(false);
    player.control->setEnabled(false);
}

void wireWakeZone(World& w, const Cast& cast) {
    Object* zone = w.findAny(names::NewDayTrigger);
    if (!zone) {
        w.log("the house has no wake zone");
        return;
    }
    auto& wake = zone->add<NewDayTrigger>();
    wake.Bob = cast[Enemy::Bob].root;
    wake.Buck = cast[Enemy::Buck].root;
    wake.Morva = cast[Enemy::Morva].root;
    wake.Grandpa = cast[Enemy::Grandpa].root;
}

}  // namespace

void buildOpening(World& w, Object& controller, const Hud& hud, const PlayerActor& player, const Cast& cast) {
    Object& set = buildIntroScene(w, cast);
    wireIntroStart(w, controller, hud, player, set);
    holdTheStart(hud, player);
    wireWakeZone(w, cast);
}

}  // namespace nl::scenes
