#pragma once
// The settings page of the pause panel: look sensitivity and master volume. The page itself stays
// hidden until the pause panel can open it, but its controls run from the first frame, so a fresh
// start can look around and hear at the stored (or default) levels.

#include "platform/ui/ui.h"

namespace nl::scenes {

struct SettingsPage {
    Object* page = nullptr;
    Slider* sensitivity = nullptr;
    Slider* volume = nullptr;
};

SettingsPage buildSettingsPage(World& world, Object& canvas);

}  // namespace nl::scenes
