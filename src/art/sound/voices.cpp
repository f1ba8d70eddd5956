// The brothers' voices: no words, only the sound of a man talking to himself. The throat is a train
// of pulses that never quite keeps time, the mouth three resonances gliding from one vowel to the
// next, the breath noise through the same mouth. Bob is low and wet; Buck higher, through his nose,
// with a hiss on his consonants.

#include "art/sound/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Where the mouth rings for a vowel, Hz.
struct Vowel {
    float f1, f2, f3;
};
constexpr Vowel kAh{730, 1090, 2440}, kOh{570, 840, 2410}, kOo{320, 870, 2240}, kEh{530, 1840, 2480},
    kEe{300, 2200, 2950}, kUr{490, 1350, 1690}, kUh{640, 1190, 2390};
constexpr Vowel kMumbled[] = {kAh, kOh, kOo, kEh, kUr, kUh, kUh, kUr};

/// One man's throat and mouth.
struct Throat {
    float pitch;   // Hz at the start of a phrase
    float jitter;  // how unevenly the pulses come, a share of the period
    float fry;     // chance that a pulse is skipped: the rattle of a tired voice
    float breath;  // noise through the mouth against the pulses
    float mouth;   // scales every resonance: a longer throat rings lower
    float nasal;   // a low hum added under the vowel, for a voice through the nose
    float width;   // bandwidth of the resonances against an ordinary voice's
};

constexpr Throat kBob{
    .pitch = 84, .jitter = 0.05f, .fry = 0.12f, .breath = 0.1f, .mouth = 0.9f, .nasal = 0.1f, .width = 1.4f};
constexpr Throat kBuck{.pitch = 122,
                       .jitter = 0.025f,
                       .fry = 0.03f,
                       .breath = 0.16f,
                       .mouth = 1.06f,
                       .nasal = 0.45f,
                       .width = 0.9f};

struct Syllable {
    float start, length;
    Vowel from, to;
    float pitch = 1;  // against the throat's
    float loud = 1;
    float aspirate = 0;  // an h before the vowel, seconds
    float hiss = 0;      // an s before it, seconds
};

