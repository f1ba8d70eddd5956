// What carried things sound like: taken up, loaded, and landing on the boards when dropped.

#include "art/items/noises.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "art/sound/synth.h"

namespace nl::art::items {

using namespace synth;

namespace {

// One full turn in radians, for stepping a phase.
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Writes, levels, trims and keeps one sound. The gains inside a writer matter only against one
// another, since the finished take is normalised to `peak` afterwards; making a whole writer
// quieter changes nothing.
Ref<Sound> made(const std::string& name, float seconds, const std::function<void(Take&, Dice&)>& write,
                float peak = 0.8f) {
    // The name is the only seed, so renaming a sound also changes the chance details in it.
    Dice dice{std::string_view(name)};
    Take t(seconds);
    write(t, dice);
    t.normalise(peak);
    t.trimTail();
    t.softenEdges(0.001f, 0.03f);
    // The take is given up here, so nothing may touch `t` after this line.
    return std::move(t).keep("item_" + name);
}

// A small metal click: a latch, a hammer cocked, a cylinder turned.
void click(Take& t, float when, float gain, Dice& d, float hz = 3200) {
    // The noise sits at `hz` itself and the two ringing partials above it: at the default 3200
    // they are 4160 and 8640. They are deliberately not whole multiples, which would sound like a
    // note rather than metal.
    t.burst(when, 0.0002f, 0.003f, Filter::bandpass(hz, 2.5f), gain, d);
    t.strike(when, {{hz * 1.3f, 0.03f, 1}, {hz * 2.7f, 0.02f, 0.5f}}, gain * 0.5f, d);
}

// A hand closing on something and lifting it: cloth of the sleeve, a knock of knuckles.
void grab(Take& t, float when, float gain, Dice& d) {
    // The cloth starts first and the knock follows 20 ms later. Both scale with `gain`, so recipes
    // can push the hand behind the object by passing a small one.
    t.rustle(when, 0.18f, gain * 0.5f, d);
    t.thump(when + 0.02f, 180, 90, 0.04f, gain * 0.4f);
}

// A tone that glides, for the plasma gun waking up.
void whine(Take& t, float when, float duration, float hzFrom, float hzTo, float gain) {
    // The phase is summed sample by sample rather than worked out from the time, so a changing
    // pitch never makes the wave jump.
    float phase = 0;
    const std::size_t start = t.at(when), n = t.at(duration);
    // A tone that would run past the end of the take is cut there, and a duration of no samples
    // skips the loop, so the division by `n` is never by zero.
    for (std::size_t i = 0; i < n && start + i < t.s.size(); ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        // Squaring `u` holds the pitch low at first and lets it rush up late: gliding from 180 to
        // 900, the halfway point is only 360 Hz.
        phase += kTau * glm::mix(hzFrom, hzTo, u * u) / kRate;
        // Half a sine wave, nothing at both ends, so the tone enters and leaves without a click.
        const float swell = std::sin(std::numbers::pi_v<float> * u);
        // The partial lies just off the third harmonic, so it drifts against the fundamental. This
        // is also why the phase is not wrapped at a full turn: at 3.01 times, each wrap would
        // leave a jump of a hundredth of a turn.
        t.s[start + i] += gain * swell * (std::sin(phase) + 0.3f * std::sin(phase * 3.01f));
    }
}

// Ring modes of each kind of stuff, struck by a fall.
void fall(Take& t, Landing l, float when, float gain, Dice& d) {
    // Every part is scaled by `gain` and placed from `when`, so a landing can stand alone or be
    // mixed into a taking sound, as the crossbow and the keys do.
    switch (l) {
        case Landing::HeavyMetal:
            t.thump(when, 140, 60, 0.12f, gain);
            t.strike(when, {{310, 0.5f, 1}, {853, 0.35f, 0.6f}, {1620, 0.22f, 0.4f}, {2790, 0.12f, 0.25f}},
                     gain * 0.6f, d);
            break;
        case Landing::LightMetal:
            t.thump(when, 200, 110, 0.05f, gain * 0.4f);
            t.strike(when, {{1240, 0.35f, 1}, {3410, 0.22f, 0.6f}, {6200, 0.12f, 0.3f}}, gain * 0.5f, d);
            break;
        case Landing::Keys:
            // Four keys strike at chance moments within 50 ms, each at its own pitch. A second
            // call draws afresh, so two jangles in one take differ.
            for (int i = 0; i < 4; ++i)
                t.strike(when + d.between(0, 0.05f),
                         {{d.between(3000, 4200), 0.18f, 1}, {d.between(6800, 8800), 0.1f, 0.5f}},
                         gain * 0.4f, d);
            break;
        case Landing::Coin:
            // It rings, bounces twice and settles rattling.
            for (float dt : {0.0f, 0.14f, 0.23f})
                t.strike(when + dt, {{3150, 0.9f, 1}, {7480, 0.5f, 0.5f}}, gain * (dt == 0 ? 0.5f : 0.25f),
                         d);
            // The power below one crowds the clicks together as the coin settles: the first gap is
            // about 75 ms, the last about 19 ms, and the last click falls near 0.56 s.
            for (int i = 0; i < 10; ++i)
                click(t, when + 0.28f + 0.3f * std::pow(static_cast<float>(i) / 10, 0.6f), gain * 0.15f, d,
                      4000);
            break;
        case Landing::Wood:
            t.thump(when, 170, 80, 0.08f, gain * 0.7f);
            t.strike(when, {{420, 0.1f, 1}, {960, 0.06f, 0.5f}, {1900, 0.03f, 0.2f}}, gain * 0.6f, d);
            // A fainter second knock 90 ms on, slightly higher, as the other end comes down.
            t.strike(when + 0.09f, {{460, 0.06f, 1}, {1020, 0.04f, 0.4f}}, gain * 0.2f, d);
            break;
        case Landing::Glass:
            t.thump(when, 200, 120, 0.04f, gain * 0.4f);
            t.strike(when, {{2350, 0.5f, 1}, {5900, 0.3f, 0.4f}}, gain * 0.35f, d);
            t.strike(when + 0.1f, {{2380, 0.3f, 1}}, gain * 0.12f, d);
            break;
        case Landing::Porcelain:
            t.thump(when, 160, 90, 0.06f, gain * 0.5f);
            t.strike(when, {{1480, 0.45f, 1}, {3720, 0.3f, 0.5f}, {5600, 0.12f, 0.2f}}, gain * 0.4f, d);
            break;
        case Landing::Cloth:
            t.thump(when, 90, 50, 0.06f, gain * 0.5f);
            t.rustle(when, 0.2f, gain * 0.4f, d);
            break;
        case Landing::Stone:
            t.thump(when, 150, 70, 0.05f, gain * 0.7f);
            t.strike(when, {{900, 0.04f, 1}, {2100, 0.02f, 0.4f}}, gain * 0.4f, d);
            t.grains(when, 0.05f, 12, 2000, 6000, gain * 0.3f, d);
            break;
        case Landing::Paper:
            t.thump(when, 130, 70, 0.05f, gain * 0.6f);
            t.burst(when, 0.001f, 0.05f, Filter::bandpass(900, 0.8f), gain * 0.4f, d);
            t.grains(when + 0.005f, 0.03f, 8, 3000, 6000, gain * 0.25f, d);  // what is inside shifts
            break;
        case Landing::Count:
            break;
    }
}

// Indexed by Landing, so the order must match the enum. An entry too many will not compile, but a
// missing one leaves a null at the end, which `landing` would then turn into a string. These names
// also seed the dice.
constexpr std::array<const char*, static_cast<std::size_t>(Landing::Count)> kLandingNames = {
    "heavy_metal", "light_metal", "keys", "coin", "wood", "glass", "porcelain", "cloth", "stone", "paper"};

// The name serves as the lookup key, the seed and part of the kept name. `write` is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct Recipe {
    const char* name;
    float seconds;
    void (*write)(Take&, Dice&);
};

// The taking and loading sounds, by the inventory's own names.
const std::vector<Recipe>& recipes() {
    // Built on the first call and kept for the whole run. Names are matched by case, so
    // PickUpObjects and pickUpObjects are two separate sounds.
    static const std::vector<Recipe> all = {
        {"PickUpCrowbar", 1.0f,
         [](Take& t, Dice& d) {
             grab(t, 0, 0.6f, d);
             t.strike(0.03f, {{520, 0.5f, 1}, {1430, 0.3f, 0.5f}, {2650, 0.2f, 0.3f}}, 0.5f, d);
         }},
        {"pickUpKey", 0.7f,
         [](Take& t, Dice& d) {
             // The ring of keys is what is heard; the hand only brushes the drawer.
             grab(t, 0, 0.1f, d);
             fall(t, Landing::Keys, 0.02f, 1.0f, d);
             // The first jangle is over its strikes by 0.07 s, so this weaker one is heard as a
             // second shake of the ring.
             fall(t, Landing::Keys, 0.09f, 0.6f, d);
         }},
        {"PickUpCoin", 1.2f,
         [](Take& t, Dice& d) {
             // The same two pitches as the coin's landing, so it is recognisably the same coin.
             t.strike(0.0f, {{3150, 1.0f, 1}, {7480, 0.5f, 0.5f}}, 0.6f, d);
             grab(t, 0.05f, 0.3f, d);
         }},
        {"PickUpRevolver", 0.8f,
         [](Take& t, Dice& d) {
             grab(t, 0, 0.5f, d);
             click(t, 0.18f, 0.8f, d, 2600);
             click(t, 0.24f, 0.6f, d, 3400);  // the cylinder turns one chamber
         }},
        {"PickUpPlasmaGun", 1.3f,
         [](Take& t, Dice& d) {
             grab(t, 0, 0.5f, d);
             t.thump(0.05f, 120, 60, 0.08f, 0.6f);
             // Ends at 1.05 s, inside the 1.3 s take; a longer whine needs a longer recipe or its
             // fade is cut off.
             whine(t, 0.15f, 0.9f, 180, 900, 0.25f);
         }},
        {"PickCrossbow", 0.9f,
         [](Take& t, Dice& d) {
             grab(t, 0, 0.5f, d);
             fall(t, Landing::Wood, 0.06f, 0.5f, d);
             // Two partials an octave apart, which the ear takes as one plucked note.
             t.strike(0.12f, {{196, 0.35f, 1}, {392, 0.2f, 0.4f}}, 0.4f, d);  // the string hums
         }},
        {"PickUpObjects", 0.5f, [](Take& t, Dice& d) { grab(t, 0, 1.0f, d); }},
        {"pickUpObjects", 0.5f,
         [](Take& t, Dice& d) {
             t.rustle(0, 0.1f, 0.4f, d);
             t.thump(0.01f, 220, 120, 0.03f, 0.6f);
             t.burst(0.01f, 0.001f, 0.03f, Filter::bandpass(1400, 0.8f), 0.3f, d);
         }},
        {"ReloadShotgun", 1.0f,
         [](Take& t, Dice& d) {
             grab(t, 0, 0.4f, d);
             click(t, 0.25f, 0.9f, d, 1800);  // the breech opens
             t.thump(0.26f, 200, 120, 0.05f, 0.5f);
             click(t, 0.6f, 1.0f, d, 1500);  // and snaps shut
             t.thump(0.6f, 160, 90, 0.06f, 0.7f);
         }},
        {"S_PickUpLoaded", 0.9f,
         [](Take& t, Dice& d) {
             grab(t, 0, 0.4f, d);
             // The loaded and empty versions share the hand and the moment of the click; this one
             // is lower and has a thump for weight, where the empty one rings.
             click(t, 0.3f, 0.9f, d, 1700);
             t.thump(0.3f, 170, 100, 0.05f, 0.6f);
         }},
        {"S_PickUpEmpty", 0.9f,
         [](Take& t, Dice& d) {
             grab(t, 0, 0.4f, d);
             click(t, 0.3f, 0.8f, d, 2400);
             t.strike(0.3f, {{820, 0.25f, 1}, {2100, 0.1f, 0.4f}}, 0.3f, d);  // an empty chamber rings
         }},
        {"LoadCrossbow", 1.0f,
         [](Take& t, Dice& d) {
             t.creak(0, 0.5f, 60, 140, 0.4f, d);  // the string drawn back
             click(t, 0.55f, 1.0f, d, 2200);
             t.burst(0.7f, 0.002f, 0.05f, Filter::bandpass(2500, 1.5f), 0.2f, d);  // the dart slid in
         }},
        {"PickUpSoundMorva3", 0.5f,
         [](Take& t, Dice& d) {
             t.grains(0, 0.08f, 20, 1500, 5000, 0.5f, d);
             grab(t, 0.02f, 0.5f, d);
         }},
        {"Shotgun2Reload", 0.9f,
         [](Take& t, Dice& d) {
             t.burst(0, 0.01f, 0.08f, Filter::bandpass(1800, 1.2f), 0.3f, d);  // the shell slides home
             t.thump(0.08f, 240, 140, 0.03f, 0.5f);
             click(t, 0.4f, 1.0f, d, 1500);
             t.thump(0.4f, 160, 90, 0.06f, 0.7f);
         }},
        {"S_ReloadAmmo", 0.7f,
         [](Take& t, Dice& d) {
             t.burst(0, 0.01f, 0.07f, Filter::bandpass(1600, 1.2f), 0.3f, d);
             t.thump(0.07f, 230, 130, 0.03f, 0.5f);
             click(t, 0.3f, 0.9f, d, 1700);
         }},
    };
    return all;
}

}  // namespace

