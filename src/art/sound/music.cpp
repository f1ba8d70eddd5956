// The music of the hunt and of the endings. A piece of the hunt is a score of notes mixed into a
// loop that wraps: a note that rings past the end goes on at the start, so the loop joins without a
// seam and no note is cut short. An ending's piece plays once and is laid from start to end.
// Every note is noise set ringing in a resonance: the bass a plucked string (a burst of noise in a
// delay line that loses a little each time round), the strings a string bowed by a steady hiss, the
// drums struck skins and iron.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/sound/endings.h"
#include "art/sound/hunt.h"
#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// A pitch `semitones` away from `hz`.
float step(float hz, float semitones) {
    return hz * std::exp2(semitones / 12);
}

// Some pitches, for reading the scores.
constexpr float D1 = 36.71f, D2 = 73.42f, D3 = 146.83f, D4 = 293.66f, D5 = 587.33f;

/// A loop being written.
struct Loop {
    explicit Loop(float seconds) : s(static_cast<std::size_t>(seconds * kRate), 0.0f) {}
    std::vector<float> s;

    void mix(float when, const std::vector<float>& note, float gain = 1) {
        // A note may begin before the loop does: it is heard at its end.
        const auto length = static_cast<long long>(s.size());
        const long long start = std::llround(when * kRate) % length;
        auto i = static_cast<std::size_t>(start < 0 ? start + length : start);
        for (float v : note) {
            s[i] += gain * v;
            if (++i == s.size()) i = 0;
        }
    }
    void mix(float when, const Take& note, float gain = 1) { mix(when, note.s, gain); }

    Ref<Sound> keep(const char* name, float peak) && {
        Take t(0);
        t.s = std::move(s);
        t.normalise(peak);
        return std::move(t).keep(name);
    }
};

/// Scales a note so that its loudest moment is 1: the scores then give every note its loudness.
std::vector<float> toUnitPeak(std::vector<float> v) {
    float most = 0;
    for (float x : v) most = std::max(most, std::abs(x));
    if (most > 0)
        for (float& x : v) x /= most;
    return v;
}

/// Per-round loss of a resonance at `hz` that dies away by 60 dB in `seconds`.
float lossPerRound(float hz, float seconds) {
    return std::pow(0.001f, 1 / (hz * seconds));
}

/// A plucked string: a burst of noise, as bright as `brightness` hertz, going round a delay line one
/// period long; averaging two neighbours each time round dulls it as a real string dulls. A sine an
/// octave below gives the bass its weight.
std::vector<float> pluck(float hz, float seconds, float ringing, float brightness, Dice& d) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRate);
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / hz - 0.5f));
    const float loss = lossPerRound(hz, ringing);
    std::vector<float> y(n, 0.0f);
    Filter tone = Filter::lowpass(brightness);
    const float sub = kTau * hz * 0.5f / kRate;
    for (std::size_t i = 0; i < n; ++i) {
        const float burst = i < period ? tone(d.white()) : 0;
        const float back = i > period ? 0.5f * (y[i - period] + y[i - period - 1]) : 0;
        y[i] = burst + loss * back;
    }
    // The sine by rotation, and its fall by a factor each sample.
    const float turnC = std::cos(sub), turnS = std::sin(sub), fall = std::exp(-4 / (ringing * kRate));
    float c = 1, sn = 0, level = 0.6f;
    for (std::size_t i = 0; i < n; ++i) {
        const float release = std::min(1.0f, static_cast<float>(n - i) / (0.02f * kRate));
        y[i] = release * (y[i] + level * sn);
        const float c2 = c * turnC - sn * turnS;
        sn = sn * turnC + c * turnS, c = c2, level *= fall;
    }
    return toUnitPeak(std::move(y));
}

