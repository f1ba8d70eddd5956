#pragma once
// The bandage button: a clean bandage in the hand heals the life line and is used up. With a full
// bar the player is told he is not hurt, and keeps it.

#include "platform/audio/audio.h"
#include "platform/scene/texture.h"
#include "platform/ui/ui.h"

namespace nl {

class BandageSystem : public Component {
public:
    /// The hand slot's picture.
    Required<Image> Place3;
    /// The clean bandage's slot picture.
    Required<Sprite> BanadageSprite;
    /// Carries the life line, the hints and the audio source the bandage sounds from.
    Required<Object> GameController;
    Ref<Sound> UseBandage;
    /// The hand holds a clean bandage, and whether the bar is full; seen each frame, for the button.
    bool Usable = false;
    bool FullOfHealth = false;
    Required<Sprite> EmptySprite;
    Required<Image> LifeLine;

    void onFrame() override;
    void PressBandage();

private:
    /// Looks at the hand slot as it is now.
    void look();
};

}  // namespace nl
