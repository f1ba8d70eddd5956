// What the player's body makes heard besides steps: landings, the knock-down, the splash and the
// rustle of clothes.

#include "art/sound/sounds.h"
#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

namespace {

// Builds six one-shot sounds by layering thumps, struck modes, noise and cloth into a Take. Each
// public function hands its recipe to this helper, which runs it with dice made from the sound's
// name and keeps the result under that name. The helper itself caches nothing: the static in each
// caller is what limits the work to the first call. It does no finishing either, so each recipe
// must normalise, trim and soften before it returns.
template <class Make>
Ref<Sound> once(const char* name, Make make) {
    // The braces matter: with parentheses this line would declare a function taking a string_view
    // called name.
    Dice dice{std::string_view(name)};
    return make(dice).keep(name);
}

}  // namespace

Ref<Sound> landFloor() {
    static const Ref<Sound> made = once("land_floor", [](Dice& d) {
        Take t(0.9f);
        t.thump(0, 125, 52, 0.2f, 1);
        t.thump(0.018f, 140, 60, 0.12f, 0.6f);  // the second heel
        t.strike(0.002f, {{142, 0.22f, 1}, {329, 0.13f, 0.5f}, {561, 0.08f, 0.3f}}, 0.5f, d);
        t.strike(0.05f, {{410, 0.06f, 1}, {930, 0.04f, 0.5f}}, 0.15f, d);  // the next board along
        t.creak(0.09f, 0.22f, 80, 55, 0.2f, d);
        t.normalise(0.85f);
        // Trimming comes before softening so that the closing fade lies on the end that is kept.
        t.trimTail();
        t.softenEdges(0.002f, 0.05f);
        return t;
    });
    return made;
}

Ref<Sound> landGrass() {
    static const Ref<Sound> made = once("land_grass", [](Dice& d) {
        Take t(0.55f);
        t.thump(0, 100, 58, 0.13f, 0.8f);
        t.burst(0, 0.012f, 0.22f, Filter::bandpass(3800, 0.5f), 0.22f, d);  // grass brushed flat
        t.grains(0.005f, 0.2f, 40, 1500, 5000, 0.25f, d);                   // twigs
        t.normalise(0.7f);
        t.trimTail();
        t.softenEdges();
        return t;
    });
    return made;
}

Ref<Sound> landWater() {
    static const Ref<Sound> made = once("land_water", [](Dice& d) {
        Take t(1.1f);
        t.thump(0, 85, 50, 0.1f, 0.4f);
        t.slosh(0, 0.6f, 0.9f, 16, d);
        t.normalise(0.85f);
        t.trimTail();
        t.softenEdges(0.002f, 0.06f);
        return t;
    });
    return made;
}

Ref<Sound> knockDown() {
    static const Ref<Sound> made = once("knockdown_thud", [](Dice& d) {
        Take t(1.2f);
        // Knees, then the whole body, then a hand slapping the boards.
        t.thump(0, 110, 55, 0.15f, 0.75f);
        t.strike(0.002f, {{150, 0.2f, 1}, {345, 0.12f, 0.5f}}, 0.35f, d);
        // The body's fall carries the largest thump gain, 1 against 0.75 for the knees, and its
        // strike follows 2 ms later, as the knees' does.
        t.thump(0.09f, 95, 42, 0.32f, 1);
        t.strike(0.092f, {{118, 0.3f, 1}, {270, 0.18f, 0.5f}, {505, 0.1f, 0.3f}}, 0.5f, d);
        t.burst(0.17f, 0.002f, 0.05f, Filter::lowpass(1600), 0.35f, d);
        t.creak(0.2f, 0.28f, 62, 40, 0.22f, d);
        t.rustle(0, 0.45f, 0.05f, d);
        t.normalise(0.9f);
        t.trimTail();
        t.softenEdges(0.002f, 0.08f);
        return t;
    });
    return made;
}

Ref<Sound> waterSplash() {
    static const Ref<Sound> made = once("splash_water", [](Dice& d) {
        Take t(1.7f);
        t.burst(0, 0.015f, 0.5f, Filter::lowpass(2400, 0.8f), 0.9f, d);
        t.burst(0.005f, 0.01f, 0.35f, Filter::bandpass(4600, 0.5f), 0.45f, d);  // spray
        t.slosh(0.05f, 0.8f, 0.6f, 30, d);
        for (int k = 0; k < 24; ++k) {  // drops falling back
            // One draw sets both time and loudness, so later drops are quieter: u = 0.5 starts a
            // drop at 0.9 s with gain 0.084.
            const float u = d.unit();
            t.bubble(0.35f + 1.1f * u, d.between(1200, 3200), d.between(0.006f, 0.018f),
                     0.12f * (1 - 0.6f * u));
        }
        t.normalise(0.85f);
        t.trimTail();
        t.softenEdges(0.002f, 0.1f);
        return t;
    });
    return made;
}

Ref<Sound> crouchRustle() {
    static const Ref<Sound> made = once("cloth_crouch", [](Dice& d) {
        Take t(0.5f);
        t.rustle(0, 0.42f, 0.6f, d);
        // Placed before the rustle ends at 0.42 s, so the knee lands while the cloth still moves.
        t.thump(0.33f, 120, 80, 0.05f, 0.12f);  // a knee finds the floor
        t.normalise(0.45f);
        t.trimTail();
        t.softenEdges(0.005f, 0.05f);
        return t;
    });
    return made;
}

Ref<Sound> standRustle() {
    static const Ref<Sound> made = once("cloth_stand", [](Dice& d) {
        Take t(0.55f);
        t.rustle(0, 0.5f, 0.6f, d);
        // The same level as the crouch, so neither movement stands out against the other.
        t.normalise(0.45f);
        t.trimTail();
        t.softenEdges(0.005f, 0.05f);
        return t;
    });
    return made;
}

}  // namespace nl::sounds
