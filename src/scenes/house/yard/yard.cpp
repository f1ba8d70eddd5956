// The yard behind the house: gravel inside a brick wall too high to climb, the guests' car where they
// left it, the grill, the pole with its collar, and in the far corner the outhouse over its grate.

#include "art/furniture_B.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/plan.h"
#include "scenes/kit/doors.h"

namespace nl::scenes::house {

using namespace kit;

namespace {

// The back of the house as the yard sees it: brick, with the yard door and the ground floor's windows
// cut where the rooms have theirs. The storeys above stand back from the wing's roof.
void backOfTheHouse(Room& room) {
    Wall& back = room.wall(south).finish(Finish::Brick).height(6);
    back.door(along(room, south, plan::kYardDoor.x), 2.2f, 4.5f);
    threshold(room, south, along(room, south, plan::kYardDoor.x), 2.2f, kAgainst);
    back.door(along(room, south, -20), 2.4f, 2.4f, 2.0f);      // the kitchen window
    back.door(along(room, south, 7.5f), 2.2f, 2.4f, 2.0f);     // the billiard room's
    back.door(along(room, south, 22.075f), 9.0f, 4.4f, 0.9f);  // the conservatory's glass
}

void outhouse(World& w, GroundFloor& g) {
    const plan::Rect r = plan::kOuthouse;
    Room room(w, "Outhouse", {r.x0, 0, r.z0}, {r.x1, 4.6f, r.z1});
    palette(room, {0.6f, 0.55f, 0.48f}, {0.6f, 0.55f, 0.48f}, {0.62f, 0.55f, 0.45f});
    room.walls(Finish::Boarded);
    room.wall(south).door(DoorKind::Inner, along(room, south, (r.x0 + r.x1) / 2), 2.2f, 4.2f);
    const float cx = room.size().x / 2, cz = room.size().z / 2;
    // Boards round an iron grate over the pit.
    room.floor({0, 0, room.size().x, cz - 1}).floor({0, cz + 1, room.size().x, room.size().z});
    room.floor({0, cz - 1, cx - 1, cz + 1}).floor({cx + 1, cz - 1, room.size().x, cz + 1});
    room.block("Pit", {cx - 1, -1.6f, cz - 1}, {cx + 1, -1.5f, cz + 1}, Surface::Void, tags::Untagged);
    art::Geometry& iron = room.surface(Surface::Rust);
    for (float x = cx - 0.9f; x <= cx + 0.91f; x += 0.3f)
        iron.block(room.world({x - 0.04f, -0.1f, cz - 1}), room.world({x + 0.04f, 0, cz + 1}));
    iron.block(room.world({cx - 1, -0.1f, cz - 1}), room.world({cx + 1, 0, cz - 0.92f}));
    iron.block(room.world({cx - 1, -0.1f, cz + 0.92f}), room.world({cx + 1, 0, cz + 1}));
    room.collider("Grate_Outhouse", room.world({cx, -0.05f, cz}), {2, 0.1f, 2}, quat(1, 0, 0, 0),
                  tags::Floor);
    room.ceiling(Surface::Boards);
    room.add(art::privySeat(), against(north, cx), "PrivySeat");
    room.add(art::bucket(), at(0.7f, 0.8f));
    room.lamp(chinks({cx, 3.8f, cz}));
    g.outhouse = &room.component();
    room.build();
}

}  // namespace

void yard(World& w, GroundFloor& g) {
    const plan::Rect r = plan::kYard;
    Room room(w, "Yard", {r.x0, 0, r.z0 + kAgainst}, {r.x1, 8, r.z1});
    palette(room, {0.7f, 0.62f, 0.58f}, {0.75f, 0.75f, 0.78f});
    room.walls(Finish::Brick);
    for (Side s : {north, east, west}) room.wall(s).height(plan::kYardWallHeight);
    backOfTheHouse(room);
    // Gravel everywhere but under the outhouse, which has boards of its own.
    const vec3 o0 = local(room, {plan::kOuthouse.x0, 0, plan::kOuthouse.z0}),
               o1 = local(room, {plan::kOuthouse.x1, 0, plan::kOuthouse.z1});
    const float wx = room.size().x, wz = room.size().z;
    for (Area a :
         {Area{0, 0, wx, o0.z}, Area{0, o1.z, wx, wz}, Area{0, o0.z, o0.x, o1.z}, Area{o1.x, o0.z, wx, o1.z}})
        room.floor(a, Surface::Gravel, tags::Gravel);

    room.add(art::car(), at(local(room, {-17, 0, 30.5f}).x, local(room, {-17, 0, 30.5f}).z, 8), "GuestsCar");
    room.add(art::grill(), at(local(room, {2, 0, 32}).x, local(room, {2, 0, 32}).z, -15), "Grill");
    room.add(art::shamePole(), at(local(room, {9, 0, 34}).x, local(room, {9, 0, 34}).z, 0), "ShamePole");
    room.add(art::looseSlab(), at(local(room, {-4, 0, 30}).x, local(room, {-4, 0, 30}).z, 12), "LooseSlab");
    room.add(art::bench(), against(north, along(room, north, -2)));
    room.addLoose(art::crate(), at(local(room, {-24, 0, 38}).x, local(room, {-24, 0, 38}).z, 30), 4);

    // The moon over the wall, and a lamp over the yard door that nobody turns off.
    Object& moon = w.create("Moon", &room.object());
    moon.transform().setPosition({0, 26, 36});
    auto& light = moon.add<Light>();
    light.color = vec3(0.45f, 0.56f, 0.85f);
    light.intensity = 2.2f;
    light.range = 60;
    room.lamp(sconce(south, along(room, south, plan::kYardDoor.x - 2.4f), 5.0f));

    g.yard = &room.component();
    room.build();
    outhouse(w, g);
}

}  // namespace nl::scenes::house
