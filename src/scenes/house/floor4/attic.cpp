// The attic: one long roof space under the ridge, boarded, raftered and full of what the family put
// away. The back stair comes up through its floor; the chimney stack rises through its middle, and
// walls of old planks nailed from the stack to the floor make a ring of it. A hole in the boards looks
// down a storey. A low casement in the east wall, its catch rusted fast, looks out on the terrace, and
// in the north gable the roof door waits behind its blue padlock.

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "art/casement.h"
#include "art/doors.h"
#include "art/furniture_A.h"
#include "art/furniture_C.h"
#include "art/hatch_lids.h"
#include "art/moonbeams.h"
#include "art/noise.h"
#include "art/shapes.h"
#include "house/forced_window.h"
#include "player/hub/door_interaction.h"
#include "scenes/house/cellar/cellar.h"
#include "scenes/house/upstairs.h"
#include "scenes/kit/zones.h"
#include "shared/doors.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

namespace {

constexpr float kEaves = 3.6f;  // the knee walls under the roof's foot
constexpr float kRidgeX = -10;  // the ridge runs north and south over this line
constexpr float kPlatformSize = 2.4f;
constexpr float kGableFoot = 4.8f;  // the gable walls' height: over the roof door's head
constexpr float kWindowSill = 2.1f, kWindowHeight = 2.5f, kWindowMiddle = kWindowSill + kWindowHeight / 2;
constexpr float kCasementHeight = 2.9f;  // the terrace's window: low under the eaves, but walked through

struct Hole {
    float x0, z0, x1, z1;
};

// Boards over the whole floor but the holes, in strips between the holes' edges.
void floorAround(Room& room, const std::vector<Hole>& holes) {
    const vec3 size = room.size();
    std::vector<float> xs{0, size.x};
    for (const Hole& h : holes) xs.insert(xs.end(), {h.x0, h.x1});
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const float x0 = xs[i], x1 = xs[i + 1], mid = (x0 + x1) / 2;
        if (x1 - x0 < 0.001f) continue;
        std::vector<std::pair<float, float>> cuts;
        for (const Hole& h : holes)
            if (h.x0 < mid && h.x1 > mid) cuts.push_back({h.z0, h.z1});
        std::sort(cuts.begin(), cuts.end());
        float z = 0;
        for (auto [c0, c1] : cuts) {
            if (c0 > z) room.floor({x0, z, x1, c0});
            z = std::max(z, c1);
        }
        if (size.z > z) room.floor({x0, z, x1, size.z});
    }
}

// The two slopes of the roof: boards under rafters inside, slates outside, each a slab with its own
// collider so that nothing leaves by the roof.
void roof(Room& room) {
    const vec3 size = room.size();
    const float ridge = plan::kRidgeY - plan::kFloor4Y;
    const float ridgeX = kRidgeX - room.origin().x;
    art::Geometry& boards = room.surface(Surface::Boards);
    art::Geometry& slates = room.surface(Surface::Stone);
    art::Geometry& timber = room.surface(Surface::Beam);
    slates.tint = vec4(0.42f, 0.45f, 0.52f, 1);
    for (float side : {-1.0f, 1.0f}) {
        // Each slope runs from its west end to its east end; the eaves overhang the walls.
        const float wallX = side < 0 ? 0 : size.x, eaveX = wallX + side * 0.6f;
        const float fall = (ridge - kEaves) / std::abs(wallX - ridgeX);
        const vec3 eave = room.world({eaveX, kEaves - fall * 0.6f, size.z / 2});
        const vec3 top = room.world({ridgeX, ridge, size.z / 2});
        const vec3 a = side < 0 ? eave : top, b = side < 0 ? top : eave;
        const vec3 across = glm::normalize(b - a);
        const vec3 up(-across.y, across.x, 0);
        const quat turn = glm::quat_cast(glm::mat3(across, up, vec3(0, 0, 1)));
        const float length = glm::length(b - a), z = size.z + 0.6f;
        const vec3 middle = (a + b) * 0.5f;
        boards.box(middle + up * 0.05f, {length, 0.1f, z}, turn);
        slates.box(middle + up * 0.2f, {length + 0.1f, 0.2f, z}, turn);
        room.collider("Roof", middle + up * 0.15f, {length, 0.3f, z}, turn);
        // Rafters every two units under the boards.
        for (float rz = 1; rz < size.z; rz += 2) {
            const vec3 o = vec3(0, 0, rz - size.z / 2);
            art::beam(timber, a + o - up * 0.15f, b + o - up * 0.15f, 0.22f, 0.3f);
        }
    }
    art::beam(timber, room.world({ridgeX, ridge - 0.3f, -0.3f}),
              room.world({ridgeX, ridge - 0.3f, size.z + 0.3f}), 0.4f, 0.4f);
    // Collar ties across, at the height a tall man can walk under.
    for (float rz = 4; rz < size.z; rz += 8) {
        const float y = kEaves + 0.4f + (ridge - kEaves) * 0.55f;
        const float half = (ridge - y) / (ridge - kEaves) * std::abs(ridgeX);
        art::beam(timber, room.world({ridgeX - half * 0.9f, y, rz}),
                  room.world({ridgeX + half * 0.9f, y, rz}), 0.25f, 0.3f);
    }
}

