#pragma once
// A small lit room with the kit's doors hung in it and a bare walking body, for the door and power
// tests. Everything is the real thing: the clips, the watchers, the physics and the controller.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "house/door_control.h"
#include "house/door_watchers.h"
#include "house/electric_system.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/world.h"
#include "player/hub/door_interaction.h"
#include "player/safe_trigger.h"
#include "scenes/kit/doors.h"
#include "shared/difficulty.h"
#include "shared/names.h"

namespace nl::test {

using scenes::kit::DoorKind;

struct DoorRoom {
    Preferences prefs;
    World world{WorldSetup{.prefs = &prefs}};
    Object* player = nullptr;
    CharacterController* body = nullptr;
    Object* controller = nullptr;

    /// `describe` dresses the room (12 by 12, x and z from its south-west corner at the origin).
    template <class F>
    explicit DoorRoom(F describe) {
        World::Building building(world);
        controller = &world.create(names::GameController);
        controller->setTag(tags::GameController);
        player = &world.create(names::Player);
        player->setTag(tags::Player);
        player->setLayer(12);
        body = &player->add<CharacterController>(0.55f, 2.55f, vec3(0, 1.275f, 0));
        scenes::kit::Room room(world, "TestRoom", {0, 0, 0}, {12, 6, 12});
        room.walls(scenes::kit::Finish::Plaster);
        room.floor();
        describe(room);
        room.build();
    }

    /// The body presses down every step, as the player's own does, so that whatever moves into it
    /// gets it pushed out.
    void frames(int n) { walk(vec3(0), n); }
    void seconds(float s) { frames(static_cast<int>(s / 0.02f + 0.5f)); }

    /// Walks the body `steps` physics frames along `dir` at walking pace (with a sink to stay down).
    void walk(vec3 dir, int steps) {
        for (int i = 0; i < steps; ++i) {
            if (body->isActiveAndEnabled()) body->move((dir * 4.0f + vec3(0, -5, 0)) * 0.02f);
            world.frame(0.02f);
        }
    }
    void standAt(vec3 feet) {
        player->transform().setPosition(feet);
        frames(2);
    }

    Object& find(const std::string& path) const {
        Object* o = world.findAny(path);
        if (!o) ADD_FAILURE() << "no " << path;
        return *o;
    }
    static bool play(Object& door, const char* clip) { return door.get<Animation>()->play(clip); }
    bool heard(const std::string& sound) {
        const auto& s = world.events().sounds;
        return std::find(s.begin(), s.end(), sound) != s.end();
    }
};

}  // namespace nl::test
