// The hand's devices: each take is built from the workshop's struck, rubbed and ground bodies, so
// that a player who hears one from the next room knows what was moved.

#include "art/sound/devices.h"

#include <cmath>

#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

namespace {

constexpr float kTau = 6.2831853f;

Ref<Sound> finished(Take&& t, const char* name, float peak) {
    t.normalise(peak);
    t.trimTail();
    t.softenEdges(0.002f, 0.05f);
    return std::move(t).keep(name);
}

// A link of iron chain knocking wood or another link: a short bright ring.
void links(Take& t, float when, float spread, int count, float gain, Dice& d) {
    for (int k = 0; k < count; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(count);
        const float hz = d.between(900, 1500);
        t.strike(when + spread * u + d.between(0, 0.03f), {{hz, 0.12f, 1}, {hz * 2.7f, 0.06f, 0.5f}},
                 gain * (1 - 0.5f * u), d);
    }
}

// Things that fall over each other after a crash: knocks spread out and thinning.
void tumble(Take& t, float when, float spread, int count, float hzLow, float hzHigh, float gain, Dice& d) {
    for (int k = 0; k < count; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(count);
        const float dt = spread * std::pow(u, 0.8f) + d.between(0, 0.04f);
        const float hz = d.between(hzLow, hzHigh);
        t.thump(when + dt, hz, hz * 0.6f, 0.06f, gain * (1 - 0.6f * u));
        t.strike(when + dt, {{hz * 2.1f, 0.05f, 1}, {hz * 4.6f, 0.03f, 0.4f}}, gain * 0.4f * (1 - 0.6f * u),
                 d);
    }
}

}  // namespace

Ref<Sound> radioTune() {
    static const Ref<Sound> made = [] {
        Dice d{std::string_view("radio_tune")};
        constexpr float kLength = 20;
        Take t(kLength);
        // A waltz in three, the tune on a reed and the bass on the first beat, as from a far station.
        constexpr float notes[] = {392, 440, 494, 523, 494, 440, 392, 330, 349, 392, 440, 392,
                                   349, 330, 294, 330, 392, 494, 587, 523, 494, 440, 392, 392};
        constexpr float bass[] = {98, 131, 147, 98, 110, 131, 147, 98};
        constexpr float beat = 0.42f, start = 1.6f;
        Filter band = Filter::bandpass(900, 0.6f), crackle = Filter::highpass(2500);
        float phase = 0, bassPhase = 0, whistle = 0;
        for (std::size_t i = 0; i < t.s.size(); ++i) {
            const float s = static_cast<float>(i) / kRate;
            float v = 0;
            if (s < start) {  // tuning in: a whistle sliding down to the station
                whistle += kTau * (2400 - 1400 * s / start) / kRate;
                v += 0.15f * std::sin(whistle) * (1 - s / start);
            } else {
                const float b = (s - start) / beat;
                const auto n = static_cast<std::size_t>(b) % std::size(notes);
                const float within = b - std::floor(b);
                phase += kTau * notes[n] / kRate;
                const float reed = std::sin(phase) + 0.4f * std::sin(2 * phase) + 0.2f * std::sin(3 * phase);
                v += 0.35f * reed * std::exp(-2.2f * within) * std::min(1.0f, within * 40);
                const auto bar = static_cast<std::size_t>(b / 3) % std::size(bass);
                bassPhase += kTau * bass[bar] / kRate;
                const float inBar = b / 3 - std::floor(b / 3);
                v += 0.3f * std::sin(bassPhase) * std::exp(-6 * inBar);
                v *= std::min(1.0f, (kLength - s) / 1.5f);
            }
            // The ether under everything, and now and then a pop of static.
            v = band(v) + 0.05f * crackle(d.white());
            if (d.unit() < 0.0004f) v += d.white() * 0.4f;
            t.s[i] += v;
        }
        return finished(std::move(t), "radio_tune", 0.6f);
    }();
    return made;
}

Ref<Sound> toiletSeat() {
    return oneShot("toilet_seat", [](Dice& d) {
        Take t(0.9f);
        t.creak(0, 0.3f, 30, 70, 0.3f, d, {{480, 0.05f, 1}, {1100, 0.03f, 0.5f}});
        t.strike(0.34f, {{410, 0.14f, 1}, {860, 0.08f, 0.6f}, {1900, 0.04f, 0.3f}}, 0.9f, d);
        t.strike(0.42f, {{1300, 0.2f, 1}, {3100, 0.1f, 0.4f}}, 0.25f, d);  // the pipe behind it
        t.normalise(0.8f);
        return t;
    });
}

Ref<Sound> slabGrind() {
    return oneShot("slab_grind", [](Dice& d) {
        Take t(1.6f);
        t.thump(0, 120, 70, 0.1f, 0.5f);
        t.grains(0.1f, 1.0f, 260, 1500, 5500, 0.35f, d);
        t.burst(0.1f, 0.2f, 0.9f, Filter::bandpass(300, 0.7f), 0.35f, d);  // stone on stone
        t.thump(1.15f, 90, 50, 0.2f, 0.9f);
        t.grains(1.15f, 0.3f, 40, 2000, 6000, 0.25f, d);
        t.normalise(0.85f);
        return t;
    });
}

Ref<Sound> mattressFlop() {
    return oneShot("mattress_flop", [](Dice& d) {
        Take t(1.3f);
        t.rustle(0, 0.7f, 0.5f, d);
        t.thump(0.72f, 95, 45, 0.25f, 1.0f);
        t.burst(0.72f, 0.01f, 0.3f, Filter::lowpass(700), 0.5f, d);  // the air pushed out of the straw
        t.normalise(0.8f);
        return t;
    });
}