// Makes each kind once, on first asking, and hands back the kept one afterwards. `l` must be a
// real kind: Count would index past the end of both arrays.
Ref<Sound> landing(Landing l) {
    static std::array<Ref<Sound>, static_cast<std::size_t>(Landing::Count)> kept;
    Ref<Sound>& k = kept[static_cast<std::size_t>(l)];
    if (!k) {
        // The lambda has to carry `l`, which is why `made` takes a std::function rather than a
        // bare pointer. A coin ends up kept as item_land_coin.
        k = made(std::string("land_") + kLandingNames[static_cast<std::size_t>(l)], 1.0f,
                 [l](Take& t, Dice& d) { fall(t, l, 0, 1, d); });
    }
    return k;
}

Ref<Sound> takeSound(std::string_view name) {
    // The transparent comparison lets `find` take the string_view directly, without building a
    // string on each call.
    static std::map<std::string, Ref<Sound>, std::less<>> kept;
    auto it = kept.find(name);
    if (it != kept.end()) return it->second;
    // The table is searched only until a name has been made once. An unknown name is not
    // remembered, so it walks the whole table each time before giving null.
    for (const Recipe& r : recipes())
        if (name == r.name) return kept.emplace(r.name, made(r.name, r.seconds, r.write)).first->second;
    return {};
}

const std::vector<std::string>& takeSoundNames() {
    // Drawn from the same table `takeSound` searches, so each name listed here is one it can make.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Recipe& r : recipes()) n.emplace_back(r.name);
        return n;
    }();
    return names;
}

}  // namespace nl::art::items
