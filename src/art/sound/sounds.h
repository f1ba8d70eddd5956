#pragma once
// Every sound of the house, made here from nothing on first asking and kept for the life of the
// program, so a second scene load costs nothing. All are mono at the sound rate.

#include <vector>

#include "platform/audio/audio.h"

namespace nl::sounds {

// Footsteps, one set for each ground; a step plays one of its set at random.
/// Old boards: a heel thump, the board ringing, now and then a creak. "step_wood_1"...
std::vector<Ref<Sound>> woodSteps();
/// Gravel and hard earth outside: a crunch of stones. "step_gravel_1"...
std::vector<Ref<Sound>> gravelSteps();
/// Wading: water shoved aside, bubbles. "step_water_1"...
std::vector<Ref<Sound>> waterSteps();
/// The nightmare's steps: heavy, wet and slow to die. "step_nightmare_1"...
std::vector<Ref<Sound>> nightmareSteps();

// Landings after a jump or a fall.
Ref<Sound> landFloor();  // "land_floor"
Ref<Sound> landGrass();  // "land_grass"
Ref<Sound> landWater();  // "land_water"
/// The body hitting the boards in a knock-down. "knockdown_thud"
Ref<Sound> knockDown();
/// Walking into a pool. "splash_water"
Ref<Sound> waterSplash();

// Clothes when the player crouches and stands.
Ref<Sound> crouchRustle();  // "cloth_crouch"
Ref<Sound> standRustle();   // "cloth_stand"

// Beds that loop without a seam.
/// The air rushing past in a long fall. "wind_fall"
Ref<Sound> fallWind();
/// The house at night: low wind in the walls, the odd creak. "ambience_house"
Ref<Sound> houseAmbience();

}  // namespace nl::sounds