Ref<Sound> poleOpen() {
    return oneShot("pole_open", [](Dice& d) {
        Take t(1.2f);
        t.creak(0, 0.5f, 20, 55, 0.5f, d, {{880, 0.06f, 1}, {1760, 0.04f, 0.5f}, {3300, 0.02f, 0.2f}});
        links(t, 0.35f, 0.6f, 9, 0.35f, d);
        t.normalise(0.8f);
        return t;
    });
}

Ref<Sound> poleClose() {
    return oneShot("pole_close", [](Dice& d) {
        Take t(1.8f);
        t.strike(0, {{520, 0.9f, 1}, {1330, 0.5f, 0.6f}, {2710, 0.3f, 0.4f}, {4300, 0.15f, 0.2f}}, 1.0f, d);
        t.thump(0, 160, 90, 0.08f, 0.4f);
        links(t, 0.05f, 1.0f, 16, 0.45f, d);
        t.normalise(0.95f);
        return t;
    });
}

Ref<Sound> poisonCoffee() {
    return oneShot("poison_coffee", [](Dice& d) {
        Take t(1.6f);
        t.burst(0, 0.05f, 0.5f, Filter::highpass(3500), 0.3f, d);  // the powder pouring
        t.grains(0, 0.5f, 80, 4000, 9000, 0.15f, d);
        for (int k = 0; k < 4; ++k)  // the spoon round the mug, knocking its enamel
            t.strike(0.65f + 0.2f * static_cast<float>(k), {{2900, 0.15f, 1}, {6100, 0.08f, 0.4f}},
                     0.35f - 0.05f * static_cast<float>(k), d);
        t.normalise(0.7f);
        return t;
    });
}

Ref<Sound> keyboardKeys() {
    return oneShot("keyboard_keys", [](Dice& d) {
        Take t(0.9f);
        for (int k = 0; k < 6; ++k) {
            const float when = 0.11f * static_cast<float>(k) + d.between(0, 0.04f);
            t.strike(when, {{d.between(1800, 2600), 0.02f, 1}, {5200, 0.01f, 0.5f}}, 0.6f, d);
            t.thump(when + 0.01f, 260, 180, 0.02f, 0.25f);
        }
        t.normalise(0.6f);
        return t;
    });
}

Ref<Sound> boxBreak() {
    return oneShot("box_break", [](Dice& d) {
        Take t(1.8f);
        t.thump(0, 140, 60, 0.12f, 0.9f);
        for (int k = 0; k < 5; ++k)  // boards splitting along the grain
            t.creak(0.02f + 0.05f * static_cast<float>(k), 0.08f, 300, 120, 0.5f, d);
        t.burst(0, 0.005f, 0.25f, Filter::bandpass(1800, 0.6f), 0.6f, d);
        t.creak(0.2f, 0.2f, 900, 1400, 0.2f, d, {{2600, 0.02f, 1}});  // a nail drawn out
        tumble(t, 0.3f, 1.1f, 12, 180, 420, 0.5f, d);
        t.normalise(0.95f);
        return t;
    });
}

Ref<Sound> brickHit() {
    return oneShot("brick_hit", [](Dice& d) {
        Take t(1.1f);
        t.strike(0, {{720, 0.08f, 1}, {1640, 0.05f, 0.6f}, {3900, 0.03f, 0.3f}}, 0.9f, d);
        t.thump(0, 180, 90, 0.08f, 0.6f);
        t.grains(0.05f, 0.8f, 90, 2500, 8000, 0.25f, d);  // grit and mortar trickling
        t.normalise(0.9f);
        return t;
    });
}

Ref<Sound> brickFall() {
    return oneShot("brick_fall", [](Dice& d) {
        Take t(3.0f);
        t.thump(0, 110, 40, 0.4f, 1.0f);
        t.burst(0, 0.01f, 0.9f, Filter::lowpass(1200), 0.6f, d);
        tumble(t, 0.05f, 2.2f, 40, 220, 600, 0.55f, d);
        t.grains(0.2f, 2.4f, 300, 2000, 7000, 0.2f, d);
        t.normalise(0.95f);
        return t;
    });
}

Ref<Sound> chuteRide() {
    return oneShot("chute_ride", [](Dice& d) {
        Take t(4.2f);
        t.strike(0, {{260, 0.3f, 1}, {610, 0.2f, 0.5f}}, 0.8f, d);  // the hatch banging back
        // Sliding: a rush of air and boards knocking past, closer together as he falls faster.
        t.burst(0.1f, 2.2f, 0.5f, Filter::bandpass(500, 0.5f), 0.35f, d);
        float when = 0.25f, gap = 0.22f;
        while (when < 2.6f) {
            t.strike(when, {{d.between(150, 260), 0.1f, 1}, {520, 0.05f, 0.4f}}, 0.35f, d);
            when += gap;
            gap = std::max(0.05f, gap * 0.88f);
        }
        t.thump(2.75f, 90, 40, 0.35f, 1.0f);  // into the sacks
        t.rustle(2.75f, 0.6f, 0.5f, d);
        tumble(t, 2.85f, 0.8f, 8, 300, 700, 0.3f, d);  // bottles and tins shoved aside
        t.normalise(0.9f);
        return t;
    });
}

}  // namespace nl::sounds
