// What the sockets sound like: iron and brass set home, a machine waking, a screw coming out of old
// wood, a flag lifting, a pump's squeal. Each is a few struck bodies over a little noise.

#include "art/sockets.h"
#include "art/sound/synth.h"

namespace nl::art::sockets {

using namespace synth;

// The take is rendered on the first call and held in the static, so later calls hand back the same
// sound. C++ runs that initialiser once even if several threads arrive together. The other
// sockets' sounds are kept the same way.
Ref<Sound> placeThing() {
    static const Ref<Sound> made = oneShot("socket_place", [](Dice& d) {
        Take t(0.6f);
        t.thump(0, 180, 90, 0.06f, 0.5f);
        t.strike(0.002f, {{820, 0.08f, 1}, {1900, 0.05f, 0.5f}}, 0.5f, d);
        t.strike(0.09f, {{2400, 0.05f, 1}, {5100, 0.03f, 0.4f}}, 0.45f, d);  // the click home
        // This comes after the last layer because it scales the whole mix: the gains above only
        // set the layers against each other, and 0.7 sets how loud the result is. A layer added
        // below it would escape that peak.
        t.normalise(0.7f);
        return t;
    });
    return made;
}

Ref<Sound> placeCog() {
    static const Ref<Sound> made = oneShot("socket_cog", [](Dice& d) {
        Take t(1.0f);
        t.strike(0, {{310, 0.4f, 1}, {745, 0.3f, 0.6f}, {1530, 0.18f, 0.35f}}, 0.7f, d);
        t.thump(0.003f, 120, 60, 0.12f, 0.6f);
        // Close to the first blow's two lowest pitches but shorter and under half its gain, so it
        // reads as the same iron touching again.
        t.strike(0.14f, {{330, 0.2f, 1}, {780, 0.12f, 0.4f}}, 0.3f, d);  // it settles on its key
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> clickButton() {
    static const Ref<Sound> made = oneShot("socket_button", [](Dice& d) {
        Take t(0.3f);
        t.burst(0, 0.001f, 0.01f, Filter::bandpass(3000, 2), 0.6f, d);
        // Four milliseconds behind the burst, too close to be heard apart from it; the strike at
        // 0.07 is late enough to be a second click.
        t.strike(0.004f, {{1450, 0.04f, 1}, {3600, 0.02f, 0.4f}}, 0.6f, d);
        t.strike(0.07f, {{1200, 0.03f, 1}}, 0.3f, d);
        t.normalise(0.6f);
        return t;
    });
    return made;
}

Ref<Sound> machineRun() {
    static const Ref<Sound> made = oneShot("socket_machine", [](Dice& d) {
        Take t(4.5f);
        // The motor takes up, the teeth grind under the load and a chain runs through its guide.
        t.creak(0, 0.6f, 30, 90, 0.4f, d, {{140, 0.08f, 1}, {420, 0.05f, 0.5f}});
        t.grains(0.4f, 3.2f, 420, 600, 2400, 0.25f, d);
        // The last link falls at 0.5 + 0.11 * 27 = 3.47 s, just ahead of the stop at 3.7; more
        // links or a wider spacing would run the chain past it.
        for (int k = 0; k < 28; ++k)
            t.strike(0.5f + 0.11f * static_cast<float>(k), {{510, 0.05f, 1}, {1180, 0.03f, 0.4f}}, 0.22f, d);
        t.burst(0.3f, 0.5f, 1.5f, Filter::lowpass(220, 0.9f), 0.5f, d);
        t.thump(3.7f, 100, 45, 0.3f, 0.9f);  // the cradle's stop
        // Shares its moment with the thump so that the two make one blow; move them together.
        t.strike(3.7f, {{260, 0.5f, 1}, {640, 0.3f, 0.5f}}, 0.5f, d);
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> assembled() {
    static const Ref<Sound> made = oneShot("socket_assembled", [](Dice& d) {
        Take t(1.4f);
        t.strike(0, {{1800, 0.05f, 1}, {4300, 0.03f, 0.4f}}, 0.5f, d);
        t.strike(0.12f, {{2100, 0.05f, 1}, {4700, 0.03f, 0.4f}}, 0.5f, d);
        // 880, 1320 and 2640 stand as 2 to 3 to 6, so this rings as a clear chord after two dry
        // clicks.
        t.strike(0.3f, {{880, 0.9f, 1}, {1320, 0.7f, 0.5f}, {2640, 0.4f, 0.25f}}, 0.5f, d);
        t.normalise(0.7f);
        return t;
    });
    return made;
}

Ref<Sound> screwTurn() {
    static const Ref<Sound> made = oneShot("socket_screw", [](Dice& d) {
        Take t(1.2f);
        t.creak(0, 0.8f, 25, 60, 0.5f, d, {{1400, 0.03f, 1}, {2900, 0.02f, 0.5f}});
        t.strike(0.95f, {{3100, 0.05f, 1}, {6200, 0.03f, 0.4f}}, 0.5f, d);  // it drops on the boards
        t.strike(1.05f, {{2900, 0.04f, 1}}, 0.25f, d);
        t.normalise(0.7f);
        return t;
    });
    return made;
}

Ref<Sound> hatchLift() {
    static const Ref<Sound> made = oneShot("socket_hatch", [](Dice& d) {
        Take t(2.2f);
        t.burst(0, 0.3f, 0.8f, Filter::lowpass(500, 0.9f), 0.6f, d);  // stone on stone
        t.grains(0, 0.9f, 160, 300, 1500, 0.35f, d);
        t.creak(0.2f, 1.1f, 40, 15, 0.4f, d);
        t.thump(1.3f, 110, 50, 0.25f, 0.9f);
        t.normalise(0.8f);
        return t;
    });
    return made;
}

Ref<Sound> pumpStroke() {
    static const Ref<Sound> made = oneShot("socket_pump", [](Dice& d) {
        Take t(0.9f);
        t.creak(0, 0.35f, 70, 140, 0.4f, d, {{900, 0.04f, 1}, {1900, 0.02f, 0.5f}});
        t.strike(0.36f, {{420, 0.2f, 1}, {1050, 0.1f, 0.5f}}, 0.6f, d);
        t.burst(0.38f, 0.01f, 0.2f, Filter::lowpass(700, 0.8f), 0.3f, d);  // the gulp of the box below
        t.normalise(0.7f);
        return t;
    });
    return made;
}

Ref<Sound> platformRun() {
    // Built by hand instead of through oneShot, because this one loops and has to be folded before
    // it is kept.
    static const Ref<Sound> made = [] {
        Dice d{std::string_view("socket_platform")};
        Take t(2.0f);
        t.grains(0, 2.0f, 300, 200, 900, 0.3f, d);
        t.burst(0, 0.5f, 1.5f, Filter::lowpass(160, 0.9f), 0.6f, d);
        // Ticks fall every 0.2 s, the same length as the folded tail, so the beat stays even
        // across the seam. Change one and the other must follow.
        for (int k = 0; k < 10; ++k) t.strike(0.2f * static_cast<float>(k), {{330, 0.06f, 1}}, 0.2f, d);
        t.normalise(0.6f);
        t.foldIntoLoop(0.2f);
        return std::move(t).keep("socket_platform");
    }();
    return made;
}

}  // namespace nl::art::sockets
