#pragma once
// What the house's small devices sound like when the hand works them: the parlour's wireless, the
// props that move once, the pole's collar, the poison in the coffee, the keys at the monitors, the
// crate that splits, the brick wall and the ride down the rubbish chute. Made once on first asking.

#include "platform/audio/audio.h"

namespace nl::sounds {

/// The old wireless warming up: a whistle tuning in through crackle, then a slow waltz on a reedy
/// band, thin and far away, for some twenty seconds. "radio_tune"
Ref<Sound> radioTune();
/// A wooden toilet seat lifted on dry hinges and knocking against the cistern pipe. "toilet_seat"
Ref<Sound> toiletSeat();
/// A flagstone dragged aside over gravel: the lift, the grind, the drop. "slab_grind"
Ref<Sound> slabGrind();
/// A straw mattress heaved over: ticking rubbing on ticking and a soft heavy flop. "mattress_flop"
Ref<Sound> mattressFlop();
/// The collar on the pole swung open: a rusted hinge and the chain knocking the post. "pole_open"
Ref<Sound> poleOpen();
/// The collar slammed shut: iron on iron, ringing, and the chain thrashing. "pole_close"
Ref<Sound> poleClose();
/// Powder poured from a tin into the mug and stirred round with a knock on the enamel. "poison_coffee"
Ref<Sound> poisonCoffee();
/// Keys struck on a heavy old keyboard: a handful of clacks. "keyboard_keys"
Ref<Sound> keyboardKeys();
/// A crate burst open: boards splitting, nails shrieking out, pieces dropping. "box_break"
Ref<Sound> boxBreak();
/// An iron tool against brickwork: a dull crack and grit trickling. "brick_hit"
Ref<Sound> brickHit();
/// The wall giving way: a heavy crash and bricks tumbling over each other. "brick_fall"
Ref<Sound> brickFall();
/// Down the rubbish chute: the hatch's bang, boards rattling past faster and faster, and the landing
/// in the sacks. "chute_ride"
Ref<Sound> chuteRide();

}  // namespace nl::sounds
