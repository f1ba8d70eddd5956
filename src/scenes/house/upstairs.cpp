#include "scenes/house/upstairs.h"

#include <algorithm>

#include "art/surfaces.h"
#include "platform/animation/animation.h"

namespace nl::scenes::house {

void buildUpstairs(World& w, Piece& piece) {
    using namespace upstairs;
    // Floor 2. Rooms that share a doorway, a crawl hole or the stairwell's doors are joined through
    // them once the whole house stands; only what is seen some other way is joined here.
    playersRoom(w, piece);
    bathroom(w, piece);
    guestRoom(w, piece);
    study(w, piece);
    nl::Room& gallery2 = gallery(w, piece);
    upperHall(w, piece);
    nl::Room* closet = nullptr;
    library(w, piece, closet);
    // Floor 3
    boxRoom(w, piece);
    brothersRoom(w, piece);
    cctvRoom(w, piece);
    chapel(w, piece);
    nl::Room& landing = brokenLanding(w, piece);
    nl::Room* linen = nullptr;
    topHall(w, piece, linen);
    machineRoom(w, piece);
    // The broken landing's gap is a hole in its boards, not an opening in a wall: through it the
    // gallery is seen below, and from the gallery the landing's ceiling above.
    join(landing, gallery2);
}

}  // namespace nl::scenes::house

namespace nl::scenes::house::upstairs {

using namespace kit;

void join(nl::Room& a, nl::Room& b) {
    a.neighbours.push_back(&b);
    b.neighbours.push_back(&a);
}

float along(plan::Rect r, Side side, float x, float z) {
    switch (side) {
        case Side::North:
            return x - r.x0;
        case Side::South:
            return r.x1 - x;
        case Side::East:
            return r.z1 - z;
        case Side::West:
            return z - r.z0;
    }
    return 0;
}

Wall& doorway(Room& room, plan::Rect r, Side side, float x, float z, float width) {
    sill(room, side, along(r, side, x, z), width);
    return room.wall(side).door(along(r, side, x, z), width, plan::kDoorHeight);
}

Wall& doorway(Room& room, plan::Rect r, Side side, float x, float z, DoorKind kind, float width) {
    sill(room, side, along(r, side, x, z), width);
    return room.wall(side).door(kind, along(r, side, x, z), width, plan::kDoorHeight);
}

Wall& crawlHole(Room& room, plan::Rect r, Side side, float x, float z) {
    constexpr float kHoleWidth = 1.6f;
    sill(room, side, along(r, side, x, z), kHoleWidth);
    return room.wall(side).crawlHole(along(r, side, x, z), kHoleWidth);
}

void sill(Room& room, Side side, float at, float width) {
    // As far out as this room's half of the wall goes: the room beyond lays the other half.
    const vec3 size = room.size();
    const float half = width / 2, t = kShared;
    Area a{};
    switch (side) {
        case Side::North:
            a = {at - half, size.z, at + half, size.z + t};
            break;
        case Side::South:
            a = {size.x - at - half, -t, size.x - at + half, 0};
            break;
        case Side::East:
            a = {size.x, size.z - at - half, size.x + t, size.z - at + half};
            break;
        case Side::West:
            a = {-t, at - half, 0, at + half};
            break;
    }
    room.floor(a, Surface::Beam);
}

Object& mark(Room& room, const std::string& name, vec3 local, float yaw) {
    Object& o = room.object().world().create(name, &room.object());
    o.transform().setPose(room.world(local), eulerToQuat(vec3(0, yaw, 0)));
    return o;
}

namespace {

// The rectangles left of an area once the holes are cut out of it, on a grid of every edge.
std::vector<Area> around(Area whole, const std::vector<Area>& holes) {
    std::vector<float> xs{whole.x0, whole.x1}, zs{whole.z0, whole.z1};
    for (const Area& h : holes) {
        xs.insert(xs.end(), {h.x0, h.x1});
        zs.insert(zs.end(), {h.z0, h.z1});
    }
    auto tidy = [](std::vector<float>& v, float lo, float hi) {
        for (float& f : v) f = std::clamp(f, lo, hi);
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    tidy(xs, whole.x0, whole.x1);
    tidy(zs, whole.z0, whole.z1);
    std::vector<Area> out;
    for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
        // Runs of cells along x that no hole covers become one rectangle.
        float start = -1;
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const float mx = (xs[i] + xs[i + 1]) / 2, mz = (zs[j] + zs[j + 1]) / 2;
            const bool open = std::any_of(holes.begin(), holes.end(), [&](const Area& h) {
                return mx > h.x0 && mx < h.x1 && mz > h.z0 && mz < h.z1;
            });
            if (!open && start < 0) start = xs[i];
            if (open && start >= 0) {
                out.push_back({start, zs[j], xs[i], zs[j + 1]});
                start = -1;
            }
        }
        if (start >= 0) out.push_back({start, zs[j], xs.back(), zs[j + 1]});
    }
    return out;
}

}  // namespace

void ceiling(Room& room, Surface s, const std::vector<Area>& holes) {
    art::Geometry& g = room.surface(s);
    const float y = room.size().y;
    for (const Area& a : around({0, 0, room.size().x, room.size().z}, holes))
        g.face(room.world({a.x0, y, a.z0}), room.world({a.x1, y, a.z0}), room.world({a.x1, y, a.z1}),
               room.world({a.x0, y, a.z1}), -kUp);
}

void floorAround(Room& room, Surface s, const std::vector<Area>& holes) {
    for (const Area& a : around({0, 0, room.size().x, room.size().z}, holes)) room.floor(a, s);
}

Object& flap(Room& room, const std::string& name, vec3 hinge, float yaw, const art::Prop& prop,
             Clip& opening) {
    World& w = room.object().world();
    Object& pivot = w.create(name + "Hinge", &room.object());
    pivot.transform().setPose(room.world(hinge), eulerToQuat(vec3(0, yaw, 0)));
    Object& o = w.create(name, &pivot);
    auto& look = o.add<MeshRenderer>();
    look.mesh = prop.mesh;
    for (Surface s : prop.surfaces) look.materials.push_back(&art::material(s));
    o.add<BoxCollider>(prop.size, prop.size * 0.5f);
    // Moved by its clip, so that it shoves what it meets instead of passing through.
    o.add<RigidBody>().setKinematic(true);
    auto& clips = o.add<Animation>();
    clips.playAutomatically = false;
    clips.add(&opening);
    return o;
}

Object& glow(Room& room, const std::string& name, vec3 local, vec3 colour, float intensity, float range) {
    Object& o = mark(room, name, local);
    auto& light = o.add<Light>();
    light.color = colour;
    light.intensity = intensity;
    light.range = range;
    return o;
}

void repaper(Room& room, Surface from, Surface to) {
    // A room with many lamps has its shell cut into pieces, each lit by the lamps near it: every
    // piece takes the new paper.
    for (Object* piece : room.object().children()) {
        if (piece->name() != kShellPiece) continue;
        if (MeshRenderer* look = piece->get<MeshRenderer>())
            for (Ref<Material>& m : look->materials)
                if (m.get() == &art::material(from)) m = &art::material(to);
    }
}

void colours(Room& room, vec3 paper, vec3 wainscot, vec3 boards) {
    room.surface(Surface::Wallpaper).tint = vec4(paper, 1);
    room.surface(Surface::Plaster).tint = vec4(paper, 1);
    room.surface(Surface::Wainscot).tint = vec4(wainscot, 1);
    room.surface(Surface::Boards).tint = vec4(boards, 1);
}

}  // namespace nl::scenes::house::upstairs
