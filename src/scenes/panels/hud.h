#pragma once
// The controls on the glass during play, for a phone held landscape: the stick under the left thumb,
// the look field under the right, jump and crouch by the right thumb, the slots along the top.

#include <array>

#include "platform/ui/ui.h"
#include "shared/hints.h"

namespace nl {
class JoystickHolder;
class FixedTouchField;
}  // namespace nl

namespace nl::scenes {

struct Hud {
    Object* canvas = nullptr;
    JoystickHolder* joystick = nullptr;
    FixedTouchField* look = nullptr;
    // The groups the body hides and shows.
    Object* joystickParent = nullptr;
    Object* crouchDamage = nullptr;        // stands for the crouch group during a knock-down
    Object* crouchButtonParent = nullptr;  // inside crouchDamage
    Object* crouchParent = nullptr;        // inside that: hidden for a moment after each press
    Object* inventoryParent = nullptr;
    Object* jumpButtonParent = nullptr;
    Button* jumpButton = nullptr;
    Button* crouchButton = nullptr;
    Button* handButton = nullptr;
    Image* lifeLine = nullptr;

    // The pockets and the hand slot; pressing a pocket swaps it with the hand, pressing the hand
    // slot drops what it holds.
    std::array<Image*, 3> slots{};
    Object* dropButton = nullptr;
    Object* ring = nullptr;  // around the aim while something can be used
    Object* fillButton = nullptr;
    Object* holdToPump = nullptr;
    // The plasma gun's gauge, shown while a cylinder is in the hand or in the gun.
    Object* gasMeter = nullptr;
    Image* gasBackground = nullptr;
    Image* gasFill = nullptr;
    Object* gasCylinderIcon = nullptr;
    Object* gasGlow = nullptr;
    Text* gasShots = nullptr;
    // The slingshot's stones, shown while Morva carries a slingshot.
    Object* stoneCounter = nullptr;
    Text* stoneCounterText = nullptr;
    std::array<Object*, kNameTexts> nameTexts{};
    std::array<Object*, kHints> hints{};
    // Over everything, hidden: comes down the moment he takes a way out, and behind it a new day is
    // made. The first one covers the opening and is lifted first.
    Image* blackScreen = nullptr;
    Image* blackScreenStart = nullptr;
    /// Every control and read-out of play under one parent, which a death hides; the black screens
    /// and the blood are not in it.
    Object* allUIs = nullptr;
    /// Blood on the glass: held fast, and hit.
    Image* bloodScreen = nullptr;
    Image* bloodScreenHit = nullptr;
    Object* bandageButton = nullptr;
};

/// Builds the canvas and registers the desk stand-ins: W A S D on the stick, the captured mouse on
/// the look field, C on the crouch button, E on the hand button.
Hud buildHud(World& world);

}  // namespace nl::scenes
