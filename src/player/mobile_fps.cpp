#include "player/mobile_fps.h"

#include <typeinfo>

#include "gameflow/life_line_system.h"
#include "gameflow/player_dead.h"
#include "platform/input/input.h"
#include "platform/preferences/preferences.h"
#include "player/interact_inventory.h"
#include "player/player_control.h"
#include "shared/difficulty.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

constexpr const char* kJumpKey = "space";
constexpr float kLandSoundVolume = 0.2f;
constexpr float kDeskPitchLimit = 90;

/// A sibling component the scene must have put there.
template <class T>
T& part(const Object& o, const Component* owner) {
    T* t = o.get<T>();
    if (!t) fatalEmptyRef(typeid(T), owner);
    return *t;
}

}  // namespace

const char* MobileFPS::headBobFor(float lifeLine) {
    if (lifeLine >= 1) return clips::HeadBob[0];
    if (lifeLine > 0.5f) return clips::HeadBob[1];
    return clips::HeadBob[2];
}

void MobileFPS::onFirstFrame() {
    Mirrored = prefs().getInt(prefkey::Mirror) == 1;
}

// ---------------------------------------------------------------------------------------------
// Per frame.

void MobileFPS::onFrame() {
    latchJumpKey();
    IsCrouched = part<PlayerControl>(object(), this).isCrouch;
    if (IsCrouched && landBad) part<PlayerControl>(object(), this).StandUpNoAnim(false);
    applyTrapLock();
    feelGround();

    if (landBad || IsMenu) return;
    if (!isAllowedToMove) {
        holdStillAndIdle();
        return;
    }
    if (AbleToMove) {
        HandlePlayerMovement();
        SetAnimationSpeed();
    } else {
        holdStillAndIdle();
    }
    if (PCTest) MouseLook();
    GetTouchRotation();
}

// Space is read once a frame but used at the next physics step, which may come a frame or two
// later at a high frame rate. One press is one jump attempt, however many steps the frame has.
void MobileFPS::latchJumpKey() {
    const std::uint64_t frame = clock().frameCount();
    if (jumpKeyFrame_ == frame || IsMenu) return;
    if (!input(world()).keyDown(kJumpKey)) return;
    jumpKeyLatched_ = true;
    jumpKeyFrame_ = frame;
}

void MobileFPS::applyTrapLock() {
    if (Stucking && !wasStucked) {
        wasStucked = true;
        InTrap(false);
    }
    if (Stucking && destroyedTrap) {
        Stucking = wasStucked = destroyedTrap = false;
        InTrap(true);
    }
}

void MobileFPS::feelGround() {
    groundCheckMasks = layerBit(layers::Default) | layerBit(layers::Noisy);
    groundNear =
        physics(*this).checkSphere(groundCheck->transform().position(), groundCheckR, groundCheckMasks);
}

void MobileFPS::holdStillAndIdle() {
    CameraAnim->crossFade(clips::Idle);
    movementJoystick->Reser();
    isWalking = false;
}

// The walking speed depends on how far the stick leans, never on which way.
void MobileFPS::HandlePlayerMovement() {
    inputVector = vec2(movementJoystick->InputDirection);
    float speed = moveSpeed * movementJoystick->sensitivity * glm::length(inputVector);
    if (IsCrouched) speed *= kCrouchSpeedShare;

    const bool mirror = prefs().getInt(prefkey::Mirror) != 0;
    m_MoveDir.z = speed * inputVector.y;
    m_MoveDir.x = speed * inputVector.x * (mirror ? -1.0f : 1.0f);

    const Object* holder = playerCamera->parent();
    const Transform& axes = holder ? holder->transform() : playerCamera->transform();
    vec3 direction = axes.forward() * m_MoveDir.z + axes.right() * m_MoveDir.x;
    if (glm::length(direction) > 0) direction = glm::normalize(direction);

    const float dt = clock().deltaTime();
    if (Jumping) {
        characterController->move(JumpVector * dt);
        jumpMoved_ = true;
    }
    if (PlayerMovable) characterController->move(direction * speed * dt);
    if (!characterController->isGrounded()) HandleFell();
}

// Off the ground the body sinks at a constant speed, plus a jump velocity that gravity wears down.
void MobileFPS::HandleFell() {
    const float dt = clock().deltaTime();
    characterController->move(vec3(0, -FallSpeed, 0) * dt);
    JumpVector += physics(*this).gravity() * JumpForce * dt;
}

void MobileFPS::SetAnimationSpeed() {
    if (landBad) return;
    const float lean = glm::length(inputVector);
    const float reach = glm::min(lean, 1.0f);
    const float rate = IsCrouched ? 0.35f + 0.35f * reach : 0.45f + 0.55f * reach;
    for (const char* bob : clips::HeadBob) CameraAnim->setSpeed(bob, rate);

    if (lean > 0) {
        isWalking = true;
        CameraAnim->crossFade(headBobFor(lifeLine()));
    } else {
        isWalking = false;
        CameraAnim->crossFade(clips::Idle);
    }
}

