/*
 * Builds a small playable world in which a death can run from its request to the new day or the
 * game over. The constructor sets the level, builds the HUD, controller, player, hub and room in
 * that order, and wires the director last, since it needs all the others but the room. Tests then
 * set a request on the director, advance time with run() or until(), and read the result from the
 * shared pointers and the small query methods. Time moves only through those calls, in fixed steps
 * of kDt.
 */
#pragma once
// One bare room with the real player, HUD and hub in it, and the death director wired as the house
// wires it: three start points along the room, a ragdoll template, the places Bob and Buck leave the
// body at, and Buck's cage key. Nobody hunts here: the tests raise the requests themselves.

#include <gtest/gtest.h>

#include <memory>

#include "gameflow/blood_screen.h"
#include "gameflow/life_line_system.h"
#include "gameflow/player_dead.h"
#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "platform/scene/world.h"
#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "player/player_footstep.h"
#include "scenes/actors/hub.h"
#include "scenes/actors/item_looks.h"
#include "scenes/actors/player.h"
#include "scenes/kit/room.h"
#include "scenes/panels/hud.h"
#include "shared/items.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"
#include "weapons/ammo_counters.h"

namespace nl::test {

/// Stands in for the game over: counts its starts.
class GameOverCount : public Component, public GameOverStart {
public:
    int starts = 0;
    void GameOverSceneStart() override { ++starts; }
};

struct DeathRoom {
    static constexpr float kDt = 0.02f;
    // Given to the cage clip as its length; the tests expect this wait at start point 2 and the
    // ordinary rise clip's length at the other two.
    static constexpr float kCageWake = 2.0f;
    /// Where the body stands at each start point, and which way it faces.
    static constexpr vec3 kStarts[3] = {{3, 0.8f, 3}, {17, 0.8f, 3}, {3, 0.8f, 17}};
    // Degrees about the vertical axis, index for index with kStarts; the director's WhereDoSpawn
    // counts from 1, so point 2 is index 1, facing 180.
    static constexpr float kStartYaw[3] = {90, 180, 0};
    static constexpr vec3 kOnBob{10, 0, 14}, kOnBuck{14, 0, 10};

    // Declared before the world, which is given its address: members are built in this order and
    // destroyed in reverse, so the preferences outlive the world.
    Preferences prefs;
    World world;
    scenes::Hud hud;
    scenes::PlayerActor player;
    Object* controller = nullptr;
    PlayerDead* director = nullptr;
    LifeLineSystem* life = nullptr;
    InteractInventory* hub = nullptr;
    GameOverCount* gameOver = nullptr;
    Object* buckKey = nullptr;
    Object* onBob = nullptr;
    Object* onBuck = nullptr;
    Object* electricOnPlayer = nullptr;
    std::unique_ptr<Clip> cageWake;

    explicit DeathRoom(int level = 0, std::uint64_t seed = 1)
        : world(WorldSetup{.seed = seed, .prefs = &prefs}) {
        // Written before anything is built, so whatever reads the level while being built finds
        // the one asked for.
        prefs.setInt(prefkey::Difficulty, level);
        physics(world);
        {
            // The inner braces end the building before the pose is set and the first frame runs.
            World::Building building(world);
            hud = scenes::buildHud(world);
            buildController();
            player = scenes::buildPlayer(world, hud, *controller);
            hub = &scenes::buildHub(world, *controller, hud, player);
            scenes::kit::Room room(world, "Room", {0, 0, 0}, {20, 6, 20});
            room.walls(scenes::kit::Finish::Plaster);
            room.floor();
            room.build();
            wireDirector();
        }
        player.body->transform().setPose(vec3(10, 0.8f, 10), quat(1, 0, 0, 0));
        run(0.5f);
    }

