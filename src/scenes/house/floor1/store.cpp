// The store behind the electric door: a windowless concrete box of steel racks and tea chests, poured
// when the door was hung so that nothing gets in but through it, lit by one bare bulb.

#include "art/furniture_B.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/upstairs.h"

namespace nl::scenes::house {

using namespace kit;

void store(World& w) {
    Room room(w, "Store", {16 + kAgainst, 0, -20}, {28, kRoomHeight, -12 - kShared});
    room.ceiling(Surface::Plaster);
    palette(room, {0.9f, 0.9f, 0.92f}, {0.58f, 0.58f, 0.6f}, {0.5f, 0.5f, 0.5f});
    room.walls(Finish::Plaster);  // dressed in concrete once it is built
    room.wall(north).door(along(room, north, 22), 2.6f,
                          4.5f);  // the electric door hangs on the workshop side
    threshold(room, north, along(room, north, 22), 2.6f, kShared);

    room.floor(Surface::Concrete);  // poured when the racks went in
    room.add(art::steelShelves(), against(south, 2.2f), "Shelves_Store");
    room.add(art::steelShelves(), against(south, 5.6f), "Shelves_Store2");
    room.add(art::steelShelves(), against(west, 3.2f), "Shelves_Store3");
    room.add(art::crate(), at(9.6f, 1.4f, 5));
    room.add(art::crate(), at(9.7f, 1.4f, -8)).transform().setPosition(room.world({9.7f, 1.2f, 1.4f}));
    room.addLoose(art::crate(), at(8.0f, 4.6f, 30), 4);

    room.lamp(hanging(6, 4, 2.2f));

    room.build();
    upstairs::repaper(room, Surface::Plaster, Surface::Concrete);
}

}  // namespace nl::scenes::house
