#pragma once
// What the house's knockable things sound like when they come down, and the other things that call
// the brothers: each is loud enough to carry through a wall. Made once on first asking.

#include "platform/audio/audio.h"

namespace nl::sounds {

/// A framed picture off its nail: the frame's corner, then its face slapping flat, the glass
/// buzzing in it. "fall_picture"
Ref<Sound> pictureFall();
/// A mounted head off the wall: a heavy hardwood shield on the boards and its wobble. "fall_head"
Ref<Sound> headFall();
/// A bottle knocked over that does not break: the thunk of thick glass, a bounce and a roll.
/// "fall_bottle"
Ref<Sound> bottleFall();
/// A wooden chair going over: the back's rail, the legs one after another, a last rock.
/// "fall_chair"
Ref<Sound> chairFall();
/// Glazed earthenware breaking on the floor, the pieces skittering away. "fall_smash"
Ref<Sound> smash();
/// A string of tins rattling against each other, shaken hard. "tin_bell"
Ref<Sound> tinBell();
/// The microwave running for its two seconds: mains hum, the fan's rush, the plate's rattle and
/// its bell at the end. "microwave_run"
Ref<Sound> microwaveRun();

}  // namespace nl::sounds