/// How a bowed note is played.
struct Bow {
    float attack = 0.3f, release = 0.5f;
    /// The bow shaken across the string this many times a second; 0 for a long stroke.
    float tremolo = 0;
    /// Where the pitch has slid to by the end, as a multiple of the start.
    float glide = 1;
    /// How long the string would ring on its own: longer is purer and more singing.
    float ringing = 1.2f;
    /// Strings are made at this fraction of the sound rate, which is plenty for them, and filled
    /// in after: a half for most, a quarter for the low and dark.
    int coarse = 2;
};

/// Strings bowed together: one hiss drives a string per pitch, each a delay line one period long
/// that rings at its pitch and overtones; the body's hollow adds a warmth round 700 Hz. The stroke
/// swells in and dies away in quarter-sines, so two strokes overlapping keep an even loudness.
std::vector<float> bowed(const std::vector<float>& pitches, float seconds, const Bow& bow, Dice& d) {
    struct String {
        float hz, loss;
        std::vector<float> line;
        float damp = 0, delay = 0;
        std::size_t w = 0;
    };
    const float rate = kRate / static_cast<float>(bow.coarse);
    std::vector<String> strings;
    for (float hz : pitches) {
        // As long as the lowest period the slide reaches, and a little.
        const float lowest = hz * std::min(1.0f, bow.glide);
        strings.push_back({hz, lossPerRound(hz, bow.ringing),
                           std::vector<float>(static_cast<std::size_t>(rate / lowest) + 4, 0.0f)});
    }
    const std::size_t n = static_cast<std::size_t>((seconds + bow.release) * rate);
    const std::size_t held = static_cast<std::size_t>(seconds * rate);
    std::vector<float> y(n, 0.0f);
    // Filters shaped for the full rate answer at a fraction of their frequency here.
    const auto full = static_cast<float>(bow.coarse);
    Filter hiss = Filter::lowpass(full * 2200), body = Filter::bandpass(full * 700, 0.9f),
           floorCut = Filter::highpass(full * 45);
    const float wobble = d.between(0, kTau);
    constexpr std::size_t kBlock = 16;  // the bow's swell, shake and slide move this slowly
    float env = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % kBlock == 0) {
            const float t = static_cast<float>(i) / rate;
            env = 1;
            if (t < bow.attack) env = std::sin(0.5f * std::numbers::pi_v<float> * t / bow.attack);
            if (i >= held)
                env = std::cos(0.5f * std::numbers::pi_v<float> *
                               std::min(1.0f, static_cast<float>(i - held) / (bow.release * rate)));
            if (bow.tremolo > 0) {
                const float shake = 0.5f + 0.5f * std::sin(kTau * bow.tremolo * t);
                env *= 0.35f + 0.65f * shake * shake;
            }
            // A slow vibrato, and the slide.
            const float bend = std::pow(bow.glide, t / (seconds + bow.release)) *
                               (1 + 0.004f * std::sin(kTau * 5.2f * t + wobble));
            for (String& s : strings) s.delay = rate / (s.hz * bend) - 0.6f;  // the damping adds about 0.6
        }
        const float drive = 0.04f * env * hiss(d.white());
        float sum = 0;
        for (String& s : strings) {
            const auto size = static_cast<float>(s.line.size());
            float back = static_cast<float>(s.w) - s.delay;
            if (back < 0) back += size;
            const auto a = static_cast<std::size_t>(back);
            const std::size_t b = a + 1 == s.line.size() ? 0 : a + 1;
            const float delayed = s.line[a] + (back - static_cast<float>(a)) * (s.line[b] - s.line[a]);
            s.damp += 0.6f * (delayed - s.damp);
            const float v = drive + s.loss * s.damp;
            s.line[s.w] = v;
            if (++s.w == s.line.size()) s.w = 0;
            sum += v;
        }
        y[i] = floorCut(sum + 0.8f * body(sum));
    }
    // Up to the full rate, on straight lines between the made samples.
    const auto k = static_cast<std::size_t>(bow.coarse);
    std::vector<float> out(k * n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const float next = i + 1 < n ? y[i + 1] : 0;
        for (std::size_t j = 0; j < k; ++j)
            out[k * i + j] = y[i] + static_cast<float>(j) / full * (next - y[i]);
    }
    return toUnitPeak(std::move(out));
}
std::vector<float> bowed(float hz, float seconds, const Bow& bow, Dice& d) {
    return bowed(std::vector<float>{hz}, seconds, bow, d);
}

