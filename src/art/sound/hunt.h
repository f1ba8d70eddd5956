#pragma once
// The sounds of the hunt: the music of a chase and of the quiet between chases, the sting of being
// seen in a nightmare, and the brothers' boots. Made on first asking and kept, like every sound of
// the house. The music is mono at the sound rate, and each piece loops without a seam.

#include <vector>

#include "platform/audio/audio.h"

namespace nl::sounds {

/// A chase: a racing double heartbeat, a plucked bass worrying at a semitone, and strings sawing
/// in seconds and tritones that tremble faster as the figure climbs. 24 s. "music_chase"
Ref<Sound> chaseMusic();
/// A chase in a nightmare: slower and far heavier, a drone under it, iron struck somewhere and
/// strings screeching down. 24 s. "music_chase_nightmare"
Ref<Sound> nightmareChaseMusic();
/// The moment a nightmare sees the player: a boom, a stab of strings and iron. "sting_nightmare"
Ref<Sound> nightmareSting();
/// The house between chases: low strings breathing in and out of a dark chord, a far note struck
/// now and then. Quiet; 32 s. "music_house"
Ref<Sound> houseMusic();

// Where a catch lands, at the sound mark of the brothers' catch.
/// Bob's hands closing on the throat: cloth seized, leather creaking, a choked breath. "grip_throat"
Ref<Sound> throatGrip();
/// Buck's baton coming down: a heavy blow and the crack of the current. "baton_blow"
Ref<Sound> batonBlow();

// The brothers' boots: heavy hard heels, heavier than the player's, one set for each ground.
/// On boards and stone. "boot_floor_1"...
std::vector<Ref<Sound>> bootFloorSteps();
/// On gravel and earth. "boot_gravel_1"...
std::vector<Ref<Sound>> bootGravelSteps();
/// Wading. "boot_water_1"...
std::vector<Ref<Sound>> bootWaterSteps();

}  // namespace nl::sounds
