#pragma once
// Soft shapes for people: rings lofted into a trunk or a boot, tapered limbs with round ends, eggs for
// skulls, eyes and knuckles. Everything added goes through `place`, so a part can be made in its own
// space and set down turned; every vertex takes `tint`, so a lip or a stain is a colour, not a material.

#include <functional>
#include <vector>

#include "art/geometry.h"

namespace nl::art::people {

/// A cross-section at height y: an ellipse (or, squarer, a rounded box) of half widths `half` in x
/// and z, its middle at `centre` (x, z).
struct Ring {
    float y;
    vec2 half;
    vec2 centre{0};
    /// 2 is an ellipse; 3 or 4 a cushion with flatter sides, for a chest or a boot.
    float square = 2;
};

class Sculpt {
public:
    mat4 place{1};
    vec4 tint{1};

    /// Rings from one end to the other become a closed solid with smooth sides and flat ends. With
    /// `arc` under 180 only the part within that many degrees of the front (+z) is made, open and
    /// without ends: an apron over a belly, a lapel over a chest.
    void loft(Geometry& g, const std::vector<Ring>& rings, int sides = 18, float arc = 180) const;
    /// A round limb from a to b, `ra` thick at a and `rb` at b, with a ball at each end so that
    /// the joints close when it bends.
    void limb(Geometry& g, vec3 a, vec3 b, float ra, float rb, int sides = 12) const;
    /// An ellipsoid of radii r about c, turned by q. `keep`, given the direction from the middle (in
    /// the egg's own space, before its radii), drops the faces it refuses: a fringe of hair is an egg
    /// with its crown and face left out.
    void egg(Geometry& g, vec3 c, vec3 r, quat q = quat(1, 0, 0, 0), int sides = 12,
             const std::function<bool(vec3)>& keep = {}) const;

private:
    /// A grid of rows round an axis, closed round each row; normals from the neighbours, turned to
    /// face away from each row's middle.
    void grid(Geometry& g, const std::vector<std::vector<vec3>>& rows, const std::vector<vec3>& middles,
              const std::function<bool(int row, int col)>& keep = {}) const;
    void cap(Geometry& g, const std::vector<vec3>& row, vec3 middle, vec3 outward) const;
    std::uint32_t vertex(Geometry& g, vec3 p, vec3 n) const;
};

}  // namespace nl::art::people
