// The cupboard under the first landing: a low boarded space entered through a hole at knee height
// on its well side. Nobody thinks to look in it, so it is a safe place to hide.

#include "scenes/house/house.h"
#include "scenes/kit/zones.h"

namespace nl::scenes::house {

using namespace kit;

void understairCupboard(World& w, Piece& piece) {
    Room room(w, "Cupboard", {13, 0, -11.5f}, {16, 2.2f, -4});
    room.walls(Finish::Boarded);
    room.wall(west).crawlHole(5.5f);
    room.wall(north).none();  // the stairwell's own walls close it on these sides
    room.wall(east).none();
    room.ceiling(Surface::Boards);
    room.litBy(*piece.stairwell);
    // Boarded over inside as well, so the stairwell's paper and rails do not show between the boards.
    const vec3 size = room.size();
    constexpr float kLining = 0.1f;  // deep enough to cover the stairwell's dado rail
    room.block("Lining", {size.x - kLining, 0, 0}, {size.x, size.y, size.z - kLining}, Surface::Wainscot,
               tags::Untagged);
    room.block("Lining", {0, 0, size.z - kLining}, {size.x, size.y, size.z}, Surface::Wainscot,
               tags::Untagged);

    room.add(art::bucket(), at(2.4f, 0.6f, 0));
    room.lamp(chinks({1.5f, 1.9f, 4}).burning(1.3f));
    hidingPlace(room, "HidingPlace", {0.2f, 0, 1.2f}, {2.8f, 2.0f, 7.3f}, Hiding::SafePlace);

    piece.cupboard = &room.component();
    room.build();
}

}  // namespace nl::scenes::house
