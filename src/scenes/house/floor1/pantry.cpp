// The pantry: a cold whitewashed cell of shelves between the kitchen, the dining room and the back
// hall, the way the dishes went round.

#include "art/doors.h"
#include "art/falling_props.h"
#include "art/furniture_B.h"
#include "art/furniture_C.h"
#include "art/sound/falls.h"
#include "platform/animation/animation.h"
#include "player/hub/door_interaction.h"
#include "scenes/house/falling.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/upstairs.h"
#include "scenes/kit/doors.h"

namespace nl::scenes::house {

using namespace kit;

namespace {

// The cold larder: a tall boarded cupboard built into the corner by the dining room door, its frame
// painted a dark larder green round a cream door hung on the north side, so that it reads as a
// cupboard and not as a leaf leant on the wall. Room terms.
constexpr float kLarderZ0 = 0.02f, kLarderZ1 = 1.62f, kLarderDeep = 0.9f, kLarderTall = 3.0f, kBoard = 0.2f;

void larder(World& w, Room& room) {
    const float z0 = kLarderZ0, z1 = kLarderZ1, d = kLarderDeep, h = kLarderTall;
    art::Geometry& paint = room.surface(Surface::Trim);
    const vec4 woodwork = paint.tint;
    paint.tint = vec4(0.42f, 0.55f, 0.44f, 1);
    room.block("Larder_Side", {0, 0, z0}, {d, h, z0 + kBoard}, Surface::Trim, tags::Untagged);
    room.block("Larder_Side", {0, 0, z1 - kBoard}, {d, h, z1}, Surface::Trim, tags::Untagged);
    // A cornice over it, standing proud of the front and sides as a cupboard's does.
    room.block("Larder_Top", {0, h - 0.18f, z0}, {d + 0.1f, h, z1 + 0.06f}, Surface::Trim, tags::Untagged);
    room.block("Larder_Bottom", {0, 0, z0}, {d, 0.12f, z1}, Surface::Trim, tags::Untagged);
    room.block("Larder_Shelf", {0, 1.6f, z0}, {d - 0.1f, 1.66f, z1}, Surface::Wood, tags::Untagged);
    paint.tint = woodwork;
    // The door swings out into the pantry from its hinge on the north side.
    const float wide = z1 - z0 - 2 * kBoard, tall = h - 0.3f;  // under the cornice
    const vec3 hinge{d, 0.1f, z1 - kBoard};
    Object& door =
        upstairs::flap(room, "LarderDoor", hinge, 90, art::upstairs::panel(wide, tall, Surface::Trim),
                       art::doors::swing(clips::LarderOpen, 0, -100, 0.8f));
    door.get<Animation>()->add(&art::doors::swing(clips::LarderClose, -100, 0, 0.8f));
    doorInteraction(w).FrigdeDoor = &door;
    // Its hinges, black iron knuckles on the stile, so that the door is seen to hang from the frame.
    art::Geometry& iron = room.surface(Surface::Rust);
    const vec4 was = iron.tint;
    iron.tint = vec4(0.35f, 0.33f, 0.32f, 1);
    for (float y : {0.5f, tall - 0.3f})
        iron.block(room.world(hinge + vec3(-0.02f, y - 0.12f, -0.02f)),
                   room.world(hinge + vec3(0.1f, y + 0.12f, 0.06f)));
    iron.tint = was;
}

}  // namespace

void pantry(World& w) {
    Room room(w, "Pantry", {-12 + kShared, 0, -4 + kShared}, {-4 - kShared, kRoomHeight, 4 - kShared});
    room.ceiling(Surface::Ceiling);
    palette(room, {0.78f, 0.84f, 0.92f}, {0.75f, 0.75f, 0.78f}, {0.65f, 0.65f, 0.6f});
    room.walls(Finish::Plaster);
    room.wall(west).door(along(room, west, 0), 2.2f, 4.5f);                   // to the kitchen
    room.wall(east).door(DoorKind::Inner, along(room, east, 0), 2.2f, 4.5f);  // to the back hall
    room.wall(south).door(along(room, south, -8), 2.2f, 4.5f);                // to the dining room
    threshold(room, west, along(room, west, 0), 2.2f, kShared);
    threshold(room, east, along(room, east, 0), 2.2f, kShared);
    threshold(room, south, along(room, south, -8), 2.2f, kShared);

    room.floor(Surface::Stone);
    room.add(art::larderShelves(), against(north, 1.8f), "Shelves_Pantry");
    room.add(art::larderShelves(), against(north, room.size().x - 1.8f), "Shelves_Pantry2");
    room.addLoose(art::crate(), at(6.9f, 1.0f, 8), 4);
    // A side table between the larder and the dining room's door, clear of the larder door's swing, and
    // on its end a bottle in the way of whoever hurries past.
    const art::Prop& table = art::table();
    room.add(table, at(2.6f, 2.3f, 90), "PantryTable");
    knockable(room, falling::Piece::BottleKitchen, art::falling::bottle(), at(2.6f, 3.15f),
              sounds::bottleFall(), {.lift = table.size.y, .mass = 0.8f});
    // And at its other end a jar of dripping that will not survive the floor.
    breakable(room, "PantryJar", art::falling::jar(), at(2.95f, 1.6f),
              {.away = {1, 0, 0}, .lift = table.size.y, .shove = 2.2f});
    larder(w, room);

    room.lamp(hanging(4, 3.6f, 2.0f));

    room.build();
}

}  // namespace nl::scenes::house