/// The pitches `semitones` above `root`.
std::vector<float> chordOn(float root, const std::vector<float>& semitones) {
    std::vector<float> out;
    for (float n : semitones) out.push_back(step(root, n));
    return out;
}

/// The double beat of a racing heart, or of a drum kept low.
Take heartbeat(float gain) {
    Take t(0.6f);
    t.thump(0, 95, 44, 0.24f, gain);
    t.thump(0.16f, 82, 40, 0.2f, gain * 0.6f);
    return t;
}

/// A tight tick of bright noise, like a clock's.
Take tick(float gain, Dice& d) {
    Take t(0.06f);
    t.burst(0, 0.0005f, 0.018f, Filter::bandpass(d.between(5200, 6800), 1.4f), gain, d);
    return t;
}

/// Iron struck: a bar's inharmonic modes, ringing long.
Take iron(float hz, float gain, Dice& d) {
    Take t(3.2f);
    t.strike(0,
             {{hz, 2.6f, 1},
              {hz * 2.76f, 1.9f, 0.7f},
              {hz * 5.4f, 1.2f, 0.45f},
              {hz * 8.93f, 0.7f, 0.3f},
              {hz * 13.3f, 0.4f, 0.2f}},
             gain, d);
    return t;
}

/// A long breath of noise through a narrow throat.
Take breath(float seconds, float hz, float gain, Dice& d) {
    Take t(seconds + 0.5f);
    t.burst(0, seconds * 0.7f, seconds * 0.5f, Filter::bandpass(hz, 2.5f), gain, d);
    return t;
}

// ---- the pieces ------------------------------------------------------------------------------------

// 120 beats a minute, twelve bars of four. The bass worries between D and E flat, then sinks a third
// and a tritone and climbs back by the leading note; the strings sit in seconds over it and begin to
// tremble, in sixteenths, for the last four bars.
Ref<Sound> makeChase() {
    constexpr float beat = 0.5f, bar = 4 * beat;
    constexpr int bars = 12;
    Loop loop(bars * bar);
    Dice d("music_chase");

    const Take lubDub = heartbeat(1);
    for (int b = 0; b < bars * 4; ++b) loop.mix(b * beat, lubDub, b % 4 == 0 ? 0.5f : 0.4f);
    for (int b = 0; b < bars * 4; ++b) {
        loop.mix(b * beat + beat / 2, tick(0.3f, d));
        if (b >= 32)
            loop.mix(b * beat + beat / 4, tick(0.18f, d)), loop.mix(b * beat + 3 * beat / 4, tick(0.18f, d));
    }

    constexpr float roots[bars] = {0, 0, 0, 0, 1, 1, 0, 0, -4, -4, -5, -1};
    constexpr float figure[8] = {0, 0, 1, 0, 0, 1, 3, 1};
    for (int b = 0; b < bars; ++b)
        for (int e = 0; e < 8; ++e) {
            const float hz = step(D2, roots[b] + figure[e]);
            loop.mix(b * bar + e * beat / 2, pluck(hz, 0.34f, 0.45f, e == 0 ? 2600.0f : 1700.0f, d),
                     e == 0 ? 0.5f : 0.36f);
        }

    // Two bars to a chord, in semitones from D4.
    const std::vector<std::vector<float>> chords{{0, 1},     {-5, 0, 1}, {1, 2, 8},
                                                 {0, 6, 13}, {-1, 0, 5}, {0, 1, 7, 8}};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const bool trembling = c >= 4;
        const Bow stroke{
            .attack = 0.6f, .release = 0.8f, .tremolo = trembling ? 8.0f : 0.0f, .ringing = 1.4f};
        loop.mix(static_cast<float>(c) * 2 * bar, bowed(chordOn(D4, chords[c]), 2 * bar, stroke, d),
                 trembling ? 0.4f : 0.32f);
    }
    // A cello under it all, on D, and a rise to pull the last bar back into the first.
    const Bow cello{.attack = 1.0f, .release = 1.0f, .ringing = 2.0f, .coarse = 4};
    for (int b = 0; b < bars; b += 4) loop.mix(b * bar, bowed(D3, 4 * bar, cello, d), 0.3f);
    loop.mix((bars - 2) * bar,
             bowed(step(D5, -5), 2 * bar - 0.1f, {.attack = 3.6f, .release = 0.2f, .glide = 1.5f}, d), 0.3f);
    return std::move(loop).keep("music_chase", 0.85f);
}

