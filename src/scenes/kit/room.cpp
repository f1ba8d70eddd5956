#include "scenes/kit/room.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "art/surfaces.h"
#include "platform/render/render.h"
#include "scenes/kit/doors.h"
#include "scenes/kit/shell.h"

namespace nl::scenes::kit {

namespace {

constexpr float kWallThickness = 0.15f;  // each room's half of a shared wall
constexpr float kSlab = 0.3f;            // floors and ceilings
constexpr float kDado = 1.8f;            // top of the wainscot
constexpr float kSkirting = 0.35f;
// The lamps one piece of a shell may be lit by, as many as the renderer gives one object at the
// quality most play at; at Low the weakest go, as they do on every object.
constexpr int kLampsPerPiece = nl::kLampsPerObject[1];
// Pieces no narrower than this: a bay between two lamps.
constexpr float kSmallestPiece = 2.5f;
constexpr float kSteepestStairs = 35;

float yawFacing(vec3 v) {
    return glm::degrees(std::atan2(v.x, v.z));
}

std::vector<vec2> dadoRail() {
    return {{0, 0}, {0.05f, 0}, {0.08f, 0.04f}, {0.08f, 0.08f}, {0.05f, 0.12f}, {0, 0.12f}};
}

std::vector<vec2> cornice() {
    return {{0, 0}, {0.04f, 0}, {0.22f, 0.24f}, {0.22f, 0.3f}, {0, 0.3f}};
}

void applyMaterials(MeshRenderer& r, const std::vector<Surface>& surfaces) {
    r.materials.clear();
    for (Surface s : surfaces) r.materials.push_back(&art::material(s));
}

/// The passages the rooms cut as they were built, kept until the scene goes.
struct PassageLog : System {
    explicit PassageLog(World& world) : System(world) {}
    int order() const override { return 90; }
    void sceneUnloading() override { cut.clear(); }
    struct Cut {
        Passage passage;
        vec3 beyond;        // a point just through it, on the far side
        Ref<Object> leaf;   // the door that stands in it, if one does
        vec3 lo{0}, hi{0};  // the doorway through both halves of the wall; empty for stairs and ladders
    };
    std::vector<Cut> cut;
};

/// The smallest room holding the point: a closet standing in a room rather than the room round it.
nl::Room* smallestRoomAt(World& w, vec3 p) {
    nl::Room* best = nullptr;
    float bestVolume = 0;
    for (nl::Room* r : w.componentsOf<nl::Room>()) {
        if (!r->contains(p)) continue;
        const vec3 size = r->boundsMax - r->boundsMin;
        const float volume = size.x * size.y * size.z;
        if (!best || volume < bestVolume) best = r, bestVolume = volume;
    }
    return best;
}

bool joined(const nl::Room& a, const nl::Room& b) {
    return std::any_of(a.neighbours.begin(), a.neighbours.end(),
                       [&](const Ref<nl::Room>& n) { return n.get() == &b; });
}

void joinOnce(nl::Room& a, nl::Room& b) {
    if (&a == &b) return;
    if (!joined(a, b)) a.neighbours.push_back(&b);
    if (!joined(b, a)) b.neighbours.push_back(&a);
}

void alsoLight(MeshRenderer& r, nl::Room& room) {
    if (std::none_of(r.alsoLitBy.begin(), r.alsoLitBy.end(),
                     [&](const Ref<nl::Room>& x) { return x.get() == &room; }))
        r.alsoLitBy.push_back(&room);
}

void alsoLight(Object& o, nl::Room& room) {
    for (const auto& c : o.components())
        if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) alsoLight(*r, room);
    for (Object* child : o.children()) alsoLight(*child, room);
}

/// Whatever stands in a doorway, a room file's own sill or bars as well as a hung door, is seen
/// from both rooms and so takes the lamps of both.
void lightWhatStandsInDoorways(World& world, const std::vector<PassageLog::Cut>& cuts) {
    std::unordered_map<const nl::Room*, std::vector<const PassageLog::Cut*>> byRoom;
    for (const PassageLog::Cut& c : cuts)
        if (c.passage.to && c.passage.to.get() != c.passage.from.get() && c.hi.y > c.lo.y)
            byRoom[c.passage.from.get()].push_back(&c), byRoom[c.passage.to.get()].push_back(&c);
    for (MeshRenderer* r : world.componentsOf<MeshRenderer>()) {
        const nl::Room* room = r->roomOf();
        auto it = byRoom.find(room);
        if (it == byRoom.end() || !r->mesh) continue;
        const vec3 middle = r->transform().transformPoint((r->mesh->boundsMin + r->mesh->boundsMax) * 0.5f);
        for (const PassageLog::Cut* c : it->second)
            if (glm::all(glm::greaterThanEqual(middle, c->lo)) && glm::all(glm::lessThanEqual(middle, c->hi)))
                alsoLight(*r, *(c->passage.from.get() == room ? c->passage.to.get() : c->passage.from.get()));
    }
}

}  // namespace

