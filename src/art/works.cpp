// The devices' moving parts. Lids and collars start off their rest quickly and slam into their
// stops; what is thrown rises, turns and drops; dust billows and thins.

#include "art/works.h"

#include <cmath>
#include <map>
#include <memory>

#include "art/prop_maker.h"
#include "platform/render/render.h"

namespace nl::art::works {

namespace {

// Kept by the whole of what it does, for one name may move different things differently.
Clip& keptClip(const std::string& key, const std::string& name, float length, bool& fresh,
               Clip::Wrap wrap = Clip::Wrap::Once) {
    // Clips are owned here until the program ends. The map holds pointers, so a Clip stays at its
    // address as others are added, and the references handed out stay good.
    static std::map<std::string, std::unique_ptr<Clip>> all;
    auto& slot = all[key];
    // An empty slot means this key is new. Callers add their keys only when fresh is true; a
    // second filling would put the same keys on the clip again. Length and wrap count only on that
    // first call.
    fresh = !slot;
    if (fresh) slot = std::make_unique<Clip>(name, length, wrap);
    return *slot;
}

// Numbers go in as rounded hundredths: 3.5 becomes "/350" and -0.25 becomes "/-25". Two values
// that round to the same hundredth give the same key and so share one clip or prop.
std::string keyOf(const std::string& name, std::initializer_list<float> numbers) {
    std::string key = name;
    for (float n : numbers) key += "/" + std::to_string(static_cast<int>(std::lround(n * 100)));
    return key;
}

// Starts fast and settles: halfway through the time it has covered 0.75 of the way, where easeIn
// has covered 0.25. Both run from 0 to 1 for t from 0 to 1.
float easeOut(float t) {
    return 1 - (1 - t) * (1 - t);
}
// Falls faster and faster into its stop: a slam.
float easeIn(float t) {
    return t * t;
}

// Steps, not keys: the loops run to kKeys inclusive, so a curve gets nine keys, with the first
// exactly at 0 and the last exactly at the clip's end.
constexpr int kKeys = 8;

// The points start at +x and go round towards +y. The first is not repeated at the end, so the
// outline is left for extrude to close.
std::vector<vec2> circle(float r, int n) {
    std::vector<vec2> out;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

// Through a hinge: from one turn to another about one axis.
Clip& hinge(const std::string& name, const std::string& child, vec3 axis, float from, float to,
            float seconds) {
    bool fresh = false;
    // The axis is part of the key, so a swing and a tilt of the same child under one name, with
    // the same angles and time, remain two clips.
    Clip& c = keptClip(keyOf(name + "/" + child, {axis.x, axis.y, axis.z, from, to, seconds}), name, seconds,
                       fresh);
    if (!fresh) return c;
    // Only the sizes of the angles are compared. From 90 to 0 is a slam, and halfway in time the
    // child still stands at 67.5; from 0 to 90 is a heave, and halfway it has already reached
    // 67.5. Equal sizes, as from -90 to 90, count as a heave.
    const bool slam = std::abs(to) < std::abs(from);  // going home is a slam, coming off is a heave
    std::vector<std::pair<float, vec3>> keys;
    for (int i = 0; i <= kKeys; ++i) {
        const float t = static_cast<float>(i) / kKeys;
        keys.push_back({t * seconds, axis * glm::mix(from, to, slam ? easeIn(t) : easeOut(t))});
    }
    c.euler(child, keys);
    return c;
}

}  // namespace

const Prop& toiletLid() {
    return kept("toiletlid", [] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.3f, 0.2f, 0.14f, 1);
        std::vector<vec2> oval;
        // The unit circle becomes an oval 0.6 wide and 0.68 long, then moves forward by 0.36. It
        // so runs from 0.02 to 0.70 in front of the origin, which leaves the hinge line just
        // behind its back edge.
        for (vec2 p : circle(1, 16)) oval.push_back({p.x * 0.3f, p.y * 0.34f + 0.36f});
        w.extrude(oval, vec3(0, 0, 0), vec3(0, 0.045f, 0), vec3(0, 0, 1));
        Geometry& brass = m[Surface::Rust];
        brass.tint = vec4(0.7f, 0.55f, 0.3f, 1);
        for (float x : {-0.18f, 0.18f}) brass.block({x - 0.04f, -0.01f, 0}, {x + 0.04f, 0.05f, 0.06f});
        return m.make("toiletlid", {0.62f, 0.05f, 0.72f});
    });
}

