/*
 * Builds paintings, mounted heads, a bottle, a jar and a string of tins out of tinted boxes, and
 * the clip that shakes the tins. Each prop function gives kept a key and a lambda; the lambda
 * fills a Maker, one geometry per surface, and ends in make with a name and a size. A tint is set
 * before the blocks it colours, so the order of lines matters. The paintings and the heads start
 * from a shared backing, frame or shield, and lay their own boxes in front of it.
 */
#include "art/falling_props.h"

#include <map>
#include <memory>
#include <string>

#include "art/prop_maker.h"

namespace nl::art::falling {

namespace {

// A frame of four rails round a canvas, its face at z `deep`.
void frame(Maker& m, float width, float height, float rail, float deep, vec4 tint) {
    Geometry& g = m[Surface::Trim];
    g.tint = tint;
    // The top and bottom rails run the full width and the side rails fit between them, so no boxes
    // overlap at the corners. With height 1.2 and rail 0.1 the sides run from 0.1 to 1.1; width
    // and height must both exceed twice the rail.
    g.block({-width / 2, 0, 0}, {width / 2, rail, deep});
    g.block({-width / 2, height - rail, 0}, {width / 2, height, deep});
    g.block({-width / 2, rail, 0}, {-width / 2 + rail, height - rail, deep});
    g.block({width / 2 - rail, rail, 0}, {width / 2, height - rail, deep});
}

// An oak shield for a trophy, a bevelled plate on the wall; its back at z `back`.
void shield(Maker& m, float back) {
    Geometry& oak = m[Surface::Wood];
    oak.tint = vec4(0.55f, 0.36f, 0.2f, 1);
    oak.block({-0.32f, 0, back}, {0.32f, 0.8f, back + 0.06f});
    // Its front, at back + 0.09, is where the buck's neck and the bob's ruff begin; change the
    // thickness here and both have to follow.
    oak.block({-0.24f, 0.08f, back + 0.06f}, {0.24f, 0.72f, back + 0.09f});
}

}  // namespace

// The key holds name but not look, so each look needs a name of its own.
const Prop& portrait(const char* name, vec3 look) {
    return kept(std::string("portrait_") + name, [&] {
        Maker m;
        constexpr float w = 0.9f, h = 1.2f, rail = 0.1f;
        frame(m, w, h, rail, 0.08f, vec4(0.88f, 0.7f, 0.36f, 1));
        Geometry& paint = m[Surface::Cloth];
        // One colour gives the ground, the coat and the hair their shades: a red of 0.8 becomes
        // 0.28, 0.56 and 0.2.
        paint.tint = vec4(look * 0.35f, 1);  // a dark ground, as old portraits have
        paint.block({-w / 2 + rail, rail, 0}, {w / 2 - rail, h - rail, 0.035f});
        paint.tint = vec4(look * 0.7f, 1);  // the coat, shoulders wide
        paint.block({-0.28f, rail, 0.035f}, {0.28f, 0.5f, 0.045f});
        paint.tint = vec4(0.78f, 0.62f, 0.5f, 1);  // the face, turned a little to the light
        paint.block({-0.11f, 0.52f, 0.035f}, {0.12f, 0.84f, 0.05f});
        paint.tint = vec4(look * 0.25f, 1);  // hair
        // Overlaps the top of the face between 0.82 and 0.84 and stands 0.002 in front of it; at
        // equal depth the two would flicker.
        paint.block({-0.13f, 0.82f, 0.035f}, {0.14f, 0.92f, 0.052f});
        paint.tint = vec4(0.12f, 0.08f, 0.07f, 1);  // the eyes follow the room
        paint.block({-0.07f, 0.7f, 0.05f}, {-0.03f, 0.73f, 0.056f});
        paint.block({0.04f, 0.7f, 0.05f}, {0.08f, 0.73f, 0.056f});
        return m.make(std::string("portrait_") + name, {w, h, 0.08f});
    });
}

const Prop& beetlePainting() {
    return kept("beetle_painting", [] {
        Maker m;
        constexpr float w = 1.1f, h = 0.8f, rail = 0.09f;
        frame(m, w, h, rail, 0.07f, vec4(0.3f, 0.2f, 0.14f, 1));
        Geometry& paint = m[Surface::Cloth];
        paint.tint = vec4(0.3f, 0.4f, 0.22f, 1);
        paint.block({-w / 2 + rail, rail, 0}, {w / 2 - rail, h - rail, 0.03f});
        paint.tint = vec4(0.06f, 0.06f, 0.05f, 1);  // wing cases, head and the legs spread
        paint.block({-0.22f, 0.26f, 0.03f}, {0.22f, 0.5f, 0.045f});
        paint.block({0.22f, 0.32f, 0.03f}, {0.32f, 0.44f, 0.045f});
        // The legs end at z 0.04, behind the body's 0.045, so the body covers them where they
        // cross.
        for (float y : {0.24f, 0.38f, 0.52f}) {
            paint.block({-0.34f, y - 0.01f, 0.03f}, {-0.22f, y + 0.01f, 0.04f});
            paint.block({-0.06f, y - 0.01f, 0.03f}, {0.06f, y + 0.01f, 0.04f});
        }
        paint.tint = vec4(0.35f, 0.5f, 0.42f, 1);  // the sheen on its back
        paint.block({-0.15f, 0.42f, 0.045f}, {0.12f, 0.46f, 0.048f});
        return m.make("beetle_painting", {w, h, 0.07f});
    });
}

const Prop& buckHead() {
    return kept("buck_head", [] {
        Maker m;
        // Half the depth of 0.64 given to make, so the bounds are centred on z, with the shield's
        // back at -0.32 and the muzzle's tip at 0.3. bobHead does the same with 0.46.
        constexpr float back = -0.32f;
        shield(m, back);
        Geometry& hide = m[Surface::Cloth];
        hide.tint = vec4(0.45f, 0.3f, 0.18f, 1);
        hide.block({-0.14f, 0.2f, 0.09f + back}, {0.14f, 0.55f, 0.3f + back});     // the neck
        hide.block({-0.12f, 0.38f, 0.3f + back}, {0.12f, 0.6f, 0.48f + back});     // the head
        hide.block({-0.07f, 0.36f, 0.48f + back}, {0.07f, 0.5f, 0.62f + back});    // the muzzle
        hide.block({-0.24f, 0.55f, 0.34f + back}, {-0.12f, 0.62f, 0.38f + back});  // ears
        hide.block({0.12f, 0.55f, 0.34f + back}, {0.24f, 0.62f, 0.38f + back});
        Geometry& horn = m[Surface::Wood];
        // The antlers go into the same Wood geometry as the shield, so the oak has to be laid
        // before the tint changes.
        horn.tint = vec4(0.8f, 0.72f, 0.58f, 1);
        for (float side : {-1.0f, 1.0f}) {  // each antler a beam with three tines
            // side mirrors both the position and the lean: on the right, -25 degrees about z tips
            // the top outwards. The two tines tilted about x carry no sign in their angle, as both
            // sides lean forward alike.
            horn.box({side * 0.14f, 0.78f, 0.36f + back}, {0.04f, 0.38f, 0.04f},
                     eulerToQuat(vec3(0, 0, -side * 25)));
            horn.box({side * 0.24f, 0.98f, 0.36f + back}, {0.035f, 0.3f, 0.035f},
                     eulerToQuat(vec3(0, 0, -side * 40)));
            horn.box({side * 0.19f, 0.86f, 0.44f + back}, {0.03f, 0.18f, 0.03f}, eulerToQuat(vec3(35, 0, 0)));
            horn.box({side * 0.3f, 1.06f, 0.42f + back}, {0.03f, 0.16f, 0.03f}, eulerToQuat(vec3(30, 0, 0)));
        }
        Geometry& eye = m[Surface::Glass];
        eye.tint = vec4(0.05f, 0.04f, 0.03f, 1);
        // Set in the sides of the head, whose half width is 0.12: each eye is sunk 0.002 and
        // stands out 0.005. The bob's eyes sit on the front of its face instead.
        eye.block({-0.125f, 0.5f, 0.4f + back}, {-0.118f, 0.54f, 0.44f + back});
        eye.block({0.118f, 0.5f, 0.4f + back}, {0.125f, 0.54f, 0.44f + back});
        return m.make("buck_head", {0.7f, 1.2f, 0.64f});
    });
}

const Prop& bobHead() {
    return kept("bob_head", [] {
        Maker m;
        constexpr float back = -0.23f;
        shield(m, back);
        Geometry& fur = m[Surface::Cloth];
        fur.tint = vec4(0.62f, 0.5f, 0.36f, 1);
        fur.block({-0.16f, 0.22f, 0.09f + back}, {0.16f, 0.56f, 0.28f + back});  // the ruff
        fur.block({-0.13f, 0.28f, 0.28f + back}, {0.13f, 0.52f, 0.4f + back});   // the face
        fur.block({-0.13f, 0.52f, 0.3f + back}, {-0.08f, 0.66f, 0.34f + back});  // tufted ears
        fur.block({0.08f, 0.52f, 0.3f + back}, {0.13f, 0.66f, 0.34f + back});
        fur.tint = vec4(0.85f, 0.8f, 0.7f, 1);
        fur.block({-0.06f, 0.3f, 0.4f + back}, {0.06f, 0.38f, 0.46f + back});  // the muzzle
        Geometry& teeth = m[Surface::Trim];
        teeth.tint = vec4(0.92f, 0.9f, 0.8f, 1);
        // The teeth reach 0.01 up into the muzzle, whose underside is at 0.3, and show 0.03 below
        // it.
        teeth.block({-0.04f, 0.27f, 0.42f + back}, {-0.02f, 0.31f, 0.45f + back});
        teeth.block({0.02f, 0.27f, 0.42f + back}, {0.04f, 0.31f, 0.45f + back});
        Geometry& eye = m[Surface::Glass];
        eye.tint = vec4(0.75f, 0.6f, 0.15f, 1);
        eye.block({-0.09f, 0.43f, 0.4f + back}, {-0.04f, 0.46f, 0.405f + back});
        eye.block({0.04f, 0.43f, 0.4f + back}, {0.09f, 0.46f, 0.405f + back});
        return m.make("bob_head", {0.64f, 0.8f, 0.46f});
    });
}

const Prop& bottle() {
    return kept("standing_bottle", [] {
        Maker m;
        Geometry& glass = m[Surface::Glass];
        glass.tint = vec4(0.12f, 0.3f, 0.14f, 1);
        glass.block({-0.05f, 0, -0.05f}, {0.05f, 0.22f, 0.05f});
        glass.block({-0.035f, 0.22f, -0.035f}, {0.035f, 0.26f, 0.035f});
        glass.block({-0.018f, 0.26f, -0.018f}, {0.018f, 0.34f, 0.018f});
        Geometry& label = m[Surface::Cloth];
        label.tint = vec4(0.85f, 0.8f, 0.65f, 1);
        // A band right round the glass, 0.002 proud of it on each side, so that the two surfaces
        // do not fight.
        label.block({-0.052f, 0.07f, -0.052f}, {0.052f, 0.15f, 0.052f});
        return m.make("standing_bottle", {0.1f, 0.34f, 0.1f});
    });
}

const Prop& jar() {
    return kept("glazed_jar", [] {
        Maker m;
        Geometry& glaze = m[Surface::Tile];
        glaze.tint = vec4(0.5f, 0.3f, 0.16f, 1);
        glaze.block({-0.13f, 0, -0.13f}, {0.13f, 0.32f, 0.13f});
        glaze.block({-0.1f, 0.32f, -0.1f}, {0.1f, 0.38f, 0.1f});
        glaze.tint = vec4(0.4f, 0.24f, 0.12f, 1);
        glaze.block({-0.11f, 0.38f, -0.11f}, {0.11f, 0.41f, 0.11f});
        return m.make("glazed_jar", {0.26f, 0.41f, 0.26f});
    });
}

const Prop& tinBell() {
    return kept("tin_bell", [] {
        Maker m;
        Geometry& cord = m[Surface::Cloth];
        cord.tint = vec4(0.6f, 0.52f, 0.4f, 1);
        // The cord's top is at y 0 and everything else hangs below, so a turn about the origin
        // swings the tins from the cord.
        cord.block({-0.85f, -0.05f, -0.03f}, {0.85f, 0, 0.03f});
        Geometry& tin = m[Surface::Rust];
        tin.tint = vec4(0.85f, 0.8f, 0.7f, 1);
        // One place and one drop for each tin; both arrays and the loop below must keep the same
        // count. Places are 0.28 apart and tins 0.2 wide, which leaves 0.08 between neighbours.
        constexpr float xs[6] = {-0.7f, -0.42f, -0.14f, 0.14f, 0.42f, 0.7f};
        constexpr float drops[6] = {0.3f, 0.44f, 0.26f, 0.4f, 0.32f, 0.46f};
        for (int i = 0; i < 6; ++i) {
            // The string runs up to -0.03, inside the cord, so no gap shows. With a drop of 0.3
            // the tin hangs from -0.3 to -0.58.
            cord.block({xs[i] - 0.012f, -drops[i], -0.012f}, {xs[i] + 0.012f, -0.03f, 0.012f});
            tin.block({xs[i] - 0.1f, -drops[i] - 0.28f, -0.1f}, {xs[i] + 0.1f, -drops[i], 0.1f});
        }
        return m.make("tin_bell", {1.9f, 0.78f, 0.22f});
    });
}

// Moves the child named by TinsChild, not the holder itself, so the holder needs such a child.
// name must not be null, since it becomes a std::string key.
Clip& tinBellShake(const char* name) {
    static std::map<std::string, std::unique_ptr<Clip>> kept;
    // An empty slot is added for a new name and filled below. The map owns each clip through a
    // pointer, so references handed out earlier stay good as it grows.
    auto& clip = kept[name];
    if (!clip) {
        // The length matches the last key, at 1.4 s, where the tins are back at zero and hang as
        // they did before.
        clip = std::make_unique<Clip>(name, 1.4f);
        // Each swing smaller than the last, as a shaken string settles.
        clip->euler(TinsChild, {{0, vec3(0)},
                                {0.1f, vec3(8, 0, 16)},
                                {0.25f, vec3(-6, 0, -12)},
                                {0.42f, vec3(4, 0, 8)},
                                {0.62f, vec3(-3, 0, -5)},
                                {0.85f, vec3(2, 0, 3)},
                                {1.1f, vec3(0, 0, -1.5f)},
                                {1.4f, vec3(0)}});
    }
    return *clip;
}

}  // namespace nl::art::falling
