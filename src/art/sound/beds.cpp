// The two sounds that loop: the rush of a long fall and the house breathing at night. Every swell
// completes a whole number of turns in the loop, and the noise is folded over its own start, so
// neither has a seam.

#include <cmath>
#include <numbers>

#include "art/sound/sounds.h"
#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

Ref<Sound> fallWind() {
    static const Ref<Sound> made = [] {
        constexpr float loop = 4, overlap = 0.5f;
        Dice d("wind_fall");
        Take t(loop + overlap);
        Filter roar = Filter::lowpass(260, 0.8f), body = Filter::bandpass(650, 1.1f),
               howl = Filter::bandpass(1350, 6), hiss = Filter::bandpass(5500, 0.8f);
        for (std::size_t i = 0; i < t.s.size(); ++i) {
            const float time = static_cast<float>(i) / kRate;
            const float x = d.white();
            const float gust = 0.55f + 0.45f * swell(time, loop, 3) * swell(time, loop, 2, 0.3f);
            t.s[i] = gust * (0.9f * roar(x) + 0.6f * body(x) + 0.9f * swell(time, loop, 5, 0.1f) * howl(x) +
                             0.02f * hiss(x));
        }
        t.foldIntoLoop(overlap);
        t.normalise(0.6f);
        return std::move(t).keep("wind_fall");
    }();
    return made;
}

Ref<Sound> houseAmbience() {
    static const Ref<Sound> made = [] {
        constexpr float loop = 20, overlap = 1;
        Dice d("ambience_house");
        Take t(loop + overlap);
        // Wind low in the walls, now and then finding a crack to whistle through.
        Filter low = Filter::lowpass(180, 0.7f), mid = Filter::bandpass(480, 1.4f),
               crack = Filter::bandpass(830, 30);
        for (std::size_t i = 0; i < t.s.size(); ++i) {
            const float time = static_cast<float>(i) / kRate;
            const float x = d.white();
            const float breath = 0.4f + 0.6f * swell(time, loop, 3) * swell(time, loop, 2, 0.6f);
            const float whistle = std::pow(swell(time, loop, 4, 0.2f) * swell(time, loop, 1, 0.7f), 3.0f);
            t.s[i] = breath * (1.1f * low(x) + 0.25f * mid(x)) + 1.6f * whistle * crack(x);
        }
        // The timbers settling, far off: kept away from the fold so none is cut in two.
        const Mode far[] = {{390, 0.07f, 1}, {760, 0.045f, 0.4f}, {1500, 0.025f, 0.12f}};
        t.creak(3.4f, 0.6f, 55, 85, 0.3f, d, {far[0], far[1], far[2]});
        t.creak(10.8f, 0.9f, 95, 60, 0.25f, d, {far[0], far[1], far[2]});
        t.strike(7.3f, {{95, 0.35f, 1}, {210, 0.2f, 0.4f}}, 0.2f, d);
        t.creak(15.6f, 0.45f, 70, 110, 0.2f, d, {far[0], far[1], far[2]});
        t.foldIntoLoop(overlap);
        t.normalise(0.45f);
        return std::move(t).keep("ambience_house");
    }();
    return made;
}

}  // namespace nl::sounds
