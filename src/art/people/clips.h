#pragma once
// What the people do, as keyframed turns of their bones: standing, walking, running, searching, the
// catches, the breaks and the falls. Each clip is made once for a person and a name and kept.
//
// No clip turns the Head bone: it is left to the motor that turns the head to the player, whose pose
// a clip would otherwise overwrite. The neck carries the nods and looks.

#include <string>

#include "art/people/body.h"
#include "platform/animation/animation.h"

namespace nl::art::people {

enum class Move {
    Idle,       // standing, breathing
    Walk,       // one cycle is two steps: the person's walk stride
    Run,        // likewise, the run stride
    Look,       // stands and peers one way, then the other
    Catch,      // the brothers' catch: Bob's hands at the throat, Buck's baton
    Coffee,     // Bob's break: sips from the cup in his hand
    SitBreak,   // Buck's break, sat hunched on the seat
    ShockFall,  // a stun-gun arrow: rigid and shaking, then down on his knees and forward
    DartFall,   // a dart: a hand to the neck, a stagger, down sideways
    // The endings, the two brothers face to face.
    Floors,   // Bob, slapped, winds up and knocks his brother flat, then stands over him
    Slaps,    // Buck slaps Bob across the face and laughs at him, and does not see it coming
    Jabs,     // Buck drives his baton into the one in front of him and holds it there
    Shocked,  // Bob with the current in him: rigid, arms flung out, shaking
    Count
};

/// The names of the marks a clip carries: `step` where a foot comes down (walk and run), `sound`
/// where a catch's blow or grip lands.
struct Marks {
    std::string step;
    std::string sound;
    /// Where the endings' blows land (the slap, Bob's punch), the baton's current goes in, and the
    /// clip has done what it shows.
    std::string hit;
    std::string stun;
    std::string end;
};

/// The person's clip for a move, under the name the game calls it.
Clip& clip(const Look& look, Move move, const std::string& name, const Marks& marks);
/// Seconds in one pass of the move at speed 1.
float length(const Look& look, Move move);
/// Whether the move goes round, or stops in its last pose.
bool loops(Move move);

/// Sets the figure's bones as the move stands after `seconds`: for pictures, and to lay a ragdoll
/// down in the pose the person had.
void pose(const Figure& figure, const Look& look, Move move, float seconds);

/// Where the soles of each foot are, from the person's origin, after `seconds` of a move: what a
/// test needs to see that the feet keep to the ground.
struct Feet {
    vec3 left, right;
};
Feet solesAt(const Look& look, Move move, float seconds);

}  // namespace nl::art::people
