// The music of a chase and the brothers' boots. The brothers here are only their flags: the music
// reads nothing else of them, so a test writes what their brains would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brain_house.h"
#include "enemies/enemy_ai_bob.h"
#include "enemies/enemy_ai_buck.h"
#include "enemies/footstep_enemies.h"
#include "enemies/hunt_music.h"
#include "enemies/mom_spider.h"
#include "gameflow/exit_check.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/world.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl::test {

namespace {

std::unique_ptr<Sound> piece(const char* name, float seconds) {
    return std::make_unique<Sound>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * Sound::kRate), 0.1f));
}

/// The stored options the music reads.
struct Options {
    int nightmare = 0, musicOff = 0;
    bool intro = false;
};

/// The chase music as the house sets it up, with stand-ins for its pieces.
struct Music {
    std::unique_ptr<Sound> normal = piece("chase", 20), nightmare = piece("chase_nightmare", 20),
                           spiderPiece = piece("chase_spider", 20), sting = piece("sting", 1.5f),
                           house = piece("house", 20);
    HuntMusic* music = nullptr;
    AudioSource* chase = nullptr;
    Object* calm = nullptr;

    Music(World& world, Object& controller) {
        Object& o = world.create("HuntMusic");
        chase = &o.add<AudioSource>();
        chase->loop = true;
        chase->setVolume(0);
        music = &o.add<HuntMusic>();
        music->NormalChase = normal.get();
        music->NMChase = nightmare.get();
        music->MomSpiderChase = spiderPiece.get();
        auto& seen = world.create("EnemiesSawSound", &o).add<AudioSource>();
        seen.setClip(sting.get());
        music->EnemiesSawSound = seen;
        calm = &world.create(names::InGameMusic);
        auto& calmSource = calm->add<AudioSource>();
        calmSource.setClip(house.get());
        calmSource.loop = calmSource.playOnEnable = true;
        calm->setActive(false);
        music->InGameMusic = calm;
        music->GameController = controller;
    }
};

struct MusicHouse {
    Preferences prefs;
    World world;
    ExitCheck* exit = nullptr;
    EnemyAIBob* bob = nullptr;
    EnemyAIBuck* buck = nullptr;
    MomSpider* spider = nullptr;
    std::unique_ptr<Music> parts;
    HuntMusic* music = nullptr;
    AudioSource* chase = nullptr;
    Object* calm = nullptr;

    explicit MusicHouse(Options options = {}) : world(WorldSetup{.prefs = &prefs}) {
        prefs.setInt(prefkey::NightMare, options.nightmare);
        prefs.setInt(prefkey::MusicOnOff, options.musicOff);
        prefs.setInt(prefkey::Intro, options.intro ? 0 : 1);
        World::Building building(world);
        Object& controller = world.create(names::GameController);
        exit = &controller.add<ExitCheck>();
        // Their brains think nothing here: only their flags are read.
        bob = &world.create("Bob").add<EnemyAIBob>();
        buck = &world.create("Buck").add<EnemyAIBuck>();
        bob->setEnabled(false);
        buck->setEnabled(false);
        spider = &world.create("MomSpider").add<MomSpider>();
        parts = std::make_unique<Music>(world, controller);
        music = parts->music;
        chase = parts->chase;
        calm = parts->calm;
        music->enemies[index(Enemy::Bob)] = bob;
        music->enemies[index(Enemy::Buck)] = buck;
        music->MomSpider = spider;
    }
    const Sound* piece(const std::unique_ptr<Sound> Music::*which) const { return (*parts.*which).get(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(0.02f);
    }
    void seconds(float s) { frames(static_cast<int>(s / 0.02f + 0.5f)); }
    /// The game seconds until it holds, or -1 if not within `limit`.
    float until(const std::function<bool()>& done, float limit) {
        for (float t = 0; t < limit; t += 0.02f) {
            if (done()) return t;
            world.frame(0.02f);
        }
        return -1;
    }
    float volume() const { return chase->volume(); }
    /// Over the opening, with the calm music on.
    void pastTheOpening() { seconds(music->Intro ? 6.1f : 4.1f); }
    /// Bob after the player, the music all the way up.
    void bobChasing() {
        bob->isFollow = true;
        ASSERT_GE(until([&] { return volume() >= HuntMusic::kChaseVolume; }, 5), 0);
    }
    int heard(const std::string& name) {
        int n = 0;
        for (const auto& s : world.events().sounds) n += s == name;
        return n;
    }
};

}  // namespace

