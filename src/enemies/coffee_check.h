#pragma once
// The coffee cup on Bob's table. The rat poison stirred into it poisons him at the end of his next
// break.

#include "platform/scene/world.h"

namespace nl {

class CoffeeCheck : public Component {
public:
    bool Poisoned = false;
};

}  // namespace nl
