#pragma once
// The life line: the fill of one health-bar image, and the only store of the player's health. Every
// change goes through the image, which keeps it within 0..1. The bar blinks on every hurt, creeps
// back up slowly when the slingshot option is on, and once it is used up the screen goes black and
// the game over begins.

#include <array>

#include "platform/scene/sequence.h"
#include "platform/ui/ui.h"
#include "shared/difficulty.h"

namespace nl {

/// What the game over offers the life line: its start, which begins no second game over when it is
/// called again. The game-over component on the game controller takes this on.
class GameOverStart {
public:
    virtual void GameOverSceneStart() = 0;

protected:
    ~GameOverStart() = default;
};

class LifeLineSystem : public Component {
public:
    /// Its fill amount is the life line, 0..1; its alpha blinks.
    Required<Image> LifeLine;
    /// The full-screen black of the game-over fade.
    Ref<Image> BlackScreen;
    /// Slow healing, from the stored "Slingshot" option; stops when the game over starts.
    bool isAbleToHealthBack = false;
    /// Seconds towards the next bit of healing. Hurts and bandages leave it be.
    float HealthTime = 0;

    /// What each call does to the life line, by difficulty. A level outside the table changes nothing.
    enum class Change { Fall, Hand, Jumpscare, Explode, Bandage };
    static constexpr std::array<ByDifficulty<float>, 5> kChanges{{
        {.normal = -0.10f,
         .easy = -0.05f,
         .hard = -0.25f,
         .extreme = -0.35f,
         .practice = -0.10f,
         .impossible = -0.50f},
        {.normal = -0.10f,
         .easy = -0.05f,
         .hard = -0.25f,
         .extreme = -0.35f,
         .practice = -0.10f,
         .impossible = -0.50f},
        {.normal = -0.25f,
         .easy = -0.15f,
         .hard = -0.35f,
         .extreme = -0.50f,
         .practice = -0.25f,
         .impossible = -1.00f},
        {.normal = -0.35f,
         .easy = -0.25f,
         .hard = -0.50f,
         .extreme = -0.70f,
         .practice = -0.35f,
         .impossible = -1.00f},
        {.normal = +0.50f,
         .easy = +0.60f,
         .hard = +0.35f,
         .extreme = +0.25f,
         .practice = +0.50f,
         .impossible = +0.15f},
    }};
    /// At or below this the life line is used up.
    static constexpr float kUsedUp = 0.01f;
    /// Healing: above the line a little every minute, at or below it more every seventy seconds.
    static constexpr float kHealLine = 0.4f;
    static constexpr float kHealHighSeconds = 60, kHealHigh = 0.02f;
    static constexpr float kHealLowSeconds = 70, kHealLow = 0.15f;
    /// The game over: the wait before the black, and its fade.
    static constexpr float kGoneWait = 2, kBlackFade = 1;

    void onFirstFrame() override;
    void onFrame() override;

    /// A hurting landing or a slingshot knock-down: blinks, hurts, and may end the game.
    void FallDamage();
    /// Hurts from the death sequences. The day reset that follows checks the life line.
    void HandDamage();
    void Jumpscare();
    void Explode();
    void UseBandage();
    /// Starts the game over if the life line is used up.
    void LifeLineCheck();
    void HealthIncrease(float HowMany);
    void HealthDecrease(float HowMany);

    Sequence LifeLineBlinking();
    Sequence LifeLineGone();

    float life() const;
    bool usedUp() const { return life() <= kUsedUp; }

private:
    void hurt(Change c);
    void apply(Change c);
    void heal(float dt);
};

}  // namespace nl