// Each gable's peak over its wall, up under the ridge: boards inside and out, and solid, so that
// nothing thrown leaves by it.
void gablePeaks(Room& room) {
    const vec3 size = room.size();
    const float ridge = plan::kRidgeY - plan::kFloor4Y, ridgeX = kRidgeX - room.origin().x;
    // Where each slope crosses the walls' top.
    const float west = ridgeX * (kGableFoot - kEaves) / (ridge - kEaves);
    const float east = size.x - (size.x - ridgeX) * (kGableFoot - kEaves) / (ridge - kEaves);
    art::Geometry& boards = room.surface(Surface::Wainscot);
    constexpr float t = 0.15f;
    for (const auto& [z, out] : {std::pair{0.0f, -1.0f}, std::pair{size.z, 1.0f}}) {
        for (const float face : {z, z + out * t}) {
            const vec3 n(0, 0, face == z ? -out : out);
            boards.triangle(room.world({west, kGableFoot, face}), room.world({east, kGableFoot, face}),
                            room.world({ridgeX, ridge, face}), n);
        }
        room.collider("GablePeak", room.world({ridgeX, (kGableFoot + ridge) / 2, z + out * t / 2}),
                      {east - west, ridge - kGableFoot, t});
    }
}

// The inner face of the roof over a room point: where the boards are, and which way is out.
struct RoofFace {
    vec3 at;     // room terms, on the boards' underside
    vec3 out;    // the slope's normal, up and away from the ridge
    quat slope;  // turns a flat box to lie along the boards
};

RoofFace roofOver(const Room& room, float x, float z) {
    const float ridge = plan::kRidgeY - plan::kFloor4Y, ridgeX = kRidgeX - room.origin().x;
    const float side = x < ridgeX ? -1.0f : 1.0f;
    const float fall = (ridge - kEaves) / std::abs((side < 0 ? 0 : room.size().x) - ridgeX);
    const vec3 out = glm::normalize(vec3(side * fall, 1, 0));
    const vec3 along = glm::cross(out, vec3(0, 0, 1));
    return {vec3(x, ridge - fall * std::abs(x - ridgeX), z), out,
            glm::quat_cast(glm::mat3(along, out, vec3(0, 0, 1)))};
}

constexpr vec3 kMoonColour{0.42f, 0.55f, 0.85f};

// Moonlight let in at a room point `from`, through an opening `across` by `along`, that falls on
// `lands` (room terms): the shaft it draws through the dust and the cold pool it makes. Each is a lamp
// of the room's, counted like its bulbs.
void moonbeam(Room& room, vec3 from, vec3 across, vec3 along, vec3 lands, float intensity, float cone) {
    World& w = room.object().world();
    const vec3 fall = lands - from;
    Object& shaft = w.create("MoonShaft", &room.object());
    shaft.transform().setPosition(room.world(from));
    auto& look = shaft.add<MeshRenderer>();
    look.mesh = &art::moonShaft(across, along, fall);
    look.materials.push_back(&art::moonShaftGlow());
    Object& lamp = w.create("Moonbeam", &room.object());
    lamp.transform().setPose(room.world(from), lookRotation(glm::normalize(fall)));
    auto& light = lamp.add<Light>();
    light.type = Light::Type::Spot;
    light.color = kMoonColour;
    light.intensity = intensity;
    light.range = glm::length(fall) + 3.0f;
    light.spotAngle = cone;
}