void joinThroughPassages(World& world) {
    PassageLog& log = world.system<PassageLog>();
    // Hand-made lists may name a neighbour twice; each is drawn once all the same, but keep them tidy.
    for (nl::Room* r : world.componentsOf<nl::Room>()) {
        std::vector<Ref<nl::Room>> once;
        for (const Ref<nl::Room>& n : r->neighbours)
            if (n && n.get() != r && std::none_of(once.begin(), once.end(), [&](const Ref<nl::Room>& x) {
                    return x.get() == n.get();
                }))
                once.push_back(n);
        r->neighbours = std::move(once);
    }
    for (PassageLog::Cut& c : log.cut) {
        nl::Room* from = c.passage.from.get();
        if (!from) continue;
        nl::Room* to = smallestRoomAt(world, c.beyond);
        c.passage.to = to;
        if (!to || to == from) continue;
        joinOnce(*from, *to);
        // Seen from the room beyond, a leaf lit only by the lamps behind it would stand black in its frame.
        if (Object* leaf = c.leaf.get()) alsoLight(*leaf, *to);
    }
    lightWhatStandsInDoorways(world, log.cut);
}

std::vector<Passage> passages(World& world) {
    std::vector<Passage> out;
    for (const auto& c : world.system<PassageLog>().cut)
        if (c.passage.to.get() != c.passage.from.get())
            out.push_back(c.passage);  // not a flight within one room
    return out;
}

// --- Walls ------------------------------------------------------------------------------------

Wall& Wall::door(float at, float width, float height, float bottom) {
    openings_.push_back({Opening::Door, at - width / 2, at + width / 2, bottom, bottom + height});
    return *this;
}

Wall& Wall::shutDoor(float at, float width, float height, float bottom) {
    door(at, width, height, bottom);
    openings_.back().shut = true;
    return *this;
}

Wall& Wall::window(float at, float width, float sill, float height) {
    openings_.push_back({Opening::Window, at - width / 2, at + width / 2, sill, sill + height});
    return *this;
}

Wall& Wall::crawlHole(float at, float width, float height) {
    openings_.push_back({Opening::Crawl, at - width / 2, at + width / 2, 0, height});
    return *this;
}

Wall& Wall::open(float from, float to, float top) {
    openings_.push_back({Opening::Open, from, to, 0, top});
    return *this;
}

// --- Placements and lamps ---------------------------------------------------------------------

Placement against(Side side, float at) {
    Placement p;
    p.wall = side;
    p.along = at;
    return p;
}

Placement at(float x, float z, float yaw) {
    Placement p;
    p.position = vec3(x, 0, z);
    p.yaw = yaw;
    return p;
}

Lamp hanging(float x, float z, float drop) {
    Lamp l;
    l.kind = Lamp::Hanging;
    l.position = vec3(x, drop, z);
    return l;
}

Lamp sconce(Side wall, float at, float height) {
    Lamp l;
    l.kind = Lamp::Sconce;
    l.wall = wall;
    l.position = vec3(at, height, 0);
    l.range = 9;
    l.intensity = 1.8f;
    return l;
}

