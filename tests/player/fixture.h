#pragma once
// A small house for the player's body: floors, a wall, a ramp, a ledge one storey high, a climb
// zone, water, grass, hiding zones and a loose box, with the body, its camera, its clips and the
// on-screen controls built as the game builds them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameflow/life_line_system.h"
#include "gameflow/player_dead.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "player/button_listeners.h"
#include "player/climb_trigger.h"
#include "player/fixed_touch_field.h"
#include "player/interact_inventory.h"
#include "player/joystick_holder.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "player/player_footstep.h"
#include "player/player_walking_water.h"
#include "player/push_rigid.h"
#include "player/safe_trigger.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl::test {

/// Counts the physics steps of the frame, to tell frames that had none.
class StepCounter : public Component {
public:
    int steps = 0;
    void onPhysicsStep() override { ++steps; }
};

// Places in the house, as the feet of a standing player.
inline constexpr vec3 kHallSpot{0, 0, -5};
inline constexpr vec3 kRampFoot{0, 0, 6};      // the ramp climbs from z 10 to 16.9, up to y 4
inline constexpr vec3 kLedgeEdge{-21, 6, -5};  // walking +x steps off a storey-high ledge
inline constexpr vec3 kGrassSpot{30, 0, -5};
inline constexpr vec3 kWaterSpot{5, 0, 5};
inline constexpr vec3 kClimbSpot{-8, 0, 5};
inline constexpr float kWallX = 10;  // the inner face of a wall from z -15 to 5
inline constexpr vec3 kLockerSpot{14, 0, -5}, kSafeSpot{14, 0, 0}, kCageSpot{14, 0, 5};
inline constexpr vec3 kLooseBox{-8, 0.5f, -8};
inline constexpr vec3 kFixedBox{-4, 0.5f, -8};

class PlayerFixture {
public:
    /// `before` sets stored preferences before the first frame.
    explicit PlayerFixture(const std::function<void(Preferences&)>& before = {});
    ~PlayerFixture();

private:
    // Clips, sounds and pictures; they outlive the world that uses them.
    std::vector<std::unique_ptr<Tracked>> owned_;

public:
    Preferences prefs;
    Clock::WallClock wallNow{};
    World world;

    Object* player = nullptr;
    MobileFPS* fps = nullptr;
    PlayerControl* control = nullptr;
    CharacterController* body = nullptr;
    Animation* stance = nullptr;
    Object* shake = nullptr;   // the camera holder's holder: playerLand
    Object* holder = nullptr;  // head bobs and footsteps
    Object* camera = nullptr;
    Animation* cameraAnim = nullptr;
    Animation* shakeAnim = nullptr;
    PlayerFootstep* feet = nullptr;
    StepCounter* counter = nullptr;

    JoystickHolder* stick = nullptr;
    FixedTouchField* look = nullptr;
    Button* jumpButton = nullptr;
    Button* crouchButton = nullptr;
    Image* crouchIcon = nullptr;
    Object *joystickGroup = nullptr, *jumpGroup = nullptr, *crouchGroup = nullptr, *inventoryGroup = nullptr,
           *crouchDamage = nullptr;
    Object* crouchControl = nullptr;  // inside the crouch group; hidden while the press settles
    Button* clickButton = nullptr;    // carries the double-click and long-press add-ons
    ButtonDoubleClickListener* doubleClick = nullptr;
    ButtonLongPressListener* longPress = nullptr;

    Object* gameController = nullptr;
    Image* lifeLine = nullptr;
    InteractInventory* inventory = nullptr;
    LifeLineSystem* lifeSystem = nullptr;
    PlayerDead* death = nullptr;

    RigidBody* looseBox = nullptr;
    RigidBody* fixedBox = nullptr;
    ClimbTrigger* climb = nullptr;
    PlayerWalkingWater* water = nullptr;
    AudioSource* splash = nullptr;
    SafeTrigger *locker = nullptr, *safeSpot = nullptr, *cage = nullptr;

    Ref<Sprite> crouchSprite, standSprite;
    Ref<Sound> landingSound, grassSound, waterSound, landThud, standSound, crouchSound, splashSound;

    // Time.
    void frame(float dt);
    /// Runs `seconds` of frames at `fps` frames a second.
    void run(float seconds, float fps = 60);

    /// Puts the standing player's feet at `feet`, facing `yaw` degrees, and lets him settle.
    void place(vec3 feet, float yaw = 0);
    vec3 feetPosition() const;

    // A person's hands.
    void fingerDown(int id, vec2 p);
    void fingerMove(int id, vec2 p);
    void fingerUp(int id, vec2 p);
    void key(const std::string& name, bool down);
    /// Presses and lifts a finger on a widget's centre over one frame each.
    void tap(const Component& widgetOrButton, int finger = 40);
    vec2 centreOf(const Component& c) const;
    /// The joystick base's centre plus `lean` (each in -1..1) of its half size.
    vec2 stickPoint(vec2 lean) const;

    /// Sounds started since the last call.
    std::vector<std::string> takeSounds();
    bool heard(const std::vector<std::string>& sounds, const Ref<Sound>& s) const;

private:
    template <class T, class... A>
    Ref<T> own(A&&... args) {
        auto p = std::make_unique<T>(std::forward<A>(args)...);
        Ref<T> r(p.get());
        owned_.push_back(std::move(p));
        return r;
    }
    void buildHouse();
    void buildPlayer();
    void buildControls();
    void buildGameController();
    std::vector<Ref<Sound>> soundSet(const std::string& stem, int count);
    Clip& clip(std::string name, float length, Clip::Wrap wrap = Clip::Wrap::Once);
};

}  // namespace nl::test
