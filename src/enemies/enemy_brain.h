#pragma once
// The one brain of the people who hunt the player. It keeps no state value: what it is doing is a
// set of flags and timers, advanced by its physics step. It patrols its waypoints, goes where it
// heard a noise and searches there, chases the player it sees and searches where it lost him, takes
// its break at one waypoint, opens the shut doors in its way and catches the player it reaches.
// Others talk to it only by writing its public flags (sight, hearing, hits, the catch lock) and by
// reading back the ones they need.
//
// What differs between the four is a values table and a few steps that the small class of each
// overrides: its break, its own way of being knocked out, what it does with its hands at a catch.

#include <array>
#include <cstdint>

#include "platform/navigation/navigation.h"
#include "platform/scene/sequence.h"
#include "platform/scene/world.h"
#include "shared/cast.h"
#include "shared/difficulty.h"

namespace nl {

class Animation;
class Collider;
class MobileFPS;
class HeadLook;
class PlayerDead;

/// The numbers in which the four differ.
struct EnemyValues {
    Enemy who;
    /// How many of the waypoints the patrol goes round.
    int patrolPoints;
    /// The die rolled for a new waypoint after a wait, a search or the watchdog.
    int patrolDie;
    /// The waypoint of the break (0 is the first), its clip and its length in seconds.
    int breakPoint;
    const char* breakClip;
    float breakLength;
    /// The dice after a break, after a mask stare that made the player drop what he held, after one
    /// that did not, and after a catch.
    int dieAfterBreak, dieAfterDrop, dieAfterStare, dieAfterCatch;
    /// What he walks in.
    const char* walkClip;
    /// What he stands in when he stops and has heard nothing.
    const char* standingClip;
    /// His walk plays at the chase speed times this while he chases or runs to a noise.
    float chaseClipShare;
    /// Agent speed at his first frame; below 0 keeps the scene's.
    float firstSpeed;
    ByDifficulty<float> chaseSpeed, maskLimit;
    /// The clips he falls to an arrow and to a dart.
    const char* arrowClip;
    const char* dartClip;
};

class EnemyBrain : public Component {
public:
    explicit EnemyBrain(const EnemyValues& values);
    const EnemyValues& values;

    // What the scene gives.
    /// The hub object: the look-and-use hub, the death director.
    Required<Object> gameController;
    Required<NavAgent> navComponent;
    /// Where he sees from: the start of the player distance; carries the sight and the voice, and is
    /// hidden during a break so that he neither sees nor speaks.
    Required<Object> eye;
    /// A point on the player: the end of the player distance, where the head looks.
    Required<Object> playerPos;
    /// Where he is going: a waypoint, the marker of a noise, or the player.
    Ref<Object> target;
    /// The player's body, the chase target. Named "Player", which the watchdog goes by.
    Required<Object> player;
    /// The "Player" object with the player's flags.
    Required<Object> Player;
    /// The others of the cast, by `Enemy`; his own place stays empty.
    std::array<Ref<EnemyBrain>, kEnemies> others;
    /// The body: its clips and the head's motor.
    Required<Object> animationHolder;
    /// The body left lying after a knock-out, pushed away from the player.
    Ref<Template> forceRagdoll;
    /// The patrol's waypoints; the break point is among them.
    std::array<Ref<Object>, 16> nav;
    /// The door ray goes along this one's forward axis, the turn-away ray along the other's.
    Required<Object> doorRay, RotateRay;
    /// Shown at a catch; the player's controls are hidden.
    Ref<Object> playerCaptureSound, CameraHand, AllUIsPlayer;
    /// Turned every late frame to face the player: the mask stare turns him this way.
    Ref<Object> SeePlayerRotate;
    /// Gone texts by difficulty level (Normal 0 .. Impossible 5; Practice shows none): the shot
    /// texts and the plain ones. A knock-out picks one by how he went down.
    std::array<Ref<Object>, 6> goneShotText, goneText;

    /// Agent speed and "Walk" clip speed on patrol.
    float walkSpeed = 2.3f, walkAnimSpeed = 1;
    /// The chase: agent speed (by difficulty at the first frame) and "Walk" clip speed.
    float morvasFollowSpeed = 3.8f, morvasAnimFollowSpeed = 3.8f / 6;
    /// He catches a player he sees nearer than this to his eye.
    float attackDistance = 2.5f;
    /// A catch plays its sequence only while this is set; the house always sets it.
    bool playerCaughtLastTime = true;