/// A resonance whose pitch may move every sample: two poles, unity gain at the peak.
class Resonance {
public:
    float operator()(float x, float hz, float bandwidth) {
        const float r = std::exp(-kPi * bandwidth / kRate);
        const float a1 = 2 * r * std::cos(2 * kPi * hz / kRate);
        const float a2 = -r * r;
        const float y = (1 - r) * x * 2 + a1 * y1_ + a2 * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float y1_ = 0, y2_ = 0;
};

Vowel mix(Vowel a, Vowel b, float u) {
    return {a.f1 + (b.f1 - a.f1) * u, a.f2 + (b.f2 - a.f2) * u, a.f3 + (b.f3 - a.f3) * u};
}

float envelope(float t, float length, float attack, float release) {
    if (t < 0 || t > length) return 0;
    const float in = std::min(1.0f, t / attack);
    const float out = std::min(1.0f, (length - t) / release);
    return std::sin(0.5f * kPi * std::min(in, out));
}

/// Speaks the syllables into the take.
void speak(Take& take, const Throat& th, const std::vector<Syllable>& line, Dice& dice) {
    Resonance f1, f2, f3, hum;
    Filter hissShape = Filter::highpass(4200, 0.9f);
    float phase = 0, period = 1, last = 0;
    bool voiced = true;
    const float phraseEnd = line.empty() ? 1 : line.back().start + line.back().length;
    for (std::size_t i = 0; i < take.s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const Syllable* now = nullptr;
        for (const Syllable& s : line)
            if (t >= s.start - s.aspirate - s.hiss && t <= s.start + s.length) now = &s;
        if (!now) {
            // Between syllables the mouth still rings out what it had.
            take.s[i] += 0.6f * (f1(0, 500, 90) + f2(0, 1400, 120) + f3(0, 2400, 160));
            continue;
        }
        const Syllable& s = *now;
        const float into = t - s.start;
        const float u = std::clamp(into / s.length, 0.0f, 1.0f);
        const Vowel v = mix(s.from, s.to, u);

        // The pitch sags over the phrase and wobbles a little as the breath runs out.
        const float sag = 1 - 0.18f * (t / phraseEnd);
        const float hz = th.pitch * s.pitch * sag * (1 + 0.02f * std::sin(2 * kPi * 5.5f * t));
        phase += hz / kRate / period;
        if (phase >= 1) {
            phase -= 1;
            period = 1 + th.jitter * dice.white();
            voiced = dice.unit() > th.fry;
        }
        // A pulse that opens slowly and shuts fast, differentiated: the click of the folds closing
        // is what carries the harmonics.
        const float open = 0.65f;
        const float g = phase < open ? 0.5f * (1 - std::cos(kPi * phase / open))
                                     : std::cos(0.5f * kPi * (phase - open) / (1 - open));
        float source = voiced ? (g - last) * 6 : 0;
        last = g;

        float vowelGain = envelope(into, s.length, 0.035f, 0.08f) * s.loud;
        float breath = th.breath * dice.white() * vowelGain;
        if (into < 0 && into >= -s.aspirate) {
            // The h: breath alone through the mouth already set for the vowel.
            breath = 0.25f * dice.white() * envelope(into + s.aspirate, s.aspirate, 0.01f, 0.02f);
            vowelGain = 0;
        }
        const float excite = source * vowelGain + breath;
        const float w = th.width;
        float out = f1(excite, v.f1 * th.mouth, 90 * w) + 0.7f * f2(excite, v.f2 * th.mouth, 120 * w) +
                    0.3f * f3(excite, v.f3 * th.mouth, 170 * w);
        out += th.nasal * hum(source * vowelGain, 260, 60);
        if (into < -s.aspirate && s.hiss > 0) {
            const float sBegin = into + s.aspirate + s.hiss;
            out += 0.1f * hissShape(dice.white()) * envelope(sBegin, s.hiss, 0.02f, 0.03f);
        }
        take.s[i] += out;
    }
}

/// A mumbled line of a few syllables in one or two breaths, each line its own.
std::vector<Syllable> mumble(Dice& dice, int syllables, float pace, float hissChance) {
    std::vector<Syllable> line;
    float t = 0.05f;
    Vowel was = kUh;
    for (int k = 0; k < syllables; ++k) {
        Syllable s;
        s.length = pace * dice.between(0.7f, 1.5f);
        s.from = was;
        s.to = kMumbled[static_cast<std::size_t>(dice.unit() * 7.99f)];
        was = s.to;
        s.pitch = dice.between(0.92f, 1.12f) * (k == 0 ? 1.08f : 1);
        s.loud = dice.between(0.6f, 1.0f);
        if (dice.unit() < 0.3f) s.aspirate = 0.05f;
        if (dice.unit() < hissChance) s.hiss = 0.08f;
        t += s.aspirate + s.hiss;
        s.start = t;
        line.push_back(s);
        t += s.length + (k == syllables / 2 ? dice.between(0.2f, 0.35f) : dice.between(0.01f, 0.06f));
    }
    line.back().length *= 1.6f;  // the last one trails off
    line.back().loud *= 0.8f;
    return line;
}

float lineLength(const std::vector<Syllable>& line) {
    return line.back().start + line.back().length + 0.4f;
}

Ref<Sound> voiceLine(const std::string& name, const Throat& th, int syllables, float pace, float hissChance) {
    Dice dice{std::string_view(name)};
    const std::vector<Syllable> line = mumble(dice, syllables, pace, hissChance);
    Take t(lineLength(line));
    speak(t, th, line, dice);
    t.normalise(0.8f);
    t.trimTail();
    t.softenEdges(0.005f, 0.06f);
    return std::move(t).keep(name);
}

// A slow laugh through the nose: a breath in, then heh heh heh, each lower, the last drawn out.
Ref<Sound> jeer(const std::string& name, int laughs) {
    Dice dice{std::string_view(name)};
    std::vector<Syllable> line;
    float t = 0.12f;
    for (int k = 0; k < laughs; ++k) {
        Syllable s;
        s.aspirate = 0.06f;
        t += s.aspirate;
        s.start = t;
        s.length = k + 1 == laughs ? 0.38f : dice.between(0.11f, 0.15f);
        s.from = kEh;
        s.to = k + 1 == laughs ? kUh : kEh;
        s.pitch = 1.3f - 0.07f * static_cast<float>(k);
        s.loud = 1 - 0.08f * static_cast<float>(k);
        line.push_back(s);
        t += s.length + dice.between(0.08f, 0.12f);
    }
    Throat th = kBuck;
    th.breath = 0.3f;
    Take take(t + 0.4f);
    speak(take, th, line, dice);
    take.normalise(0.85f);
    take.trimTail();
    take.softenEdges(0.005f, 0.08f);
    return std::move(take).keep(name);
}

}  // namespace

