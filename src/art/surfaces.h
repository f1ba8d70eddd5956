#pragma once
// The surfaces of the house: a tiling picture and a material for each, made once in the program's
// life and shared by every scene that loads afterwards.
//
// Meshes carry texture coordinates in world units; a material's texture scale turns them into
// repeats, so boards are the same width on a floor, a landing and a crate.

#include "platform/render/render.h"

namespace nl::art {

enum class Surface {
    Boards,     // worn floorboards
    Wallpaper,  // faded paper, peeling to the plaster
    Wainscot,   // dark varnished panelling below the dado
    Plaster,
    Brick,
    Tile,
    Stone,         // flagstones
    Gravel,        // the yard
    Water,         // dark standing water
    Rust,          // rusted iron
    Wood,          // furniture grain
    Trim,          // painted skirting, frames and rails
    Beam,          // old dark timber
    Moonlight,     // window panes lit from outside
    LampGlow,      // shades and bulbs
    Void,          // the dark beyond an opening
    Cloth,         // sheets, upholstery
    Glass,         // bottles, jars and lamp chimneys: pale, for a tint to colour
    StripedPaper,  // claret and cream stripes, as faded and torn as the green paper
    Lead,          // roof sheet in bays with rolled seams
    Steel,         // riveted plates, rust bleeding from the rivets
    Concrete,      // poured against boards, their marks left in it
    Rock,          // raw bedded rock, split and fallen: the cave and its tunnel
    Screen,        // a lit picture tube: a grey-blue glow in fine lines, brighter at its middle
    Pane,          // old glass seen through: grimy, streaked by the rain, faintly green
    Ceiling,       // whitewashed lime over laths: pale, a web of fine cracks, yellowed by smoke
    Damask,        // a best room's paper: cream medallions on a dusky rose, aged like the others
    Count
};

Texture& texture(Surface s);
Material& material(Surface s);
/// World units covered by one repeat of the surface's picture.
float tileSize(Surface s);
const char* surfaceName(Surface s);

}  // namespace nl::art