// How long each fade takes, from the moment what the music follows has changed.
TEST(HuntMusic, FadesInAndOutAtItsOwnPace) {
    struct Case {
        const char* what;
        std::function<void(MusicHouse&)> before, change;
        float to, seconds;
    } cases[] = {
        {"a chase by Bob rises to its height", [](MusicHouse&) {},
         [](MusicHouse& h) { h.bob->isFollow = true; }, HuntMusic::kChaseVolume, 0.7f / 0.3f},
        {"Bob losing the player lets it die away", [](MusicHouse& h) { h.bobChasing(); },
         [](MusicHouse& h) { h.bob->isFollow = false; }, 0, 0.7f / 0.2f},
        {"a catch silences it faster", [](MusicHouse& h) { h.bobChasing(); },
         [](MusicHouse& h) { h.bob->playerGetCaught = true; }, 0, 0.7f / 0.45f},
        {"an escape ends it", [](MusicHouse& h) { h.bobChasing(); },
         [](MusicHouse& h) { h.exit->EscapeStarted = true; }, 0, 0.7f / 0.2f},
        {"the spider's chase comes up slowly, and only a little", [](MusicHouse&) {},
         [](MusicHouse& h) { h.spider->FollowPlayer = true; }, HuntMusic::kSpiderVolume, 0.15f / 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MusicHouse h;
        h.frames(1);
        c.before(h);
        c.change(h);
        const float took =
            h.until([&] { return c.to > 0 ? h.volume() >= c.to - 1e-4f : h.volume() <= 0; }, 10);
        // A physics step to copy the flags, a frame to act on them.
        EXPECT_NEAR(took, c.seconds, 0.06f);
        h.seconds(1);
        EXPECT_NEAR(h.volume(), c.to, 1e-4f);
    }
}

// A chase that is really over starts the piece from its beginning next time; one cut short by a
// catch while the other brother was still after the player goes on where it stopped.
TEST(HuntMusic, ACatchPausesThePieceWhileSomeoneStillHuntsAndStopsItOtherwise) {
    for (bool buckToo : {true, false}) {
        SCOPED_TRACE(buckToo ? "Buck still chasing" : "Bob alone, and he stops at the catch");
        MusicHouse h;
        h.frames(1);
        h.buck->isFollow = buckToo;
        h.bobChasing();
        h.seconds(2);
        const float at = h.chase->time();
        ASSERT_GT(at, 3);
        h.bob->playerGetCaught = true;
        h.bob->isFollow = false;
        ASSERT_GE(h.until([&] { return h.volume() <= 0; }, 3), 0);
        h.frames(1);
        EXPECT_FALSE(h.chase->isPlaying());
        EXPECT_EQ(h.music->ResetMusic, !buckToo);
        EXPECT_NEAR(h.chase->time(), buckToo ? at + 0.7f / 0.45f : 0, 0.1f);
        // The next chase.
        h.bob->playerGetCaught = false;
        h.bob->isFollow = true;
        h.frames(2);
        EXPECT_TRUE(h.chase->isPlaying());
        EXPECT_NEAR(h.chase->time(), buckToo ? at + 0.7f / 0.45f : 0, 0.1f);
    }
}

TEST(HuntMusic, OneBrotherDownLeavesTheMusicToTheOtherAndBothDownEndIt) {
    MusicHouse h({.nightmare = 1});
    h.frames(1);
    h.buck->isFollow = true;
    h.bobChasing();
    EXPECT_EQ(h.chase->clip(), h.piece(&Music::nightmare));
    h.bob->ragdollSpawn = true;  // knocked out, his chase flag left as it was
    h.seconds(1);
    EXPECT_TRUE(h.music->musicPlay);
    EXPECT_FLOAT_EQ(h.volume(), HuntMusic::kChaseVolume);
    h.buck->ragdollSpawn = true;
    ASSERT_GE(h.until([&] { return h.volume() <= 0; }, 4), 0);
    h.frames(1);
    // Everyone is down, so the chase is over although neither flag was cleared: a new chase gets the
    // sting again.
    EXPECT_TRUE(h.music->ResetMusic);
    EXPECT_FALSE(h.music->Saw);
    EXPECT_EQ(h.chase->time(), 0);
    EXPECT_EQ(h.heard("sting"), 1);
}

TEST(HuntMusic, TheSpiderHasAPieceOfHerOwnLowerThanTheBrothers) {
    MusicHouse h;
    h.frames(1);
    h.bob->isFollow = true;
    h.spider->FollowPlayer = true;
    h.seconds(4);
    EXPECT_EQ(h.chase->clip(), h.piece(&Music::spiderPiece));
    EXPECT_FLOAT_EQ(h.chase->pitch, HuntMusic::kSpiderPitch);
    EXPECT_NEAR(h.volume(), HuntMusic::kSpiderVolume, 1e-4f);
    // She is knocked down: Bob's chase goes on, in his own piece.
    h.spider->FollowPlayer = false;
    h.spider->knocked = true;
    h.seconds(3);
    EXPECT_EQ(h.chase->clip(), h.piece(&Music::normal));
    EXPECT_FLOAT_EQ(h.chase->pitch, 1);
    EXPECT_NEAR(h.volume(), HuntMusic::kChaseVolume, 1e-4f);
}

// The sting sounds once a chase, in a nightmare only.
TEST(HuntMusic, TheNightmaresStingSoundsOnceAChase) {
    for (int nightmare : {0, 1}) {
        SCOPED_TRACE(nightmare ? "nightmare" : "an ordinary night");
        MusicHouse h({.nightmare = nightmare});
        h.frames(1);
        h.bobChasing();
        h.bob->isFollow = false;
        h.seconds(1);  // lost him for a moment and found him again
        h.bob->isFollow = true;
        h.seconds(1);
        EXPECT_EQ(h.heard("sting"), nightmare);
        h.bob->isFollow = false;
        ASSERT_GE(h.until([&] { return h.volume() <= 0; }, 5), 0);
        h.frames(1);
        h.bob->isFollow = true;
        h.seconds(1);
        EXPECT_EQ(h.heard("sting"), 2 * nightmare);
    }
}

// The calm music keeps silent through the opening, gives way to a chase at once and comes back as
// the chase music falls below a tenth, before it has quite gone.
TEST(HuntMusic, TheCalmMusicWaitsForTheOpeningAndForTheChaseToDieAway) {
    for (bool intro : {false, true}) {
        SCOPED_TRACE(intro ? "with the intro" : "without");
        MusicHouse h({.intro = intro});
        const float opening = intro ? HuntMusic::kOpeningWithIntro : HuntMusic::kOpening;
        EXPECT_NEAR(h.until([&] { return h.calm->activeSelf(); }, 10), opening, 0.06f);
        h.bob->isFollow = true;
        h.frames(2);
        EXPECT_FALSE(h.calm->activeSelf());
        ASSERT_GE(h.until([&] { return h.volume() >= HuntMusic::kChaseVolume; }, 5), 0);
        h.bob->isFollow = false;
        ASSERT_GE(h.until([&] { return h.calm->activeSelf(); }, 5), 0);
        EXPECT_LT(h.volume(), HuntMusic::kQuietEnough);
        EXPECT_GT(h.volume(), 0);
        EXPECT_TRUE(h.calm->get<AudioSource>()->isPlaying());
    }
}

// With the music switched off in the settings, and once the player is on his way out, there is
// nothing to hear; a chase still rises and falls in silence, so turning the music on again finds it
// where it should be.
TEST(HuntMusic, NoMusicWhenSwitchedOffOrOnTheWayOut) {
    MusicHouse off({.musicOff = 1});
    off.pastTheOpening();
    EXPECT_FALSE(off.calm->activeSelf());
    off.bob->isFollow = true;
    off.seconds(3);
    EXPECT_FALSE(off.chase->isPlaying());
    EXPECT_EQ(off.heard("chase"), 0);

    MusicHouse out;
    out.pastTheOpening();
    ASSERT_TRUE(out.calm->activeSelf());
    out.bobChasing();
    out.exit->CellarEscape = true;
    out.seconds(5);
    EXPECT_EQ(out.volume(), 0);
    EXPECT_FALSE(out.calm->activeSelf());
}

// The music reads the brain's own flags: a real Bob who catches sight of the player brings it up
// and holds it while he hunts a player he has lost; it dies away once he gives up, and at once
// when he catches one he can see.
TEST(HuntMusic, FollowsARealBrothersHunt) {
    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "the player hides" : "the player is caught");
        BrainHouse house;
        house.alone(*house.bob);
        Music parts(house.world, *house.controller);
        parts.music->enemies[index(Enemy::Bob)] = house.bob;
        house.frames(1);
        house.bob->seePlayer = true;
        house.frames(1);
        ASSERT_TRUE(house.bob->isFollow);
        if (hidden) {
            house.bob->seePlayer = false;
            house.body->HidingSafePlace = true;
        }
        AudioSource& chase = *parts.chase;
        ASSERT_GE(house.until([&] { return chase.volume() >= HuntMusic::kChaseVolume; }, 3), 0);
        if (hidden) {
            house.seconds(8);
            EXPECT_TRUE(house.bob->isFollow);
            EXPECT_FLOAT_EQ(chase.volume(), HuntMusic::kChaseVolume);
            ASSERT_GE(house.until([&] { return !house.bob->isFollow; }, 10), 0);
            EXPECT_NEAR(house.until([&] { return chase.volume() <= 0; }, 5), 0.7f / 0.2f, 0.06f);
        } else {
            ASSERT_GE(house.until([&] { return house.bob->playerGetCaught; }, 15), 0);
            const float from = chase.volume();
            EXPECT_NEAR(house.until([&] { return chase.volume() <= 0; }, 5), from / 0.45f, 0.06f);
        }
        house.frames(1);
        EXPECT_FALSE(chase.isPlaying());
    }
}

