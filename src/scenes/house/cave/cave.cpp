// Under the yard: behind the tunnel room's bricked-up doorway, steps cut in the rock go down a
// narrow tunnel to a cave of fallen stone. Somebody kept a lantern down here, and a lever and a
// socket for a cog in the rock face. In the north-east corner a trap of planks shuts a den off from
// the cave, and something lives in it. Among the rocks of the north-west corner there is room to hide.

#include <cmath>

#include "art/cellar_doors.h"
#include "art/doors.h"
#include "art/noise.h"
#include "scenes/house/cellar/cellar.h"
#include "scenes/house/upstairs.h"
#include "scenes/kit/zones.h"
#include "shared/doors.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

namespace {

constexpr float kHigh = plan::kCaveTop - plan::kCaveY;
// Where the rock meets the floor and the roof, the earth has filled the joint.
constexpr vec3 kEarth{0.22f, 0.18f, 0.15f};

// Nobody wired the cave: whoever works down here brings a lantern and leaves it burning, hung on a
// post driven into the floor. `at` is the post's foot.
Lamp lantern(Room& room, vec3 at, float post = 1.6f) {
    if (post > 0) {
        art::Geometry& timber = room.surface(Surface::Beam);
        art::beam(timber, room.world(at), room.world(at + vec3(0, post + 0.15f, 0)), 0.12f, 0.12f);
        art::beam(timber, room.world(at + vec3(0, post + 0.1f, 0)),
                  room.world(at + vec3(0.35f, post + 0.1f, 0)), 0.07f, 0.07f);
    }
    Lamp l = tableLamp(at + vec3(post > 0 ? 0.3f : 0, post > 0 ? post - 0.35f : 0, 0));
    l.intensity = 2.2f;
    l.range = 13;
    return l;
}

// Rock faces over the plain walls: tumbled blocks from the floor to the roof along a wall between two
// room points, solid where a body could walk into them.
void rockFace(Room& room, vec3 a, vec3 b, float high, unsigned seed) {
    const int count = static_cast<int>(glm::length(b - a) / 1.1f) + 1;
    rocks(room, a + vec3(0, 0.3f, 0), b + vec3(0, 2.0f, 0), count, seed, 1.5f);
    rocks(room, a + vec3(0, 2.6f, 0), b + vec3(0, high - 0.4f, 0), count, seed + 1, 1.8f, false);
}

// Steps cut in the rock: the flight's steps to look at and a ramp to walk on, as the kit makes them,
// but in stone.
void rockSteps(Room& room, const art::Flight& local) {
    art::Flight f = local;
    f.foot = room.world(local.foot);
    art::flight(f, room.surface(Surface::Rock), room.surface(Surface::Rock));
    const vec3 fwd = glm::normalize(vec3(f.forward.x, 0, f.forward.z));
    const vec3 slope = fwd * f.run + vec3(0, f.rise, 0);
    const vec3 dir = glm::normalize(slope);
    const quat rot = lookRotation(dir, kUp);
    constexpr float thick = 0.4f, reach = 0.6f;
    const float length = glm::length(slope) + reach;
    room.collider("Steps", f.foot + dir * (length * 0.5f - reach) - rot * kUp * (thick * 0.5f),
                  vec3(f.width, thick, length), rot, tags::Floor);
    // The rock under the steps, seen from the cave.
    room.surface(Surface::Rock)
        .box(f.foot + slope * 0.5f - rot * kUp * 0.6f, {f.width, 0.5f, glm::length(slope)}, rot);
}

void tunnel(World& w, Depths& d) {
    const plan::Rect r = plan::kTunnel;
    Room room(w, "Tunnel", low(r, plan::kCaveY), {r.x1 - kHalfWall, plan::kCaveTop, r.z1});
    room.walls(Finish::Brick);                         // no skirting: dressed in rock once built
    tint(room, Surface::Brick, {0.7f, 0.64f, 0.58f});  // raw rock, once the shell is dressed in it
    tint(room, Surface::Trim, kEarth);
    tint(room, Surface::Rock, {0.55f, 0.5f, 0.44f});
    room.wall(north).none();  // it opens into the cave
    const vec3 o = room.origin(), size = room.size();
    const plan::Door b = plan::kBrickWall;
    const float top = plan::kTunnelTop.y - plan::kCaveY;
    room.wall(south).door(along(room, south, b.x, b.z), b.width, kHigh - top - 0.1f, top);

    const vec3 foot = vec3(plan::kTunnelFoot.x, plan::kTunnelFoot.y, plan::kTunnelFoot.z) - o;
    rockSteps(room, {.foot = foot,
                     .forward = {0, 0, -1},
                     .width = size.x,
                     .rise = plan::kTunnelTop.y - plan::kTunnelFoot.y,
                     .run = plan::kTunnelFoot.z - plan::kTunnelTop.z,
                     .steps = 12});
    room.ceiling(Surface::Rock);
    // Props of old timber hold the roof up.
    art::Geometry& timber = room.surface(Surface::Beam);
    for (float z : {2.5f, 5.5f}) {
        const float y = top * (1 - z / foot.z);
        for (float x : {0.15f, size.x - 0.15f})
            art::beam(timber, room.world({x, y, z}), room.world({x, kHigh, z}), 0.3f, 0.3f);
        art::beam(timber, room.world({0, kHigh - 0.2f, z}), room.world({size.x, kHigh - 0.2f, z}), 0.35f,
                  0.35f);
    }
    // A lantern left on the top step, by the old doorway.
    room.lamp(lantern(room, {size.x - 0.6f, top * (1 - 0.4f / foot.z) + 0.02f, 0.4f}, 0));

    d.tunnel = &room.component();
    room.build();
    upstairs::repaper(room, Surface::Brick, Surface::Rock);
}

constexpr float kHatchHigh = 3.0f;
// Raised, the hatch lies up under the den's roof on its hinges.
constexpr float kHatchRaised = -92;

// The hatch across the den's mouth: planks and iron hung from the top of the opening. It stands
// raised into the den, for whatever lives there to come and go, until it is dropped shut.
void denHatch(Room& room, const plan::Door& h) {
    World& w = room.object().world();
    Object& hinge = w.create("DenHatchHinge", &room.object());
    hinge.transform().setPosition(vec3(h.x - h.width / 2, h.y + kHatchHigh, h.z));
    Object& hatch = w.create(names::DenHatch, &hinge);
    hatch.transform().setLocalRotation(eulerToQuat(vec3(kHatchRaised, 0, 0)));
    const art::Prop& look = art::doors::denHatch(h.width, kHatchHigh);
    auto& r = hatch.add<MeshRenderer>();
    r.mesh = look.mesh;
    for (Surface s : look.surfaces) r.materials.push_back(&art::material(s));
    hatch.add<BoxCollider>(vec3(h.width, kHatchHigh, 0.14f), vec3(h.width / 2, -kHatchHigh / 2, 0));
    hatch.add<RigidBody>().setKinematic(true);  // it shoves aside whatever it falls on
    auto& moves = hatch.add<Animation>();
    moves.playAutomatically = false;
    moves.add(&art::doors::tilt(clips::DenHatchClose, kHatchRaised, 0, 0.7f));
    auto& voice = hatch.add<AudioSource>();
    voice.minDistance = 3;
    voice.maxDistance = 30;
    voice.setClip(art::doors::hatchDrop());

    // The frame it hangs in, through the rock between the cave and the den: seen raised from inside,
    // the hatch lies up under the roof on its straps, and the mouth still reads as a way shut once.
    constexpr float deep = 0.6f;
    Object& frame = w.create("DenHatchFrame", &room.object());
    frame.transform().setPosition(vec3(h.x, h.y, h.z));
    const art::Prop& timber = art::doors::denHatchFrame(h.width, kHatchHigh, deep);
    auto& fr = frame.add<MeshRenderer>();
    fr.mesh = timber.mesh;
    for (Surface s : timber.surfaces) fr.materials.push_back(&art::material(s));
    for (float side : {-1.0f, 1.0f})
        room.collider("DenHatchPost", vec3(h.x + side * (h.width / 2 + 0.09f), h.y + kHatchHigh / 2, h.z),
                      vec3(0.26f, kHatchHigh, deep), quat(1, 0, 0, 0));
}

// Where it sleeps: a trodden ring of sticks and straw round a hollow lined with rags, and what it
// brought back to gnaw scattered at the edge. `at` is the middle of the hollow, on the floor.
void nest(Room& room, vec3 at) {
    art::Geometry& straw = room.surface(Surface::Wood);
    const vec4 saved = straw.tint;
    constexpr int kSticks = 22;
    for (int i = 0; i < kSticks; ++i) {
        const float a =
            glm::two_pi<float>() * static_cast<float>(i) / kSticks + 0.3f * art::lattice(i, 1, 61);
        const float r = 0.95f + 0.25f * art::lattice(i, 2, 61), len = 0.7f + 0.6f * art::lattice(i, 3, 61);
        const vec3 mid = at + vec3(std::cos(a) * r, 0.06f + 0.1f * art::lattice(i, 4, 61), std::sin(a) * r);
        const vec3 along =
            vec3(-std::sin(a), 0, std::cos(a)) * (len / 2) + vec3(0, 0.05f, 0) * art::lattice(i, 5, 61);
        straw.tint = vec4(vec3(0.62f, 0.52f, 0.32f) * (0.6f + 0.5f * art::lattice(i, 6, 61)), 1);
        art::beam(straw, room.world(mid - along), room.world(mid + along), 0.07f, 0.07f);
    }
    // Bones: long ones cracked for the marrow, gnawed pale.
    straw.tint = vec4(0.86f, 0.8f, 0.68f, 1);
    for (int i = 0; i < 6; ++i) {
        const float a = 1.7f + static_cast<float>(i) * 0.6f;
        const vec3 p = at + vec3(std::cos(a) * 1.6f, 0.04f, std::sin(a) * 1.5f);
        const vec3 d =
            vec3(std::cos(a * 3), 0, std::sin(a * 3)) * (0.25f + 0.08f * static_cast<float>(i % 3));
        art::beam(straw, room.world(p - d), room.world(p + d), 0.07f, 0.07f);
        straw.box(room.world(p + d), {0.12f, 0.1f, 0.12f});
    }
    straw.tint = saved;
    // Rags dragged in from the house above, pressed flat where it lies.
    art::Geometry& rags = room.surface(Surface::Cloth);
    const vec4 was = rags.tint;
    const vec3 colours[] = {{0.45f, 0.4f, 0.34f}, {0.32f, 0.3f, 0.36f}, {0.5f, 0.36f, 0.3f}};
    for (int i = 0; i < 5; ++i) {
        rags.tint = vec4(colours[i % 3], 1);
        const vec3 p = at + vec3(0.5f * art::lattice(i, 1, 67) - 0.25f, 0.03f + 0.03f * static_cast<float>(i),
                                 0.5f * art::lattice(i, 2, 67) - 0.25f);
        rags.box(room.world(p), {0.9f - 0.1f * static_cast<float>(i), 0.06f, 0.7f},
                 eulerToQuat(vec3(0, 37.0f * static_cast<float>(i), 0)));
    }
    rags.tint = was;
}

// The den is made first so that a camera inside it is found in it, not in the cave around it.
void den(World& w, Depths& d) {
    const plan::Rect r = plan::kDen;
    Room room(w, "Den", low(r, plan::kCaveY), high(r, plan::kCaveY + 3.2f));
    room.walls(Finish::Brick);                        // no skirting: dressed in rock once built
    tint(room, Surface::Brick, {0.5f, 0.45f, 0.4f});  // raw rock, once the shell is dressed in it
    tint(room, Surface::Trim, kEarth);
    tint(room, Surface::Rock, {0.5f, 0.45f, 0.4f});
    room.wall(north).none();  // the cave's own rock closes it on these sides
    room.wall(east).none();
    const plan::Door h = plan::kDenHatch;
    room.wall(south).door(along(room, south, h.x, h.z), h.width, kHatchHigh);
    denHatch(room, h);

    // Its floor reaches under its walls, where the hatch opens; the cave's rock is its roof.
    // Trodden earth, not the cave's fallen stone: whatever lives here scraped it bare.
    tint(room, Surface::Gravel, {0.36f, 0.3f, 0.24f});
    room.floor({-kHalfWall, -kHalfWall, room.size().x, room.size().z}, Surface::Gravel);
    // Bones and rubbish dragged in.
    art::Geometry& boards = room.surface(Surface::Wood);
    for (int i = 0; i < 5; ++i) {
        const float u = static_cast<float>(i);
        boards.tint =
            vec4(vec3(0.42f, 0.35f, 0.27f) * (0.8f + 0.1f * static_cast<float>(i % 3)), 1);  // gnawed, dirty
        boards.box(room.world({1.8f + u * 0.55f, 0.04f + 0.02f * static_cast<float>(i % 2), 2.8f + u * 0.3f}),
                   {0.28f, 0.07f, 2.2f - 0.25f * u}, eulerToQuat(vec3(0, 55 + 23 * u, 0)));
    }
    rocks(room, {0.3f, 0, 4.6f}, {5.0f, 0.1f, 5.4f}, 5, 43, 0.9f);
    // The cave's own rock walls it in at the back and the side, bulging in over the floor.
    const vec3 size = room.size();
    rocks(room, {size.x - 0.2f, 0.3f, 0.4f}, {size.x - 0.2f, 1.0f, size.z - 0.3f}, 6, 47, 1.1f);
    rocks(room, {0.4f, 0.3f, size.z - 0.2f}, {size.x - 0.4f, 1.0f, size.z - 0.2f}, 7, 49, 1.1f);
    rocks(room, {size.x - 0.1f, 1.9f, 0.3f}, {size.x - 0.1f, 2.6f, size.z}, 5, 51, 1.3f, false);
    rocks(room, {0.3f, 1.9f, size.z - 0.1f}, {size.x, 2.6f, size.z - 0.1f}, 6, 53, 1.3f, false);
    nest(room, {5.6f, 0, 3.2f});
    Lamp gaps = chinks({4, 2.6f, 1.0f});  // the lantern outside, through the hatch's planks
    gaps.intensity = 1.6f;
    gaps.range = 8;
    room.lamp(gaps);
    Lamp deep = chinks({6.5f, 2.4f, 4.5f});  // and a grey glimmer from a crack in the rock at the back
    deep.intensity = 1.4f;
    deep.range = 6;
    room.lamp(deep);
    d.den = &room.component();
    room.build();
    upstairs::repaper(room, Surface::Brick, Surface::Rock);
}

void caveItself(World& w, Depths& d) {
    const plan::Rect r = plan::kCave;
    Room room(w, "Cave", {r.x0 + kHalfWall, plan::kCaveY, r.z0}, high(r, plan::kCaveTop));
    room.walls(Finish::Brick);                         // no skirting: dressed in rock once built
    tint(room, Surface::Brick, {0.55f, 0.5f, 0.45f});  // raw rock, once the shell is dressed in it
    tint(room, Surface::Trim, kEarth);
    tint(room, Surface::Rock, {0.6f, 0.56f, 0.5f});
    const vec3 o = room.origin(), size = room.size();
    const float tunnelFrom = along(room, south, plan::kTunnel.x1 - kHalfWall, r.z0),
                tunnelTo = along(room, south, plan::kTunnel.x0 + kHalfWall, r.z0);
    room.wall(south).open(tunnelFrom, tunnelTo);

    // The floor and the roof stop where the den is walled off.
    const float denX = plan::kDen.x0 - o.x, denZ = plan::kDen.z0 - o.z;
    // Earth and grit over the rock underfoot, washed down from the yard through the cracks.
    tint(room, Surface::Gravel, {0.5f, 0.43f, 0.35f});
    room.floor({0, 0, size.x, denZ}, Surface::Gravel).floor({0, denZ, denX, size.z}, Surface::Gravel);
    // The roof runs on into the walls all round, so that no joint between them opens on the dark.
    constexpr float into = 0.35f;
    room.block("Ceiling", {-into, size.y, -into}, {size.x + into, size.y + 0.3f, denZ}, Surface::Rock,
               tags::Untagged);
    room.block("Ceiling", {-into, size.y, denZ}, {denX + 0.05f, size.y + 0.3f, size.z + into}, Surface::Rock,
               tags::Untagged);
    room.block("DenRoof", {denX, 3.2f, denZ}, {size.x + into, size.y + 0.05f, size.z + into}, Surface::Rock,
               tags::Untagged);

    // The rock walls, and a heap fallen in the middle.
    const float west = 0.25f, south = 0.25f, north = size.z - 0.25f, east = size.x - 0.25f;
    const float denWest = denX - 0.25f, denSouth = denZ - 0.25f;
    rockFace(room, {west, 0, 0.4f}, {west, 0, 6.6f}, size.y, 3);
    rockFace(room, {west, 0, 7.0f}, {west, 0, north}, size.y, 31);
    rockFace(room, {5.8f, 0, north}, {denWest, 0, north}, size.y, 5);
    rockFace(room, {0.6f, 0, south}, {size.x - tunnelTo - 0.6f, 0, south}, size.y, 7);
    rockFace(room, {size.x - tunnelFrom + 0.6f, 0, south}, {east, 0, south}, size.y, 9);
    rockFace(room, {east, 0, 0.6f}, {east, 0, denSouth - 0.4f}, size.y, 11);
    // The den's walls stand in the rock, with the hatch clear between them.
    rockFace(room, {denWest, 0, denZ + 0.4f}, {denWest, 0, north - 0.4f}, size.y, 13);
    // Over the hatch, the lever and the socket, rock only higher than a hand reaches.
    rocks(room, {denX + 0.3f, 3.6f, denSouth}, {east, size.y - 0.4f, denSouth}, 8, 19, 1.8f, false);
    rocks(room, {9.0f, 0.35f, 5.0f}, {12.0f, 0.45f, 7.0f}, 7, 13, 1.4f);  // sat on the floor, not over it
    // A fall of rock walls off the north-west corner, with a way in round its north end: nobody
    // looks behind it.
    rocks(room, {0.9f, 0.35f, 7.3f}, {3.4f, 0.5f, 7.6f}, 6, 21, 1.3f);
    rocks(room, {0.9f, 1.1f, 7.3f}, {3.4f, 1.3f, 7.6f}, 4, 25, 1.1f);
    rocks(room, {4.3f, 0.35f, 7.3f}, {4.6f, 0.5f, 8.9f}, 4, 23, 1.3f);
    hidingPlace(room, "HidingPlace", {0.4f, 0, 8.2f}, {3.6f, 2.6f, size.z - 0.3f}, Hiding::SafePlace);

    // The den's front as the cave sees it: rock, round the mouth the hatch shuts.
    const float denFace = plan::kDen.z0 - kHalfWall - o.z;
    {
        art::Geometry& rock = room.surface(Surface::Rock);
        const float z = denFace - 0.02f, mouth0 = plan::kDenHatch.x - 1.5f - o.x, mouth1 = mouth0 + 3;
        auto front = [&](float x0, float x1, float y0, float y1) {
            rock.face(room.world({x0, y0, z}), room.world({x0, y1, z}), room.world({x1, y1, z}),
                      room.world({x1, y0, z}), vec3(0, 0, -1));
        };
        front(denX, mouth0, 0, 3.2f);
        front(mouth1, size.x, 0, 3.2f);
        front(mouth0, mouth1, kHatchHigh, 3.2f);
    }
    // The lever and the cog's socket by the den's hatch, which they shut.
    Object& lever = mark(room, "Lever_Cave", {plan::kDenHatch.x - 2.6f - o.x, 2.2f, denFace - 0.1f});
    lever.transform().setRotation(eulerToQuat(vec3(0, 180, 0)));
    {
        const art::Prop& plate = art::doors::leverPlate();
        auto& r = lever.add<MeshRenderer>();
        r.mesh = plate.mesh;
        for (Surface s : plate.surfaces) r.materials.push_back(&art::material(s));
        lever.add<BoxCollider>(vec3(0.6f, 1.4f, 0.4f), vec3(0, 0.1f, 0.15f));
        Object& arm = w.create("Arm", &lever);
        arm.transform().setLocalPosition(vec3(0, 0, 0.12f));
        const art::Prop& handle = art::doors::leverArm();
        auto& ar = arm.add<MeshRenderer>();
        ar.mesh = handle.mesh;
        for (Surface s : handle.surfaces) ar.materials.push_back(&art::material(s));
        auto& pull = lever.add<Animation>();
        pull.playAutomatically = false;
        pull.add(&art::doors::leverPull(nl::doors::LeverClip, 1.2f));
    }
    Object& socket = mark(room, "CogSocket", {plan::kDenHatch.x + 2.5f - o.x, 2.4f, denFace - 0.1f});
    {
        // An iron boss on the rock with an empty square hole where a cog's spindle goes.
        art::Geometry& iron = room.surface(Surface::Rust);
        const vec3 p = socket.transform().position();
        iron.block(p + vec3(-0.35f, -0.35f, 0.02f), p + vec3(0.35f, 0.35f, 0.08f));
        iron.block(p + vec3(-0.22f, -0.22f, -0.04f), p + vec3(0.22f, 0.22f, 0.02f));
        iron.block(p + vec3(-0.06f, -0.06f, -0.3f), p + vec3(0.06f, 0.06f, -0.04f));
    }
    // Where the spider wanders, well below the cellar.
    Object& wander = mark(room, "SpiderWander", {size.x / 2, 0, size.z / 2});
    for (vec3 p : {vec3(6, 0, 3), vec3(13, 0, 3.5f), vec3(17, 0, 3), vec3(7, 0, 9), vec3(14, 0, 9.5f)}) {
        Object& point = w.create("WanderPoint", &wander);
        point.transform().setPosition(room.world(p));
    }

    room.lamp(lantern(room, {plan::kDenHatch.x - 4.2f - o.x, 0, denFace - 0.8f}));  // by the lever
    room.lamp(lantern(room, {6.5f, 0, 4.5f}));                                      // and one by the way in
    // A third, burnt low, deep in by the far rock face, so the cave has an end.
    Lamp far = lantern(room, {size.x - 2.2f, 0, 2.0f});
    far.intensity = 1.6f;
    room.lamp(far);

    d.cave = &room.component();
    room.build();
    upstairs::repaper(room, Surface::Brick, Surface::Rock);
}

}  // namespace

void cave(World& w, Depths& d) {
    den(w, d);
    caveItself(w, d);
    tunnel(w, d);
}

}  // namespace nl::scenes::house
