// The bathroom: a closed box of cold green plaster and tile between the player's stair, the study
// and the upper hall. Buck sits here on the pan by the bath's foot, where he hears all three doors.

#include <cmath>

#include "art/doors.h"
#include "art/furniture_C.h"
#include "art/prop_maker.h"
#include "art/sound/voices.h"
#include "platform/audio/audio.h"
#include "scenes/actors/routes.h"
#include "scenes/house/upstairs.h"
#include "shared/cast.h"

namespace nl::scenes::house::upstairs {

using namespace kit;
namespace furniture = art::upstairs;

namespace {

std::vector<vec2> oval(float rx, float rz, int sides = 16) {
    std::vector<vec2> out;
    for (int i = 0; i < sides; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        out.push_back({rx * std::cos(a), rz * std::sin(a)});
    }
    return out;
}

// A white pan on its foot with a black wooden seat, and high on the wall behind it the iron
// cistern with its pipe down and its chain. It faces +z; its back is to the wall.
const art::Prop& waterCloset() {
    return art::kept("watercloset", [] {
        art::Maker m;
        art::Geometry& pan = m[Surface::Glass];
        pan.tint = vec4(0.9f, 0.9f, 0.86f, 1);
        pan.extrude(oval(0.2f, 0.26f), vec3(0, 0, 0.08f), vec3(0, 0.45f, 0.08f), vec3(0, 0, 1));
        pan.extrude(oval(0.3f, 0.4f), vec3(0, 0.45f, 0.04f), vec3(0, 0.7f, 0.04f), vec3(0, 0, 1));
        pan.block(vec3(-0.28f, 0.45f, -0.45f), vec3(0.28f, 0.72f, -0.2f));  // the back, to the wall
        art::Geometry& seat = m[Surface::Wood];
        seat.tint = vec4(0.25f, 0.18f, 0.13f, 1);
        seat.extrude(oval(0.32f, 0.41f), vec3(0, 0.7f, 0.05f), vec3(0, 0.76f, 0.05f), vec3(0, 0, 1));
        art::Geometry& iron = m[Surface::Rust];
        iron.block(vec3(-0.45f, 3.3f, -0.45f), vec3(0.45f, 3.75f, -0.1f));  // the cistern
        iron.block(vec3(-0.05f, 0.66f, -0.4f), vec3(0.05f, 3.3f, -0.3f));   // its pipe down
        iron.block(vec3(0.3f, 2.4f, -0.2f), vec3(0.32f, 3.3f, -0.18f));     // the chain
        iron.block(vec3(0.27f, 2.25f, -0.22f), vec3(0.35f, 2.4f, -0.16f));  // and its pull
        return m.make("watercloset", {0.7f, 0.78f, 0.9f});
    });
}

}  // namespace

nl::Room& bathroom(World& w, const Piece&) {
    constexpr plan::Rect r = standBack(plan::kBathroom, {kShared, kShared, kShared, kShared});
    Room room(w, "Bathroom", lowCorner(r, plan::kFloor2Y), highCorner(r, plan::kFloor2Y));
    room.walls(Finish::Plaster);
    colours(room, {0.72f, 0.88f, 0.8f}, {1, 1, 1}, {1, 1, 1});
    doorway(room, r, south, -8, r.z0, DoorKind::Inner);
    doorway(room, r, north, -8, r.z1, DoorKind::Inner);
    doorway(room, r, east, r.x1, 0, DoorKind::Inner);

    room.floor(Surface::Tile);
    ceiling(room, Surface::Plaster);
    room.beams(2, true);

    room.add(furniture::bath(), at(1.05f, 4, 0));
    // The cabinet hangs over the washstand, where a man shaves; its door, hinged on the west, is the
    // one the hand swings open.
    constexpr float basin = 1.2f;
    room.add(furniture::washstand(), against(south, basin));
    room.add(furniture::wallCabinet(), against(south, basin), "Cabinet");
    flap(room, "BadrumsSkopsDoor", {room.size().x - basin - 0.62f, 2.75f, 0.56f}, 0,
         furniture::panel(1.24f, 1.3f, Surface::Wood), art::doors::swing("badrumsDoorOpen", 0, -105, 0.6f));
    // Buck's seat: he is set on it as his break begins, and the cistern flushes when he gets up.
    auto inRoom = [&](plan::Spot s) { return vec3(s.x, s.y, s.z) - room.origin(); };
    const vec3 pan = inRoom(routes::kBucksPan), seat = inRoom(routes::kBucksSeat);
    Object& toilet = room.add(waterCloset(), at(pan.x, pan.z, routes::kBucksPanYaw), cast::breaks::Toilet);
    auto& flush = toilet.add<AudioSource>();
    flush.setClip(sounds::toiletFlush());
    flush.minDistance = 2;
    mark(room, cast::breaks::BuckSeat, seat, routes::kBucksPanYaw);
    mark(room, "BandageBlueprint", {0.05f, 3.2f, 4}, 90);  // pinned over the bath
    room.hangPicture(west, 6.4f, 2.8f, 1.2f, 0.9f);        // clear of the blueprint over the bath

    room.lamp(hanging(4, 4, 1.2f));
    room.lamp(sconce(east, 6.6f, 3.2f));

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