// Where slates have slipped, the sky shows between the boards in pale slits, and the moon comes
// through them on to `lands`.
void slippedSlates(Room& room, float x, float z, vec3 lands, float slit, unsigned seed) {
    const RoofFace roof = roofOver(room, x, z);
    art::Geometry& sky = room.surface(Surface::Moonlight);
    for (int i = 0; i < 3; ++i) {
        const float dz = (static_cast<float>(i) - 1) * 0.32f,
                    length = slit * (0.6f + 0.4f * art::lattice(i, 1, seed));
        sky.box(room.world(roof.at - roof.out * 0.02f + vec3(0, 0, dz)), {length, 0.02f, 0.12f}, roof.slope);
    }
    moonbeam(room, roof.at - roof.out * 0.05f, roof.slope * vec3(slit, 0, 0), vec3(0, 0, 0.9f), lands, 4.0f,
             70);
}

// A roof light in the slope, its glass grimed but bright with the moon, that throws a broad square of
// cold light down on to `lands`.
void roofLight(Room& room, float x, float z, vec3 lands) {
    const RoofFace roof = roofOver(room, x, z);
    constexpr float across = 1.1f, along = 1.4f, frame = 0.09f;
    // The glass sits in the boards; what the eye meets is its inner face, a hair under them.
    room.surface(Surface::Moonlight)
        .box(room.world(roof.at - roof.out * 0.02f), {across, 0.02f, along}, roof.slope);
    art::Geometry& timber = room.surface(Surface::Beam);
    for (const auto& [at, size] : {std::pair{vec3(0, 0, along / 2), vec3(across + frame * 2, 0.12f, frame)},
                                   std::pair{vec3(0, 0, -along / 2), vec3(across + frame * 2, 0.12f, frame)},
                                   std::pair{vec3(across / 2, 0, 0), vec3(frame, 0.12f, along)},
                                   std::pair{vec3(-across / 2, 0, 0), vec3(frame, 0.12f, along)},
                                   std::pair{vec3(0, 0, 0), vec3(0.04f, 0.08f, along)}})
        timber.box(room.world(roof.at - roof.out * 0.08f) + roof.slope * at, size, roof.slope);
    moonbeam(room, roof.at - roof.out * 0.1f, roof.slope * vec3(across, 0, 0), vec3(0, 0, along), lands, 4.5f,
             90);
}

// A wall of planks nailed edge on across posts between two room points, with its collider: rough
// boards of odd shades, not quite level, one here and there gone so that the dark shows between.
void barrier(Room& room, vec3 a, vec3 b, float height, unsigned seed) {
    const vec3 span = b - a;
    const float length = glm::length(span), yaw = glm::degrees(std::atan2(span.x, span.z));
    art::Geometry& wood = room.surface(Surface::Wood);
    const vec4 saved = wood.tint;
    constexpr float board = 0.32f, pitch = 0.36f;
    const int boards = static_cast<int>(height / pitch);
    for (int i = 0; i < boards; ++i) {
        if (art::lattice(i, 1, seed) < 0.1f) continue;  // prised off
        const float y = 0.2f + pitch * static_cast<float>(i) + board / 2;
        const float tilt = (art::lattice(i, 2, seed) - 0.5f) * 3.0f,
                    shorter = art::lattice(i, 3, seed) * 0.8f;
        wood.tint = saved * vec4(vec3(0.6f + 0.45f * art::lattice(i, 4, seed)), 1);
        const vec3 middle = a + span * (0.5f - shorter / length / 2) + vec3(0, y, 0);
        wood.box(room.world(middle), {0.05f, board, length - shorter}, eulerToQuat(vec3(tilt, yaw, 0)));
    }
    wood.tint = saved;
    for (float t : {0.02f, 0.5f, 0.98f}) {
        const vec3 p = a + span * t;
        room.surface(Surface::Beam)
            .block(room.world(p - vec3(0.1f, 0, 0.1f)), room.world(p + vec3(0.1f, height, 0.1f)));
    }
    room.collider("Barrier", room.world((a + b) * 0.5f + vec3(0, height / 2, 0)),
                  {std::max(std::abs(span.x), 0.2f), height, std::max(std::abs(span.z), 0.2f)});
}