const Prop& collarGate(float radius) {
    return kept("collargate", [radius] {
        Maker m;
        Geometry& iron = m[Surface::Rust];
        iron.tint = vec4(0.45f, 0.36f, 0.3f, 1);
        // The front half of the ring, from the hinge at +x round through +z to -x.
        for (int i = 0; i <= 4; ++i) {
            // Five boxes at 0, 45, 90, 135 and 180 degrees make the half ring.
            const float a = glm::radians(45.0f * static_cast<float>(i));
            // Taking the radius off x moves the ring's hinge end to the origin, so that turning
            // the prop swings it about the hinge. The box at 0 degrees lands on the origin, the
            // one at 90 at (-radius, 0, radius) and the last at -2 * radius.
            const vec3 p{radius * std::cos(a) - radius, 0, radius * std::sin(a)};
            // The turn lays the box's longer side along the ring: at 0 degrees it is turned by 90
            // and runs along z, at 90 degrees it is not turned and runs along x.
            iron.box(p, {0.14f, 0.14f, 0.07f}, eulerToQuat({0, -glm::degrees(a) + 90, 0}));
        }
        iron.block({-0.04f, -0.08f, -0.04f}, {0.04f, 0.08f, 0.04f});  // the hinge knuckle
        iron.block({-2 * radius - 0.06f, -0.05f, -0.03f}, {-2 * radius + 0.02f, 0.05f, 0.05f});  // the hasp
        return m.make("collargate", {2 * radius + 0.2f, 0.16f, radius + 0.1f});
    });
}

const Prop& coffeeSurface(float radius) {
    return kept("coffee", [radius] {
        Maker m;
        Geometry& c = m[Surface::Tile];
        // Extruded from below up to zero, so whoever places the prop sets the level of the liquid
        // itself and not its underside.
        c.extrude(circle(radius, 12), vec3(0, -0.004f, 0), vec3(0, 0, 0), vec3(0, 0, 1));
        return m.make("coffee", {2 * radius, 0.004f, 2 * radius});
    });
}

const Prop& keyboard() {
    return kept("keyboard", [] {
        Maker m;
        Geometry& steel = m[Surface::Rust];
        steel.tint = vec4(0.32f, 0.32f, 0.3f, 1);
        constexpr float W = 0.9f, D = 0.34f;
        steel.block({-W / 2, 0, -D / 2}, {W / 2, 0.05f, D / 2});
        steel.box({0, 0.07f, -D / 2 + 0.03f}, {W, 0.05f, 0.06f});  // its raised back
        Geometry& keys = m[Surface::Tile];
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 12; ++k) {
                // A row starts 0.015 farther right than the one behind it. The last key of the
                // front row is centred at 0.4075 and ends at 0.4325, still inside the case's edge
                // at 0.45.
                const float x =
                    -W / 2 + 0.07f + 0.0675f * static_cast<float>(k) + 0.015f * static_cast<float>(row);
                const float z = -D / 2 + 0.1f + 0.06f * static_cast<float>(row);
                // The remainder runs from 0 to 3, so shades go from 0.72 to 0.90. Going one key
                // along or one row down shifts it by 3, so direct neighbours differ, and the
                // pattern comes out the same on each run.
                const float shade = 0.72f + 0.06f * static_cast<float>((k * 7 + row * 3) % 4);
                keys.tint = vec4(shade, shade * 0.96f, shade * 0.86f, 1);  // yellowed with use
                keys.box({x, 0.065f, z}, {0.05f, 0.03f, 0.048f});
            }
        keys.tint = vec4(0.8f, 0.77f, 0.68f, 1);
        keys.box({0, 0.065f, D / 2 - 0.04f}, {0.42f, 0.03f, 0.048f});  // the space bar
        // The tray it sits on, pulled out from under the bench on two runners.
        Geometry& tray = m[Surface::Wood];
        tray.tint = vec4(0.45f, 0.36f, 0.28f, 1);
        tray.block({-W / 2 - 0.06f, -0.04f, -D / 2 - 0.05f}, {W / 2 + 0.06f, 0, D / 2 + 0.05f});
        // The runners hang under the tray and reach 0.4 farther back than it does.
        for (float x : {-W / 2 + 0.05f, W / 2 - 0.05f})
            tray.block({x - 0.03f, -0.08f, -D / 2 - 0.45f}, {x + 0.03f, -0.04f, D / 2});
        return m.make("keyboard", {W, 0.1f, D});
    });
}

