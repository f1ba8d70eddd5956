#pragma once
// The brothers' two rooms with the house's noise objects in them: the registry on the game
// controller with its noise template (a marker for each of the cast on it, and Grandpa's marker
// beside), its reset point and splash; a pool in the north room and a patch of the floor that stands
// for the ground outside the house. Things to drop, furniture to knock down and a jar that breaks are
// made by the test where it wants them.
//
//     reset point (6, 0, 6) in the south room; the pool x 8..11, z 14..17; the outside x 1..3, z 14..17;
//     the player out of the way at (1, 0, 23)

#include <functional>
#include <memory>
#include <string>

#include "brain_house.h"
#include "enemies/enemies_finding.h"
#include "enemies/noise/furniture_control.h"
#include "enemies/noise/hand_object_falls.h"
#include "enemies/noise/hearing_control.h"
#include "enemies/noise/object_fall_floor_destroys.h"
#include "enemies/noise/objects_make_sound.h"
#include "player/hub/follow.h"

namespace nl::test {

/// Owns the timed sequences a test starts for no maker in particular.
class Maker : public Component {};

struct NoiseHouse : BrainHouse {
    EnemiesFinding* registry = nullptr;
    Ref<Template> noise, grandpaMarker;
    Object* resetPoint = nullptr;
    Maker* maker = nullptr;
    Ref<Sound> knock, splash, clatter, smash;
    std::unique_ptr<Sound> ownSounds[4];

    static constexpr vec3 kResetPoint{6, 0, 6};
    static constexpr vec3 kPool{9.5f, 0, 15.5f}, kOutside{2, 0, 15.5f};
    /// A corner of the north room where the player stands in nobody's way.
    static constexpr vec3 kOutOfTheWay{1, 0, 23};

    explicit NoiseHouse(Difficulty level = Difficulty::Normal) : BrainHouse(level) {
        makeSounds();
        grandpaMarker = &world.makeTemplate(cast::noise::kMarkerStems[index(Enemy::Grandpa)],
                                            [](Object& o) { o.setTag(cast::markerTag(Enemy::Grandpa)); });
        noise = &noiseTemplate([](HearingControl&) {});
        buildRegistry();
        buildPoolAndOutside();
        maker = &controller->add<Maker>();
    }

    /// A noise template whose copies `hearing` sets up as the scene would.
    Template& noiseTemplate(std::function<void(HearingControl&)> hearing) {
        return world.makeTemplate(cast::noise::TemplateName, [this, hearing](Object& o) {
            auto& h = o.add<HearingControl>();
            Ref<Object>* own[] = {&h.bob, &h.buck, &h.morva};
            const Enemy whose[] = {Enemy::Bob, Enemy::Buck, Enemy::Morva};
            for (int i = 0; i < 3; ++i) {
                Object& m = world.create(cast::markerName(whose[i]), &o);
                m.setTag(cast::markerTag(whose[i]));
                *own[i] = m;
            }
            h.grandpaNoise = grandpaMarker;
            hearing(h);
        });
    }

    // ---- What lies about ----

    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        for (Object* o : world.objects())
            if (o->name() == name && !o->destroyed()) ++n;
        return n;
    }
    std::size_t live() const { return count(cast::noise::Live); }
    std::size_t old() const { return count(cast::noise::Old); }
    std::size_t played(const Ref<Sound>& s) {
        std::size_t n = 0;
        for (const std::string& name : world.events().sounds)
            if (name == s->name) ++n;
        return n;
    }
    /// A noise placed and through its first frame, as a maker leaves it.
    Object& heardNoise(vec3 at, const Template* t = nullptr) {
        Object& o = noise::placeOnly(world, t ? *t : *noise, at, quat(1, 0, 0, 0))->object();
        frames(1);
        return o;
    }
    /// The brothers out of the house: nobody reaches a noise or a waypoint, which would tell the
    /// house to tidy its furniture.
    void nobodyAbout() {
        bob->object().setActive(false);
        buck->object().setActive(false);
    }
    /// The brothers in the middle of a search, which a noise must clear.
    void searching() {
        for (EnemyBrain* b : {static_cast<EnemyBrain*>(bob), static_cast<EnemyBrain*>(buck)}) {
            b->hearObject = false;
            b->startTimerSearch = b->searching = b->resetSafeTimer = true;
            b->timerSearch = 4;
        }
    }