// The platform that will carry a man over the hole waits at its west edge, its top level with the
// boards: moved by the game, it shoves what it meets and carries what stands on it.
void platformDeck(Room& room, Object& path, vec3 at) {
    const art::Prop& raft = art::upstairs::raft(kPlatformSize);
    Object& deck = room.object().world().create("Platform", &path);
    deck.transform().setPosition(room.world(at - vec3(0, raft.size.y, 0)));
    auto& look = deck.add<MeshRenderer>();
    look.mesh = raft.mesh;
    for (Surface s : raft.surfaces) look.materials.push_back(&art::material(s));
    deck.add<BoxCollider>(raft.size, vec3(0, raft.size.y / 2, 0));
    deck.add<RigidBody>().setKinematic(true);
}

// A prop hung below `parent` at a point of its own, turned by yaw degrees.
Object& part(World& w, Object& parent, const std::string& name, const art::Prop& prop, vec3 at,
             float yaw = 0) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEuler({0, yaw, 0});
    auto& look = o.add<MeshRenderer>();
    look.mesh = prop.mesh;
    for (Surface s : prop.surfaces) look.materials.push_back(&art::material(s));
    return o;
}

// The window on to the terrace: two glazed leaves in the east wall's opening, held to each other by
// a rusted catch, and one box across the opening that shuts it to everyone until the crowbar forces
// it. The holder stands at the foot of the opening on the wall's outer face, looking out.
void terraceWindow(Room& room, const plan::Door& window) {
    World& w = room.object().world();
    const float width = window.width, leaf = width / 2 - 0.01f, tall = kCasementHeight - 0.04f;
    Object& holder = w.create(nl::doors::RoofWindowName, &room.object());
    holder.transform().setPose(room.world({room.size().x + kHalfWall - art::casement::kLeafDepth / 2, 0.02f,
                                           window.z - room.origin().z}),
                               eulerToQuat({0, 90, 0}));
    holder.setTag(nl::doors::RoofWindowTag);
    holder.add<BoxCollider>(vec3(width, kCasementHeight, 0.25f), vec3(0, kCasementHeight / 2, -0.085f));
    auto& clips = holder.add<Animation>();
    clips.playAutomatically = false;
    clips.add(&art::casement::forced(nl::doors::RoofWindowClip, nl::doors::RoofWindowForced));
    holder.add<ForcedWindow>();
    // Each leaf on its hinge at its own jamb; the south one turned about, so that both free edges
    // meet in the middle and both inner faces look into the attic.
    unsigned seed = 5;
    for (const auto& [name, side, yaw] :
         {std::tuple{"NorthLeaf", -1.0f, 0.0f}, std::tuple{"SouthLeaf", 1.0f, 180.0f}}) {
        Object& hinge =
            part(w, holder, name, art::casement::frame(leaf, tall), {side * width / 2, 0, 0}, yaw);
        part(w, hinge, "Panes", art::casement::panes(leaf, tall), vec3(0));
        part(w, hinge, "Shards", art::casement::shards(leaf, tall, seed++), vec3(0)).setActive(false);
        if (side > 0)
            part(w, hinge, "Catch", art::casement::catchPlate(),
                 {leaf - 0.05f, tall * 0.5f, art::casement::kLeafDepth / 2});
    }
    part(w, holder, "Fallen", art::casement::fallenGlass(width * 1.2f, 1.8f), {0, -0.015f, 0.05f})
        .setActive(false);
}

}  // namespace

