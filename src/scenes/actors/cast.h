#pragma once
// The people who hunt the player, as the scene assembles them, and everything in the house that
// answers to them: what they hear, how they fall and come back, the music of a chase, the death
// that a catch begins and the next day after it, and the opening of the game.
//
// `buildCast` makes the brothers (Morva and Grandpa join later); each of the other builders takes
// the cast it has made and wires its own piece to it. scenes.cpp calls them in the order below.

#include <array>

#include "shared/cast.h"

namespace nl {
class Object;
class World;
class EnemyBrain;
class EnemyAIBob;
class EnemyAIBuck;
}  // namespace nl

namespace nl::scenes {

struct Hud;
struct PlayerActor;

/// One of the cast as the scene made him.
struct CastMember {
    /// The object that walks: the agent, the brain, the close trigger.
    Object* root = nullptr;
    EnemyBrain* brain = nullptr;
    /// The jointed body with its clips (the brain's `animationHolder`).
    Object* body = nullptr;
    /// Where he sees and speaks from.
    Object* eye = nullptr;
};

struct Cast {
    /// By `Enemy`; a member not yet in the house has no root.
    std::array<CastMember, kEnemies> members{};
    EnemyAIBob* bob = nullptr;
    EnemyAIBuck* buck = nullptr;

    const CastMember& operator[](Enemy e) const { return members[index(e)]; }
};

/// The brothers with their bodies, eyes, voices, waypoints and breaks, and the registry on the game
/// controller that the house's noise makers and weapons find them by. On Practice they are not in
/// the house.
Cast buildCast(World& world, Object& gameController, const Hud& hud, const PlayerActor& player);

/// The noise template on the game controller, the net under the house that puts back what fell out
/// of it, and the hearing of the house's furniture.
void buildHearing(World& world, Object& gameController, const Cast& cast);

/// Each one's ragdolls, the respawn on the game controller and the floor zones it reads.
void buildRespawn(World& world, Object& gameController, const Cast& cast);

/// The chase music, and each one's footsteps on the ground under him.
void buildHuntMusic(World& world, Object& gameController, const Cast& cast);

/// The death director's scene: what a catch shows, the player's ragdoll, the bandages and the blood
/// on the glass, the day reset's start points, spawn places and cage key.
void buildDeath(World& world, Object& gameController, const Hud& hud, const PlayerActor& player,
                const Cast& cast);

/// The game's opening, with and without the intro, and the wake zone in the player's doorway.
void buildOpening(World& world, Object& gameController, const Hud& hud, const PlayerActor& player,
                  const Cast& cast);

}  // namespace nl::scenes
