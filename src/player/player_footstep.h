#pragma once
// What the player's feet sound like: tells the surface below and plays a step at each step mark of
// the head-bob clips on the camera holder.

#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/ui/ui.h"

namespace nl {

class MobileFPS;

class PlayerFootstep : public Component {
public:
    std::vector<Ref<Sound>> Footsteps;
    /// Outdoor ground.
    std::vector<Ref<Sound>> GrassFootstep;
    std::vector<Ref<Sound>> WaterFootsteps;
    /// The surface under the player; the body reads them for its landing sound.
    bool walkWater = false, walkGrass = false, walkFloor = false;
    /// Where the ground ray starts.
    Required<Object> CheckGround;
    bool isWalking = false;
    Required<MobileFPS> fps;
    Required<Image> LifeLine;
    /// Set by every death, cleared by the new day.
    bool playerDead = false;
    /// Every step in nightmare mode except in water.
    std::vector<Ref<Sound>> NightmareFootsteps;
    /// No steps during the intro.
    bool Intro = false;

    static constexpr float kGroundRayLength = 5;

    /// A step mark of the head-bob clips.
    void step();
    /// A step mark of the climbing clip.
    void stepClimb();
    /// Silences the feet for a death.
    void stopWalking();

    void onFrame() override;
    void onClipEvent(std::string_view name) override;

private:
    void checkGround();
    bool nightmare() const;
    void playOneOf(const std::vector<Ref<Sound>>& set);
};

}  // namespace nl
