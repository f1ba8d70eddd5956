// A catch as the player sees it: one room with the real player, his real camera, the brothers in
// their real bodies and the real death director, staged as the house stages them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/people/body.h"
#include "art/people/clips.h"
#include "enemies/enemy_ai_bob.h"
#include "enemies/enemy_ai_buck.h"
#include "enemies/head_look.h"
#include "gameflow/life_line_system.h"
#include "gameflow/player_dead.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "scenes/actors/cast.h"
#include "scenes/actors/player.h"
#include "scenes/actors/stage.h"
#include "scenes/kit/room.h"
#include "scenes/panels/hud.h"
#include "shared/names.h"

namespace nl {
namespace {

namespace people = art::people;
namespace kit = scenes::kit;

// A whole stage built afresh for each catch, so nothing one catch leaves behind reaches the next.
// The store is declared before the world because the world keeps a pointer to it: members are
// destroyed in reverse order, so the store outlives the world.
struct StageRoom {
    Preferences prefs;
    World world{WorldSetup{.seed = 3, .prefs = &prefs}};
    scenes::PlayerActor player;
    scenes::Cast cast;
    scenes::CatchStage stage;
    PlayerDead* director = nullptr;
    Object* camera = nullptr;

    // Where the player's feet stand. brother() measures from it too, so moving it moves the whole
    // scene; the brothers stand 1.9 nearer z = 0, at z = 5.6.
    static constexpr vec3 kPlayerFeet{6, 0, 7.5f};

    StageRoom() {
        physics(world);
        {
            World::Building building(world);
            kit::Room room(world, "StageRoom", {0, 0, 0}, {12, 6, 12});
            room.walls(kit::Finish::Plaster);
            room.floor();
            room.build();
            const scenes::Hud hud = scenes::buildHud(world);
            Object& controller = world.create(names::GameController);
            controller.setTag(tags::GameController);
            auto& hub = controller.add<InteractInventory>();
            // The director needs an inventory to point at, but nothing here is to be picked up, so
            // the component is there and switched off.
            hub.setEnabled(false);
            controller.add<LifeLineSystem>().LifeLine = hud.lifeLine;
            director = &controller.add<PlayerDead>();
            player = scenes::buildPlayer(world, hud, controller);
            // The body's origin rides 0.755 above the feet. Half a turn makes him look down -z at
            // the brothers, who stand unturned and look up +z.
            player.body->transform().setPose(kPlayerFeet + vec3(0, 0.755f, 0), eulerToQuat(vec3(0, 180, 0)));
            // Both face the player from a stride away, as a chase ends.
            cast.bob = &brother<EnemyAIBob>(Enemy::Bob, people::bob(), controller);
            cast.buck = &brother<EnemyAIBuck>(Enemy::Buck, people::buck(), controller);
            // The order matters from here back: staging takes the finished player and both entries
            // of the cast, and wireDirector() then copies what the staging returned.
            stage = scenes::stageCatches(world, player, cast);
            wireDirector(hud, hub);
        }
        // The mesh is built once the room and everybody in it exist, and before the first frame,
        // when the brothers' walkers first run.
        navigation(world).build();
        camera = &player.camera->object();
        frames(5);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(0.02f);
    }
    // Rounds to the nearest frame. 1.5 / 0.02 may come out a hair under 75 in floats, and a bare
    // cast would drop a frame; with the half added it gives 75.
    void seconds(float s) { frames(static_cast<int>(s / 0.02f + 0.5f)); }

