/*
 * Finds the ground under a body at each physics step and plays a matching boot when a clip event
 * arrives. The two meet only in the three walk flags, so a step sounds by the ground last recorded
 * there and casts no ray of its own.
 */
#include "enemies/footstep_enemies.h"

#include <cstdint>

#include "platform/physics/physics.h"
#include "shared/names.h"

namespace nl {

// Seeded by his body's name, the same every game.
void FootstepEnemies::onCreate() {
    std::uint64_t seed = 1469598103934665603ull;
    for (char c : object().name()) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    boots_.reseed(seed);
}

void FootstepEnemies::onClipEvent(std::string_view name) {
    if (name == clipEvents::Step) step();
    if (name == clipEvents::Sound) Sound();
}

// Ground of no kind we know (a rug, a crate's lid) keeps the boots of the last ground he knew.
void FootstepEnemies::onPhysicsStep() {
    if (isBeetle || !GroundCheck) return;
    const auto hit = physics(*this).raycast(GroundCheck->transform().position(), -kUp, kGroundRayLength);
    // A ray that meets nothing within its length leaves the flags alone, so the last known ground
    // still sounds.
    if (!hit) return;
    const Object& ground = hit->object();
    if (ground.compareTag(tags::Floor)) {
        walkFloor = true;
        walkGrass = walkWater = false;
    } else if (ground.compareTag(tags::Gravel)) {
        walkGrass = true;
        walkFloor = walkWater = false;
    } else if (ground.compareTag(tags::Water)) {
        walkWater = true;
        walkFloor = walkGrass = false;
    }
}

// Null until some known ground has been met, and step() then stays silent. The beetle is answered
// first because onPhysicsStep() skips it and sets no flag.
const std::vector<Ref<nl::Sound>>* FootstepEnemies::setUnderfoot() const {
    if (isBeetle) return &GrassFoostep;
    if (walkFloor) return &FloorFootstep;
    if (walkGrass) return &GrassFoostep;
    if (walkWater) return &WaterFootstep;
    return nullptr;
}

void FootstepEnemies::step() {
    const auto* set = setUnderfoot();
    auto* source = get<AudioSource>();
    if (!set || set->empty() || !source) return;
    // The upper end is left out: a set of three gives 0, 1 or 2.
    const int pick = boots_.range(0, static_cast<int>(set->size()));
    if (const Ref<nl::Sound>& clip = (*set)[static_cast<std::size_t>(pick)]) source->playOneShot(clip);
}

void FootstepEnemies::Sound() {
    if (auto* source = get<AudioSource>(); source && EnemiesSound) source->playOneShot(EnemiesSound);
}

}  // namespace nl
