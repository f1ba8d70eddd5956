#include "scenes/house/house.h"

#include "house/electric_system.h"
#include "scenes/house/cellar/cellar.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house {

namespace {

void join(nl::Room& a, nl::Room& b) {
    a.neighbours.push_back(&b);
    b.neighbours.push_back(&a);
}

// Night: a blue-black murk the lamps push back a little way. The fog starts where the power
// leaves it when a cut ends, so the first cut does not change the look for good.
void night(World& w) {
    RenderSettings& r = renderSettings(w);
    r.fog = true;
    r.fogColor = vec3(0.012f, 0.014f, 0.022f);
    r.fogStart = kFogStartPowerOn;
    r.fogEnd = kFogEnd;
    r.ambient = vec3(0.095f, 0.1f, 0.13f);
}

}  // namespace

Piece build(World& w, const PlayerActor& player) {
    Piece piece;
    piece.player = &player;
    hall(w, piece);
    stairwell(w, piece);
    understairCupboard(w, piece);
    join(*piece.hall, *piece.stairwell);
    join(*piece.stairwell, *piece.cupboard);
    buildGroundFloor(w, piece);
    buildUpstairs(w, piece);
    buildCellarAndAttic(w, piece);
    night(w);
    return piece;
}

}  // namespace nl::scenes::house
