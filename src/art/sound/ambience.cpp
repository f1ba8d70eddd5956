// The three places' beds. As with the house's own bed, every swell turns a whole number of times in
// the loop and the noise is folded over its own start; the drips, knocks and calls are kept clear of
// the fold so that none is cut in two.

#include "art/sound/ambience.h"

#include <cmath>
#include <numbers>

#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// A drop falling into a pool in a stone room: the plink, then the rock giving it back.
void drip(Take& t, float when, float hz, float gain) {
    t.bubble(when, hz, 0.06f, gain);
    t.bubble(when + 0.11f, hz * 0.98f, 0.08f, gain * 0.35f);
    t.bubble(when + 0.23f, hz * 0.97f, 0.1f, gain * 0.15f);
}

/// A cricket's chirp: a few pulses of one high note.
void chirp(Take& t, float when, float hz, int pulses, float gain) {
    for (int p = 0; p < pulses; ++p) {
        const std::size_t start = t.at(when + p * 0.028f), n = t.at(0.018f);
        for (std::size_t i = 0; i < n && start + i < t.s.size(); ++i) {
            const float u = static_cast<float>(i) / n;
            const float time = static_cast<float>(i) / kRate;
            t.s[start + i] += gain * std::sin(std::numbers::pi_v<float> * u) * std::sin(kTau * hz * time);
        }
    }
}

/// An owl far off: a soft hoot that sags a little in pitch.
void hoot(Take& t, float when, float seconds, float hz, float gain) {
    const std::size_t start = t.at(when), n = t.at(seconds);
    float phase = 0;
    for (std::size_t i = 0; i < n && start + i < t.s.size(); ++i) {
        const float u = static_cast<float>(i) / n;
        phase += kTau * hz * (1 - 0.08f * u) / kRate;
        const float body = std::sin(std::numbers::pi_v<float> * std::min(1.0f, u * 1.6f));
        t.s[start + i] += gain * body * body * (std::sin(phase) + 0.15f * std::sin(2 * phase));
    }
}

}  // namespace

Ref<Sound> atticWind() {
    static const Ref<Sound> made = [] {
        constexpr float loop = 12, overlap = 1;
        Dice d("ambience_attic");
        Take t(loop + overlap);
        Filter roar = Filter::lowpass(220, 0.7f), press = Filter::bandpass(520, 1.2f),
               gap = Filter::bandpass(1180, 18);
        for (std::size_t i = 0; i < t.s.size(); ++i) {
            const float time = static_cast<float>(i) / kRate;
            const float x = d.white();
            const float gust = 0.35f + 0.65f * swell(time, loop, 3) * swell(time, loop, 2, 0.4f);
            const float whistle = std::pow(swell(time, loop, 5, 0.15f) * gust, 2.0f);
            t.s[i] = gust * (1.2f * roar(x) + 0.5f * press(x)) + 1.4f * whistle * gap(x);
        }
        // A slate lifted by the gust and let fall.
        const Mode slate[] = {{1700, 0.05f, 1}, {2900, 0.03f, 0.5f}, {640, 0.08f, 0.4f}};
        t.strike(3.1f, {slate[0], slate[1], slate[2]}, 0.25f, d);
        t.strike(3.24f, {slate[0], slate[1], slate[2]}, 0.15f, d);
        t.strike(8.6f, {slate[0], slate[1], slate[2]}, 0.2f, d);
        t.foldIntoLoop(overlap);
        t.normalise(0.55f);
        return std::move(t).keep("ambience_attic");
    }();
    return made;
}

Ref<Sound> caveDrip() {
    static const Ref<Sound> made = [] {
        constexpr float loop = 16, overlap = 1;
        Dice d("ambience_cave");
        Take t(loop + overlap);
        // The rock's own hum: low noise ringing in the hollow, breathing slowly.
        Filter rumble = Filter::lowpass(90, 0.7f), hollow = Filter::bandpass(150, 6),
               air = Filter::bandpass(420, 3);
        for (std::size_t i = 0; i < t.s.size(); ++i) {
            const float time = static_cast<float>(i) / kRate;
            const float x = d.white();
            const float breath = 0.6f + 0.4f * swell(time, loop, 2, 0.3f);
            t.s[i] = breath * (1.4f * rumble(x) + 0.9f * hollow(x) + 0.12f * swell(time, loop, 3) * air(x));
        }
        // Drops from the roof, never evenly: the pools lie at different depths.
        float when = overlap + 0.3f;
        while (when < loop - 0.5f) {
            drip(t, when, d.between(900, 2300), d.between(0.25f, 0.5f));
            when += d.between(0.6f, 2.1f);
        }
        t.foldIntoLoop(overlap);
        t.normalise(0.55f);
        return std::move(t).keep("ambience_cave");
    }();
    return made;
}

