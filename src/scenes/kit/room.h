#pragma once
// Building a room by describing it:
//
//     kit::Room hall(world, "Hall", {-6, 0, 0}, {14, 6, 16});
//     hall.wall(south).door(6).window(2);
//     hall.floor().ceiling().beams(4);
//     hall.add(art::wardrobe(), against(west, 3));
//     hall.lamp(kit::hanging(6, 8));
//     hall.build();
//
// Everything a room file says is in the room's own terms: x and z from its south-west corner at
// floor level, and places along a wall measured from that wall's left end as you face it from
// inside. The kit turns that into shell meshes (one submesh a surface, and as many pieces as the
// room's lamps need), static colliders, trims, lamps and the Room component that lights and
// culling go by.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/props.h"
#include "art/shapes.h"
#include "platform/physics/physics.h"
#include "scenes/kit/shell.h"
#include "shared/doors.h"
#include "shared/names.h"

namespace nl::scenes::kit {

using art::Surface;

enum class Side { North, South, East, West };
inline constexpr Side north = Side::North, south = Side::South, east = Side::East, west = Side::West;

/// The name of each piece of a room's shell: its walls, floor and ceiling in one mesh, or in several
/// when the room hangs more lamps than one piece can take.
inline constexpr const char* kShellPiece = "Shell";

/// How a wall is dressed on its room side.
enum class Finish {
    Papered,  // wainscot to the dado, peeling paper above, skirting
    Plaster,
    Brick,
    Boarded,  // plain boards to the ceiling
};

/// A rectangle of floor in room terms.
struct Area {
    float x0, z0, x1, z1;
};

class Room;
struct Fitting;

/// A way from one room into another that the kit cut: a doorway, a crawl hole, a window, a stretch
/// with no wall, a flight of stairs or a ladder onto a ledge. `to` is empty where nothing stands
/// beyond it.
struct Passage {
    enum Kind { Door, Crawl, Window, Open, Stairs, Ladder } kind;
    Ref<nl::Room> from, to;
    vec3 at;  // house terms: the middle of the opening, or the top of the flight
};

class Wall {
public:
    /// A doorway centred `at` along the wall, with its casing; `bottom` lifts it to an upper landing.
    Wall& door(float at, float width = 2.2f, float height = 4.2f, float bottom = 0);
    /// The same with its door standing shut in it, for rooms that are not open yet.
    Wall& shutDoor(float at, float width = 2.2f, float height = 4.2f, float bottom = 0);
    /// A doorway with a working door of a kind hung in it (kit/doors.h).
    Wall& door(doors::Kind kind, float at, float width = 2.2f, float height = 4.2f, float bottom = 0);
    /// A room door that does not open until something else lets it.
    Wall& lockedDoor(float at, float width = 2.2f, float height = 4.2f, float bottom = 0);
    /// A grate in a doorway, numbered 1 to 6 for the lever that works it.
    Wall& grate(int number, float at, float width = 2.2f, float height = 4.2f, float bottom = 0);
    /// A window with moonlight behind its panes.
    Wall& window(float at, float width = 2.0f, float sill = 2.0f, float height = 2.4f);
    /// A low opening that must be crawled through.
    Wall& crawlHole(float at, float width = 1.6f, float height = 1.8f);
    /// No wall from `from` to `to` up to `top`: the room runs on into another space there.
    Wall& open(float from, float to, float top = 1e9f);
    Wall& finish(Finish f) {
        finish_ = f;
        return *this;
    }
    /// Only up to this height (a parapet, a yard wall).
    Wall& height(float h) {
        height_ = h;
        return *this;
    }
    Wall& none() {
        absent_ = true;
        return *this;
    }

private:
    friend class Room;
    struct Opening {
        enum Kind { Door, Window, Crawl, Open } kind;
        float from, to, bottom, top;
        bool shut = false;
        std::optional<doors::Kind> leaf;  // a working door hangs here
        int variant = 0;                  // a locked door, or a grate's number
    };
    Side side_ = Side::North;
    Finish finish_ = Finish::Papered;
    float height_ = -1;
    bool absent_ = false;
    std::vector<Opening> openings_;
};

/// Where a prop stands, in room terms.
struct Placement {
    /// Set for a prop with its back to a wall, `along` that wall.
    std::optional<Side> wall;
    float along = 0;
    /// Otherwise where it stands, turned by yaw degrees.
    vec3 position{0};
    float yaw = 0;
};
/// Back to a wall, `at` along it.
Placement against(Side side, float at);
/// Free-standing at (x, z), turned by yaw degrees.
Placement at(float x, float z, float yaw = 0);

/// A lamp and what it lights. Warm lamps make the pools; moonlight comes in at the windows by itself.
struct Lamp {
    enum Kind { Hanging, Sconce, TableLamp, Chinks } kind = Hanging;
    vec3 position{0};  // room terms; for a sconce, the point on the wall
    Side wall = Side::North;
    float range = 11, intensity = 2.3f;
    /// The same lamp with a shorter or longer reach: lamps hung close down a long room reach less
    /// far each, so that they make pools rather than one even wash.
    Lamp reaching(float r) const {
        Lamp l = *this;
        l.range = r;
        return l;
    }
    /// The same lamp burning brighter or dimmer.
    Lamp burning(float i) const {
        Lamp l = *this;
        l.intensity = i;
        return l;
    }
};
/// A lamp hanging on its cord over (x, z), its shade `drop` below the ceiling.
Lamp hanging(float x, float z, float drop = 1.4f);
/// A wall light on a wall, `at` along it, `height` up.
Lamp sconce(Side wall, float at, float height = 3.0f);
/// A lamp standing on something at a room point.
Lamp tableLamp(vec3 position);
/// No lamp at all: the faint light that gets in through the gaps of a boarded space.
Lamp chinks(vec3 position);

class Room {
public:
    Room(World& world, std::string label, vec3 min, vec3 max, Object* parent = nullptr);
    ~Room();
    Room(const Room&) = delete;

