#pragma once
// On the game controller: the furniture the cast can knock down, put back in its place a while after
// one of them reaches a noise, so that the house looks untouched again and each piece can fall anew.

#include <vector>

#include "platform/scene/world.h"

namespace nl {

class ObjectsMakeSound;

class FurnitureControl : public Component {
public:
    /// The nine pieces, each with a body, a collider and the note of where it stood.
    Ref<Object> BeetlePainting, BottleTable, BottleKitchen, BuckHead, BobHead, BuckPainting, Chair,
        BobPainting, MorvaPainting;
    /// Seconds since the first report.
    float FixTimer = 0;
    /// One of the cast reached a noise (or, on Practice, a piece settled).
    bool FoundGameObject = false;
    /// The pieces' fall triggers; found under the pieces at the first frame when the scene gives none.
    std::vector<Ref<ObjectsMakeSound>> noice;

    void onFirstFrame() override;
    void onFrame() override;

    /// Every piece back where it stood, able to fall and call again.
    void putBack();

private:
    std::vector<Object*> pieces() const;
};

}  // namespace nl
