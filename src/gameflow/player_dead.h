#pragma once
// The death director on the game controller. A killer never acts on the player: it raises one of
// these requests, and the director turns it into a death: everyone is frozen, the player's body is
// left lying, the life line takes its hurt, and after a while the day reset either begins a new day
// or hands over to the game over.
//
// The new day: behind the black screen the house forgets the player, the cast is put back whole
// away from the floor he wakes on, the cage key goes back to Buck, and he wakes at one of three
// start points.

#include <array>
#include <optional>
#include <vector>

#include "gameflow/life_line_system.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/scene/sequence.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "player/interact_inventory.h"
#include "shared/cast.h"

namespace nl {

class EnemyBrain;
class EnemyRestart;
class MomSpider;
class MobileFPS;
class PlayerControl;
class PlayerFootstep;
class musicToggle;

/// What the old man has in his hands decides how hard his catch is, and a new day gives him back
/// his shotgun. His brain takes this on when he joins the house.
class GrandpaHands {
public:
    virtual bool haveCrowbar() const = 0;
    virtual bool haveShotgun() const = 0;
    /// A new day with the shotgun option: the gun in his hands again, the crowbar left at his door.
    virtual void rearmForNewDay() = 0;
    /// His shooting, run by the director from the new day on.
    virtual Sequence GrandpaShoot() = 0;

protected:
    ~GrandpaHands() = default;
};

class PlayerDead : public Component {
public:
    // ---- What the scene gives ----
    /// "Player": the body with its controls and stance. Until it is given, requests wait.
    Required<Object> Player;
    /// The parent of every control and read-out of play.
    Required<Object> PlayerAllUIs;
    /// The cast, by `Enemy`; one not in the house stays empty.
    std::array<Ref<EnemyBrain>, kEnemies> enemies;
    /// The look-and-use hub: the hand and pockets, the busy flag.
    Required<InteractInventory> iv;
    /// What the view turns to during the old ones' catches.
    Ref<Object> grandpaEye, morvaEye;
    /// The player's body left lying; its copies carry the tag "ragdoll".
    Ref<Template> newRagdoll;
    /// The camera with the ears.
    Required<Object> MainCamera;
    /// The view's width at rest, which a catch's zoom gives back.
    float normalFieldOfView = 65;
    Ref<Sound> morvaHitSound, NightmareJumpscare;
    Ref<AudioSource> NightmareJumpscareHolder, SoundHolder;
    /// Comes down over the house while it is made ready for the new day.
    Required<Image> BlackScreen;
    /// Shown while Bob, and while Buck, has the player; the sparks of Buck's baton.
    Ref<Object> PlayerOnBob, PlayerOnBuck, ElectricOnPlayer, ElectricOnBaton;
    /// Where the player's body lies after Bob's and after Buck's catch.
    Ref<Object> PlayerRagdollOnBob, PlayerRagdollOnBuck;
    /// The three start points: the bed, the cage, the box room.
    std::array<Ref<Object>, 3> PlayerPos;
    /// The camera holder's clips, with the wake clips; its object carries the footsteps.
    Required<Animation> CameraAnim;
    /// Buck's cage key, and on Practice, with no Buck, a loose one at its place.
    Ref<Object> BuckKey, BurKeySpawn;
    Ref<Template> newBur;
    /// Each one's four spawn places, by `Enemy`.
    std::array<std::array<Ref<Object>, 4>, kEnemies> spawnPlaces;
    // Those who join the house later; every step that reaches them asks first.
    Ref<Object> MomSpider, Beetle, Wyvessa, RemoveTrap;
    /// The spider's head with the player in its jaws.
    Ref<Object> spiderPlayerHead;
    /// The calm music, held faded from the death until the new day begins.
    Ref<musicToggle> music;

