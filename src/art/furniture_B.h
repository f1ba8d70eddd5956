#pragma once
// The ground floor's furniture and the yard's fittings. Like every prop, each stands on its origin with
// its back towards -z, and is made once.

#include "art/props.h"

namespace nl::art {

// Kitchen and pantry
const Prop& range();          // the iron cooking range: oven door, hob, flue
const Prop& sinkUnit();       // a stone sink on a cupboard, a tap over it
const Prop& dresser();        // cupboards below, plate shelves above
const Prop& kitchenTable();   // scrubbed deal, heavy legs
const Prop& microwave();      // a squat box with a glass door, for a counter top
const Prop& larderShelves();  // three deep shelves of jars and tins

// Dining room and parlour
const Prop& diningTable();  // long enough for the whole family
const Prop& sideboard();
const Prop& sofa();
const Prop& armchair();
const Prop& fireplace();  // mantel and a cold black grate
const Prop& radio();      // a tall cabinet set, its dial faintly lit

// Cloakroom, billiard room, workshop, store, conservatory
const Prop& locker();         // a tall steel locker a grown man can stand in
const Prop& billiardTable();  // green cloth, heavy carved legs
const Prop& cueRack();
const Prop& workbench();     // a thick top, a vice, a shelf below
const Prop& toolBoard();     // a board of hung tools, for a wall
const Prop& steelShelves();  // bolted racks
const Prop& plantStand();    // a tiered stand of dead plants in pots
const Prop& pottingBench();

// The yard
const Prop& car();        // the guests' saloon, long stopped
const Prop& grill();      // a barrel cut in half on legs
const Prop& shamePole();  // a post with an iron collar on a chain
const Prop& looseSlab();  // a flagstone set in the gravel, one corner proud
const Prop& privySeat();  // the outhouse's boxed seat

}  // namespace nl::art
