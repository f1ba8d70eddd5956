#pragma once
// The kit's doors and the furniture that opens: each is hung with its clips, its voice, its colliders,
// the zone that lets the player through a moving leaf and, where the enemies must go round it, an
// obstacle; and each is told to the game controller, whose new day shuts it again.
//
//     room.wall(north).door(DoorKind::Inner, 4);
//     room.wall(west).lockedDoor(9);
//     room.add(doors::closet(), against(east, 3));
//     room.add(doors::chestOfDrawers(3), against(south, 6));
//
// In a doorway hang the room doors, the rubbish room's door, grates, the electric door, the cage's
// barred door and the turning bookcase; the rest is furniture.

#include <functional>
#include <string>

#include "scenes/kit/room.h"
#include "shared/doors.h"

namespace nl {
class DoorControl;
class DoorInteraction;
class ElectricSystem;
}  // namespace nl

namespace nl::scenes::kit {

using DoorKind = nl::doors::Kind;

/// Furniture that builds itself where it is put: `build` is given the placed object, which stands on
/// the floor with its back to -z.
struct Fitting {
    std::string name;
    vec3 size{1};
    std::function<void(Room&, Object&)> build;
};

namespace doors {

/// A tall wardrobe whose door swings open on upright hinges.
Fitting closet();
/// A low wide linen press whose front folds down on its bottom edge.
Fitting linenPress();
/// A kitchen cupboard on the wall, its bottom `height` above the floor.
Fitting wallCupboard(float height = 3.0f);
/// A kitchen cupboard under a worktop.
Fitting floorCupboard();
/// A chest of `count` drawers; whatever is laid in a drawer goes in and out with it.
Fitting chestOfDrawers(int count = 3);
/// A steel locker a man can stand in, with its hiding place inside.
Fitting locker();
/// A lever on the wall that works grates 1 to 3 (`group` 1) or 4 to 6 (`group` 2).
Fitting lever(int group);
/// The cog in the wall that works grates 4 to 6 as the second lever does.
Fitting wallCog();
/// The fuse board's big switch that cuts the house's power.
Fitting powerSwitch();
/// The lamp beside the front door that shows whether the power still holds it (Impossible only).
Fitting frontDoorPowerLock();
/// A button that turns the bookcase.
Fitting bookcaseButton();

}  // namespace doors

/// The parts of the game controller the doors are told to; made the first time they are asked for.
DoorControl& doorControl(World& w);
DoorInteraction& doorInteraction(World& w);
/// The house's power, once its switch, the electric door and the front door's lamp all stand.
ElectricSystem* housePower(World& w);

/// Hangs a door of a kind in a doorway: the leaf in the wall's middle, hinged at the opening's left.
Object& hangDoor(Room& room, Side side, DoorKind kind, float from, float to, float bottom, float top,
                 int variant);

}  // namespace nl::scenes::kit
