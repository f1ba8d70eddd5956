#pragma once
// Buck: the younger brother, with the electric baton and the cage key. His break is a sit on the
// toilet; at the end of a search he jeers at a player shut in the cage.

#include "enemies/enemy_brain.h"

namespace nl {

class AudioSource;
class Material;

class EnemyAIBuck : public EnemyBrain {
public:
    static const EnemyValues kValues;
    EnemyAIBuck() : EnemyBrain(kValues) {}

    /// Where, and which way round, he sits during his break.
    Ref<Object> buckShitPosition;
    /// The break has begun (he sits while `onBreak`); cleared at its end.
    bool buckTakeAShit = false;
    /// Flushed when the break ends.
    Ref<AudioSource> ToiletSound;
    /// The baton's own material, which glows yellow while the current is on.
    Ref<Material> baton;
    /// The sparks on the baton and on the player.
    Ref<Object> ElectricOnBaton, ElectricPlayer;

    static constexpr vec4 kBatonLive{1, 0.92156863f, 0.015686275f, 1};
    static constexpr vec4 kBatonDead{1, 1, 1, 1};

protected:
    bool breakTaken() const override { return buckTakeAShit; }
    void sitDown() override;
    void breakBegun() override { buckTakeAShit = true; }
    void breakOver() override;
    void putBreakAway() override { buckTakeAShit = false; }
    void sayAtSearchEnd() override;
    void raiseWeapon() override;
    Sequence strike() override;
};

}  // namespace nl
