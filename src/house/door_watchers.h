#pragma once
// The door watchers. Nobody moves a door and nobody calls one: whoever wants it open or shut starts
// its clip, and the watcher on the door notices the clip in its per-frame step and turns it into a
// sound, the door's tag, a cut in the enemies' walking mesh and, while the leaf swings, a way through
// it for the player.

#include <string>

#include "platform/scene/world.h"

namespace nl {

class Animation;
class AudioSource;
class Collider;
class NavObstacle;
class Sound;

/// What every watcher needs of its door: the clips, the voice, and letting the player through the
/// leaf while it moves.
class DoorWatcher : public Component {
protected:
    Animation& clips() const;
    /// A door at rest plays nothing: then its watcher has nothing to notice.
    bool atRest() const;
    void sound(const Ref<Sound>& clip) const;
    /// The door's solid colliders and the entering collider stop (or go on) meeting each other.
    void passThrough(Collider& other, bool through) const;
    /// At the start of a motion: the player already standing in the leaf's reach is let through, as
    /// if he had just walked in, so that the leaf never swings into him.
    void clearThePlayer() const;
    /// At the end of a motion: solid again for the player, unless he stands in the leaf.
    void settleForThePlayer() const;
    /// The common trigger rule: solid for whoever comes in while the door rests, through for the
    /// player while it moves.
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    virtual bool moving() const = 0;
    static void setCarving(NavObstacle* obstacle, bool carve);
    bool onPractice() const;

private:
    Ref<Collider> playerInReach_;
    mutable Ref<Animation> clips_;
};

/// A room door on hinges.
class OpenCloseDoors : public DoorWatcher {
public:
    /// Open or opening.
    bool DoorOpen = false;
    /// A motion's 0.6 s is running.
    bool DoorMoving = false;
    Ref<NavObstacle> Innerdoor;
    Required<Sound> doorOpen, doorClose, doorLockedLjud, doorUnLockedLjud;
    /// The locked rattle's second of quiet.
    bool doorLocked = false;
    Ref<NavObstacle> obs;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    bool moving() const override { return DoorMoving; }
    Sequence timerDooropen();
    Sequence timerDoorclosed();
    Sequence timerDoorlocked();
};

/// Closets, kitchen cupboards, the rubbish room's door, drawers and lockers: one watcher told the
/// clips and tags of its kind.
class ClosetSystem : public DoorWatcher {
public:
    bool Opened = false;
    bool isMoving = false;
    Required<Sound> OpenSound, CloseSound;
    /// Only some of these carry an obstacle.
    Ref<NavObstacle> obs;
    std::string OpenAnimation, CloseAnimation;
    std::string closeTag, openTag;

    void onCreate() override;
    void onFrame() override;

private:
    bool moving() const override { return isMoving; }
    Sequence waitCloseOpen(std::string tagafter, float howlong);
};

/// Iron bars on hinges, worked from a lever somewhere else. Nobody walks through a grate.
class GallerDoor : public Component {
public:
    bool DoorOpen = false;
    Required<NavObstacle> nav;
    /// Both ways.
    Required<Sound> MoveSound;

    void onFirstFrame() override;
    void onFrame() override;

private:
    Sequence opening();
    Sequence closing();
};

/// The steel door that the power holds shut. It has no tag: its state is Open and isOpening.
class ElectricDoor : public Component {
public:
    bool Open = false;
    /// Either motion is running.
    bool isOpening = false;
    Required<Sound> OpenSound, CloseSound;
    Required<NavObstacle> nav;
    Required<Object> Player;

    void onFrame() override;
    void onPhysicsStep() override;

private:
    Sequence opening();
    Sequence closing();
    bool through_ = false;
};

/// The bookcase that turns: its grinding is heard exactly while it turns.
class SnurrDoorMoving : public Component {
public:
    Required<Object> SnurrSound;
    /// Let through the turning shelves, so that they never shove him into the wall beside them.
    Ref<Object> Player;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    bool through_ = false;
};

}  // namespace nl
