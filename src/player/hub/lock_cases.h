#pragma once
// The look chain's cases for the locks that a thing in the hand opens, breaks or weighs down: the
// three padlocks of the ways out, the boards over the yard door and across the attic, the vault's
// valve lock, the cistern's hand wheel and its tank, the two scales that take a heavy thing, the
// cave's cog and lever, and the plank bridge on the broken landing. What the hand needs of them
// lives beside the hub on the game controller, in `Locks`.

#include <array>

#include "platform/scene/sequence.h"
#include "platform/scene/world.h"
#include "player/hub/look_chain.h"

namespace nl {

class Sound;
class BeetleAI;

class Locks : public Component {
public:
    /// The three lines of boards nailed across the attic, two boards to a line. A broken line's two
    /// fields hold the nothing object of the ways out, which no look ray meets.
    std::array<std::array<Ref<Object>, 2>, 3> PlankPart;
    /// The yard door behind its boards: once they are off, an ordinary shut room door.
    Ref<Object> BackYardDoor;

    /// The vault's valve lock, the two handles shown on its spindles and the door's two leaves.
    Ref<Object> ValveDoorLock, Valve1InPlace, Valve2InPlace, ValveDoorL, ValveDoorR;
    /// Both handles are on and the door is opening.
    bool Valved = false;

    /// The cistern: the hand wheel's socket and the wheel once set there; the standing water (its
    /// clip lowers it) and the tank's water (its clip raises it, and the float with it).
    Ref<Object> HandWheelPlace, HandWheelInPlace, Water, WaterTank;
    /// The tank's window, which says once what the tank lacks.
    Ref<Object> tankGlass;
    bool Needtofilled = false;

    /// The front door's scale: its pan, the cog or disc set on it, and the beam it lifts.
    Ref<Object> PlaceHeavyColliderDoor, CogInDoor, DiscOnDoor, BalkDoor;
    /// The workshop's wall scale, whose beam bars a shelf until something heavy weighs it down.
    Ref<Object> PlaceHeavyColliderElectric, CogOnElectric, DiscOnElectric, BalkElectric;

    /// The cave: the cog's socket and the cog in it, the lever, the two cogs it turns and the den's
    /// hatch they drop.
    Ref<Object> PlaceCogGrottaCollider, CogInPlaceGrotta, GrottaSpak, CogPlaced2, CogPlaced3, GrottaLucka;
    Ref<BeetleAI> beetle;

    /// The broken landing: where the plank goes across the gap, the plank once laid, and what the
    /// laying switches off.
    Ref<Object> PlacePlankTrigger_, PlankInPlace, PlankTrigger;
    /// He stands at the gap's edge, where a plank can be laid.
    bool StandInPlank = false;

    /// The valve lock and the den's hatch speak with their own voices, where they are.
    Ref<Sound> UnlockPadlock, BreakPlank, PlaceObjects, SpinHandWheel, PutHeavyThing, GetHeavyThing,
        usingSpak, PlacePlank, PlaceCog;

    /// The standing water takes this long to drain once the wheel turns.
    static constexpr float kDrainSeconds = 4.1f;
    // The scales' and the tank's clips.
    static constexpr const char* ScalerMain = "scalerMain";
    static constexpr const char* ScalerMainRemove = "scalerMainRemove";
    static constexpr const char* ScalerWall = "scalerWall";
    static constexpr const char* ScalerWallRemove = "scalerWallRemove";
    static constexpr const char* WaterSink = "waterSink";
    static constexpr const char* WaterInTank = "waterInTank";
    // The hand wheel cranked round on its spindle while the water runs; a valve handle given a turn
    // as it is seated, and both spun with the lock.
    static constexpr const char* WheelTurning = "wheelTurning";
    static constexpr const char* HandleSeated = "handleSeated";
    static constexpr const char* HandleTurning = "handleTurning";
    static constexpr const char* LitetKugg = "LitetKugg";
    static constexpr const char* StortKugg = "StortKugg";

    /// Once the lock has spun, the leaves swing open.
    Sequence ValveDoorOpening();
    /// Once the water has run off, the floor is dry floor.
    Sequence WaterDisappear();

    /// Plays one of the locks' sounds on the hub's voice.
    void play(const Ref<Sound>& clip) const;
};

/// The zone at the gap's edge on the broken landing: while he stands in it, the plank can be laid
/// and its green outline shows where.
class PlacePlankTrigger : public Component {
public:
    Ref<Locks> iv;
    Ref<Object> GreenOutline;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The float in the cistern's tank: whatever the night has laid on it rides up with it.
class TankFloat : public Component {
public:
    /// At the night's first physics step, once its set-up has chosen what lies where, the float
    /// takes hold of what lies on it.
    void onPhysicsStep() override;

private:
    bool holding_ = false;
};

}  // namespace nl

namespace nl::lockcases {

/// The padlocks of the front door, the roof door and the cellar door: each falls to its own key.
LookCase redPadlock();
LookCase bluePadlock();
LookCase greenPadlock();
/// The boards nailed over the yard door, and the three lines of boards across the attic.
LookCase yardDoorBoards();
LookCase plankBarrier();
/// The vault's valve lock, while it still wants a handle.
LookCase valveDoorLock();
/// The cistern: the hand wheel's socket, and the tank's glass while the wheel is missing.
LookCase handWheelPlace();
LookCase tankGlass();
/// The front door's scale and the workshop's wall scale, each taking the cog or the disc.
LookCase heavySocketDoor();
LookCase heavySocketWall();
/// Taking the cog or the disc back off either scale.
LookCase cogOffDoor();
LookCase discOffDoor();
LookCase cogOffWall();
LookCase discOffWall();
/// The cave: the cog's socket, the cog taken back, and the lever that drops the den's hatch.
LookCase caveCogPlace();
LookCase caveCogBack();
LookCase caveLever();
/// The gap on the broken landing, while he stands at its edge with the plank.
LookCase plankBridge();

/// Which line of the attic's boards a met board belongs to, or -1. The first line's second board
/// counts only while it still hangs nailed: once loose it is tested against the other lines alone.
int plankLine(const Locks& locks, const Object& met);

}  // namespace nl::lockcases
