// The locks that a thing in the hand opens, breaks or weighs down, set into the rooms that keep
// them: the padlocks on the three ways out, the board over the yard door and the three lines of
// boards across the attic, the vault's valve lock, the cistern's hand wheel and tank, the front
// door's scale and beam, the workshop's wall scale and the shelf its beam bars, the cave's cogs and
// lever, and the plank bridge on the broken landing. Behind each lies a guarded place.

#include <cmath>
#include <string>

#include "art/cellar_doors.h"
#include "art/doors.h"
#include "art/items/items.h"
#include "art/locks.h"
#include "art/surfaces.h"
#include "enemies/beetle_ai.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/hub/door_cases.h"
#include "player/hub/door_interaction.h"
#include "player/hub/lock_cases.h"
#include "player/interact_inventory.h"
#include "scenes/actors/item_looks.h"
#include "scenes/actors/works.h"
#include "scenes/house/plan.h"
#include "shared/doors.h"
#include "shared/locks.h"
#include "shared/names.h"
#include "shared/places.h"

namespace nl::scenes {

namespace {

namespace plan = house::plan;
using art::Surface;

Object& dressed(Object& o, const art::Prop& look) {
    auto& r = o.add<MeshRenderer>();
    r.mesh = look.mesh;
    for (Surface s : look.surfaces) r.materials.push_back(&art::material(s));
    return o;
}

Object& piece(World& w, const std::string& name, const art::Prop& look, Object* parent = nullptr) {
    return dressed(w.create(name, parent), look);
}

Object& place(World& w, const char* name, vec3 at, float yaw = 0, Object* parent = nullptr) {
    Object& o = w.create(name, parent);
    o.transform().setPose(at, eulerToQuat(vec3(0, yaw, 0)));
    return o;
}

// A thing set in a socket: the kind's own look and a box for the look ray, but no tag, so that no
// pick-up takes it, and no body, so that it stays where it was set. Hidden until it is set there.
Object& setThing(World& w, const std::string& name, ItemKind kind, Object* parent) {
    Object& o = w.create(name, parent);
    const art::ItemArt& look = art::itemArt(itemInfo(kind).stem);
    auto& r = o.add<MeshRenderer>();
    r.mesh = look.worldMesh;
    for (const Ref<Material>& m : look.worldMaterials) r.materials.push_back(m);
    o.add<BoxCollider>(glm::max(look.size, vec3(0.15f)));
    o.setActive(false);
    return o;
}

// Up on a wall, where nobody walks under it: held by a body of its own rather than standing in the
// house's walls, so that the walking mesh is made as if it were not there.
void offTheFloorPlan(Object& o) {
    o.add<RigidBody>(1).setKinematic(true);
}

Animation& clipsOn(Object& o) {
    auto& moves = o.add<Animation>();
    moves.playAutomatically = false;
    return moves;
}

AudioSource& voiceOn(Object& o, Ref<Sound> clip) {
    auto& voice = o.add<AudioSource>();
    voice.minDistance = 2;
    voice.maxDistance = 24;
    voice.setClip(std::move(clip));
    return voice;
}

float yawOf(vec3 facing) {
    return glm::degrees(std::atan2(facing.x, facing.z));
}

// --- The padlocks ---------------------------------------------------------------------------------

// Where a way out's leaf is held shut: the latch edge of its face on the side he comes from, and
// which way that face looks.
// A hand's height, where a hasp is screwed to a door for anyone to reach.
constexpr float kHaspHeight = 1.55f;

struct Latch {
    vec3 at;
    vec3 facing;
};

Latch latchOf(const Object& leaf, vec2 inside) {
    const Transform& t = leaf.transform();
    vec3 half(1.1f, 2.2f, 0.05f), centre(1.1f, 2.2f, 0);
    if (const auto* box = leaf.get<BoxCollider>()) half = box->size() * 0.5f, centre = box->center();
    const float edge = centre.x + (centre.x < 0 ? -1.0f : 1.0f) * (half.x - 0.3f);
    const vec3 latch = t.position() + t.rotation() * vec3(edge, kHaspHeight, centre.z);
    vec3 normal = t.rotation() * vec3(0, 0, 1);
    if (glm::dot(vec2(normal.x, normal.z), inside - vec2(latch.x, latch.z)) < 0) normal = -normal;
    normal.y = 0;
    return {latch + glm::normalize(normal) * (half.z + 0.1f), glm::normalize(normal)};
}

void padlock(World& w, Object* leaf, const char* name, vec3 colour, vec2 inside) {
    if (!leaf) return w.log(std::string("no door for the ") + name);
    const Latch l = latchOf(*leaf, inside);
    const quat facing = eulerToQuat(vec3(0, yawOf(l.facing), 0));
    Object& hasp = piece(w, std::string(name) + "Hasp", art::locks::hasp());
    hasp.transform().setPose(l.at, facing);
    Object& lock = piece(w, name, art::locks::padlock(colour));
    lock.transform().setPose(l.at + l.facing * 0.02f, facing);
    lock.add<BoxCollider>(vec3(0.3f, 0.46f, 0.16f), vec3(0, -0.21f, 0));
    lock.add<RigidBody>(0.6f).setKinematic(true);
}

void padlocks(World& w, const WaysOut& ways) {
    auto centre = [](plan::Rect r) { return vec2((r.x0 + r.x1) / 2, (r.z0 + r.z1) / 2); };
    padlock(w, ways.EntranceDoor.get(), locknames::RedPadlock, {0.75f, 0.1f, 0.08f}, centre(plan::kHall));
    padlock(w, ways.CellarDoor.get(), locknames::GreenPadlock, {0.12f, 0.55f, 0.2f},
            centre(plan::kCoalCellar));
    padlock(w, ways.RoofDoor.get(), locknames::BluePadlock, {0.12f, 0.25f, 0.75f}, centre(plan::kAttic));
}

// --- The boards -----------------------------------------------------------------------------------

Object* lockedLeafIn(World& w, const char* room) {
    const Object* r = w.findAny(room);
    if (!r) return nullptr;
    for (Object* doorway : r->children())
        if (Object* leaf = doorway->child("Door"); leaf && leaf->compareTag(nl::doors::InnerLockedTag))
            return leaf;
    return nullptr;
}

// The yard door: one long board nailed across it at chest height. Prised off, it drops and is the
// plank that bridges the broken landing.
void yardDoorBoard(World& w, Locks& k) {
    k.BackYardDoor = lockedLeafIn(w, "BackHall");
    const Object* mark = w.findAny("BackHall/YardDoorPlanks");
    if (!mark || !k.BackYardDoor) return w.log("the yard door has no boards");
    Object& board = w.create("YardDoorBoard");
    dressAsLoose(board, ItemKind::Plank);
    board.setTag(locknames::PlankOnDoorTag);
    // Its length runs along the door, its flat face out to the hall.
    const quat across = glm::angleAxis(glm::radians(90.0f), vec3(0, 1, 0)) *
                        glm::angleAxis(glm::radians(90.0f), vec3(0, 0, 1));
    board.transform().setPose(mark->transform().position() + vec3(0, 0, -0.05f), across);
    board.transform().setLocalScale(vec3(1, 1, 1.7f));
    if (auto* body = board.get<RigidBody>()) body->setKinematic(true);
}

// The attic's west aisle, between the knee wall and the plank wall off the chimney, is barred three
// times over by boards nailed post to post, two to a line: a low one and one at the chest.
void atticBarriers(World& w, Locks& k) {
    Object* attic = w.findAny("Attic");
    constexpr float x0 = plan::kAtticAisleX0, x1 = plan::kAtticAisleX1;
    constexpr const float(&kLines)[3] = plan::kAtticBoardLines;
    for (std::size_t line = 0; line < 3; ++line)
        for (std::size_t b = 0; b < 2; ++b) {
            const std::string name = "AtticPlank" + std::to_string(line + 1) + (b ? "b" : "a");
            Object& board = piece(w, name, art::locks::board(x1 - x0 + 0.3f), attic);
            board.transform().setPose(vec3((x0 + x1) / 2, plan::kFloor4Y + (b ? 1.9f : 0.75f), kLines[line]),
                                      eulerToQuat(vec3(0, 0, b ? 1.5f : -2.0f)));
            board.add<BoxCollider>(vec3(x1 - x0 + 0.3f, 0.3f, 0.08f));
            board.add<RigidBody>(6).setKinematic(true);
            k.PlankPart[line][b] = &board;
        }
}

// --- The vault ------------------------------------------------------------------------------------

void vault(World& w, Locks& k) {
    k.ValveDoorLock = w.findAny(names::ValveDoorLock);
    k.Valve1InPlace = w.findAny(names::Valve1InPlace);
    k.Valve2InPlace = w.findAny(names::Valve2InPlace);
    k.ValveDoorL = w.findAny(names::ValveDoorL);
    k.ValveDoorR = w.findAny(names::ValveDoorR);
    if (k.ValveDoorLock) k.ValveDoorLock->setTag(locknames::WallWorkTag);
    place(w, places::Vault, {-8.6f, plan::kCellarY + 0.05f, -12.4f}, -90, w.findAny("Vault"));
}

// --- The cistern ----------------------------------------------------------------------------------

// Tank terms, from the floor. Low, the float's tray is just clear of the standing water, so deep in
// the glass that even at the top of a jump the glass comes between his eye and it; filled, the tray
// stands just out of the open top at a standing man's chest, where he looks down onto what it
// carries and sees it whole instead of edge-on at his eye.
constexpr float kColumnFoot = 0.1f, kColumnTop = 1.6f, kFloatLow = 0.4f, kFloatHigh = 1.66f;
constexpr float kGlassRadius = 0.36f;

// Before the tank's face, a glass column with the float in it: seen through the glass, whatever lies
// on the float is out of reach until the tank fills and the float rises out of the column's top.
void tankColumn(World& w, Locks& k, Object& tank) {
    const vec3 column(1.05f, 0, 1.95f);  // tank terms: its face is +z
    const float high = kColumnTop - kColumnFoot;
    Object& glass = piece(w, "TankGlass", art::locks::sightGlass(high, kColumnFoot), &tank);
    glass.transform().setLocalPosition(column + vec3(0, kColumnFoot, 0));
    // The panes the look ray meets, eight round and open at the top: from wherever he stands, the
    // glass comes between his eye and what lies low inside it.
    constexpr int kPanes = 8;
    const float paneWidth = 2 * kGlassRadius * std::tan(glm::pi<float>() / kPanes) + 0.02f;
    for (int i = 0; i < kPanes; ++i) {
        Object& pane = w.create("Pane", &glass);
        const float yaw = 360.0f * static_cast<float>(i) / kPanes;
        pane.transform().setLocalPose(vec3(0), eulerToQuat(vec3(0, yaw, 0)));
        pane.add<BoxCollider>(vec3(paneWidth, high, 0.04f), vec3(0, high / 2, kGlassRadius));
    }
    glass.setTag(locknames::WallWorkTag);
    k.tankGlass = &glass;

    Object& water = w.create("TankWater", &tank);
    k.WaterTank = &water;
    constexpr float kLevelFoot = kColumnFoot + 0.12f;
    Object& level = piece(w, "Level", art::locks::sightWater(kColumnTop - kLevelFoot - 0.05f), &water);
    level.transform().setLocalPosition(column + vec3(0, kLevelFoot, 0));
    level.transform().setLocalScale(vec3(1, 0.02f, 1));
    Object& floatDrum = piece(w, "Float", art::locks::tankFloat(), &water);
    floatDrum.transform().setLocalPosition(column + vec3(0, kFloatLow, 0));
    floatDrum.add<BoxCollider>(vec3(0.56f, 0.1f, 0.56f), vec3(0, -0.05f, 0));
    floatDrum.add<TankFloat>();
    // What the night lays in the tank lies on the float's tray.
    place(w, places::TankFloat, vec3(0), 0, &floatDrum).transform().setLocalPosition(vec3(0));

    // Filling: the level climbs the glass and the float rides up out of the top.
    auto& fill = clipsOn(water);
    static Clip filling(Locks::WaterInTank, 4, Clip::Wrap::Once);
    if (filling.tracks.empty()) {
        filling.position("Float", {{0, column + vec3(0, kFloatLow, 0)},
                                   {1.2f, column + vec3(0, kFloatLow + 0.2f, 0)},
                                   {4, column + vec3(0, kFloatHigh, 0)}});
        filling.scale("Level", {{0, vec3(1, 0.02f, 1)}, {4, vec3(1, 1, 1)}});
    }
    fill.add(&filling);
}

// The standing water and the floor under it: the water drains down through the grating as the tank
// fills, and the floor is dry floor once it has gone.
void cisternWater(World& w, Locks& k) {
    Object* water = w.findAny("Cistern/Water");
    if (!water) return w.log("the cistern has no water");
    k.Water = water;
    const vec3 from = water->transform().localPosition();
    static Clip sinking(Locks::WaterSink, Locks::kDrainSeconds, Clip::Wrap::Once);
    if (sinking.tracks.empty())
        sinking.position("", {{0, from}, {Locks::kDrainSeconds, from - vec3(0, 0.7f, 0)}});
    clipsOn(*water).add(&sinking);
    if (auto* hub = k.get<InteractInventory>()) hub->WaterFloor = w.findAny("Cistern/Floor");
}

void cistern(World& w, Locks& k) {
    Object* tank = w.findAny("Cistern/Tank");
    if (!tank) return w.log("the cistern has no tank");
    // The cock on the tank's face with its bare spindle; the wheel, once set, stands on its end and
    // turns there while the water runs in.
    const vec3 face(-0.9f, 2.4f, 1.3f);
    piece(w, "WheelCock", art::locks::wheelCock(face.y), tank).transform().setLocalPosition(face);
    Object& socket = w.create("HandWheelPlace", tank);
    socket.transform().setLocalPosition(face + vec3(0, 0, 0.4f));
    socket.add<BoxCollider>(vec3(0.7f, 0.7f, 0.5f));
    socket.setTag(locknames::WallWorkTag);
    k.HandWheelPlace = &socket;
    Object& wheel = setThing(w, "HandWheelInPlace", ItemKind::HandWheel, tank);
    wheel.transform().setLocalPosition(face + vec3(0, 0, 0.58f));
    wheel.setTag(locknames::WallWorkTag);
    clipsOn(wheel).add(&art::doors::spin(Locks::WheelTurning, 3, Locks::kDrainSeconds));
    k.HandWheelInPlace = &wheel;
    tankColumn(w, k, *tank);
    cisternWater(w, k);
}

// --- The scales -----------------------------------------------------------------------------------

// Lifting a beam: it swings up about its pivot and falls back when the weight comes off.
void balkClips(Object& balk, const char* on, const char* off, float up) {
    auto& moves = clipsOn(balk);
    moves.add(&art::doors::tilt(on, 0, up, 1.2f));
    moves.add(&art::doors::tilt(off, up, 0, 0.9f));
}

// A pan and what can be set on it: the iron cog and the iron disc.
void pan(World& w, Object& panObject, Ref<Object>& cog, Ref<Object>& disc, const char* stem) {
    panObject.add<BoxCollider>(vec3(0.7f, 0.25f, 0.7f), vec3(0, 0.08f, 0));
    panObject.setTag(locknames::WallWorkTag);
    offTheFloorPlan(panObject);
    for (auto [kind, field, name] :
         {std::tuple{ItemKind::IronCog, &cog, "Cog"}, std::tuple{ItemKind::IronDisc, &disc, "Disc"}}) {
        Object& thing = setThing(w, std::string(name) + stem, kind, panObject.parent());
        thing.transform().setPose(panObject.transform().position() + vec3(0, 0.12f, 0),
                                  eulerToQuat(vec3(0, 0, 0)));
        thing.setTag(locknames::WallWorkTag);
        offTheFloorPlan(thing);
        *field = &thing;
    }
}

// By the front door a platform scale, and across the door a beam that only a weight on the pan
// lifts out of its rests.
void frontDoorScale(World& w, Locks& k) {
    Object* hall = w.findAny("Hall");
    const float z = plan::kFrontDoor.z + 0.3f, hinge = plan::kFrontDoorHinge.x,
                latch = hinge - plan::kFrontDoor.width;
    Object& scale = piece(w, "DoorScale", art::locks::platformScale(), hall);
    scale.transform().setPose(vec3(hinge + 1.2f, 0, z + 0.4f), eulerToQuat(vec3(0, 0, 0)));
    scale.add<BoxCollider>(vec3(0.8f, 1.1f, 0.7f), vec3(0, 0.55f, 0));
    Object& panObject = piece(w, "PlaceHeavyColliderDoor", art::locks::scalePan(0.32f), hall);
    panObject.transform().setPosition(vec3(hinge + 1.2f, 1.2f, z + 0.4f));
    k.PlaceHeavyColliderDoor = &panObject;
    pan(w, panObject, k.CogInDoor, k.DiscOnDoor, "InDoor");

    // The beam rests on two brackets either side of the frame; its pivot is by the hinge.
    for (float x : {hinge + 0.35f, latch - 0.35f}) {
        Object& rest = piece(w, "BalkRest", art::locks::balkRest(), hall);
        rest.transform().setPosition(vec3(x, 1.6f, z));
    }
    Object& pivot = place(w, "BalkPivot", vec3(hinge + 0.35f, 1.6f, z), -90, hall);
    Object& balk = piece(w, "BalkDoor", art::locks::balk(plan::kFrontDoor.width + 0.8f), &pivot);
    balkClips(balk, Locks::ScalerMain, Locks::ScalerMainRemove, -80);
    k.BalkDoor = &balk;
}

// The workshop's wall scale: a pan hung from its hook, and beside it a small shelf behind an iron
// grille on the scale's beam, which only a weight on the pan lifts clear.
void wallScale(World& w, Locks& k) {
    Object* room = w.findAny("Workshop");
    const float wall = -11.85f;
    Object& panObject = piece(w, "PlaceHeavyColliderElectric", art::locks::scalePan(0.3f), room);
    panObject.transform().setPosition(vec3(19.95f, 1.7f, wall + 0.3f));
    k.PlaceHeavyColliderElectric = &panObject;
    pan(w, panObject, k.CogOnElectric, k.DiscOnElectric, "OnElectric");

    const vec3 shelf(18.3f, 1.95f, wall);
    Object& board = piece(w, "BeamShelf", art::locks::wallShelf(1.3f, 0.55f), room);
    board.transform().setPosition(shelf);
    board.add<BoxCollider>(vec3(1.3f, 0.05f, 0.55f), vec3(0, -0.025f, 0.275f));
    offTheFloorPlan(board);
    place(w, places::WallBeamShelf, shelf + vec3(0, 0.04f, 0.25f), 0, room);
    Object& hinge = place(w, "BalkElectricHinge", shelf + vec3(0, 0.75f, 0.62f), 0, room);
    Object& grille = w.create("BalkElectric", &hinge);
    auto grilleLook = [] { return art::locks::balk(1.4f); };
    // The beam along the top, and its bars hanging down in front of the shelf.
    Object& beam = piece(w, "Beam", grilleLook(), &grille);
    beam.transform().setLocalPose(vec3(-0.7f, 0, 0), eulerToQuat(vec3(0, 90, 0)));
    for (int i = 0; i < 6; ++i) {
        Object& bar = piece(w, "Bar", art::locks::balk(0.85f), &grille);
        bar.transform().setLocalPose(vec3(-0.6f + 0.24f * static_cast<float>(i), 0, 0),
                                     eulerToQuat(vec3(90, 0, 0)));
        bar.transform().setLocalScale(vec3(0.25f, 0.25f, 1));
    }
    grille.add<BoxCollider>(vec3(1.45f, 0.95f, 0.08f), vec3(0, -0.45f, 0));
    grille.setTag(locknames::WallWorkTag);
    offTheFloorPlan(grille);
    // Iron cheeks at the shelf's ends, so that it is reached only through the front.
    for (float x : {-0.7f, 0.7f}) {
        Object& cheek = w.create("Cheek", room);
        cheek.transform().setPosition(shelf + vec3(x, 0, 0));
        cheek.add<BoxCollider>(vec3(0.04f, 0.8f, 0.64f), vec3(0, 0.38f, 0.32f));
        offTheFloorPlan(cheek);
        Object& iron = piece(w, "Iron", art::locks::balk(0.64f), &cheek);
        iron.transform().setLocalPosition(vec3(0, 0.38f, 0));
        iron.transform().setLocalScale(vec3(0.15f, 3, 1));
    }
    balkClips(grille, Locks::ScalerWall, Locks::ScalerWallRemove, -100);
    k.BalkElectric = &grille;
}

// --- The cave -------------------------------------------------------------------------------------

void cave(World& w, Locks& k) {
    k.GrottaSpak = w.findAny("Lever_Cave");
    k.GrottaLucka = w.findAny(names::DenHatch);
    Object* socketMark = w.findAny("CogSocket");
    Object* room = socketMark ? socketMark->parent() : nullptr;
    if (!socketMark || !k.GrottaSpak) return w.log("the cave has no lever or socket");
    k.GrottaSpak->setTag(locknames::WallWorkTag);
    const vec3 s = socketMark->transform().position();
    Object& socket = w.create("PlaceCogGrottaCollider", socketMark);
    socket.transform().setPosition(s + vec3(0, 0, -0.1f));
    socket.add<BoxCollider>(vec3(0.7f, 0.7f, 0.3f));
    socket.setTag(locknames::WallWorkTag);
    k.PlaceCogGrottaCollider = &socket;

    // The machine on the rock face: the cog goes on the socket's spindle and meshes with the small
    // cog over it, and that with the big one that holds the hatch's catch.
    Object& face = place(w, "CaveCogs", s, 180, room);
    Object& set = piece(w, "CogInPlaceGrotta", art::locks::cog(0.3f, 9), &face);
    set.transform().setPosition(s + vec3(0, 0, -0.32f));
    set.add<BoxCollider>(vec3(0.6f, 0.6f, 0.2f));
    set.setTag(locknames::WallWorkTag);
    set.setActive(false);
    k.CogInPlaceGrotta = &set;
    Object& small = piece(w, "CogPlaced2", art::locks::cog(0.28f, 8), &face);
    small.transform().setPosition(s + vec3(0, 0.56f, -0.2f));
    clipsOn(small).add(&art::doors::spin(Locks::LitetKugg, 2, 2.2f));
    k.CogPlaced2 = &small;
    Object& big = piece(w, "CogPlaced3", art::locks::cog(0.5f, 14), &face);
    big.transform().setPosition(s + vec3(-0.74f, 0.95f, -0.16f));
    clipsOn(big).add(&art::doors::spin(Locks::StortKugg, -1.1f, 2.2f));
    voiceOn(big, art::locks::cogsTurn());
    k.CogPlaced3 = &big;

    // The beetle in its den, to be shut in; what it guards lies in front of the den's mouth.
    const plan::Door h = plan::kDenHatch;
    Object& beetle = place(w, "Beetle", vec3(h.x, h.y, h.z + 2.5f), 180, w.findAny("Den"));
    k.beetle = &beetle.add<BeetleAI>();
    place(w, places::Den, vec3(h.x + 0.8f, h.y + 0.05f, h.z - 1.6f), 30, room);
}

// --- The plank bridge -----------------------------------------------------------------------------

void plankBridge(World& w, Locks& k) {
    Object* landing = w.findAny("BrokenLanding");
    Object* mark = w.findAny("PlankBridge");
    if (!landing || !mark) return w.log("the broken landing has no bridge");
    const plan::Rect gap = plan::kLandingGap;
    const float y = plan::kFloor3Y, z = mark->transform().position().z, span = gap.x1 - gap.x0 + 0.5f;
    const vec3 middle((gap.x0 + gap.x1) / 2, y, z);

    // Two iron stirrups at the gap's edge, where a plank's end would rest.
    Object& socket = w.create("PlacePlankTrigger_", landing);
    socket.transform().setPosition(vec3(gap.x1 + 0.15f, y, z));
    for (float dz : {-0.4f, 0.4f}) {
        Object& stirrup = piece(w, "Stirrup", art::locks::balkRest(), &socket);
        stirrup.transform().setLocalPose(vec3(0, 0.2f, dz), eulerToQuat(vec3(0, 90, 0)));
    }
    socket.add<BoxCollider>(vec3(0.25f, 0.32f, 1.0f), vec3(0, 0.16f, 0));
    k.PlacePlankTrigger_ = &socket;
    Object& outline = piece(w, "GreenOutline", art::locks::plankOutline(span, 1.2f), &socket);
    outline.transform().setPosition(middle + vec3(0, 0.02f, 0));
    outline.setActive(false);
    // The edge he stands at to lay it.
    Object& zone = w.create("PlankZone", &socket);
    zone.transform().setPosition(vec3(gap.x1 + 1.2f, y + 1.2f, z));
    zone.add<BoxCollider>(vec3(2.2f, 2.4f, 3.0f)).setTrigger(true);
    auto& arm = zone.add<PlacePlankTrigger>();
    arm.iv = &k;
    arm.GreenOutline = &outline;
    k.PlankTrigger = &zone;

    Object& plank = piece(w, "PlankInPlace", art::locks::bridgePlank(span), landing);
    plank.transform().setPosition(middle);
    plank.add<BoxCollider>(vec3(span, 0.08f, 1.2f), vec3(0, -0.04f, 0));
    plank.setActive(false);
    k.PlankInPlace = &plank;

    if (Object* shelf = w.findAny("LedgeShelf"))
        place(w, places::Ledge, shelf->transform().position() + vec3(0, 0.05f, 0), 90, landing);
}

void sounds(Locks& k) {
    k.UnlockPadlock = art::locks::padlockOpen();
    k.BreakPlank = art::locks::boardPrised();
    k.PlaceObjects = art::locks::thingSet();
    k.PlaceCog = art::locks::thingSet();
    k.SpinHandWheel = art::locks::wheelSpin();
    k.PutHeavyThing = art::locks::heavyDown();
    k.GetHeavyThing = art::locks::heavyUp();
    k.usingSpak = art::doors::leverClunk();
    k.PlacePlank = art::locks::plankLaid();
}

}  // namespace

void buildLocks(World& w, Object& controller, const Hud&, const PlayerActor&) {
    Locks& k = controller.get<Locks>() ? *controller.get<Locks>() : controller.add<Locks>();
    sounds(k);
    if (const auto* ways = controller.get<WaysOut>()) padlocks(w, *ways);
    yardDoorBoard(w, k);
    place(w, places::Yard, vec3(plan::kYardDoor.x + 1.2f, 0.05f, plan::kYardDoor.z + 2.4f), 20,
          w.findAny(names::rooms::Yard));
    atticBarriers(w, k);
    vault(w, k);
    cistern(w, k);
    frontDoorScale(w, k);
    wallScale(w, k);
    cave(w, k);
    plankBridge(w, k);
}

}  // namespace nl::scenes
