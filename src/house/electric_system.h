#pragma once
// The house's power, on the game controller. The player throws the switch in the boiler room and the
// power is gone for two to three minutes: the fog closes in, the screen darkens, the electric door
// can be opened and, on Impossible, the front door's power lock lets go while the plasma beams die.
// `cantinteract` is the power state the rest of the game reads.

#include <memory>
#include <vector>

#include "platform/scene/world.h"

namespace nl {

class Image;
class Material;

class ElectricSystem : public Component {
public:
    /// The switch on the wall, which shows itself thrown back on when the power returns.
    Required<Object> ElectricSwitch;
    /// Over the whole screen during a cut.
    Required<Image> Dark;
    /// The clunk of the switching.
    Required<Object> ElectricSoundOn;
    /// The dead quiet of a cut: active while it lasts.
    Required<Object> ElectricSound;
    /// True during a power cut.
    bool cantinteract = false;
    /// Seconds the current cut lasts.
    float electricTime = 0;
    Ref<Image> WhiteThing;
    bool white = false;
    /// The lamp over the electric door: red while the power holds it, white when it does not.
    Required<Object> ElectricDoorThing;
    Required<Object> ElectricDoor;
    /// Seconds into the current cut.
    float ElectricCount = 0;
    std::vector<Ref<Object>> PlasmaTrap;
    /// The front door's power lock lamp; there only on Impossible.
    Required<Object> EntranceDoorLock;
    /// Stands in the electric doorway while the door is shut.
    Required<Object> blockThing;

    void StartElectric();
    void ElectricReset();

    void onFirstFrame() override;
    void onFrame() override;

private:
    void ElectricStart();
    void powerReturns();
    void plasmaControl();
    static void paint(Object& lamp, vec4 colour);
};

/// The lamp colours of the power.
inline constexpr vec4 kPowerRed{1, 0, 0, 1}, kPowerWhite{1, 1, 1, 1}, kPowerGreen{0, 1, 0, 1};
/// Where the fog begins with the power on and during a cut; it ends at the same distance in both.
inline constexpr float kFogStartPowerOn = 15.8f, kFogStartPowerCut = 9, kFogEnd = 24;
inline constexpr float kDarkAlpha = 0.4f;
/// Seconds a cut lasts, both ends included.
inline constexpr float kShortestCut = 120, kLongestCut = 181;

}  // namespace nl
