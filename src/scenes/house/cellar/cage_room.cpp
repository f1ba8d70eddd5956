// The cage room: a low whitewashed room given over to an iron cage bolted to its floor, straw and a
// pail inside it. Whoever is kept in the cage can reach through its bars to the can bell hung outside
// the gate.

#include <cmath>

#include "art/falling_props.h"
#include "art/sound/falls.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "scenes/house/cellar/cellar.h"
#include "scenes/house/falling.h"
#include "scenes/kit/zones.h"
#include "shared/falling_things.h"
#include "shared/names.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

namespace {

constexpr float kBarsHigh = 3.6f;

// Old tins strung on a cord from an arm on the cage's corner post, outside the gate: whoever is kept in
// the cage reaches through the bars and shakes them, and they call Buck, who keeps the cellar. The
// noise is left on the floor before them, outside the bars, where he comes to stand.
void tinBell(World& w, Room& room, vec3 at, float yaw) {
    Object& bell = w.create(falling::CanBell, &room.object());
    bell.transform().setPose(room.world(at), eulerToQuat(vec3(0, yaw, 0)));
    const art::Prop& prop = art::falling::tinBell();
    bell.add<BoxCollider>(vec3(prop.size.x, prop.size.y, 0.3f), vec3(0, -prop.size.y / 2, 0));
    Object& tins = w.create(art::falling::TinsChild, &bell);
    tins.transform().setLocalPose(vec3(0), quat(1, 0, 0, 0));
    auto& look = tins.add<MeshRenderer>();
    look.mesh = prop.mesh;
    for (Surface s : prop.surfaces) look.materials.push_back(&art::material(s));
    auto& clips = bell.add<Animation>();
    clips.add(&art::falling::tinBellShake(falling::CanBellClip));
    clips.playAutomatically = false;
    auto& voice = bell.add<AudioSource>();
    voice.setClip(sounds::tinBell());
    voice.maxDistance = 25;
    Object& noise = w.create(falling::CanBellNoise, &room.object());
    noise.transform().setPose(room.world(vec3(at.x, 0, at.z)) + bell.transform().forward() * 0.6f,
                              bell.transform().rotation());
}

// One side of the cage from a to b (room points on the floor), bars every `pitch`, leaving out the
// gate's span as fractions along it.
void bars(Room& room, vec3 a, vec3 b, float gateFrom = 2, float gateTo = 2) {
    art::Geometry& iron = room.surface(Surface::Rust);
    const vec3 span = b - a;
    const float length = glm::length(span);
    const int count = static_cast<int>(length / 0.3f);
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        if (t > gateFrom && t < gateTo) continue;
        const vec3 p = room.world(a + span * t);
        iron.block(p - vec3(0.03f, 0, 0.03f), p + vec3(0.03f, kBarsHigh, 0.03f));
    }
    for (float y : {0.1f, 1.9f, kBarsHigh - 0.08f}) {
        const vec3 p0 = room.world(a) + kUp * y, p1 = room.world(b) + kUp * y;
        iron.block(glm::min(p0, p1) - vec3(0.05f, 0, 0.05f), glm::max(p0, p1) + vec3(0.05f, 0.08f, 0.05f));
    }
}

// The cage's barred gate hangs in the east side of a space of its own, which has no walls but bars.
void hangGate(World& w, nl::Room& around) {
    const plan::Rect c = plan::kCage;
    Room room(w, "Cage", {c.x0, plan::kCellarY, c.z0}, {c.x1, plan::kCellarY + kBarsHigh, c.z1});
    for (Side s : {north, south, east, west}) room.wall(s).none();
    room.litBy(around);
    const plan::Door g = plan::kCageGate;
    const float from = along(room, east, g.x, g.z) - g.width / 2;
    hangDoor(room, east, DoorKind::Cage, from, from + g.width, 0, kBarsHigh - 0.1f, 0);
    // Seen whenever the room round it is.
    around.neighbours.push_back(&room.component());
    room.component().neighbours.push_back(&around);
    room.build();
}

}  // namespace

