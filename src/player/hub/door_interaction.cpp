/*
 * Plays the door sounds through the hub's voice and runs two timed follow-ups: a lever stripped of
 * its tag until its clip has run, and a hint given some seconds after the electric door refuses.
 */
#include "player/hub/door_interaction.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "player/interact_inventory.h"

namespace nl {

namespace {
constexpr float kSecondThought = 3.1f;  // seconds after the electric door first refuses
}

void DoorInteraction::play(const Ref<Sound>& clip) const {
    if (!clip) return;
    const auto* hub = get<InteractInventory>();
    Object* voice = hub ? hub->SoundEffects.get() : nullptr;
    if (AudioSource* source = voice ? voice->get<AudioSource>() : nullptr) source->playOneShot(clip);
}

void DoorInteraction::UsingSpak(Object& Spak, std::string tag, std::string AnimationName) {
    auto* clips = Spak.get<Animation>();
    start(usingSpak_(&Spak, std::move(tag), clips ? clips->length(AnimationName) : 0));
}

Sequence DoorInteraction::usingSpak_(Ref<Object> Spak, std::string tag, float seconds) {
    // The caller passes in the tag to put back, since the lever's own is wiped here.
    Spak->setTag("Untagged");
    // Qualified because the parameter of the same name hides the function.
    co_await nl::seconds(seconds);
    if (Spak) Spak->setTag(tag);
}

void DoorInteraction::NeedTurnOffElectric() {
    start(needTurnOffElectric_());
}

Sequence DoorInteraction::needTurnOffElectric_() {
    co_await seconds(kSecondThought);
    if (auto* hub = get<InteractInventory>()) hub->showHint(Hint::MaybeICanCutThePower);
}

}  // namespace nl
