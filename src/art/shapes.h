#pragma once
// The joinery of the house, added to geometries: stairs, rails, a ladder, frames, beams and planks.
// Each takes the geometry of each surface it is made of, so the caller keeps one geometry per surface.

#include <utility>
#include <vector>

#include "art/geometry.h"

namespace nl::art {

/// Outlines for extruding, x to the side and y up, counter-clockwise.
namespace outline {
/// A board with a rounded top edge, `height` tall and `depth` thick, standing on y 0 against x 0.
std::vector<vec2> skirting(float height, float depth);
/// A rectangle `width` by `height` centred on x 0, standing on y 0, with its edges cut at 45 degrees.
std::vector<vec2> chamfered(float width, float height, float cut);
}  // namespace outline

/// A straight flight from `foot` (the middle of its lowest edge) rising `rise` over `run` along
/// `forward`: treads and risers in `steps`, a stringer on each side in `trim`.
struct Flight {
    vec3 foot{0};
    vec3 forward{0, 0, 1};
    float width = 3, rise = 6, run = 10;
    int steps = 20;
};
void flight(const Flight& f, Geometry& steps, Geometry& trim);

/// A gap in a rail, as fractions of its length.
using Gap = std::pair<float, float>;
/// A banister from a to b (points on the walking surface): balusters, a handrail `height` above the
/// surface and a bottom rail. Where a gap is, the balusters are gone and the handrail ends splintered.
void rail(Geometry& wood, vec3 a, vec3 b, float height, const std::vector<Gap>& gaps = {});

/// A ladder standing on `foot` and leaning on `top`, its rungs level.
void ladder(Geometry& wood, vec3 foot, vec3 top, float width = 1.3f);

/// The casing round an opening in a wall: x along the wall, the opening from `left` to `right` and
/// from `bottom` to `top`, on the wall face at `face` whose normal is `normal`.
void casing(Geometry& trim, vec3 faceOrigin, vec3 along, vec3 normal, float left, float right, float bottom,
            float top, float width = 0.22f, float depth = 0.06f);

/// Window frame with glazing bars across an opening, the panes in `panes`, a sill in `trim`.
void window(Geometry& trim, Geometry& panes, vec3 faceOrigin, vec3 along, vec3 normal, float left,
            float right, float bottom, float top, float wallDepth);

/// A squared timber from a to b.
void beam(Geometry& g, vec3 a, vec3 b, float width, float height);

/// Loose planks: `count` boards over a span, each a little twisted and tinted.
void planks(Geometry& g, vec3 a, vec3 b, float width, int count, unsigned seed);

}  // namespace nl::art
