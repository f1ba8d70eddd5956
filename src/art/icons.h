#pragma once
// The pictures of the on-screen controls, drawn once: pale marks on dark glass, readable on a phone
// in a dark room without lighting it up.

#include "platform/scene/texture.h"

namespace nl::art {

/// Where the stick base's rim runs, as a share of the picture's half size.
inline constexpr float kStickRimAt = 0.93f;

enum class Icon {
    StickBase,  // the joystick's ring
    StickKnob,
    Button,     // a round button's ground
    Jump,       // an arrow up
    Crouch,     // a figure bent low
    Stand,      // a figure upright
    Hand,       // use what you look at
    Slot,       // an inventory frame
    Dot,        // the aim dot
    LifeLine,   // the life line's strip
    LifeFrame,  // the box the strip runs in
    Count
};

Sprite& icon(Icon i);

}  // namespace nl::art