const Prop& crateBoard(float length) {
    return kept("crateboard", [length] {
        Maker m;
        Geometry& w = m[Surface::Wood];
        w.tint = vec4(0.82f, 0.76f, 0.66f, 1);
        // The sound part stops 0.12 short of the nominal length. The two turned pieces below
        // overlap its end and reach out by different amounts, which makes the break uneven.
        w.block({-length / 2, -0.02f, -0.14f}, {length / 2 - 0.12f, 0.02f, 0.14f});
        // The split end, ragged.
        w.box({length / 2 - 0.1f, 0, -0.07f}, {0.16f, 0.04f, 0.12f}, eulerToQuat({0, 12, 0}));
        w.box({length / 2 - 0.14f, 0, 0.08f}, {0.1f, 0.04f, 0.1f}, eulerToQuat({0, -20, 0}));
        w.tint = vec4(0.6f, 0.52f, 0.45f, 1);
        w.block({-length / 2, 0.02f, -0.06f}, {-length / 2 + 0.12f, 0.08f, 0.06f});  // a batten's stub
        return m.make("crateboard", {length, 0.08f, 0.28f});
    });
}

const Prop& brick(vec3 size) {
    // The size is in the name, so bricks of different sizes are kept as separate props.
    const std::string name = keyOf("brick", {size.x, size.y, size.z});
    return kept(name, [size, name] {
        Maker m;
        Geometry& b = m[Surface::Brick];
        b.tint = vec4(1.0f, 0.86f, 0.7f, 1);  // yellow stocks, newer than the rock about them
        b.box(vec3(0), size - vec3(0.025f));  // a mortar's width smaller, so the courses show
        Geometry& mortar = m[Surface::Stone];
        mortar.tint = vec4(0.7f, 0.68f, 0.62f, 1);
        // Full width and height fill the joints between neighbours, while the smaller depth sets
        // the mortar back. With a depth of 0.1 the brick's face lies at 0.05 - 0.0125 = 0.0375 and
        // the mortar's at 0.03.
        mortar.box(vec3(0), size - vec3(0, 0, 0.04f));  // behind the faces, in the joints
        return m.make(name, size);
    });
}

const Prop& hollow(vec2 size) {
    return kept("hollow", [size] {
        Maker m;
        Geometry& earth = m[Surface::Void];
        earth.block({-size.x / 2, 0, -size.y / 2}, {size.x / 2, 0.006f, size.y / 2});
        return m.make("hollow", {size.x, 0.006f, size.y});
    });
}

const Prop& dustPuff() {
    return kept("dustpuff", [] {
        Maker m;
        Geometry& g = m[Surface::Plaster];
        g.tint = vec4(1);
        // Boxes turned every way over each other, so that no edge of the cloud runs straight.
        for (int i = 0; i < 4; ++i)
            g.box(vec3(0), vec3(1.0f - 0.12f * static_cast<float>(i)),
                  eulerToQuat({30.0f * static_cast<float>(i), 40.0f * static_cast<float>(i),
                               15.0f * static_cast<float>(i)}));
        return m.make("dustpuff", vec3(1.4f));
    });
}

Material& dustMaterial() {
    // One material shared by whoever asks for it, so a change of its colour shows on all the dust
    // that wears it.
    static Material dust("brickDust", Material::Shader::Transparent);
    // Written again at each call, alpha included. A clip that thins the dust must therefore set
    // its alpha after calling this, as billow does.
    dust.color = vec4(0.62f, 0.55f, 0.47f, 0.45f);
    dust.doubleSided = true;
    return dust;
}

