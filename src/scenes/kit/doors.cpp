#include "scenes/kit/doors.h"

#include "art/doors.h"
#include "house/door_control.h"
#include "house/door_watchers.h"
#include "house/electric_system.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/ui/ui.h"
#include "player/hub/door_interaction.h"
#include "player/safe_trigger.h"

namespace nl::scenes::kit {

namespace ad = art::doors;
using nl::doors::model;

ElectricSystem& houseElectrics(World& w);

namespace {

constexpr float kWallMiddle = 0.15f;  // from a wall's room face to the middle of the shared wall
constexpr float kInnerSwing = 0.6f;   // the room doors' watcher counts this long for a motion
constexpr float kOpenAngle = 90;
/// A grate stops walkers this deep, this far behind its bars.
constexpr float kBarsStop = 0.2f, kBarsBehind = 0.08f;
// Beyond the reach of a swinging leaf by this much, the player is let through before it gets to him.
constexpr float kReachMargin = 0.9f;

struct Line {
    vec3 start, along, normal;
};

Line wallLine(const Room& r, Side side) {
    const vec3 lo = r.origin(), hi = r.origin() + r.size();
    switch (side) {
        case Side::North:
            return {vec3(lo.x, lo.y, hi.z), {1, 0, 0}, {0, 0, -1}};
        case Side::South:
            return {vec3(hi.x, lo.y, lo.z), {-1, 0, 0}, {0, 0, 1}};
        case Side::East:
            return {vec3(hi.x, lo.y, hi.z), {0, 0, -1}, {-1, 0, 0}};
        case Side::West:
            return {vec3(lo.x, lo.y, lo.z), {0, 0, 1}, {1, 0, 0}};
    }
    return {};
}

float yawFacing(vec3 v) {
    return glm::degrees(std::atan2(v.x, v.z));
}

void show(Object& o, const art::Prop& prop) {
    auto& r = o.add<MeshRenderer>();
    r.mesh = prop.mesh;
    for (art::Surface s : prop.surfaces) r.materials.push_back(&art::material(s));
}

Object& part(World& w, const std::string& name, Object& parent, vec3 at, vec3 euler = vec3(0)) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalRotation(eulerToQuat(euler));
    return o;
}

Object* controller(World& w) {
    return w.find(names::GameController);
}

template <class T>
T& onController(World& w) {
    Object* gc = controller(w);
    if (!gc) gc = &w.create(names::GameController);
    if (T* t = gc->get<T>()) return *t;
    return gc->add<T>();
}

// Solid sides of a piece of furniture that stays put, so that things can lie inside it: the boxes
// are in the piece's own space, as (min, max).
void solidSides(Object& o, std::initializer_list<std::pair<vec3, vec3>> boxes) {
    for (auto [lo, hi] : boxes) o.add<BoxCollider>(hi - lo, (lo + hi) * 0.5f);
}

// The box of a carcass `size` with its front open: back, sides, top and, if asked, its bottom.
void carcassSides(Object& o, vec3 size, bool bottom = true) {
    const float t = 0.06f, hx = size.x / 2, hz = size.z / 2;
    solidSides(o, {{{-hx, 0, -hz}, {hx, size.y, -hz + t}},
                   {{-hx, 0, -hz}, {-hx + t, size.y, hz}},
                   {{hx - t, 0, -hz}, {hx, size.y, hz}},
                   {{-hx, size.y - t, -hz}, {hx, size.y + 0.08f, hz}}});
    if (bottom) solidSides(o, {{{-hx, 0, -hz}, {hx, 0.12f, hz}}});
}

/// The pieces of the house's power as they are built, in whatever order the rooms come. The power
/// is wired once the switch, the electric door and the front door's lamp all stand.
struct PowerParts : Component {
    Ref<Object> switchBoard, door, doorLamp, seal, frontLamp;
};

void wirePowerWhenComplete(World& w) {
    PowerParts& p = onController<PowerParts>(w);
    if (!p.switchBoard || !p.door || !p.frontLamp || controller(w)->get<ElectricSystem>()) return;
    ElectricSystem& power = houseElectrics(w);
    power.ElectricSwitch = p.switchBoard;
    power.ElectricDoor = p.door;
    power.ElectricDoorThing = p.doorLamp;
    power.blockThing = p.seal;
    power.EntranceDoorLock = p.frontLamp;
}

/// What makes a moving part: how it looks, where it is solid, its clips and sounds.
struct Moving {
    DoorKind kind;
    const art::Prop* prop = nullptr;
    /// Where the model stands in the part's own space, when the part is not held by the model's origin.
    vec3 lookAt{0};
    std::vector<std::pair<vec3, vec3>> solid;  // boxes in its own space
    vec3 reachCenter{0}, reachSize{1};
    bool obstacle = false;
    std::vector<Clip*> clips;
    Ref<Sound> open, close;
};

void tellDoorControl(World& w, DoorKind kind, Object& door) {
    doorInteraction(w);  // the hand that works them
    DoorControl& dc = doorControl(w);
    switch (kind) {
        case DoorKind::Inner:
            dc.InnerDoors.push_back(&door);
            break;
        case DoorKind::ClosetV:
            dc.LargeClosetDoorsV.push_back(&door);
            break;
        case DoorKind::ClosetH:
            dc.LargeClosetDoorsH.push_back(&door);
            break;
        case DoorKind::KitchenUp:
            dc.KitchenDoorUp.push_back(&door);
            break;
        case DoorKind::KitchenUnder:
            dc.KitchenDoorUnder.push_back(&door);
            break;
        case DoorKind::Drawer:
            dc.Drawers.push_back(&door);
            break;
        case DoorKind::Locker:
            dc.Lockers.push_back(&door);
            break;
        case DoorKind::Grate:
            dc.AllGallerDoors.push_back(&door);
            break;
        case DoorKind::Electric:
            dc.ElectricDoor = &door;
            break;
        case DoorKind::Cage:
            dc.BurDoor = &door;
            break;
        case DoorKind::RubbishRoom:  // these two stay as the player left them
        case DoorKind::Revolving:
        case DoorKind::Count:
            break;
    }
}

void watch(Object& o, const Moving& m) {
    const nl::doors::Model& mdl = model(m.kind);
    switch (m.kind) {
        case DoorKind::Inner: {
            auto& w = o.add<OpenCloseDoors>();
            w.doorOpen = ad::doorOpen();
            w.doorClose = ad::doorShut();
            w.doorLockedLjud = ad::doorRattle();
            w.doorUnLockedLjud = ad::doorUnlock();
            break;
        }
        case DoorKind::Grate: {
            auto& g = o.add<GallerDoor>();
            g.nav = o.get<NavObstacle>();
            g.MoveSound = ad::grateMove();
            break;
        }
        case DoorKind::Electric: {
            auto& e = o.add<ElectricDoor>();
            e.OpenSound = m.open;
            e.CloseSound = m.close;
            e.nav = o.get<NavObstacle>();
            e.Player = o.world().find(names::Player);
            break;
        }
        case DoorKind::Cage:  // the hand and the keys move it; nothing watches it
            break;
        case DoorKind::Revolving: {
            auto& s = o.add<SnurrDoorMoving>();
            Object& grind = o.world().create("SnurrSound", &o);
            auto& voice = grind.add<AudioSource>();
            voice.setClip(ad::bookcaseGrind());
            voice.loop = voice.playOnEnable = true;
            grind.setActive(false);
            s.SnurrSound = &grind;
            s.Player = o.world().find(names::Player);
            break;
        }
        default: {
            auto& c = o.add<ClosetSystem>();
            c.OpenSound = m.open;
            c.CloseSound = m.close;
            c.OpenAnimation = mdl.openClip;
            c.CloseAnimation = mdl.closeClip;
            c.openTag = mdl.openTag;
            c.closeTag = mdl.closedTag;
            break;
        }
    }
}

/// The moving part itself, a child of `parent` at its resting pose there.
Object& moving(World& w, Object& parent, const std::string& name, vec3 at, const Moving& m) {
    Object& o = part(w, name, parent, at);
    if (m.prop) show(m.lookAt == vec3(0) ? o : part(w, "Look", o, m.lookAt), *m.prop);
    for (auto [lo, hi] : m.solid) o.add<BoxCollider>(hi - lo, (lo + hi) * 0.5f);
    // Moved by its clips; it carries what lies in it and shoves loose things aside.
    o.add<RigidBody>().setKinematic(true);
    auto& clips = o.add<Animation>();
    clips.playAutomatically = false;
    for (Clip* c : m.clips) clips.add(c);
    if (m.kind == DoorKind::Locker) clips.defaultClip = model(m.kind).openClip;  // what an enemy starts
    auto& voice = o.add<AudioSource>();
    voice.minDistance = 2;
    voice.maxDistance = 28;
    if (m.obstacle) {
        vec3 lo{1e9f}, hi{-1e9f};
        for (auto [a, b] : m.solid) lo = glm::min(lo, a), hi = glm::max(hi, b);
        o.add<NavObstacle>(hi - lo + vec3(0, 0, 0.2f), (lo + hi) * 0.5f);
    }
    Object& reach = part(w, "Reach", o, m.reachCenter);
    reach.add<BoxCollider>(m.reachSize).setTrigger(true);
    watch(o, m);
    const char* closed = model(m.kind).closedTag;
    if (*closed) o.setTag(closed);
    tellDoorControl(w, m.kind, o);
    return o;
}

// A leaf hinged at its own x 0, `w` wide, `h` tall and `d` thick, centred on z 0 unless `front`.
Moving leaf(DoorKind kind, const art::Prop& prop, float w, float h, float d, bool frontFace) {
    Moving m;
    m.kind = kind;
    m.prop = &prop;
    const float z0 = frontFace ? 0 : -d / 2, z1 = frontFace ? d : d / 2;
    m.solid = {{{0, 0, z0}, {w, h, z1}}};
    const float r = 2 * (w + kReachMargin);
    m.reachCenter = vec3(0, h / 2, 0);
    m.reachSize = vec3(r, h + 0.4f, r);
    return m;
}

void swingClips(Moving& m, float openTo, float seconds) {
    const nl::doors::Model& mdl = model(m.kind);
    m.clips = {&ad::swing(mdl.openClip, 0, openTo, seconds), &ad::swing(mdl.closeClip, openTo, 0, seconds)};
}

Object& inner(Room& room, Object& hinge, float w, float h, bool locked, DoorKind kind) {
    const bool rubbish = kind == DoorKind::RubbishRoom;
    Moving m = leaf(kind, art::doorLeaf(w, h), w, h, 0.12f, false);
    m.obstacle = true;
    swingClips(m, kOpenAngle, rubbish ? 0.9f : kInnerSwing);
    if (!rubbish) m.clips.push_back(&ad::rattle(nl::doors::InnerLockedClip, 0.5f));
    m.open = ad::doorOpen();
    m.close = ad::doorShut();
    Object& door = moving(room.object().world(), hinge, rubbish ? "RubbishRoomDoor" : "Door", vec3(0), m);
    if (locked) door.setTag(nl::doors::InnerLockedTag);
    return door;
}

Object& grateIn(Room& room, Object& hinge, float w, float h, int number) {
    Moving m = leaf(DoorKind::Grate, ad::grate(w, h), w, h, 0.12f, false);
    m.obstacle = true;
    swingClips(m, kOpenAngle, 1.5f);
    Object& g = moving(room.object().world(), hinge, "Grate" + std::to_string(number), vec3(0), m);
    // What stops a walker is kept to the bars' back, the side that turns to the wall as the grate
    // swings open: an open grate is passed by its edge, and one that stood a hair into the doorway
    // would hold fast anyone who came by it there.
    auto& bars = *g.get<NavObstacle>();
    bars.size.z = kBarsStop;
    bars.center.z = -kBarsStop / 2 - kBarsBehind;
    if (number >= 1 && number <= 6)
        doorInteraction(g.world()).GallerDoor[static_cast<std::size_t>(number - 1)] = &g;
    return g;
}

Object& electricIn(Room& room, Object& hinge, float w, float h) {
    World& world = room.object().world();
    Moving m;
    m.kind = DoorKind::Electric;
    m.prop = &ad::steelLeaf(w, h);
    m.solid = {{{0, 0, -0.11f}, {w, h, 0.11f}}};
    m.reachCenter = vec3(w / 2, h / 2, 0);
    m.reachSize = vec3(w + 1, h, 3);
    m.obstacle = true;
    const nl::doors::Model& mdl = model(DoorKind::Electric);
    // It slides away into the wall beside the doorway.
    m.clips = {&ad::slide(mdl.openClip, vec3(0), vec3(-w + 0.15f, 0, 0), 1.6f),
               &ad::slide(mdl.closeClip, vec3(-w + 0.15f, 0, 0), vec3(0), 1.5f),
               &ad::rattle(nl::doors::ElectricLockedClip, 0.4f)};
    m.open = ad::steelOpen();
    m.close = ad::steelShut();
    Object& door = moving(world, hinge, "ElectricDoor", vec3(0), m);
    // The lamp over it and the red seam of its magnet lock, on the room's side.
    Object& lamp = part(world, "ElectricDoorThing", hinge, vec3(w / 2, h + 0.35f, -kWallMiddle - 0.01f),
                        vec3(0, 180, 0));
    show(lamp, ad::powerLamp());
    Object& seal = world.create("ElectricDoorSeal", &hinge);
    seal.transform().setLocalPosition(vec3(w - 0.05f, h / 2, -0.12f));
    seal.transform().setLocalScale(vec3(0.05f, h * 0.9f, 0.02f));
    show(seal, ad::powerLamp());
    PowerParts& parts = onController<PowerParts>(world);
    parts.door = &door;
    parts.doorLamp = &lamp;
    parts.seal = &seal;
    wirePowerWhenComplete(world);
    doorInteraction(world).ElectricDoor_ = &door;
    return door;
}

Object& cageIn(Room& room, Object& hinge, float w, float h) {
    Moving m = leaf(DoorKind::Cage, ad::grate(w, h), w, h, 0.12f, false);
    const nl::doors::Model& mdl = model(DoorKind::Cage);
    m.clips = {&ad::swing(mdl.openClip, 0, kOpenAngle, 1.2f), &ad::swing(mdl.closeClip, kOpenAngle, 0, 1.0f),
               &ad::rattle(nl::doors::CageLockedClip, 0.5f)};
    Object& gate = moving(room.object().world(), hinge, "BurDoor", vec3(0), m);
    DoorInteraction& hand = doorInteraction(room.object().world());
    hand.BurDoor = &gate;
    hand.OpenBurSound = ad::doorUnlock();
    return gate;
}

Object& bookcaseIn(Room& room, Object& hinge, float w, float h) {
    World& world = room.object().world();
    Moving m;
    m.kind = DoorKind::Revolving;
    m.prop = &ad::bookcase(w, h);
    m.solid = {{{-w / 2, 0, -0.25f}, {w / 2, h, 0.25f}}};
    m.reachCenter = vec3(0, h / 2, 0);
    m.reachSize = vec3(w + 2, h, w + 2);
    m.clips = {&ad::turn(model(DoorKind::Revolving).openClip, 3.0f)};
    Object& door = moving(world, hinge, "SnurrDoor", vec3(w / 2, 0, 0), m);
    doorInteraction(world).SnurrDoor = &door;
    return door;
}

}  // namespace

