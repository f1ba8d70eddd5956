// Out on the roofs. The terrace is a lead flat behind a parapet, east of the attic, with the old
// rain-water pump and its boxes; from it the east wing's roof lies a long way below. Beyond the roof
// door a narrow parapet walk runs along the north gable over the yard: a way out of the house.

#include "art/furniture_A.h"
#include "art/furniture_C.h"
#include "scenes/house/cellar/cellar.h"
#include "shared/names.h"

namespace nl::scenes::house {

using namespace kit;
using namespace below;

namespace {

constexpr float kParapet = 1.7f;  // higher than a hop

// The moon, high over the roofs: the only light out here. It lights the lead from above and, lower
// and fainter, the inner faces of the parapet, so that nothing out here goes quite black.
void moon(Room& room, vec3 local) {
    Object& o = mark(room, "Moon", local);
    auto& light = o.add<Light>();
    light.color = vec3(0.55f, 0.64f, 0.9f);
    light.intensity = 2.8f;
    light.range = 30;
    Object& low = mark(room, "MoonOnTheParapet", local * vec3(1, 0.35f, 1) + vec3(-2, 0, -3));
    auto& fill = low.add<Light>();
    fill.color = vec3(0.4f, 0.46f, 0.66f);
    fill.intensity = 1.6f;
    fill.range = 18;
}

// The moon's face, low in the north-east over the yard, near enough to show through the night's
// murk: each roof has its own, set where one looks out from it, so that the sky is not an empty navy.
void sky(Room& room, vec3 local, float radius) {
    // Drawn in the cold of a moonlit pane rather than a lamp's warm glow, and paler than the panes.
    art::Geometry& glow = room.surface(Surface::Moonlight);
    const vec4 panes = glow.tint;
    glow.tint = vec4(1.0f, 1.0f, 0.96f, 1);
    const vec3 c = room.world(local);
    const vec3 toUs = glm::normalize(room.world(room.size() * vec3(0.5f, 0, 0.5f)) - c);
    const vec3 side = glm::normalize(glm::cross(kUp, toUs)), up = glm::cross(toUs, side);
    constexpr int kRim = 24;
    for (int i = 0; i < kRim; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kRim,
                    a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kRim;
        glow.triangle(c, c + (side * std::cos(a0) + up * std::sin(a0)) * radius,
                      c + (side * std::cos(a1) + up * std::sin(a1)) * radius, toUs);
    }
    glow.tint = panes;
}

// Lead sheet over the flat, laid in bays between wooden rolls that run down the fall.
void leadFlat(Room& room, float x0) {
    const vec3 size = room.size();
    tint(room, Surface::Plaster, {0.36f, 0.39f, 0.44f});
    room.floor({x0, 0, size.x, size.z}, Surface::Plaster);
    art::Geometry& rolls = room.surface(Surface::Trim);
    rolls.tint = vec4(0.66f, 0.69f, 0.74f, 1);
    for (float x = x0 + 0.9f; x < size.x - 0.3f; x += 0.9f)
        rolls.block(room.world({x - 0.04f, 0, 0.05f}), room.world({x + 0.04f, 0.05f, size.z - 0.05f}));
}

void terraceItself(World& w, Depths& d) {
    const plan::Rect r = plan::kTerrace;
    // The terrace starts at the attic's wall: its floor runs on through the door.
    Room room(w, names::rooms::Terrace, {r.x0, plan::kFloor4Y, r.z0 + kHalfWall},
              high(r, plan::kFloor4Y + 4));
    room.walls(Finish::Brick);
    for (Side s : {north, south, east}) room.wall(s).height(kParapet);
    room.wall(west).none();  // the attic's east wall
    tint(room, Surface::Brick, {0.78f, 0.72f, 0.72f});
    tint(room, Surface::Stone, {0.7f, 0.72f, 0.76f});  // the coping
    const vec3 size = room.size();

    leadFlat(room, -kHalfWall);
    // Coping stones along the parapet's top.
    art::Geometry& coping = room.surface(Surface::Stone);
    coping.block(room.world({-0.1f, kParapet, -0.3f}), room.world({size.x + 0.3f, kParapet + 0.12f, 0.1f}));
    coping.block(room.world({-0.1f, kParapet, size.z - 0.1f}),
                 room.world({size.x + 0.3f, kParapet + 0.12f, size.z + 0.3f}));
    coping.block(room.world({size.x - 0.1f, kParapet, -0.3f}),
                 room.world({size.x + 0.3f, kParapet + 0.12f, size.z + 0.3f}));

    // The pump on its stand, its handle to come; the box it locks and the one to break.
    art::Geometry& iron = room.surface(Surface::Rust);
    iron.block(room.world({5.8f, 0, 14.6f}), room.world({6.6f, 2.2f, 15.4f}));
    iron.block(room.world({5.9f, 2.2f, 14.7f}), room.world({6.5f, 2.5f, 15.3f}));
    iron.block(room.world({5.4f, 1.6f, 14.9f}), room.world({5.8f, 1.75f, 15.1f}));  // its spout
    room.collider("Pump", room.world({6.2f, 1.1f, 15}), {0.8f, 2.2f, 0.8f});
    mark(room, "Pump", {6.2f, 2.5f, 15});
    room.add(art::bucket(), at(5.0f, 15.0f));
    room.add(art::upstairs::trunk(), at(6.4f, 18.6f, 10), "BoxLock");  // the roof box, banded in iron
    room.add(art::crate(), at(2.2f, 21.0f, -20), "BreakableBox");
    room.add(art::bench(), against(east, 16));

    moon(room, {size.x / 2, 9, size.z / 2});
    sky(room, {size.x + 6, 9, size.z + 2}, 1.4f);

    d.terrace = &room.component();
    room.build();
}

void roofWalk(World& w, Depths& d) {
    const plan::Rect r = plan::kRoof;
    Room room(w, names::rooms::RoofWalk, {r.x0 + kHalfWall, plan::kFloor4Y, r.z0},
              high(r, plan::kFloor4Y + 4));
    room.walls(Finish::Brick);
    for (Side s : {north, east, west}) room.wall(s).height(kParapet);
    room.wall(south).none();  // the attic's gable
    tint(room, Surface::Brick, {0.76f, 0.7f, 0.72f});
    tint(room, Surface::Stone, {0.7f, 0.72f, 0.76f});
    const vec3 size = room.size();

    // Lead sheet in bays, dressed over a timber kerb at the gable's foot so that the walk meets the
    // wall instead of stopping short of it; the kerb is deep enough to cover the attic's threshold
    // where it runs out under the wall, which would otherwise show through the lead in streaks.
    tint(room, Surface::Lead, {0.7f, 0.74f, 0.8f});
    room.floor({0, -kHalfWall, size.x, size.z}, Surface::Lead);
    room.surface(Surface::Lead).block(room.world({0, 0.003f, 0.003f}), room.world({size.x, 0.16f, 0.32f}));
    // The walk hangs out over the yard on iron brackets.
    room.block("Underside", {0, -0.9f, -kHalfWall}, {size.x, -0.3f, size.z + 0.15f}, Surface::Brick,
               tags::Untagged);
    art::Geometry& iron = room.surface(Surface::Rust);
    for (float x = 1; x < size.x; x += 3)
        iron.box(room.world({x, -1.6f, 0.9f}), {0.12f, 0.12f, 2.4f}, eulerToQuat({-35, 0, 0}));
    art::Geometry& coping = room.surface(Surface::Stone);
    coping.block(room.world({-0.3f, kParapet, size.z - 0.1f}),
                 room.world({size.x + 0.3f, kParapet + 0.12f, size.z + 0.3f}));
    coping.block(room.world({-0.3f, kParapet, 0}), room.world({0.1f, kParapet + 0.12f, size.z + 0.3f}));
    coping.block(room.world({size.x - 0.1f, kParapet, 0}),
                 room.world({size.x + 0.3f, kParapet + 0.12f, size.z + 0.3f}));

    moon(room, {size.x / 2, 8, size.z + 4});
    sky(room, {size.x + 4, 7, size.z + 8}, 1.1f);

    d.roof = &room.component();
    room.build();
}

}  // namespace

void terrace(World& w, Depths& d) {
    terraceItself(w, d);
    roofWalk(w, d);
}

}  // namespace nl::scenes::house
