#include "enemies/noise/mom_hearing.h"

#include "enemies/enemies_finding.h"
#include "shared/names.h"

namespace nl {

void MomHearing::onCreate() {
    // Untagged until its first frame, so that the clearing of older markers spares it.
    object().setTag(tags::Untagged);
    GameController = world().find(names::GameController);
    if (MomSpider && GameController)
        if (auto* registry = GameController->get<EnemiesFinding>()) Enemies = registry->MomSpider;
}

// The spider's own flag waits for the spider: until she walks the house she is told nothing.
void MomHearing::onFirstFrame() {
    if (Tag.empty()) return;
    for (Object* older : world().findAllWithTag(Tag)) world().destroy(*older);
    object().setTag(Tag);
}

}  // namespace nl
