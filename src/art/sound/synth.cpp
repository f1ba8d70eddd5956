/*
 * Mono takes are built here sample by sample, then finished and handed over as sounds. The
 * generators add into the buffer from a start time and stop at its end, so layers may overlap and
 * a late one is cut off, but a start time must not be negative, as it becomes an unsigned index.
 * Noise and variation come from the caller's dice, and each draw moves them on, so an added or
 * reordered draw changes what follows. Finishing works on the whole buffer: trim before softening,
 * so that the fade lands on the final end, and keep last, since it empties the take.
 */
#include "art/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>
#include <numbers>

namespace nl::synth {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// -60 dB after `seconds`: the factor for one sample.
float ringFactor(float seconds) {
    // ln(1000) is about 6.9078, so after seconds * kRate samples the factors multiply to 1/1000.
    return std::exp(-6.9078f / (seconds * kRate));
}

}  // namespace

Dice::Dice(std::string_view name) : Dice(std::uint64_t{1469598103934665603ull}) {
    // Xor, then multiply, for each byte, so even "step_wood_1" and "step_wood_2" roll differently.
    // The cast gives the same state whether char is signed or not.
    for (char c : name) state_ = (state_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}

// ---- filters ---------------------------------------------------------------------------------------

namespace {

struct Shape {
    float cosw, alpha;
};

Shape shape(float hz, float q) {
    // The clamp keeps w between 0 and pi, where the sine is positive; with q above zero, alpha is
    // too and the filter stays stable.
    const float w = kTau * std::clamp(hz, 10.0f, kRate * 0.45f) / kRate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Filter Filter::lowpass(float hz, float q) {
    const auto [c, a] = shape(hz, q);
    const float a0 = 1 + a;
    Filter f;
    // Dividing by a0 here spares the filter a division per sample. Steady input passes at gain 1:
    // the b terms and 1 + a1 + a2 both sum to 2(1 - c) / a0.
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - a) / a0;
    return f;
}

Filter Filter::highpass(float hz, float q) {
    const auto [c, a] = shape(hz, q);
    const float a0 = 1 + a;
    Filter f;
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - a) / a0;
    return f;
}

Filter Filter::bandpass(float hz, float q) {
    const auto [c, a] = shape(hz, q);
    const float a0 = 1 + a;
    Filter f;
    f.b0_ = a / a0;
    f.b1_ = 0;
    f.b2_ = -a / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - a) / a0;
    return f;
}

// ---- the pieces ------------------------------------------------------------------------------------

void Take::thump(float when, float hzFrom, float hzTo, float decay, float gain) {
    // The inner min makes n zero when the start lies past the end. At 1.2 decays the level is
    // about 1/4000, low enough to stop.
    const std::size_t start = at(when), n = std::min(s.size() - std::min(s.size(), start), at(decay * 1.2f));
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = hzTo + (hzFrom - hzTo) * std::exp(-t / (decay * 0.3f));
        // Phase is summed step by step because the pitch moves; sin(kTau * hz * t) would bend it
        // wrongly. From 170 to 100 Hz, about 102.5 Hz is left after one decay.
        phase += kTau * hz / kRate;
        const float attack = std::min(1.0f, t / 0.003f);
        s[start + i] += gain * attack * std::exp(-6.9f * t / decay) * std::sin(phase);
    }
}

// The filter comes by value, so no burst inherits another's ringing. Noise is drawn only for
// samples that fit, so a shorter take can also change later draws.
void Take::burst(float when, float attack, float decay, Filter f, float gain, Dice& dice) {
    const std::size_t start = at(when), n = at(attack + decay * 1.2f);
    for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = t < attack ? t / attack : std::exp(-6.9f * (t - attack) / decay);
        s[start + i] += gain * env * f(dice.white());
    }
}

