#pragma once
// The people of the house as jointed figures: a tree of named bones, each carrying its own shaped
// pieces (flesh, cloth, leather, hair), built by one builder from a small look table. A person stands
// on the origin of the object it is built under and faces +z.
//
// Every bone's rest rotation is none: a clip or the head's motor turns bones from there, and the
// ragdoll's joints take the pose the figure has when they are made.
//
// A person in the house is put together like this: `build` under the person's model object, an
// Animation on that object with each move's `clip` (clips.h) under the game's clip names, the walk's
// speed set from `Look::walk.clipSpeedFor` the agent's speed, `headTowards` written to the Head bone
// after the clips have run, and the carried things shown and hidden as the person's day goes. A
// knock-out's body is another `build` given the standing one's pose (`copyPose`), `makeRagdoll`
// (ragdoll.h) and, to fade, `ownMaterials`.

#include <array>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace nl {
class Material;
}

namespace nl::art::people {

enum class Bone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    LowerArmL,
    HandL,
    UpperArmR,
    LowerArmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ThighR,
    ShinR,
    FootR,
    Count
};
inline constexpr int kBones = static_cast<int>(Bone::Count);

const char* boneName(Bone b);
/// Hips has none: it is the root of the tree, under the person's object.
Bone parentOf(Bone b);
/// The way down from the person's object to the bone, as clip tracks and child look-ups spell it:
/// "Hips/Spine/Chest/Neck/Head".
std::string bonePath(Bone b);

/// What a person wears over the shirt.
enum class Over {
    None,
    Apron,      // canvas from the chest to the knee
    Coat,       // buttoned to the throat, its skirts to mid-thigh
    Dress,      // a bodice and a skirt to the ankles
    Nightshirt  // loose, to the shins
};
/// How the hair grows.
enum class Hair {
    Fringe,  // bald on top, a horseshoe round the back
    Lank,    // long and straight to the collar
    Bun,     // drawn back tight into a knot
    Wisps    // thin and white, the scalp showing through
};
/// How a person does the catch.
enum class Blow { Throttle, Baton };
/// What a person carries, each a child object the game shows and hides.
enum class Carry { CoffeeCup, Baton, BatonSpark, CageKey, Count };

/// The face: the few numbers that make one man's face unlike another's. 1 is an ordinary man.
struct Face {
    float eyes = 1;   // size of the eyes
    float apart = 1;  // how far apart they sit
    float sunk = 1;   // how deep the sockets go
    float brows = 1;  // weight of the brow ridge
    float scowl = 0;  // degrees the inner ends of the brows drop
    float nose = 1;   // length
    float noseWidth = 1;
    float mouth = 1;   // width
    float jaw = 1;     // width of the jaw against the skull
    float cheeks = 0;  // below 0 hollow, above 0 full
    float chin = 1;    // how far the chin comes forward
    float ears = 1;
};

/// How far the head turns from the neck to look at someone, degrees.
struct HeadReach {
    float yaw = 70;
    float up = 25;
    float down = 40;
};

/// What a walking or running clip covers: `stride` units of ground in one cycle of `cycle` seconds
/// at playback speed 1. The feet stay planted when the clip speed is ground speed * cycle / stride.
struct Stride {
    float stride;
    float cycle;
    float clipSpeedFor(float groundSpeed) const { return groundSpeed * cycle / stride; }
    float groundSpeedAtSpeedOne() const { return stride / cycle; }
};

/// A person's look table.
struct Look {
    std::string name;
    float height;    // top of the head above the soles, standing straight
    float build;     // breadth of shoulders, trunk and limbs; 1 an ordinary man
    float belly;     // how far the gut stands out, 0 none
    float limbs;     // thickness of arms and legs against the build
    float neck;      // length of the neck; 1 ordinary
    float stoop;     // degrees his back bends forward as he stands
    float headSize;  // against the height
    vec3 skin, hairColour, shirt, trousers, over, boots, leather;
    Hair hair = Hair::Fringe;
    Over overGarment = Over::None;
    bool sleevesRolled = false;
    float stubble = 0;  // 0..1 how dark the jaw is
    Face face;
    HeadReach reach;
    Stride walk, run;
    Blow blow = Blow::Throttle;
    std::vector<Carry> carries;
};

const Look& bob();
const Look& buck();

/// Where each bone's joint sits from its parent's, standing straight.
struct Skeleton {
    std::array<vec3, kBones> offset{};
    float hipHeight = 0;                   // of the Hips joint above the soles
    float thigh = 0, shin = 0, ankle = 0;  // lengths down the leg, and the ankle above the sole
    float upperArm = 0, forearm = 0;
};
Skeleton skeleton(const Look& look);

/// A built person.
struct Figure {
    Object* root = nullptr;
    std::array<Object*, kBones> bones{};
    std::array<Object*, static_cast<int>(Carry::Count)> carried{};
    /// The figure's own copy of the baton's material, whose colour the catch changes; else null.
    Material* batonMaterial = nullptr;
    Object& bone(Bone b) const { return *bones[static_cast<int>(b)]; }
    Object* carry(Carry c) const { return carried[static_cast<int>(c)]; }
};

/// Builds the person's bones and pieces under `root`. The meshes and materials are made the first
/// time a look is built and kept; the carried things start hidden.
Figure build(Object& root, const Look& look);

/// The Head bone's turn that looks at a point in the world, from where the neck holds it now, as far
/// as the look's reach allows: what a head motor sets each frame, after the clips have posed the neck.
quat headTowards(const Figure& figure, const Look& look, vec3 target);

/// Gives the figure its own copies of every material it wears, so that one figure can fade or be
/// recoloured alone (a fallen body fading away, while the man himself is back on his feet). Returns
/// the copies; they live as long as the figure's root.
std::vector<Material*> ownMaterials(const Figure& figure);

/// The material of the person's bare skin, shared by all of its pieces.
Material& skinOf(const Look& look);
/// The grey-green the skin turns when the poison takes hold.
Material& poisonedSkinOf(const Look& look);
/// Puts this skin on every bare piece of the figure: the poison's, or the person's own back again.
void wearSkin(const Figure& figure, const Look& look, Material& skin);

}  // namespace nl::art::people
