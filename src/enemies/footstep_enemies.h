#pragma once
// The feet of one who hunts the player: a ray from his ankles finds the ground under him, and each
// step mark of his walk and run clips plays a boot on it. On his body, beside its clip holder and its
// own audio source.

#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/random.h"
#include "platform/scene/world.h"

namespace nl {

class FootstepEnemies : public Component {
public:
    /// The ground he last stood on; none at all until he has stood somewhere known.
    bool walkWater = false, walkGrass = false, walkFloor = false;
    /// The cave's beetle, which has no ground check and always crunches.
    bool isBeetle = false;
    std::vector<Ref<nl::Sound>> GrassFoostep, FloorFootstep, WaterFootstep;
    /// Where the ground ray starts.
    Ref<Object> GroundCheck;
    /// Played by a clip's sound mark: the grip or blow of a catch.
    Ref<nl::Sound> EnemiesSound;

    static constexpr float kGroundRayLength = 5;

    /// A step mark: one boot for the ground he is on.
    void step();
    /// A sound mark.
    void Sound();

    void onCreate() override;
    void onPhysicsStep() override;
    void onClipEvent(std::string_view name) override;

private:
    const std::vector<Ref<nl::Sound>>* setUnderfoot() const;

    /// Which boot of the set: dice of his own, so that his steps never move the dice the brothers'
    /// choices are thrown with.
    Random boots_;
};

}  // namespace nl
