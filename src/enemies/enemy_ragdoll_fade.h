#pragma once
// The body a knock-out leaves lying. It lies still a while (the harder the game, the shorter), then
// fades out over five seconds and is gone. A second after it first lies there it starts its man's
// wait for the respawn; the two then run apart, so on the hardest levels he can be up again before
// the last of his body has faded.

#include <vector>

#include "platform/scene/sequence.h"
#include "platform/scene/world.h"
#include "shared/cast.h"

namespace nl {

class Material;
class EnemyRestart;

class EnemyRagdollFade : public Component {
public:
    /// The hub, where the respawn lives; found by its name at the first frame.
    Ref<Object> gameController;
    /// The fade runs. The templates hold it false, so that the body lies first.
    bool ragdollFade = true;
    /// The body's own materials (no one else wears them), which go see-through and fade.
    std::vector<Ref<Material>> ragdollTexture;
    /// Seconds of fading left.
    float timerCount = kFadeSeconds;
    /// Whose body this is, and whether the poison laid him out (which keeps him down half as long).
    Enemy who = Enemy::Bob;
    bool poisoned = false;
    /// An arrow or a dart laid him out: he is not pushed, and is down half as long. Set by whoever
    /// placed the body, before its first frame.
    bool NotForced = false;
    /// The part that is pushed away from the player.
    Ref<Object> ForceObject;

    // Morva's and Grandpa's parts. Her legs, eyes and teeth, her bat, her slingshot and his shotgun
    // are hidden as the body fades; her hair fades with her, among `ragdollTexture`. His cane is not
    // there when the shotgun option gives him the gun instead.
    Ref<Object> leg1Texture, leg2Texture, Eyes, Tand, Bat, SlingshotMorva, GrandpaCane, shotgun;
    /// Worn in December, or all year with the Christmas option.
    Ref<Object> ChristmasHat;

    static constexpr float kFadeSeconds = 5;
    /// The alpha lost per second of fading.
    static constexpr float kFadeRate = 0.2f;

    void onFirstFrame() override;
    void onFrame() override;

    /// How long a body lies before it fades, on a level.
    static float lyingTime(int level, bool poisoned);

private:
    Sequence lieDown();
    Sequence Disappear();
    void dressByOptions();
    void fadeStep(float dt);
    EnemyRestart* restart() const;
    /// Its man is on his feet again: by a respawn or a new day.
    bool manIsUp() const;
};

}  // namespace nl
