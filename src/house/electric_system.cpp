/*
 * Runs a power cut as a timer. ElectricStart sets the look of a cut and draws its length, onFrame
 * counts up to it, and powerReturns or ElectricReset puts the fog, lamp and sounds back. Both
 * endings zero the count, so the next cut starts from nothing. On Impossible, cantinteract also
 * decides each frame the entrance lamp's colour and whether the plasma traps are active.
 */
#include "house/electric_system.h"

#include <algorithm>

#include "house/door_watchers.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "shared/difficulty.h"
#include "shared/doors.h"

namespace nl {

namespace {

bool onImpossible(const Component& c) {
    return c.world().hasPrefs() && isDifficulty(c.prefs(), Difficulty::Impossible);
}

void fog(World& w, float start) {
    RenderSettings& r = renderSettings(w);
    r.fogEnd = kFogEnd;
    r.fogStart = start;
}

/// A lamp keeps a material of its own the first time it is recoloured, so that no other thing made
/// of the same stuff changes colour with it.
struct OwnLampColour : Component {
    std::unique_ptr<Material> own;
};

}  // namespace

void ElectricSystem::paint(Object& lamp, vec4 colour) {
    auto* renderer = lamp.get<MeshRenderer>();
    if (!renderer || renderer->materials.empty()) return;
    auto* held = lamp.get<OwnLampColour>();
    if (!held) {
        held = &lamp.add<OwnLampColour>();
        held->own = renderer->materials.front()->copy();
        // The component on the lamp owns the copy and the renderer gets only its pointer; later
        // calls find the component and recolour the same copy.
        renderer->materials.front() = held->own.get();
    }
    held->own->color = colour;
    // Red, for example, glows at (0.8, 0, 0).
    held->own->emissive = vec3(colour) * 0.8f;
}

void ElectricSystem::onFirstFrame() {
    EntranceDoorLock->setActive(onImpossible(*this));
    paint(*ElectricDoorThing, kPowerRed);
    if (white && WhiteThing) WhiteThing->crossFadeAlpha(0.8f, 0);
}

void ElectricSystem::StartElectric() {
    ElectricStart();
}

void ElectricSystem::ElectricStart() {
    fog(world(), kFogStartPowerCut);
    paint(*ElectricDoorThing, kPowerWhite);
    electricTime = random().range(kShortestCut, kLongestCut);
    cantinteract = true;
    // Switched off first because powerReturns leaves it active, and activating an active object
    // would change nothing.
    ElectricSoundOn->setActive(false);
    Dark->object().setActive(true);
    ElectricSoundOn->setActive(true);
    ElectricSound->setActive(true);
    Dark->crossFadeAlpha(kDarkAlpha, 0);
}

void ElectricSystem::onFrame() {
    const auto* door = ElectricDoor->get<nl::ElectricDoor>();
    // A missing door component counts as shut, so the doorway stays blocked.
    const bool shut = !(door && door->Open);
    if (blockThing->activeSelf() != shut) blockThing->setActive(shut);
    if (cantinteract) {
        ElectricCount += clock().deltaTime();
        if (ElectricCount > electricTime) powerReturns();
    }
    if (onImpossible(*this)) plasmaControl();
}

void ElectricSystem::powerReturns() {
    fog(world(), kFogStartPowerOn);
    Dark->object().setActive(false);
    ElectricSound->setActive(false);
    cantinteract = false;
    ElectricCount = 0;
    Dark->crossFadeAlpha(0, 0);
    paint(*ElectricDoorThing, kPowerRed);
    if (auto* clips = ElectricSwitch->get<Animation>()) clips->play(doors::SwitchOnClip);
    ElectricSoundOn->setActive(true);
    if (auto* clunk = ElectricSoundOn->get<AudioSource>()) clunk->play();
}

void ElectricSystem::plasmaControl() {
    paint(*EntranceDoorLock, cantinteract ? kPowerGreen : kPowerRed);
    // A trap whose active state equals cantinteract is in the wrong state: lit during a cut or
    // dark with the power on. Others are left alone.
    for (const Ref<Object>& trap : PlasmaTrap)
        if (trap && trap->activeSelf() == cantinteract) trap->setActive(!cantinteract);
}

// Ends a cut before its time is up; unlike powerReturns, it does not call play() on the clunk.
void ElectricSystem::ElectricReset() {
    fog(world(), kFogStartPowerOn);
    Dark->object().setActive(false);
    ElectricCount = 0;
    cantinteract = false;
    paint(*ElectricDoorThing, kPowerRed);
    Dark->crossFadeAlpha(0, 0);
    ElectricSound->setActive(false);
    ElectricSoundOn->setActive(true);
    if (auto* clips = ElectricSwitch->get<Animation>()) clips->play(doors::SwitchOnClip);
}

}  // namespace nl