// ---- The boots ----

namespace {

struct Ground {
    const char* tag;
    float x;  // a slab of it under x .. x + 4
};
constexpr Ground kGrounds[] = {{tags::Floor, 0}, {tags::Gravel, 4}, {tags::Water, 8}, {tags::Untagged, 12}};

struct Walker {
    Preferences prefs;
    World world{WorldSetup{.prefs = &prefs}};
    Object* root = nullptr;
    FootstepEnemies* feet = nullptr;
    std::vector<std::unique_ptr<Sound>> kept;
    std::unique_ptr<Clip> walk;

    explicit Walker(bool beetle = false) {
        physics(world);
        World::Building building(world);
        for (const Ground& g : kGrounds) {
            Object& slab = world.create(std::string("Slab ") + g.tag);
            slab.setTag(g.tag);
            slab.add<BoxCollider>(vec3(4, 1, 4), vec3(g.x + 2, -0.5f, 2));
        }
        root = &world.create("Brother");
        root->transform().setPosition(vec3(-10, 0, 2));  // nowhere yet: nothing under him
        Object& body = world.create("Body", root);
        body.add<AudioSource>();
        feet = &body.add<FootstepEnemies>();
        feet->isBeetle = beetle;
        feet->FloorFootstep = set("floor");
        feet->GrassFoostep = set("gravel");
        feet->WaterFootstep = set("water");
        Object& ground = world.create("GroundCheck", root);
        ground.transform().setLocalPosition(vec3(0, 0.3f, 0));
        feet->GroundCheck = ground;
        // A step mark every half second.
        walk = std::make_unique<Clip>("Walk", 0.5f, Clip::Wrap::Loop);
        walk->event(0.25f, clipEvents::Step);
        auto& clips = body.add<Animation>();
        clips.add(walk.get());
        clips.defaultClip = "Walk";
    }

