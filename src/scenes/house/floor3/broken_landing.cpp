// The broken landing at the top of the main stair: its south-west boards and joists have gone down
// into the gallery, leaving a gap railed on two sides and, beyond it, a strip of floor against the
// west wall that the family boarded off. A plank across the gap is the only way onto it.

#include "scenes/house/upstairs.h"

namespace nl::scenes::house::upstairs {

using namespace kit;

namespace {

constexpr plan::Rect r =
    standBack(plan::kBrokenLanding, {.west = kShared, .east = kShared, .north = kShared});
// The gap and the ledge beyond it, in landing terms.
constexpr Area kGap{plan::kLandingGap.x0 - r.x0, plan::kLandingGap.z0 - r.z0, plan::kLandingGap.x1 - r.x0,
                    plan::kLandingGap.z1 - r.z0};
constexpr Area kLedge{0, plan::kLedge.z0 - r.z0, plan::kLedge.x1 - r.x0, plan::kLedge.z1 - r.z0};

// Ragged board ends over the gap, the joists that held, and the hoarding that shuts the ledge off.
void gapEdges(Room& room) {
    constexpr float reach[] = {0.5f, 0.15f, 0.8f, 0.3f, 0.6f, 0.1f, 0.45f, 0.7f};
    art::Geometry& boards = room.surface(Surface::Boards);
    for (int i = 0; i < 8; ++i) {  // along the north edge, the boards running south into nothing
        const float x = kGap.x0 + 0.5f * static_cast<float>(i);
        boards.block(room.world({x + 0.02f, -0.06f, kGap.z1 - reach[i]}),
                     room.world({x + 0.48f, 0, kGap.z1}));
    }
    art::Geometry& timber = room.surface(Surface::Beam);
    art::beam(timber, room.world({kGap.x0 - 0.2f, -0.35f, 2.2f}), room.world({kGap.x1 + 0.2f, -0.35f, 2.2f}),
              0.3f, 0.3f);
    art::beam(timber, room.world({kGap.x1, -0.3f, 5.0f}), room.world({kGap.x1 - 1.6f, -1.1f, 4.6f}), 0.3f,
              0.3f);
    room.block("Hoarding", {kLedge.x0, 0, kLedge.z1}, {kLedge.x1, room.size().y, kLedge.z1 + 0.12f},
               Surface::Wainscot, tags::Untagged);
}

}  // namespace

nl::Room& brokenLanding(World& w, const Piece&) {
    Room room(w, "BrokenLanding", lowCorner(r, plan::kFloor3Y), highCorner(r, plan::kFloor3Y));
    // The paper came away with the damp long ago: bare ochre lime-wash, stained where the roof let in.
    room.walls(Finish::Plaster);
    colours(room, {1.0f, 0.82f, 0.5f}, {0.42f, 0.36f, 0.3f}, {0.8f, 0.72f, 0.64f});
    room.surface(Surface::Plaster).tint = vec4(0.85f, 0.7f, 0.48f, 1);
    doorway(room, r, west, r.x0, -8);
    doorway(room, r, north, 5, r.z1, DoorKind::Inner);
    doorway(room, r, east, r.x1, -18.75f, DoorKind::Inner);
    room.wall(south).window(10).window(3);

    floorAround(room, Surface::Boards, {kGap});
    ceiling(room, Surface::Plaster);
    room.beams(3, true, {0, kGap.z1, 12, 16});
    gapEdges(room);

    // Banisters round the gap, the east one broken where a plank would bridge it.
    room.rail({kGap.x0, 0, kGap.z1}, {kGap.x1, 0, kGap.z1}, {{0.3f, 0.85f}});
    room.rail({kGap.x1, 0, kGap.z1}, {kGap.x1, 0, kGap.z0}, {{0.38f, 0.62f}});
    mark(room, "PlankBridge", {(kGap.x0 + kGap.x1) / 2, 0, (kGap.z0 + kGap.z1) / 2}, 90);
    mark(room, "LedgeShelf", {kLedge.x0 + 0.6f, 0, 2.5f}, 90);

    // A low chest out of the corner, with a stride of floor either side: its drawers open into the
    // room rather than into a pocket by the wall that nobody fits in, and the top one is low enough
    // to look down into from in front of it.
    room.add(doors::chestOfDrawers(2), against(north, 4.5f), "LandingDrawers");
    room.add(art::chair(), at(10.5f, 12.5f, -30));
    room.hangPicture(west, 15, 3.0f, 1.2f, 1.0f);  // beyond the door to the watching room

    room.lamp(sconce(north, 10.6f, 3.4f));
    // A bare bulb left burning over the ledge, so that from the gap's edge the shelf and the way
    // across to it are plain to see; the dark is under them, in the hole.
    room.lamp(
        hanging((kLedge.x0 + kLedge.x1) / 2, (kLedge.z0 + kLedge.z1) / 2, 1.6f).burning(1.8f).reaching(6));

    nl::Room& component = room.component();
    room.build();
    return component;
}

}  // namespace nl::scenes::house::upstairs