// 100 beats a minute, ten bars. Under everything a drone on the lowest D and the A above it; a
// heavy beat on one and three, the bass stamping D and G sharp, iron struck every other bar, and
// strings high up sliding down by a third as though something were dragging them.
Ref<Sound> makeNightmareChase() {
    constexpr float beat = 0.6f, bar = 4 * beat;
    constexpr int bars = 10;
    constexpr float length = bars * bar;
    Loop loop(length);
    Dice d("music_chase_nightmare");

    const Bow drone{.attack = 3, .release = 3, .ringing = 3, .coarse = 4};
    for (float at : {0.0f, length / 2}) loop.mix(at, bowed(chordOn(D1, {0, 7}), length / 2, drone, d), 0.45f);

    Take stamp(1.2f);
    stamp.thump(0, 78, 30, 0.7f, 1);
    stamp.strike(0.003f, {{58, 0.6f, 1}, {131, 0.35f, 0.5f}, {240, 0.2f, 0.3f}}, 0.4f, d);
    for (int b = 0; b < bars * 4; b += 2) loop.mix(b * beat, stamp, b % 4 == 0 ? 0.6f : 0.45f);

    constexpr float figure[2][4] = {{0, 0, 6, 0}, {0, 0, 7, 6}};
    for (int b = 0; b < bars; ++b)
        for (int q = 0; q < 4; ++q)
            loop.mix(b * bar + q * beat, pluck(step(D2, figure[b % 2][q]), 0.9f, 1.1f, 1200, d),
                     q == 0 ? 0.5f : 0.4f);

    for (int b = 1; b < bars; b += 2) loop.mix(b * bar + 3 * beat, iron(d.between(180, 240), 0.5f, d));
    loop.mix(8 * bar + 1.5f * beat, iron(311, 0.35f, d));

    const Bow screech{
        .attack = 0.8f, .release = 1.2f, .tremolo = 0, .glide = std::exp2(-4 / 12.0f), .ringing = 0.6f};
    const Bow shiver{
        .attack = 0.5f, .release = 1.0f, .tremolo = 12, .glide = std::exp2(-3 / 12.0f), .ringing = 0.6f};
    for (int b = 0; b < bars; b += 2)
        loop.mix(b * bar + beat, bowed(chordOn(D5, {14, 15}), 2 * bar - beat, b % 4 ? shiver : screech, d),
                 0.3f);
    for (int b = 0; b < bars; ++b)
        loop.mix(b * bar + 2.5f * beat, breath(1.1f, d.between(420, 620), 0.35f, d));
    return std::move(loop).keep("music_chase_nightmare", 0.85f);
}

