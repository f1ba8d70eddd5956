#pragma once
// "Menu": the front of the house, where a game is chosen and begun.

#include "platform/scene/world.h"

namespace nl::scenes {

void frontOfHouse(World& world);

}  // namespace nl::scenes