// --- The game controller's parts ----------------------------------------------------------------

DoorControl& doorControl(World& w) {
    return onController<DoorControl>(w);
}

DoorInteraction& doorInteraction(World& w) {
    Object* gc = controller(w);
    if (gc)
        if (auto* h = gc->get<DoorInteraction>()) return *h;
    DoorInteraction& hand = onController<DoorInteraction>(w);
    hand.usingSpak = ad::leverClunk();
    hand.ClickButton = ad::buttonClick();
    hand.LockedDoor = ad::doorRattle();
    hand.TurnOffSwitch = ad::switchThrow();
    hand.LockingElectric = ad::steelRefuse();
    hand.OpenGrill = ad::lockerOpen();
    hand.LuckaOpen = ad::cupboardOpen();
    hand.BreakTak = ad::glassBreak();
    hand.LuckaMonster = ad::grateMove();
    hand.MoveGaller = ad::grateMove();
    hand.SkopDoorOpen = ad::cupboardOpen();
    hand.OpenUgn = ad::lockerOpen();
    hand.OpenPole = ad::doorUnlock();
    return hand;
}

ElectricSystem* housePower(World& w) {
    Object* gc = controller(w);
    return gc ? gc->get<ElectricSystem>() : nullptr;
}

ElectricSystem& houseElectrics(World& w) {
    Object* gc = controller(w);
    if (gc)
        if (auto* e = gc->get<ElectricSystem>()) return *e;
    ElectricSystem& power = onController<ElectricSystem>(w);
    // Its own screen layer under the controls, so that the darkness never hides a button.
    Object& canvas = w.create("PowerCanvas");
    canvas.add<Canvas>().sortOrder = -1;
    Object& dark = w.create("Dark", &canvas);
    auto& image = dark.add<Image>();
    image.fillParent();
    image.color = vec4(0, 0, 0, 1);
    image.raycastTarget = false;
    image.crossFadeAlpha(0, 0);
    dark.setActive(false);
    power.Dark = &image;
    Object& clunk = w.create("ElectricSoundOn", gc);
    auto& clunkVoice = clunk.add<AudioSource>();
    clunkVoice.setClip(ad::switchThrow());
    clunkVoice.spatial = false;
    power.ElectricSoundOn = &clunk;
    Object& quiet = w.create("ElectricSound", gc);
    auto& quietVoice = quiet.add<AudioSource>();
    quietVoice.setClip(ad::powerGone());
    quietVoice.loop = quietVoice.playOnEnable = true;
    quietVoice.spatial = false;
    quiet.setActive(false);
    power.ElectricSound = &quiet;
    return power;
}

