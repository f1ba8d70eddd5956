/*
 * One call swaps the two units, disables the colliders on this object and leaves broken_ set;
 * repeating it changes nothing.
 */
#include "house/breakable_motion.h"

#include "platform/physics/physics.h"

namespace nl {

void BreakableMotion::Broke() {
    broken_ = true;
    if (BrokeSen) BrokeSen->setActive(true);
    if (NormalSen) NormalSen->setActive(false);
    for (Collider* c : object().getAll<Collider>()) c->setEnabled(false);
}

}  // namespace nl
