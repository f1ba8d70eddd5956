// Things coming down: each take is a few struck bodies, a thump of the floor under them and the
// rattle after, so that a fall reads as a fall from the next room and never as a tone.

#include "art/sound/falls.h"

#include <cmath>

#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

namespace {

// The boards under whatever lands: a dull low knock that the floor carries.
void boards(Take& t, float when, float gain, Dice& d) {
    t.thump(when, 150, 60, 0.14f, gain);
    t.strike(when + 0.001f, {{138, 0.2f, 1}, {312, 0.12f, 0.5f}, {590, 0.07f, 0.3f}}, gain * 0.45f, d);
}

// Small hard pieces ticking over the boards, fewer and further apart as they spread out.
void skitter(Take& t, float when, float spread, int count, float hzLow, float hzHigh, float gain, Dice& d) {
    for (int k = 0; k < count; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(count);
        const float dt = spread * std::pow(u, 0.7f) + d.between(0, 0.02f);
        const float hz = d.between(hzLow, hzHigh);
        t.strike(when + dt, {{hz, 0.05f, 1}, {hz * 2.3f, 0.03f, 0.4f}}, gain * (1 - 0.7f * u), d);
    }
}

Ref<Sound> finished(Take&& t, const char* name, float peak) {
    t.normalise(peak);
    t.trimTail();
    t.softenEdges(0.002f, 0.05f);
    return std::move(t).keep(name);
}

}  // namespace

Ref<Sound> pictureFall() {
    static const Ref<Sound> made = [] {
        Dice d{std::string_view("fall_picture")};
        Take t(1.2f);
        // The bottom rail lands first, the picture tips and its face slaps the floor.
        t.strike(0, {{420, 0.12f, 1}, {980, 0.07f, 0.6f}, {2100, 0.04f, 0.3f}}, 0.6f, d);
        boards(t, 0.004f, 0.35f, d);
        t.burst(0.16f, 0.002f, 0.09f, Filter::lowpass(900, 0.8f), 0.9f, d);  // the slap of air
        boards(t, 0.16f, 0.8f, d);
        // The glass buzzing loose in the frame.
        t.strike(0.165f, {{2650, 0.3f, 1}, {4120, 0.2f, 0.5f}, {6900, 0.12f, 0.3f}}, 0.22f, d);
        skitter(t, 0.2f, 0.25f, 6, 1800, 3200, 0.08f, d);
        return finished(std::move(t), "fall_picture", 0.85f);
    }();
    return made;
}

Ref<Sound> headFall() {
    static const Ref<Sound> made = [] {
        Dice d{std::string_view("fall_head")};
        Take t(1.4f);
        boards(t, 0, 1, d);
        t.thump(0.003f, 95, 45, 0.25f, 0.8f);  // the weight of it
        t.strike(0.002f, {{230, 0.3f, 1}, {540, 0.18f, 0.5f}, {1250, 0.08f, 0.25f}}, 0.5f, d);
        // It rocks on its shield's edge, each knock smaller and quicker.
        float at = 0.22f, gain = 0.45f;
        for (int k = 0; k < 4; ++k) {
            boards(t, at, gain, d);
            t.strike(at, {{260, 0.12f, 1}, {610, 0.06f, 0.4f}}, gain * 0.4f, d);
            at += 0.16f * std::pow(0.7f, static_cast<float>(k));
            gain *= 0.55f;
        }
        return finished(std::move(t), "fall_head", 0.9f);
    }();
    return made;
}

Ref<Sound> bottleFall() {
    static const Ref<Sound> made = [] {
        Dice d{std::string_view("fall_bottle")};
        Take t(2.0f);
        // Thick glass knocks rather than rings: a low body, a short bright top.
        auto knock = [&](float when, float gain) {
            t.strike(when, {{620, 0.16f, 1}, {1460, 0.1f, 0.6f}, {3300, 0.06f, 0.35f}}, gain, d);
            boards(t, when, gain * 0.5f, d);
        };
        knock(0, 0.9f);
        knock(0.21f, 0.45f);
        knock(0.33f, 0.2f);
        // Then it rolls on the boards, a low grumble over the gaps between them.
        for (int k = 0; k < 14; ++k) {
            const float u = static_cast<float>(k) / 14;
            t.thump(0.4f + 1.1f * u, 210, 160, 0.05f, 0.18f * (1 - u));
            t.burst(0.4f + 1.1f * u, 0.01f, 0.06f, Filter::bandpass(900, 1.2f), 0.06f * (1 - u), d);
        }
        return finished(std::move(t), "fall_bottle", 0.85f);
    }();
    return made;
}