Ref<Sound> yardNight() {
    static const Ref<Sound> made = [] {
        constexpr float loop = 14, overlap = 1;
        Dice d("ambience_yard");
        Take t(loop + overlap);
        Filter leaves = Filter::bandpass(2400, 0.7f), low = Filter::lowpass(160, 0.7f);
        for (std::size_t i = 0; i < t.s.size(); ++i) {
            const float time = static_cast<float>(i) / kRate;
            const float x = d.white();
            const float stir = 0.2f + 0.8f * swell(time, loop, 2) * swell(time, loop, 3, 0.5f);
            t.s[i] = 0.18f * stir * leaves(x) + 0.6f * low(x);
        }
        // Two crickets in the wall, each keeping its own time.
        for (float when = overlap + 0.2f; when < loop - 0.3f; when += 0.62f) chirp(t, when, 4700, 4, 0.05f);
        for (float when = overlap + 0.5f; when < loop - 0.3f; when += 0.91f) chirp(t, when, 5300, 3, 0.035f);
        // And once, far off beyond the wall, an owl.
        hoot(t, 5.0f, 0.35f, 380, 0.22f);
        hoot(t, 5.7f, 0.6f, 370, 0.2f);
        t.foldIntoLoop(overlap);
        t.normalise(0.5f);
        return std::move(t).keep("ambience_yard");
    }();
    return made;
}

Ref<Sound> panelClick() {
    return oneShot("click_button", [](Dice& d) {
        Take t(0.12f);
        t.strike(0, {{2100, 0.02f, 1}, {3400, 0.012f, 0.5f}, {900, 0.03f, 0.3f}}, 0.8f, d);
        t.burst(0, 0.001f, 0.01f, Filter::highpass(3000), 0.3f, d);
        t.normalise(0.8f);
        return t;
    });
}

// Nothing here resolves: two low notes a little apart beat slowly against each other, a fifth above
// them swells and sinks, and the pulse under it all never quite keeps time. Every tone turns a whole
// number of times in the loop, so only the noise and the knocks are folded over the seam.
Ref<Sound> nightmareHouseMusic() {
    static const Ref<Sound> made = [] {
        constexpr float loop = 24, overlap = 1;
        Dice d("music_house_nightmare");
        Take t(loop + overlap);
        Filter breath = Filter::lowpass(300, 0.7f);
        for (float& v : t.s) v = 0.5f * breath(d.white());
        // The pulse: a soft double thump, dragging a little more each time round.
        for (float when = overlap + 0.4f; when < loop - 1; when += 1.9f + d.between(0, 0.35f)) {
            t.thump(when, 62, 48, 0.35f, 0.5f);
            t.thump(when + 0.28f, 58, 46, 0.3f, 0.35f);
        }
        // A bell with a crack in it: its partials do not agree.
        for (float when : {6.5f, 17.2f})
            t.strike(when, {{311, 4, 1}, {622 * 1.07f, 2.5f, 0.4f}, {933 * 0.96f, 1.5f, 0.2f}}, 0.18f, d);
        t.foldIntoLoop(overlap);
        // 1320, 1329, 1983 and 3735 turns in the loop.
        constexpr float root = 55, beat = 55.375f, fifth = 82.625f, high = 155.625f;
        for (std::size_t i = 0; i < t.s.size(); ++i) {
            const float time = static_cast<float>(i) / kRate;
            const float drone = std::sin(kTau * root * time) + 0.8f * std::sin(kTau * beat * time) +
                                0.3f * std::sin(kTau * 2 * root * time);
            const float rise = swell(time, loop, 2, 0.75f);
            t.s[i] += 0.35f * drone + 0.2f * rise * std::sin(kTau * fifth * time) +
                      0.06f * rise * rise * std::sin(kTau * high * time);
        }
        t.normalise(0.5f);
        return std::move(t).keep("music_house_nightmare");
    }();
    return made;
}

}  // namespace nl::sounds
