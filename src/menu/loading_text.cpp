/*
 * Swaps the sprite whenever more than a second has gathered; style 2 shows Loading3, style 3 wraps
 * to Loading0.
 */
#include "menu/loading_text.h"

namespace nl {

void LoadingText::onFrame() {
    LoadingTime += clock().deltaTime();
    if (LoadingTime <= 1.0f) return;
    LoadingTime = 0;
    if (TextStyle < 0 || TextStyle > 3) return;
    Sprite* const next[] = {Loading1.get(), Loading2.get(), Loading3.get(), Loading0.get()};
    based->sprite = next[TextStyle];
    TextStyle = (TextStyle + 1) % 4;
}

}  // namespace nl