Ref<Sound> makeSting() {
    Dice d("sting_nightmare");
    Take t(3.6f);
    // A breath sucked in, then everything at once.
    constexpr float hit = 0.14f;
    t.burst(0, hit, 0.02f, Filter::bandpass(1800, 0.8f), 0.25f, d);
    t.thump(hit, 95, 26, 1.1f, 1);
    t.strike(hit, {{47, 1.2f, 1}, {103, 0.8f, 0.6f}, {171, 0.5f, 0.4f}}, 0.5f, d);
    Loop strings(3.6f);  // only to mix notes; the sting does not loop and ends well inside it
    const Bow stab{.attack = 0.01f, .release = 1.4f, .tremolo = 16, .ringing = 0.5f};
    strings.mix(hit, bowed(chordOn(D5, {0, 1, 6, 7}), 0.5f, stab, d), 0.6f);
    strings.mix(
        hit, bowed(step(D5, 31), 0.9f, {.attack = 0.02f, .release = 0.9f, .glide = 0.7f, .ringing = 0.4f}, d),
        0.25f);
    strings.mix(hit, iron(263, 0.5f, d));
    for (std::size_t i = 0; i < t.s.size(); ++i) t.s[i] += strings.s[i];
    t.normalise(0.9f);
    t.trimTail();
    t.softenEdges(0.002f, 0.1f);
    return std::move(t).keep("sting_nightmare");
}

// Four chords of eight seconds, breathing into each other: D minor, then the B flat and E that
// will not settle, E flat a semitone too high, and the tritone. A far note now and then.
Ref<Sound> makeHouseMusic() {
    constexpr float chord = 8;
    Loop loop(4 * chord);
    Dice d("music_house");
    const std::vector<std::vector<float>> chords{{0, 7, 15}, {0, 8, 14}, {1, 8, 12}, {0, 6, 15}};
    const Bow slow{.attack = 3, .release = 3, .ringing = 2.5f, .coarse = 4};
    for (std::size_t c = 0; c < chords.size(); ++c)
        loop.mix(static_cast<float>(c) * chord - 1, bowed(chordOn(D2, chords[c]), chord - 1, slow, d), 0.6f);
    const std::pair<float, float> far[] = {{5.5f, 19}, {13.2f, 20}, {21.6f, 26}, {29.1f, 24}};
    for (const auto& [when, n] : far) {
        Take note(4);
        const float hz = step(D2, n);
        note.strike(0, {{hz, 3.5f, 1}, {hz * 2.005f, 2.2f, 0.35f}, {hz * 3.02f, 1.2f, 0.15f}}, 0.25f, d);
        loop.mix(when, note);
    }
    return std::move(loop).keep("music_house", 0.5f);
}

// ---- the endings --------------------------------------------------------------------------------
// Each way out has a piece of its own that plays once, as long as its ending runs: the last chord
// comes as the black comes down and dies before the menu. None of them lets the night end sweetly.

/// Lays a note into a piece that does not loop: whatever would ring past the end is cut.
void lay(Take& t, float when, const std::vector<float>& note, float gain) {
    const std::size_t from = t.at(when);
    for (std::size_t i = 0; i < note.size() && from + i < t.s.size(); ++i) t.s[from + i] += gain * note[i];
}

/// A small bell or a tine far off, its overtones a shade sharp of true: cold rather than sweet.
void chime(Take& t, float when, float hz, float ringing, float gain, Dice& d) {
    t.strike(when,
             {{hz, ringing, 1}, {hz * 2.02f, ringing * 0.55f, 0.3f}, {hz * 3.07f, ringing * 0.3f, 0.14f}},
             gain, d);
}

/// The finish every ending piece shares: the loudest moment at `peak`, a breath of silence at the
/// start and the last chord let down softly to nothing.
Ref<Sound> finish(Take t, const char* name, float peak) {
    t.normalise(peak);
    t.softenEdges(0.01f, 2.5f);
    return std::move(t).keep(name);
}

