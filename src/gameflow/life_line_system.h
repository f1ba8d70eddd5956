#pragma once
// The life line: the fill of one health-bar image, and the only store of the player's health.

#include "platform/ui/ui.h"
#include "shared/difficulty.h"

namespace nl {

class LifeLineSystem : public Component {
public:
    /// Its fill amount is the life line, 0..1.
    Required<Image> LifeLine;

    /// Share of the life line a hurting landing takes.
    static constexpr ByDifficulty<float> kFallShare{.normal = 0.10f,
                                                    .easy = 0.05f,
                                                    .hard = 0.25f,
                                                    .extreme = 0.35f,
                                                    .practice = 0.10f,
                                                    .impossible = 0.50f};
    /// At or below this the life line is used up.
    static constexpr float kUsedUp = 0.01f;

    /// A hurting landing or a slingshot knock-down.
    void FallDamage();
    float life() const;
    bool usedUp() const { return life() <= kUsedUp; }
};

}  // namespace nl
