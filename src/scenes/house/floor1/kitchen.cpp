// The kitchen: Bob's place. Flagstones, the black range on the west wall, the scrubbed table where his
// coffee goes cold, and through the north third, on tiles, the scullery sink where Morva washes.

#include <cmath>
#include <string>
#include <vector>

#include "art/doors.h"
#include "art/furniture_B.h"
#include "art/furniture_C.h"
#include "art/prop_maker.h"
#include "enemies/coffee_check.h"
#include "platform/animation/animation.h"
#include "player/hub/door_interaction.h"
#include "scenes/actors/routes.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/plan.h"
#include "scenes/house/upstairs.h"
#include "scenes/kit/doors.h"
#include "shared/cast.h"

namespace nl::scenes::house {

using namespace kit;

namespace {

// The range's left oven door drops open on its bottom hinge, as an oven door does; shut, it stands
// just proud of the iron front.
void ovenDoor(World& w, Room& room, const Object& range) {
    constexpr float kWide = 1.05f, kTall = 1.1f, kSill = 0.35f;
    // The range faces east: its front is this far out from where it stands, and the left door's
    // far edge this far north of its middle.
    constexpr float kFront = 0.67f, kEdge = 1.15f;
    const vec3 hinge = local(room, range.transform().position()) + vec3(kFront, kSill, kEdge);
    Object& door = upstairs::flap(room, "OvenDoor", hinge, 90, art::upstairs::hatchLid(kWide, kTall),
                                  art::doors::tilt(clips::OvenOpen, -90, 0, 0.6f));
    door.get<Animation>()->add(&art::doors::tilt(clips::OvenClose, 0, -90, 0.6f));
    door.transform().setLocalEuler({-90, 0, 0});
    door.setTag(tags::OvenDoor);
    doorInteraction(w).Ugn = &door;
}

// Bob's mug where he left it on the table, white enamel with a blue rim, the coffee gone cold in
// it. It is a thing of its own, for he takes it up at his break and the rat poison goes into it.
const art::Prop& bobsMug() {
    return art::kept("bobsmug", [] {
        std::vector<vec2> round;
        for (int i = 0; i < 12; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 12;
            round.push_back({std::cos(a), std::sin(a)});
        }
        auto scaled = [&](float r) {
            std::vector<vec2> out;
            for (vec2 p : round) out.push_back(p * r);
            return out;
        };
        art::Maker m;
        art::Geometry& enamel = m[Surface::Tile];
        enamel.tint = vec4(0.92f, 0.9f, 0.84f, 1);
        enamel.extrude(scaled(0.11f), vec3(0), vec3(0, 0.22f, 0), vec3(0, 0, 1));
        enamel.block(vec3(0.1f, 0.05f, -0.02f), vec3(0.17f, 0.17f, 0.02f));  // the handle
        enamel.tint = vec4(0.2f, 0.24f, 0.4f, 1);                            // the blue rim
        enamel.extrude(scaled(0.115f), vec3(0, 0.2f, 0), vec3(0, 0.225f, 0), vec3(0, 0, 1));
        enamel.tint = vec4(0.16f, 0.09f, 0.05f, 1);  // and the coffee in it
        enamel.extrude(scaled(0.1f), vec3(0, 0.2f, 0), vec3(0, 0.228f, 0), vec3(0, 0, 1));
        return m.make("bobsmug", {0.34f, 0.23f, 0.23f});
    });
}

}  // namespace

void kitchen(World& w) {
    Room room(w, "Kitchen", {-28, 0, -4 + kShared}, {-12 - kShared, kRoomHeight, 20});
    room.ceiling(Surface::Ceiling);
    palette(room, {0.92f, 0.86f, 0.68f}, {0.85f, 0.82f, 0.78f}, {0.7f, 0.62f, 0.5f});
    room.walls(Finish::Plaster);
    room.wall(south).door(along(room, south, -22), 2.2f, 4.5f);  // to the parlour
    room.wall(east)
        .door(DoorKind::Inner, along(room, east, 0), 2.2f, 4.5f)        // to the pantry
        .door(DoorKind::Inner, along(room, east, 18.25f), 2.2f, 4.5f);  // to the back stair
    room.wall(west).window(along(room, west, 4));
    threshold(room, south, along(room, south, -22), 2.2f, kShared);
    threshold(room, east, along(room, east, 0), 2.2f, kShared);
    threshold(room, east, along(room, east, 18.25f), 2.2f, kShared);

    // Flags in the kitchen, white tiles in the scullery.
    const float scullery = 12 - room.origin().z;
    room.floor({0, 0, room.size().x, scullery}, Surface::Stone);
    room.floor({0, scullery, room.size().x, room.size().z}, Surface::Tile);
    room.beams(4, true, {0, 0, room.size().x, scullery});
    room.surface(Surface::Tile).tint = vec4(0.8f, 0.86f, 0.86f, 1);  // tiles up the scullery wall
    room.surface(Surface::Tile)
        .block(room.world({0.02f, 0, scullery}), room.world({0.12f, 2.2f, room.size().z}));

    ovenDoor(w, room, room.add(art::range(), against(west, along(room, west, 12)), "Oven"));
    room.add(art::dresser(), against(south, along(room, south, -15)), "Cupboard_Dresser");
    room.add(art::dresser(), against(west, along(room, west, -0.6f)), "Cupboard_Kitchen");
    // The table stands towards the scullery, leaving the floor before the range's end clear: Morva
    // comes into the house there.
    room.add(art::kitchenTable(), at(8.4f, 12.4f, 90), "KitchenTable");
    for (float z : {11.2f, 13.6f})
        for (float side : {-1.0f, 1.0f})
            room.add(art::chair(), at(8.4f + side * 1.75f, z, side < 0 ? 90.0f : -90.0f));
    // A run of cupboards on the east wall, the microwave on their worktop.
    for (float z : {7.6f, 9.1f, 10.6f}) {
        const std::string n = std::to_string(static_cast<int>(z));
        room.add(doors::floorCupboard(), against(east, along(room, east, z)), "FloorCupboard" + n);
        room.add(doors::wallCupboard(3.0f), against(east, along(room, east, z)), "WallCupboard" + n);
    }
    Placement worktop = at(room.size().x - 0.55f, local(room, {0, 0, 7.6f}).z, -90);
    worktop.position.y = 1.76f;
    room.add(art::microwave(), worktop, "Microwave");
    const vec3 cup = local(room, {routes::kBobsCup.x, routes::kBobsCup.y, routes::kBobsCup.z});
    Placement onTable = at(cup.x, cup.z);
    onTable.position.y = cup.y;
    room.add(bobsMug(), onTable, cast::breaks::CoffeeCup).add<CoffeeCheck>();

    // Morva stands at the sink facing east, so the sink's front keeps clear of where she stands.
    room.add(art::sinkUnit(), against(east, along(room, east, plan::kSinkStand.z)), "Sink");
    room.add(art::larderShelves(), against(north, along(room, north, -25)), "Shelves_Scullery");
    room.add(art::bucket(),
             at(room.size().x - 3.0f, 17.0f - room.origin().z, 0));  // clear of where Morva stands
    room.addLoose(art::crate(), at(4.6f, 22.4f, 20), 4, "Crate_Scullery");

    // Over the table, reaching back to the dresser at the parlour end; low over the range, where Bob
    // cooks and the scullery begins; and a bare bulb over the sink, so that it is seen across the room.
    Lamp overTable = hanging(8.4f, 12.4f, 1.8f);
    overTable.range = 9;
    room.lamp(overTable);
    room.lamp(hanging(3.2f, local(room, {0, 0, 12}).z, 2.2f).reaching(9));
    Lamp overSink = sconce(east, along(room, east, plan::kSinkStand.z), 3.4f);
    overSink.intensity = 2.2f;
    overSink.range = 8;
    room.lamp(overSink);
    // A wall lamp beside the dresser at the parlour end, so that end is a room and not a hole: it
    // washes the wall and the plates, and whoever stands before them shows black against them.
    room.lamp(sconce(south, along(room, south, -17.5f), 3.3f).burning(2.8f).reaching(9));

    room.build();
}

}  // namespace nl::scenes::house