const Prop& microwavePlate() {
    return kept("microwaveplate", [] {
        Maker m;
        Geometry& glass = m[Surface::Glass];
        glass.tint = vec4(0.75f, 0.85f, 0.8f, 1);
        glass.extrude(circle(0.15f, 16), vec3(0), vec3(0, 0.012f, 0), vec3(0, 0, 1));
        // A white bowl, off the middle so that it is seen to go round, and the soup in it.
        Geometry& bowl = m[Surface::Trim];
        bowl.tint = vec4(1.1f, 1.08f, 1.0f, 1);
        // The height is the top of the glass, so the bowl stands on it. Its wide part reaches
        // about 0.12 from the plate's middle, inside the plate's radius of 0.15.
        const vec3 at{0.04f, 0.012f, 0.02f};
        bowl.extrude(circle(0.05f, 12), at, at + vec3(0, 0.02f, 0), vec3(0, 0, 1));
        bowl.extrude(circle(0.075f, 12), at + vec3(0, 0.02f, 0), at + vec3(0, 0.07f, 0), vec3(0, 0, 1));
        bowl.tint = vec4(0.7f, 0.35f, 0.12f, 1);
        // The bowl is a solid disc and not a hollow one, so the soup lies 0.003 above its top to
        // be seen at all.
        bowl.extrude(circle(0.068f, 12), at + vec3(0, 0.07f, 0), at + vec3(0, 0.073f, 0), vec3(0, 0, 1));
        return m.make("microwaveplate", {0.3f, 0.09f, 0.3f});
    });
}

const Prop& microwaveClock(vec2 size) {
    return kept(keyOf("microwaveclock", {size.x, size.y}), [size] {
        Maker m;
        Geometry& glow = m[Surface::LampGlow];
        glow.tint = vec4(0.4f, 1.3f, 0.5f, 1);
        // The back lies at z = 0 and the glow stands 0.004 in front of it, so the prop can be
        // placed right on the face it covers.
        glow.block({-size.x / 2, -size.y / 2, 0}, {size.x / 2, size.y / 2, 0.004f});
        return m.make(keyOf("microwaveclock", {size.x, size.y}), {size.x, size.y, 0.004f});
    });
}

const Prop& microwaveLit(vec3 size) {
    const std::string name = keyOf("microwavelit", {size.x, size.y, size.z});
    return kept(name, [size, name] {
        Maker m;
        Geometry& glow = m[Surface::LampGlow];
        glow.tint = vec4(1.0f, 0.85f, 0.5f, 1);
        // Walls are t thick and grow inwards from the given size, so the lit box never sticks out
        // of it.
        const float hx = size.x / 2, d = size.z, h = size.y, t = 0.004f;
        glow.block({-hx, 0, 0}, {hx, t, d});       // the floor
        glow.block({-hx, 0, 0}, {hx, h, t});       // the back
        glow.block({-hx, 0, 0}, {-hx + t, h, d});  // and the sides
        glow.block({hx - t, 0, 0}, {hx, h, d});
        return m.make(name, size);
    });
}

Clip& swingChild(const std::string& name, const std::string& child, float from, float to, float seconds) {
    return hinge(name, child, {0, 1, 0}, from, to, seconds);
}

Clip& tiltChild(const std::string& name, const std::string& child, float from, float to, float seconds) {
    return hinge(name, child, {1, 0, 0}, from, to, seconds);
}

Clip& heave(const std::string& name, const std::string& child, vec3 to, vec3 turn, float lift,
            float seconds) {
    bool fresh = false;
    Clip& c =
        keptClip(keyOf(name + "/heave/" + child, {to.x, to.y, to.z, turn.x, turn.y, turn.z, lift, seconds}),
                 name, seconds, fresh);
    if (!fresh) return c;
    std::vector<std::pair<float, vec3>> place, turning;
    for (int i = 0; i <= kKeys; ++i) {
        const float t = static_cast<float>(i) / kKeys;
        // Up in an arc and down with a bump, turning most of the way while it is in the air.
        const float arc = 4 * t * (1 - t);
        // The keys start at zero and end exactly at `to`. At half time the child is three quarters
        // of the way there, with the whole lift on top.
        place.push_back({t * seconds, to * easeOut(t) + vec3(0, lift * arc, 0)});
        // The turn runs 1.3 times as fast as the move and is capped at 1, so it is done after
        // about 77% of the time. At half time it stands at 0.88 of the full turn. Without the cap
        // easeOut would pass its peak and turn the child back.
        turning.push_back({t * seconds, turn * easeOut(std::min(1.0f, t * 1.3f))});
    }
    c.position(child, place);
    c.euler(child, turning);
    return c;
}