// The front door: the long drive away in the cold. The house's D minor once more under the black,
// then the road: a low pulse of fifths like wheels on a frozen track, strings moving from B flat to
// G minor and up to an A that hangs on its fourth, thin bells of frost over them. The last chord
// is D major at last, with the B flat of the house still sounding in it.
Ref<Sound> makeFrontMusic() {
    Take t(25);
    Dice d("music_ending_front");
    struct Chord {
        float when, seconds;
        std::vector<float> notes;
        float gain;
    };
    const Chord chords[] = {{0, 4.5f, {0, 7, 15}, 0.45f},
                            {4, 4.5f, {-4, 3, 12, 14}, 0.5f},
                            {8, 4.5f, {-7, 0, 8, 17}, 0.55f},
                            {12, 4.5f, {-5, 7, 12, 14}, 0.6f},
                            {16.5f, 5, {0, 7, 16, 20, 24}, 0.65f}};
    const Bow slow{.attack = 2.0f, .release = 3.0f, .ringing = 2.5f, .coarse = 2};
    for (const Chord& c : chords) lay(t, c.when, bowed(chordOn(D2, c.notes), c.seconds, slow, d), c.gain);

    // The road under him: D and A, a low pluck every beat and a half, from the door to the end of
    // the drive, stopping on the D.
    constexpr float beat = 1.2f;
    for (int b = 0; 4 + b * beat < 19; ++b) {
        const float hz = step(D2, b % 2 ? 7.0f : 0.0f);
        lay(t, 4 + b * beat, pluck(hz, 1.1f, 1.4f, 900, d), b % 2 ? 0.22f : 0.3f);
    }
    lay(t, 4 + 13 * beat + 0.3f, pluck(D2, 4, 3.5f, 700, d), 0.35f);

    // Frost: a falling line, high and sparse, that gives up before the last chord.
    const std::pair<float, float> frost[] = {{6.1f, 43},  {7.9f, 41},  {10.3f, 39}, {12.8f, 38},
                                             {14.9f, 36}, {17.2f, 44}, {19.6f, 42}};
    for (const auto& [when, n] : frost) chime(t, when, step(D2, n), 3, 0.3f, d);
    return finish(std::move(t), "music_ending_front", 0.78f);
}

// The cellar: up out of the tunnel into the garden. Low and slow, in C minor a tone under the
// house's key: a cello and a bass drone, the breath of a man climbing, the soft knock of earth
// under him, and the first open air, a fifth above, only at the end. The last chord is C minor with
// a D in it, low and unresolved.
Ref<Sound> makeCellarMusic() {
    constexpr float C1 = 32.70f, C2 = 65.41f;
    Take t(25);
    Dice d("music_ending_cellar");
    const Bow drone{.attack = 4, .release = 4, .ringing = 3, .coarse = 4};
    lay(t, 0, bowed(chordOn(C1, {0, 7}), 19, drone, d), 0.4f);

    const std::pair<float, std::vector<float>> chords[] = {
        {1, {0, 7, 15}}, {7, {-4, 3, 12}}, {13, {-7, 5, 8, 15}}, {18, {0, 7, 14, 15, 19}}};
    const Bow cello{.attack = 3.0f, .release = 4.0f, .ringing = 2.2f, .coarse = 4};
    for (std::size_t i = 0; i < std::size(chords); ++i) {
        const auto& [when, notes] = chords[i];
        const float hold = i + 1 < std::size(chords) ? 6.0f : 3.5f;
        lay(t, when, bowed(chordOn(C2, notes), hold, cello, d), i + 1 < std::size(chords) ? 0.5f : 0.6f);
    }
    // Under the ground the strings are heard through earth: nothing bright gets through.
    Filter earth = Filter::lowpass(850);
    for (float& v : t.s) v = earth(v);

    // His breath as he climbs, in and out, slowing as he reaches the air.
    for (float at : {2.5f, 5.5f, 8.8f, 12.4f, 16.5f}) {
        Take in = breath(1.2f, d.between(1000, 1300), 1, d);
        lay(t, at, in.s, 0.2f);
        Take out = breath(1.6f, d.between(650, 800), 1, d);
        lay(t, at + 1.3f, out.s, 0.16f);
    }
    // Earth under him: a dull knock at each step up out of the dark, the last few nearer together.
    for (float at : {3.0f, 6.2f, 9.0f, 11.4f, 13.5f, 15.2f}) t.thump(at, 70, 38, 0.5f, 0.35f);
    // The garden opens: one high fifth, bowed very quietly over the last chord.
    lay(t, 18.5f, bowed(chordOn(C2, {31, 38}), 4, {.attack = 2.5f, .release = 3, .ringing = 1.6f}, d), 0.16f);
    return finish(std::move(t), "music_ending_cellar", 0.78f);
}

