// Footsteps for each ground the player walks on. Every variant comes from the same recipe with its
// own dice, so a set sounds like one pair of shoes on one floor, never one sample repeating.

#include <string>

#include "art/sound/sounds.h"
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
        out.push_back(make(k, dice).keep(name));
    }
    return out;
}

Take woodStep(int k, Dice& d) {
    Take t(0.6f);
    // Heel, then the ball of the foot a moment later; the board rings under both.
    const float board = d.between(150, 230);
    t.thump(0, d.between(130, 160), 72, 0.09f, 0.8f);
    t.burst(0, 0.001f, 0.012f, Filter::lowpass(2400), 0.3f, d);
    t.strike(0.004f, {{board, 0.14f, 1}, {board * 2.31f, 0.09f, 0.5f}, {board * 3.93f, 0.05f, 0.3f}}, 0.32f,
             d);
    const float toe = d.between(0.09f, 0.13f);
    t.thump(toe, 170, 100, 0.05f, 0.35f);
    t.strike(toe, {{board * 1.12f, 0.1f, 1}, {board * 2.6f, 0.07f, 0.6f}, {board * 4.4f, 0.04f, 0.3f}}, 0.25f,
             d);
    // Every other board is loose on its nail.
    if (k % 2 == 1)
        t.creak(toe + 0.02f, d.between(0.22f, 0.32f), d.between(110, 140), d.between(190, 260), 0.3f, d);
    t.normalise(0.7f);
    t.trimTail();
    t.softenEdges();
    return t;
}

Take gravelStep(int, Dice& d) {
    Take t(0.45f);
    t.thump(0, 110, 70, 0.06f, 0.3f);
    t.burst(0, 0.01f, 0.1f, Filter::bandpass(650, 0.7f), 0.12f, d);
    t.grains(0, 0.13f, 150, 1100, 6000, 0.55f, d);
    const float toe = d.between(0.12f, 0.16f);
    t.grains(toe, 0.16f, 90, 1400, 6500, 0.35f, d);
    t.normalise(0.6f);
    t.trimTail();
    t.softenEdges();
    return t;
}

Take waterStep(int, Dice& d) {
    Take t(0.7f);
    t.slosh(0, d.between(0.32f, 0.42f), 0.6f, 8 + static_cast<int>(d.unit() * 5), d);
    // The foot dragged forward again.
    t.slosh(d.between(0.2f, 0.26f), 0.3f, 0.28f, 5, d);
    t.normalise(0.6f);
    t.trimTail();
    t.softenEdges();
    return t;
}

Take nightmareStep(int k, Dice& d) {
    Take t(1.1f);
    // Something far too heavy, on boards that barely hold it; each step lands its own way.
    const float floor = d.between(60, 78);
    t.thump(0, d.between(82, 105), d.between(36, 44), d.between(0.32f, 0.42f), 1);
    t.strike(0.003f, {{floor, 0.45f, 1}, {floor * 2.2f, 0.28f, 0.55f}, {floor * 3.8f, 0.16f, 0.3f}}, 0.45f,
             d);
    t.burst(d.between(0.01f, 0.04f), 0.025f, d.between(0.15f, 0.3f),
            Filter::bandpass(d.between(330, 560), 1.3f), 0.3f, d);  // wet
    const float groan = d.between(0.1f, 0.22f);
    const float from = d.between(30, 48), to = d.between(52, 80);
    t.creak(groan, d.between(0.4f, 0.6f), k % 2 ? from : to, k % 2 ? to : from, 0.35f, d,
            {{d.between(260, 340), 0.08f, 1}, {d.between(640, 760), 0.05f, 0.5f}, {1300, 0.03f, 0.2f}});
    t.grains(groan + d.between(0.15f, 0.3f), 0.3f, 40 + static_cast<int>(d.unit() * 60), 300, 1400, 0.3f,
             d);  // dragged
    t.normalise(0.8f);
    t.trimTail();
    t.softenEdges(0.002f, 0.08f);
    return t;
}

}  // namespace

std::vector<Ref<Sound>> woodSteps() {
    static const auto made = set("step_wood", 5, woodStep);
    return made;
}

std::vector<Ref<Sound>> gravelSteps() {
    static const auto made = set("step_gravel", 5, gravelStep);
    return made;
}

std::vector<Ref<Sound>> waterSteps() {
    static const auto made = set("step_water", 4, waterStep);
    return made;
}

std::vector<Ref<Sound>> nightmareSteps() {
    static const auto made = set("step_nightmare", 4, nightmareStep);
    return made;
}

}  // namespace nl::sounds
