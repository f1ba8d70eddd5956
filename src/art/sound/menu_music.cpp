// The menu's music box. A tine is struck steel: a strong fundamental, a weaker ring near 5.4 times
// it and a faint one above that, all dying within a couple of seconds. The lullaby is written as
// beats and semitones from D; the hum under it is two low sines a little apart, so it slowly beats.

#include <cmath>
#include <numbers>
#include <vector>

#include "art/sound/menu_music.h"
#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float D4 = 293.66f;

float step(float hz, float semitones) {
    return hz * std::exp2(semitones / 12);
}

/// One note of the tune: on which beat, how many semitones above the D.
struct Note {
    float beat, semitones;
};

// Three beats a bar, sixteen bars: the tune rises to the sixth and falls back, answers itself a
// step lower, and ends on the fifth below so that it asks to begin again.
const std::vector<Note> kLullaby{
    {0, 0},  {1, 3},  {2, 7},  {3, 8},   {4, 7},   {5, 3},  {6, 5},   {7, 3},  {8, 2},  {9, 0},  {11, -2},
    {12, 0}, {13, 3}, {14, 7}, {15, 10}, {16, 8},  {17, 7}, {18, 5},  {19, 7}, {20, 3}, {21, 2}, {23, -5},
    {24, 0}, {25, 3}, {26, 7}, {27, 12}, {28, 10}, {29, 8}, {30, 7},  {31, 5}, {32, 3}, {33, 2}, {35, 0},
    {36, 8}, {37, 7}, {38, 5}, {39, 3},  {40, 2},  {41, 0}, {42, -2}, {43, 0}, {44, 2}, {45, 3}, {47, -5},
};
constexpr float kBeats = 48;

struct Box {
    float beat;       // seconds
    float pitch = 1;  // the whole box up or down
    float sag = 0;    // every other note flattened by this many semitones: a worn tine
    float ringing = 1.8f;
};

void playTune(Take& t, const Box& box, Dice& d) {
    for (std::size_t i = 0; i < kLullaby.size(); ++i) {
        const Note& n = kLullaby[i];
        const float flat = (i % 2 == 1) ? box.sag : 0;
        const float hz = step(D4, n.semitones - flat) * box.pitch;
        // A hand that does not quite keep time: the box's comb is turned by a spring.
        const float when = n.beat * box.beat + d.between(-0.012f, 0.012f);
        const float gain = d.between(0.75f, 1.0f);
        t.strike(when,
                 {{hz, box.ringing, 1}, {hz * 5.4f, box.ringing * 0.35f, 0.25f}, {hz * 11.9f, 0.2f, 0.06f}},
                 gain, d);
    }
}

/// Two sines `apart` hertz from each other, swelling in and out over the whole loop.
void hum(Take& t, float hz, float apart, float gain) {
    const float length = t.length();
    for (std::size_t i = 0; i < t.s.size(); ++i) {
        const float time = static_cast<float>(i) / kRate;
        const float swell = 0.6f + 0.4f * std::sin(kTau * time / length);
        t.s[i] += gain * swell * 0.5f * (std::sin(kTau * hz * time) + std::sin(kTau * (hz + apart) * time));
    }
}

Ref<Sound> makeMenuMusic() {
    const Box box{.beat = 0.6f};
    const float tail = 2.5f;
    Take t(kBeats * box.beat + tail);
    Dice d("music_menu");
    playTune(t, box, d);
    t.normalise(1);
    hum(t, step(D4, -24), 0.35f, 0.05f);
    t.foldIntoLoop(tail);
    t.normalise(0.45f);
    return std::move(t).keep("music_menu");
}

Ref<Sound> makeNightmareMenuMusic() {
    // Run down: slower, lower, every other tine a quarter-tone flat.
    const Box box{.beat = 0.78f, .pitch = 0.5f, .sag = 0.45f, .ringing = 2.6f};
    const float tail = 3;
    Take t(kBeats * box.beat + tail);
    Dice d("music_menu_nightmare");
    playTune(t, box, d);
    t.normalise(1);
    hum(t, step(D4, -36), 0.9f, 0.08f);
    hum(t, step(D4, -35), 0.6f, 0.05f);  // the semitone above, rubbing
    // A heart somewhere in the walls, slow, twice a bar.
    for (float beat = 0; beat < kBeats; beat += 1.5f) {
        const float when = beat * box.beat;
        t.thump(when, 70, 40, 0.22f, 0.25f);
        t.thump(when + 0.2f, 62, 38, 0.18f, 0.15f);
    }
    t.foldIntoLoop(tail);
    t.normalise(0.5f);
    return std::move(t).keep("music_menu_nightmare");
}

}  // namespace

Ref<Sound> menuMusic() {
    static const Ref<Sound> made = makeMenuMusic();
    return made;
}

Ref<Sound> nightmareMenuMusic() {
    static const Ref<Sound> made = makeNightmareMenuMusic();
    return made;
}

Ref<Sound> barsDown() {
    return oneShot("bars_down", [](Dice& d) {
        Take t(2.2f);
        // The slide in the runners, then iron on stone, and the bars shivering after.
        t.burst(0, 0.25f, 0.15f, Filter::bandpass(2400, 1.5f), 0.18f, d);
        t.strike(0.4f, {{196, 1.4f, 1}, {541, 0.9f, 0.6f}, {1058, 0.6f, 0.4f}, {1750, 0.3f, 0.25f}}, 1, d);
        t.thump(0.4f, 90, 45, 0.2f, 0.8f);
        t.strike(0.55f, {{211, 0.8f, 0.5f}, {583, 0.5f, 0.3f}}, 0.4f, d);
        t.normalise(0.9f);
        return t;
    });
}

Ref<Sound> menuTick() {
    return oneShot("menu_tick", [](Dice& d) {
        Take t(0.2f);
        t.strike(0, {{820, 0.05f, 1}, {1900, 0.03f, 0.4f}}, 1, d);
        t.normalise(0.5f);
        return t;
    });
}

}  // namespace nl::sounds