void cageRoom(World& w, Depths& d) {
    const plan::Rect r = plan::kCageRoom;
    Room room(w, "CageRoom", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Plaster);
    tint(room, Surface::Plaster, {0.8f, 0.76f, 0.62f});
    tint(room, Surface::Trim, {0.5f, 0.45f, 0.38f});
    const vec3 o = room.origin();

    // An open arch to the back stair: a door swung in on either side would cut the narrow landing,
    // or the strip between the bars and the wall, in two.
    doorway(room, north, -8, 4);
    doorway(room, west, -12, 2.7f);
    doorway(room, east, -4, 0);  // the passage hangs its door: swung into this strip, it would shut it

    room.floor(Surface::Stone);
    lid(room, Surface::Boards);  // the underside of the floor above, between its joists
    room.beams(2);

    // The cage, in room terms, its gate in the east side.
    const plan::Rect c = plan::kCage;
    const vec3 sw = vec3(c.x0, 0, c.z0) - vec3(o.x, 0, o.z), ne = vec3(c.x1, 0, c.z1) - vec3(o.x, 0, o.z);
    const plan::Door gate = plan::kCageGate;
    const float gateFrom = (gate.z - gate.width / 2 - c.z0) / (c.z1 - c.z0),
                gateTo = (gate.z + gate.width / 2 - c.z0) / (c.z1 - c.z0);
    bars(room, {sw.x, 0, sw.z}, {ne.x, 0, sw.z});
    bars(room, {sw.x, 0, ne.z}, {ne.x, 0, ne.z});
    bars(room, {sw.x, 0, sw.z}, {sw.x, 0, ne.z});
    bars(room, {ne.x, 0, sw.z}, {ne.x, 0, ne.z}, gateFrom, gateTo);
    room.surface(Surface::Rust)
        .block(room.world({sw.x, kBarsHigh, sw.z}), room.world({ne.x, kBarsHigh + 0.06f, ne.z}));  // its lid
    const float t = 0.08f;
    // The bars stop a body but not a hand: whoever is kept inside can reach through them, to the bell
    // and to the key on a keeper's belt.
    auto barsBox = [&room](vec3 center, vec3 size) {
        room.collider("CageBars", center, size).setLayer(layers::Layer8);
    };
    barsBox(room.world({(sw.x + ne.x) / 2, kBarsHigh / 2, sw.z}), {ne.x - sw.x, kBarsHigh, t});
    barsBox(room.world({(sw.x + ne.x) / 2, kBarsHigh / 2, ne.z}), {ne.x - sw.x, kBarsHigh, t});
    barsBox(room.world({sw.x, kBarsHigh / 2, (sw.z + ne.z) / 2}), {t, kBarsHigh, ne.z - sw.z});
    const float gz0 = gate.z - gate.width / 2 - o.z, gz1 = gate.z + gate.width / 2 - o.z;
    barsBox(room.world({ne.x, kBarsHigh / 2, (sw.z + gz0) / 2}), {t, kBarsHigh, gz0 - sw.z});
    barsBox(room.world({ne.x, kBarsHigh / 2, (gz1 + ne.z) / 2}), {t, kBarsHigh, ne.z - gz1});
    barsBox(room.world({(sw.x + ne.x) / 2, kBarsHigh + 0.03f, (sw.z + ne.z) / 2}),
            {ne.x - sw.x, 0.06f, ne.z - sw.z});
    hidingPlace(room, "InTheCage", {sw.x + 0.1f, 0, sw.z + 0.1f}, {ne.x - 0.1f, 2.6f, ne.z - 0.1f},
                Hiding::Cage);
    mark(room, "StartPoint2", vec3(plan::kStart2.x, plan::kStart2.y, plan::kStart2.z) - o);
    // The can bell hangs outside the bars north of the gate, a hand's reach from inside; whoever comes
    // to it from the passage stands where a hand through those bars reaches his belt.
    tinBell(w, room, {ne.x + 0.4f, 2.8f, ne.z - 0.35f}, 90);

    // Straw and a pail in the cage; a stool outside where the keeper sat.
    art::Geometry& straw = room.surface(Surface::Gravel);
    straw.tint = vec4(0.62f, 0.52f, 0.28f, 1);  // old straw, trodden flat
    straw.block(room.world({sw.x + 0.3f, 0, sw.z + 0.3f}), room.world({sw.x + 2.4f, 0.05f, sw.z + 2.0f}));
    straw.block(room.world({sw.x + 0.5f, 0, sw.z + 2.0f}), room.world({sw.x + 1.8f, 0.03f, sw.z + 2.6f}));
    room.add(art::bucket(), at(sw.x + 0.7f, ne.z - 0.6f));
    // A chain from the cage's lid in its far corner, a shackle open at its end.
    {
        art::Geometry& iron = room.surface(Surface::Rust);
        const vec3 top = sw + vec3(0.75f, kBarsHigh, 0.75f);
        constexpr float kLink = 0.16f, kEnd = 1.3f;
        int k = 0;
        for (float y = top.y - kLink / 2; y > kEnd; y -= kLink * 0.8f, ++k) {
            const vec3 size = k % 2 ? vec3(0.03f, kLink, 0.1f) : vec3(0.1f, kLink, 0.03f);
            iron.box(room.world({top.x, y, top.z}), size);
        }
        for (int i = 0; i < 8; ++i) {
            const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / 8;
            if (i == 2) continue;  // left open
            iron.box(room.world({top.x + std::sin(a) * 0.12f, kEnd - 0.12f + std::cos(a) * 0.12f, top.z}),
                     {0.06f, 0.06f, 0.04f}, eulerToQuat(vec3(0, 0, -glm::degrees(a))));
        }
        room.collider("Chain", room.world({top.x, (top.y + kEnd - 0.25f) / 2, top.z}),
                      {0.14f, top.y - kEnd + 0.25f, 0.14f});
    }
    room.add(art::chair(), at(6.6f, 6.9f, -140));

    room.lamp(hanging(ne.x + 1.4f, (sw.z + ne.z) / 2, 1.8f));

    d.cageRoom = &room.component();
    room.build();
    hangGate(w, *d.cageRoom);
}

}  // namespace nl::scenes::house
