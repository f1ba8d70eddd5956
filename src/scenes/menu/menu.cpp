#include "scenes/menu/menu.h"

namespace nl::scenes {

void frontOfHouse(World&) {}

}  // namespace nl::scenes