    // Puts a brother together by hand with the parts a catch uses. Both are set on the very same
    // spot, so a test has to call alone() before it lets one of them act. The player must be built
    // already, since the chest target hangs on his body.
    template <class Brain>
    Brain& brother(Enemy who, const people::Look& look, Object& controller) {
        Object& o = world.create(cast::name(who));
        o.transform().setPose(kPlayerFeet + vec3(0, 0, -1.9f), quat(1, 0, 0, 0));
        auto& agent = o.add<NavAgent>();
        auto& brain = o.add<Brain>();
        Object& eye = world.create("Eye", &o);
        eye.transform().setLocalPosition(vec3(0, 0.9f * look.height, 0.15f));
        Object& ray = world.create("Ray", &o);
        ray.transform().setLocalPosition(vec3(0, 1.5f, 0.3f));
        Object& body = world.create("Body", &o);
        const people::Figure fig = people::build(body, look);
        auto& clips = body.add<Animation>();
        // Two clips are enough: he stands in the one and catches in the other. They are filed
        // under the names in cast::clips.
        clips.add(&people::clip(look, people::Move::Idle, cast::clips::Idle, {}));
        clips.add(&people::clip(look, people::Move::Catch, cast::clips::Attack, {}));
        clips.defaultClip = cast::clips::Idle;
        body.add<HeadLook>();
        Object& chest = world.create("PlayerChest", player.body);
        chest.transform().setLocalPosition(vec3(0, 1.3f, 0));
        brain.gameController = controller;
        brain.navComponent = agent;
        brain.eye = eye;
        brain.playerPos = chest;
        // Two separate fields that differ only in their capital; both get the player's body.
        brain.player = player.body;
        brain.Player = player.body;
        brain.animationHolder = body;
        brain.doorRay = ray;
        brain.RotateRay = ray;
        // Out of the way, so that no wait nor break holds him.
        Object& away = world.create("Waypoint");
        away.transform().setPosition(vec3(1, 0, 1));
        for (Ref<Object>& n : brain.nav) n = away;
        // The baton is set for Buck alone. With if constexpr the line is dropped when the template
        // is made for Bob, so his brain needs no such field.
        if constexpr (std::is_same_v<Brain, EnemyAIBuck>) brain.baton = fig.batonMaterial;
        // Enters him in the cast, where stageCatches(), wireDirector(), alone() and eyesOf() look
        // him up by his index.
        cast.members[index(who)] = {&o, &brain, &body, &eye};
        return brain;
    }

    // Hands the director its references. It copies plain pointers out of the cast and the stage,
    // so it must run after both are filled; anything staged later would not reach the director.
    void wireDirector(const scenes::Hud& hud, InteractInventory& hub) {
        director->Player = player.body;
        director->PlayerAllUIs = hud.allUIs;
        director->iv = hub;
        director->MainCamera = player.camera->object();
        director->CameraAnim = player.fps->CameraAnim;
        director->BlackScreen = hud.blackScreen;
        for (Enemy e : {Enemy::Bob, Enemy::Buck}) director->enemies[index(e)] = cast[e].brain;
        director->PlayerOnBob = stage.playerOnBob;
        director->PlayerOnBuck = stage.playerOnBuck;
        director->ElectricOnPlayer = stage.electricOnPlayer;
        director->ElectricOnBaton = stage.electricOnBaton;
        director->newRagdoll = stage.playerRagdoll;
        director->PlayerRagdollOnBob = stage.ragdollOnBob;
        director->PlayerRagdollOnBuck = stage.ragdollOnBuck;
    }

    // Switches the other brother off at his root and gives back the brain of the one who stays, so
    // that only one can make the catch.
    EnemyBrain& alone(Enemy who) {
        for (Enemy e : {Enemy::Bob, Enemy::Buck})
            if (e != who) cast[e].root->setActive(false);
        return *cast[who].brain;
    }

    /// Seen from within reach: he catches at his next physics step.
    void caughtBy(EnemyBrain& brain) {
        // The chase is set as already under way, so he need not notice the player first.
        brain.isFollow = true;
        brain.target = player.body;
        // Sight is renewed before every step, for 50 steps at most, which is one second. The loop
        // ends as soon as he attacks, so the times in the tests count from the catch.
        for (int i = 0; i < 50 && !brain.attackingPlayer; ++i) {
            brain.seePlayer = true;
            frames(1);
        }
        // A failure here ends only this helper; the test that called it runs on with the failure
        // recorded.
        ASSERT_TRUE(brain.attackingPlayer);
    }

