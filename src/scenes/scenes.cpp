/*
 * Registers the game's two scenes by name and builds the house at night. That build is one fixed
 * sequence in which results feed later steps: the HUD gives the controller its life line, both go
 * into the player, the player goes into the house, and the cast is handed on to hearing, music,
 * devices and endings. Everything is made in the World passed in.
 */
#include "scenes/scenes.h"

#include "gameflow/life_line_system.h"
#include "gameflow/player_dead.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "player/interact_inventory.h"
#include "scenes/actors/cast.h"
#include "scenes/actors/hub.h"
#include "scenes/actors/player.h"
#include "scenes/actors/works.h"
#include "scenes/house/house.h"
#include "scenes/menu/menu.h"
#include "scenes/panels/hud.h"
#include "scenes/panels/settings.h"
#include "shared/names.h"
#include "weapons/ammo_counters.h"

namespace nl::scenes {

namespace {

void nameLayers(World& w) {
    PhysicsWorld& p = physics(w);
    p.setLayerName(layers::Default, "Default");
    p.setLayerName(layers::Noisy, "Noisy");
    p.setLayerName(layers::Player, "Player");
    p.setLayerName(layers::PlasmaBlock, "PlasmaBlock");
}

Object& gameController(World& w, const Hud& hud) {
    Object& o = w.create(names::GameController);
    o.setTag(tags::GameController);
    o.add<InteractInventory>();
    // The hub's own voice, and the ammunition it counts; the rooms lay ammunition before the hub
    // is wired to the player.
    o.add<AudioSource>().spatial = false;
    o.add<RevolverAmmo>();
    o.add<StoneControl>();
    o.add<SprayCounter>();
    o.add<AmmoSystem>();
    // The bar must already exist here, which is why the HUD is built before the controller.
    o.add<LifeLineSystem>().LifeLine = hud.lifeLine;
    o.add<PlayerDead>();
    return o;
}

void nightInTheHouse(World& w) {
    nameLayers(w);
    const Hud hud = buildHud(w);
    // The returned pointers can be dropped: the page and its controls live on as objects under the
    // canvas.
    buildSettingsPage(w, *hud.canvas);
    Object& controller = gameController(w, hud);
    const PlayerActor player = buildPlayer(w, hud, controller);
    const house::Piece piece = house::build(w, player);
    // The house takes the player as an argument, so he can be placed only after it has been built
    // and has reported its start. The turn is about the y axis alone.
    player.body->transform().setPose(piece.start, eulerToQuat(vec3(0, piece.startYaw, 0)));
    buildHub(w, controller, hud, player);
    const Cast cast = buildCast(w, controller, hud, player);
    buildHearing(w, controller, cast);
    buildRespawn(w, controller, cast);
    buildHuntMusic(w, controller, cast);
    buildLocks(w, controller, hud, player);
    buildSockets(w, controller, hud, player);
    buildDevices(w, controller, hud, player, cast);
    buildNewGame(w, controller, hud, player, cast);
    buildEndings(w, controller, hud, player, cast);
    buildPause(w, controller, hud, player);
    buildDeath(w, controller, hud, player, cast);
    buildOpening(w, controller, hud, player, cast);
}

}  // namespace

// Hands the builders over as functions without calling them here.
void registerScenes(World& w) {
    w.addScene("Scene", nightInTheHouse);
    w.addScene("Menu", frontOfHouse);
}

}  // namespace nl::scenes
