#pragma once
// The small workshop the house's sounds are made in: noise, filters, struck and rubbed wood, grains
// of gravel and bubbles of water, all written into one mono take at the sound rate.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"

namespace nl::synth {

constexpr float kRate = Sound::kRate;

/// Repeatable noise: every take with the same seed sounds the same.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    explicit Dice(std::string_view name);
    /// 0..1
    float unit() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<float>((state_ * 2685821657736338717ull) >> 40) / static_cast<float>(1 << 24);
    }
    float between(float lo, float hi) { return lo + (hi - lo) * unit(); }
    /// -1..1, flat spectrum
    float white() { return 2 * unit() - 1; }

private:
    std::uint64_t state_;
};

/// A two-pole filter (the usual cookbook shapes).
class Filter {
public:
    static Filter lowpass(float hz, float q = 0.707f);
    static Filter highpass(float hz, float q = 0.707f);
    /// Unity gain at the centre.
    static Filter bandpass(float hz, float q);
    float operator()(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x;
        y2_ = y1_, y1_ = y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// One way a struck board rings: its pitch, how long it takes to die away by 60 dB, how loud.
struct Mode {
    float hz, seconds, gain;
};

/// A mono take being written.
class Take {
public:
    explicit Take(float seconds) : s(static_cast<std::size_t>(seconds * kRate), 0.0f) {}
    std::vector<float> s;

    std::size_t at(float seconds) const { return static_cast<std::size_t>(seconds * kRate); }
    float length() const { return static_cast<float>(s.size()) / kRate; }

    /// A soft body meeting the floor: a low tone that sags in pitch as it dies.
    void thump(float when, float hzFrom, float hzTo, float decay, float gain);
    /// A short puff of filtered noise: attack and decay in seconds.
    void burst(float when, float attack, float decay, Filter shape, float gain, Dice& dice);
    /// A board struck once, ringing in its modes.
    void strike(float when, std::initializer_list<Mode> modes, float gain, Dice& dice);
    /// Wood rubbing on a nail: stick-slip ticks whose rate glides from hzFrom to hzTo, each tick
    /// ringing the board's body.
    void creak(float when, float duration, float hzFrom, float hzTo, float gain, Dice& dice,
               std::initializer_list<Mode> body = {
                   {620, 0.05f, 1}, {1150, 0.035f, 0.6f}, {2300, 0.02f, 0.3f}});
    /// Stones grinding under a sole: many tiny clicks, densest at the start.
    void grains(float when, float duration, int count, float hzLow, float hzHigh, float gain, Dice& dice);
    /// One bubble bursting free: a tone that rises a little as it fades.
    void bubble(float when, float hz, float decay, float gain);
    /// Water shoved aside: a swell of low noise with a bright spray on top, then bubbles.
    void slosh(float when, float duration, float gain, int bubbles, Dice& dice);
    /// Cloth sliding on cloth: crinkles of bright noise under a slow swell.
    void rustle(float when, float duration, float gain, Dice& dice);

    /// Rings one mode from a driving signal, at the mode's gain for a unit impulse.
    void ring(float when, const std::vector<float>& drive, const Mode& m, float gain);

    /// Scales the loudest sample to `peak`.
    void normalise(float peak);
    /// Cuts the silence at the end: from where nothing is louder than `below` of the peak.
    void trimTail(float below = 0.001f);
    /// Short fades at both ends so that no take starts or stops with a click.
    void softenEdges(float fadeIn = 0.002f, float fadeOut = 0.02f);
    /// Folds the last `overlap` seconds over the start, so that the take repeats without a seam.
    void foldIntoLoop(float overlap);

    Ref<Sound> keep(std::string name) &&;
};

/// A one-shot made from its name's own dice by `make(Dice&) -> Take`, its silent tail cut and its
/// ends softened so that it neither clicks nor hangs on, kept under that name.
template <class Make>
Ref<Sound> oneShot(const char* name, Make make) {
    Dice dice{std::string_view(name)};
    Take t = make(dice);
    t.trimTail();
    t.softenEdges(0.002f, 0.04f);
    return std::move(t).keep(name);
}

/// A slow swell between 0 and 1 that turns `turns` times in `loop` seconds, for loops that breathe.
inline float swell(float t, float loop, int turns, float phase = 0) {
    return 0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * (turns * t / loop + phase));
}

}  // namespace nl::synth