Lamp tableLamp(vec3 position) {
    Lamp l;
    l.kind = Lamp::TableLamp;
    l.position = position;
    l.range = 8;
    l.intensity = 1.6f;
    return l;
}

Lamp chinks(vec3 position) {
    Lamp l;
    l.kind = Lamp::Chinks;
    l.position = position;
    l.range = 6;
    l.intensity = 1.0f;
    return l;
}

// --- The room ---------------------------------------------------------------------------------

struct Room::WallLine {
    vec3 start;   // the left end at floor level, on the room face
    vec3 along;   // towards the right end
    vec3 normal;  // into the room
    float length;
};

Room::Room(World& world, std::string label, vec3 min, vec3 max, Object* parent)
    : world_(world), label_(std::move(label)), min_(min), max_(max) {
    object_ = &world_.create(label_, parent);
    room_ = &object_->add<nl::Room>();
    room_->label = label_;
    room_->boundsMin = min_ - vec3(kWallThickness * 2);
    room_->boundsMax = max_ + vec3(kWallThickness * 2);
    for (Side s : {north, south, east, west}) {  // in the order of Side
        walls_.push_back(std::make_unique<Wall>());
        walls_.back()->side_ = s;
    }
}

Room::~Room() = default;

Wall& Room::wall(Side side) {
    return *walls_[static_cast<std::size_t>(side)];
}

Room& Room::walls(Finish f) {
    for (auto& w : walls_) w->finish(f);
    return *this;
}

art::Geometry& Room::surface(Surface s) {
    for (auto& [surface, g] : parts_)
        if (surface == s) return g;
    parts_.push_back({s, art::Geometry{}});
    return parts_.back().second;
}

Object& Room::collider(const std::string& name, vec3 center, vec3 size, quat rotation, const char* tag) {
    Object& o = world_.create(name, object_);
    o.transform().setPose(center, rotation);
    o.add<BoxCollider>(size);
    o.setTag(tag);
    return o;
}

Room::WallLine Room::lineOf(Side side) const {
    const vec3 s = size();
    switch (side) {
        case Side::North:
            return {vec3(min_.x, min_.y, max_.z), {1, 0, 0}, {0, 0, -1}, s.x};
        case Side::South:
            return {vec3(max_.x, min_.y, min_.z), {-1, 0, 0}, {0, 0, 1}, s.x};
        case Side::East:
            return {vec3(max_.x, min_.y, max_.z), {0, 0, -1}, {-1, 0, 0}, s.z};
        case Side::West:
            return {vec3(min_.x, min_.y, min_.z), {0, 0, 1}, {1, 0, 0}, s.z};
    }
    return {};
}

Room& Room::floor(Surface s, const char* tag) {
    return floor(Area{0, 0, size().x, size().z}, s, tag);
}

Room& Room::floor(Area a, Surface s, const char* tag) {
    block("Floor", {a.x0, -kSlab, a.z0}, {a.x1, 0, a.z1}, s, tag);
    return *this;
}

Room& Room::ceiling(Surface s) {
    return ceiling(Area{0, 0, size().x, size().z}, s);
}

Room& Room::ceiling(Area a, Surface s) {
    block("Ceiling", {a.x0, size().y, a.z0}, {a.x1, size().y + kSlab, a.z1}, s, tags::Untagged);
    return *this;
}

Room& Room::beams(int count, bool northSouth, Area a) {
    if (a.x1 <= a.x0) a = {0, 0, size().x, size().z};
    art::Geometry& g = surface(Surface::Beam);
    const float y = size().y - 0.22f;
    for (int i = 0; i < count; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        if (northSouth) {
            const float x = glm::mix(a.x0, a.x1, t);
            art::beam(g, world({x, y, a.z0}), world({x, y, a.z1}), 0.4f, 0.45f);
        } else {
            const float z = glm::mix(a.z0, a.z1, t);
            art::beam(g, world({a.x0, y, z}), world({a.x1, y, z}), 0.4f, 0.45f);
        }
    }
    return *this;
}

