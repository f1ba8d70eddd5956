/*
 * Turns head-bob and climbing marks into step sounds. Each frame refreshes the surface from a
 * downward ray and the walking state from the body, and a mark that arrives later picks its clip
 * set from them. The water flag is raised elsewhere and makes the ray stand aside.
 */
#include "player/player_footstep.h"

#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "player/mobile_fps.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {

void PlayerFootstep::onFrame() {
    checkGround();
    // Overwritten every frame from the body, which is why stopWalking clears the body's flag as
    // well as this one.
    isWalking = (playerDead || Intro) ? false : fps->isWalking;
}

void PlayerFootstep::onClipEvent(std::string_view name) {
    if (name == clipEvents::Step) step();
    if (name == clipEvents::StepClimb) stepClimb();
}

// Water zones own the surface while the player wades; anything that is neither floor nor ground
// leaves the last surface in place.
void PlayerFootstep::checkGround() {
    if (walkWater) return;
    const auto hit = physics(*this).raycast(CheckGround->transform().position(), -kUp, kGroundRayLength);
    // With nothing within 5 units below, the last surface stays.
    if (!hit) return;
    const Object& ground = hit->object();
    if (ground.compareTag(tags::Gravel)) {
        walkGrass = true;
        walkFloor = walkWater = false;
    } else if (ground.compareTag(tags::Floor)) {
        walkFloor = true;
        walkGrass = walkWater = false;
    }
}

bool PlayerFootstep::nightmare() const {
    return prefs().getInt(prefkey::NightMare) == 1;
}

// Water sounds like water even in a nightmare.
void PlayerFootstep::step() {
    if (!isWalking || playerDead || fps->Jumping) return;
    if (walkGrass)
        playOneOf(nightmare() ? NightmareFootsteps : GrassFootstep);
    else if (walkWater)
        playOneOf(WaterFootsteps);
    else
        playOneOf(nightmare() ? NightmareFootsteps : Footsteps);
}

// Unlike step, this asks for neither walking nor a surface, so a climb sounds even while isWalking
// is false.
void PlayerFootstep::stepClimb() {
    playOneOf(nightmare() ? NightmareFootsteps : Footsteps);
}

void PlayerFootstep::stopWalking() {
    isWalking = false;
    fps->isWalking = false;
    // The clip to stop is chosen by how full the life bar is at this moment.
    if (auto* bob = get<Animation>()) bob->stop(MobileFPS::headBobFor(LifeLine->fillAmount()));
}

void PlayerFootstep::playOneOf(const std::vector<Ref<Sound>>& set) {
    if (set.empty()) return;
    const Ref<Sound>& clip = set[static_cast<std::size_t>(random().range(0, static_cast<int>(set.size())))];
    if (auto* source = get<AudioSource>(); source && clip) source->playOneShot(clip);
}

}  // namespace nl