// --- Doorways ------------------------------------------------------------------------------------

Object& hangDoor(Room& room, Side side, DoorKind kind, float from, float to, float bottom, float top,
                 int variant) {
    World& w = room.object().world();
    const Line line = wallLine(room, side);
    const float width = to - from, height = top - bottom;
    // The hinge stands at the opening's left jamb in the middle of the wall; the leaf's +x runs
    // along the wall and its -z faces into this room.
    Object& hinge = w.create("Doorway", &room.object());
    hinge.transform().setPose(line.start + line.along * from + kUp * bottom - line.normal * kWallMiddle,
                              eulerToQuat(vec3(0, yawFacing(line.normal) + 180, 0)));
    switch (kind) {
        case DoorKind::Inner:
        case DoorKind::RubbishRoom:
            return inner(room, hinge, width, height, variant == 1, kind);
        case DoorKind::Grate:
            return grateIn(room, hinge, width, height, variant);
        case DoorKind::Electric:
            return electricIn(room, hinge, width, height);
        case DoorKind::Revolving:
            return bookcaseIn(room, hinge, width, height);
        case DoorKind::Cage:
            return cageIn(room, hinge, width, height);
        default:
            break;
    }
    w.log(room.object().name() + ": that kind of door does not hang in a doorway");
    return hinge;
}