Object& Room::block(const std::string& name, vec3 lo, vec3 hi, Surface s, const char* tag) {
    surface(s).block(world(lo), world(hi));
    return collider(name, world((lo + hi) * 0.5f), hi - lo, quat(1, 0, 0, 0), tag);
}

Object& Room::stairs(const art::Flight& local) {
    art::Flight f = local;
    f.foot = world(local.foot);
    // Any steeper and the enemies, who walk a mesh made from these ramps, would not follow up it.
    if (glm::degrees(std::atan2(f.rise, f.run)) > kSteepestStairs)
        world_.log(label_ + ": a flight steeper than " + std::to_string(static_cast<int>(kSteepestStairs)) +
                   " degrees");
    art::flight(f, surface(Surface::Boards), surface(Surface::Wood));
    // The body walks a straight ramp from the foot to the top; it reaches on below the floor at the
    // foot so there is no lip to stub a toe on, and stops exactly at the top.
    const vec3 fwd = glm::normalize(vec3(f.forward.x, 0, f.forward.z));
    const vec3 slope = fwd * f.run + vec3(0, f.rise, 0);
    const vec3 dir = glm::normalize(slope);
    const quat rot = lookRotation(dir, kUp);
    const vec3 up = rot * kUp;
    constexpr float thick = 0.4f, reach = 0.6f;
    const float length = glm::length(slope) + reach;
    // A flight leads out of the room at whichever end lies in another: up through a stair well, or
    // down from a landing.
    const vec3 head = f.foot + slope;
    note(Passage::Stairs, head, head + fwd * 0.6f + kUp * 1.0f);
    note(Passage::Stairs, f.foot, f.foot - fwd * 0.6f + kUp * 1.0f);
    const vec3 center = f.foot + dir * (length * 0.5f - reach) - up * (thick * 0.5f);
    return collider("Stairs", center, vec3(f.width, thick, length), rot, tags::Floor);
}

Room& Room::rail(vec3 a, vec3 b, const std::vector<art::Gap>& gaps, float height) {
    const vec3 wa = world(a), wb = world(b);
    art::Geometry& wood = surface(Surface::Wood);
    const vec4 saved = wood.tint;
    wood.tint *= vec4(0.55f, 0.5f, 0.45f, 1);  // banisters are dark with handling
    art::rail(wood, wa, wb, height, gaps);
    wood.tint = saved;
    // The body is stopped by the pieces that still stand, and falls through the gaps.
    float start = 0;
    std::vector<art::Gap> pieces;
    for (const art::Gap& g : gaps) {
        pieces.push_back({start, g.first});
        start = g.second;
    }
    pieces.push_back({start, 1});
    for (auto [t0, t1] : pieces) {
        if (t1 - t0 < 0.01f) continue;
        const vec3 p0 = glm::mix(wa, wb, t0), p1 = glm::mix(wa, wb, t1);
        const vec3 span = p1 - p0;
        collider("Rail", (p0 + p1) * 0.5f + kUp * (height * 0.5f + 0.05f),
                 vec3(0.16f, height + 0.1f, glm::length(span)), lookRotation(glm::normalize(span), kUp));
    }
    return *this;
}

Object& Room::ladder(const std::string& name, vec3 top, Side towards) {
    // Leant at 75 degrees: too steep to walk up except inside its climbing zone.
    constexpr float lean = 75, width = 1.3f, thick = 0.3f;
    const vec3 out = -lineOf(towards).normal;  // away from the ledge, towards the climber
    const vec3 wt = world(top);
    const vec3 foot = vec3(wt.x, min_.y, wt.z) + out * ((wt.y - min_.y) / std::tan(glm::radians(lean)));
    art::ladder(surface(Surface::Wood), foot, wt, width);
    note(Passage::Ladder, wt, wt - out * 0.6f + kUp * 1.0f);
    // The body climbs a steep ramp along the rungs' faces.
    const vec3 along = glm::normalize(wt - foot);
    const quat rot = lookRotation(along, out);
    const float length = glm::length(wt - foot);
    collider(name, (foot + wt) * 0.5f - rot * kUp * (thick * 0.5f), vec3(width, thick, length), rot);
    Object& z = zone(name + "Climb", vec3(0), vec3(0));
    z.transform().setPose((foot + wt) * 0.5f + out * 0.5f + kUp * 0.3f, lookRotation(out, kUp));
    const float run = glm::length(vec2(wt.x - foot.x, wt.z - foot.z));
    z.get<BoxCollider>()->setSize(vec3(width + 0.6f, wt.y - min_.y + 1.0f, run + 1.6f));
    return z;
}