// A stored sensitivity of 0 leaves the view fixed until the settings slider has written one.
void MobileFPS::GetTouchRotation() {
    swipeDelta = _FixedTouchField->TouchDist;
    const float sens = prefs().getFloat(prefkey::MouseSens);
    const float dt = clock().deltaTime();
    Xrotate = sens * swipeDelta.x * dt * (Mirrored ? -1.0f : 1.0f);
    Yrotate = swipeDelta.y * sens * dt;

    rotationX = glm::clamp(rotationX - Yrotate, minXRotation, maxXRotation);
    playerCamera->transform().setLocalRotation(eulerToQuat(vec3(rotationX, 0, 0)));
    transform().rotateLocal(vec3(0, Xrotate, 0));
}

void MobileFPS::MouseLook() {
    const Input& in = input(world());
    const float sens = prefs().getFloat(prefkey::MouseSens);
    const float dt = clock().deltaTime();
    const float yaw = in.axis("Mouse X") * sens * dt;
    const float pitch = in.axis("Mouse Y") * sens * dt;

    rotationX = glm::clamp(rotationX - pitch, -kDeskPitchLimit, kDeskPitchLimit);
    cameraTransform->transform().setLocalRotation(eulerToQuat(vec3(rotationX, 0, 0)));
    transform().rotateLocal(vec3(0, yaw, 0));
}

// ---------------------------------------------------------------------------------------------
// Per physics step.

void MobileFPS::onPhysicsStep() {
    HoleCheck();
    JumpCheck();

    latchJumpKey();
    if (jumpKeyLatched_) {
        jumpKeyLatched_ = false;
        Jump();
    }

    const bool grounded = characterController->isGrounded();
    if (grounded)
        groundBranch();
    else
        airBranch();

    // The body came down: it was in the air at the last step, or it has moved since its jump began
    // and stands again (a jump into a low ceiling never leaves the ground at a step).
    if (grounded && (!isGrounded || (Jumping && jumpMoved_))) land();

    if (Jumping) {
        if (!IsCrouched) moveSpeed = kJumpMoveSpeed;
    } else {
        moveSpeed = kWalkSpeed;
        if (!grounded && isGrounded) {
            // Walked off an edge: no leftover jump velocity carries into the fall.
            JumpVector.y = 0;
            m_MoveDir.y = 0;
        }
    }
    isGrounded = grounded;
}

bool MobileFPS::rayUp(float length) const {
    return physics(*this).raycast(cameraTransform->transform().position(), kUp, length).has_value();
}

// Nobody stands up under a low ceiling, and nobody changes stance on a moving platform.
void MobileFPS::HoleCheck() {
    underHole = IsCrouched && rayUp(kStandClearance);
    CrouchButton->interactable = !underHole && !underPlatform;
}

// The button follows last step's ceiling; Space does not ask.
void MobileFPS::JumpCheck() {
    Jumpable = !IsCrouched && !wallUp;
    JumpButton->interactable = Jumpable;
    wallUp = !IsCrouched && rayUp(kJumpClearance);
}

void MobileFPS::Jump() {
    if (!characterController->isGrounded() || IsCrouched || Jumping) return;
    Jumping = true;
    jumpMoved_ = false;
    moveSpeed = kJumpMoveSpeed;
    JumpVector.y = JumpSpeed;
}

void MobileFPS::land() {
    Jumping = false;
    JumpVector.y = 0;
    m_MoveDir.y = 0;
}

// A jump's airtime counts slower, so an ordinary jump ends soft and only a long one loses the
// controls.
void MobileFPS::airBranch() {
    if (!IsFalling) FallTime = 0;
    IsFalling = true;
    FallTime += clock().deltaTime() * (Jumping ? kJumpAirtimeRate : 1.0f);

    if (FallTime <= kFallSoundAirtime) return;
    if (!Jumping || FallTime > kHurtingAirtime) FallSound->setActive(true);
    const bool longFall = Jumping ? FallTime > kJumpLongAirtime : FallTime > kHurtingAirtime;
    if (longFall) {
        showControls(false);
        movementJoystick->Reser();
        PlayerMovable = false;
    }
}

// Each band owns its upper boundary.
void MobileFPS::groundBranch() {
    FallSound->setActive(false);
    IsFalling = false;

    if (FallTime > kSoftAirtime && FallTime <= kHurtingAirtime) {
        FallTime = 0;
        Landing();
    } else if (FallTime > kHurtingAirtime && FallTime <= kDeadlyAirtime) {
        knockDown();
    } else if (FallTime > kDeadlyAirtime && DeadDamage) {
        part<InteractInventory>(*GameController, this).InventoryCheck();
        FallDied = true;
        world().log("FallDead");
        FallTime = 0;
        part<PlayerDead>(*GameController, this).PlayerDamaged = true;
        movementJoystick->Reser();
    }

    if (!Stucking && !landBad) {
        PlayerMovable = true;
        showControls(true);
    }
    IsFalling = false;
    FallTime = 0;
}

