#pragma once
// The locks that a thing in the hand opens, breaks or weighs down, to look at and to hear: padlocks
// on their hasps, boards, scales and the beams they lift, the tank's sight glass and float, the
// cave's cogs and the plank laid over the broken landing. Each is made once and kept.

#include "art/props.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"

namespace nl::art::locks {

/// A brass-bound padlock painted in its key's colour, hanging from its shackle's top at the origin,
/// its face towards +z.
const Prop& padlock(vec3 colour);
/// The hasp it hangs in: a hinged strap over a staple, the staple's eye at the origin, face +z.
const Prop& hasp();
/// A rough board `length` long along x, its face towards +z, with its nails.
const Prop& board(float length);
/// A cast-iron platform scale standing on the floor at the origin: its column, dial and pan.
const Prop& platformScale();
/// The pan of a scale on its own, a dish `radius` wide centred on the origin.
const Prop& scalePan(float radius);
/// A squared iron-shod beam `length` long from its pivot at the origin along +z.
const Prop& balk(float length);
/// A bracket on a wall or a post that a beam rests in, its seat at the origin.
const Prop& balkRest();
/// A small plank shelf on two iron brackets, its top at the origin, reaching out along +z.
const Prop& wallShelf(float width, float deep);
/// A glass tube in iron collars before the tank's face, `high` tall from the origin up, open at the
/// top, on a standpipe `stand` tall from the floor below it; its arm reaches back along -z.
const Prop& sightGlass(float high, float stand);
/// The water that rises in it.
const Prop& sightWater(float high);
/// The float that rises in the glass: a copper drum with a tray on top at the origin.
const Prop& tankFloat();
/// The cock on the tank's face that the hand wheel turns, its flange at the origin facing +z: its
/// body, the pipe down `drop` into the water, the bare spindle, and the ring painted where the wheel
/// goes.
const Prop& wheelCock(float drop);
/// An iron cog about z, `radius` to the tips of its teeth.
const Prop& cog(float radius, int teeth);
/// A long board laid across a gap, along x, its top at the origin.
const Prop& bridgePlank(float length);
/// A glowing green frame flat on the floor where the plank goes, `length` along x.
const Prop& plankOutline(float length, float width);

Ref<Sound> padlockOpen();  // a key turning, the shackle springing, the lock dropping off the hasp
Ref<Sound> boardPrised();  // nails shrieking out of the frame, the board clattering down
Ref<Sound> thingSet();     // something iron set into its socket
Ref<Sound> heavyDown();    // a weight on the pan: the scale groans down, the beam swings up
Ref<Sound> heavyUp();      // the weight lifted off, the beam dropping back into its rests
Ref<Sound> wheelSpin();    // a hand wheel cranked, a cock opening, water running off
Ref<Sound> plankLaid();    // a long board laid down across a gap
Ref<Sound> cogsTurn();     // iron teeth grinding into mesh

}  // namespace nl::art::locks
