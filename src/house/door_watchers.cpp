/*
 * Turns clip playback into door state. A door with an open flag compares it each frame with the
 * clip now playing, so a motion is handled once, on the frame the flag flips; a sequence then
 * waits out the swing and settles the door. Room doors and closets share DoorWatcher, whose
 * trigger callbacks remember the player's collider for the start and end of a motion. The grates,
 * the electric door and the bookcase look up their own components instead, and the last two switch
 * the player's collisions in the physics step, when the state changes.
 */
#include "house/door_watchers.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "shared/difficulty.h"
#include "shared/doors.h"
#include "shared/names.h"

namespace nl {

namespace {

constexpr float kInnerDoorSwing = 0.6f;  // seconds from the latch to the stop, either way
constexpr float kRattleQuiet = 1.0f;

const doors::Model& innerDoor = doors::model(doors::Kind::Inner);
const doors::Model& grate = doors::model(doors::Kind::Grate);
const doors::Model& electric = doors::model(doors::Kind::Electric);

}  // namespace

// --- What every watcher shares --------------------------------------------------------------------

Animation& DoorWatcher::clips() const {
    // Looked up on first use and kept for later calls. The result is dereferenced unchecked, so
    // the door must carry an Animation.
    if (!clips_) clips_ = get<Animation>();
    return *clips_;
}

bool DoorWatcher::atRest() const {
    return !clips().isPlaying();
}

void DoorWatcher::sound(const Ref<Sound>& clip) const {
    if (auto* source = get<AudioSource>()) source->playOneShot(clip);
}

// The door's own triggers are left out, so reach detection goes on while the leaf lets somebody
// through; `other` is skipped too if it sits on this door.
void DoorWatcher::passThrough(Collider& other, bool through) const {
    for (Collider* own : object().getAll<Collider>())
        if (!own->isTrigger() && own != &other) physics(*this).ignoreCollision(*own, other, through);
}

void DoorWatcher::clearThePlayer() const {
    if (Collider* player = playerInReach_.get()) passThrough(*player, true);
}

// Nothing changes while a motion or any clip is still running, so he stays free of a leaf that has
// started to move again.
void DoorWatcher::settleForThePlayer() const {
    Collider* player = playerInReach_.get();
    if (!player || moving() || clips().isPlaying()) return;
    // Made solid round a body standing in it, the leaf would shove him out, perhaps through a wall;
    // he stays free of it until he steps out and in again.
    const vec3 feet = player->object().transform().position();
    // A character controller gives its own size; any other collider counts as a body of radius 0.5
    // and height 2.
    const auto* capsule = dynamic_cast<const CharacterController*>(player);
    const float radius = capsule ? capsule->radius() : 0.5f, height = capsule ? capsule->height() : 2;
    for (Collider* own : object().getAll<Collider>()) {
        if (own->isTrigger()) continue;
        // Tests points up the body one radius apart, from a radius above the feet to a radius
        // below the top: 0.5, 1 and 1.5 for radius 0.5 and height 2. The 1e-3 keeps rounding from
        // dropping the last one.
        for (float up = radius; up <= height - radius + 1e-3f; up += radius) {
            const vec3 p = feet + kUp * up;
            // One point too near the leaf is enough to leave him free of it; with radius 0.5 the
            // limit is 0.55.
            if (glm::distance(own->closestPoint(p), p) < radius + 0.05f) return;
        }
    }
    passThrough(*player, false);
}

// Only a solid collider of the player is remembered, because settling later makes that one solid
// to the leaf again. Others who enter during a motion keep the collision setting they had.
void DoorWatcher::onTriggerEnter(Collider& other) {
    const bool player = other.object().compareTag(tags::Player);
    if (player && !other.isTrigger()) playerInReach_ = &other;
    if (!moving())
        passThrough(other, false);
    else if (player)
        passThrough(other, true);
}

// Forgets the player but leaves the collision pairs alone; his next entry sets them afresh.
void DoorWatcher::onTriggerExit(Collider& other) {
    if (playerInReach_ == &other) playerInReach_.reset();
}

void DoorWatcher::setCarving(NavObstacle* obstacle, bool carve) {
    if (obstacle) obstacle->carve = carve;
}

// A world without preferences counts as not being on Practice.
bool DoorWatcher::onPractice() const {
    return world().hasPrefs() && isDifficulty(prefs(), Difficulty::Practice);
}

// --- Room doors -----------------------------------------------------------------------------------

void OpenCloseDoors::onCreate() {
    Innerdoor = get<NavObstacle>();
}

void OpenCloseDoors::onFirstFrame() {
    if (!onPractice()) return;
    obs = get<NavObstacle>();
    if (obs) obs->setEnabled(false);
}

void OpenCloseDoors::onFrame() {
    if (atRest()) return;
    Animation& a = clips();
    // The clip plays for many frames, but DoorOpen flips on the first, so the sound and the timer
    // start once per opening.
    if (!DoorOpen && a.isPlaying(innerDoor.openClip)) {
        // The tag must be read before it is cleared below: it alone tells a door being unlocked
        // from an ordinary opening.
        sound(object().compareTag(doors::InnerLockedTag) ? doorUnLockedLjud : doorOpen);
        DoorOpen = DoorMoving = true;
        object().setTag(tags::Untagged);
        // The cut stays while the door stands open; only timerDoorclosed takes it back.
        setCarving(Innerdoor.get(), true);
        clearThePlayer();
        start(timerDooropen());
    }
    if (DoorOpen && a.isPlaying(innerDoor.closeClip)) {
        sound(doorClose);
        DoorOpen = false;
        DoorMoving = true;
        object().setTag(tags::Untagged);
        clearThePlayer();
        start(timerDoorclosed());
    }
    // A rattle leaves DoorOpen and the tag alone. doorLocked holds back repeats for a second,
    // after which a clip still playing would sound again.
    if (!DoorOpen && a.isPlaying(doors::InnerLockedClip) && !doorLocked) {
        doorLocked = true;
        sound(doorLockedLjud);
        start(timerDoorlocked());
    }
}

// Waits the fixed 0.6 seconds, not the clip's length. The tag comes back and DoorMoving drops
// before settling, which refuses to act while the door counts as moving.
Sequence OpenCloseDoors::timerDooropen() {
    co_await seconds(kInnerDoorSwing);
    object().setTag(innerDoor.openTag);
    DoorMoving = false;
    settleForThePlayer();
}

Sequence OpenCloseDoors::timerDoorclosed() {
    co_await seconds(kInnerDoorSwing);
    object().setTag(innerDoor.closedTag);
    setCarving(Innerdoor.get(), false);
    DoorMoving = false;
    doorLocked = false;
    settleForThePlayer();
}

Sequence OpenCloseDoors::timerDoorlocked() {
    co_await seconds(kRattleQuiet);
    doorLocked = false;
}

// --- Closets, cupboards, drawers and lockers --------------------------------------------------------

void ClosetSystem::onCreate() {
    obs = get<NavObstacle>();
    if (obs && onPractice()) obs->setEnabled(false);
}

void ClosetSystem::onFrame() {
    if (atRest()) return;
    Animation& a = clips();
    // Works like the room doors, except that the clip names and tags are fields and the wait is
    // the clip's own length.
    if (!Opened && a.isPlaying(OpenAnimation)) {
        sound(OpenSound);
        Opened = isMoving = true;
        object().setTag(tags::Untagged);
        setCarving(obs.get(), true);
        clearThePlayer();
        start(waitCloseOpen(openTag, a.length(OpenAnimation)));
    }
    if (!Opened) return;
    if (a.isPlaying(CloseAnimation)) {
        sound(CloseSound);
        Opened = false;
        isMoving = true;
        object().setTag(tags::Untagged);
        clearThePlayer();
        start(waitCloseOpen(closeTag, a.length(CloseAnimation)));
    }
}

// The tag is taken by value, so the sequence holds its own copy across the wait.
Sequence ClosetSystem::waitCloseOpen(std::string tagafter, float howlong) {
    co_await seconds(howlong);
    object().setTag(tagafter);
    // Serves both directions: the cut made at opening ends with the opening's wait, so unlike a
    // room door, a closet standing open keeps none.
    if (obs && obs->carve) obs->carve = false;
    isMoving = false;
    settleForThePlayer();
}

// --- Grates ---------------------------------------------------------------------------------------

void GallerDoor::onFirstFrame() {
    if (world().hasPrefs() && isDifficulty(prefs(), Difficulty::Practice)) nav->setEnabled(false);
}

void GallerDoor::onFrame() {
    Animation& a = *get<Animation>();
    // The collisions are not touched here, so an opening grate stays solid to the player.
    if (!DoorOpen && a.isPlaying(grate.openClip)) {
        get<AudioSource>()->playOneShot(MoveSound);
        DoorOpen = true;
        object().setTag(tags::Untagged);
        nav->carve = true;
        start(opening());
    }
    if (!DoorOpen) return;
    if (a.isPlaying(grate.closeClip)) {
        get<AudioSource>()->playOneShot(MoveSound);
        DoorOpen = false;
        object().setTag(tags::Untagged);
        start(closing());
    }
}

Sequence GallerDoor::opening() {
    co_await seconds(get<Animation>()->length(grate.openClip));
    object().setTag(grate.openTag);
    nav->carve = false;
}

// The cut stays as it was: a closing grate blocks by standing there.
Sequence GallerDoor::closing() {
    co_await seconds(get<Animation>()->length(grate.closeClip));
    object().setTag(grate.closedTag);
}

// --- The electric door ----------------------------------------------------------------------------

void ElectricDoor::onFrame() {
    Animation& a = *get<Animation>();
    if (!Open && a.isPlaying(electric.openClip)) {
        get<AudioSource>()->playOneShot(OpenSound);
        // isOpening covers the closing too; together with Open it tells the physics step when the
        // leaf may be passed.
        Open = isOpening = true;
        nav->carve = true;
        start(opening());
    }
    if (!Open) return;
    if (a.isPlaying(electric.closeClip)) {
        get<AudioSource>()->playOneShot(CloseSound);
        Open = false;
        isOpening = true;
        start(closing());
    }
}

Sequence ElectricDoor::opening() {
    co_await seconds(get<Animation>()->length(electric.openClip));
    isOpening = false;
    nav->carve = false;
}

Sequence ElectricDoor::closing() {
    co_await seconds(get<Animation>()->length(electric.closeClip));
    isOpening = false;
}

// The player passes from the start of the opening until the closing's wait is over: at the close
// clip Open drops to false, but isOpening stays true until closing() ends. Collisions are switched
// only when this result changes.
void ElectricDoor::onPhysicsStep() {
    const bool through = Open || isOpening;
    if (through == through_) return;
    through_ = through;
    Collider* player = Player->get<Collider>();
    if (!player) return;
    for (Collider* own : object().getAll<Collider>())
        if (!own->isTrigger()) physics(*this).ignoreCollision(*own, *player, through);
}

// --- The revolving bookcase -----------------------------------------------------------------------

namespace {

// One test serves both steps below, so the sound and the way through follow the clip itself and no
// timer is needed.
bool turning(const Component& c) {
    return c.get<Animation>()->isPlaying(doors::model(doors::Kind::Revolving).openClip);
}

}  // namespace

void SnurrDoorMoving::onFrame() {
    const bool now = turning(*this);
    if (SnurrSound->activeSelf() != now) SnurrSound->setActive(now);
}

void SnurrDoorMoving::onPhysicsStep() {
    const bool through = turning(*this);
    // Without a Player through_ stays as it was, so one assigned in the middle of a turn is still
    // let through.
    if (through == through_ || !Player) return;
    through_ = through;
    if (Collider* player = Player->get<Collider>())
        for (Collider* own : object().getAll<Collider>())
            if (!own->isTrigger()) physics(*this).ignoreCollision(*own, *player, through);
}

}  // namespace nl