void attic(World& w, Depths& d) {
    const plan::Rect r = plan::kAttic;
    Room room(w, "Attic", low(r, plan::kFloor4Y), high(r, plan::kRidgeY));
    room.walls(Finish::Boarded);
    room.wall(east).height(kEaves);
    room.wall(west).height(kEaves);
    // The gable walls stand as high as the roof door needs; the gables' peaks above them follow the
    // roof's slopes, so that from outside the attic ends in points and not in a box.
    room.wall(north).height(kGableFoot);
    room.wall(south).height(kGableFoot);
    tint(room, Surface::Wainscot, {0.75f, 0.68f, 0.6f});
    tint(room, Surface::Boards, {0.85f, 0.78f, 0.68f});
    const vec3 o = room.origin(), size = room.size();
    auto local = [&](float x, float z) { return vec3(x - o.x, 0, z - o.z); };

    // Out on to the terrace, through the low window under the eaves once it is forced.
    const plan::Door window = plan::kRoofWindow;
    doorway(room, east, window.x, window.z, window.width, kCasementHeight);
    terraceWindow(room, window);
    // And out on to the roof: shut until the blue padlock is opened.
    const plan::Door out = plan::kRoofDoor;
    room.wall(north).lockedDoor(along(room, north, out.x, out.z), out.width, plan::kDoorHeight);
    // A window high in each gable under the ridge, so that from either end the far one shows where
    // the roof stops.
    room.wall(south).window(along(room, south, kRidgeX, r.z0), 2.4f, kWindowSill, kWindowHeight);
    room.wall(north).window(along(room, north, kRidgeX, r.z1), 2.4f, kWindowSill, kWindowHeight);
    gablePeaks(room);

    // The floor, open over the back stair and where the boards have fallen through.
    const vec3 stairLo = local(-12, plan::kBackHead3.z), stairHi = local(-7, plan::kBackFoot3.z);
    const plan::Rect gap = plan::kAtticGap;
    const vec3 gapLo = local(gap.x0, gap.z0), gapHi = local(gap.x1, gap.z1);
    const plan::Door hatch = plan::kMonsterHatch;
    const vec3 h = local(hatch.x, hatch.z);
    const float hw = hatch.width / 2;
    floorAround(room, {{std::max(stairLo.x, 0.0f), stairLo.z, stairHi.x, stairHi.z},
                       {gapLo.x, gapLo.z, gapHi.x, gapHi.z},
                       {h.x - hw, h.z - hw, h.x + hw, h.z + hw}});
    // Rails round the stairhead where it is not the top of the flight.
    room.rail({stairHi.x, 0, stairLo.z}, {stairHi.x, 0, stairHi.z});
    room.rail({stairHi.x, 0, stairHi.z}, {stairLo.x, 0, stairHi.z});
    room.rail({stairLo.x + plan::kFlightWidth, 0, stairLo.z}, {stairHi.x, 0, stairLo.z});
    // Under the hole the joists show, dark across the drop clear of the platform's way, and the
    // boards round it end in split stubs of odd lengths.
    art::Geometry& joists = room.surface(Surface::Beam);
    for (float z : {gapLo.z + 1.0f, gapHi.z - 1.0f})
        joists.block(room.world({gapLo.x, -0.4f, z - 0.12f}), room.world({gapHi.x, -0.06f, z + 0.12f}));
    art::Geometry& stubs = room.surface(Surface::Boards);
    for (int i = 0; i < 10; ++i) {
        const bool northEdge = i % 2 == 0;
        const float x = gapLo.x + 0.4f + (gapHi.x - gapLo.x - 0.8f) * (static_cast<float>(i / 2) + 0.5f) / 5;
        const float reach = 0.15f + 0.45f * art::lattice(i, 1, 71), sag = 0.1f * art::lattice(i, 2, 71);
        const float edge = northEdge ? gapHi.z : gapLo.z, into = northEdge ? -1.0f : 1.0f;
        stubs.block(room.world({x - 0.2f, -0.06f - sag, std::min(edge, edge + into * reach)}),
                    room.world({x + 0.2f, -0.01f - sag, std::max(edge, edge + into * reach)}));
    }
    // The boards that broke, hanging into the hole.
    art::planks(room.surface(Surface::Boards), room.world({gapLo.x + 0.4f, -0.5f, gapLo.z}),
                room.world({gapLo.x + 1.2f, -1.6f, gapLo.z + 2.0f}), 0.4f, 2, 29);
    // Its stops are inside the hole, a hand's breadth from each edge, so that it is stepped on level.
    Object& platform = mark(room, "PlatformPath", (gapLo + gapHi) * 0.5f);
    const float midZ = (gapLo.z + gapHi.z) / 2, reach = kPlatformSize / 2 + 0.05f;
    w.create("From", &platform).transform().setPosition(room.world({gapLo.x + reach, 0, midZ}));
    w.create("To", &platform).transform().setPosition(room.world({gapHi.x - reach, 0, midZ}));
    platformDeck(room, platform, {gapLo.x + reach, 0, midZ});
    // The monster hatch: a plank trap door let into the boards over the box room, hinged on its
    // south edge, that falls open into the room below.
    Object& trap = upstairs::flap(room, "MonsterHatch", h + vec3(-hw, -art::kTrapDoorThickness, -hw), 0,
                                  art::plankTrapDoor(hatch.width, hatch.width),
                                  art::doors::tilt(nl::doors::MonsterHatchClip, 0, 100, 0.7f));
    trap.setTag(nl::doors::MonsterHatchTag);
    // The trimmer boards framing the hole, dark against the floor.
    art::Geometry& frame = room.surface(Surface::Beam);
    constexpr float rim = 0.14f, proud = 0.015f;
    frame.block(room.world(h + vec3(-hw - rim, 0, -hw - rim)), room.world(h + vec3(hw + rim, proud, -hw)));
    frame.block(room.world(h + vec3(-hw - rim, 0, hw)), room.world(h + vec3(hw + rim, proud, hw + rim)));
    frame.block(room.world(h + vec3(-hw - rim, 0, -hw)), room.world(h + vec3(-hw, proud, hw)));
    frame.block(room.world(h + vec3(hw, 0, -hw)), room.world(h + vec3(hw + rim, proud, hw)));
    // Shown once it is open, beside it: the way down for whoever follows.
    Object& through = mark(room, "NavLucka", h + vec3(0, 0, -hw - 0.6f));
    through.setActive(false);
    doorInteraction(w).NavLucka = &through;
    mark(room, "Hatch_Monster", h);

    roof(room);

    // The chimney stack through the middle, and the plank walls from it that make the attic a ring.
    const vec3 stack = local(-19, -1);
    room.block("Chimney", stack - vec3(1.4f, 0, 1.6f), stack + vec3(1.4f, size.y, 1.6f), Surface::Brick,
               tags::Untagged);
    barrier(room, stack + vec3(0, 0, 1.6f), stack + vec3(0, 0, 10.5f), 3.4f, 61);
    barrier(room, stack - vec3(0, 0, 1.6f), stack - vec3(0, 0, 10.5f), 3.4f, 67);

    // What the family put away: trunks under the west eaves with a hollow behind them to hide in,
    // furniture under dust sheets, the long box the gun came in.
    for (float z : {22.5f, 24.8f}) room.add(art::trunk(), at(2.6f, z, 90));
    room.add(art::trunk(), at(2.6f, 26.9f, 90));
    hidingPlace(room, "HidingPlace", {0.1f, 0, 21.4f}, {1.9f, 2.6f, 28.0f}, Hiding::SafePlace);
    room.add(doors::locker(), against(north, 30.0f), "Locker");
    const Object& closet = room.add(doors::closet(), against(south, 6.5f), "Closet");
    room.add(doors::chestOfDrawers(3), against(south, 14), "Drawers");
    room.add(art::crate(), at(30.5f, 6.0f, 10));
    room.addLoose(art::crate(), at(28.6f, 8.0f, 35), 4);
    room.add(art::chair(), at(10.0f, 31.0f, 200));
    room.add(art::table(), at(11.5f, 31.5f, 10));
    // Under the eaves, what nobody wanted and nobody threw out: sheeted chairs and a sofa, a press,
    // carpets rolled up, a dressmaker's form standing where a man might.
    namespace furniture = art::upstairs;
    room.add(furniture::dustSheeted({3.6f, 2.2f, 1.6f}, 0.9f), at(1.3f, 16.0f, 90));  // a sofa
    room.add(furniture::dustSheeted({1.6f, 2.3f, 1.5f}, 1.0f), at(4.0f, 11.5f, 70));  // a wing chair
    room.add(furniture::dustSheeted({2.6f, 3.0f, 1.2f}, 0), at(1.0f, 31.5f, 90));     // a press
    room.add(furniture::dustSheeted({1.5f, 2.2f, 1.4f}, 1.0f), at(34.4f, 14.0f, -100));
    room.add(furniture::dustSheeted({2.2f, 1.4f, 1.2f}, 0), at(34.6f, 19.5f, -90));  // a chest
    room.add(furniture::dressForm(), at(31.8f, 21.5f, -120));
    room.add(furniture::rolledCarpet(4.5f), at(2.0f, 7.5f, 80));
    room.add(furniture::rolledCarpet(3.6f), at(34.0f, 34.0f, 95));
    room.add(furniture::rockingHorse(), at(13.0f, 2.6f, 30));
    room.add(art::chair(), at(33.8f, 37.2f, 200));
    room.add(art::chair(), at(24.5f, 2.0f, 160));
    mark(room, "PlasmaGunBox", local(-24, -16));
    room.add(furniture::gunCase(), at(local(-24, -16).x, local(-24, -16).z), "GunBox");

    // Lit as little as a man could find his way by. One weak bulb still burns over the stairhead and
    // another on a long flex out over the fallen boards, so that the gap and the platform in it are
    // the first thing seen on coming up; the rest is the moon's. It comes in at the gable windows,
    // through the roof light over the closet, and in shafts where slates have slipped: on the boards
    // nailed across the west aisle, from the side each is met from, and before the roof door. The
    // corners under the eaves, the trunks and the gun's box stay dark.
    const float ridgeX = kRidgeX - o.x;
    room.lamp(hanging(ridgeX, 28.5f, 2.2f).reaching(9.0f).burning(2.8f));
    room.lamp(hanging((gapLo.x + gapHi.x) / 2, (gapLo.z + gapHi.z) / 2, 2.4f).reaching(9.5f).burning(3.4f));
    // Each gable window lets a long slant of moon in down the attic's spine: from the south one
    // towards the closet's end, from the north one past the stairhead towards the roof door.
    for (const auto& [z, lands] : {std::pair{0.15f, vec3(ridgeX - 0.5f, 0, 7.5f)},
                                   std::pair{size.z - 0.15f, vec3(ridgeX - 4.0f, 0, size.z - 6.5f)}})
        moonbeam(room, {ridgeX, kWindowMiddle, z}, {2.2f, 0, 0}, {0, 2.3f, 0}, lands, 3.5f, 60);
    // The landing's light comes up through the fallen boards, so the gap reads as a drop.
    room.lamp(chinks((gapLo + gapHi) * 0.5f + vec3(0, 0.3f, 0)));
    const Transform& c = closet.transform();
    const vec3 closetFront = c.position() - o + c.forward() * 0.6f, roofDoor = local(out.x, out.z);
    roofLight(room, closetFront.x, closetFront.z + 2.1f, closetFront + vec3(0, 1.5f, 0));
    // Each line of boards is lit from the end of the aisle it is first met from.
    const float aisle = (plan::kAtticAisleX0 + plan::kAtticAisleX1) / 2;
    const float southLine = plan::kAtticBoardLines[2], northLine = plan::kAtticBoardLines[0];
    slippedSlates(room, aisle - o.x, southLine - o.z - 2.0f, local(aisle, southLine) + vec3(0, 1.0f, 0), 1.2f,
                  3);
    slippedSlates(room, aisle - o.x - 0.5f, northLine - o.z + 2.4f,
                  local(aisle, northLine) + vec3(0, 1.0f, 0), 1.0f, 5);
    slippedSlates(room, roofDoor.x + 1.5f, roofDoor.z - 3.5f, roofDoor + vec3(0, 1.6f, -0.4f), 1.1f, 7);
    // The moon on the terrace comes in through the window's panes.
    Object& leak = w.create("Moonlight", &room.object());
    leak.transform().setPosition(room.world(local(window.x, window.z) + vec3(-0.7f, 1.0f, 0)));
    auto& leaking = leak.add<Light>();
    leaking.color = kMoonColour;
    leaking.intensity = 1.6f;
    leaking.range = 4.5f;
    // Lamps left standing on crates under the eaves, one by the closet and one by the locker.
    constexpr float crateTop = 1.21f;
    for (vec2 spot : {vec2(33.5f, 3.5f), vec2(31.8f, 36.6f)}) {
        room.add(art::crate(), at(spot.x, spot.y, 8));
        room.lamp(tableLamp({spot.x, crateTop, spot.y}).burning(1.4f).reaching(7));
    }

    d.attic = &room.component();
    room.build();
    // The hole and the monster hatch are holes in the boards, not openings in a wall: each of the
    // rooms beneath them is seen through them, and sees the attic's rafters.
    for (nl::Room* below : w.componentsOf<nl::Room>()) {
        bool under = false;
        for (vec3 p : {vec3(gap.x0 + 0.3f, 0, gap.z0 + 0.3f), vec3(gap.x1 - 0.3f, 0, gap.z0 + 0.3f),
                       vec3(gap.x0 + 0.3f, 0, gap.z1 - 0.3f), vec3(gap.x1 - 0.3f, 0, gap.z1 - 0.3f),
                       vec3(hatch.x, 0, hatch.z)})
            under |= below->contains(p + vec3(0, plan::kFloor3Y + 1, 0));
        if (under) upstairs::join(room.component(), *below);
    }
}

}  // namespace nl::scenes::house
