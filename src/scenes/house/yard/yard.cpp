// The yard behind the house: gravel inside a brick wall too high to climb, the guests' car where they
// left it, the grill, the pole with its collar, and in the far corner the outhouse over its grate.

#include "art/furniture_A.h"
#include "art/furniture_B.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/plan.h"
#include "scenes/kit/doors.h"
#include "shared/names.h"

namespace nl::scenes::house {

using namespace kit;

namespace {

// The back of the house as the yard sees it: brick, with the yard door and the conservatory's glass
// cut where those rooms have theirs. Above the one-storey wing the house goes on up, three storeys of
// brick to the roof walk and the terrace's parapet, a lamp burning behind a few of its windows.
constexpr float kEaves = 18;  // the attic's floor, where the roof walk runs out over the yard

struct BackWindow {
    float x, sill;  // house terms
    bool lit;
};
constexpr BackWindow kBackWindows[] = {
    {7.5f, 2.0f, true}, {-20, 8, false}, {-8, 8, false}, {2, 8, true},    {9, 8, true},
    {-20, 14, false},   {-8, 14, true},  {6, 14, false}, {12, 14, false},
};

void backWindow(Room& room, const BackWindow& win) {
    const float x = local(room, {win.x, 0, 0}).x, w = 2.0f, h = 2.4f;
    const vec3 lo = room.world({x - w / 2, win.sill, 0}), hi = room.world({x + w / 2, win.sill + h, 0.03f});
    room.surface(win.lit ? Surface::LampGlow : Surface::Void).block(lo, hi);
    art::Geometry& frame = room.surface(Surface::Trim);
    frame.block(lo - vec3(0.12f, 0.16f, 0), vec3(hi.x + 0.12f, lo.y, hi.z + 0.14f));  // the sill
    frame.block(vec3(lo.x - 0.1f, hi.y, lo.z), hi + vec3(0.1f, 0.14f, 0.06f));        // the head
    for (float f : {0.0f, 0.5f, 1.0f}) {                                              // the bars
        const float bx = glm::mix(lo.x, hi.x, f);
        frame.block({bx - 0.05f, lo.y, lo.z}, {bx + 0.05f, hi.y, hi.z + 0.03f});
    }
    frame.block({lo.x, (lo.y + hi.y) / 2 - 0.04f, lo.z}, {hi.x, (lo.y + hi.y) / 2 + 0.04f, hi.z + 0.03f});
}

void backOfTheHouse(Room& room) {
    Wall& back = room.wall(south).finish(Finish::Brick).height(6);
    back.door(along(room, south, plan::kYardDoor.x), 2.2f, 4.5f);
    threshold(room, south, along(room, south, plan::kYardDoor.x), 2.2f, kAgainst);
    back.door(along(room, south, 22.075f), 11.55f, 4.4f, 0.9f);  // the conservatory's glass

    // The storeys above, standing on the wing's wall line. Some rooms up there keep a lamp lit.
    room.surface(Surface::LampGlow).tint = vec4(0.85f, 0.6f, 0.35f, 1);
    art::Geometry& brick = room.surface(Surface::Brick);
    const float x0 = local(room, {-28, 0, 0}).x, x8 = local(room, {8, 0, 0}).x,
                x16 = local(room, {16, 0, 0}).x;
    brick.block(room.world({x0, 6, -0.15f}), room.world({x8, kEaves, 0}));
    brick.block(room.world({x8, 6, -0.15f}), room.world({x16, kEaves + 1.2f, 0}));  // the terrace's parapet
    // The string course between the storeys, and the coping along the parapet.
    art::Geometry& stone = room.surface(Surface::Trim);
    for (float y : {6.0f, 12.0f})
        stone.block(room.world({x0, y - 0.2f, 0}), room.world({x16, y + 0.1f, 0.16f}));
    stone.block(room.world({x8, kEaves + 1.2f, -0.3f}), room.world({x16, kEaves + 1.45f, 0.2f}));
    for (const BackWindow& win : kBackWindows) backWindow(room, win);
}

void outhouse(World& w) {
    const plan::Rect r = plan::kOuthouse;
    Room room(w, "Outhouse", {r.x0, 0, r.z0}, {r.x1, 4.6f, r.z1});
    palette(room, {0.6f, 0.55f, 0.48f}, {0.6f, 0.55f, 0.48f}, {0.62f, 0.55f, 0.45f});
    room.walls(Finish::Boarded);
    room.wall(south).door(DoorKind::Inner, along(room, south, (r.x0 + r.x1) / 2), 2.2f, 4.2f);
    const float cx = room.size().x / 2, cz = room.size().z / 2;
    // Boards round an iron grate over the pit.
    room.floor({0, 0, room.size().x, cz - 1}).floor({0, cz + 1, room.size().x, room.size().z});
    room.floor({0, cz - 1, cx - 1, cz + 1}).floor({cx + 1, cz - 1, room.size().x, cz + 1});
    // The pit is shut in under the boards: sides and bottom of the dark, so that nothing of the night
    // outside shows through the bars.
    art::Geometry& pit = room.surface(Surface::Void);
    pit.tint = vec4(0.02f, 0.018f, 0.015f, 1);
    room.block("Pit", {cx - 1, -1.6f, cz - 1}, {cx + 1, -1.5f, cz + 1}, Surface::Void, tags::Untagged);
    pit.block(room.world({cx - 1.1f, -1.6f, cz - 1.1f}), room.world({cx - 1, -0.02f, cz + 1.1f}));
    pit.block(room.world({cx + 1, -1.6f, cz - 1.1f}), room.world({cx + 1.1f, -0.02f, cz + 1.1f}));
    pit.block(room.world({cx - 1, -1.6f, cz - 1.1f}), room.world({cx + 1, -0.02f, cz - 1}));
    pit.block(room.world({cx - 1, -1.6f, cz + 1}), room.world({cx + 1, -0.02f, cz + 1.1f}));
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
    // A little lamp somebody left on the seat's lid: enough to see the grate by.
    Lamp lamp = tableLamp({cx + 0.8f, 1.1f, room.size().z - 0.45f});
    lamp.intensity = 1.5f;
    lamp.range = 6.5f;
    room.lamp(lamp);
    // The moon on its door, which falls in through the doorway as well: from in front of it no other
    // face of the shed is lit from outside.
    Object& moon = w.create("Moonlight", &room.object());
    moon.transform().setPosition(room.world({cx, 3.2f, -3.5f}));
    auto& light = moon.add<Light>();
    light.color = vec3(0.45f, 0.56f, 0.85f);
    light.intensity = 1.5f;
    light.range = 10;
    room.build();
}

// The pear tree that died when the yard was gravelled: a grey trunk leaning from the wall of the wing,
// its limbs bare and broken short. `at` is the trunk's foot, in room terms.
void deadTree(Room& room, vec3 at) {
    art::Geometry& wood = room.surface(Surface::Beam);
    const vec4 was = wood.tint;
    wood.tint = vec4(0.62f, 0.6f, 0.58f, 1);  // silvered by the weather
    const vec3 top = at + vec3(0.5f, 4.6f, 0.9f);
    art::beam(wood, room.world(at), room.world(top), 0.55f, 0.5f);
    struct Limb {
        float from;  // up the trunk, as a fraction
        vec3 reach;
        float thick;
    };
    const Limb limbs[] = {{0.5f, {-1.6f, 1.4f, 0.4f}, 0.26f},
                          {0.62f, {1.4f, 1.6f, -0.7f}, 0.24f},
                          {0.75f, {0.3f, 1.5f, 1.7f}, 0.2f},
                          {0.9f, {-0.9f, 1.3f, -1.1f}, 0.18f},
                          {1.0f, {0.4f, 1.2f, 0.2f}, 0.16f}};
    for (const Limb& l : limbs) {
        const vec3 root = glm::mix(at, top, l.from), end = root + l.reach;
        art::beam(wood, room.world(root), room.world(end), l.thick, l.thick);
        // A twig or two off each, snapped.
        art::beam(wood, room.world(glm::mix(root, end, 0.6f)),
                  room.world(glm::mix(root, end, 0.6f) + vec3(l.reach.z, 0.8f, -l.reach.x) * 0.4f),
                  l.thick * 0.5f, l.thick * 0.5f);
    }
    wood.tint = was;
    room.collider("Tree", room.world(at + vec3(0.25f, 1.5f, 0.45f)), {0.6f, 3.0f, 0.6f});
}

}  // namespace

void yard(World& w) {
    const plan::Rect r = plan::kYard;
    Room room(w, names::rooms::Yard, {r.x0, 0, r.z0 + kAgainst}, {r.x1, 8, r.z1});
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
    deadTree(room, local(room, {14.5f, 0, 26.5f}));
    room.add(art::barrel(), at(local(room, {-10.6f, 0, 21.2f}).x, local(room, {-10.6f, 0, 21.2f}).z, 20),
             "WaterButt");
    // The coal hole: an iron plate in the gravel against the wall, over the chute to the coal cellar.
    art::Geometry& iron = room.surface(Surface::Rust);
    iron.block({-23.5f, 0, 20.35f}, {-22.5f, 0.04f, 21.35f});

    // The moon over the wall, and a lamp over the yard door that nobody turns off.
    // It stands high over the middle of the yard, so that the gravel pales under it and the back of the
    // house, the car and the outhouse's door all catch some of it.
    Object& moon = w.create("Moon", &room.object());
    moon.transform().setPosition({0, 13, 30});
    auto& light = moon.add<Light>();
    light.color = vec3(0.5f, 0.6f, 0.9f);
    light.intensity = 3.2f;
    light.range = 48;
    room.lamp(sconce(south, along(room, south, plan::kYardDoor.x - 2.4f), 5.0f));

    room.build();
    outhouse(w);
}

}  // namespace nl::scenes::house