    // The joint of the head bone stands for his eyes, not the "Eye" object his brain uses, so it
    // follows the animated body.
    vec3 eyesOf(Enemy who) const {
        return cast[who].body->child(people::bonePath(people::Bone::Head))->transform().position();
    }
};

struct Catch {
    Enemy who;
    /// When the director hides what the catch showed and lays the body down.
    float fall;
};

TEST(CatchStage, EachBrotherHoldsTheViewOnHisFaceThenTheBodyFallsAtHisFeetAndGoesAtTheNewDay) {
    for (const Catch c : {Catch{Enemy::Bob, 3.5f}, Catch{Enemy::Buck, 3.6f}}) {
        SCOPED_TRACE(cast::name(c.who));
        StageRoom room;
        const bool buck = c.who == Enemy::Buck;
        Object* held = buck ? room.stage.playerOnBuck : room.stage.playerOnBob;
        Object* lies = buck ? room.stage.ragdollOnBuck : room.stage.ragdollOnBob;
        ASSERT_TRUE(held && lies && room.stage.playerRagdoll);
        const vec3 home = room.camera->transform().localPosition();
        // He was looking down at the boards when he was caught.
        room.player.fps->rotationX = 30;
        // The pitch is set both in the controller and on the camera so that the two agree. It also
        // gives the last check something to prove: the look must come back level from 30 degrees.
        room.camera->transform().setLocalEuler(vec3(30, 0, 0));
        EnemyBrain& brain = room.alone(c.who);
        EXPECT_EQ(brain.CameraHand.get(), held);

        room.caughtBy(brain);
        room.seconds(1.5f);
        EXPECT_TRUE(held->activeInHierarchy());
        ASSERT_TRUE(brain.playerCaptureSound);
        EXPECT_TRUE(brain.playerCaptureSound->get<AudioSource>()->isPlaying());
        // Drawn in to him, and looking him in the face.
        const Transform& view = room.camera->transform();
        const vec3 toFace = room.eyesOf(c.who) - view.position();
        EXPECT_LT(glm::length(toFace), 1.6f);
        // A dot product above 0.9 puts his face within about 26 degrees of the middle of the view.
        EXPECT_GT(glm::dot(glm::normalize(toFace), view.forward()), 0.9f);
        if (buck) {
            room.seconds(1.1f);  // 2.6 s: the current has reached him
            EXPECT_TRUE(room.stage.electricOnBaton->activeInHierarchy());
            EXPECT_TRUE(room.stage.electricOnPlayer->activeInHierarchy());
        }

        // Just after the fall: what the catch showed is gone, and one body lies at his feet.
        room.seconds(c.fall + 0.1f - (buck ? 2.6f : 1.5f));
        EXPECT_FALSE(held->activeInHierarchy());
        if (buck) {
            EXPECT_FALSE(room.stage.electricOnPlayer->activeInHierarchy());
        }
        room.seconds(2.5f);
        EXPECT_FALSE(brain.playerCaptureSound->activeSelf()) << "over, and hidden for the next catch to play";
        if (buck) {
            EXPECT_FALSE(room.stage.electricOnBaton->activeInHierarchy());
        }
        const std::vector<Object*> bodies = room.world.findAllWithTag(tags::PlayerRagdoll);
        ASSERT_EQ(bodies.size(), 1u);
        const vec3 head = bodies[0]->child(people::bonePath(people::Bone::Head))->transform().position();
        const vec3 hips = bodies[0]->child(people::bonePath(people::Bone::Hips))->transform().position();
        const vec3 place = lies->transform().position();
        EXPECT_LT(head.y, 0.8f) << "lying on the boards";
        EXPECT_LT(glm::distance(vec2(hips.x, hips.z), vec2(place.x, place.z)), 1.5f);
        // The view is a reference to the camera's transform, so it reads where the camera is now,
        // not where it was during the hold.
        EXPECT_LT(glm::distance(view.position(), head), 0.6f) << "the view lies with the head";

        // The new day takes the body away, and the view is the player's own again.
        room.seconds(6);
        EXPECT_TRUE(room.world.findAllWithTag(tags::PlayerRagdoll).empty());
        EXPECT_LT(glm::distance(room.camera->transform().localPosition(), home), 1e-4f);
        // A quaternion and its negative are the same rotation, hence the absolute value. 0.9999
        // allows about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(room.camera->transform().localRotation(), quat(1, 0, 0, 0))), 0.9999f)
            << "the new day's look is level, as the body's pitch is";
    }
}

TEST(CatchStage, HeldByBobHeSeesHisHandsAtHisThroatAndDownOnTheBoardsHeStillBreathes) {
    StageRoom room;
    EnemyBrain& brain = room.alone(Enemy::Bob);
    room.caughtBy(brain);
    room.seconds(1.5f);
    const Transform& view = room.camera->transform();
    const float halfHeight = glm::radians(room.player.camera->fieldOfView * 0.5f);
    // Turns the upright half angle into the sideways one through the tangents, since angles do not
    // scale with the screen's shape. A field of 60 degrees would give 30 up and about 45.7
    // sideways.
    const float halfWidth = std::atan(std::tan(halfHeight) * 16 / 9);  // the squarest screen it plays on
    for (const people::Bone hand : {people::Bone::HandL, people::Bone::HandR}) {
        SCOPED_TRACE(people::boneName(hand));
        const vec3 to = room.cast[Enemy::Bob].body->child(people::bonePath(hand))->transform().position() -
                        view.position();
        const float ahead = glm::dot(to, view.forward());
        // The angles below mean something only for a hand in front of the camera, so that is
        // settled first.
        ASSERT_GT(ahead, 0.0f);
        // The sign is turned so that a hand below the middle of the view counts as positive.
        const float down = -std::atan2(glm::dot(to, view.up()), ahead);
        EXPECT_GT(down, 0.0f) << "below his face";
        EXPECT_LT(down, halfHeight * 0.95f) << "inside the view";
        EXPECT_LT(std::abs(std::atan2(glm::dot(to, view.right()), ahead)), halfWidth * 0.95f)
            << "inside the view";
    }

    // Down on the boards, the body held dead still: the view rises and sinks and nods all the same.
    room.seconds(3.5f - 1.5f + 1);
    const std::vector<Object*> bodies = room.world.findAllWithTag(tags::PlayerRagdoll);
    ASSERT_EQ(bodies.size(), 1u);
    // Kinematic parts are no longer moved by the physics, so whatever the view still does is its
    // own movement and not the body settling.
    for (RigidBody* part : bodies[0]->getAllInChildren<RigidBody>()) part->setKinematic(true);
    room.seconds(0.5f);
    const vec3 from = view.position(), facing = view.forward();
    float rose = 0, turned = 0;
    // Follows 1.5 seconds and keeps the largest departure, because a breath comes back to where it
    // began and the last frame alone might show nothing.
    for (int i = 0; i < 75; ++i) {
        room.frames(1);
        rose = std::max(rose, std::abs(view.position().y - from.y));
        // Rounding can push the dot product just over 1, where acos gives no number; the cap
        // prevents that.
        turned = std::max(turned, glm::degrees(std::acos(std::min(1.0f, glm::dot(view.forward(), facing)))));
    }
    EXPECT_GT(rose, 0.008f);
    EXPECT_GT(turned, 1.0f);
}

TEST(CatchStage, WakingInTheCageEndsWhereTheHeadStands) {
    StageRoom room;
    Animation& holder = *room.player.fps->CameraAnim;
    room.player.fps->setEnabled(false);  // as through the whole of a day reset
    ASSERT_TRUE(holder.has(clips::PlayerRiseBur));
    ASSERT_TRUE(holder.play(clips::PlayerRiseBur));
    room.frames(2);
    EXPECT_LT(holder.object().transform().localPosition().y, -0.5f) << "he starts sitting";
    // Plays past the clip's end by a tenth of a second, so the pose checked is the one it leaves
    // behind.
    room.seconds(holder.length(clips::PlayerRiseBur) + 0.1f);
    EXPECT_LT(glm::length(holder.object().transform().localPosition()), 1e-4f);
    // No absolute value here, so the rotation must come back to the identity with its sign as
    // well.
    EXPECT_GT(glm::dot(holder.object().transform().localRotation(), quat(1, 0, 0, 0)), 0.9999f);
}

}  // namespace
}  // namespace nl