    // ---- The requests ----
    // Catches, one for each human enemy.
    bool MorvaKilledPlayer = false;
    bool GrandpaKilledPlayer = false;
    bool BuckKilledPlayer = false;
    bool BobKilledPlayer = false;
    bool PlayerGotExploded = false;
    /// Deadly damage: a long fall, the cave beetle, the ghost.
    bool PlayerDamaged = false;
    /// The spider.
    bool MomAte = false;

    // ---- A death's own state ----
    /// The sting, and the player's body with a catch's hurt, come once a death.
    bool soundPlayed = false, ragdollSpawned = false;
    /// A catch's zoom: narrowing, then held until the next catch.
    bool startFOV = false, stopFOV = false;
    /// The view turns to the old ones' eyes every frame.
    bool LookingAtMorva = false, LookingAtGrandpa = false;
    /// A day reset runs.
    bool IsStarting = false;
    /// Where the spider is put back every new day: where she stood at the first frame.
    vec3 MomSpiderSpawn{0};
    /// The start point of the last new day, 1 to 3.
    int WhereDoSpawn = 0;

    // The timeline's numbers.
    static constexpr float kZoomedIn = 50, kZoomSpeed = 100;
    /// Radians a second.
    static constexpr float kTurnSpeed = 10;
    static constexpr float kMorvaHitVolume = 0.7f;

    void onFirstFrame() override;
    void onFrame() override;

    /// One step of the view's turn to the old ones' eyes.
    void LookAtGrandparents();

    // The seven deaths.
    Sequence MorvaJumpscare();
    Sequence GrandpaJumpscare();
    Sequence BuckJumpscare();
    Sequence BobJumpscare();
    Sequence PlayerExplode();
    Sequence DeadDamage();
    Sequence MomEat();

    // The new day.
    Sequence ResetDay();
    /// Puts the cast at their spawn places, none on the given floor, and brings back those the
    /// options want; their brains wait for the end of the reset.
    void EnemiesSpawn(int CantSpawnOnFloor);
    /// The cage key goes back to Buck, or lies loose where he would have hung it.
    void NewKey();
    void RemoveTag(const char* Tag);
    void BearTrapGone();
    /// The black screen lifts off the new day.
    Sequence ImageOnOff();

    /// The spawn table: the floors on which each one's places are left out.
    struct SpawnBars {
        std::array<std::array<int, 2>, 4> floors;  // -1 is none
    };
    static const std::array<SpawnBars, kEnemies> kSpawnBars;
    /// The places of one of the cast that a floor leaves: indices into his four.
    static std::vector<int> spawnCandidates(Enemy who, int floor);

private:
    enum class Catch { Plain, Morva, Grandpa };
    enum class Blast { Explosion, Damage };

    // The freezes, each written once.
    void catchFreeze(Catch how);
    void blastFreeze(Blast how);
    void spiderFreeze();
    void stillThePlayer(bool dropHeld);
    void forgetThePlayer(EnemyBrain& who);
    void holdEveryone();
    void bringBackTheKnockedOut();
    void playStingOnce(bool morvasHit);
    /// The player's body is left lying, once a death; a catch hurts him then too.
    void leaveBody(const Object& at, std::optional<LifeLineSystem::Change> hurt);
    void hurt(LifeLineSystem::Change c);
    void endDeath(bool blast);
    void zoom(float dt);
    void hearing(bool on);
    void hide(const Ref<Object>& o);

    // The new day, in its order.
    void beginNewDay();
    void clearTheHouse();
    void takeCageKeyFromSlots();
    void wakeAt(int where);
    void keyForTheDay(int where);
    void giveControlBack();

    EnemyBrain* brain(Enemy e) const;
    MobileFPS& fps() const;
    PlayerControl* stance() const;
    PlayerFootstep* footsteps() const;
    LifeLineSystem& lifeLine() const;
    EnemyRestart* respawn() const;
    nl::MomSpider* spider() const;
    GrandpaHands* grandpaHands() const;
    bool withGuests() const;
    bool practice() const;
};

}  // namespace nl
