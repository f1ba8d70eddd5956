#pragma once
// The look chain's cases for the house's own devices, and what the hand needs of them beside the
// hub on the game controller: the bells and the radio that call the cast, the props that move once,
// the coffee, the keyboard, the crate and the wall that break, the sensors and the rubbish chute.

#include <vector>

#include "platform/scene/sequence.h"
#include "platform/scene/world.h"
#include "player/hub/look_chain.h"

namespace nl {

class AudioSource;
class CCTVSystem;
class CoffeeCheck;
class Sound;

class HouseDevices : public Component {
public:
    /// The string of tins in the cellar, with its shake and its voice, and where its noise is left.
    Ref<Object> CanBellCellar;
    Ref<Object> CellarBellPos;
    /// The registry's noise template.
    Ref<Template> EnemyHearing;
    /// The microwave's front, and its running: a sound shown while it runs, whose first child calls
    /// the cast through a silent noise (its others are the lamp inside); and the plate that turns.
    Ref<Object> MicroTrigger, MicroSound, MicroPlate;
    bool MicroPlaying = false;

    /// The parlour's wireless.
    Ref<AudioSource> RadioSound;

    /// The yard's pole with its collar, and where the slam of its shutting is heard from.
    Ref<Object> ShamePole, PolePos;
    bool PoleOpen = false;

    /// Bob's mug and what shows the poison in it.
    Ref<Object> CupCoffee;
    Ref<CoffeeCheck> CoffeeScript;

    /// The keyboard at the monitors and the cameras it starts.
    Ref<Object> Keyboard;
    Ref<CCTVSystem> cctv;

    /// The terrace's crate, what is left of it once it is split, and where that lies.
    Ref<Object> BreakableBoxParent;
    Ref<Template> newBox;
    Ref<Object> boxSpawn;

    /// The rubbish chute: the mouth he steps into, the ride's noise, the camera that takes him down
    /// (its first child plays the ride) and where he comes out in the rubbish room.
    Ref<Object> SopLuckaCol, SopLuckaSound, CameraJumpHolder, PlayerSpawnPos;
    /// The whole touch overlay, the holder of the held things and the player's camera.
    Ref<Object> AllUI, HandObject;

    /// The brick wall: the spot the tool strikes, the shudder of a blow, the loose bricks that fall
    /// when it goes and the dust they raise.
    Ref<Object> BreakWallCollider, BreakAnimation, BrickFog;
    std::vector<Ref<Object>> AllBrickWalls;
    float BrickCounter = 0;

    /// What the hand's devices sound like, played where each stands.
    Ref<Sound> toaletSound, MoveLuckaGravel, FlyingMatta, OpenPole, ClosePole, PoisonCoffee, KeyboardSound,
        BreakBox, BrickHit, BrickFall;

    static constexpr float kBrickHits = 4;
    static constexpr float kDustSeconds = 10;

    /// Two seconds of running, then it stops and can be started again.
    Sequence MicroBack();
    /// Shows the dust for a while, then clears it.
    Sequence FogFromThings(Ref<Object> Fog, float HowLong);
    /// The crate split: its pieces where it stood, and the crate gone.
    void BreakingBox();
    /// The ride down the chute, from the hatch on the top floor to the heap in the rubbish room.
    Sequence PlayerJump();
    /// The wall held: a moment after the blow, he says so.
    Sequence TooStrong();
    /// Plays a sound once where a thing stands.
    void playAt(Object& where, const Ref<Sound>& sound, float volume = 1) const;
    /// The loose bricks fall: whatever took the wall away, a tool, a blast or a shot.
    void dropTheBricks();
    /// A blow the wall withstood, this one of them: a few of its bricks give.
    void loosenBricks(int blow);

    void onFrame() override;

private:
    bool bricksDown_ = false;
};
}  // namespace nl

namespace nl::devicecases {

/// The cellar's tin bell, while it is not still shaking: it rattles and calls Buck, and nobody else,
/// to where it hangs. It leaves every other noise standing.
LookCase cellarBell();
/// The microwave, while it is not running: it runs for two seconds and calls the cast, Grandpa too.
LookCase microwave();
/// The parlour's radio, while it is silent.
LookCase radio();
/// The one-time props: the toilet seat, the slab outside, the guest room's mattress.
LookCase toiletSeat();
LookCase outsideSlab();
LookCase mattress();
/// The yard's shame pole, while it is not swinging.
LookCase shamePole();
/// Bob's coffee cup, while it is not yet poisoned.
LookCase coffeeCup();
/// The CCTV room's keyboard, while the cameras are on.
LookCase keyboard();
/// The box on the terrace that breaks, once the pump handle is in place.
LookCase breakableBox();
/// The rubbish chute's mouth: he rides it down.
LookCase chute();
/// The brick wall in front of the cave's tunnel, while it is not still shaking from a blow.
LookCase brickWall();
/// A motion sensor, which the crowbar or the hammer breaks.
LookCase motionSensor();

}  // namespace nl::devicecases