std::vector<Ref<Sound>> bobMutters() {
    static const std::vector<Ref<Sound>> made{
        voiceLine("voice_bob_1", kBob, 5, 0.2f, 0),
        voiceLine("voice_bob_2", kBob, 7, 0.17f, 0),
        voiceLine("voice_bob_3", kBob, 4, 0.26f, 0),
    };
    return made;
}

std::vector<Ref<Sound>> buckMutters() {
    static const std::vector<Ref<Sound>> made{
        voiceLine("voice_buck_1", kBuck, 6, 0.14f, 0.35f),
        voiceLine("voice_buck_2", kBuck, 8, 0.12f, 0.35f),
        voiceLine("voice_buck_3", kBuck, 5, 0.16f, 0.35f),
    };
    return made;
}

std::vector<Ref<Sound>> buckJeers() {
    static const std::vector<Ref<Sound>> made{jeer("voice_buck_jeer_1", 4), jeer("voice_buck_jeer_2", 6)};
    return made;
}

Ref<Sound> toiletFlush() {
    static const Ref<Sound> made = [] {
        Dice dice{std::string_view("toilet_flush")};
        Take t(4.2f);
        // The lever and the chain: iron on iron, then the valve letting go.
        t.strike(0, {{1480, 0.12f, 1}, {3320, 0.06f, 0.5f}, {520, 0.25f, 0.5f}}, 0.35f, dice);
        t.strike(0.09f, {{930, 0.08f, 1}, {2100, 0.05f, 0.4f}}, 0.2f, dice);
        t.thump(0.16f, 90, 45, 0.25f, 0.5f);
        // The rush down the pipe into the pan: low roaring noise that swells and dies.
        Filter roar = Filter::lowpass(700, 0.8f), body = Filter::bandpass(260, 1.5f);
        for (std::size_t i = t.at(0.15f); i < t.s.size(); ++i) {
            const float s = static_cast<float>(i) / kRate - 0.15f;
            const float swell = std::min(1.0f, s / 0.25f) * std::exp(-std::max(0.0f, s - 1.1f) / 0.5f);
            const float n = dice.white();
            t.s[i] += swell * (0.9f * roar(n) + 0.8f * body(n));
        }
        // The pan gulping the last of it, and the cistern hissing as it fills again.
        for (int k = 0; k < 26; ++k)
            t.bubble(dice.between(0.9f, 2.3f), dice.between(220, 700), dice.between(0.03f, 0.08f),
                     dice.between(0.1f, 0.3f));
        Filter fill = Filter::bandpass(2600, 2);
        for (std::size_t i = t.at(1.6f); i < t.s.size(); ++i) {
            const float s = static_cast<float>(i) / kRate - 1.6f;
            t.s[i] += 0.07f * std::min(1.0f, s / 0.5f) * fill(dice.white());
        }
        t.normalise(0.8f);
        t.trimTail();
        t.softenEdges(0.002f, 0.4f);
        return std::move(t).keep("toilet_flush");
    }();
    return made;
}

}  // namespace nl::sounds
