#pragma once
// The player: a body that walks, looks, crouches and climbs, with a head that bobs, ears and a camera.

namespace nl {
class Object;
class World;
class CharacterController;
class MobileFPS;
class PlayerControl;
class PlayerFootstep;
class Camera;
}  // namespace nl

namespace nl::scenes {

struct Hud;

struct PlayerActor {
    Object* body = nullptr;
    CharacterController* controller = nullptr;
    MobileFPS* fps = nullptr;
    PlayerControl* control = nullptr;
    PlayerFootstep* footstep = nullptr;
    Camera* camera = nullptr;
};

/// Makes "Player" and binds the jump and crouch buttons of the HUD to it.
PlayerActor buildPlayer(World& world, const Hud& hud, Object& gameController);

}  // namespace nl::scenes
