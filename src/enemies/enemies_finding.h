#pragma once
// The registry of the cast on the game controller: the people and creatures that noise makers,
// weapons and traps copy at their creation step, the noise templates, where a thing fallen out of
// the house is put back. At the first frame it arms Grandpa and Morva by the options (their props
// only: they start shooting themselves), and every frame it tells the four whether the player holds
// the mask.

#include <array>

#include "platform/audio/audio.h"
#include "platform/scene/world.h"
#include "shared/cast.h"

namespace nl {

class InteractInventory;

class EnemiesFinding : public Component {
public:
    /// The four, by `Enemy`, and the cave's beetle.
    std::array<Ref<Object>, kEnemies> enemies;
    Ref<Object> Beetle;
    /// Where a noise maker that fell out of the house is put back.
    Ref<Object> GameResetPos;
    /// Each one's noise marker, by `Enemy`, and the noise object that carries them.
    std::array<Ref<Template>, kEnemies> TempNav;
    Ref<Template> TempNavThird;
    /// The splash of a thing falling into water.
    Ref<Sound> waterSound;
    /// The player held the mask at the last frame.
    bool havingMask = false;
    Ref<Object> GrandpaShotgun, GrandpaCane, GrandpaGlasses;
    Ref<Object> MorvaBat, MorvaSlingShot;
    Ref<Object> MomSpider;
    /// The hub on the same object, taken at the first frame.
    Ref<InteractInventory> iv;

    Object* enemy(Enemy e) const { return enemies[index(e)].get(); }

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace nl
