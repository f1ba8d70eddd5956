#pragma once
// A zone that tells the respawn which floor the player has come onto, so that no one knocked out
// gets up on the player's floor.

#include "enemies/enemy_restart.h"
#include "platform/scene/world.h"

namespace nl {

class FloorTrigger : public Component {
public:
    /// The floor this zone marks.
    Floor floor = Floor::Floor1;
    /// The respawn on the game controller, found at the creation step.
    Ref<EnemyRestart> enemy;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace nl
