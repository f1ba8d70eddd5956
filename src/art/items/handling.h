#pragma once
// The weapons' moves in the hand: brought up, broken open and loaded, spun. Each clip drives the
// held model's own object, which rests at the origin of the camera's space; the moves turn about
// the fist, so the hand stays where it is.

#include <string_view>
#include <vector>

#include "platform/animation/animation.h"

namespace nl::art::items {

/// The clips a held model plays, by the names the inventory plays them by; none for most kinds.
std::vector<Clip*> handling(std::string_view stem, vec3 fist);

}  // namespace nl::art::items
