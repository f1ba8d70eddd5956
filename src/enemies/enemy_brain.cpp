#include "enemies/enemy_brain.h"

#include <string>

#include "enemies/enemies_sound.h"
#include "enemies/head_look.h"
#include "enemies/noise/furniture_control.h"
#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "player/mobile_fps.h"
#include "shared/doors.h"
#include "shared/names.h"

namespace nl {

namespace {

/// The agent's velocity is zero: squared, below the float just under 1e-10.
constexpr float kStandingSpeed2 = 9.9999994e-11f;
/// Stops this near the break point, and this near any other target.
constexpr float kBreakStop = 0.2f, kStop = 2;
/// The watchdog sends him on after this long without a chase, or the shorter while he stands.
constexpr float kWatchdog = 80, kWatchdogStanding = 40;
/// A waypoint counts as reached within 5; the next arrival counts only once he was farther than 3.
constexpr float kArrived = 5, kLeft = 3;
constexpr float kWaypointWait = 10;
constexpr float kLostSight = 14;
constexpr float kSearch = 8;
constexpr float kDoorRay = 3, kDoorWait = 1;
/// The nearness of the player to his eye, with room between so that it does not flicker.
constexpr float kNear = 4, kFar = 6;

/// Someone has been to look: the house may put back what the noise knocked over.
void tellTheHouse(Object* gameController) {
    if (auto* tidy = gameController ? gameController->get<FurnitureControl>() : nullptr)
        tidy->FoundGameObject = true;
}

}  // namespace

EnemyBrain::EnemyBrain(const EnemyValues& v) : values(v) {}

bool EnemyBrain::standing() const {
    const vec3 v = navComponent->velocity();
    return glm::dot(v, v) < kStandingSpeed2;
}

Animation& EnemyBrain::clips() const {
    Animation* a = animationHolder->getInChildren<Animation>(true);
    if (!a) fatalEmptyRef(typeid(Animation), this);
    return *a;
}

MobileFPS& EnemyBrain::playerFlags() const {
    MobileFPS* m = Player->get<MobileFPS>();
    if (!m) fatalEmptyRef(typeid(MobileFPS), this);
    return *m;
}

int EnemyBrain::level() const {
    return difficultyLevel(prefs());
}

float EnemyBrain::dt() const {
    return clock().deltaTime();
}

bool EnemyBrain::othersAllCatching() const {
    for (Enemy e : kCast)
        if (e != values.who && !getPlayer[index(e)]) return false;
    return true;
}

void EnemyBrain::rollDie(int sides) {
    number = static_cast<float>(random().range(1, sides + 1));
}

void EnemyBrain::pickWaypoint() {
    const int n = static_cast<int>(number);
    if (static_cast<float>(n) != number || n < 1 || n > 2 * values.patrolPoints) return;
    target = nav[static_cast<std::size_t>((n - 1) / 2)];
}

void EnemyBrain::faceTowards(vec3 point) {
    vec3 way = point - transform().position();
    way.y = 0;
    if (glm::dot(way, way) > 1e-8f) transform().setRotation(lookRotation(glm::normalize(way)));
}

// ---- The first frame ----

void EnemyBrain::onFirstFrame() {
    if (auto* head = animationHolder->getInChildren<HeadLook>(true)) head->target = playerPos.get();
    setHeadLook(false);
    target = nav[0];
    gonnaSmack = false;
    hitByGun = false;
    rollDie(values.patrolDie);
    pickWaypoint();
    if (values.firstSpeed >= 0) navComponent->speed = values.firstSpeed;
    // A level outside the table keeps the scene's chase speed, and still sets the clip's from it.
    morvasFollowSpeed = values.chaseSpeed.at(level(), morvasFollowSpeed);
    seeWyvessaMaskToLong = values.maskLimit.at(level(), seeWyvessaMaskToLong);
    morvasAnimFollowSpeed = morvasFollowSpeed * values.chaseClipShare;
}

// ---- The physics step ----

void EnemyBrain::onPhysicsStep() {
    standUprightAndMeasure();
    holdStillWhileAnotherCatches();
    if (!playerGetCaught) {
        fallBackToFirstWaypoint();
        runWatchdog();
        reactToHits();
        pickMovingOrStandingClip();
        walkToTarget();
        countDownBreak();
        countDownOwnHits();
        waitAtWaypoint();
        watchForPlayer();
        keepChaseTime();
        giveUpLostChase();
        search();
        if (!isDifficulty(prefs(), Difficulty::Practice)) lookForDoors();
    }
    // Held, by his catch or another's, he only turns from the wall.
    if (tryToCatch()) return;
    if (hit()) return;
    if (isFollow) followPlayer();
    goToNoise();
    decisions();
    PlayerCheck();
}

void EnemyBrain::standUprightAndMeasure() {
    if (hit()) return;
    quat q = transform().rotation();
    q.x = 0;
    transform().setRotation(q);
    if (target) distanceWaypoint = glm::distance(transform().position(), target->transform().position());
    distance = glm::distance(eye->transform().position(), playerPos->transform().position());
}

void EnemyBrain::holdStillWhileAnotherCatches() {
    for (Enemy e : kCast)
        if (e != values.who && getPlayer[index(e)]) {
            navComponent->speed = 0;
            clips().crossFade(cast::clips::Idle);
            return;
        }
}

void EnemyBrain::fallBackToFirstWaypoint() {
    if (!hit() && !target) target = nav[0];
}

void EnemyBrain::runWatchdog() {
    if (isFollow || hit()) return;
    safeTimer += dt();
    if (safeTimer < kWatchdog && (safeTimer < kWatchdogStanding || moving)) return;
    safeTimer = 0;
    // The mask stare holds him on the player; that is progress of a kind.
    if (target && target->name() == names::Player) return;
    hearObject = false;
    navComponent->stoppingDistance = kStop;
    rollDie(values.patrolDie);
    newNav();
}

void EnemyBrain::reactToHits() {
    if (hitByGun && !ragdollSpawn) {
        ragdollSpawn = true;
        navComponent->speed = 0;
        knockOut(KnockOut::Gun);
        huntPlayer = false;
    }
    reactToOwnHits();
    if (hitByArrow) knockOutByArrow(values.arrowClip);
    if (hitByDart) knockOutByArrow(values.dartClip);
}

void EnemyBrain::pickMovingOrStandingClip() {
    if (hit()) return;
    if (standing()) {
        moving = false;
        if (stopWalk) return;
        stopWalk = true;
        if (!attackingPlayer && !huntPlayer)
            clips().crossFade(hearObject ? cast::clips::Look : values.standingClip);
        return;
    }
    moving = true;
    stopWalk = false;
    if (isFollow) {
        if (!seePlayer) return;
        clips().crossFade(values.walkClip);
        clips().setSpeed(values.walkClip, morvasAnimFollowSpeed);
        navComponent->stoppingDistance = kStop;
    } else if (!seeDoor) {
        clips().crossFade(values.walkClip);
        clips().setSpeed(values.walkClip, walkAnimSpeed);
        navComponent->speed = walkSpeed;
    }
}

void EnemyBrain::walkToTarget() {
    if (!target || hit()) return;
    const bool toBreak = target == breakPoint();
    navComponent->stoppingDistance = toBreak ? kBreakStop : kStop;
    navComponent->setDestination(target->transform().position());
    if (seePlayer || isFollow || searching) return;

    const NavAgent& agent = *navComponent;
    const vec3 v = agent.velocity();
    const bool arrived = !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance &&
                         (!agent.hasPath() || glm::dot(v, v) == 0);
    if (arrived && toBreak && !breakTaken()) beginBreak();

    // A waypoint counts as reached before he stops at it.
    if (distanceWaypoint < kArrived) {
        if (waypointStart && !waypointStop) {
            timer = 0;
            waypointStop = true;
            waypointStart = false;
            if (target->name() == cast::markerName(values.who)) {
                searching = true;
                startTimerSearch = true;
                tellTheHouse(gameController.get());
            }
        }
    } else if (distanceWaypoint > kLeft && !waypointStop) {
        waypointStart = true;
    }
}

void EnemyBrain::beginBreak() {
    safeTimer = 0;
    sitDown();
    onBreak = true;
    eye->setActive(false);
    clips().crossFade(values.breakClip);
    navComponent->setStopped(true);
    breakBegun();
}

void EnemyBrain::sitDown() {
    transform().setPosition(breakPoint()->transform().position());
}

void EnemyBrain::countDownBreak() {
    if (onBreak) breakTimer = shotDown() ? values.breakLength : breakTimer - dt();
    // Run down, on the break or off it, the break ends: a first one set to 0 ends at once.
    if (breakTimer <= 0) endBreak();
}

void EnemyBrain::endBreak() {
    breakTimer = values.breakLength;
    onBreak = false;
    hearObject = false;
    transform().setPosition(breakPoint()->transform().position());
    putBreakAway();
    eye->setActive(true);
    navComponent->setStopped(false);
    clips().crossFade(values.walkClip);
    rollDie(values.dieAfterBreak);
    breakOver();
    newNav();
}

void EnemyBrain::waitAtWaypoint() {
    if (!waypointStop || hit() || startTimerSearch) return;
    timer += dt();
    if (timer < kWaypointWait) return;
    waypointStart = true;
    waypointStop = false;
    timer = 0;
    navComponent->stoppingDistance = kStop;
    if (isFollow) return;
    rollDie(values.patrolDie);
    newNav();
}

void EnemyBrain::watchForPlayer() {
    if (!seePlayer || hit()) return;
    hearObject = false;
    timerSee = 0;
    safeTimer = 0;
    if (huntPlayer) return;
    huntPlayer = true;
    if (isFollow) return;
    isFollow = true;
    followPlayer();
}

void EnemyBrain::keepChaseTime() {
    if (!isFollow || hit()) return;
    if (seePlayer) {
        timerSee = 0;
        seePlayerTimer = false;
        safeTimer = 0;
    } else {
        seePlayerTimer = true;
    }
}

void EnemyBrain::giveUpLostChase() {
    if (!seePlayerTimer || hit()) return;
    timerSee += dt();
    if (timerSee < kLostSight) return;
    huntPlayer = false;
    isFollow = false;
    seePlayerTimer = false;
    navComponent->setStopped(false);
    safeTimer = 0;
    timerSee = 0;
    // He searches where he lost the player.
    startTimerSearch = true;
    searching = true;
}

void EnemyBrain::search() {
    if (!startTimerSearch || playerGetCaught || othersAllCatching() || hit()) {
        if (moving) timerSearch = 0;
        return;
    }
    if (searching) {
        navComponent->speed = 0;
        if (standing()) clips().crossFade(cast::clips::Look);
    }
    timerSearch += dt();
    if (timerSearch < kSearch) return;
    clips().crossFade(standing() ? cast::clips::Idle : values.walkClip);
    clips().setSpeed(values.walkClip, walkAnimSpeed);
    hearObject = false;
    if (isFollow) return;
    navComponent->setStopped(false);
    searching = false;
    startTimerSearch = false;
    timerSearch = 0;
    if (!seeDoor) navComponent->speed = walkSpeed;
    rollDie(values.patrolDie);
    newNav();
    sayAtSearchEnd();
}

void EnemyBrain::sayAtSearchEnd() {
    if (auto* voice = eye->get<EnemiesSound>()) voice->startSound();
}

// A shut door in his way: he stands a second before it, opens it and walks on. One he sees the
// player through he opens without stopping. A locker he opens only for a player hiding in one
// whom he has lost sight of; with any other player it holds his lost-sight countdown.
void EnemyBrain::lookForDoors() {
    const Transform& ray = doorRay->transform();
    auto met = physics(*this).raycast(ray.position(), ray.forward(), kDoorRay);
    if (!met || hit()) return;
    Object& door = met->object();
    using doors::Kind;
    for (Kind k : {Kind::Inner, Kind::RubbishRoom, Kind::Grate})
        if (door.compareTag(doors::model(k).closedTag)) return openDoor(door, doors::model(k).openClip);
    if (door.compareTag(doors::model(Kind::Locker).closedTag)) {
        seeDoor = true;
        if (!isFollow || seePlayer) return;
        if (playerHiding) {
            Animation* a = door.get<Animation>();
            openDoor(door, a ? a->defaultClip.c_str() : doors::model(Kind::Locker).openClip);
            seePlayerTimer = true;
        } else {
            timerSee = 0;
            seePlayerTimer = false;
            safeTimer = 0;
        }
        return;
    }
    seeDoor = false;
    if (!shotDown() && moving) clips().crossFade(values.walkClip);
}

void EnemyBrain::openDoor(Object& door, const char* clip) {
    seeDoor = true;
    if (!seePlayer) navComponent->speed = 0;
    seeClosedDoorTimer += dt();
    if (standing()) clips().crossFade(cast::clips::Idle);
    if (seeClosedDoorTimer < kDoorWait) return;
    if (auto* a = door.get<Animation>()) a->play(clip);
    navComponent->speed = isFollow ? morvasFollowSpeed : walkSpeed;
    clips().crossFade(standing() ? cast::clips::Idle : values.walkClip);
    clips().setSpeed(values.walkClip, isFollow ? morvasAnimFollowSpeed : walkAnimSpeed);
    seeClosedDoorTimer = 0;
}

bool EnemyBrain::tryToCatch() {
    const MobileFPS& body = playerFlags();
    if (distance < attackDistance && seePlayer && !shotDown() && !body.HidingSafePlace && !playerGetCaught &&
        !hitByArrow && !hitByDart && !body.landBad)
        catchPlayer();
    if (!playerGetCaught) return false;
    if (!hit()) RotateWhenCaught();
    return playerGetCaught;
}

void EnemyBrain::goToNoise() {
    if (!hearObject || seePlayer || isFollow) return;
    if (Object* marker = world().find(cast::markerName(values.who))) target = marker;
    if (!seeDoor) navComponent->speed = morvasFollowSpeed;
    clips().setSpeed(values.walkClip, morvasAnimFollowSpeed);
    if (resetSafeTimer) return;
    safeTimer = 0;
    resetSafeTimer = true;
}

// ---- Operations ----

void EnemyBrain::newNav() {
    if (hit()) return;
    if (!hearObject) {
        for (Object* marker : world().findAllWithTag(cast::markerTag(values.who))) world().destroy(*marker);
        tellTheHouse(gameController.get());
    }
    clips().setSpeed(values.walkClip, walkAnimSpeed);
    // The old target still: the new one is walked to from the next step.
    if (target) navComponent->setDestination(target->transform().position());
    navComponent->speed = walkSpeed;
    timerSearch = 0;
    timer = 0;
    safeTimer = 0;
    pickWaypoint();
}

void EnemyBrain::followPlayer() {
    if (hit() || onBreak) return;
    if (!seeDoor) navComponent->speed = morvasFollowSpeed;
    navComponent->stoppingDistance = kStop;
    clips().crossFade(standing() ? cast::clips::Idle : values.walkClip);
    clips().setSpeed(values.walkClip, morvasAnimFollowSpeed);
    target = player;
    searching = false;
    timerSearch = 0;
    startTimerSearch = false;
}

void EnemyBrain::decisions() {
    if (hit()) return;
    if (isFollow) {
        if (distance < kNear) playerNear = true;
        if (distance > kFar) playerNear = false;
    } else if (distance > kFar && target != player.get() && !gonnaSmack) {
        playerNear = false;
    }
}

void EnemyBrain::PlayerCheck() {
    if (distance < kNear) PlayerNear = true;
    if (distance > kFar) PlayerNear = false;
}

// ---- A new day, and back from a knock-out ----

void EnemyBrain::newDay() {
    playerGetCaught = attackingPlayer = huntPlayer = isFollow = seePlayer = false;
    resetSafeTimer = moving = gonnaSmack = seePlayerTimer = hearObject = false;
    getPlayer.fill(false);
    // The first step of the day picks a new waypoint.
    timer = 20;
    waypointStop = true;
    standUpFromBreak();
    wholeAgain();
}

void EnemyBrain::spawned() {
    isFollow = huntPlayer = hearObject = searching = startTimerSearch = resetSafeTimer = false;
    seePlayer = waypointStop = false;
    getPlayer.fill(false);
    timerSearch = 0;
    standUpFromBreak();
    wholeAgain();
    navComponent->setStopped(false);
    navComponent->speed = morvasFollowSpeed;
    clips().setSpeed(values.walkClip, walkAnimSpeed);
}

// A break cut short by a new day or a respawn: he is off it, sees and speaks again, has put down
// what he had in his hands, and is bound elsewhere, as after a break that ran its time.
void EnemyBrain::standUpFromBreak() {
    const bool wasOn = onBreak;
    onBreak = false;
    breakTimer = values.breakLength;
    eye->setActive(true);
    putBreakAway();
    navComponent->setStopped(false);
    if (!wasOn) return;
    clips().crossFade(cast::clips::Idle);
    rollDie(values.dieAfterBreak);
    pickWaypoint();
}

// Whatever hit him last, he starts again visible, unhit, with no knock-out still to come.
void EnemyBrain::wholeAgain() {
    ++life_;
    hitByGun = hitByArrow = hitByDart = false;
    ragdollSpawn = false;
    forgetOwnHits();
    animationHolder->setActive(true);
}

}  // namespace nl