Clip& shudder(const std::string& name, const std::string& child, float seconds) {
    bool fresh = false;
    Clip& c = keptClip(keyOf(name + "/shudder/" + child, {seconds}), name, seconds, fresh);
    if (!fresh) return c;
    std::vector<std::pair<float, vec3>> keys;
    constexpr int kJolts = 10;
    for (int i = 0; i <= kJolts; ++i) {
        const float t = static_cast<float>(i) / kJolts;
        // Odd jolts go one way at full size, even ones the other way at 0.6 of it, and all shrink
        // with time: -0.021, then 0.0315, down to zero at the last key. That zero leaves the child
        // back where its keys are centred.
        const float size = 0.035f * (1 - t) * (i % 2 ? 1.0f : -0.6f);
        keys.push_back({t * seconds, vec3(size * 0.3f, size * 0.2f, size)});
    }
    c.position(child, keys);
    return c;
}

Clip& billow(const std::string& name, float seconds) {
    bool fresh = false;
    // Holding the last key keeps the spent puff at alpha 0; it does not spring back into sight
    // when the time is up.
    Clip& c = keptClip(keyOf(name + "/billow", {seconds}), name, seconds, fresh, Clip::Wrap::ClampForever);
    if (!fresh) return c;
    std::vector<std::pair<float, vec3>> grow;
    std::vector<std::pair<float, float>> thin;
    for (int i = 0; i <= kKeys; ++i) {
        const float t = static_cast<float>(i) / kKeys;
        // Size goes from 0.5 to 2.7, most of it early, while the alpha falls slowly at first.
        // Halfway the puff is at 2.15 with 0.24 of its first 0.32 left.
        grow.push_back({t * seconds, vec3(0.5f + 2.2f * easeOut(t))});
        thin.push_back({t * seconds, 0.32f * (1 - t * t)});
    }
    c.scale("", grow);
    // The alpha goes to the shared material and not to the object played on, so puffs in the air
    // together have one thinness, set by whichever clip wrote last.
    c.value("", thin, [](Object&, float a) { dustMaterial().color.a = a; });
    return c;
}

Clip& chuteRide(const std::string& name, float depth, float out, float eye) {
    bool fresh = false;
    // The length is fixed at 3.5 seconds whatever the depth, so a deeper shaft means a faster
    // fall. The last keys below must stay at that time.
    Clip& c = keptClip(keyOf(name + "/chute", {depth, out, eye}), name, 3.5f, fresh);
    if (!fresh) return c;
    // Over the edge, then falling faster and faster down the shaft, the head thrown about, and
    // tumbling out of the mouth on to the heap, where he gets his head up.
    const float foot = -depth + 0.6f;
    // The key at 1.3 seconds lies a fifth of the way down, which is below the fixed -1 before it
    // only when depth is more than 5.
    c.position("", {{0.0f, {0, eye, -0.5f}},
                    {0.35f, {0, eye - 0.6f, 0}},
                    {0.7f, {0, -1.0f, 0}},
                    {1.3f, {0, -depth * 0.2f, 0}},
                    {1.9f, {0, -depth * 0.55f, 0.1f}},
                    {2.45f, {0, foot + 0.4f, 0.2f}},
                    {2.7f, {0, foot, out * 0.3f}},
                    {3.0f, {0, foot - 0.1f, out * 0.6f}},
                    {3.5f, {0, -depth + eye, out}}});
    // The last angle changes side from key to key on the way down, and all three end at zero, so
    // the ride leaves the view level and facing along the chute's way out.
    c.euler("", {{0.0f, {55, 0, 0}},
                 {0.35f, {80, 0, 10}},
                 {0.7f, {88, 0, 25}},
                 {1.3f, {80, 0, -30}},
                 {1.9f, {70, 0, 40}},
                 {2.45f, {45, 0, -20}},
                 {2.7f, {20, 0, 35}},
                 {3.0f, {30, 0, 15}},
                 {3.5f, {0, 0, 0}}});
    // Sent at the key where the height first reaches `foot`; if that key's time changes, this one
    // must change with it.
    c.event(2.7f, "landed");
    return c;
}

Clip& turning(const std::string& name, float seconds) {
    bool fresh = false;
    Clip& c = keptClip(keyOf(name + "/turning", {seconds}), name, seconds, fresh, Clip::Wrap::Loop);
    if (!fresh) return c;
    // Steps of 120 degrees are less than half a turn, so the way round is never in doubt between
    // two keys. Even steps keep the speed constant, and 360 is the same pose as 0, so the loop
    // closes without a jump.
    c.euler("", {{0, vec3(0)},
                 {seconds / 3, vec3(0, 120, 0)},
                 {seconds * 2 / 3, vec3(0, 240, 0)},
                 {seconds, vec3(0, 360, 0)}});
    return c;
}

}  // namespace nl::art::works
