// The music of the hunt and the brothers' boots, wired to the cast the scene has made.

#include "enemies/hunt_music.h"
#include <future>

#include "art/sound/hunt.h"
#include "enemies/enemy_brain.h"
#include "enemies/footstep_enemies.h"
#include "platform/audio/audio.h"
#include "platform/preferences/preferences.h"
#include "scenes/actors/cast.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl::scenes {

namespace {

/// A source for music: heard the same wherever the player stands.
AudioSource& musicSource(Object& o) {
    auto& source = o.add<AudioSource>();
    source.spatial = false;
    return source;
}

// Switched off until the opening is over; the chase music switches it on and off from then on.
Object& calmMusic(World& w, Ref<Sound> piece) {
    Object& o = w.create(names::InGameMusic);
    auto& source = musicSource(o);
    source.setClip(piece);
    source.loop = true;
    source.playOnEnable = true;
    source.setVolume(0.2f);
    o.setActive(false);
    return o;
}

// Only the chase piece that the game's option asks for is made: the option is chosen in the menu,
// before the house is entered, and each piece costs a moment of the first load.
void wireChase(World& w, Object& gameController, const Cast& cast) {
    // Each piece takes a moment to make, so the calm one is made on another core meanwhile.
    std::future<Ref<Sound>> calm = std::async(std::launch::async, sounds::houseMusic);
    Object& o = w.create("HuntMusic");
    auto& source = musicSource(o);
    source.loop = true;
    source.setVolume(0);
    auto& music = o.add<HuntMusic>();
    const bool nightmare = w.hasPrefs() && w.prefs().getInt(prefkey::NightMare) != 0;
    if (nightmare)
        music.NMChase = sounds::nightmareChaseMusic();
    else
        music.NormalChase = sounds::chaseMusic();

    Object& sting = w.create("EnemiesSawSound", &o);
    auto& seen = musicSource(sting);
    if (nightmare) seen.setClip(sounds::nightmareSting());
    music.EnemiesSawSound = seen;

    music.InGameMusic = calmMusic(w, calm.get());
    music.GameController = gameController;
    for (Enemy e : kCast) music.enemies[index(e)] = cast[e].brain;
}

// His boots sound from his body, where his walk's step marks fire, and so does the grip or blow of
// his catch; the ground ray starts a little above his soles, under anything he carries.
void wireFeet(World& w, Enemy e, const CastMember& who) {
    Object& body = *who.body;
    auto& source = body.get<AudioSource>() ? *body.get<AudioSource>() : body.add<AudioSource>();
    source.minDistance = 2;
    source.maxDistance = 30;
    auto& feet = body.add<FootstepEnemies>();
    feet.FloorFootstep = sounds::bootFloorSteps();
    feet.GrassFoostep = sounds::bootGravelSteps();
    feet.WaterFootstep = sounds::bootWaterSteps();
    feet.EnemiesSound = e == Enemy::Buck ? sounds::batonBlow() : sounds::throatGrip();
    Object& ground = w.create("GroundCheck", who.root);
    ground.transform().setLocalPosition(vec3(0, 0.3f, 0));
    feet.GroundCheck = ground;
}

}  // namespace

void buildHuntMusic(World& world, Object& gameController, const Cast& cast) {
    wireChase(world, gameController, cast);
    for (Enemy e : kCast)
        if (cast[e].root && cast[e].body) wireFeet(world, e, cast[e]);
}

}  // namespace nl::scenes
