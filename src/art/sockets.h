#pragma once
// The sockets of the house and what they set going, to look at and to hear: the chapel's key plate,
// the cog machine's slot, button and cage, the two blueprints, screws and what they hold shut, the
// pump's handle and the roof box's wheel. Wall pieces stand on their middle with their backs at
// z 0, facing +z.

#include <string>

#include "art/props.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"

namespace nl::art::sockets {

// --- Parts --------------------------------------------------------------------------------------

/// A brass plate with a keyhole, and a key-shaped hollow round it painted yellow.
const Prop& keyPlate();
/// A steel plate with a square slot, where a lever's foot fits, and the lever's shape painted
/// above it in white.
const Prop& slotPlate();
/// The plate the machine's cog goes on, facing +z: the mill's orange, a cog's dark shape on it to
/// say what goes there, and the steel stub it turns on.
const Prop& cogCradle();
/// The machine's pilot lamp on its iron cup, its glass dark or lit.
const Prop& pilotLamp(bool lit);
/// The start button's cap lit from within, to lay over the dark one.
const Prop& buttonGlow();
/// An iron chain hanging `length` down from the origin, and the pulley it runs over.
const Prop& chain(float length);
const Prop& pulley();
/// A cast-iron post, 1.6 tall, with a plate on its front for the slot and the button.
const Prop& controlPost();
/// A plain shelf on two brackets, `width` long and 0.35 deep.
const Prop& shelf(float width);
/// A red push button on a cast box.
const Prop& startButton();
/// An iron cage open at the front: back, sides, top and a floor plate.
const Prop& cage(vec3 size);
/// A pinned sheet of blue drawing paper with the white lines of a revolver, or of a bandage.
const Prop& blueprint(bool revolver);
/// A screw's head, its slot across it.
const Prop& screwHead();
/// A small wooden chest fixed to a wall, open at the front, and the board screwed over its front.
const Prop& wallBox();
const Prop& wallBoxLid();
/// A board of old deal, `w` wide and `h` tall, with sides running back `kCoverDepth` behind its
/// face: a cover screwed over something. Battens cross it at its foot, at its top, and at `ledge`
/// above its middle (below it when negative), where its screws go into what it covers.
inline constexpr float kCoverDepth = 0.4f;
inline constexpr float kCoverFoot = 0.15f;  // the foot batten's height over the board's bottom edge
const Prop& coverBoard(float w, float h, float ledge);
/// The iron wheel of the roof box's lock, lying flat, its pointer along +z.
const Prop& lockWheel();
/// The dial under the wheel, facing +y: a red band from the pointer's start round to the open mark,
/// `openDegrees` on towards +x, where a green band says the lock gives.
const Prop& lockDial(float openDegrees);
/// An iron pipe `length` long along +z, flanged at both ends.
const Prop& pipe(float length);
/// The pump head's socket for its handle: an orange iron fork facing +z with a dark pin hole.
const Prop& pumpSocket();
/// A storm lantern's glass lit from within, on its hook.
const Prop& lantern();
/// A barred iron hood over the roof box's lid.
const Prop& boxHood(vec3 size);

// --- Clips --------------------------------------------------------------------------------------

/// The handle going up and down on its pivot for ever, calling `event` at the bottom of each stroke;
/// the pivot's child `arm` is what swings, when one is named.
Clip& pumpStroke(const std::string& name, const std::string& event, float seconds,
                 const std::string& arm = "");
/// A screw turning out of its hole and dropping away.
Clip& screwOut(const std::string& name);
/// The board over a front dropping off its screws and falling forward.
Clip& lidFalls(const std::string& name);
/// Turning `turns` times about its own `axis` in `seconds`, slow to start and to stop.
Clip& turnsOver(const std::string& name, vec3 axis, float turns, float seconds);

// --- Sounds -------------------------------------------------------------------------------------

Ref<Sound> placeThing();   // a thing set into its socket: a knock and a click home
Ref<Sound> placeCog();     // an iron cog dropped on its shaft
Ref<Sound> clickButton();  // a stiff button pressed
Ref<Sound> machineRun();   // gears taking up, grinding, a chain running and a stop
Ref<Sound> assembled();    // parts snapping together, and a bright ring
Ref<Sound> screwTurn();    // a screw squeaking out of old wood
Ref<Sound> hatchLift();    // a stone flag grinding up on old hinges
Ref<Sound> pumpStroke();   // the handle's squeal and the clank at the bottom
Ref<Sound> platformRun();  // a loop: rollers and a chain under a load

}  // namespace nl::art::sockets
