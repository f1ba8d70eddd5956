#pragma once
// What a catch shows the player: the brother who has him, what is done to him, and where his body
// lies afterwards. The brothers' catches show and hide these through their own references; the
// death director hides them at the end of a catch and lays the player's ragdoll at its place.

namespace nl {
class Object;
class Template;
class World;
}  // namespace nl

namespace nl::scenes {

struct Cast;
struct PlayerActor;

struct CatchStage {
    /// Shown while Bob, and while Buck, has the player.
    Object* playerOnBob = nullptr;
    Object* playerOnBuck = nullptr;
    /// The shock of Buck's baton, on the player and on the baton.
    Object* electricOnPlayer = nullptr;
    Object* electricOnBaton = nullptr;
    /// The player's body left lying after a death; its copies carry the tag "ragdoll".
    Template* playerRagdoll = nullptr;
    /// Where it lies after Bob's and after Buck's catch.
    Object* ragdollOnBob = nullptr;
    Object* ragdollOnBuck = nullptr;
};

/// Stages both brothers' catches: wires each brother's catch references and returns what the death
/// director needs. The wake clips of a new day join the player's camera holder here too.
CatchStage stageCatches(World& world, const PlayerActor& player, const Cast& cast);

}  // namespace nl::scenes