    void run(float seconds) {
        // Adding a half rounds to the nearest frame; a plain cut could lose one when the division
        // lands just under a whole number. 0.5 s gives 25 frames.
        const int n = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < n; ++i) world.frame(kDt);
    }
    /// Runs until the condition holds, at most `limit` seconds; the game time it took, or -1.
    template <class F>
    float until(F done, float limit) {
        // The condition is tested before each frame, so one that already holds returns 0 without
        // advancing, and once more after the last frame. Callers that need proof of a change must
        // check for more than 0.
        for (float t = 0; t < limit; t += kDt) {
            if (done()) return t;
            world.frame(kDt);
        }
        return done() ? limit : -1;
    }
    float lifeLine() const { return life->life(); }
    bool hasControl() const {
        // All five must agree, because a death takes control away in several places and the reset
        // may hand them back at different moments.
        return hud.allUIs->activeSelf() && player.fps->enabled() && player.fps->isAllowedToMove &&
               !hub->CantInteract && !director->IsStarting;
    }
    std::size_t ragdolls() const { return world.findAllWithTag(tags::PlayerRagdoll).size(); }
    /// The whole day reset after a death, to the player's control back.
    float untilControlBack(float limit = 20) {
        // Returns 0 at once if the death has not yet taken control, so run at least a frame after
        // the request before calling this.
        return until([&] { return hasControl(); }, limit);
    }

private:
    void buildController() {
        controller = &world.create(names::GameController);
        controller->setTag(tags::GameController);
        controller->add<InteractInventory>();
        controller->add<AudioSource>().spatial = false;
        // What the hub counts beside itself.
        controller->add<RevolverAmmo>();
        controller->add<StoneControl>();
        controller->add<SprayCounter>();
        controller->add<AmmoSystem>();
        life = &controller->add<LifeLineSystem>();
        life->LifeLine = hud.lifeLine;
        life->BlackScreen = hud.blackScreen;
        gameOver = &controller->add<GameOverCount>();
        auto& blood = controller->add<BloodScreen>();
        blood.bloodScreen = hud.bloodScreen;
        blood.bloodScreenHit = hud.bloodScreenHit;
        blood.bloodScreenTexture = hud.bloodScreen->object();
        blood.bloodScreenHitTexture = hud.bloodScreenHit->object();
        // Added bare here; its references are set in wireDirector(), once the player and the hub
        // exist.
        director = &controller->add<PlayerDead>();
    }

    void wireDirector() {
        PlayerDead& d = *director;
        d.Player = player.body;
        d.PlayerAllUIs = hud.allUIs;
        d.iv = hub;
        d.MainCamera = player.camera->object();
        // Taken from the untouched camera, so it is the width the view must return to after the
        // zoom.
        d.normalFieldOfView = player.camera->fieldOfView;
        d.CameraAnim = player.fps->CameraAnim;
        // The animation is given a bare pointer, so the fixture keeps the clip itself.
        cageWake = std::make_unique<Clip>(clips::PlayerRiseBur, kCageWake);
        d.CameraAnim->add(cageWake.get());
        d.BlackScreen = hud.blackScreen;
        for (std::size_t i = 0; i < 3; ++i) {
            Object& start = world.create("PlayerPos" + std::to_string(i + 1));
            start.transform().setPose(kStarts[i], eulerToQuat(vec3(0, kStartYaw[i], 0)));
            d.PlayerPos[i] = start;
        }
        // The tag is what ragdolls() counts by, so each body made from this template is found
        // without keeping a pointer to it.
        d.newRagdoll = &world.makeTemplate("PlayerRagdoll", [](Object& o) { o.setTag(tags::PlayerRagdoll); });
        Object& bobsPlace = world.create("RagdollOnBob");
        bobsPlace.transform().setPosition(kOnBob);
        d.PlayerRagdollOnBob = bobsPlace;
        Object& bucksPlace = world.create("RagdollOnBuck");
        bucksPlace.transform().setPosition(kOnBuck);
        d.PlayerRagdollOnBuck = bucksPlace;
        onBob = &world.create("PlayerOnBob");
        onBuck = &world.create("PlayerOnBuck");
        electricOnPlayer = &world.create("ElectricOnPlayer");
        d.PlayerOnBob = onBob;
        d.PlayerOnBuck = onBuck;
        d.ElectricOnPlayer = electricOnPlayer;
        buckKey = &world.create(names::BurKeyBuck);
        // Carries the same tag as Bob's key in spite of its name, so a search by tag finds both;
        // only the reference in BuckKey tells them apart.
        buckKey->setTag(tags::BurKeyBob);
        buckKey->setActive(false);
        d.BuckKey = buckKey;
        // Comes from the hub's own templates, so the hub must be built before this runs.
        d.newBur = hub->Templates[index(ItemKind::BurKey)];
        Object& loose = world.create("BurKeySpawn");
        loose.transform().setPosition(vec3(16, 0.5f, 16));
        d.BurKeySpawn = loose;
    }
};

}  // namespace nl::test
