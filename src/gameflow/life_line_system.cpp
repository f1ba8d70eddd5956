#include "gameflow/life_line_system.h"

namespace nl {

// A level outside the table changes nothing.
void LifeLineSystem::FallDamage() {
    LifeLine->setFillAmount(life() - kFallShare.at(prefs(), 0.0f));
}

float LifeLineSystem::life() const {
    return LifeLine->fillAmount();
}

}  // namespace nl
