/*
 * Ties trigger zones to the player: climbing is added to a zone the caller already has, while
 * water and hiding places make their own zone in the room and return it for further set-up.
 */
#include "scenes/kit/zones.h"

#include "art/sound/sounds.h"
#include "platform/audio/audio.h"
#include "player/climb_trigger.h"
#include "player/player_footstep.h"
#include "player/player_walking_water.h"
#include "player/safe_trigger.h"
#include "scenes/actors/player.h"

namespace nl::scenes::kit {

void climbable(Object& zone, const PlayerActor& player) {
    auto& climb = zone.add<ClimbTrigger>();
    // The actor's fields are read during this call, so they must be filled in beforehand.
    climb.Player = player.body;
    climb.character = player.controller;
}

Object& water(Room& room, const std::string& name, Area a, float floorY, float depth,
              const PlayerActor& player) {
    // Depth raises only the surface; the zone below is measured from the floor. With floorY 0 and
    // depth 0.5 the surface lies at 0.5 and the zone spans -0.2 to 1.2, so depth must stay under
    // 1.2.
    const float surfaceY = floorY + depth;
    room.surface(Surface::Water)
        .face(room.world({a.x0, surfaceY, a.z0}), room.world({a.x1, surfaceY, a.z0}),
              room.world({a.x1, surfaceY, a.z1}), room.world({a.x0, surfaceY, a.z1}), kUp);
    // The zone reaches well above the surface so that the whole body wades, not just its feet.
    Object& zone = room.zone(name, {a.x0, floorY - 0.2f, a.z0}, {a.x1, floorY + 1.2f, a.z1});
    zone.setTag(tags::Water);
    auto& wade = zone.add<PlayerWalkingWater>();
    wade.footsteps = player.footstep;
    auto& splash = zone.add<AudioSource>();
    splash.setClip(sounds::waterSplash());
    return zone;
}

Object& hidingPlace(Room& room, const std::string& name, vec3 min, vec3 max, Hiding kind) {
    Object& zone = room.zone(name, min, max);
    auto& safe = zone.add<SafeTrigger>();
    // Each kind sets exactly one of these three flags; a new kind would leave them all false until
    // given its own line.
    safe.LockerPlace = kind == Hiding::Locker;
    safe.HidingPlace = kind == Hiding::SafePlace;
    safe.InBur = kind == Hiding::Cage;
    return zone;
}

}  // namespace nl::scenes::kit
