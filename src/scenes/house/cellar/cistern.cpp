// The cistern: a brick vault half full of black water, held up on square piers. The old iron tank
// stands in it against the west wall with the socket of its hand wheel; in the east wall the vault's
// steel door.

#include "art/cellar_doors.h"
#include "art/doors.h"
#include "art/furniture_A.h"
#include "art/prop_maker.h"
#include "art/sound/sounds.h"
#include "player/hub/lock_cases.h"
#include "player/player_footstep.h"
#include "player/player_walking_water.h"
#include "scenes/actors/player.h"
#include "scenes/house/cellar/cellar.h"
#include "scenes/kit/zones.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

namespace {

// The vault's door: two riveted iron leaves that open into the vault, held shut by a valve lock on
// the cistern's face that turns only with both handles on its spindles. Until then the leaves are
// as good as the wall: they stand in the house's own colliders.
void valveDoor(Room& room, const plan::Door& door) {
    World& w = room.object().world();
    const float half = door.width / 2, high = plan::kDoorHeight - 0.05f, t = 0.09f;
    // Its own +z runs into the vault, its +x along the doorway from the north jamb.
    Object& frame = w.create("ValveDoor", &room.object());
    frame.transform().setPose(vec3(door.x, door.y, door.z), eulerToQuat(vec3(0, 90, 0)));

    auto leaf = [&](const char* name, float hinge, bool mirrored, const char* openClip, float to) -> Object& {
        Object& o = w.create(name, &frame);
        o.transform().setLocalPosition(vec3(hinge, 0, 0));
        const art::Prop& look = art::doors::vaultLeaf(half, high, mirrored);
        auto& r = o.add<MeshRenderer>();
        r.mesh = look.mesh;
        for (Surface s : look.surfaces) r.materials.push_back(&art::material(s));
        o.add<BoxCollider>(vec3(half, high, 2 * t), vec3(mirrored ? -half / 2 : half / 2, high / 2, 0));
        auto& clips = o.add<Animation>();
        clips.playAutomatically = false;
        clips.add(&art::doors::swing(openClip, 0, to, 2.6f));
        auto& voice = o.add<AudioSource>();
        voice.minDistance = 3;
        voice.maxDistance = 30;
        voice.setClip(art::doors::vaultDoorOpen());
        return o;
    };
    Object& left = leaf(names::ValveDoorL, -half, false, clips::ValveDoorH, -95);
    leaf(names::ValveDoorR, half, true, clips::ValveDoorV, 95);

    // The lock sits where the leaves meet, at chest height, and swings away with the north leaf.
    Object& lock = w.create(names::ValveDoorLock, &left);
    lock.transform().setLocalPosition(vec3(half, 2.1f, -t - 0.05f));
    const art::Prop& housing = art::doors::valveLock();
    auto& r = lock.add<MeshRenderer>();
    r.mesh = housing.mesh;
    for (Surface s : housing.surfaces) r.materials.push_back(&art::material(s));
    lock.add<BoxCollider>(vec3(1.0f, 1.0f, 0.3f), vec3(0, 0, -0.15f));
    auto& spin = lock.add<Animation>();
    spin.playAutomatically = false;
    spin.add(&art::doors::spin(clips::ValveDoorLockSpin, 1.5f, 2.4f));
    auto& voice = lock.add<AudioSource>();
    voice.minDistance = 2;
    voice.maxDistance = 24;
    voice.setClip(art::doors::valveTurn());
    // The two handles as they look once set on the spindles: hidden until they are.
    for (auto [name, x] : {std::pair{names::Valve1InPlace, -0.25f}, std::pair{names::Valve2InPlace, 0.25f}}) {
        Object& handle = w.create(name, &lock);
        handle.transform().setLocalPosition(vec3(x, 0, -0.34f));
        const art::Prop& wheel = art::doors::valveOnSpindle();
        auto& hr = handle.add<MeshRenderer>();
        hr.mesh = wheel.mesh;
        for (Surface s : wheel.surfaces) hr.materials.push_back(&art::material(s));
        // Seated, a handle gives a quarter turn and stops; with both on, each spins as the lock does.
        auto& turns = handle.add<Animation>();
        turns.playAutomatically = false;
        turns.add(&art::doors::spin(Locks::HandleSeated, 0.25f, 0.7f));
        turns.add(&art::doors::spin(Locks::HandleTurning, 2, 2.4f));
        handle.setActive(false);
    }
}

// The standing water: wading in it is the zone's, and its surface is a sheet of its own on the zone,
// so that the water can drain away once the tank's cock is opened.
void standingWater(Room& room, Area a, float depth, const PlayerActor& player) {
    Object& zone = room.zone("Water", {a.x0, -0.2f, a.z0}, {a.x1, 1.2f, a.z1});
    zone.setTag(tags::Water);
    zone.add<PlayerWalkingWater>().footsteps = player.footstep;
    zone.add<AudioSource>().setClip(sounds::waterSplash());
    const vec3 c = zone.transform().position();
    art::Maker m;
    art::Geometry& sheet = m[Surface::Water];
    sheet.tint = room.surface(Surface::Water).tint;
    sheet.face(room.world({a.x0, depth, a.z0}) - c, room.world({a.x1, depth, a.z0}) - c,
               room.world({a.x1, depth, a.z1}) - c, room.world({a.x0, depth, a.z1}) - c, vec3(0, 1, 0));
    static const art::Prop look = m.make("cistern-water", vec3(a.x1 - a.x0, 0.01f, a.z1 - a.z0));
    Object& surface = room.object().world().create("Surface", &zone);
    auto& r = surface.add<MeshRenderer>();
    r.mesh = look.mesh;
    for (Surface s : look.surfaces) r.materials.push_back(&art::material(s));
}

}  // namespace

