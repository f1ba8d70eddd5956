#pragma once
// The word on the loading screen, its dots counting up once a second while the house is built.

#include "platform/scene/texture.h"
#include "platform/ui/ui.h"

namespace nl {

class LoadingText : public Component {
public:
    /// No dots, one, two and three.
    Required<Sprite> Loading0, Loading1, Loading2, Loading3;
    /// Seconds since the last change.
    float LoadingTime = 0;
    /// The sprite shown last, 0 to 3; any other number stops the count.
    int TextStyle = 0;
    /// Where the sprites are shown.
    Required<Image> based;

    void onFrame() override;
};

}  // namespace nl
