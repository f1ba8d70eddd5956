#pragma once
// Bob: the elder brother. His break is a cup of coffee at his table, and the cup can be poisoned.

#include "enemies/enemy_brain.h"

namespace nl {

class CoffeeCheck;
class Material;

class EnemyAIBob : public EnemyBrain {
public:
    static const EnemyValues kValues;
    EnemyAIBob() : EnemyBrain(kValues) {}

    /// The body left lying by the poison.
    Ref<Template> Ragdoll;
    /// The cup on the table, and the cup in his hand during the break.
    Ref<Object> CoffeeCup, CoffeeHand;
    /// The cup's poison.
    Ref<CoffeeCheck> coffeeTest;
    /// His body, and the skin it shows while the poison works and otherwise.
    Ref<Object> BobBody;
    Ref<Material> BobPoison, BobNormal;

    /// The poison works for half a second, then lays him out.
    bool dieTimerStart = false;
    float dieTimer = 0;
    /// Poisoned: held like a shot man until he comes back.
    bool bobPoisoned = false;

    static constexpr float kPoisonWorks = 0.5f;

    bool shotDown() const override { return hitByGun || bobPoisoned; }

protected:
    void breakBegun() override;
    void breakOver() override;
    void putBreakAway() override;
    void reactToOwnHits() override;
    void countDownOwnHits() override;
    void forgetOwnHits() override;
    Sequence strike() override;
    const Template* ragdollFor(KnockOut how) const override;

private:
    void showSkin(const Ref<Material>& from, const Ref<Material>& to);
};

}  // namespace nl