void cistern(World& w, Depths& d) {
    const plan::Rect r = plan::kCistern;
    Room room(w, "Cistern", low(r, plan::kCellarY), high(r, kCellarTop));
    room.walls(Finish::Brick);
    tint(room, Surface::Brick, {0.5f, 0.6f, 0.55f});  // green with the damp
    tint(room, Surface::Stone, {0.45f, 0.5f, 0.48f});
    tint(room, Surface::Water, {0.55f, 0.7f, 0.62f});  // green-black, catching the lamps
    const vec3 o = room.origin(), size = room.size();

    doorway(room, north, -20, 4);
    // The cage room's door is north of the cage, so that it does not open into the bars.
    doorway(room, east, -12, 2.7f, DoorKind::Inner);
    const plan::Door valve = plan::kVaultDoor;
    doorway(room, east, valve.x, valve.z, valve.width, plan::kDoorHeight);
    valveDoor(room, valve);

    room.floor(Surface::Stone);
    lid(room, Surface::Brick);
    // Piers under the vaulting, standing in the water.
    for (float x : {5.0f, 10.5f})
        for (float z : {7.0f, 15.0f}) {
            room.block("Pier", {x - 0.45f, 0, z - 0.45f}, {x + 0.45f, size.y, z + 0.45f}, Surface::Brick,
                       tags::Untagged);
        }

    const plan::Rect pool = plan::kCisternWater;
    standingWater(room, {pool.x0 - o.x, pool.z0 - o.z, pool.x1 - o.x, pool.z1 - o.z}, -5.3f - plan::kCellarY,
                  *d.piece->player);

    room.add(art::tank(), against(west, 9), "Tank");
    mark(room, "HandWheelSocket", {3.1f, 2.4f, 9.9f});
    room.add(art::bucket(), at(14.6f, 19.4f, 0));  // by the piers, clear of the cage room's door

    // A lamp over the middle of the water; a caged bulb on the wall right over the tank, so its
    // wheel socket is seen; one beside the vault's door; and one by the north door, so the water is
    // seen to be water from the moment you come in.
    Lamp near = hanging(8, 15, 1.0f);
    near.range = 14;
    room.lamp(near);
    Lamp overTank = sconce(west, 9, 3.9f);
    overTank.intensity = 2.4f;
    overTank.range = 10;
    room.lamp(overTank);
    Lamp byTheDoor = sconce(east, along(room, east, valve.x, valve.z - 2.4f), 3.4f);
    byTheDoor.intensity = 1.8f;
    byTheDoor.range = 9;
    room.lamp(byTheDoor);
    Lamp byTheWayIn = sconce(north, along(room, north, -23.5f, 4), 3.6f);
    byTheWayIn.intensity = 2.4f;
    byTheWayIn.range = 13;
    room.lamp(byTheWayIn);
    // And a dim one at the far end, so that it reads as a wall under the vaulting, not as more dark.
    room.lamp(sconce(south, 8, 3.4f).burning(1.5f).reaching(9));

    d.cistern = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
