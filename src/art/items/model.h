#pragma once
// The workbench the carried things are made on: a geometry for each finish (bare iron, brass, red
// paint...), and shapes that small hand-held things need: turned profiles, rods, rings, labels.
// Everything added goes through the placing matrix, so a part can be made once and set down turned.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/geometry.h"

namespace nl::art::items {

/// What a part of a carried thing is made of. Each has one material, made once.
enum class Finish {
    Iron,   // dark bare iron, oiled by hands
    Steel,  // bright worked metal: blades, barrels' ends, screws
    Blued,  // gun metal
    Rust,   // rusted iron
    Brass,
    Gold,
    Copper,
    RedPaint,
    BluePaint,
    GreenPaint,
    YellowPaint,
    BlackPaint,
    Rubber,
    Wood,      // fine furniture grain
    DarkWood,  // gun stocks
    Boards,    // rough sawn planks
    Leather,
    Glass,      // brown bottle glass
    Gem,        // the diamond
    Glow,       // the plasma gun's tube and the stun gun's spark
    Porcelain,  // the vase's blue and white
    MaskFace,   // the pale mask
    Canvas,     // the painting
    Gilt,       // its frame
    Cardboard,
    PoisonLabel,
    BottleLabel,
    DynamitePaper,
    ClothDirty,
    ClothClean,
    Stone,
    Fletching,  // a dart's red tail
    Skin,       // the player's own hand
    Sleeve,
    Forged,     // black forged bar iron, the crowbar's
    WornPaint,  // old red paint rubbed thin by hands
    Count
};

Material& finish(Finish f);

/// A thing being made: one geometry for each finish it uses, in the order first used.
class Model {
public:
    Model();
    /// Where the next shapes go: their own space to the model's.
    mat4 place{1};

    Geometry& operator[](Finish f);
    /// A box from its centre and size, turned by `r`.
    void box(Finish f, vec3 center, vec3 size, quat r = quat(1, 0, 0, 0));
    /// A surface of revolution about the axis from `base` along `axis`; `profile` runs (radius,
    /// height) from the bottom up. Smooth around, creased at each profile point.
    void lathe(Finish f, vec3 base, vec3 axis, const std::vector<vec2>& profile, int sides = 20,
               bool faceted = false);
    /// A closed round bar from a to b.
    void rod(Finish f, vec3 a, vec3 b, float radius, int sides = 12);
    /// A round bar along a path, with a ball at each bend so the joints close.
    void bentRod(Finish f, const std::vector<vec3>& path, float radius, int sides = 10);
    /// A tube bent into a ring of radius R about `axis`, its bar r thick.
    void ring(Finish f, vec3 center, vec3 axis, float R, float r, int segments = 28, int sides = 8);
    void ball(Finish f, vec3 center, float radius, int sides = 14);
    /// A four-cornered face with its picture stretched over it once, for labels and canvases: a is
    /// the picture's lower left, b its lower right and d its upper left, seen from the front.
    void label(Finish f, vec3 a, vec3 b, vec3 c, vec3 d);
    /// A curved sheet from a grid over 0..1 by 0..1: `at` gives the point and its outward normal.
    /// Two-sided sheets get a back face, darker, so a mask shows its hollow.
    void sheet(Finish f, int nu, int nv, const std::function<vec3(vec2 uv, vec3& normal)>& at, bool twoSided);

    /// The finishes used, in the order of the geometries.
    const std::deque<std::pair<Finish, Geometry>>& parts() const { return parts_; }
    void bounds(vec3& lo, vec3& hi) const;

private:
    void add(Finish f, const Geometry& g);
    std::deque<std::pair<Finish, Geometry>> parts_;  // references stay good as finishes are added
};

/// A rotation from Euler degrees, for readability where parts are set down.
quat turn(float pitch, float yaw, float roll = 0);

}  // namespace nl::art::items
