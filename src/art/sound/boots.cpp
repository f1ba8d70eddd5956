// The brothers' boots. Heavier men than the player, in hard-heeled boots: the heel lands with a
// leather clack and a low thud, the sole slaps down hard after it, and what is underfoot answers.
// Each variant is the same recipe with its own dice, so a set is one pair of boots on one ground.

#include <string>

#include "art/sound/hunt.h"
#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

namespace {

template <class Make>
std::vector<Ref<Sound>> set(const char* stem, int count, Make make) {
    std::vector<Ref<Sound>> out;
    for (int k = 1; k <= count; ++k) {
        const std::string name = std::string(stem) + "_" + std::to_string(k);
        Dice dice(name);
        Take t = make(dice);
        t.trimTail();
        t.softenEdges(0.001f, 0.04f);
        out.push_back(std::move(t).keep(name));
    }
    return out;
}

/// The heel meeting something hard: the clack of the leather and the weight behind it.
void heel(Take& t, float when, float weight, Dice& d) {
    t.thump(when, d.between(95, 115), d.between(42, 50), 0.16f, weight);
    t.burst(when, 0.0004f, 0.006f, Filter::bandpass(d.between(2300, 3100), 1.8f), 0.55f * weight, d);
}

Take floorStep(Dice& d) {
    Take t(0.7f);
    heel(t, 0, 1, d);
    const float board = d.between(105, 140);
    t.strike(0.002f, {{board, 0.2f, 1}, {board * 2.4f, 0.12f, 0.45f}, {board * 4.1f, 0.06f, 0.25f}}, 0.4f, d);
    // The sole slaps down close behind: a boot does not roll from heel to toe as a shoe does.
    const float sole = d.between(0.055f, 0.075f);
    t.thump(sole, 120, 60, 0.07f, 0.45f);
    t.burst(sole, 0.001f, 0.02f, Filter::bandpass(d.between(900, 1300), 1.1f), 0.3f, d);
    t.strike(sole, {{board * 1.3f, 0.1f, 1}, {board * 3.2f, 0.06f, 0.4f}}, 0.2f, d);
    t.normalise(0.85f);
    return t;
}

Take gravelStep(Dice& d) {
    Take t(0.55f);
    heel(t, 0, 0.6f, d);
    t.burst(0, 0.008f, 0.14f, Filter::bandpass(420, 0.8f), 0.2f, d);
    // Bigger stones than under the player's feet, ground down harder.
    t.grains(0, 0.16f, 220, 600, 4200, 0.6f, d);
    const float sole = d.between(0.06f, 0.09f);
    t.grains(sole, 0.2f, 140, 700, 4800, 0.4f, d);
    t.normalise(0.8f);
    return t;
}

Take waterStep(Dice& d) {
    Take t(0.9f);
    t.thump(0, 80, 38, 0.14f, 0.45f);
    t.slosh(0, d.between(0.4f, 0.5f), 0.8f, 10 + static_cast<int>(d.unit() * 6), d);
    // The boot hauled out again, water pouring off it.
    const float out = d.between(0.24f, 0.32f);
    t.slosh(out, 0.35f, 0.35f, 7, d);
    t.burst(out + 0.05f, 0.05f, 0.25f, Filter::bandpass(1900, 0.7f), 0.08f, d);
    t.normalise(0.8f);
    return t;
}

}  // namespace

std::vector<Ref<Sound>> bootFloorSteps() {
    static const auto made = set("boot_floor", 5, floorStep);
    return made;
}

std::vector<Ref<Sound>> bootGravelSteps() {
    static const auto made = set("boot_gravel", 5, gravelStep);
    return made;
}

std::vector<Ref<Sound>> bootWaterSteps() {
    static const auto made = set("boot_water", 4, waterStep);
    return made;
}

}  // namespace nl::sounds

namespace nl::sounds {

namespace {

template <class Make>
Ref<Sound> once(const char* name, Make make) {
    Dice dice{std::string_view(name)};
    Take t = make(dice);
    t.trimTail();
    t.softenEdges(0.001f, 0.05f);
    return std::move(t).keep(name);
}

}  // namespace

Ref<Sound> throatGrip() {
    static const Ref<Sound> made = once("grip_throat", [](Dice& d) {
        Take t(1.0f);
        t.thump(0, 120, 60, 0.09f, 0.6f);  // the hands slammed on
        t.rustle(0, 0.22f, 1.2f, d);       // the collar seized
        t.creak(0.06f, 0.3f, 180, 260, 0.35f, d, {{1250, 0.03f, 1}, {2400, 0.02f, 0.5f}});  // his gloves
        // A breath that cannot get through: a rasp that stutters and chokes off.
        for (int k = 0; k < 7; ++k) {
            const float at = 0.12f + 0.065f * static_cast<float>(k) + d.between(-0.01f, 0.01f);
            t.burst(at, 0.015f, 0.04f, Filter::bandpass(d.between(650, 950), 3), 0.35f * (1 - 0.1f * k), d);
        }
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> batonBlow() {
    static const Ref<Sound> made = once("baton_blow", [](Dice& d) {
        Take t(0.9f);
        t.thump(0, 130, 48, 0.18f, 1);
        t.strike(0.001f, {{340, 0.09f, 1}, {830, 0.05f, 0.5f}, {1560, 0.03f, 0.3f}}, 0.5f, d);
        // The current finding him: a fierce spitting of sparks.
        t.grains(0.01f, 0.3f, 260, 2500, 9000, 0.8f, d);
        t.burst(0.01f, 0.002f, 0.12f, Filter::highpass(3500), 0.25f, d);
        t.normalise(0.85f);
        return t;
    });
    return made;
}

}  // namespace nl::sounds
