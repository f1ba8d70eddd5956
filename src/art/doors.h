#pragma once
// What opens in the house, to look at and to hear: leaves, drawers, the bodies they sit in, grates,
// the steel door, the turning bookcase, levers and the power switch; the clips that move them and
// their creaks, latches and slams. Each is made once and kept.
//
// A moving part is modelled round its hinge or its runner: a leaf hangs from x 0 and swings about
// its own y axis, a drawer slides along +z out of its body.

#include <string>

#include "art/props.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"

namespace nl::art::doors {

// --- Parts --------------------------------------------------------------------------------------

/// Iron bars in a frame, hinged at x 0.
const Prop& grate(float width, float height);
/// A flat panelled leaf for a cupboard or a closet, hinged at x 0, its face towards +z.
const Prop& cupboardLeaf(float width, float height, Surface face = Surface::Wood);
/// A steel locker's door with its louvres, hinged at x 0.
const Prop& lockerLeaf(float width, float height);
/// The open box of a drawer: bottom, sides, back and a front with a handle at +z.
const Prop& drawer(vec3 size);
/// The carcass a leaf or drawers sit in, open at the front (+z): back, sides, top and bottom.
const Prop& carcass(const std::string& name, vec3 size, Surface s, int shelves);
/// A plain steel leaf with a rivet seam, for the door the power holds shut.
const Prop& steelLeaf(float width, float height);
/// A bookcase standing on its middle, full of books, to turn in a wall.
const Prop& bookcase(float width, float height);
/// The lamp over a power-locked door: a cage over a bulb.
const Prop& powerLamp();
/// A lever on a back plate, its arm up when it rests.
const Prop& leverPlate();
const Prop& leverArm();
/// The big switch on the fuse board: a box with a handle.
const Prop& switchBox();
const Prop& switchHandle();
/// An iron cog half sunk in a wall.
const Prop& wallCog();

// --- Clips --------------------------------------------------------------------------------------

/// Turns the holder's own object from yaw `from` to yaw `to` degrees, slowing into the stop.
Clip& swing(const std::string& name, float from, float to, float seconds);
/// Tilts the holder's own object about its x axis (a flap falling open on its bottom edge).
Clip& tilt(const std::string& name, float from, float to, float seconds);
/// Slides the holder's own object from one local position to another.
Clip& slide(const std::string& name, vec3 from, vec3 to, float seconds);
/// Shakes a shut leaf against its latch without moving it.
Clip& rattle(const std::string& name, float seconds);
/// A full turn of the bookcase, 180 degrees, with a stop at the end.
Clip& turn(const std::string& name, float seconds);
/// Pulls a lever's arm (a child named "Arm") down and lets it back up.
Clip& leverPull(const std::string& name, float seconds);
/// The switch's handle (a child named "Handle") thrown down or up.
Clip& throwSwitch(const std::string& name, bool down);

// --- Sounds -------------------------------------------------------------------------------------

Ref<Sound> doorOpen();       // a latch, then hinges complaining
Ref<Sound> doorShut();       // a swing and a slam
Ref<Sound> doorRattle();     // a handle tried against a locked latch
Ref<Sound> doorUnlock();     // a bolt drawn back, then the open
Ref<Sound> cupboardOpen();   // a small catch and a short creak
Ref<Sound> cupboardShut();   // a light knock
Ref<Sound> drawerOut();      // wood dragging on its runners
Ref<Sound> drawerIn();       // the same, ending in a knock
Ref<Sound> lockerOpen();     // sheet steel, a tinny clank
Ref<Sound> lockerShut();     // the clank of a steel door home
Ref<Sound> grateMove();      // iron dragging on stone, a clang at the end
Ref<Sound> steelOpen();      // a motor's whine and rollers
Ref<Sound> steelShut();      // rollers and a heavy stop
Ref<Sound> steelRefuse();    // a buzz: no
Ref<Sound> bookcaseGrind();  // a loop: a turntable grinding under a load
Ref<Sound> leverClunk();     // a heavy lever thrown
Ref<Sound> switchThrow();    // the fuse board's switch, a spark and a clunk
Ref<Sound> powerGone();      // a loop: the house without its hum, only the wind and a drip
Ref<Sound> buttonClick();
Ref<Sound> glassBreak();  // a pane put in with an iron bar

}  // namespace nl::art::doors
