#pragma once
// The furniture of the upper floors: the bedrooms, the bathroom, the study and library, the chapel
// and the rooms the family keeps its machines and its watching in. Each is one mesh made once, and
// stands on its origin with its back towards -z, as every prop does.

#include "art/props.h"

namespace nl::art::upstairs {

/// An iron bedstead with a sagging mattress and a pillow.
const Prop& bed();
/// A box bed: a panelled base with a lid at its foot, deep enough to lie in.
const Prop& boxBed();
/// A bare striped mattress on the floor.
const Prop& mattress();
/// A child's cot with turned rails.
const Prop& cot();
/// A claw-footed bath.
const Prop& bath();
/// A marble-topped washstand with a jug and bowl.
const Prop& washstand();
/// A small cabinet hung on a wall, its bottom 2.6 above the floor.
const Prop& wallCabinet();
/// A writing desk with a drawer pedestal.
const Prop& desk();
/// A wide, low plan chest of shallow drawers, rolled drawings on its top.
const Prop& planChest();
/// Drawings of the mill and its machines pinned edge to edge on a board, for a wall, its bottom 2.2
/// above the floor.
const Prop& pinnedPlans(float width);
/// Shelves to the ceiling, loaded with books.
const Prop& bookshelf(float width);
/// A deep armchair.
const Prop& armchair();
/// A squat iron safe with a dial.
const Prop& safe();
/// A chapel pew.
const Prop& pew();
/// An altar table under a cloth, with two candlesticks.
const Prop& altar();
/// A bank of monitors on a long bench.
const Prop& monitorBank();
/// A steamer trunk with iron bands.
const Prop& trunk();
/// Iron shelves of black japanned deed boxes, each with its pale label: the papers a family hides.
const Prop& deedBoxes(float width, int levels);
/// Bare slatted shelves, `levels` of them.
const Prop& slattedShelves(float width, int levels);
/// The cog machine: a bed plate, two cast standards and the shaft across them, 2.2 up.
const Prop& cogMachine();
/// Its flywheel, turning about x at the origin, 1.3 round.
const Prop& flywheel();
/// A covered easel: the painting under its dust sheet.
const Prop& coveredPainting();
/// Furniture put away under a dust sheet: the sheet's pale shape over a seat, a press or a sofa,
/// sagging between the high points and hanging to the boards. `back` is how much of the height the
/// back stands above the seat (0 for a box).
const Prop& dustSheeted(vec3 size, float back);
/// A dressmaker's form on its stand: a headless body in dark cloth on a turned pole and three feet.
const Prop& dressForm();
/// A rolled carpet lying on the boards, `length` long, tied with string.
const Prop& rolledCarpet(float length);
/// A square raft of planks on two iron runners, `size` across and 0.3 deep, for a moving platform.
const Prop& raft(float size);
/// A long army-green case for a gun, iron at its corners, rope handles at its ends and a hasp on
/// its lid: 2.8 long, 0.7 high, 1.0 deep.
const Prop& gunCase();
/// Luggage stacked for a journey nobody made: three leather cases, each smaller and a little askew,
/// strapped, and a round hatbox on top.
const Prop& luggage();
/// A rocking horse, its paint long gone.
const Prop& rockingHorse();

/// A plain panel of boards `width` by `height`, 0.06 thick, hinged along one of its edges: its box
/// runs from its origin to (width, height, 0.06), a knob near the far side.
const Prop& panel(float width, float height, Surface face);
/// An iron hatch lid lying flat, from its origin to (width, 0.06, depth), hinged along x, with its
/// straps and a ring to lift it by.
const Prop& hatchLid(float width, float depth);

}  // namespace nl::art::upstairs