Object& Room::add(const art::Prop& prop, Placement p, const std::string& name) {
    vec3 pos = world(p.position);
    float yaw = p.yaw;
    if (p.wall) {
        const WallLine line = lineOf(*p.wall);
        pos = line.start + line.along * p.along + line.normal * (prop.size.z * 0.5f + 0.03f);
        yaw = yawFacing(line.normal);
    }
    Object& o =
        world_.create(name.empty() ? prop.mesh->name.substr(prop.mesh->name.find('/') + 1) : name, object_);
    o.transform().setPose(pos, eulerToQuat(vec3(0, yaw, 0)));
    auto& r = o.add<MeshRenderer>();
    r.mesh = prop.mesh;
    applyMaterials(r, prop.surfaces);
    o.add<BoxCollider>(prop.size, vec3(0, prop.size.y * 0.5f, 0));
    return o;
}

Object& Room::addLoose(const art::Prop& prop, Placement p, float mass, const std::string& name) {
    Object& o = add(prop, p, name);
    o.add<RigidBody>(mass);
    return o;
}

Object& Room::lamp(const Lamp& l) {
    Object& o = world_.create("Lamp", object_);
    vec3 lightAt;
    const art::Prop* prop = nullptr;
    switch (l.kind) {
        case Lamp::Hanging: {
            const vec3 shade = world({l.position.x, size().y - l.position.y, l.position.z});
            o.transform().setPosition(shade);
            prop = &art::hangingLamp(l.position.y);
            lightAt = shade - kUp * 0.15f;
            break;
        }
        case Lamp::Sconce: {
            const WallLine line = lineOf(l.wall);
            const vec3 p = line.start + line.along * l.position.x + kUp * l.position.y;
            o.transform().setPose(p, eulerToQuat(vec3(0, yawFacing(line.normal), 0)));
            prop = &art::sconce();
            lightAt = p + line.normal * 0.5f + kUp * 0.1f;
            break;
        }
        case Lamp::TableLamp: {
            o.transform().setPosition(world(l.position));
            prop = &art::tableLamp();
            lightAt = world(l.position) + kUp * 0.7f;
            break;
        }
        case Lamp::Chinks:
            lightAt = world(l.position);
            break;
    }
    if (prop) {
        auto& r = o.add<MeshRenderer>();
        r.mesh = prop->mesh;
        applyMaterials(r, prop->surfaces);
    }
    Object& glow = world_.create("Light", &o);
    glow.transform().setPosition(lightAt);
    auto& light = glow.add<Light>();
    light.color = l.kind == Lamp::Chinks ? vec3(0.75f, 0.7f, 0.6f) : vec3(1.0f, 0.66f, 0.36f);
    light.intensity = l.intensity;
    light.range = l.range;
    return o;
}

Object& Room::zone(const std::string& name, vec3 lo, vec3 hi) {
    Object& o = world_.create(name, object_);
    o.transform().setPosition(world((lo + hi) * 0.5f));
    auto& c = o.add<BoxCollider>(glm::max(hi - lo, vec3(0.01f)));
    c.setTrigger(true);
    return o;
}

Room& Room::hangPicture(Side side, float at, float height, float width, float tall) {
    const WallLine line = lineOf(side);
    const art::Prop& prop = art::picture(width, tall);
    Object& o = world_.create("Picture", object_);
    o.transform().setPose(line.start + line.along * at + kUp * height + line.normal * 0.01f,
                          eulerToQuat(vec3(-4, yawFacing(line.normal), 0)));  // leaning out from its nail
    auto& r = o.add<MeshRenderer>();
    r.mesh = prop.mesh;
    applyMaterials(r, prop.surfaces);
    return *this;
}