void MobileFPS::showControls(bool shown) {
    JumpButtonParent->setActive(shown);
    JoystickParent->setActive(shown);
    CrouchButtonParent->setActive(shown);
    InventoryParent->setActive(shown);
}

// A fall into water makes no sound unless the player jumped into it.
void MobileFPS::playSurfaceLanding() {
    Ref<Sound> clip;
    if (footstep->walkFloor)
        clip = LandingSound;
    else if (footstep->walkGrass)
        clip = GrassSound;
    else if (footstep->walkWater && Jumping)
        clip = WaterSound;
    if (clip) PlayerSound->playOneShot(clip);
}

void MobileFPS::Landing() {
    if (IsCrouched) return;
    playSurfaceLanding();
    part<Animation>(*CameraShakeAnim, this).play(clips::PlayerLand);
}

void MobileFPS::StartFall() {
    CameraAnim->stop(clips::Idle);
    CameraAnim->setSpeed(clips::PlayerFall, 1);
    CameraAnim->play(clips::PlayerFall);
    isAllowedToMove = false;
    OneShot(LandSound, kLandSoundVolume);

    IsCrouched = false;
    part<PlayerControl>(object(), this).StandUpNoAnim(false);

    JumpButtonParent->setActive(false);
    JoystickParent->setActive(false);
    CrouchDamage->setActive(false);
    InventoryParent->setActive(false);

    // With the life line used up the player stays down and the game over takes over.
    if (lifeLine() > LifeLineSystem::kUsedUp) start(Waiter());
}

Sequence MobileFPS::Waiter() {
    const Wait down = seconds(CameraAnim->length(clips::PlayerFall));
    co_await down;

    CameraAnim->setSpeed(clips::PlayerRise, 1);
    CameraAnim->play(clips::PlayerRise);
    part<PlayerControl>(object(), this).StandUpNoAnim(false);
    const Wait rising = seconds(CameraAnim->length(clips::PlayerRise));
    co_await rising;

    part<PlayerControl>(object(), this).StandUpNoAnim(false);
    landBad = false;
    isAllowedToMove = true;
    part<InteractInventory>(*GameController, this).CantInteract = false;
    JumpButtonParent->setActive(true);
    JoystickParent->setActive(true);
    CrouchDamage->setActive(true);
    InventoryParent->setActive(true);
    movementJoystick->Reser();
}

// A hurting landing and a stone from the slingshot floor the player alike.
void MobileFPS::knockDown() {
    if (isDifficulty(prefs(), Difficulty::Impossible))
        part<InteractInventory>(*GameController, this).InventoryCheck();
    part<PlayerControl>(object(), this).StandUpNoAnim(false);
    part<LifeLineSystem>(*GameController, this).FallDamage();
    StartFall();
    FallTime = 0;
    landBad = true;
    IsCrouched = false;
    movementJoystick->Reser();
}

void MobileFPS::PlayerWasShot() {
    knockDown();
    IsFalling = false;
    playSurfaceLanding();
}

// ---------------------------------------------------------------------------------------------
// Called by others.

void MobileFPS::InTrap(bool OffOn) {
    AbleToMove = OffOn;
    if (!OffOn) {
        part<PlayerControl>(object(), this).StandUpNoAnim(false);
    } else {
        Stucking = false;
        wasStucked = false;
    }
    JumpButtonParent->setActive(OffOn);
    JoystickParent->setActive(OffOn);
    CrouchButtonParent->setActive(OffOn);
}

void MobileFPS::Look(Object& target, float speed) {
    const vec3 body = transform().position();
    vec3 level = target.transform().position();
    level.y = body.y;
    const vec3 toward = level - body;
    if (glm::length(toward) > 1e-5f) {
        const quat facing = lookRotation(glm::normalize(toward));
        transform().setRotation(
            glm::slerp(transform().rotation(), facing, clamp01(clock().deltaTime() * speed)));
    }

    const vec3 sight = target.transform().position() - playerCamera->transform().position();
    if (glm::length(sight) > 1e-5f) {
        float pitch = quatToEuler(lookRotation(glm::normalize(sight))).x;
        if (pitch > 180) pitch -= 360;
        rotationX = pitch;
    }
}

void MobileFPS::OneShot(Ref<Sound> audio, float audioVolume) {
    if (audio) part<AudioSource>(*SoundEffects, this).playOneShot(audio, audioVolume);
}

float MobileFPS::lifeLine() const {
    return part<Image>(*HealthBar, this).fillAmount();
}

}  // namespace nl