    Object& object() const { return *object_; }
    nl::Room& component() const { return *room_; }
    vec3 origin() const { return min_; }
    vec3 size() const { return max_ - min_; }
    /// A room point in house terms.
    vec3 world(vec3 local) const { return min_ + local; }

    Wall& wall(Side side);
    /// Every wall dressed alike.
    Room& walls(Finish f);

    /// Boards (or another surface) over the whole floor, or over a part of it.
    Room& floor(Surface s = Surface::Boards, const char* tag = tags::Floor);
    Room& floor(Area a, Surface s = Surface::Boards, const char* tag = tags::Floor);
    Room& ceiling(Surface s = Surface::Plaster);
    Room& ceiling(Area a, Surface s = Surface::Plaster);
    /// Timbers under the ceiling across the room, `count` of them, running north to south or east to west.
    Room& beams(int count, bool northSouth = false, Area a = {0, 0, 0, 0});

    /// A solid piece with a collider: a landing, a step, a raised hearth. Room terms.
    Object& block(const std::string& name, vec3 min, vec3 max, Surface s, const char* tag = tags::Floor);
    /// A flight of stairs: the steps to look at and a ramp to walk on. Returns the ramp.
    Object& stairs(const art::Flight& f);
    /// A banister between two room points on a walking surface, broken where the gaps are.
    Room& rail(vec3 a, vec3 b, const std::vector<art::Gap>& gaps = {}, float height = 1.5f);
    /// A ladder leaning on a ledge at `top` (a room point on the ledge's edge) from the floor in front
    /// of it, facing `towards`. Returns the zone along it in which the player may climb.
    Object& ladder(const std::string& name, vec3 top, Side towards);

    Object& add(const art::Prop& prop, Placement p, const std::string& name = {});
    /// Furniture that builds itself, such as a closet with its door (kit/doors.h).
    Object& add(const Fitting& fitting, Placement p, const std::string& name = {});
    /// As add, but the prop is loose: it falls and can be pushed.
    Object& addLoose(const art::Prop& prop, Placement p, float mass, const std::string& name = {});
    Object& lamp(const Lamp& l);
    /// A trigger zone between two room points.
    Object& zone(const std::string& name, vec3 min, vec3 max);
    /// A picture hung on a wall.
    Room& hangPicture(Side side, float at, float height, float width, float tall);

    /// A boxed-in space standing inside a bigger room: its boards take that room's lamps, so that it
    /// is seen from outside, as well as its own, while what is inside it keeps its own light.
    Room& litBy(nl::Room& outer) {
        litBy_ = &outer;
        return *this;
    }

    /// Makes the walls and the shell mesh. Called once, after the room is described.
    Object& build();

    // Geometry of the shell, for room files that add their own odd pieces.
    art::Geometry& surface(Surface s);
    Object& collider(const std::string& name, vec3 center, vec3 size, quat rotation = quat(1, 0, 0, 0),
                     const char* tag = tags::Untagged);

private:
    struct WallLine;
    WallLine lineOf(Side side) const;
    void buildWall(const Wall& w);
    void dress(const Wall& w, const WallLine& line, float from, float to, float bottom, float top);
    Object& shutLeaf(const WallLine& line, float from, float to, float bottom, float top);
    void moonlightAt(const WallLine& line, float at, float sill, float height);
    void shadeGrime();
    /// The lights standing in the room by the time it is built that light its walls.
    std::vector<LampReach> lampsOnTheShell() const;
    /// The shell's meshes: one, or as many pieces as its lamps need.
    void buildShell();
    void note(Passage::Kind kind, vec3 at, vec3 beyond, Object* leaf = nullptr, vec3 lo = vec3(0),
              vec3 hi = vec3(0));

    World& world_;
    std::string label_;
    vec3 min_, max_;
    Object* object_;
    nl::Room* room_;
    std::vector<std::unique_ptr<Wall>> walls_;
    std::deque<std::pair<Surface, art::Geometry>> parts_;  // references stay good as parts are added
    nl::Room* litBy_ = nullptr;
    bool built_ = false;
};

/// Joins every two rooms a passage lies between, so that each is drawn when seen from the other,
/// and lets a door standing in a doorway take the lamps of the room beyond as well as its own.
/// Neighbours already joined by hand stay, once each. Called once, when the whole house stands.
void joinThroughPassages(World& world);
/// Every passage cut since the scene began, as the last join found them.
std::vector<Passage> passages(World& world);

}  // namespace nl::scenes::kit
