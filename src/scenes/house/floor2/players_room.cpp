// The player's room: where he first wakes, in a narrow iron bed under the west windows. The old
// nursery opens off its north end behind a half partition, its cot and rocking horse left where they
// stood. The only way out is the door onto the back stair, and whoever passes it is heard.

#include "art/furniture_C.h"
#include "scenes/house/upstairs.h"
#include "scenes/kit/zones.h"
#include "shared/names.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

nl::Room& playersRoom(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kPlayersRoom, {.south = kShared, .east = kShared});
    Room room(w, "PlayersRoom", lowCorner(r, plan::kFloor2Y), highCorner(r, plan::kFloor2Y));
    // A nursery's sprigged paper gone the grey-green of damp over a pale dado, unlike the hall's green
    // diamonds, the guest room's claret stripes and the rose of the parlour's best paper.
    room.walls(Finish::Papered);
    colours(room, {0.7f, 0.95f, 0.85f}, {0.9f, 0.86f, 0.78f}, {1.0f, 0.95f, 0.88f});
    doorway(room, r, east, plan::kPlayersDoor.x, plan::kPlayersDoor.z, DoorKind::Inner);
    room.wall(west).window(3).window(19);

    room.floor();
    ceiling(room, Surface::Ceiling);
    room.beams(4);

    // The nursery's half partition: a boarded wall each side of a wide opening, a beam over it.
    constexpr float kPartition = 12;
    for (auto [x0, x1] : {std::pair{0.0f, 4.5f}, std::pair{11.5f, 16.0f}})
        room.block("Partition", {x0, 0, kPartition}, {x1, room.size().y, kPartition + 0.25f},
                   Surface::Wainscot, tags::Untagged);
    art::beam(room.surface(Surface::Beam), room.world({4.5f, 4.7f, kPartition + 0.12f}),
              room.world({11.5f, 4.7f, kPartition + 0.12f}), 0.35f, 0.4f);

    // His bed against the west wall, between the windows; he wakes beside it.
    room.add(furniture::bed(), at(2.2f, 7, 90), "PlayersBed");
    mark(room, "StartPoint1", vec3(plan::kStart1.x, 0, plan::kStart1.z) - room.origin() * vec3(1, 0, 1), 90);
    room.add(art::chair(), at(5.0f, 3.4f, 200));
    room.add(doors::closet(), against(south, 10));
    room.add(doors::chestOfDrawers(3), against(east, 19), "PlayersDrawers");
    room.hangPicture(east, 19, 3.2f, 1.0f, 1.3f);  // over the chest of drawers, clear of the door
    room.add(furniture::trunk(), against(south, 4), "PlayersTrunk");

    // The nursery.
    room.add(furniture::cot(), against(north, 3.5f));
    room.add(furniture::rockingHorse(), at(11, 18.5f, -35));
    room.addLoose(art::crate(), at(14.3f, 21.5f, 8), 3, "ToyBox");

    room.lamp(tableLamp({15.4f, 1.8f, 5}));  // on the chest of drawers
    room.lamp(hanging(8, 18.5f, 1.6f));
    // A night light on the nursery's wall beyond the partition, so its corner is not a hole.
    room.lamp(sconce(east, 4.5f, 2.8f).burning(1.1f).reaching(7));

    // Whoever steps through the doorway, either way, is noticed.
    room.zone(names::NewDayTrigger, {15.3f, 0, 8.1f}, {16.7f, 4.5f, 10.4f});

    nl::Room& component = room.component();
    room.build();
    repaper(room, Surface::Wallpaper, Surface::Damask);
    return component;
}

}  // namespace nl::scenes::house::upstairs