void Take::strike(float when, std::initializer_list<Mode> modes, float gain, Dice& dice) {
    // The blow is a click of noise; each mode is a resonator set ringing by it at its own level.
    burst(when, 0.0003f, 0.004f, Filter::bandpass(1800, 0.6f), gain * 0.4f, dice);
    // Half a sine scaled by 2 / size sums to about 4 / pi, so the blow is equally strong at other
    // sample rates.
    std::vector<float> blow(at(0.0006f) + 1, 0.0f);
    for (std::size_t i = 0; i < blow.size(); ++i)
        blow[i] = std::sin(std::numbers::pi_v<float> * static_cast<float>(i) / blow.size()) * 2 / blow.size();
    for (const Mode& m : modes) ring(when, blow, m, gain);
}

void Take::ring(float when, const std::vector<float>& drive, const Mode& m, float gain) {
    const float r = ringFactor(m.seconds), w = kTau * m.hz / kRate;
    const float c1 = 2 * r * std::cos(w), c2 = -r * r;
    // A unit impulse rings at 1 / sin(w): scaled so that it rings at the mode's gain instead.
    const float norm = m.gain * gain * std::sin(w);
    // A drive longer than the ring time is played to its end, which creak relies on.
    const std::size_t start = at(when), n = std::max(drive.size(), at(m.seconds));
    float y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
        const float y = (i < drive.size() ? drive[i] : 0) + c1 * y1 + c2 * y2;
        // y2 must take the old y1 before y1 is overwritten.
        y2 = y1, y1 = y;
        s[start + i] += norm * y;
    }
}

// Both rates must be above zero, since each step in time is a share of 1 / hz. The extra 0.1 s of
// ticks leaves the last slips room to ring.
void Take::creak(float when, float duration, float hzFrom, float hzTo, float gain, Dice& dice,
                 std::initializer_list<Mode> body) {
    // The ticks first, then each body mode rings from all of them at once.
    std::vector<float> ticks(at(duration) + at(0.1f), 0.0f);
    float t = 0;
    while (t < duration) {
        const float u = t / duration;
        const float hz = hzFrom + (hzTo - hzFrom) * u * u * (3 - 2 * u);
        const float swell = std::sin(std::numbers::pi_v<float> * u);  // grips, groans, lets go
        // Each slip is a soft pulse a millisecond long, so the board sings rather than clicks.
        const float kick = swell * (0.6f + 0.4f * dice.unit());
        const std::size_t i = at(t), width = at(0.001f);
        for (std::size_t j = 0; j < width && i + j < ticks.size(); ++j)
            ticks[i + j] +=
                kick * std::sin(std::numbers::pi_v<float> * static_cast<float>(j) / width) * 2 / width;
        // The factor stays between 0.75 and 1.25, so time moves forward: at 200 Hz a step is 3.75
        // to 6.25 ms.
        t += (1 + 0.25f * dice.white()) / hz;  // the stick-slip never quite keeps time
    }
    for (const Mode& m : body) ring(when, ticks, m, gain);
}

void Take::grains(float when, float duration, int count, float hzLow, float hzHigh, float gain, Dice& dice) {
    for (int k = 0; k < count; ++k) {
        // Most grains go in the first moments of the step, a tail as the weight rolls off.
        const float u = dice.unit();
        // Squaring crowds the start: half the grains fall in the first quarter. With u = 0.5 and
        // 0.13 s, the offset is 0.0325 s.
        const float offset = duration * u * u;
        const float size = dice.between(0.0015f, 0.006f);
        const float loud = gain * std::pow(dice.unit(), 2.0f) * (1 - 0.6f * offset / duration);
        burst(when + offset, 0.0004f, size, Filter::bandpass(dice.between(hzLow, hzHigh), 3), loud, dice);
    }
}

void Take::bubble(float when, float hz, float decay, float gain) {
    const std::size_t start = at(when), n = at(decay * 1.1f);
    float phase = 0;
    for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The pitch reaches 1.9 times hz after one decay, so 400 Hz climbs to 760.
        phase += kTau * hz * (1 + 0.9f * t / decay) / kRate;
        const float attack = std::min(1.0f, t / 0.001f);
        s[start + i] += gain * attack * std::exp(-6.9f * t / decay) * std::sin(phase);
    }
}