// --- Building ---------------------------------------------------------------------------------

void Room::note(Passage::Kind kind, vec3 at, vec3 beyond, Object* leaf, vec3 lo, vec3 hi) {
    PassageLog::Cut c{{kind, room_, {}, at}, beyond, {}, glm::min(lo, hi), glm::max(lo, hi)};
    c.leaf = leaf;
    world_.system<PassageLog>().cut.push_back(c);
}

Object& Room::shutLeaf(const WallLine& line, float from, float to, float bottom, float top) {
    const art::Prop& leaf = art::doorLeaf(to - from, top - bottom);
    Object& o = world_.create("Door", object_);
    // Hinged at the left jamb, its face flush with the middle of the wall.
    o.transform().setPose(line.start + line.along * from + kUp * bottom - line.normal * kWallThickness,
                          eulerToQuat(vec3(0, yawFacing(line.normal) + 180, 0)));
    auto& r = o.add<MeshRenderer>();
    r.mesh = leaf.mesh;
    applyMaterials(r, leaf.surfaces);
    o.add<BoxCollider>(leaf.size, leaf.size * vec3(0.5f, 0.5f, 0));
    return o;
}

void Room::moonlightAt(const WallLine& line, float at, float sill, float height) {
    Object& o = world_.create("Moonlight", object_);
    o.transform().setPosition(line.start + line.along * at + kUp * (sill + height * 0.5f) +
                              line.normal * 1.2f);
    auto& light = o.add<Light>();
    // Cold, and falling in a pool under the window rather than across the whole room, so that a
    // window is the second light a room is known by and the far side of the room stays dark.
    light.color = vec3(0.42f, 0.55f, 0.85f);
    light.intensity = 2.1f;
    light.range = 9;
}

void Room::dress(const Wall& w, const WallLine& line, float from, float to, float bottom, float top) {
    auto box = [&](Surface s, float y0, float y1, float depth) {
        if (y1 - y0 < 0.001f) return;
        const vec3 a = line.start + line.along * from + kUp * y0;
        const vec3 b = line.start + line.along * to + kUp * y1 - line.normal * depth;
        surface(s).block(glm::min(a, b), glm::max(a, b));
    };
    switch (w.finish_) {
        case Finish::Papered:
            box(Surface::Wainscot, bottom, std::min(top, kDado), kWallThickness);
            box(Surface::Wallpaper, std::max(bottom, kDado), top, kWallThickness);
            break;
        case Finish::Plaster:
            box(Surface::Plaster, bottom, top, kWallThickness);
            break;
        case Finish::Brick:
            box(Surface::Brick, bottom, top, kWallThickness);
            break;
        case Finish::Boarded:
            box(Surface::Wainscot, bottom, top, kWallThickness);
            break;
    }
    const vec3 a = line.start + line.along * from, b = line.start + line.along * to;
    if (to - from < 0.05f) return;
    if (bottom <= 0 && w.finish_ != Finish::Brick)
        surface(Surface::Trim).extrude(art::outline::skirting(kSkirting, 0.06f), a, b);
    if (w.finish_ == Finish::Papered && bottom <= kDado && top >= kDado + 0.12f)
        surface(Surface::Trim).extrude(dadoRail(), a + kUp * kDado, b + kUp * kDado);
}

