#include "enemies/coffee_check.h"

#include "platform/render/render.h"

namespace nl {

// Read every frame: Bob's break clears the poison without telling the cup.
void CoffeeCheck::onFrame() {
    if (Coffee) Coffee->color = Poisoned ? kPoisoned : kPlain;
}

}  // namespace nl