Wall& Wall::door(nl::doors::Kind kind, float at, float width, float height, float bottom) {
    door(at, width, height, bottom);
    openings_.back().leaf = kind;
    return *this;
}

Wall& Wall::lockedDoor(float at, float width, float height, float bottom) {
    door(DoorKind::Inner, at, width, height, bottom);
    openings_.back().variant = 1;
    return *this;
}

Wall& Wall::grate(int number, float at, float width, float height, float bottom) {
    door(DoorKind::Grate, at, width, height, bottom);
    openings_.back().variant = number;
    return *this;
}

// --- Furniture that opens ----
// Whatever is worked by hand on a wall sits at chest height, in easy reach of the
// eye.--------------------------------------------------------------------

Object& Room::add(const Fitting& fitting, Placement p, const std::string& name) {
    vec3 pos = world(p.position);
    float yaw = p.yaw;
    if (p.wall) {
        const Line line = wallLine(*this, *p.wall);
        pos = line.start + line.along * p.along + line.normal * (fitting.size.z * 0.5f + 0.03f);
        yaw = yawFacing(line.normal);
    }
    Object& o = world_.create(name.empty() ? fitting.name : name, object_);
    o.transform().setPose(pos, eulerToQuat(vec3(0, yaw, 0)));
    if (fitting.build) fitting.build(*this, o);
    return o;
}