// The roof: high and exposed. Nothing in the middle: the lowest E held far under everything and a
// few thin strings up high, trembling; the wind gusting through it all; now and then one glassy
// note. The last chord is as wide as the sky, the low E under a fifth and a minor ninth up high.
Ref<Sound> makeRoofMusic() {
    constexpr float E1 = 41.2f, E5 = 659.26f;
    Take t(25);
    Dice d("music_ending_roof");

    // The wind: two bands of noise gusting out of step, the low one always there.
    Filter low = Filter::lowpass(420), high = Filter::bandpass(1300, 2.2f),
           whistle = Filter::bandpass(2400, 6);
    for (std::size_t i = 0; i < t.s.size(); ++i) {
        const float s = static_cast<float>(i) / kRate;
        const float gusts = swell(s, 25, 4), shriek = swell(s, 25, 3, 0.3f);
        t.s[i] += 0.05f * (0.6f + 0.4f * gusts) * low(d.white()) + 0.06f * gusts * gusts * high(d.white()) +
                  0.05f * shriek * shriek * shriek * whistle(d.white());
    }

    const Bow ground{.attack = 4, .release = 5, .ringing = 3, .coarse = 4};
    // Only the lowest of the bowed E's overtones, so that the middle stays empty.
    const auto deep = [](std::vector<float> v) {
        Filter under = Filter::lowpass(170);
        for (float& x : v) x = under(x);
        return toUnitPeak(std::move(v));
    };
    lay(t, 0.5f, deep(bowed(chordOn(E1, {0, 12}), 17, ground, d)), 0.35f);
    const Bow thin{.attack = 2.5f, .release = 3, .tremolo = 6, .ringing = 0.9f};
    const std::pair<float, std::vector<float>> high3[] = {
        {2, {7, 12}}, {7, {5, 12}}, {11.5f, {3, 10}}, {16, {7, 13, 19}}};
    for (std::size_t i = 0; i < std::size(high3); ++i) {
        const auto& [when, notes] = high3[i];
        const float hold = i + 1 < std::size(high3) ? 4.5f : 5.5f;
        lay(t, when, bowed(chordOn(E5, notes), hold, thin, d), i + 1 < std::size(high3) ? 0.3f : 0.36f);
    }
    lay(t, 16, deep(bowed(E1, 4, ground, d)), 0.4f);
    for (const auto& [when, n] : {std::pair{5.0f, 24.0f}, {9.6f, 22.0f}, {14.1f, 27.0f}, {19.0f, 25.0f}})
        chime(t, when, step(E5, n - 12), 4, 0.16f, d);
    return finish(std::move(t), "music_ending_roof", 0.78f);
}

}  // namespace

Ref<Sound> frontEndingMusic() {
    static const Ref<Sound> made = makeFrontMusic();
    return made;
}

Ref<Sound> cellarEndingMusic() {
    static const Ref<Sound> made = makeCellarMusic();
    return made;
}

Ref<Sound> roofEndingMusic() {
    static const Ref<Sound> made = makeRoofMusic();
    return made;
}

Ref<Sound> chaseMusic() {
    static const Ref<Sound> made = makeChase();
    return made;
}

Ref<Sound> nightmareChaseMusic() {
    static const Ref<Sound> made = makeNightmareChase();
    return made;
}

Ref<Sound> nightmareSting() {
    static const Ref<Sound> made = makeSting();
    return made;
}

Ref<Sound> houseMusic() {
    static const Ref<Sound> made = makeHouseMusic();
    return made;
}

}  // namespace nl::sounds
