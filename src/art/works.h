#pragma once
// The moving parts of the house's small devices and what moves them: the toilet's lid, the pole's
// collar, the coffee in Bob's mug, the keyboard at the monitors, the crate's boards, the loose bricks
// and their dust, and the clips that lift, swing, throw and shake them. Each made once by name.

#include <string>

#include "art/props.h"
#include "platform/animation/animation.h"

namespace nl {
class Material;
}

namespace nl::art::works {

/// The toilet's wooden lid, hinged along its back edge at the origin and lying forward along +z.
const Prop& toiletLid();
/// The front half of the pole's collar, hinged at the origin and curving round to -x.
const Prop& collarGate(float radius);
/// A disc of liquid, its top at the origin.
const Prop& coffeeSurface(float radius);
/// A heavy old keyboard in a steel case, its front along +z.
const Prop& keyboard();
/// One board of the crate, split and splintered.
const Prop& crateBoard(float length);
/// One old brick, soot on its face.
const Prop& brick(vec3 size);
/// The dark of the damp earth where a stone has lain.
const Prop& hollow(vec2 size);
/// One puff of the brick dust, round about the origin.
const Prop& dustPuff();
/// The dust's own see-through grey, which its clip thins out.
Material& dustMaterial();
/// The microwave's glass plate with a bowl of soup on it, its middle at the origin.
const Prop& microwavePlate();
/// The microwave's clock lit while it runs, to lay over its dark face: `size` wide and high.
const Prop& microwaveClock(vec2 size);
/// The inside of the microwave as its lamp lights it: floor, back and sides of a box `size` big,
/// open at the front along +z, its floor's middle at the origin.
const Prop& microwaveLit(vec3 size);

/// A child swung about its upright hinge, from one angle to another.
Clip& swingChild(const std::string& name, const std::string& child, float from, float to, float seconds);
/// A child tilted about its level hinge.
Clip& tiltChild(const std::string& name, const std::string& child, float from, float to, float seconds);
/// A child heaved up and thrown down elsewhere: through its keys of place and turn.
Clip& heave(const std::string& name, const std::string& child, vec3 to, vec3 turn, float lift, float seconds);
/// A child shaken a few centimetres, as a wall shakes under a blow.
Clip& shudder(const std::string& name, const std::string& child, float seconds);
/// A dust cloud billowing out and thinning to nothing.
Clip& billow(const std::string& name, float seconds);
/// A turntable going round about its upright, once in `seconds`, for as long as it is left playing.
Clip& turning(const std::string& name, float seconds);

/// The ride down the rubbish chute, from a man's eye at the hatch to his eye at the foot: `depth` down
/// and `out` forward along +z through the chute's mouth.
Clip& chuteRide(const std::string& name, float depth, float out, float eye);

}  // namespace nl::art::works
