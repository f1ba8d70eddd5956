#include "gameflow/new_day_trigger.h"

#include "enemies/enemy_brain.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "shared/names.h"

namespace nl {

void NewDayTrigger::onTriggerEnter(Collider& other) {
    if (HasTouchPlayer || !other.object().compareTag(tags::Player)) return;
    HasTouchPlayer = true;
    for (Ref<Object>* enemy : {&Morva, &Grandpa, &Bob, &Buck})
        if (*enemy) wake(**enemy);
    if (MomSpider) MomSpider->setEnabled(true);
}

// Whatever he heard in his sleep is forgotten; his own set-up runs as his brain comes on.
void NewDayTrigger::wake(Object& enemy) {
    if (auto* agent = enemy.get<NavAgent>()) agent->setEnabled(true);
    if (auto* brain = enemy.get<EnemyBrain>()) {
        brain->setEnabled(true);
        brain->hearObject = false;
    }
}

}  // namespace nl