void Room::buildWall(const Wall& w) {
    if (w.absent_) return;
    const WallLine line = lineOf(w.side_);
    const float top = w.height_ > 0 ? w.height_ : size().y;
    std::vector<Wall::Opening> openings = w.openings_;
    std::sort(openings.begin(), openings.end(), [](auto& a, auto& b) { return a.from < b.from; });

    auto solid = [&](float from, float to, float bottom, float y1) {
        if (to - from < 0.001f || y1 - bottom < 0.001f) return;
        // Reach round the corners so that neighbouring walls close up from outside as well.
        const float f = from <= 0 ? -kWallThickness : from,
                    t = to >= line.length ? line.length + kWallThickness : to;
        const vec3 a = line.start + line.along * f + kUp * bottom;
        const vec3 b = line.start + line.along * t + kUp * y1 - line.normal * kWallThickness;
        collider("Wall", (a + b) * 0.5f, glm::abs(b - a));
        dress(w, line, from, to, bottom, y1);
    };

    // Cut the wall at every edge of every opening; each strip between two cuts is solid wherever no
    // opening covers it. Openings may stack (doors on two landings above one wide arch).
    std::vector<float> cuts{0, line.length};
    for (const auto& o : openings)
        cuts.insert(cuts.end(), {std::clamp(o.from, 0.0f, line.length), std::clamp(o.to, 0.0f, line.length)});
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float a = cuts[i], b = cuts[i + 1], mid = (a + b) * 0.5f;
        std::vector<std::pair<float, float>> holes;
        for (const auto& o : openings)
            if (o.from < mid && o.to > mid) holes.push_back({o.bottom, std::min(o.top, top)});
        std::sort(holes.begin(), holes.end());
        float y = 0;
        for (auto [h0, h1] : holes) {
            solid(a, b, y, std::max(y, h0));
            y = std::max(y, h1);
        }
        solid(a, b, y, top);
    }
    for (const auto& o : openings) {
        // Its middle, and a point through it past both halves of the wall, where the next room is.
        const float along =
            (std::clamp(o.from, 0.0f, line.length) + std::clamp(o.to, 0.0f, line.length)) * 0.5f;
        const vec3 middle =
            line.start + line.along * along + kUp * ((o.bottom + std::min(o.top, top)) * 0.5f);
        const vec3 beyond = middle - line.normal * (kWallThickness * 2 + 0.25f);
        // The doorway's own space, reaching a little into each room for a sill or a leaf ajar.
        const vec3 lo = line.start + line.along * o.from + kUp * o.bottom + line.normal * 0.4f;
        const vec3 hi = line.start + line.along * o.to + kUp * std::min(o.top, top) -
                        line.normal * (kWallThickness * 2 + 0.4f);
        Object* leaf = nullptr;
        switch (o.kind) {
            case Wall::Opening::Door:
                art::casing(surface(Surface::Trim), line.start, line.along, line.normal, o.from, o.to,
                            o.bottom, o.top);
                if (o.shut) leaf = &shutLeaf(line, o.from, o.to, o.bottom, o.top);
                if (o.leaf) {
                    leaf = &hangDoor(*this, w.side_, *o.leaf, o.from, o.to, o.bottom, o.top, o.variant);
                    while (leaf->parent() && leaf->parent() != object_) leaf = leaf->parent();
                }
                note(Passage::Door, middle, beyond, leaf, lo, hi);
                break;
            case Wall::Opening::Crawl:
                art::casing(surface(Surface::Trim), line.start, line.along, line.normal, o.from, o.to,
                            o.bottom, o.top, 0.14f);
                note(Passage::Crawl, middle, beyond, nullptr, lo, hi);
                break;
            case Wall::Opening::Window:
                // The panes stay within this room's half of the wall: whatever stands against the
                // other half (the back of the house seen from the yard) must not cover them.
                art::window(surface(Surface::Trim), surface(Surface::Moonlight), line.start, line.along,
                            line.normal, o.from, o.to, o.bottom, o.top, kWallThickness);
                moonlightAt(line, (o.from + o.to) * 0.5f, o.bottom, o.top - o.bottom);
                note(Passage::Window, middle, beyond);
                break;
            case Wall::Opening::Open:
                note(Passage::Open, middle, beyond, nullptr, lo, hi);
                break;
        }
    }
    // The cornice runs the whole wall under the ceiling, except where the room runs on.
    if (w.height_ < 0 && w.finish_ != Finish::Brick) {
        float from = 0;
        auto run = [&](float a, float b) {
            if (b - a > 0.05f)
                surface(Surface::Trim)
                    .extrude(cornice(), line.start + line.along * a + kUp * (top - 0.3f),
                             line.start + line.along * b + kUp * (top - 0.3f));
        };
        for (const auto& o : openings)
            if (o.kind == Wall::Opening::Open && o.top >= top) {
                run(from, o.from);
                from = o.to;
            }
        run(from, line.length);
    }
}

