// The death and the new day as the house holds them: the blood and the bandages on the glass, the
// director's view of the player and the cast, what a catch shows, the three beds a new day may wake
// the player in, the places the cast is put back at, and the cage key.

#include <fmt/format.h>

#include "art/sound/hunt.h"
#include "enemies/enemy_brain.h"
#include "gameflow/bandage_system.h"
#include "gameflow/blood_screen.h"
#include "gameflow/life_line_system.h"
#include "gameflow/player_dead.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "scenes/actors/cast.h"
#include "scenes/actors/item_looks.h"
#include "scenes/actors/player.h"
#include "scenes/actors/stage.h"
#include "scenes/house/plan.h"
#include "scenes/panels/hud.h"
#include "shared/items.h"
#include "shared/names.h"

namespace nl::scenes {

namespace {

namespace plan = house::plan;

/// The rooms mark the start points, each facing into its room.
constexpr const char* kStartPoints[3] = {"StartPoint1", "StartPoint2", "StartPoint3"};
/// The player's body stands this far over his feet, and drops the last bit to the floor.
constexpr float kBodyOverFeet = 0.8f;
/// Where the loose cage key lies on Practice, when there is no Buck to carry it: on the cage's straw,
/// behind the player waking there, dropped a hand's breadth above it.
constexpr plan::Spot kLooseCageKey{-10.4f, plan::kCellarY + 0.15f, -2.4f};

vec3 at(plan::Spot s) {
    return {s.x, s.y, s.z};
}

Object& place(World& w, const std::string& name, Object& parent, vec3 where) {
    Object& o = w.create(name, &parent);
    o.transform().setPosition(where);
    return o;
}

void wireBlood(Object& controller, const Hud& hud) {
    auto& blood = controller.add<BloodScreen>();
    blood.bloodScreen = hud.bloodScreen;
    blood.bloodScreenHit = hud.bloodScreenHit;
    blood.bloodScreenTexture = hud.bloodScreen->object();
    blood.bloodScreenHitTexture = hud.bloodScreenHit->object();
}

// The button the hub shows while a clean bandage is in the hand.
void wireBandages(Object& controller, const Hud& hud, InteractInventory& hub) {
    auto& bandages = controller.add<BandageSystem>();
    bandages.Place3 = hub.Place3;
    bandages.BanadageSprite = &itemIcon(ItemKind::CleanBandage);
    bandages.GameController = controller;
    bandages.UseBandage = handSound(HandSound::PickUpObjects);
    bandages.EmptySprite = &emptySlotSprite();
    bandages.LifeLine = hud.lifeLine;
    hub.BandageButton = hud.bandageButton;
    hud.bandageButton->get<Button>()->onClick.push_back([b = &bandages] { b->PressBandage(); });
}

// The start points the rooms marked on their floors, raised to where the body stands over its feet;
// a room that marked none leaves the player where he fell. In the cage he wakes facing its gate, the
// way out he has to find.
void wireStarts(World& w, PlayerDead& director) {
    for (std::size_t i = 0; i < 3; ++i)
        if (Object* mark = w.findAny(kStartPoints[i])) {
            Object& body = w.create(fmt::format("PlayerPos{}", i + 1), mark);
            body.transform().setLocalPosition(vec3(0, kBodyOverFeet, 0));
            director.PlayerPos[i] = body;
        }
    if (Object* cage = director.PlayerPos[1].get()) {
        const vec3 gate(plan::kCageGate.x, cage->transform().position().y, plan::kCageGate.z);
        cage->transform().lookAt(gate);
    }
}

void wireSpawns(World& w, PlayerDead& director) {
    Object& parent = w.create("SpawnPlaces");
    const struct {
        Enemy who;
        const plan::Spot* spots;
    } all[] = {{Enemy::Bob, plan::kBobSpawns},
               {Enemy::Buck, plan::kBuckSpawns},
               {Enemy::Morva, plan::kMorvaSpawns},
               {Enemy::Grandpa, plan::kGrandpaSpawns}};
    for (const auto& e : all)
        for (std::size_t i = 0; i < 4; ++i)
            director.spawnPlaces[index(e.who)][i] =
                place(w, fmt::format("{}Pos{}", cast::name(e.who), i + 1), parent, at(e.spots[i]));
}

void wireCageKey(World& w, Object& controller, PlayerDead& director, const InteractInventory& hub) {
    director.BuckKey = w.findAny(names::BurKeyBuck);
    director.newBur = hub.Templates[index(ItemKind::BurKey)];
    director.BurKeySpawn = place(w, "BurKeySpawn", controller, at(kLooseCageKey));
}

void wireStage(PlayerDead& director, const CatchStage& stage) {
    director.PlayerOnBob = stage.playerOnBob;
    director.PlayerOnBuck = stage.playerOnBuck;
    director.ElectricOnPlayer = stage.electricOnPlayer;
    director.ElectricOnBaton = stage.electricOnBaton;
    director.newRagdoll = stage.playerRagdoll;
    director.PlayerRagdollOnBob = stage.ragdollOnBob;
    director.PlayerRagdollOnBuck = stage.ragdollOnBuck;
}

}  // namespace

void buildDeath(World& w, Object& controller, const Hud& hud, const PlayerActor& player, const Cast& cast) {
    auto& hub = *controller.get<InteractInventory>();
    wireBlood(controller, hud);
    wireBandages(controller, hud, hub);
    auto& life = *controller.get<LifeLineSystem>();
    if (!life.BlackScreen) life.BlackScreen = hud.blackScreen;

    auto& director = *controller.get<PlayerDead>();
    director.Player = player.body;
    director.PlayerAllUIs = hud.allUIs;
    director.iv = hub;
    director.MainCamera = player.camera->object();
    director.normalFieldOfView = player.camera->fieldOfView;
    director.CameraAnim = player.fps->CameraAnim;
    director.BlackScreen = hud.blackScreen;
    // In a nightmare no capture sound is heard at a catch: the nightmare's own sting instead.
    director.SoundHolder = controller.get<AudioSource>();
    director.NightmareJumpscareHolder = controller.get<AudioSource>();
    director.NightmareJumpscare = sounds::nightmareSting();
    for (Enemy e : kCast) director.enemies[index(e)] = cast[e].brain;
    director.morvaEye = cast[Enemy::Morva].eye;
    director.grandpaEye = cast[Enemy::Grandpa].eye;

    wireStarts(w, director);
    wireSpawns(w, director);
    wireCageKey(w, controller, director, hub);
    wireStage(director, stageCatches(w, player, cast));
}

}  // namespace nl::scenes
