// The catch's sounds, made from nothing like the rest.

#include <cmath>
#include <numbers>

#include "art/sound/catch_sounds.h"
#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// A buzz of odd harmonics, as a transformer's or a spark gap's: `hz` with its third and fifth.
float buzz(float phase) {
    return std::sin(phase) + 0.45f * std::sin(3 * phase) + 0.25f * std::sin(5 * phase) +
           0.12f * std::sin(7 * phase);
}

/// Cracks: `perSecond` snaps of bright noise a second, scattered, none within the fold at the end.
void cracks(Take& t, float perSecond, float fold, float gain, Dice& d) {
    const float span = t.length() - fold;
    const int count = static_cast<int>(perSecond * span);
    for (int k = 0; k < count; ++k) {
        const float when = d.between(0.0f, span - 0.02f);
        const float loud = gain * (0.3f + 0.7f * std::pow(d.unit(), 1.5f));
        t.burst(when, 0.0003f, d.between(0.002f, 0.009f), Filter::highpass(d.between(1800, 5000)), loud, d);
    }
}

}  // namespace

Ref<Sound> caughtSting() {
    static const Ref<Sound> made = oneShot("caught_sting", [](Dice& d) {
        Take t(2.9f);
        // The blow of his hands landing, felt more than heard.
        t.thump(0, 70, 34, 0.5f, 1);
        t.thump(0.01f, 120, 50, 0.18f, 0.5f);
        // The gasp: a rush of breath in through the teeth, cut off as the throat closes.
        Filter throat = Filter::bandpass(1400, 1.2f), teeth = Filter::bandpass(4200, 2);
        for (std::size_t i = 0; i < t.at(0.42f); ++i) {
            const float time = static_cast<float>(i) / kRate;
            const float swell = std::min(1.0f, time / 0.05f) * (time < 0.34f ? 1.0f : (0.42f - time) / 0.08f);
            const float x = d.white();
            t.s[i] += 0.55f * swell * (throat(x) + 0.4f * teeth(x));
        }
        // A sour cluster a semitone apart, bowed hard and shaking, sagging in pitch as it dies.
        const float notes[] = {220, 233.1f, 311.1f, 329.6f, 466.2f, 110};
        float phase[6] = {};
        for (std::size_t i = t.at(0.02f); i < t.s.size(); ++i) {
            const float time = static_cast<float>(i) / kRate - 0.02f;
            const float fall = 1 - 0.05f * time;
            const float shake = 1 + 0.012f * std::sin(kTau * 6.5f * time);
            const float env = std::exp(-1.1f * time) * std::min(1.0f, time / 0.015f);
            float v = 0;
            for (int n = 0; n < 6; ++n) {
                phase[n] += kTau * notes[n] * fall * shake / kRate;
                // A rasp: a sine bent towards a saw.
                const float p = std::fmod(phase[n], kTau) / kTau;
                v += 0.5f * std::sin(phase[n]) + 0.5f * (2 * p - 1);
            }
            t.s[i] += 0.16f * env * v;
        }
        t.normalise(0.95f);
        return t;
    });
    return made;
}

Ref<Sound> batonCrackle() {
    static const Ref<Sound> made = [] {
        constexpr float loop = 1.2f, fold = 0.1f;
        Dice d("baton_crackle");
        Take t(loop + fold);
        Filter thin = Filter::highpass(300);
        float phase = 0;
        for (std::size_t i = 0; i < t.s.size(); ++i) {
            phase += kTau * 120 / kRate;
            const float flutter = 0.7f + 0.3f * std::sin(kTau * 7 * static_cast<float>(i) / kRate);
            t.s[i] = 0.18f * flutter * thin(buzz(phase) + 0.4f * d.white());
        }
        cracks(t, 45, fold, 0.9f, d);
        t.foldIntoLoop(fold);
        t.normalise(0.7f);
        return std::move(t).keep("baton_crackle");
    }();
    return made;
}

Ref<Sound> shockThrough() {
    static const Ref<Sound> made = [] {
        constexpr float loop = 1.3f, fold = 0.1f;
        Dice d("shock_through");
        Take t(loop + fold);
        Filter body = Filter::lowpass(900, 0.9f);
        float phase = 0;
        for (std::size_t i = 0; i < t.s.size(); ++i) {
            const float time = static_cast<float>(i) / kRate;
            // The hum wavers as the current catches and slips.
            phase += kTau * (60 + 6 * std::sin(kTau * 3.1f * time)) / kRate;
            const float ragged = 0.65f + 0.35f * std::sin(kTau * 11 * time) * std::sin(kTau * 2.3f * time);
            t.s[i] = 0.35f * ragged * body(buzz(phase) + 0.5f * d.white());
        }
        cracks(t, 30, fold, 1.0f, d);
        t.foldIntoLoop(fold);
        t.normalise(0.85f);
        return std::move(t).keep("shock_through");
    }();
    return made;
}

}  // namespace nl::sounds
