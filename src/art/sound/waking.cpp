#include "art/sound/waking.h"

#include "art/sound/synth.h"

namespace nl::sounds {

using namespace synth;

Ref<Sound> climbOutOfBed() {
    static const Ref<Sound> made = oneShot("bed_climb", [](Dice& d) {
        Take t(2.2f);
        // Iron springs: a slow, high groan as the weight rolls over, a shorter one as it lifts.
        const std::initializer_list<Mode> spring{{1450, 0.09f, 1}, {2900, 0.05f, 0.5f}, {4100, 0.03f, 0.25f}};
        t.creak(0.05f, 0.55f, 38, 22, 0.35f, d, spring);
        t.creak(0.95f, 0.3f, 30, 46, 0.25f, d, spring);
        t.rustle(0.1f, 0.9f, 0.5f, d);
        // Bare feet: softer than a heel, each with a little of the board under it.
        t.thump(1.25f, 110, 70, 0.09f, 0.55f);
        t.strike(1.252f, {{150, 0.12f, 1}, {340, 0.07f, 0.4f}}, 0.18f, d);
        t.thump(1.62f, 105, 66, 0.09f, 0.5f);
        t.strike(1.622f, {{160, 0.1f, 1}, {360, 0.06f, 0.4f}}, 0.15f, d);
        t.creak(1.7f, 0.25f, 70, 50, 0.12f, d);  // the board takes his weight
        t.normalise(0.6f);
        return t;
    });
    return made;
}

}  // namespace nl::sounds
