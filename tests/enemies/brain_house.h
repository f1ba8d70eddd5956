/*
 * Sets up a small house in one constructor and then lets a test drive it by hand. The controller,
 * player, hub, rooms and waypoints come first, then the brothers, who take pointers to them; the
 * navigation is built after that, over the finished rooms. From then on a test writes flags on a
 * brain or moves a transform, steps the world in slices of 0.02 s, and reads the outcome from the
 * brains, the director, the sprite in the hand or the world's sound log. The raw pointers lead
 * into the world, so they are good only while the house stands.
 */
#pragma once
// Two kit rooms, one behind the other, with a room door between them and a locker against a wall;
// a bare player who stands where the test puts him; and Bob and Buck, whose bodies are a clip holder
// with every clip they play and a head on a neck. The physics, the navigation, the doors and their
// watchers are the real ones. Nothing sees for the brothers here: a test writes `seePlayer` itself.
//
//     south room: x 0..12, z 0..12        north room: x 0..12, z 12..24, through the door at x 6

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/coffee_check.h"
#include "enemies/enemies_gone_text.h"
#include "enemies/enemies_sound.h"
#include "enemies/enemy_ai_bob.h"
#include "enemies/enemy_ai_buck.h"
#include "enemies/head_look.h"
#include "gameflow/player_dead.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "scenes/kit/doors.h"
#include "scenes/kit/room.h"
#include "shared/cast.h"
#include "shared/difficulty.h"
#include "shared/doors.h"
#include "shared/names.h"

namespace nl::test {

namespace kit = scenes::kit;

// Height is left out, so a point on the floor and one above it count as the same place: (0, 0, 0)
// and (3, 7, 4) are 5 apart.
inline float flatDistance(vec3 a, vec3 b) {
    return glm::distance(vec2(a.x, a.z), vec2(b.x, b.z));
}

struct BrainHouse {
    // Declared before the world, which is given its address: it is built first and destroyed after
    // it.
    Preferences prefs;
    World world;
    Object* controller = nullptr;
    Object* player = nullptr;
    MobileFPS* body = nullptr;
    InteractInventory* hub = nullptr;
    PlayerDead* director = nullptr;
    EnemyAIBob* bob = nullptr;
    EnemyAIBuck* buck = nullptr;
    /// The waypoints, shared by both: the first four in the south room, the rest in the north one.
    std::vector<Object*> waypoints;
    Object* marker[2] = {};  // where a noise is, for Bob and for Buck
    Ref<Template> ragdoll, poisonRagdoll;
    Ref<Sprite> mask, emptySprite;
    Ref<Sound> mutter, jeer, flush;
    // Held by pointer, so that a growing vector moves the pointers and not the clips that the
    // bodies already refer to.
    std::vector<std::unique_ptr<Clip>> clips;
    std::unique_ptr<Sound> sounds[3];
    std::unique_ptr<Sprite> sprites[2];

    static constexpr vec3 kBobStart{3, 0, 3}, kBuckStart{9, 0, 3};
    /// Inside the locker against the south room's east wall, whose door faces west.
    static constexpr vec3 kLocker{11.2f, 0, 9};

    explicit BrainHouse(Difficulty level = Difficulty::Normal, std::uint64_t seed = 1)
        : world(WorldSetup{.seed = seed, .prefs = &prefs}) {
        // Stored before the first object is created, so no component can come up under another
        // level.
        prefs.setInt(prefkey::Difficulty, static_cast<int>(level));
        physics(world);
        {
            // This guard covers the whole assembly and is gone at the closing brace, before the
            // navigation is built.
            World::Building building(world);
            controller = &world.create(names::GameController);
            controller->setTag(tags::GameController);
            director = &controller->add<PlayerDead>();
            buildPlayer();
            buildHub();
            buildRooms();
            buildWaypoints();
            ragdoll = &world.makeTemplate("BrotherRagdoll", [](Object&) {});
            poisonRagdoll = &world.makeTemplate("PoisonedRagdoll", [](Object&) {});
            // The brothers can't be built earlier: buildBrother reads the player's PlayerPos
            // child, the waypoints and the ragdoll template, and a missing one would leave the
            // brain with an empty reference.
            bob = &buildBrother<EnemyAIBob>(cast::name(Enemy::Bob), kBobStart);
            buck = &buildBrother<EnemyAIBuck>(cast::name(Enemy::Buck), kBuckStart);
            bob->others[index(Enemy::Buck)] = buck;
            buck->others[index(Enemy::Bob)] = bob;
            // Bob is dressed first because dressBob makes the mutter that dressBuck also gives to
            // Buck.
            dressBob();
            dressBuck();
        }
        navigation(world).build();
        // In the north room, about 17.3 from either brother's start, with the wall between the
        // rooms in the way.
        standPlayerAt(vec3(6, 0, 20));
    }

