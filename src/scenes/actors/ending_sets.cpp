#include "scenes/actors/ending_sets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "art/geometry.h"
#include "art/people/body.h"
#include "art/people/clips.h"
#include "art/people/player_body.h"
#include "art/shapes.h"
#include "art/sound/ambience.h"
#include "art/surfaces.h"
#include "gameflow/open_air.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "scenes/house/plan.h"
#include "scenes/kit/room.h"
#include "shared/endings.h"
#include "shared/names.h"

namespace nl::scenes::endingsets {

namespace {

namespace people = art::people;
namespace plan = house::plan;
using namespace kit;

// ---- His way out, and the camera that watches him go --------------------------------------------

/// A way walked at an even pace, from `start` seconds after the escape.
struct Way {
    float start;
    float speed;
    std::vector<vec3> points;

    float length() const {
        float sum = 0;
        for (std::size_t i = 1; i < points.size(); ++i) sum += glm::length(points[i] - points[i - 1]);
        return sum;
    }
    float arrival() const { return start + length() / speed; }
    /// Where he is at that moment: at the start before it, at the end after it.
    vec3 at(float t) const {
        float left = std::max(0.0f, t - start) * speed;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const float leg = glm::length(points[i] - points[i - 1]);
            if (left <= leg) return glm::mix(points[i - 1], points[i], leg > 0 ? left / leg : 1);
            left -= leg;
        }
        return points.back();
    }
};

/// One moment of a camera's flight: where it stands, what it looks at, and how far its eye leans
/// from that towards the man walking away (0 not at all, 1 straight at him).
struct Frame {
    float t;
    vec3 eye, aim;
    float follow = 0;
};

constexpr float kSample = 0.1f;     // seconds between the keys of a made flight
constexpr float kChestHigh = 1.7f;  // where the camera looks on him, over his soles

Clip& kept(const std::string& name, float length, Clip::Wrap wrap, bool& fresh) {
    static std::map<std::string, std::unique_ptr<Clip>> clips;
    auto& clip = clips[name];
    fresh = !clip;
    if (fresh) clip = std::make_unique<Clip>(name, length, wrap);
    return *clip;
}

/// The camera's flight over the ending, eased from each moment to the next.
Clip& flight(const char* name, const std::vector<Frame>& frames, const Way& him) {
    bool fresh = false;
    Clip& clip = kept(name, kEndingLength, Clip::Wrap::ClampForever, fresh);
    if (!fresh) return clip;
    std::vector<std::pair<float, vec3>> places;
    std::vector<std::pair<float, quat>> turns;
    for (float t = 0; t <= kEndingLength + 1e-3f; t += kSample) {
        std::size_t i = 0;
        while (i + 1 < frames.size() && frames[i + 1].t <= t) ++i;
        const Frame& a = frames[i];
        const Frame& b = frames[std::min(i + 1, frames.size() - 1)];
        const float u = b.t > a.t ? glm::smoothstep(a.t, b.t, t) : 0;
        const vec3 eye = glm::mix(a.eye, b.eye, u);
        const vec3 aim = glm::mix(glm::mix(a.aim, b.aim, u), him.at(t) + vec3(0, kChestHigh, 0),
                                  glm::mix(a.follow, b.follow, u));
        places.push_back({t, eye});
        turns.push_back({t, lookRotation(aim - eye)});
    }
    clip.position("", std::move(places));
    clip.rotation("", std::move(turns));
    return clip;
}

/// The ending's eye and ears, over the player's own, flying as `frames` say from the moment the
/// set is shown.
Object& camera(World& w, Object& set, const char* name, const std::vector<Frame>& frames, const Way& him) {
    Object& eye = w.create(name, &set);
    eye.transform().setPose(frames.front().eye, lookRotation(frames.front().aim - frames.front().eye));
    auto& lens = eye.add<Camera>();
    lens.fieldOfView = 46;
    lens.nearClip = 0.05f;
    lens.farClip = 220;
    lens.clearColor = vec4(0.015f, 0.02f, 0.035f, 1);
    lens.depth = 20;
    eye.add<AudioListener>();
    auto& clips = eye.add<Animation>();
    clips.add(&flight(name, frames, him));
    clips.defaultClip = name;
    return eye;
}

/// His walk along the way, turning at each corner a little before he reaches it, gone from sight
/// when he arrives.
Clip& walkedWay(const std::string& name, const Way& way) {
    bool fresh = false;
    Clip& clip = kept(name, kEndingLength, Clip::Wrap::ClampForever, fresh);
    if (!fresh) return clip;
    std::vector<std::pair<float, vec3>> places{{0, way.points.front()}, {way.start, way.points.front()}};
    std::vector<std::pair<float, quat>> turns;
    constexpr float kTurn = 0.3f;  // seconds a turn at a corner takes
    float t = way.start;
    for (std::size_t i = 1; i < way.points.size(); ++i) {
        const vec3 leg = way.points[i] - way.points[i - 1];
        const quat facing = lookRotation(glm::normalize(vec3(leg.x, 0, leg.z)));
        const float legTime = glm::length(leg) / way.speed;
        if (turns.empty())
            turns.push_back({0, facing});
        else
            turns.push_back({t + std::min(kTurn, legTime * 0.5f), facing});
        t += legTime;
        turns.push_back({t - std::min(kTurn, legTime * 0.5f), facing});
        places.push_back({t, way.points[i]});
    }
    clip.position("", std::move(places));
    clip.rotation("", std::move(turns));
    clip.active(endings::Escapee, {{0, true}, {way.arrival(), false}});
    return clip;
}

/// The player, seen at last from outside: barefoot in his night clothes, walking away from the house.
void walkingAway(World& w, Object& parent, const std::string& name, const Way& way) {
    Object& path = w.create(endings::EscapeeWay, &parent);
    Object& man = w.create(endings::Escapee, &path);
    const people::Look& look = people::player();
    people::build(man, look);
    auto& legs = man.add<Animation>();
    legs.add(&people::clip(look, people::Move::Walk, "EscapeeWalk", {}));
    legs.defaultClip = "EscapeeWalk";
    legs.setSpeed("EscapeeWalk", look.walk.clipSpeedFor(way.speed));
    auto& along = path.add<Animation>();
    along.add(&walkedWay(name, way));
    along.defaultClip = name;
}

// ---- The night over every set ---------------------------------------------------------------------

/// The moon, cold, lighting the set from where it hangs in its sky.
void moonlight(World& w, Room& room, vec3 towardsTheMoon, float intensity) {
    Object& o = w.create("Moon", &room.object());
    o.transform().setRotation(lookRotation(-glm::normalize(towardsTheMoon), kUp));
    auto& light = o.add<Light>();
    light.type = Light::Type::Directional;
    light.color = vec3(0.5f, 0.6f, 0.88f);
    light.intensity = intensity;
    light.room = &room.component();
}

/// The moon's face: a disc turned to `from`, far off but short of where the open night's murk
/// would swallow it.
void moonFace(Room& room, vec3 centre, vec3 from, float radius) {
    art::Geometry& glow = room.surface(Surface::Moonlight);
    const vec4 saved = glow.tint;
    glow.tint = vec4(1.0f, 0.98f, 0.9f, 1);
    const vec3 toUs = glm::normalize(from - centre);
    const vec3 side = glm::normalize(glm::cross(kUp, toUs)), up = glm::cross(toUs, side);
    constexpr int kRim = 32;
    for (int i = 0; i < kRim; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kRim,
                    a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kRim;
        glow.triangle(centre, centre + (side * std::cos(a0) + up * std::sin(a0)) * radius,
                      centre + (side * std::cos(a1) + up * std::sin(a1)) * radius, toUs);
    }
    glow.tint = saved;
}

/// Stars over the set, as seen from `from`: a scatter of small cold points across the sky about
/// `towards` (a bearing in degrees, 0 north, 90 east), thinning towards the horizon's murk.
void stars(Room& room, vec3 from, float towards, unsigned seed) {
    art::Geometry& glow = room.surface(Surface::Moonlight);
    const vec4 saved = glow.tint;
    constexpr int kStars = 170;
    constexpr float kAway = 46;  // inside the open night's murk, so that they are not lost in it
    unsigned n = seed * 2654435761u + 1;
    const auto next = [&] {
        n = n * 1664525u + 1013904223u;
        return static_cast<float>(n >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kStars; ++i) {
        const float bearing = glm::radians(towards + (next() - 0.5f) * 170);
        const float rise = glm::radians(7 + 60 * next() * next());
        const vec3 dir{std::sin(bearing) * std::cos(rise), std::sin(rise),
                       std::cos(bearing) * std::cos(rise)};
        const vec3 at = from + dir * kAway;
        const vec3 side = glm::normalize(glm::cross(kUp, -dir)), up = glm::cross(-dir, side);
        const float r = 0.07f + 0.11f * next() * next();
        const float bright = 0.45f + 0.55f * next();
        glow.tint = vec4(bright, bright, bright * 1.05f, 1);
        glow.face(at - side * r - up * r, at + side * r - up * r, at + side * r + up * r,
                  at - side * r + up * r, -dir);
    }
    glow.tint = saved;
}

/// The night all round the set while it is up: air in the dead leaves, crickets, an owl far off.
void nightAir(World& w, Object& set) {
    Object& o = w.create("NightAir", &set);
    auto& source = o.add<AudioSource>();
    source.spatial = false;
    source.setClip(sounds::yardNight());
    source.loop = true;
    source.playOnEnable = true;
    source.setVolume(0.12f);
}

/// A warm lamp somebody left burning.
void lamp(World& w, Object& parent, vec3 at, float intensity, float range) {
    Object& o = w.create("Lamp", &parent);
    o.transform().setPosition(at);
    auto& light = o.add<Light>();
    light.color = vec3(1, 0.72f, 0.42f);
    light.intensity = intensity;
    light.range = range;
}

/// A lantern: an iron cage round a glowing chimney, with its light.
void lantern(World& w, Room& room, vec3 at, float intensity, float range) {
    art::Geometry& iron = room.surface(Surface::Rust);
    iron.block(at + vec3(-0.22f, 0.32f, -0.22f), at + vec3(0.22f, 0.4f, 0.22f));
    iron.block(at + vec3(-0.2f, -0.36f, -0.2f), at + vec3(0.2f, -0.3f, 0.2f));
    for (float x : {-0.18f, 0.18f})
        for (float z : {-0.18f, 0.18f})
            iron.block(at + vec3(x - 0.02f, -0.3f, z - 0.02f), at + vec3(x + 0.02f, 0.32f, z + 0.02f));
    room.surface(Surface::LampGlow).block(at + vec3(-0.13f, -0.26f, -0.13f), at + vec3(0.13f, 0.28f, 0.13f));
    lamp(w, room.object(), at, intensity, range);
}

/// A bare tree: a leaning trunk and a few limbs reaching out of it, black against the sky.
void bareTree(Room& room, vec3 foot, float height, unsigned seed) {
    art::Geometry& bark = room.surface(Surface::Beam);
    const vec4 saved = bark.tint;
    bark.tint = vec4(0.42f, 0.4f, 0.42f, 1);
    const float lean = static_cast<float>(seed % 7) - 3;
    const quat trunk = eulerToQuat(vec3(lean, 0, lean * 0.6f));
    bark.box(foot + trunk * vec3(0, height * 0.5f, 0), vec3(0.55f, height, 0.55f), trunk);
    for (int i = 0; i < 7; ++i) {
        const float f = 0.42f + 0.08f * static_cast<float>(i);
        const float yaw = static_cast<float>((seed * 97 + static_cast<unsigned>(i) * 137) % 360);
        const float up = 35 + static_cast<float>((seed + static_cast<unsigned>(i) * 31) % 30);
        const float reach = height * (0.45f - 0.035f * static_cast<float>(i));
        const quat limb = eulerToQuat(vec3(-up, yaw, 0));
        const vec3 from = foot + trunk * vec3(0, height * f, 0);
        bark.box(from + limb * vec3(0, 0, reach * 0.5f), vec3(0.22f, 0.22f, reach), limb);
        const quat twig = eulerToQuat(vec3(-up - 25, yaw + 35, 0));
        const vec3 tip = from + limb * vec3(0, 0, reach * 0.7f);
        bark.box(tip + twig * vec3(0, 0, reach * 0.25f), vec3(0.1f, 0.1f, reach * 0.5f), twig);
    }
    bark.tint = saved;
}

/// An overgrown hedge between two points on the ground: clumps of uneven height, each topped by
/// smaller tufts set askew, so that its top is ragged against the dark.
void hedge(Room& room, vec3 a, vec3 b, float height, float depth) {
    art::Geometry& leaves = room.surface(Surface::Cloth);
    const vec4 saved = leaves.tint;
    const vec3 along = b - a;
    const float length = glm::length(along);
    const int clumps = std::max(1, static_cast<int>(length / 1.2f));
    const float each = length / static_cast<float>(clumps);
    const quat straight = lookRotation(along);
    for (int i = 0; i < clumps; ++i) {
        const float f = (static_cast<float>(i) + 0.5f) / static_cast<float>(clumps);
        const float h = height * (0.78f + 0.32f * static_cast<float>((i * 7) % 5) / 4);
        const float d = depth * (0.85f + 0.3f * static_cast<float>((i * 3) % 4) / 3);
        leaves.tint = vec4(0.13f, 0.17f + 0.03f * static_cast<float>(i % 3), 0.12f, 1);
        const vec3 c = a + along * f;
        leaves.box(c + vec3(0, h * 0.42f, 0), vec3(d, h * 0.84f, each * 1.2f), straight);
        for (int k = 0; k < 2; ++k) {
            const float tilt = static_cast<float>((i * 13 + k * 29) % 40) - 20;
            const quat askew = straight * eulerToQuat(vec3(tilt * 0.5f, tilt, tilt * 0.7f));
            const float size = (0.45f + 0.12f * static_cast<float>((i + k) % 3)) * d;
            const vec3 at = c + straight * vec3(0, 0, (static_cast<float>(k) - 0.5f) * each * 0.6f);
            leaves.box(at + vec3(0, h * 0.84f + size * 0.1f, 0), vec3(size, size * 0.8f, size), askew);
        }
    }
    leaves.tint = saved;
}

// ---- A wall of the house seen from outside --------------------------------------------------------

/// A hole in a wall, in the wall's terms: along it from its left end as one faces it, and up from its
/// foot.
struct Hole {
    float left, right, bottom, top;
    enum Kind { Window, LitWindow, Door } kind = Window;
};

/// A face of the house from outside: brick with its holes cut, stone lintels and sills, sashes
/// with their glazing bars set back in the brick, lamplight behind some of them with the curtains
/// half drawn, and the dark behind the rest.
struct Face {
    vec3 origin;  // its left foot, on the outer face
    vec3 along;   // to the right as one faces it
    vec3 out;     // from the wall towards whoever looks at it
    float width, height, depth;
};

void wallWithHoles(Room& room, const Face& f, const std::vector<Hole>& holes) {
    art::Geometry& brick = room.surface(Surface::Brick);
    const quat turn = lookRotation(f.out);
    auto box = [&](art::Geometry& g, float l, float r, float b, float t, float out, float in) {
        const vec3 c =
            f.origin + f.along * ((l + r) * 0.5f) + kUp * ((b + t) * 0.5f) + f.out * ((out - in) * 0.5f);
        g.box(c, vec3(r - l, t - b, out + in), turn);
    };
    std::vector<float> cuts{0, f.width};
    for (const Hole& h : holes) cuts.insert(cuts.end(), {h.left, h.right});
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float a = cuts[i], b = cuts[i + 1], mid = (a + b) * 0.5f;
        std::vector<std::pair<float, float>> gaps;
        for (const Hole& h : holes)
            if (h.left < mid && h.right > mid) gaps.push_back({h.bottom, h.top});
        std::sort(gaps.begin(), gaps.end());
        float y = 0;
        for (auto [g0, g1] : gaps) {
            if (g0 > y) box(brick, a, b, y, g0, 0, f.depth);
            y = std::max(y, g1);
        }
        if (f.height > y) box(brick, a, b, y, f.height, 0, f.depth);
    }
    art::Geometry& stone = room.surface(Surface::Stone);
    art::Geometry& trim = room.surface(Surface::Trim);
    for (const Hole& h : holes) {
        // A stone lintel over each, a little wider than the hole.
        box(stone, h.left - 0.25f, h.right + 0.25f, h.top, h.top + 0.42f, 0.06f, 0.05f);
        const vec3 faceAt = f.origin;
        if (h.kind == Hole::Door) {
            art::casing(trim, faceAt, f.along, f.out, h.left, h.right, h.bottom, h.top, 0.24f, 0.08f);
            continue;
        }
        const bool lit = h.kind == Hole::LitWindow;
        art::window(trim, room.surface(lit ? Surface::LampGlow : Surface::Pane), faceAt, f.along, f.out,
                    h.left, h.right, h.bottom, h.top, f.depth);
        // Behind the glass of a dark one, the dark of the room; behind a lit one, its curtains.
        const float behind = f.depth * 0.6f + 0.02f;
        if (lit && h.top - h.bottom > 1.2f) {
            art::Geometry& cloth = room.surface(Surface::Cloth);
            const vec4 saved = cloth.tint;
            cloth.tint = vec4(0.55f, 0.22f, 0.16f, 1);
            const float w = (h.right - h.left) * 0.24f;
            box(cloth, h.left, h.left + w, h.bottom + 0.05f, h.top, -behind + 0.01f, behind + 0.04f);
            box(cloth, h.right - w * 0.7f, h.right, h.bottom + 0.05f, h.top, -behind + 0.01f, behind + 0.04f);
            cloth.tint = saved;
        } else if (!lit) {
            box(room.surface(Surface::Void), h.left, h.right, h.bottom, h.top, -behind - 0.005f,
                behind + 0.3f);
        }
    }
}

/// String courses of stone between the storeys and a heavy cornice under the eaves.
void courses(Room& room, const Face& f, std::initializer_list<float> heights) {
    art::Geometry& stone = room.surface(Surface::Stone);
    const quat turn = lookRotation(f.out);
    for (float y : heights) {
        const vec3 c = f.origin + f.along * (f.width * 0.5f) + kUp * y + f.out * 0.08f;
        stone.box(c, vec3(f.width + 0.3f, 0.28f, 0.16f), turn);
    }
    art::Geometry& trim = room.surface(Surface::Trim);
    const vec3 eaves = f.origin + f.along * (f.width * 0.5f) + kUp * (f.height - 0.25f) + f.out * 0.25f;
    trim.box(eaves, vec3(f.width + 0.8f, 0.5f, 0.5f), turn);
}

/// The roof over a face: slates going up and back from the eaves to the ridge, and chimney stacks.
void roofOver(Room& room, const Face& f, float rise, float run, std::initializer_list<float> stacks) {
    art::Geometry& slate = room.surface(Surface::Lead);
    const vec4 saved = slate.tint;
    slate.tint = vec4(0.34f, 0.36f, 0.42f, 1);
    const float slope = glm::degrees(std::atan2(rise, run));
    const float length = std::sqrt(rise * rise + run * run);
    const quat face = lookRotation(f.out) * eulerToQuat(vec3(slope, 0, 0));
    const vec3 eaves = f.origin + f.along * (f.width * 0.5f) + kUp * f.height + f.out * 0.5f;
    const vec3 ridge = eaves - f.out * (run + 0.5f) + kUp * rise;
    slate.box((eaves + ridge) * 0.5f, vec3(f.width + 1.2f, 0.2f, length + 0.6f), face);
    slate.tint = saved;
    art::Geometry& brick = room.surface(Surface::Brick);
    for (float at : stacks) {
        const vec3 foot =
            f.origin + f.along * at + kUp * (f.height + rise * 0.6f) - f.out * (run * 0.6f + 0.5f);
        brick.block(foot + vec3(-0.9f, 0, -0.9f), foot + vec3(0.9f, rise * 0.4f + 3.2f, 0.9f));
        room.surface(Surface::Stone)
            .block(foot + vec3(-1.05f, rise * 0.4f + 3.2f, -1.05f),
                   foot + vec3(1.05f, rise * 0.4f + 3.5f, 1.05f));
        art::Geometry& pots = room.surface(Surface::Rust);
        for (float x : {-0.4f, 0.4f})
            pots.block(foot + vec3(x - 0.2f, rise * 0.4f + 3.5f, -0.2f),
                       foot + vec3(x + 0.2f, rise * 0.4f + 4.2f, 0.2f));
    }
}

// ---- The front steps and the drive ----------------------------------------------------------------

// The front of the house from the drive: the door in the middle of the ground floor, three storeys of
// sashes, a few of them lit, then the eaves and the slates.
void frontOfTheHouse(Room& room) {
    const float x0 = -28.5f, x1 = 28.5f;
    const Face f{{x0, -0.6f, -20.62f}, {1, 0, 0}, {0, 0, -1}, x1 - x0, 18.6f, 0.46f};
    const float door = plan::kFrontDoor.x - x0, half = plan::kFrontDoor.width / 2;
    std::vector<Hole> holes{{door - half, door + half, 0.6f, 0.6f + plan::kDoorHeight, Hole::Door}};
    // The fanlight over the door, lit by the hall's lamp.
    holes.push_back({door - half + 0.1f, door + half - 0.1f, 5.55f, 6.1f, Hole::LitWindow});
    struct Sash {
        float x;
        int storey;
        bool lit;
    };
    constexpr Sash sashes[] = {{-22, 0, false}, {-15, 0, true},  {-8, 0, false},  {-2.2f, 0, false},
                               {6.2f, 0, true}, {13, 0, false},  {20, 0, false},  {-22, 1, false},
                               {-15, 1, false}, {-8, 1, true},   {2, 1, false},   {13, 1, false},
                               {20, 1, true},   {-22, 2, false}, {-15, 2, false}, {-8, 2, false},
                               {2, 2, true},    {13, 2, false},  {20, 2, false}};
    for (const Sash& s : sashes) {
        const float sill = 0.6f + 1.8f + 6.0f * static_cast<float>(s.storey);
        holes.push_back(
            {s.x - x0 - 0.9f, s.x - x0 + 0.9f, sill, sill + 2.6f, s.lit ? Hole::LitWindow : Hole::Window});
    }
    wallWithHoles(room, f, holes);
    courses(room, f, {0.6f, 6.6f, 12.6f});
    roofOver(room, f, 8, 11, {7, 49});
    // A plinth of stone along its foot.
    room.surface(Surface::Stone).block({x0, -0.6f, -20.78f}, {x1, 0.1f, -20.3f});
}

/// The porch over the door: a lead roof on two posts, and the lantern under it.
void porch(World& w, Room& room) {
    const float x = plan::kFrontDoor.x;
    art::Geometry& trim = room.surface(Surface::Trim);
    room.surface(Surface::Lead).box({x, 5.95f, -22.0f}, {5.4f, 0.2f, 3.2f}, eulerToQuat(vec3(-8, 0, 0)));
    trim.block({x - 2.75f, 5.45f, -23.5f}, {x + 2.75f, 5.75f, -23.3f});
    for (float side : {-2.4f, 2.4f}) {
        trim.block({x + side - 0.14f, 0, -23.45f}, {x + side + 0.14f, 5.5f, -23.15f});
        trim.block({x + side - 0.22f, 0, -23.52f}, {x + side + 0.22f, 0.3f, -23.08f});
    }
    lantern(w, room, {x, 4.95f, -22.3f}, 3.2f, 11);
}

/// The drive from the steps to the gate, the hedges either side, the wall along the lane with the
/// gate standing open in it, and the trees over it all.
void drive(Room& room) {
    const float x = plan::kFrontDoor.x;
    // Three stone steps down from the door to the drive.
    for (int i = 0; i < 3; ++i) {
        const float front = -21.2f - 0.9f * static_cast<float>(i), rise = 0.6f - 0.2f * static_cast<float>(i);
        const float wide = 3.4f + 0.3f * static_cast<float>(i);
        room.surface(Surface::Stone).block({x - wide, -0.6f, front}, {x + wide, -0.6f + rise, -20.4f});
    }
    // The gravel of the drive, and the rough grass either side of it.
    art::Geometry& gravel = room.surface(Surface::Gravel);
    gravel.block({x - 3.2f, -0.64f, -60}, {x + 3.2f, -0.58f, -23.9f});
    for (float side : {-1.0f, 1.0f}) {
        art::Geometry& verge = room.surface(Surface::Gravel);
        const vec4 saved = verge.tint;
        verge.tint = vec4(0.32f, 0.36f, 0.3f, 1);
        const float a = side < 0 ? -30.0f : x + 3.2f, b = side < 0 ? x - 3.2f : 32.0f;
        verge.block({a, -0.66f, -60}, {b, -0.61f, -20.5f});
        verge.tint = saved;
    }
    hedge(room, {x - 5.2f, -0.6f, -41.5f}, {x - 5.2f, -0.6f, -25.5f}, 2.4f, 1.6f);
    hedge(room, {x + 5.2f, -0.6f, -41.5f}, {x + 5.2f, -0.6f, -25.5f}, 2.4f, 1.6f);
    // The wall along the lane, and its gateposts with stone balls on them.
    art::Geometry& stone = room.surface(Surface::Stone);
    stone.block({-30, -0.6f, -42.8f}, {x - 3.9f, 1.0f, -42.2f});
    stone.block({x + 3.9f, -0.6f, -42.8f}, {32, 1.0f, -42.2f});
    for (float side : {-3.5f, 3.5f}) {
        room.surface(Surface::Brick)
            .block({x + side - 0.45f, -0.6f, -42.95f}, {x + side + 0.45f, 2.4f, -42.05f});
        stone.block({x + side - 0.55f, 2.4f, -43.05f}, {x + side + 0.55f, 2.6f, -41.95f});
        stone.box({x + side, 2.9f, -42.5f}, vec3(0.5f), eulerToQuat(vec3(0, 45, 0)));
    }
    // The gate hangs open off the right-hand post, into the drive.
    art::Geometry& iron = room.surface(Surface::Rust);
    const vec3 hinge{x + 3.0f, -0.4f, -42.5f};
    const quat swung = eulerToQuat(vec3(0, -70, 0));
    for (int i = 0; i < 9; ++i)
        iron.box(hinge + swung * vec3(-0.35f * static_cast<float>(i) - 0.1f, 1.0f, 0), {0.05f, 2.0f, 0.05f},
                 swung);
    for (float y : {0.1f, 1.9f}) iron.box(hinge + swung * vec3(-1.5f, y, 0), {3.1f, 0.08f, 0.08f}, swung);
    bareTree(room, {x - 10, -0.6f, -37}, 11, 3);
    bareTree(room, {x + 11, -0.6f, -30}, 13, 5);
    bareTree(room, {x - 16, -0.6f, -49}, 12, 9);
}

Set frontSet(World& w) {
    Object& set = w.create(endings::EntreEnding);
    set.add<OpenAir>();
    nightAir(w, set);
    Room room(w, "FrontSteps", {-32, -0.6f, -62}, {34, 34, -20.2f}, &set);
    for (Side side : {north, south, east, west}) room.wall(side).none();

    frontOfTheHouse(room);
    porch(w, room);
    drive(room);
    // The moon is low behind whoever looks at the house: its light falls full on the front.
    moonlight(w, room, {0.45f, 0.38f, -0.8f}, 0.75f);
    stars(room, {plan::kFrontDoor.x, 5, -54}, 0, 1);
    lamp(w, room.object(), {plan::kFrontDoor.x, 2.6f, -18.5f}, 2.4f, 7);  // the hall's light through the door

    // He comes down the steps and walks down the drive, out at the gate and on into the dark past
    // the camera, which goes backwards down the drive ahead of him: he comes towards it, and over his
    // shoulder the lit doorway where the brothers turn on each other stays in the picture.
    const float x = plan::kFrontDoor.x;
    const Way him{2.6f,
                  1.7f,
                  {{x - 0.9f, -0.6f, -23.4f},
                   {x - 1.1f, -0.6f, -33},
                   {x - 0.6f, -0.6f, -42.5f},
                   {x - 1.6f, -0.6f, -61}}};
    walkingAway(w, room.object(), "EscapeeFront", him);
    // Through the gateway the camera keeps left of the gate that hangs open into the drive.
    const std::vector<Frame> frames{{0, {x + 1.8f, 1.3f, -30.5f}, {x - 0.2f, 2.3f, -21.2f}},
                                    {3, {x + 1.8f, 1.3f, -30.5f}, {x - 0.2f, 2.3f, -21.2f}},
                                    {6.5f, {x + 1.6f, 1.45f, -37}, {x, 2.0f, -21.5f}, 0.5f},
                                    {12, {x + 0.6f, 1.5f, -46}, {x, 2.2f, -22}, 0.65f},
                                    {16, {x + 0.9f, 1.6f, -52.5f}, {x, 2.6f, -22}, 0.6f},
                                    {19, {x + 1.1f, 1.8f, -56.5f}, {x, 3.2f, -22}, 0.5f},
                                    {25, {x + 1.3f, 2.4f, -59.5f}, {x, 4.5f, -21}, 0.3f}};
    Object& eye = camera(w, set, endings::CameraEntrance, frames, him);
    room.build();
    if (Object* hall = w.findAny("Hall"); hall && hall->get<nl::Room>()) {
        room.component().neighbours.push_back(hall->get<nl::Room>());
        hall->get<nl::Room>()->neighbours.push_back(&room.component());
    }
    set.setActive(false);
    return {&set, &eye};
}

// ---- The cellar's tunnel mouth and the area steps -------------------------------------------------

/// The brick arch the cellar door opens under, deep as a short tunnel, with the ground over it.
void tunnelMouth(Room& room, float mouthX, float doorX, float z, float springing) {
    art::Geometry& brick = room.surface(Surface::Brick);
    const float radius = 1.55f, deep = doorX - mouthX;
    constexpr int kStones = 13;
    for (int i = 0; i < kStones; ++i) {
        const float a = glm::pi<float>() * (static_cast<float>(i) + 0.5f) / kStones;
        const vec3 c{mouthX + deep * 0.5f, springing + std::sin(a) * (radius + 0.25f),
                     z + std::cos(a) * (radius + 0.25f)};
        brick.box(c, {deep, 0.5f, 0.42f}, eulerToQuat(vec3(glm::degrees(a) - 90, 0, 0)));
    }
    // The face of the arch: stone voussoirs round the mouth.
    art::Geometry& stone = room.surface(Surface::Stone);
    for (int i = 0; i < kStones; ++i) {
        const float a = glm::pi<float>() * (static_cast<float>(i) + 0.5f) / kStones;
        const vec3 c{mouthX - 0.05f, springing + std::sin(a) * (radius + 0.35f),
                     z + std::cos(a) * (radius + 0.35f)};
        stone.box(c, {0.3f, 0.62f, 0.36f}, eulerToQuat(vec3(glm::degrees(a) - 90, 0, 0)));
    }
    // The tunnel's sides under the vault, the ground over it, and the brick facing round the arch,
    // laid in upright strips that stop where the arch's outline cuts them.
    const float floorY = springing - 3.1f;
    for (float s : {-1.0f, 1.0f})
        brick.block({mouthX, floorY, std::min(z + s * 1.6f, z + s * 2.05f)},
                    {doorX, springing, std::max(z + s * 1.6f, z + s * 2.05f)});
    const float crown = springing + radius + 0.5f;
    brick.block({mouthX, crown, z - 2.6f}, {doorX, -0.2f, z + 2.6f});
    const float outer = radius + 0.7f;
    constexpr float kStrip = 0.2f;
    for (float dz = -2.6f; dz < 2.6f - 1e-3f; dz += kStrip) {
        const float mid = std::abs(dz + kStrip * 0.5f);
        const float from = mid < outer ? springing + std::sqrt(outer * outer - mid * mid) : floorY;
        brick.block({mouthX - 0.15f, from, z + dz}, {mouthX + 0.1f, -0.2f, z + dz + kStrip});
        if (mid >= 1.6f && from > springing)
            brick.block({mouthX - 0.15f, floorY, z + dz}, {mouthX + 0.1f, springing, z + dz + kStrip});
    }
}

/// The side of the house over the area: a brick face up to the eaves, with its windows.
void sideOfTheHouse(Room& room) {
    const float z0 = -20.5f, z1 = 24.5f;
    const Face f{{-28.62f, 0, z1}, {0, 0, -1}, {-1, 0, 0}, z1 - z0, 18, 0.46f};
    std::vector<Hole> holes;
    struct Sash {
        float z;
        int storey;
        bool lit;
    };
    constexpr Sash sashes[] = {{18, 0, false}, {8, 0, true},  {-2, 0, false}, {-12, 0, false},
                               {18, 1, false}, {8, 1, false}, {-2, 1, true},  {-12, 1, false},
                               {18, 2, true},  {8, 2, false}, {-2, 2, false}, {-12, 2, false}};
    for (const Sash& s : sashes) {
        const float sill = 1.8f + 6.0f * static_cast<float>(s.storey);
        const float along = z1 - s.z;
        holes.push_back(
            {along - 0.9f, along + 0.9f, sill, sill + 2.6f, s.lit ? Hole::LitWindow : Hole::Window});
    }
    wallWithHoles(room, f, holes);
    courses(room, f, {6, 12});
    roofOver(room, f, 7, 9, {10});
}

Set cellarSet(World& w) {
    Object& set = w.create(endings::CellarEnding);
    set.add<OpenAir>();
    nightAir(w, set);
    const float y = plan::kCellarY;
    Room room(w, "AreaSteps", {-76, y, -6}, {-28.2f, 30, 34}, &set);
    for (Side side : {north, south, east, west}) room.wall(side).none();
    // The area: a brick well outside the cellar door, steps climbing west out of it to the lawn.
    const float doorZ = plan::kCellarDoor.z, doorX = -28.2f, mouthX = -31.0f;
    const float foot = mouthX - 0.4f, top = foot - 10.0f;
    room.surface(Surface::Stone).block({foot, y - 0.05f, doorZ - 1.6f}, {doorX, y, doorZ + 1.6f});
    art::Flight steps;
    steps.foot = vec3(foot, y, doorZ);
    steps.forward = vec3(-1, 0, 0);
    steps.width = 3;
    steps.rise = -y;
    steps.run = foot - top;
    steps.steps = 20;
    art::flight(steps, room.surface(Surface::Stone), room.surface(Surface::Stone));
    tunnelMouth(room, mouthX, doorX, doorZ, y + 3.1f);
    // The area's walls either side of the steps, to a kerb over the lawn.
    art::Geometry& brick = room.surface(Surface::Brick);
    for (float s : {-1.0f, 1.0f}) {
        const float inner = doorZ + s * 1.55f, outer = doorZ + s * 2.05f;
        brick.block({top, y, std::min(inner, outer)}, {mouthX, 0.5f, std::max(inner, outer)});
        room.surface(Surface::Stone)
            .block({top - 0.1f, 0.5f, std::min(inner, outer) - 0.08f},
                   {mouthX, 0.68f, std::max(inner, outer) + 0.08f});
    }
    // The lawn, long and rough, round the area and out to the garden wall.
    art::Geometry& grass = room.surface(Surface::Gravel);
    const vec4 saved = grass.tint;
    grass.tint = vec4(0.4f, 0.48f, 0.36f, 1);
    grass.block({-76, -0.2f, -6}, {top, 0, 34});
    grass.block({top, -0.2f, doorZ + 2.05f}, {doorX, 0, 34});
    grass.block({top, -0.2f, -6}, {doorX, 0, doorZ - 2.05f});
    grass.tint = saved;
    // The garden wall, with a doorway in it to the lane, and the trees along it.
    art::Geometry& stone = room.surface(Surface::Stone);
    const float wallX = -64, gateZ = 17;
    stone.block({wallX - 0.3f, 0, -6}, {wallX + 0.3f, 2.2f, gateZ - 1.3f});
    stone.block({wallX - 0.3f, 0, gateZ + 1.3f}, {wallX + 0.3f, 2.2f, 34});
    stone.block({wallX - 0.4f, 2.2f, -6}, {wallX + 0.4f, 2.4f, gateZ - 1.3f});
    stone.block({wallX - 0.4f, 2.2f, gateZ + 1.3f}, {wallX + 0.4f, 2.4f, 34});
    bareTree(room, {-56, 0, 6}, 12, 4);
    bareTree(room, {-60, 0, 27}, 10, 8);
    bareTree(room, {-47, 0, 30}, 13, 2);
    hedge(room, {-63, 0, 22}, {-63, 0, 33}, 2.6f, 1.8f);
    sideOfTheHouse(room);

    lantern(w, room, {-29.6f, y + 4.9f, doorZ + 1.95f}, 2.6f, 9);  // by the door
    lamp(w, room.object(), {-27.2f, y + 2.6f, doorZ}, 2.0f, 5);    // the cellar's own, through the door
    moonlight(w, room, {-0.85f, 0.35f, -0.3f}, 1.15f);
    moonFace(room, {-89.8f, 7.4f, 5.6f}, {-47, 3, 19}, 2.2f);
    stars(room, {-47, 3, 16}, -90, 2);

    // Out of the tunnel, up the area steps and across the lawn to the gate in the garden wall.
    const Way him{0.6f,
                  1.9f,
                  {{-30.2f, y, doorZ},
                   {foot, y, doorZ},
                   // Clear of the area's walls before he turns for the gate.
                   {top - 1.4f, 0, doorZ},
                   {-44.5f, 0, doorZ + 1.8f},
                   {wallX + 1, 0, gateZ},
                   {wallX - 6, 0, gateZ + 0.5f}}};
    walkingAway(w, room.object(), "EscapeeCellar", him);
    // From the lawn at the top of the steps, looking down at the brothers in the tunnel mouth as he
    // climbs; then alongside him across the lawn, a few paces off, to the gate.
    const std::vector<Frame> frames{{0, {-43.8f, 2.4f, 12.4f}, {-31, -3.8f, doorZ}},
                                    {3, {-43.8f, 2.4f, 12.4f}, {-31, -3.8f, doorZ}},
                                    {7.5f, {-44.6f, 2.3f, 11.6f}, {-36, -1.5f, doorZ}, 0.5f},
                                    {12, {-48.5f, 2.1f, 10.8f}, {-56, 1.5f, 16}, 0.8f},
                                    {17, {-54.5f, 2.2f, 11.4f}, {-62, 1.5f, 17}, 0.85f},
                                    {25, {-57, 3.0f, 12}, {-64, 2.0f, 17}, 0.6f}};
    Object& eye = camera(w, set, endings::CameraCellar, frames, him);
    room.build();
    if (Object* cellar = w.findAny("CoalCellar"); cellar && cellar->get<nl::Room>()) {
        room.component().neighbours.push_back(cellar->get<nl::Room>());
        cellar->get<nl::Room>()->neighbours.push_back(&room.component());
    }
    set.setActive(false);
    return {&set, &eye};
}

// ---- The roof ---------------------------------------------------------------------------------------

Set roofSet(World& w) {
    Object& set = w.create(endings::RoofEnding);
    set.add<OpenAir>();
    const float y = plan::kFloor4Y;
    // Across a gap from the walk's west end, the coach house's flat roof, a little lower, with a
    // scaffold plank laid over from the parapet.
    Room room(w, "CoachHouseRoof", {-48, 0, 13}, {-28.3f, y + 8, 31}, &set);
    for (Side side : {north, south, east, west}) room.wall(side).none();
    const float roofY = y + 0.4f, edge = -30.6f;
    room.surface(Surface::Brick).block({-47, 0, 14}, {edge, roofY - 0.3f, 30});
    room.surface(Surface::Lead).block({-47.3f, roofY - 0.3f, 13.7f}, {edge + 0.3f, roofY, 30.3f});
    art::Geometry& stone = room.surface(Surface::Stone);
    stone.block({-47.3f, roofY, 30.0f}, {edge + 0.3f, roofY + 0.6f, 30.3f});
    stone.block({-47.3f, roofY, 13.7f}, {edge + 0.3f, roofY + 0.6f, 14.0f});
    room.surface(Surface::Brick).block({-42, roofY, 25}, {-40.4f, roofY + 3.6f, 26.4f});
    stone.block({-42.15f, roofY + 3.6f, 24.85f}, {-40.25f, roofY + 3.85f, 26.55f});
    // A skylight's low box on the lead, and the dark windows down the coach house's yard side.
    room.surface(Surface::Trim).block({-37, roofY, 17}, {-34.5f, roofY + 0.7f, 19.5f});
    room.surface(Surface::Pane).block({-36.8f, roofY + 0.7f, 17.2f}, {-34.7f, roofY + 0.72f, 19.3f});
    const Face yardSide{{edge, 0, 30.05f}, {-1, 0, 0}, {0, 0, 1}, edge + 47, roofY - 0.3f, 0.04f};
    std::vector<Hole> holes;
    for (float x : {3.0f, 8.5f, 14.0f})
        for (float sill : {2.0f, 8.0f, 14.0f})
            holes.push_back({x - 0.8f, x + 0.8f, sill, sill + 2.3f, Hole::Window});
    for (const Hole& h : holes) {
        art::window(room.surface(Surface::Trim), room.surface(Surface::Pane), yardSide.origin, yardSide.along,
                    yardSide.out, h.left, h.right, h.bottom, h.top, yardSide.depth);
    }
    // A crate by the parapet to climb on, and the plank over the gap.
    art::Geometry& wood = room.surface(Surface::Wood);
    wood.block({-27.85f, y, 21.0f}, {-26.9f, y + 0.9f, 22.1f});
    art::planks(wood, {-27.9f, y + 1.86f, 21.6f}, {edge - 0.8f, roofY + 0.02f, 21.6f}, 0.36f, 2, 7);
    moonlight(w, room, {-0.8f, 0.35f, -0.2f}, 0.85f);
    moonFace(room, {-56, 27, 24}, {-20, 23, 33}, 2.2f);
    stars(room, {-20, 23, 33}, -110, 3);

    // He has slipped past them to the walk's end: up on the crate, over the parapet, down the plank
    // and away across the coach house's roof, slowly, unsure of his feet so high up in the wind.
    const Way him{1.8f,
                  1.5f,
                  {{-23.2f, y, 21.2f},
                   {-26.3f, y, 21.5f},
                   {-27.3f, y + 0.9f, 21.55f},
                   {-28.0f, y + 1.82f, 21.6f},
                   {edge - 0.8f, roofY, 21.6f},
                   {-38, roofY, 22.6f},
                   {-45.5f, roofY, 23.4f}}};
    walkingAway(w, set, "EscapeeRoof", him);
    // From the walk's east end by the house wall, the brothers close and him beyond them going over
    // the parapet; once the baton has dropped Bob the camera goes out over the gap after him and
    // along the coach house's roof on the far side of him from its chimney, a few paces off.
    const std::vector<Frame> frames{{0, {-14.8f, y + 2.8f, 20.8f}, {-22.0f, y + 1.4f, 22.6f}},
                                    {3, {-14.8f, y + 2.8f, 20.8f}, {-22.0f, y + 1.4f, 22.6f}},
                                    {9.5f, {-15.2f, y + 2.9f, 20.9f}, {-22.5f, y + 1.4f, 22.4f}, 0.3f},
                                    {13, {-31.0f, y + 2.8f, 20.6f}, {-37, y + 1.3f, 22.6f}, 0.8f},
                                    {16.5f, {-37.5f, y + 2.5f, 20.6f}, {-44, y + 1.3f, 23}, 0.85f},
                                    {25, {-40.0f, y + 2.8f, 20.2f}, {-46, y + 1.5f, 23.4f}, 0.6f}};
    Object& eye = camera(w, set, endings::CameraRoof, frames, him);
    room.build();
    set.setActive(false);
    return {&set, &eye};
}

}  // namespace

Set front(World& w) {
    return frontSet(w);
}
Set cellar(World& w) {
    return cellarSet(w);
}
Set roof(World& w) {
    return roofSet(w);
}

}  // namespace nl::scenes::endingsets