void Take::slosh(float when, float duration, float gain, int bubbles, Dice& dice) {
    burst(when, duration * 0.2f, duration * 0.8f, Filter::lowpass(700, 0.9f), gain, dice);
    burst(when + 0.01f, duration * 0.05f, duration * 0.4f, Filter::bandpass(2600, 0.9f), gain * 0.2f, dice);
    burst(when, 0.005f, 0.06f, Filter::lowpass(300), gain * 0.8f, dice);
    for (int b = 0; b < bubbles; ++b) {
        const float u = dice.unit();
        // Bubbles start between 5% and 85% of the way through, later ones up to 30% lower.
        bubble(when + duration * (0.05f + 0.8f * u), dice.between(350, 1600) * (1 - 0.3f * u),
               dice.between(0.012f, 0.04f), gain * dice.between(0.08f, 0.25f));
    }
}

void Take::rustle(float when, float duration, float gain, Dice& dice) {
    Filter bright = Filter::bandpass(3000, 0.6f), body = Filter::bandpass(900, 0.8f),
           soft = Filter::lowpass(6500);
    const std::size_t start = at(when), n = at(duration);
    float crinkle = 0;
    for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
        const float u = static_cast<float>(i) / n;
        // The square root puts the peak a quarter of the way in: a quick rise, then a longer fall.
        const float swell = std::sin(std::numbers::pi_v<float> * std::sqrt(u));
        // Fibres catching and letting go: the noise flickers on and off many times a second.
        if (dice.unit() < 0.004f) crinkle = dice.between(0.4f, 1.0f);
        // Decay and chance are both per sample, so they depend on the sample rate: a catch comes
        // about every 250 samples and halves in about 460.
        crinkle *= 0.9985f;
        const float x = dice.white();
        s[start + i] += gain * swell * soft(0.35f * body(x) + (0.12f + crinkle) * bright(x));
    }
}

// ---- finishing -------------------------------------------------------------------------------------

void Take::normalise(float peak) {
    float most = 0;
    for (float v : s) most = std::max(most, std::abs(v));
    // A silent take has no peak to divide by and is left alone.
    if (most <= 0) return;
    for (float& v : s) v *= peak / most;
}

void Take::trimTail(float below) {
    float most = 0;
    for (float v : s) most = std::max(most, std::abs(v));
    std::size_t end = s.size();
    while (end > 0 && std::abs(s[end - 1]) <= most * below) --end;
    // Ten milliseconds stay after the last loud sample, never more than the take had. A silent
    // take shrinks to that much.
    s.resize(std::min(s.size(), end + at(0.01f)));
}

void Take::softenEdges(float fadeIn, float fadeOut) {
    // Fades are capped at the take's length, and a zero-length fade skips its loop, so nothing
    // divides by zero.
    const std::size_t in = std::min(s.size(), at(fadeIn)), out = std::min(s.size(), at(fadeOut));
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

// The take gets shorter: 10 s with a 2 s overlap loops at 8 s. Its first sample becomes the one
// that followed the new last sample, which hides the seam; softening the edges afterwards would
// put a dip there.
void Take::foldIntoLoop(float overlap) {
    // Capping at half the take keeps the tail being read clear of the head being written.
    const std::size_t n = std::min(s.size() / 2, at(overlap));
    const std::size_t keepLength = s.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / n;
        // Equal power, since the two ends are unrelated noise.
        s[i] = s[i] * std::sin(0.5f * std::numbers::pi_v<float> * u) +
               s[keepLength + i] * std::cos(0.5f * std::numbers::pi_v<float> * u);
    }
    s.resize(keepLength);
}

Ref<Sound> Take::keep(std::string name) && {
    // The sounds live as long as the program: every scene load hands out the same ones.
    static std::mutex guard;
    static std::deque<std::unique_ptr<Sound>> kept;
    // Different sounds may be first made on different threads, and they all share this store.
    // Names are not checked, so a repeated call adds another sound; callers hold the result in a
    // static.
    const std::lock_guard lock(guard);
    kept.push_back(std::make_unique<Sound>(std::move(name), std::move(s)));
    return kept.back().get();
}

}  // namespace nl::synth