    // His state. Everything starts false or 0.
    /// Chasing: the destination is the player.
    bool isFollow = false;
    /// That one of the cast is killing the player, which holds this one still.
    std::array<bool, kEnemies> getPlayer{};
    /// The catch lock: the player is caught or dying.
    bool playerGetCaught = false;
    /// Arrived at the waypoint and waiting there.
    bool waypointStop = false;
    /// Written by his sight every frame.
    bool seePlayer = false;
    /// The lost-sight countdown runs.
    bool seePlayerTimer = false;
    /// He is the one who caught the player.
    bool attackingPlayer = false;
    /// The last patrol die, a whole number.
    float number = 0;
    /// From him to his target, and from his eye to the player, updated every physics step.
    float distanceWaypoint = 0, distance = 0;
    /// Seconds: the watchdog, the wait at a waypoint, since the player was last seen in a chase, the
    /// search, the stand before a shut door.
    float safeTimer = 0, timer = 0, timerSee = 0, timerSearch = 0, seeClosedDoorTimer = 0;
    /// Copies of the player's hiding flags: in a locker, in a safe place, in the cage.
    bool playerHiding = false, playerHidingNotTouch = false, playerBur = false;
    /// Armed to register the next arrival at a waypoint.
    bool waypointStart = false;
    /// The watchdog was reset once for the noise he is going to.
    bool resetSafeTimer = false;
    /// The agent moved at the last physics step.
    bool moving = false;
    /// Going to the marker of a noise he heard.
    bool hearObject = false;
    /// Knocked out: out of play until he comes back.
    bool ragdollSpawn = false;
    /// A chase has started and not yet been given up.
    bool huntPlayer = false;
    /// The standing clip was chosen since he last moved.
    bool stopWalk = false;
    /// The door ray sees a shut door.
    bool seeDoor = false;
    /// Standing still while he searches; a search runs.
    bool searching = false, startTimerSearch = false;
    bool hitByGun = false, hitByArrow = false, hitByDart = false;
    /// The player stands in his close trigger.
    bool gonnaSmack = false;
    /// The break: seconds left of it (Bob's CoffeeTimer, Buck's shitTimer, set by the scene for the
    /// first one), and whether he is on it (Bob drinking his coffee, Buck sitting).
    float breakTimer = 15;
    bool onBreak = false;
    /// The heading the turn-away has reached, degrees. Kept from one catch to the next.
    float rotateTimer = 0;
    /// The mask stare: how long he stands it (by difficulty), and how long he has.
    float seeWyvessaMaskToLong = 8, MaskTimer = 0;
    /// The player is near: within 4 of the eye, and until he is farther than 6.
    bool PlayerNear = false;
    /// The player holds the mask, as the registry saw it last frame.
    bool PlayerHavingMask = false;
    bool playerNear = false;

    // Steps.
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;
    /// The close trigger: a player standing unhidden in it draws him, even unseen.
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// Drops the noise markers and heads for the waypoint that `number` picks.
    virtual void newNav();
    /// One chase step towards the player.
    void followPlayer();
    /// Keeps `playerNear`.
    virtual void decisions();
    /// Keeps `PlayerNear`.
    void PlayerCheck();
    /// The turn-away while the player is held: away from the wall he faces, two degrees a step.
    void RotateWhenCaught();

    /// A new day: he forgets the player and the day before, and starts it whole. The day reset
    /// disables him before and enables him after, as the cast options say.
    virtual void newDay();
    /// Back from a knock-out, put at his spawn point by the respawn.
    virtual void spawned();

    /// No hit of any kind holds him.
    bool hit() const { return shotDown() || hitByArrow || hitByDart; }
    /// Down for good until he comes back: shot, or whatever else of his own lays him out.
    virtual bool shotDown() const { return hitByGun; }
    bool standing() const;
    Object* breakPoint() const { return nav[values.breakPoint].get(); }

protected:
    enum class KnockOut { Gun, Arrow, Poison };

    // The steps in which the four differ.
    /// He is on his break or has begun it.
    virtual bool breakTaken() const { return onBreak; }
    /// Where he sits or stands for his break.
    virtual void sitDown();
    /// His own part of a break's beginning, its natural end, and of putting it away at a new day or a
    /// respawn as well as at its end.
    virtual void breakBegun() {}
    virtual void breakOver() {}
    virtual void putBreakAway() {}
    /// Hits of his own beyond the three everyone takes (Bob's poison), and their countdowns.
    virtual void reactToOwnHits() {}
    virtual void countDownOwnHits() {}
    virtual void forgetOwnHits() {}
    /// The voice at the end of a search.
    virtual void sayAtSearchEnd();
    /// What his hands do at a catch before the blow, and the blow itself, timed.
    virtual void raiseWeapon() {}
    virtual Sequence strike() = 0;
    virtual const Template* ragdollFor(KnockOut how) const;

    void knockOut(KnockOut how);
    void rollDie(int sides);
    /// The patrol pair table: 1 or 2 gives the first waypoint, 3 or 4 the second...
    void pickWaypoint();
    void faceTowards(vec3 point);
    Animation& clips() const;
    MobileFPS& playerFlags() const;
    int level() const;
    float dt() const;
    /// That one of the cast is there and catching.
    bool othersAllCatching() const;

    // The physics step, in its order. A later one of the cast overrides those he does his own way.
    virtual void standUprightAndMeasure();
    virtual void holdStillWhileAnotherCatches();
    virtual void fallBackToFirstWaypoint();
    virtual void runWatchdog();
    virtual void reactToHits();
    virtual void pickMovingOrStandingClip();
    virtual void walkToTarget();
    virtual void beginBreak();
    virtual void countDownBreak();
    virtual void endBreak();
    virtual void waitAtWaypoint();
    virtual void watchForPlayer();
    virtual void keepChaseTime();
    virtual void giveUpLostChase();
    virtual void search();
    virtual void lookForDoors();
    virtual void openDoor(Object& door, const char* clip);
    virtual bool tryToCatch();
    virtual void goToNoise();

private:
    // The catch and the knock-outs.
    void catchPlayer();
    Sequence playerCaught();
    void raiseDeathRequest(PlayerDead& director) const;
    void knockOutByArrow(const char* clip);
    Sequence arrowed();
    Object* goneTextFor(KnockOut how) const;
    void setHeadLook(bool on);
    void stareDownMask(quat towardsPlayer);
    void standUpFromBreak();
    void wholeAgain();

    /// Counts new days and respawns, so that a sequence begun before one ends quietly after it.
    std::uint64_t life_ = 0;
    bool headOn_ = false;
};

}  // namespace nl