    // ---- Running ----

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(0.02f);
    }
    // The added half rounds to the nearest frame: 2.1 s gives 105 frames even if the float
    // quotient falls a hair under 105, which a bare cast would cut to 104.
    void seconds(float s) { frames(static_cast<int>(s / 0.02f + 0.5f)); }
    /// Runs until the condition holds, at most `limit` seconds; the game time it took, or -1.
    template <class F>
    float until(F done, float limit) {
        // The condition is tested before each step, so one that already holds returns 0 without
        // running a frame. Zero is therefore a success, and callers check for at least 0.
        for (float t = 0; t < limit; t += 0.02f) {
            if (done()) return t;
            world.frame(0.02f);
        }
        // The last frame has run but not been tested yet; without this look, a condition met by
        // that very frame would count as a failure.
        return done() ? limit : -1;
    }
    void standPlayerAt(vec3 feet) { player->transform().setPosition(feet); }
    /// Only the one brother walks the house.
    void alone(EnemyBrain& who) {
        // The two branches have different types, and the cast to the shared base lets the
        // conditional yield one reference.
        EnemyBrain& other = &who == bob ? static_cast<EnemyBrain&>(*buck) : *bob;
        other.object().setActive(false);
    }
    void sendTo(EnemyBrain& who, Object& where) {
        // Target and destination are set together, so that the brain and its agent agree on where
        // he is going.
        who.target = &where;
        who.navComponent->setDestination(where.transform().position());
    }
    // Found by the tag of a closed door, so take this reference while the door still carries it.
    // To ask whether the door is shut, use shutDoor, whose pointer can be compared with null.
    Object& door() const { return *world.findWithTag(doors::model(doors::Kind::Inner).closedTag); }
    Object* shutDoor() const { return world.findWithTag(doors::model(doors::Kind::Inner).closedTag); }
    Object& locker() const { return *world.findAny("Locker/Body/Hinge/Door"); }
    Animation& bodyClips(EnemyBrain& who) const { return *who.animationHolder->get<Animation>(); }
    // Looks through the whole log for the exact name, so a sound from earlier in the test still
    // counts unless the log has been cleared.
    bool heard(const std::string& sound) {
        for (const auto& s : world.events().sounds)
            if (s == sound) return true;
        return false;
    }
    /// A noise for this brother, as the noise object would leave it.
    Object& noiseFor(EnemyBrain& who, vec3 at) {
        Object& m = world.create(cast::markerName(who.values.who));
        m.setTag(cast::markerTag(who.values.who));
        m.transform().setPosition(at);
        who.hearObject = true;
        // Whatever is left of an earlier search is wiped, the timer below included, so that the
        // new noise starts a search from the beginning.
        who.startTimerSearch = who.searching = who.resetSafeTimer = false;
        who.timerSearch = 0;
        return m;
    }
    void holdMask(bool held) {
        hub->Place3->sprite = held ? mask.get() : emptySprite.get();
        // Written straight to the brains, since the house has no EnemiesFinding of its own. With
        // that registry added, a sprite put in the hand reaches them a frame late.
        bob->PlayerHavingMask = buck->PlayerHavingMask = held;
    }
    // Counts copies by their name: "DroppedMask" matches objects called "DroppedMask(Clone)" and
    // not the template itself.
    std::size_t placed(const char* templateName) const {
        std::size_t n = 0;
        for (Object* o : world.objects())
            if (o->name() == std::string(templateName) + "(Clone)") ++n;
        return n;
    }

private:
    void buildPlayer() {
        player = &world.create(names::Player);
        player->setTag(tags::Player);
        player->setLayer(layers::Player);
        // The centre lies at half the height of 2.55, which puts the bottom of the capsule at the
        // object's origin; that is why standPlayerAt can take the feet.
        player->add<CharacterController>(0.55f, 2.55f, vec3(0, 1.275f, 0));
        // Only its flags: nothing here walks the player but the test.
        body = &player->add<MobileFPS>();
        body->setEnabled(false);
        Object& chest = world.create("PlayerPos", player);
        chest.transform().setLocalPosition(vec3(0, 2.1f, 0));
    }

