#pragma once
// The furniture of the house's depths and its roof space: what a servant, a coalman or a vintner
// left below stairs, and what a family put away under the eaves. Each stands on its origin with its
// back towards -z, like every prop.

#include "art/props.h"

namespace nl::art {

/// The house's boiler: a riveted drum on a brick plinth, its fire door and its pipes.
const Prop& boiler();
/// A rack of bottles lying in their pigeonholes, the height of a man.
const Prop& wineRack();
/// A barrel on its side in a cradle.
const Prop& barrel();
/// The cistern's iron tank on its legs, with the float's housing on top.
const Prop& tank();
/// Plain shelves on uprights, with jars and tins left on them.
const Prop& shelves();
/// Coal heaped against a wall.
const Prop& coalHeap();
/// A domed travelling trunk with iron bands.
const Prop& trunk();
/// Sacks of rubbish slumped together.
const Prop& sacks();
/// A strongbox on legs, for the vault.
const Prop& strongbox();

}  // namespace nl::art
