/*
 * Builds the player as a tree of objects and links its components to each other and to the HUD.
 * The body carries the collider, movement, stance and pushing; under it hang a chain of head
 * transforms ending in the camera, a ground probe and two sound objects. buildHead makes those
 * children and hands them on in Parts, and the wire functions then fill in the pointers the
 * components share. The order matters: the children must exist before the wiring, and the
 * footsteps before the movement that points back to them.
 */
#include "scenes/actors/player.h"

#include "art/icons.h"
#include "art/moves.h"
#include "art/sound/sounds.h"
#include "platform/render/render.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "player/player_footstep.h"
#include "player/push_rigid.h"
#include "scenes/panels/hud.h"
#include "shared/names.h"

namespace nl::scenes {

namespace {

// The body stands on its object's position: the feet are 0.755 below it, the eye 2.11 above the feet
// standing and 1.3 crouched. Crouched it fits through 1.8, and a ceiling under 3.3 above the feet
// keeps it down.
constexpr float kRadius = 0.55f;
constexpr float kFeet = -0.755f;
// Taken from PlayerControl's own constants, so the capsule built here and the stance code agree on
// what standing is.
constexpr art::Posture kStanding{PlayerControl::kStandHeight, PlayerControl::kStandCentre,
                                 PlayerControl::kStandCameraHolder};
// The centre is half the height above the feet, so crouching lowers the head and leaves the feet
// where they are: -0.755 + 0.7 = -0.055, and 0.7 either way spans -0.755 to 0.645.
constexpr art::Posture kCrouched{1.4f, vec3(0, kFeet + 0.7f, 0), vec3(0, 0.55f, 0)};
constexpr float kStanceSeconds = 0.28f;

// About 20 gives a hop of 1.3 units over the constant sink, and a soft landing.
constexpr float kJumpSpeed = 20;
// Pitch limits: positive looks down.
constexpr float kLookDown = 78, kLookUp = -72;

// Used both to name the object and to build the clips that move it; the two must stay the same.
constexpr const char* kCameraShake = "CameraShake";
constexpr const char* kDip = "Dip";

// Plain pointers to objects made in the world; nothing here deletes them.
struct Parts {
    Object* shake;
    Object* holder;
    Object* camera;
    Object* ground;
    Object* effects;
    Object* fallSound;
};

Parts buildHead(World& w, Object& body) {
    Parts p{};
    // Stance and stand-up move the shake holder; a landing dips the one below it; the head bob moves
    // the holder below that; the look pitches the camera. Each transform has one master.
    p.shake = &w.create(kCameraShake, &body);
    // The stance clips do not start by themselves, so the standing eye height has to be set here.
    p.shake->transform().setLocalPosition(kStanding.camera);
    Object& dip = w.create(kDip, p.shake);
    p.holder = &w.create("CameraHolder", &dip);
    p.camera = &w.create("PlayerCamera", p.holder);

    auto& shakeClips = p.shake->add<Animation>();
    shakeClips.add(&art::landingDip(clips::PlayerLand, kDip));
    shakeClips.playAutomatically = false;

    // The bobs carry the Step event, and wireFeet puts PlayerFootstep on this same object.
    auto& bob = p.holder->add<Animation>();
    bob.add(&art::breathing(clips::Idle));
    bob.add(&art::walkingBob(clips::HeadBob[0], {0.62f, 0.09f, 0.035f, 0}, clipEvents::Step));
    bob.add(&art::walkingBob(clips::HeadBob[1], {0.74f, 0.11f, 0.04f, 0.35f}, clipEvents::Step));
    bob.add(&art::walkingBob(clips::HeadBob[2], {0.9f, 0.13f, 0.05f, 0.8f}, clipEvents::Step));
    bob.add(&art::knockedDown(clips::PlayerFall));
    bob.add(&art::gettingUp(clips::PlayerRise));
    bob.defaultClip = clips::Idle;

    auto& cam = p.camera->add<Camera>();
    cam.fieldOfView = 62;
    cam.nearClip = 0.05f;
    cam.farClip = 120;
    cam.clearColor = vec4(0.01f, 0.012f, 0.02f, 1);
    p.camera->add<AudioListener>();

    // Hung on the body and not on the head chain, so crouching and bobbing do not lift it off the
    // feet.
    p.ground = &w.create("GroundCheck", &body);
    p.ground->transform().setLocalPosition(vec3(0, kFeet, 0));

    p.effects = &w.create("SoundEffects", &body);
    p.effects->add<AudioSource>().spatial = false;
    p.fallSound = &w.create("FallSound", &body);
    auto& wind = p.fallSound->add<AudioSource>();
    wind.setClip(sounds::fallWind());
    wind.loop = true;
    wind.playOnEnable = true;
    wind.spatial = false;
    // Switched off once it is set up: with loop and playOnEnable set, switching the object on is
    // what starts the wind.
    p.fallSound->setActive(false);
    return p;
}

// Returns the footsteps because the link runs both ways: they get the movement here, and wireBody
// gives the movement the footsteps.
PlayerFootstep& wireFeet(Object& holder, MobileFPS& fps, const Parts& p, const Hud& hud) {
    auto& feet = holder.add<PlayerFootstep>();
    holder.add<AudioSource>().setVolume(0.8f);
    feet.Footsteps = sounds::woodSteps();
    feet.GrassFootstep = sounds::gravelSteps();
    feet.WaterFootsteps = sounds::waterSteps();
    feet.NightmareFootsteps = sounds::nightmareSteps();
    feet.CheckGround = p.ground;
    feet.fps = &fps;
    feet.LifeLine = hud.lifeLine;
    feet.Intro = false;
    return feet;
}

void wireBody(MobileFPS& fps, const Parts& p, const Hud& hud, Object& gameController, CharacterController& cc,
              PlayerFootstep& feet, AudioSource& landings) {
    fps.movementJoystick = hud.joystick;
    fps.playerCamera = p.camera;
    fps.cameraTransform = p.camera;
    fps.characterController = &cc;
    fps.maxXRotation = kLookDown;
    fps.minXRotation = kLookUp;
    fps.JumpSpeed = kJumpSpeed;
    // The head bob's Animation, which buildHead must already have added; the landing dip is
    // reached through CameraShakeAnim below.
    fps.CameraAnim = p.holder->get<Animation>();
    fps.groundCheck = p.ground;
    // Smaller than the body's radius of 0.55, so the probe stays inside its outline and does not
    // take a wall alongside for ground.
    fps.groundCheckR = 0.4f;
    // The life line and the crouch button are dereferenced during wiring, so the HUD must be
    // complete before the player is built.
    fps.HealthBar = &hud.lifeLine->object();
    fps.GameController = &gameController;
    fps.SoundEffects = p.effects;
    fps.LandSound = sounds::knockDown();
    fps.JoystickParent = hud.joystickParent;
    fps.CrouchButtonParent = hud.crouchButtonParent;
    fps.InventoryParent = hud.inventoryParent;
    fps.JumpButtonParent = hud.jumpButtonParent;
    fps.CrouchDamage = hud.crouchDamage;
    fps.JumpButton = hud.jumpButton;
    fps.CrouchButton = hud.crouchButton;
    fps.DeadDamage = true;
    // The source on the body itself, apart from those for steps and effects, so a landing shares
    // its source with neither.
    fps.PlayerSound = &landings;
    fps.LandingSound = sounds::landFloor();
    fps.WaterSound = sounds::landWater();
    fps.GrassSound = sounds::landGrass();
    fps.CameraShakeAnim = p.shake;
    fps.footstep = &feet;
    fps.FallSound = p.fallSound;
    fps._FixedTouchField = hud.look;
    // On a desk the captured mouse already drags the look field.
    fps.PCTest = false;
}

void wireStance(PlayerControl& stance, const Parts& p, const Hud& hud) {
    stance.SoundHolder = p.effects;
    stance.CrouchSound = sounds::crouchRustle();
    stance.StandSound = sounds::standRustle();
    stance.CrouchSprite = &art::icon(art::Icon::Crouch);
    stance.StandSprite = &art::icon(art::Icon::Stand);
    stance.CrouchButton = &hud.crouchButton->object();
    stance.CameraShakeAnim = p.shake;
    stance.CrouchParent = hud.crouchParent;
    stance.AbleToCrouch = true;
}

}  // namespace

PlayerActor buildPlayer(World& w, const Hud& hud, Object& gameController) {
    Object& body = w.create(names::Player);
    body.setTag(tags::Player);
    body.setLayer(layers::Player);
    auto& cc = body.add<CharacterController>(kRadius, kStanding.height, kStanding.centre);
    auto& landings = body.add<AudioSource>();

    auto& stanceClips = body.add<Animation>();
    // The same two postures swapped round, so each clip begins where the other ends. They sit on
    // the body because a posture covers the capsule as well as the eye height.
    stanceClips.add(&art::stanceChange(clips::Crouch, kStanding, kCrouched, kStanceSeconds, kCameraShake));
    stanceClips.add(&art::stanceChange(clips::Rise, kCrouched, kStanding, kStanceSeconds, kCameraShake));
    stanceClips.playAutomatically = false;

    const Parts parts = buildHead(w, body);
    // Both start enabled for now: the intro that will hand over the body is not in the house yet.
    auto& fps = body.add<MobileFPS>();
    auto& stance = body.add<PlayerControl>();
    body.add<pushRigid>();
    PlayerFootstep& feet = wireFeet(*parts.holder, fps, parts, hud);
    wireBody(fps, parts, hud, gameController, cc, feet, landings);
    wireStance(stance, parts, hud);

    // The HUD's handler can outlive the player, so it holds a Ref and tests it: a press after the
    // component is gone does nothing. Handlers are appended, so building a second player on the
    // same HUD adds to the first one's.
    hud.jumpButton->onClick.push_back([body = Ref<MobileFPS>(fps)] {
        if (body) body->Jump();
    });
    hud.crouchButton->onClick.push_back([control = Ref<PlayerControl>(stance)] {
        if (control) control->playerCrouching();
    });

    return {&body, &cc, &fps, &stance, &feet, parts.camera->get<Camera>()};
}

}  // namespace nl::scenes