Ref<Sound> chairFall() {
    static const Ref<Sound> made = [] {
        Dice d{std::string_view("fall_chair")};
        Take t(1.3f);
        // The top rail first, then the legs, one after another, then the seat rocks once.
        auto rail = [&](float when, float gain, float hz) {
            t.strike(when, {{hz, 0.1f, 1}, {hz * 2.4f, 0.06f, 0.5f}, {hz * 5.1f, 0.03f, 0.25f}}, gain, d);
            boards(t, when, gain * 0.7f, d);
        };
        rail(0, 1, 360);
        rail(0.07f, 0.6f, 520);
        rail(0.12f, 0.5f, 470);
        rail(0.31f, 0.35f, 400);
        rail(0.45f, 0.15f, 430);
        return finished(std::move(t), "fall_chair", 0.9f);
    }();
    return made;
}

Ref<Sound> smash() {
    static const Ref<Sound> made = [] {
        Dice d{std::string_view("fall_smash")};
        Take t(1.3f);
        boards(t, 0, 0.8f, d);
        t.burst(0, 0.001f, 0.12f, Filter::highpass(2500, 0.7f), 0.8f, d);  // the crack through it
        t.strike(0, {{1850, 0.15f, 1}, {3900, 0.1f, 0.6f}, {6400, 0.06f, 0.4f}}, 0.5f, d);
        // Shards of every size off in all directions.
        skitter(t, 0.03f, 0.7f, 28, 2200, 7000, 0.22f, d);
        skitter(t, 0.05f, 0.4f, 8, 700, 1400, 0.25f, d);
        return finished(std::move(t), "fall_smash", 0.9f);
    }();
    return made;
}

Ref<Sound> tinBell() {
    static const Ref<Sound> made = [] {
        Dice d{std::string_view("tin_bell")};
        Take t(1.8f);
        // Each tin its own thin ring; shaken, they knock in clusters that die away.
        const float tins[5] = {1180, 1420, 1610, 1930, 2270};
        for (int k = 0; k < 34; ++k) {
            const float u = static_cast<float>(k) / 34;
            const float when = 1.3f * u + d.between(0, 0.03f);
            const float hz = tins[k % 5] * d.between(0.98f, 1.02f);
            t.strike(when, {{hz, 0.25f, 1}, {hz * 2.76f, 0.15f, 0.6f}, {hz * 4.3f, 0.08f, 0.3f}},
                     0.5f * (1 - 0.6f * u), d);
        }
        t.burst(0, 0.05f, 1.2f, Filter::bandpass(3200, 0.8f), 0.05f, d);  // the string rasping
        return finished(std::move(t), "tin_bell", 0.8f);
    }();
    return made;
}

Ref<Sound> microwaveRun() {
    static const Ref<Sound> made = [] {
        Dice d{std::string_view("microwave_run")};
        Take t(2.6f);
        const std::size_t run = t.at(2.0f);
        Filter fan = Filter::bandpass(700, 0.7f);
        float phase = 0;
        for (std::size_t i = 0; i < run; ++i) {
            const float s = static_cast<float>(i) / kRate;
            const float swell = std::min(1.0f, s / 0.08f) * std::min(1.0f, (2.0f - s) / 0.05f);
            phase += 2 * 3.14159265f * 100 / kRate;
            // The transformer's buzz is the mains' second harmonic and its odd partners.
            const float hum = std::sin(phase) + 0.5f * std::sin(3 * phase) + 0.25f * std::sin(5 * phase);
            t.s[i] += swell * (0.18f * hum + 0.3f * fan(d.white()));
        }
        for (int k = 0; k < 9; ++k)  // the plate ticking round on its rollers
            t.strike(0.1f + 0.21f * static_cast<float>(k), {{2400, 0.03f, 1}, {5100, 0.02f, 0.4f}}, 0.08f, d);
        t.strike(2.02f, {{1720, 0.6f, 1}, {4490, 0.35f, 0.4f}, {7200, 0.2f, 0.2f}}, 0.6f, d);  // its bell
        return finished(std::move(t), "microwave_run", 0.75f);
    }();
    return made;
}

}  // namespace nl::sounds
