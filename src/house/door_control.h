#pragma once
// The new day shuts the house again: every door the day reset knows of is told to close, the grate
// levers and the cage are reset and a running power cut ends.

#include <vector>

#include "platform/scene/world.h"

namespace nl {

class DoorControl : public Component {
public:
    using Doors = std::vector<Ref<Object>>;
    Doors InnerDoors, Drawers, Lockers, LargeClosetDoorsV, LargeClosetDoorsH, KitchenDoorUnder, KitchenDoorUp;
    Ref<Object> ElectricDoor, BurDoor;
    Doors AllGallerDoors;

    void AllDoorClosed();
};

}  // namespace nl
