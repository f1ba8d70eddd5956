#pragma once
// The player's first-person body: walks with the stick, turns with the look field, jumps, times
// every fall and turns the landing into a soft landing, a knock-down or a deadly fall. It also holds
// the player flags that the enemies, the traps and the death director read and write.

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/scene/sequence.h"
#include "platform/ui/ui.h"
#include "player/fixed_touch_field.h"
#include "player/joystick_holder.h"
#include "player/player_footstep.h"
#include "shared/names.h"

namespace nl {

class MobileFPS : public Component {
public:
    Required<JoystickHolder> movementJoystick;
    /// The camera; its local rotation carries the pitch, its parent's axes the walking directions.
    Required<Object> playerCamera;
    Required<CharacterController> characterController;
    /// Pitch limits of the touch look, degrees.
    float maxXRotation = 80, minXRotation = -80;
    /// Walking speed, units/s; every physics step sets it.
    float moveSpeed = kWalkSpeed;
    /// Upward speed a jump gives, units/s.
    float JumpSpeed = 16;
    /// The camera holder's clips: idle, the three head bobs, the knock-down fall and rise.
    Required<Animation> CameraAnim;
    bool IsCrouched = false;
    /// Centre and radius of the ground sphere.
    Required<Object> groundCheck;
    float groundCheckR = 0.4f;
    /// The object whose image is the life line.
    Required<Object> HealthBar;
    /// Airtime of the current fall, seconds; counts slower during a jump.
    float FallTime = 0;
    bool IsFalling = false;
    /// A knock-down is in progress.
    bool landBad = false;
    /// The hub: look-and-use, life line, death director.
    Required<Object> GameController;
    Required<Object> SoundEffects;
    /// The knock-down thud.
    Ref<Sound> LandSound;
    // The four groups of on-screen controls.
    Required<Object> JoystickParent, CrouchButtonParent, InventoryParent, JumpButtonParent;
    /// Stands in for the crouch group during a knock-down.
    Required<Object> CrouchDamage;
    bool Jumpable = false;
    Required<Button> JumpButton, CrouchButton;
    /// The stick leans and the player walks.
    bool isWalking = false;
    /// Falls of more than kDeadlyAirtime kill.
    bool DeadDamage = true;
    /// Crouched under a ceiling too low to stand.
    bool underHole = false;
    // Hiding places, kept by the hiding zones.
    bool HidingLocker = false, HidingSafePlace = false, InBur = false;
    /// A bear trap holds the player.
    bool Stucking = false;
    bool wasStucked = false;
    /// The trap has been taken off.
    bool destroyedTrap = false;
    /// On a moving platform.
    bool underPlatform = false;
    Required<AudioSource> PlayerSound;
    Ref<Sound> LandingSound, WaterSound, GrassSound;
    /// Plays "playerLand".
    Required<Object> CameraShakeAnim;
    Required<PlayerFootstep> footstep;
    /// x strafe, z forward of the last movement step.
    vec3 m_MoveDir{0};
    /// Jump velocity, pulled down by gravity while in the air.
    vec3 JumpVector{0};
    /// How many times gravity pulls on the jump.
    float JumpForce = 4;
    /// Walking and looking allowed.
    bool isAllowedToMove = true;
    /// Switched on during a long fall.
    Required<Object> FallSound;
    vec2 swipeDelta{0};
    /// Camera pitch, degrees; positive looks down.
    float rotationX = 0;
    vec2 inputVector{0};
    /// Origin of the head-clearance rays; the camera of the desk mouse look.
    Required<Object> cameraTransform;
    Required<FixedTouchField> _FixedTouchField;
    /// False while a trap holds.
    bool AbleToMove = true;
    /// This frame's yaw and pitch change, degrees.
    float Xrotate = 0, Yrotate = 0;
    LayerMask groundCheckMasks = layerBit(layers::Default) | layerBit(layers::Noisy);
    /// Sinking speed while off the ground, units/s.
    float FallSpeed = 9.81f;
    /// The controller's grounded state at the last physics step.
    bool isGrounded = false;
    /// What the ground sphere felt this frame. Only the controller decides a landing.
    bool groundNear = false;
    bool FallDied = false;
    /// The pause panel is open.
    bool IsMenu = false;
    bool Jumping = false;
    /// Walking moves the body (not during a long fall).
    bool PlayerMovable = true;
    /// On a desk, the mouse turns the view as well.
    bool PCTest = false;
    bool Mirrored = false;
    /// A ceiling too low to jump under.
    bool wallUp = false;

    static constexpr float kWalkSpeed = 7.5f;
    static constexpr float kJumpMoveSpeed = 10.5f;
    static constexpr float kCrouchSpeedShare = 0.35f;
    /// Airtime bands, seconds. A boundary belongs to the band below it.
    static constexpr float kSoftAirtime = 0.18f;
    static constexpr float kHurtingAirtime = 0.42f;
    static constexpr float kDeadlyAirtime = 0.8f;
    /// A jump's airtime counts at this rate.
    static constexpr float kJumpAirtimeRate = 0.65f;
    /// Counted airtime after which a jump loses the controls.
    static constexpr float kJumpLongAirtime = 0.72f;
    static constexpr float kFallSoundAirtime = 0.15f;
    /// Clearance above the camera needed to stand up, and to jump.
    static constexpr float kStandClearance = 2.0f;
    static constexpr float kJumpClearance = 0.7f;

    void Jump();
    /// false holds the player in a trap, true lets go.
    void InTrap(bool OffOn);
    /// Knocked down by a slingshot stone.
    void PlayerWasShot();
    /// Turns the body and the view towards the target, by frame time x speed.
    void Look(Object& target, float speed);
    void ResetRotation() { rotationX = 0; }
    void OneShot(Ref<Sound> audio, float audioVolume);

    /// The head-bob clip that goes with a life line.
    static const char* headBobFor(float lifeLine);

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    // Per frame.
    void HandlePlayerMovement();
    void HandleFell();
    void SetAnimationSpeed();
    void GetTouchRotation();
    void MouseLook();
    void holdStillAndIdle();
    void applyTrapLock();
    void feelGround();
    void latchJumpKey();

    // Per physics step.
    void HoleCheck();
    void JumpCheck();
    void airBranch();
    void groundBranch();
    void land();
    void Landing();
    void StartFall();
    void knockDown();
    Sequence Waiter();

    void showControls(bool shown);
    void playSurfaceLanding();
    float lifeLine() const;
    bool rayUp(float length) const;

    bool jumpKeyLatched_ = false;
    std::uint64_t jumpKeyFrame_ = ~std::uint64_t{0};
    /// The body has moved since the jump began, so a grounded step now means it came down.
    bool jumpMoved_ = false;
};

}  // namespace nl