    void buildHub() {
        hub = &controller->add<InteractInventory>();
        hub->setEnabled(false);  // only the hand, which the mask stare empties
        sprites[0] = std::make_unique<Sprite>("wyvessamask", Ref<Texture>{});
        sprites[1] = std::make_unique<Sprite>("empty", Ref<Texture>{});
        mask = sprites[0].get();
        emptySprite = sprites[1].get();
        hub->Sprites[index(ItemKind::WyvessaMask)] = mask;
        hub->EmptySprite = emptySprite;
        hub->Templates[index(ItemKind::WyvessaMask)] = &world.makeTemplate("DroppedMask", [](Object&) {});
        Object& hand = world.create("Hand", controller);
        hub->Place3 = &hand.add<Image>();
        // The hand and EmptySprite share one sprite object, and tests recognise an emptied hand by
        // comparing with it.
        hub->Place3->sprite = emptySprite;
        hub->dropButton = &world.create("DropButton", controller);
    }

    void buildRooms() {
        kit::Room south(world, "SouthRoom", {0, 0, 0}, {12, 6, 12});
        south.walls(kit::Finish::Plaster);
        south.floor();
        south.wall(kit::north).door(doors::Kind::Inner, 6);
        // kLocker is written out by hand for this place, so the two have to move together.
        south.add(kit::doors::locker(), kit::against(kit::east, 3));
        south.build();
        // The second triple is the far corner and not a size: the room runs from z 12 to 24 and is
        // 12 deep.
        kit::Room north(world, "NorthRoom", {0, 0, 12}, {12, 6, 24});
        north.walls(kit::Finish::Plaster);
        north.floor();
        // At the same x as the door in the south room's wall, so the openings line up; the kind of
        // door is named only over there.
        north.wall(kit::south).door(6);
        north.build();
    }

    void buildWaypoints() {
        // The order matters beyond the split between the rooms: the coffee cup stands by entry 4
        // and Buck's seat by entry 3. The object names count from one, so entry 4 is "nav5".
        const vec3 at[16] = {{2, 0, 8},  {6, 0, 6},   {10, 0, 2}, {2, 0, 2},  {3, 0, 20},  {9, 0, 20},
                             {3, 0, 15}, {9, 0, 15},  {6, 0, 22}, {2, 0, 22}, {10, 0, 22}, {6, 0, 17},
                             {2, 0, 17}, {10, 0, 17}, {4, 0, 19}, {8, 0, 19}};
        for (int i = 0; i < 16; ++i) {
            Object& w = world.create("nav" + std::to_string(i + 1));
            w.transform().setPosition(at[i]);
            waypoints.push_back(&w);
        }
    }

    Ref<Clip> clip(const char* name, float length = 1) {
        // Each clip loops, so one that has been started does not run out by itself while a test
        // asks whether it is playing.
        clips.push_back(std::make_unique<Clip>(name, length, Clip::Wrap::Loop));
        return clips.back().get();
    }