    // ---- Things the test puts in the rooms ----

    /// A thing the player let go of at `at`, with the trigger a dropped copy carries.
    Object& drop(vec3 at) {
        Template& t = world.makeTemplate("newTin", [this](Object& o) {
            o.add<BoxCollider>(vec3(0.4f));
            o.add<RigidBody>(1.0f).setContinuous(true);
            Object& falls = world.create("Falls", &o);
            falls.add<BoxCollider>(vec3(0.52f)).setTrigger(true);
            falls.add<AudioSource>();
            falls.add<HandObjectFalls>().ObjectLjud = knock;
        });
        return world.place(t, at, quat(1, 0, 0, 0));
    }
    /// A piece of furniture held still at `at`, clear of the floor as a painting on its wall, that
    /// falls when the test lets it.
    Object& piece(const std::string& name, vec3 at) {
        Object& o = world.create(name);
        o.transform().setPosition(at);
        o.add<BoxCollider>(vec3(0.5f));
        o.add<RigidBody>(2.0f).setKinematic(true);
        o.add<ObjectMoveCheck>();
        Object& trigger = world.create("FallTrigger", &o);
        trigger.add<BoxCollider>(vec3(0.62f)).setTrigger(true);
        trigger.add<AudioSource>();
        trigger.add<ObjectsMakeSound>().ObjectSound = clatter;
        return o;
    }
    /// Knocks a piece off its place: it falls from `height` over the floor.
    void knockDown(Object& piece, float height = 1.5f) {
        vec3 p = piece.transform().position();
        piece.transform().setPosition(vec3(p.x, height, p.z));
        piece.get<Collider>()->setEnabled(true);
        piece.get<RigidBody>()->setKinematic(false);
    }
    /// A jar on a shelf that breaks when it falls.
    Object& jar(vec3 at) {
        Object& o = world.create("Jar");
        o.transform().setPosition(at);
        o.add<BoxCollider>(vec3(0.3f));
        o.add<RigidBody>(0.5f);
        Object& trigger = world.create("BreakTrigger", &o);
        trigger.add<BoxCollider>(vec3(0.4f)).setTrigger(true);
        trigger.add<AudioSource>();
        auto& breaks = trigger.add<ObjectFallFloorDestroys>();
        breaks.ParentObject = o;
        breaks.ObjectLjud = smash;
        return o;
    }

private:
    void makeSounds() {
        const char* names[4] = {"tin_knock", "splash", "clatter", "smash"};
        Ref<Sound>* into[4] = {&knock, &splash, &clatter, &smash};
        for (int i = 0; i < 4; ++i) {
            ownSounds[i] = std::make_unique<Sound>(names[i], std::vector<float>(2205, 0.1f));
            *into[i] = ownSounds[i].get();
        }
    }

    void buildRegistry() {
        resetPoint = &world.create("GameResetPos");
        resetPoint->transform().setPosition(kResetPoint + vec3(0, 1, 0));
        registry = &controller->add<EnemiesFinding>();
        registry->enemies[index(Enemy::Bob)] = &bob->object();
        registry->enemies[index(Enemy::Buck)] = &buck->object();
        registry->TempNavThird = noise;
        registry->GameResetPos = resetPoint;
        registry->waterSound = splash;
    }

    void buildPoolAndOutside() {
        Object& pool = world.create("Pool");
        pool.setTag(tags::Water);
        pool.transform().setPosition(kPool + vec3(0, 0.4f, 0));
        pool.add<BoxCollider>(vec3(3, 0.8f, 3)).setTrigger(true);
        Object& outside = world.create("Outside");
        outside.setTag(cast::noise::ResetFloorTag);
        outside.transform().setPosition(kOutside + vec3(0, 0.05f, 0));
        outside.add<BoxCollider>(vec3(2, 0.1f, 3));
    }
};

}  // namespace nl::test