void Room::shadeGrime() {
    const vec3 lo = min_, hi = max_;
    for (auto& [s, g] : parts_) {
        if (s == Surface::Moonlight || s == Surface::LampGlow || s == Surface::Void) continue;
        g.shade([&](vec3 p, vec3 n) {
            const float y = p.y - lo.y, ceilingGap = hi.y - p.y;
            float k = 1;
            // Dust and shadow gather low on the walls and in the corners under the ceiling.
            k *= 0.6f + 0.4f * glm::smoothstep(0.0f, 1.2f, y);
            k *= 0.7f + 0.3f * glm::smoothstep(0.0f, 0.8f, ceilingGap);
            if (n.y > 0.5f) {
                const float edge =
                    std::min(std::min(p.x - lo.x, hi.x - p.x), std::min(p.z - lo.z, hi.z - p.z));
                k *= 0.6f + 0.4f * glm::smoothstep(0.0f, 1.0f, edge);
            }
            return vec4(vec3(k), 1);
        });
    }
}

Object& Room::build() {
    if (built_) return *object_;
    built_ = true;
    for (const auto& w : walls_) buildWall(*w);
    shadeGrime();
    buildShell();
    parts_.clear();
    return *object_;
}

std::vector<LampReach> Room::lampsOnTheShell() const {
    std::vector<LampReach> out;
    for (Light* l : object_->getAllInChildren<Light>(true)) {
        const nl::Room* owner = l->room ? l->room.get() : l->object().getInParents<nl::Room>();
        if (owner == room_)
            out.push_back(
                {l->transform().position(), l->range, l->intensity, l->type == Light::Type::Directional});
    }
    return out;
}

void Room::buildShell() {
    std::vector<Surface> surfaces;
    for (auto& [s, g] : parts_) surfaces.push_back(s);
    // A boxed-in space takes the lamps of the room round it, which this room does not know: one piece.
    const std::vector<LampReach> lamps = litBy_ ? std::vector<LampReach>{} : lampsOnTheShell();
    const ShellPlan plan =
        planShell(room_->boundsMin, room_->boundsMax, lamps, kLampsPerPiece, kSmallestPiece);
    // A lamp past the last would go dark somewhere in the room without anyone choosing where.
    if (plan.mostLamps > kLampsPerPiece)
        world_.log(label_ + ": " + std::to_string(plan.mostLamps) +
                   " lamps light one piece of its shell, but a piece takes " +
                   std::to_string(kLampsPerPiece));
    // The pieces are cut once, the first time the room is built, and kept with its meshes.
    std::vector<std::vector<art::Geometry>> cut;
    auto piece = [&](int i) -> Mesh& {
        const std::string name =
            plan.pieces() == 1 ? "room/" + label_ : "room/" + label_ + "/" + std::to_string(i);
        return art::keptMesh(name, [&](Mesh& m) {
            if (cut.empty())
                for (auto& [s, g] : parts_) cut.push_back(cutAlong(g, plan));
            std::vector<const art::Geometry*> gs;
            for (auto& bySurface : cut) gs.push_back(&bySurface[static_cast<std::size_t>(i)]);
            art::toMesh(m, gs);
        });
    };
    for (int i = 0; i < plan.pieces(); ++i) {
        Mesh& mesh = piece(i);
        if (mesh.indices.empty()) continue;
        Object& shell = world_.create(kShellPiece, object_);
        auto& r = shell.add<MeshRenderer>();
        r.mesh = &mesh;
        if (litBy_) {
            r.room = litBy_;
            r.alsoLitBy.push_back(room_);
        }
        applyMaterials(r, surfaces);
    }
}

}  // namespace nl::scenes::kit
