// What the house's doors sound like: old brass latches, hinges that have not been oiled in years,
// sheet steel, iron on stone, and one motor that should not still work.

#include <cmath>

#include "art/doors.h"
#include "art/sound/synth.h"

namespace nl::art::doors {

using namespace synth;

namespace {

// A brass latch: a bright tick, then the bolt's knock in the keep.
void latch(Take& t, float when, Dice& d, float gain = 1) {
    // One gain scales the tick, the strike 4 ms later and the knock at 30 ms, so a caller can make
    // the whole latch fainter without upsetting its balance; slam passes 0.6 to keep it under the
    // boom.
    t.burst(when, 0.0005f, 0.006f, Filter::bandpass(3800, 2), 0.5f * gain, d);
    t.strike(when + 0.004f, {{1850, 0.03f, 1}, {3900, 0.02f, 0.5f}}, 0.35f * gain, d);
    t.strike(when + 0.03f, {{420, 0.05f, 1}, {980, 0.03f, 0.4f}}, 0.3f * gain, d);
}

// A door of a room slamming into its frame: the leaf's boom and the frame's rattle.
void slam(Take& t, float when, Dice& d, float weight = 1) {
    t.thump(when, 95 * weight, 48, 0.18f, 1);
    t.strike(when, {{118, 0.3f, 1}, {263, 0.18f, 0.6f}, {547, 0.1f, 0.35f}}, 0.6f, d);
    t.burst(when, 0.001f, 0.03f, Filter::lowpass(1800), 0.35f, d);
    latch(t, when + 0.01f, d, 0.6f);
}

// Sheet steel struck: thin, clangy modes that ring on.
void clank(Take& t, float when, Dice& d, float gain) {
    // 743, 1291 and 2210 Hz are not whole multiples of the lowest mode, 310 Hz, which is why the
    // ear takes this for metal and not for a tuned note.
    t.strike(when, {{310, 0.35f, 1}, {743, 0.28f, 0.8f}, {1291, 0.2f, 0.6f}, {2210, 0.12f, 0.4f}}, gain, d);
    t.burst(when, 0.0005f, 0.01f, Filter::highpass(2500), 0.3f * gain, d);
}

// Wood dragged on wood: a long stutter of small rubs.
void drag(Take& t, float when, float duration, Dice& d, float gain) {
    t.creak(when, duration, 40, 65, gain, d, {{380, 0.03f, 1}, {820, 0.02f, 0.5f}, {1500, 0.015f, 0.3f}});
    // Both times are shares of duration and add up to all of it: drawerOut's 0.45 s splits into
    // 0.135 and 0.315 s, so this layer stretches along with the rubs.
    t.burst(when, duration * 0.3f, duration * 0.7f, Filter::bandpass(900, 0.8f), 0.15f * gain, d);
}

// A hum whose pitch moves from one note to another: a small motor running up or down.
void whine(Take& t, float when, float duration, float hzFrom, float hzTo, float gain) {
    // Phase is summed in cycles, sample by sample, so the pitch can slide without a jump.
    // Multiplying the current pitch by the elapsed time would overshoot: a sweep from 70 to 140 Hz
    // would end up sounding at 210.
    double phase = 0;
    const std::size_t a = t.at(when), n = t.at(duration);
    // A duration of no samples skips the loop, so the division by n never meets zero. The second
    // test cuts the hum off at the end of the take instead of writing past it.
    for (std::size_t i = 0; i < n && a + i < t.s.size(); ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        phase += (hzFrom + (hzTo - hzFrom) * u) / kRate;
        // Rises over the first eighth and falls over the last fifth, so the hum neither starts nor
        // stops with a click; 1.6 s in steelOpen gives 0.2 s in and 0.32 s out.
        const float env = std::min(u * 8, 1.0f) * std::min((1 - u) * 5, 1.0f);
        const double p = phase * 6.2831853;
        t.s[a + i] += gain * env *
                      static_cast<float>(std::sin(p) * 0.6 + std::sin(p * 2) * 0.3 + std::sin(p * 3) * 0.15);
    }
}

}  // namespace

// Made on the first call and held in the static, so later calls hand back the same Ref. The other
// sounds here are kept the same way.
Ref<Sound> doorOpen() {
    static const Ref<Sound> made = oneShot("door_open", [](Dice& d) {
        Take t(1.3f);
        latch(t, 0, d);
        t.creak(0.08f, 0.55f, 95, 210, 0.55f, d);  // the hinges, rising as the leaf gathers way
        // Starts at 0.5 s, before the first creak ends at 0.63 s, so the hinges sink in pitch
        // without a gap.
        t.creak(0.5f, 0.3f, 160, 120, 0.25f, d);
        // Comes after the last layer, because the level has to be set on the finished mix. The
        // figure is chosen for each sound: 0.8 for doorShut, 0.3 for powerGone.
        t.normalise(0.7f);
        return t;
    });
    return made;
}

Ref<Sound> doorShut() {
    static const Ref<Sound> made = oneShot("door_shut", [](Dice& d) {
        Take t(1.2f);
        // The pitch falls where doorOpen's rises, and the creak is over 50 ms before the slam.
        t.creak(0, 0.4f, 200, 120, 0.35f, d);
        slam(t, 0.45f, d);
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> doorRattle() {
    static const Ref<Sound> made = oneShot("door_rattle", [](Dice& d) {
        Take t(0.9f);
        for (float when : {0.0f, 0.16f, 0.3f, 0.47f}) {
            latch(t, when, d, 0.9f);
            t.thump(when + 0.01f, 120, 80, 0.05f, 0.3f);
        }
        t.normalise(0.6f);
        return t;
    });
    return made;
}

// Has its own latch and hinge creak after the bolt, so it takes the place of doorOpen and does not
// need it played on top.
Ref<Sound> doorUnlock() {
    static const Ref<Sound> made = oneShot("door_unlock", [](Dice& d) {
        Take t(1.5f);
        // The bolt grinds back in its staples before the latch gives.
        t.creak(0, 0.22f, 260, 340, 0.35f, d, {{1400, 0.02f, 1}, {2900, 0.015f, 0.5f}});
        t.strike(0.24f, {{1200, 0.06f, 1}, {2650, 0.04f, 0.5f}}, 0.4f, d);
        latch(t, 0.35f, d);
        t.creak(0.42f, 0.6f, 90, 200, 0.5f, d);
        t.normalise(0.7f);
        return t;
    });
    return made;
}

Ref<Sound> cupboardOpen() {
    static const Ref<Sound> made = oneShot("cupboard_open", [](Dice& d) {
        Take t(0.7f);
        t.strike(0, {{2100, 0.02f, 1}, {4200, 0.01f, 0.4f}}, 0.3f, d);  // a magnet catch lets go
        t.creak(0.04f, 0.3f, 180, 320, 0.35f, d, {{900, 0.03f, 1}, {1800, 0.02f, 0.5f}});
        t.normalise(0.55f);
        return t;
    });
    return made;
}

Ref<Sound> cupboardShut() {
    static const Ref<Sound> made = oneShot("cupboard_shut", [](Dice& d) {
        Take t(0.5f);
        t.thump(0, 180, 120, 0.06f, 0.6f);
        t.strike(0, {{520, 0.1f, 1}, {1210, 0.06f, 0.5f}}, 0.45f, d);
        // The same 2100 Hz as the catch in cupboardOpen, taking hold again 10 ms after the knock.
        t.strike(0.01f, {{2100, 0.02f, 1}}, 0.2f, d);
        t.normalise(0.6f);
        return t;
    });
    return made;
}

Ref<Sound> drawerOut() {
    static const Ref<Sound> made = oneShot("drawer_out", [](Dice& d) {
        Take t(0.8f);
        drag(t, 0, 0.45f, d, 0.6f);
        t.strike(0.46f, {{640, 0.05f, 1}, {1500, 0.03f, 0.4f}}, 0.25f, d);  // the stop
        t.normalise(0.55f);
        return t;
    });
    return made;
}

Ref<Sound> drawerIn() {
    static const Ref<Sound> made = oneShot("drawer_in", [](Dice& d) {
        Take t(0.8f);
        drag(t, 0, 0.38f, d, 0.6f);
        t.thump(0.4f, 160, 100, 0.06f, 0.6f);
        t.strike(0.4f, {{410, 0.12f, 1}, {930, 0.07f, 0.5f}}, 0.45f, d);
        t.normalise(0.6f);
        return t;
    });
    return made;
}

Ref<Sound> lockerOpen() {
    static const Ref<Sound> made = oneShot("locker_open", [](Dice& d) {
        Take t(1.0f);
        t.strike(0, {{1700, 0.04f, 1}, {3400, 0.03f, 0.5f}}, 0.4f, d);  // the handle's cam
        clank(t, 0.05f, d, 0.35f);
        t.creak(0.08f, 0.35f, 240, 420, 0.3f, d, {{1800, 0.02f, 1}, {3300, 0.015f, 0.4f}});
        t.normalise(0.6f);
        return t;
    });
    return made;
}

Ref<Sound> lockerShut() {
    static const Ref<Sound> made = oneShot("locker_shut", [](Dice& d) {
        Take t(1.2f);
        clank(t, 0, d, 0.8f);
        t.thump(0, 140, 90, 0.08f, 0.5f);
        t.strike(0.03f, {{1700, 0.04f, 1}}, 0.3f, d);
        t.normalise(0.75f);
        return t;
    });
    return made;
}

Ref<Sound> grateMove() {
    static const Ref<Sound> made = oneShot("grate_move", [](Dice& d) {
        Take t(2.2f);
        // Iron dragging across the flags, then the clang of the stop.
        t.grains(0, 1.4f, 900, 300, 2200, 0.4f, d);
        t.creak(0, 1.4f, 30, 45, 0.45f, d, {{210, 0.08f, 1}, {530, 0.06f, 0.7f}, {1130, 0.04f, 0.4f}});
        // Falls 50 ms after both drags end at 1.4 s; if their length changes, this start has to
        // move with it.
        t.strike(1.45f, {{180, 0.8f, 1}, {437, 0.6f, 0.8f}, {911, 0.4f, 0.6f}, {1733, 0.25f, 0.4f}}, 0.8f, d);
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> steelOpen() {
    static const Ref<Sound> made = oneShot("steel_open", [](Dice& d) {
        Take t(2.2f);
        t.strike(0, {{90, 0.2f, 1}, {230, 0.1f, 0.5f}}, 0.5f, d);  // the magnet letting go
        whine(t, 0.05f, 1.6f, 70, 140, 0.25f);
        t.grains(0.1f, 1.5f, 400, 150, 900, 0.25f, d);  // rollers in their track
        clank(t, 1.65f, d, 0.5f);
        t.normalise(0.7f);
        return t;
    });
    return made;
}

Ref<Sound> steelShut() {
    static const Ref<Sound> made = oneShot("steel_shut", [](Dice& d) {
        Take t(2.2f);
        whine(t, 0, 1.5f, 130, 70, 0.22f);
        t.grains(0, 1.5f, 400, 150, 900, 0.25f, d);
        // The thump and the clank share a start, 50 ms after motor and rollers end, so they are
        // heard as one blow.
        t.thump(1.55f, 80, 40, 0.3f, 1);
        clank(t, 1.55f, d, 0.7f);
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> steelRefuse() {
    static const Ref<Sound> made = oneShot("steel_refuse", [](Dice& d) {
        Take t(0.7f);
        t.strike(0, {{150, 0.12f, 1}, {400, 0.08f, 0.5f}}, 0.4f, d);
        whine(t, 0.02f, 0.45f, 100, 100, 0.3f);  // a flat buzz: the lock holds
        t.normalise(0.6f);
        return t;
    });
    return made;
}

Ref<Sound> bookcaseGrind() {
    static const Ref<Sound> made = [] {
        // The take is rendered 0.3 s longer than the loop, to give foldIntoLoop a tail to work
        // into the join.
        constexpr float loop = 2, overlap = 0.3f;
        Dice d("bookcase_grind");
        Take t(loop + overlap);
        t.grains(0, loop + overlap, 1200, 120, 1200, 0.3f, d);
        // Creaks start at 0, 0.55, 1.1 and 1.65 s. The last runs on to 2.15 s, past the loop
        // point, so the grind does not pause at the join.
        for (float when = 0; when < loop; when += 0.55f)
            t.creak(when, 0.5f, 28, 36, 0.35f, d, {{150, 0.09f, 1}, {330, 0.06f, 0.5f}});
        t.foldIntoLoop(overlap);
        t.normalise(0.5f);
        return std::move(t).keep("bookcase_grind");
    }();
    return made;
}

Ref<Sound> leverClunk() {
    static const Ref<Sound> made = oneShot("lever_clunk", [](Dice& d) {
        Take t(1.2f);
        t.creak(0, 0.25f, 60, 120, 0.35f, d, {{320, 0.05f, 1}, {760, 0.03f, 0.5f}});
        // Meets the bottom of leverPull's stroke when that clip runs about 0.77 s, since its arm
        // is down at 0.35 of its length.
        t.thump(0.27f, 110, 60, 0.15f, 0.8f);
        t.strike(0.27f, {{240, 0.4f, 1}, {610, 0.25f, 0.6f}, {1320, 0.15f, 0.3f}}, 0.6f, d);
        t.normalise(0.75f);
        return t;
    });
    return made;
}

Ref<Sound> switchThrow() {
    static const Ref<Sound> made = oneShot("switch_throw", [](Dice& d) {
        Take t(0.9f);
        t.burst(0, 0.0005f, 0.05f, Filter::highpass(3000), 0.6f, d);  // the spark
        t.thump(0.02f, 140, 70, 0.1f, 0.8f);
        t.strike(0.02f, {{380, 0.2f, 1}, {910, 0.12f, 0.5f}}, 0.5f, d);
        t.normalise(0.75f);
        return t;
    });
    return made;
}

Ref<Sound> powerGone() {
    static const Ref<Sound> made = [] {
        constexpr float loop = 8, overlap = 0.8f;
        Dice d("power_gone");
        Take t(loop + overlap);
        // What is left when the hum stops: a low draught and a tap dripping somewhere below.
        Filter low = Filter::lowpass(180);
        // Assigns instead of adding, so it has to come before the drips or it would wipe them out.
        // One filter serves the whole take, because a lowpass depends on the samples it has
        // already seen.
        for (std::size_t i = 0; i < t.s.size(); ++i) t.s[i] = 0.25f * low(d.white());
        // Gaps of 2.2, 1.2 and 2.5 s, then 2.1 s across the join, so no steady beat gives the loop
        // away.
        for (float when : {0.7f, 2.9f, 4.1f, 6.6f}) t.bubble(when, 900 + 300 * d.unit(), 0.05f, 0.3f);
        t.foldIntoLoop(overlap);
        t.normalise(0.3f);
        return std::move(t).keep("power_gone");
    }();
    return made;
}

Ref<Sound> buttonClick() {
    static const Ref<Sound> made = oneShot("button_click", [](Dice& d) {
        Take t(0.3f);
        t.strike(0, {{2600, 0.02f, 1}, {5100, 0.01f, 0.4f}}, 0.5f, d);
        t.strike(0.05f, {{1900, 0.02f, 1}}, 0.3f, d);
        t.normalise(0.5f);
        return t;
    });
    return made;
}

Ref<Sound> glassBreak() {
    static const Ref<Sound> made = oneShot("glass_break", [](Dice& d) {
        Take t(1.6f);
        t.thump(0, 160, 90, 0.08f, 0.6f);
        t.burst(0, 0.0005f, 0.08f, Filter::highpass(2500), 0.8f, d);
        // The shards: bright rings scattered over a second as they fall and bounce.
        for (int i = 0; i < 18; ++i) {
            // Multiplying two draws crowds the shards towards the start: 0.6 and 0.5 give 0.31 s,
            // and only two high draws come near the end.
            const float when = 0.01f + d.between(0, 0.9f) * d.unit();
            // Drawn once, so both partials of a shard move together. The upper one can reach 7500
            // * 1.7 = 12750 Hz, which must stay below half of kRate or it would fold down into a
            // false tone.
            const float hz = d.between(2800, 7500);
            t.strike(when, {{hz, 0.06f, 1}, {hz * 1.7f, 0.04f, 0.5f}}, d.between(0.1f, 0.35f), d);
        }
        t.normalise(0.8f);
        return t;
    });
    return made;
}

}  // namespace nl::art::doors
