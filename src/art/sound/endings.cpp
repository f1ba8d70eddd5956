// The endings' blows, made from nothing like the rest.

#include "art/sound/endings.h"

#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

Ref<Sound> slap() {
    static const Ref<Sound> made = oneShot("slap", [](Dice& d) {
        Take t(0.5f);
        // Skin on skin: a crack of bright noise over a body that gives.
        t.burst(0, 0.0008f, 0.03f, Filter::bandpass(2600, 0.9f), 1, d);
        t.burst(0.001f, 0.0005f, 0.012f, Filter::highpass(4500), 0.6f, d);
        t.thump(0, 180, 110, 0.06f, 0.5f);
        return t;
    });
    return made;
}

Ref<Sound> punchDown() {
    static const Ref<Sound> made = oneShot("punch_down", [](Dice& d) {
        Take t(1.6f);
        // The knuckles on the bone of the jaw.
        t.thump(0, 120, 60, 0.12f, 1);
        t.burst(0, 0.001f, 0.02f, Filter::bandpass(1400, 1.2f), 0.7f, d);
        // The breath knocked out of him.
        t.burst(0.05f, 0.03f, 0.18f, Filter::bandpass(600, 1.5f), 0.25f, d);
        // He goes down: his knees, then the rest of him on the boards.
        t.thump(0.55f, 90, 45, 0.2f, 0.6f);
        t.strike(0.55f, {{210, 0.12f, 1}, {480, 0.06f, 0.4f}}, 0.3f, d);
        t.thump(0.85f, 75, 38, 0.3f, 0.9f);
        t.strike(0.85f, {{170, 0.18f, 1}, {390, 0.08f, 0.4f}}, 0.45f, d);
        t.rustle(0.6f, 0.6f, 0.15f, d);
        return t;
    });
    return made;
}

}  // namespace nl::sounds