    std::vector<Ref<Sound>> set(const std::string& stem) {
        std::vector<Ref<Sound>> out;
        for (int k = 1; k <= 4; ++k) {
            kept.push_back(std::make_unique<Sound>(stem + std::to_string(k), std::vector<float>(2205, 0.1f)));
            out.push_back(kept.back().get());
        }
        return out;
    }
    /// The ground his steps sounded of while he stood there a second: a stem, "" for silence,
    /// "mixed" for more than one.
    std::string stepsOn(float x) {
        root->transform().setPosition(vec3(x, 0, 2));
        world.events().clear();
        for (int i = 0; i < 50; ++i) world.frame(0.02f);
        std::string heard;
        for (const std::string& s : world.events().sounds) {
            const std::string stem = s.substr(0, s.size() - 1);
            heard = heard.empty() || heard == stem ? stem : "mixed";
        }
        return heard;
    }
};

}  // namespace

// He is heard in the boots of the ground under him; ground of no known kind keeps the last one's,
// and one who never stood anywhere known makes no sound at all.
TEST(FootstepEnemies, TheBootsFollowTheGroundUnderHim) {
    Walker w;
    EXPECT_EQ(w.stepsOn(-10), "");
    EXPECT_EQ(w.stepsOn(14), "");
    const struct {
        float x;
        const char* heard;
    } walk[] = {{2, "floor"},  {14, "floor"},  {6, "gravel"}, {10, "water"},
                {14, "water"}, {-10, "water"}, {2, "floor"}};
    for (const auto& at : walk) {
        SCOPED_TRACE(at.x);
        EXPECT_EQ(w.stepsOn(at.x), at.heard);
    }
}

// A boot is picked with dice of his own: the world's dice, that the brothers' patrols are thrown
// with, come out the same whether or not anyone's steps were heard.
TEST(FootstepEnemies, HisStepsLeaveTheWorldsDiceAlone) {
    Walker w;
    const Random before = w.world.random();
    ASSERT_EQ(w.stepsOn(2), "floor");
    Random untouched = before;
    EXPECT_EQ(w.world.random().value(), untouched.value());
}

TEST(FootstepEnemies, TheBeetleAlwaysCrunches) {
    Walker w(true);
    for (float x : {2.0f, 10.0f, -10.0f}) EXPECT_EQ(w.stepsOn(x), "gravel");
}

}  // namespace nl::test
