#pragma once
// The coffee cup on Bob's table. The rat poison stirred into it poisons him at the end of his next
// break, and until then the coffee shows it: a sickly green where it was black-brown.

#include "platform/scene/world.h"

namespace nl {

class Material;

class CoffeeCheck : public Component {
public:
    bool Poisoned = false;
    /// The coffee's own material in the mug.
    Ref<Material> Coffee;

    static constexpr vec4 kPoisoned{0.1719896f, 0.2169811f, 0.06891537f, 1};
    static constexpr vec4 kPlain{0.1137255f, 0.06666667f, 0.03529412f, 1};

    void onFrame() override;
};

}  // namespace nl