    template <class Brain>
    Brain& buildBrother(const char* name, vec3 at) {
        Object& o = world.create(name);
        o.transform().setPosition(at);
        auto& agent = o.add<NavAgent>();
        auto& brain = o.add<Brain>();
        // The close trigger: as far as he reaches round himself.
        o.add<SphereCollider>(1.6f, vec3(0, 1.2f, 0)).setTrigger(true);
        physics(world).setMover(o);

        Object& eye = world.create("Eye", &o);
        eye.transform().setLocalPosition(vec3(0, 2.2f, 0.2f));
        eye.add<AudioSource>();
        Object& doorRay = world.create("DoorRay", &o);
        doorRay.transform().setLocalPosition(vec3(0, 1.5f, 0.3f));
        Object& rotateRay = world.create("RotateRay", &o);
        rotateRay.transform().setLocalPosition(vec3(0, 1.5f, 0.3f));

        Object& figure = world.create("Body", &o);
        auto& holder = figure.add<Animation>();
        // Both bodies get the same list, hits meant for the other brother included.
        for (const char* c : {cast::clips::Walk, cast::clips::Idle, cast::clips::Look, cast::clips::Attack,
                              cast::clips::Coffee, cast::clips::Seat, cast::clips::ArrowHitBob,
                              cast::clips::ArrowHitBuck, cast::clips::DartHitTwins})
            holder.add(clip(c));
        holder.defaultClip = cast::clips::Idle;
        figure.add<HeadLook>();
        Object* bone = &figure;
        for (const char* b : {"Hips", "Spine", "Chest", "Neck", "Head"}) {
            bone = &world.create(b, bone);
            // The second letter tells "Hips" from "Head", which also starts with H. The hips sit
            // at 1.0 and the four bones above add 0.35 each, so the head ends up at 2.4.
            bone->transform().setLocalPosition(vec3(0, b[0] == 'H' && b[1] == 'i' ? 1.0f : 0.35f, 0));
        }

        brain.gameController = controller;
        brain.navComponent = agent;
        brain.eye = eye;
        brain.playerPos = player->child("PlayerPos");
        brain.player = player;
        brain.Player = player;
        brain.animationHolder = figure;
        brain.forceRagdoll = ragdoll;
        // The count must match the table in buildWaypoints, as nothing here checks the size of the
        // vector.
        for (std::size_t i = 0; i < 16; ++i) brain.nav[i] = waypoints[i];
        brain.doorRay = doorRay;
        brain.RotateRay = rotateRay;
        brain.walkSpeed = 2.3f;
        brain.walkAnimSpeed = 1;
        brain.attackDistance = 2.5f;
        for (int lv = 0; lv < 6; ++lv) {
            brain.goneShotText[static_cast<std::size_t>(lv)] = &goneText(name, "Shot", lv);
            brain.goneText[static_cast<std::size_t>(lv)] = &goneText(name, "", lv);
        }
        return brain;
    }

    Object& goneText(const char* who, const char* kind, int level) {
        // Tests tell by this name which text is showing: Bob, "Shot" and level 0 make
        // "BobGoneShot0".
        Object& t = world.create(std::string(who) + "Gone" + kind + std::to_string(level));
        auto& shown = t.add<EnemiesGoneText>();
        shown.text = t;
        t.setActive(false);
        return t;
    }

    void dressBob() {
        Object& cup = world.create("CoffeeCup");
        cup.transform().setPosition(waypoints[4]->transform().position() + vec3(0, 1, 0.5f));
        bob->CoffeeCup = cup;
        bob->coffeeTest = &cup.add<CoffeeCheck>();
        // A child of the animated figure, so it disappears with the body when that is switched
        // off.
        Object& inHand = world.create("CoffeeHand", bob->animationHolder.get());
        inHand.setActive(false);
        bob->CoffeeHand = inHand;
        // Used for the poisoned coffee, while forceRagdoll is the body left by a shot, an arrow or
        // a dart; the templates differ in name so that placed can tell them apart.
        bob->Ragdoll = poisonRagdoll;
        sounds[0] = std::make_unique<Sound>("bob_mutter", std::vector<float>(4410, 0.1f));
        mutter = sounds[0].get();
        bob->eye->add<EnemiesSound>().Sounds = {mutter};
    }

    void dressBuck() {
        Object& seat = world.create("BuckSeat");
        // Beside waypoint (2, 0, 2), which puts the seat at (2.4, 0, 2), turned 90 degrees about
        // the vertical.
        seat.transform().setPose(waypoints[3]->transform().position() + vec3(0.4f, 0, 0),
                                 eulerToQuat(vec3(0, 90, 0)));
        buck->buckShitPosition = seat;
        sounds[1] = std::make_unique<Sound>("buck_jeer", std::vector<float>(4410, 0.1f));
        sounds[2] = std::make_unique<Sound>("toilet_flush", std::vector<float>(4410, 0.1f));
        jeer = sounds[1].get();
        flush = sounds[2].get();
        auto& voice = buck->eye->add<EnemiesSound>();
        // The same sound object as Bob's, so hearing the mutter does not say which brother made
        // it; the jeer is given to Buck alone.
        voice.Sounds = {mutter};
        voice.BurSound = {jeer};
        Object& toilet = world.create("Toilet");
        auto& source = toilet.add<AudioSource>();
        source.setClip(flush);
        buck->ToiletSound = source;
    }
};

}  // namespace nl::test