namespace doors {

namespace {

// A carcass with one leaf across its front, hinged on the left: swung open on upright hinges, or
// folded down on the bottom edge.
Fitting cupboard(const char* name, DoorKind kind, vec3 size, float lift, art::Surface s, int shelves,
                 bool foldsDown) {
    Fitting f{name, size, {}};
    f.build = [=](Room& room, Object& o) {
        World& w = room.object().world();
        Object& body = part(w, "Body", o, vec3(0, lift, 0));
        show(body, ad::carcass(name, size, s, shelves));
        carcassSides(body, size, kind != DoorKind::Locker);
        const float t = 0.06f, floor = kind == DoorKind::Locker ? 0.02f : 0.12f;
        const float lw = size.x - 2 * t, lh = size.y - t - floor;
        const art::Prop& look =
            kind == DoorKind::Locker ? ad::lockerLeaf(lw, lh) : ad::cupboardLeaf(lw, lh, s);
        Moving m = leaf(kind, look, lw, lh, 0.08f, true);
        const nl::doors::Model& mdl = model(kind);
        if (foldsDown)
            m.clips = {&ad::tilt(mdl.openClip, 0, 85, 0.7f), &ad::tilt(mdl.closeClip, 85, 0, 0.6f)};
        else
            swingClips(m, -100, kind == DoorKind::Locker ? 0.8f : 0.7f);
        m.open = kind == DoorKind::Locker ? ad::lockerOpen() : ad::cupboardOpen();
        m.close = kind == DoorKind::Locker ? ad::lockerShut() : ad::cupboardShut();
        Object& hinge = part(w, "Hinge", body, vec3(-size.x / 2 + t, floor, size.z / 2));
        moving(w, hinge, "Door", vec3(0), m);
    };
    return f;
}

}  // namespace

Fitting closet() {
    return cupboard("Closet", DoorKind::ClosetV, {1.8f, 4.0f, 1.2f}, 0, art::Surface::Wood, 1, false);
}

Fitting linenPress() {
    return cupboard("LinenPress", DoorKind::ClosetH, {3.0f, 1.7f, 1.1f}, 0, art::Surface::Wood, 0, true);
}

Fitting wallCupboard(float height) {
    Fitting f = cupboard("WallCupboard", DoorKind::KitchenUp, {1.4f, 1.3f, 0.7f}, height, art::Surface::Trim,
                         1, false);
    f.size.y += height;
    return f;
}

Fitting floorCupboard() {
    Fitting f = cupboard("FloorCupboard", DoorKind::KitchenUnder, {1.5f, 1.6f, 1.0f}, 0, art::Surface::Trim,
                         1, false);
    auto inner = f.build;
    f.build = [inner](Room& room, Object& o) {
        inner(room, o);
        // The worktop, a little proud of the cupboard all round.
        Object& top = part(room.object().world(), "Worktop", o, vec3(0, 1.68f, 0.04f));
        show(top, ad::carcass("Worktop", {1.6f, 0.08f, 1.1f}, art::Surface::Tile, 0));
        top.add<BoxCollider>(vec3(1.6f, 0.12f, 1.1f), vec3(0, 0.04f, 0));
    };
    return f;
}

Fitting chestOfDrawers(int count) {
    const vec3 size{2.0f, 0.2f + 0.5f * static_cast<float>(count), 1.0f};
    Fitting f{"ChestOfDrawers", size, {}};
    f.build = [=](Room& room, Object& o) {
        World& w = room.object().world();
        show(o, ad::carcass("Chest", size, art::Surface::Wood, 0));
        carcassSides(o, size);
        const vec3 box{size.x - 0.16f, 0.42f, size.z - 0.12f};
        const float travel = box.z * 0.7f;
        for (int i = 0; i < count; ++i) {
            // Held by the middle of its front, where a hand takes it.
            const float t = 0.04f, hx = box.x / 2, hz = box.z / 2;
            const vec3 front(0, box.y / 2, hz);
            const vec3 shut = vec3(0, 0.16f + 0.5f * static_cast<float>(i), 0.02f) + front;
            Moving m;
            m.kind = DoorKind::Drawer;
            m.prop = &ad::drawer(box);
            m.lookAt = -front;
            m.solid = {{{-hx, 0, -hz}, {hx, t, hz}},
                       {{-hx, 0, -hz}, {-hx + t, box.y * 0.8f, hz}},
                       {{hx - t, 0, -hz}, {hx, box.y * 0.8f, hz}},
                       {{-hx, 0, -hz}, {hx, box.y * 0.8f, -hz + t}},
                       {{-hx, 0, hz - t}, {hx, box.y, hz}}};
            for (auto& [lo, hi] : m.solid) lo -= front, hi -= front;
            m.reachCenter = vec3(0, 0.6f - shut.y, travel * 0.5f + 0.4f);
            m.reachSize = vec3(box.x + 1.4f, 2.6f, travel + 1.6f);
            const nl::doors::Model& mdl = model(DoorKind::Drawer);
            m.clips = {&ad::slide(mdl.openClip, shut, shut + vec3(0, 0, travel), 0.45f),
                       &ad::slide(mdl.closeClip, shut + vec3(0, 0, travel), shut, 0.4f)};
            m.open = ad::drawerOut();
            m.close = ad::drawerIn();
            moving(w, o, "Drawer" + std::to_string(i + 1), shut, m);
        }
    };
    return f;
}

Fitting locker() {
    Fitting f = cupboard("Locker", DoorKind::Locker, {1.6f, 3.4f, 1.6f}, 0, art::Surface::Rust, 0, false);
    auto shell = f.build;
    f.build = [shell](Room& room, Object& o) {
        shell(room, o);
        // Inside, out of sight: the enemies must open it to find him.
        Object& zone = part(room.object().world(), "LockerInside", o, vec3(0, 1.4f, 0));
        zone.add<BoxCollider>(vec3(1.2f, 2.6f, 1.2f)).setTrigger(true);
        zone.add<SafeTrigger>().LockerPlace = true;
    };
    return f;
}

Fitting lever(int group) {
    Fitting f{"Lever", {0.5f, 3.0f, 0.2f}, {}};
    f.build = [group](Room& room, Object& o) {
        World& w = room.object().world();
        Object& lever = part(w, group == 1 ? "Lever1" : "Lever2", o, vec3(0, 1.9f, 0));
        show(lever, ad::leverPlate());
        lever.add<BoxCollider>(vec3(0.6f, 1.4f, 0.4f), vec3(0, 0.1f, 0.15f));
        Object& arm = part(w, "Arm", lever, vec3(0, 0, 0.12f));
        show(arm, ad::leverArm());
        auto& clips = lever.add<Animation>();
        clips.playAutomatically = false;
        clips.add(&ad::leverPull(nl::doors::LeverClip, 1.2f));
        lever.setTag(group == 1 ? nl::doors::Lever1Tag : nl::doors::Lever2Tag);
    };
    return f;
}

Fitting wallCog() {
    Fitting f{"CogPlate", {1.1f, 3.0f, 0.3f}, {}};
    f.build = [](Room& room, Object& o) {
        World& w = room.object().world();
        Object& cog = part(w, "WallCog", o, vec3(0, 1.7f, -0.1f));
        cog.add<BoxCollider>(vec3(1.1f, 1.1f, 0.4f), vec3(0, 0, 0.1f));
        Object& wheel = part(w, "Arm", cog, vec3(0));
        show(wheel, ad::wallCog());
        auto& clips = cog.add<Animation>();
        clips.playAutomatically = false;
        clips.add(&ad::leverPull(nl::doors::WallCogClip, 1.6f));
        cog.setTag(nl::doors::WallCogTag);
    };
    return f;
}

Fitting powerSwitch() {
    Fitting f{"PowerSwitch", {0.7f, 3.0f, 0.3f}, {}};
    f.build = [](Room& room, Object& o) {
        World& w = room.object().world();
        Object& board = part(w, "ElectricSwitch", o, vec3(0, 1.8f, -0.13f));
        show(board, ad::switchBox());
        board.add<BoxCollider>(vec3(0.8f, 1.0f, 0.5f), vec3(0, 0, 0.15f));
        Object& handle = part(w, "Handle", board, vec3(0.42f, 0, 0.12f), vec3(-50, 90, 0));
        show(handle, ad::switchHandle());
        auto& clips = board.add<Animation>();
        clips.playAutomatically = false;
        clips.add(&ad::throwSwitch(nl::doors::SwitchOffClip, true));
        clips.add(&ad::throwSwitch(nl::doors::SwitchOnClip, false));
        board.add<AudioSource>();
        onController<PowerParts>(w).switchBoard = &board;
        wirePowerWhenComplete(w);
        doorInteraction(w).ElectricSwitch = &board;
    };
    return f;
}

Fitting frontDoorPowerLock() {
    Fitting f{"FrontDoorPowerLock", {0.4f, 3.0f, 0.2f}, {}};
    f.build = [](Room& room, Object& o) {
        Object& lamp = part(room.object().world(), "EntranceDoorLock", o, vec3(0, 4.9f, -0.1f));
        show(lamp, ad::powerLamp());
        onController<PowerParts>(lamp.world()).frontLamp = &lamp;
        wirePowerWhenComplete(lamp.world());
    };
    return f;
}

Fitting bookcaseButton() {
    Fitting f{"BookcaseButton", {0.3f, 3.0f, 0.2f}, {}};
    f.build = [](Room& room, Object& o) {
        World& w = room.object().world();
        Object& button = part(w, "DoorSwitchInPlace", o, vec3(0, 1.7f, -0.05f));
        show(button, ad::powerLamp());
        button.add<BoxCollider>(vec3(0.4f, 0.4f, 0.3f), vec3(0, 0, 0.1f));
        doorInteraction(w).DoorSwitchInPlace = &button;
    };
    return f;
}

}  // namespace doors

}  // namespace nl::scenes::kit
