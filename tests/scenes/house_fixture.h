#pragma once
// The real house, loaded once for a test, with a player to stand somewhere and walk by the stick.

#include <gtest/gtest.h>

#include "platform/preferences/preferences.h"
#include "player/joystick_holder.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "scenes/scenes.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {

/// The body stands this far above its feet.
inline constexpr float kFeetToBody = 0.78f;

class InTheHouse : public ::testing::Test {
protected:
    InTheHouse() {
        // Without the intro, so that he wakes empty-handed.
        prefs.setInt(prefkey::Intro, 1);
        scenes::registerScenes(world);
        world.loadScene("Scene");
        body = world.find(names::Player);
        fps = body->get<MobileFPS>();
        control = body->get<PlayerControl>();
        // The night opens black, with his body held: the tests begin when it is his.
        for (int i = 0; i < 100 && !fps->enabled(); ++i) world.frame(0.1f);
    }

    void run(float seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) world.frame(1.0f / 60);
    }
    void stand(vec3 feet, float yaw) {
        body->transform().setPose(feet + vec3(0, kFeetToBody, 0), eulerToQuat(vec3(0, yaw, 0)));
        run(0.2f);
    }
    void walk(vec2 stick, float seconds) {
        // Held as a thumb would hold it; the body lets go of it whenever walking is blocked.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            fps->movementJoystick->InputDirection = vec3(stick, 0);
            world.frame(1.0f / 60);
        }
        fps->movementJoystick->Reser();
    }
    void crouch() {
        control->playerCrouching();
        run(0.5f);
        ASSERT_TRUE(control->isCrouch);
    }
    vec3 feet() const { return body->transform().position() - vec3(0, kFeetToBody, 0); }

    Preferences prefs;
    World world{WorldSetup{.seed = 1, .prefs = &prefs}};
    Object* body = nullptr;
    MobileFPS* fps = nullptr;
    PlayerControl* control = nullptr;
};

}  // namespace nl
