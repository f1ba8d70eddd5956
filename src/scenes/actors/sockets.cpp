// The sockets that take a thing and set something going, fitted to the rooms that the house built
// for them: the chapel's yellow key and its switch over the hidden hatch, the machine room's cog
// machine and the cage it lifts open, the two blueprints, the screwed box in the top hall and the
// board screwed over the gallery's painting, the roof's pump and the box lock it turns, and the
// platform that carries a man over the hole in the attic's floor.

#include <cmath>
#include <string>

#include "art/doors.h"
#include "art/furniture_C.h"
#include "art/items/items.h"
#include "art/sockets.h"
#include "house/moving_platform.h"
#include "house/pump_lock.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "player/hub/door_cases.h"
#include "player/hub/door_interaction.h"
#include "player/hub/socket_cases.h"
#include "player/interact_inventory.h"
#include "scenes/actors/item_looks.h"
#include "scenes/actors/player.h"
#include "scenes/actors/works.h"
#include "scenes/panels/hud.h"
#include "shared/names.h"
#include "shared/places.h"

namespace nl::scenes {

namespace {

namespace sa = art::sockets;

// The house marks its sockets high on the wall; a hand works them at chest height, below the mark.
constexpr vec3 kChestHeight{0, -0.8f, 0};
// On the bathroom's east wall, north of its door.
constexpr vec3 kBandageWall{-4.25f, 6 + 3.2f, 2.8f};

Object& piece(World& w, const std::string& name, Object& parent, vec3 at, vec3 euler = vec3(0)) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalRotation(eulerToQuat(euler));
    return o;
}

void look(Object& o, const art::Prop& prop) {
    auto& r = o.add<MeshRenderer>();
    r.mesh = prop.mesh;
    for (art::Surface s : prop.surfaces) r.materials.push_back(&art::material(s));
}

// A thing set into its socket: only its looks, neither a body nor a tag, so the hand cannot take it.
void lookLike(Object& o, ItemKind kind) {
    const art::ItemArt& a = art::itemArt(itemInfo(kind).stem);
    auto& r = o.add<MeshRenderer>();
    r.mesh = a.worldMesh;
    r.materials = a.worldMaterials;
    o.transform().setLocalScale(a.scale);
    for (const art::ItemPart& part : a.worldParts) {
        Object& p = o.world().create(part.name, &o);
        auto& pr = p.add<MeshRenderer>();
        pr.mesh = part.mesh;
        pr.materials = part.materials;
    }
}

Object* found(World& w, const char* name) {
    Object* o = w.findAny(name);
    if (!o) w.log(std::string("the sockets find no ") + name + " in the house");
    return o;
}

// Where a night's layout lays a thing behind a lock.
Object& guardedPlace(World& w, const char* name, Object& parent, vec3 at) {
    return piece(w, name, parent, at);
}

// The turn that takes one direction to another.
quat turnedFrom(vec3 a, vec3 b) {
    const vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-5f) return quat(1, 0, 0, 0);
    return glm::angleAxis(std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f)), glm::normalize(axis));
}

void clips(Object& o, std::initializer_list<Clip*> all) {
    auto& a = o.add<Animation>();
    a.playAutomatically = false;
    for (Clip* c : all) a.add(c);
}

// --- The chapel -----------------------------------------------------------------------------------

// The key's plate and the lever beside it on the wall by the altar; the flag in the aisle lifts
// when the lever is pulled with the key in.
void chapel(World& w, Sockets& s) {
    if (Object* mark = found(w, "YellowKeySocket")) {
        Object& plate = piece(w, "YellowKeyPlace", *mark, kChestHeight);
        look(plate, sa::keyPlate());
        plate.add<BoxCollider>(vec3(0.5f, 0.7f, 0.2f), vec3(0, 0, 0.08f));
        Object& key =
            piece(w, "YellowKeyInPlace", *mark, kChestHeight + vec3(0, -0.03f, 0.12f), vec3(0, 90, 90));
        lookLike(key, ItemKind::YellowKey);
        key.setActive(false);
        s.YellowKeyPlace = &plate;
        s.YellowKeyInPlace = &key;
    }
    if (Object* mark = found(w, "ChapelSwitch")) {
        Object& lever = piece(w, "YellowKeySwitch", *mark, kChestHeight);
        look(lever, art::doors::leverPlate());
        Object& arm = piece(w, "Arm", lever, vec3(0, 0, 0.06f));
        look(arm, art::doors::leverArm());
        lever.add<BoxCollider>(vec3(0.5f, 0.9f, 0.3f), vec3(0, 0, 0.12f));
        clips(lever, {&art::doors::leverPull(socketclips::YellowSwitch, 1.2f)});
        s.YellowKeySwitch = &lever;
    }
    if (Object* hatch = found(w, "DiamondPlace")) {
        auto& hinges = hatch->add<AudioSource>();
        hinges.setClip(sa::hatchLift());
        hinges.minDistance = 3;
        s.DiamondPlace = hatch;
    }
    if (Object* well = found(w, "HatchWellFloor"))
        guardedPlace(w, places::HiddenHatch, *well, vec3(0, 0.1f, 0));
}

// --- The machine room -----------------------------------------------------------------------------

// Read from the door, left to right: the cog's plate on the machine's left standard, with a cog's
// dark shape on it; the flywheel; the control post with the door lever's slot, its lever painted
// over it, the red start button and the pilot lamp on its housing; and the iron cage whose gate
// the chain hauls up. The lamp lights and the button glows once the lever and the cog are both in;
// started, the flywheel and the cog go round while the gate rises. The lever itself works the
// library's bookcase below.
void cogPlate(World& w, Sockets& s, Object& machine) {
    Object& plate = piece(w, "CogCradle", machine, vec3(-1.4f, 1.75f, -0.95f), vec3(0, 180, 0));
    look(plate, sa::cogCradle());
    Object& socket = piece(w, "PlaceCogCollider", plate, vec3(0));
    socket.add<BoxCollider>(vec3(0.7f, 0.7f, 0.35f), vec3(0, 0, 0.12f));
    // The cog stands on the stub facing out; it turns about the stub when the machine runs.
    Object& cog = piece(w, "CogInPlace", plate, vec3(0, 0, 0.1f));
    lookLike(piece(w, "Cog", cog, vec3(0), vec3(90, 0, 0)), ItemKind::IronCog);
    cog.add<BoxCollider>(vec3(0.5f, 0.5f, 0.2f), vec3(0, 0, 0.05f));
    clips(cog, {&sa::turnsOver(socketclips::MachineTurns, vec3(0, 0, 1), 4, 3.6f)});
    cog.setActive(false);
    s.PlaceCogCollider = &socket;
    s.CogInPlace = &cog;
}

void flywheel(World& w, Sockets& s, Object& machine) {
    Object& wheel = piece(w, "Flywheel", machine, vec3(0.2f, 2.2f, 0));
    look(wheel, art::upstairs::flywheel());
    clips(wheel, {&sa::turnsOver(socketclips::MachineTurns, vec3(1, 0, 0), 2, 3.6f)});
    s.MachineWheel = &wheel;
}

void controlPost(World& w, Sockets& s, Object& machine) {
    Object& post = piece(w, "MachineControls", machine, vec3(0.9f, 0, -1.6f), vec3(0, 180, 0));
    look(post, sa::controlPost());
    post.add<BoxCollider>(vec3(0.4f, 1.6f, 0.4f), vec3(0, 0.8f, 0));
    // The plate stays when the lever goes in; the socket the hand meets is only its box.
    look(piece(w, "SlotPlate", post, vec3(0, 1.85f, 0.2f)), sa::slotPlate());
    Object& slot = piece(w, "DoorSwitchPlace", post, vec3(0, 1.85f, 0.2f));
    slot.add<BoxCollider>(vec3(0.65f, 0.65f, 0.2f), vec3(0, 0, 0.05f));
    // Its boss in the slot, its arm over the white one painted there.
    Object& placed = piece(w, "MachineDoorSwitch", post, vec3(0, 1.75f, 0.3f));
    lookLike(placed, ItemKind::DoorSwitch);
    placed.add<BoxCollider>(vec3(0.6f, 0.6f, 0.4f), vec3(0, 0.1f, 0));
    placed.setActive(false);
    Object& start = piece(w, "DoorSwitchItem", post, vec3(0, 1.2f, 0.2f));
    look(start, sa::startButton());
    start.add<BoxCollider>(vec3(0.45f, 0.55f, 0.35f), vec3(0, 0, 0.13f));
    // A small lamp stands on the button's housing, under the lever, where the hand that presses the
    // button sees it from any side.
    const vec3 lamp(0, 1.45f, 0.34f);
    constexpr float kLampScale = 0.6f;
    Object& dark = piece(w, "PilotLamp", post, lamp);
    look(dark, sa::pilotLamp(false));
    dark.transform().setLocalScale(vec3(kLampScale));
    s.DoorSwitchPlace = &slot;
    s.DoorSwitchInPlace = &placed;
    s.DoorSwitchItem = &start;

    Object& ready = piece(w, "MachineReady", post, vec3(0));
    Object& lit = piece(w, "Lit", ready, lamp);
    look(lit, sa::pilotLamp(true));
    lit.transform().setLocalScale(vec3(kLampScale * 1.03f));
    look(piece(w, "Button", ready, vec3(0, 1.2f, 0.2f)), sa::buttonGlow());
    auto& glow = piece(w, "Glow", ready, lamp + vec3(0, 0.2f, 0.4f)).add<Light>();
    glow.color = vec3(0.55f, 1, 0.5f);
    glow.intensity = 1.2f;
    glow.range = 3;
    ready.setActive(false);
    s.ReadyLamp = &ready;
}

void cage(World& w, Sockets& s, Object& machine) {
    // East of the machine, open to the south; its gate rises on the chain.
    const vec3 cageSize{1.3f, 1.4f, 1.0f};
    Object& cage = piece(w, "MachineCage", machine, vec3(2.6f, 0, 0.4f), vec3(0, 180, 0));
    look(cage, sa::cage(cageSize));
    cage.add<BoxCollider>(vec3(cageSize.x, cageSize.y, 0.1f), vec3(0, cageSize.y / 2, 0.05f));
    for (float side : {-cageSize.x / 2, cageSize.x / 2})
        cage.add<BoxCollider>(vec3(0.1f, cageSize.y, cageSize.z), vec3(side, cageSize.y / 2, cageSize.z / 2));
    cage.add<BoxCollider>(vec3(cageSize.x, 0.1f, cageSize.z), vec3(0, cageSize.y - 0.05f, cageSize.z / 2));
    const vec3 shut(-cageSize.x / 2, 0, cageSize.z), open = shut + vec3(0, cageSize.y + 0.2f, 0);
    Object& gate = piece(w, "CogMovingPlatform", cage, shut);
    look(gate, art::doors::grate(cageSize.x, cageSize.y));
    gate.add<BoxCollider>(vec3(cageSize.x, cageSize.y, 0.12f), vec3(cageSize.x / 2, cageSize.y / 2, 0));
    gate.add<RigidBody>().setKinematic(true);
    clips(gate, {&art::doors::slide(socketclips::Cradle, shut, open, 3.6f)});
    s.CogMovingPlatform = &gate;
    guardedPlace(w, places::MachineCradle, cage, vec3(0, 0.25f, cageSize.z / 2));

    // The chain from the gate's top over a pulley under the ceiling and down to the machine's
    // shaft: what the machine winds in, the gate comes up on.
    constexpr float kDrop = 2.4f;
    const vec3 wheel(0, cageSize.y + kDrop + 0.05f, cageSize.z);
    look(piece(w, "Chain", gate, vec3(cageSize.x / 2, cageSize.y + kDrop, 0)), sa::chain(kDrop));
    Object& pulley = piece(w, "Pulley", cage, wheel);
    look(pulley, sa::pulley());
    const vec3 from = pulley.transform().position(),
               to = machine.transform().position() + machine.transform().rotation() * vec3(1.6f, 2.2f, 0);
    Object& run = w.create("ChainRun", &pulley);
    run.transform().setPose(from, turnedFrom(vec3(0, -1, 0), glm::normalize(to - from)));
    look(run, sa::chain(glm::distance(from, to)));
}

void machineRoom(World& w, Sockets& s) {
    Object* machine = found(w, "CogMachine");
    if (!machine) return;
    cogPlate(w, s, *machine);
    flywheel(w, s, *machine);
    controlPost(w, s, *machine);
    cage(w, s, *machine);
    s.MovingMotor = sa::machineRun();

    // The lever in its slot engages the bookcase's gear below, through the floor: until then the
    // library's button is not there to press.
    if (auto* hand = w.find(names::GameController)->get<DoorInteraction>()) {
        if (hand->DoorSwitchInPlace) hand->DoorSwitchInPlace->setActive(false);
        hand->DoorSwitchInMachine = s.DoorSwitchInPlace;
    }
}

// --- The blueprints -------------------------------------------------------------------------------

// The revolver's sheet lies on the workbench: each part goes down where it is drawn, and the
// revolver lies there once the three are together.
void revolverBlueprint(World& w, Sockets& s) {
    Object* mark = found(w, "RevolverBlueprint");
    if (!mark) return;
    Object& sheet = piece(w, "RevolverBlueprintSheet", *mark, vec3(0, 0.02f, 0), vec3(-90, 90, 0));
    look(sheet, sa::blueprint(true));
    sheet.setTag(sockettags::GunBlueprint);
    sheet.add<BoxCollider>(vec3(1.2f, 0.9f, 0.12f), vec3(0, 0, 0.05f));
    constexpr ItemKind parts[3] = {ItemKind::Part1Revolver, ItemKind::Part2Revolver, ItemKind::Part3Revolver};
    const vec3 at[3] = {{0.2f, 0.1f, 0.05f}, {-0.12f, 0.1f, 0.05f}, {-0.25f, -0.16f, 0.05f}};
    for (int i = 0; i < 3; ++i) {
        Object& part =
            piece(w, "RevolverPart" + std::to_string(i + 1) + "InPlace", sheet, at[i], vec3(90, 0, 0));
        lookLike(part, parts[i]);
        part.setActive(false);
        s.RevolverPartInPlace[static_cast<std::size_t>(i)] = &part;
    }
    Object& revolver = w.create("RevolverCompleted", mark);
    dressAsLoose(revolver, ItemKind::Revolver);
    revolver.transform().setPose(mark->transform().position() + vec3(0, 0.25f, 0),
                                 mark->transform().rotation());
    revolver.setActive(false);
    s.RevolverCompleted = &revolver;
}

// The bandage's sheet is pinned on the bathroom's east wall beside its door, where a man can stand
// up to it (over the bath it was out of reach), with a shelf under it where the bandages come out.
void bandageBlueprint(World& w, Sockets& s) {
    Object* bathroom = found(w, "Bathroom");
    if (!bathroom) return;
    Object& wall = w.create("BandageBlueprintWall", bathroom);
    wall.transform().setPose(kBandageWall, eulerToQuat(vec3(0, -90, 0)));
    Object* mark = &wall;
    Object& sheet = piece(w, "BandageBlueprintSheet", *mark, vec3(0, -1.0f, 0));
    look(sheet, sa::blueprint(false));
    sheet.setTag(sockettags::BandageBlueprint);
    sheet.add<BoxCollider>(vec3(1.2f, 0.9f, 0.12f), vec3(0, 0, 0.05f));
    Object& cloth = piece(w, "DirtyFarbicInPlace", sheet, vec3(-0.18f, 0.05f, 0.06f), vec3(90, 0, 0));
    lookLike(cloth, ItemKind::DirtyFabic);
    cloth.setActive(false);
    Object& bottle = piece(w, "bottleOn", sheet, vec3(0.33f, -0.1f, 0.08f));
    lookLike(bottle, ItemKind::Bottle);
    bottle.setActive(false);
    s.DirtyFarbicInPlace = &cloth;
    s.bottleOn = &bottle;

    Object& shelf = piece(w, "BandageShelf", *mark, vec3(0, -1.7f, 0));
    look(shelf, sa::shelf(1.2f));
    shelf.add<BoxCollider>(vec3(1.2f, 0.06f, 0.35f), vec3(0, -0.03f, 0.175f));
    for (int i = 0; i < 3; ++i) {
        Object& bandage = w.create("CompleteBandage" + std::to_string(i + 1), &shelf);
        dressAsLoose(bandage, ItemKind::CleanBandage);
        const vec3 local(-0.35f + 0.35f * static_cast<float>(i), 0.08f, 0.17f);
        bandage.transform().setPose(shelf.transform().position() + shelf.transform().rotation() * local,
                                    shelf.transform().rotation());
        bandage.get<RigidBody>()->setKinematic(true);  // lying on the shelf until he takes one
        bandage.setActive(false);
        s.CompleteBandage[static_cast<std::size_t>(i)] = &bandage;
    }
}

// --- The screws -----------------------------------------------------------------------------------

// Four screws at the corners of a board, each its own small target for the hand.
void screws(World& w, Sockets& s, Object& board, vec3 centre, vec2 half, std::size_t first) {
    const vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}};
    for (std::size_t i = 0; i < 4; ++i) {
        Object& screw =
            piece(w, "Screw" + std::to_string(first + i + 1), board, centre + vec3(corners[i], 0));
        look(screw, sa::screwHead());
        screw.add<BoxCollider>(vec3(0.2f, 0.2f, 0.12f), vec3(0, 0, 0.03f));
        clips(screw, {&sa::screwOut(socketclips::ScrewOut)});
        s.Screw[first + i] = &screw;
    }
}

// The small chest screwed to the top hall's south wall, east of its door, at chest height.
void screwedBox(World& w, Sockets& s) {
    Object* hall = found(w, "TopHall");
    if (!hall) return;
    Object& box = w.create("ScrewedWallBox", hall);
    box.transform().setPose(vec3(11, 12 + 1.7f, -3.98f), quat(1, 0, 0, 0));
    look(box, sa::wallBox());
    const vec3 size = sa::wallBox().size;
    box.add<BoxCollider>(vec3(size.x, size.y, 0.05f), vec3(0, 0, 0.025f));
    for (float side : {-size.x / 2, size.x / 2})
        box.add<BoxCollider>(vec3(0.05f, size.y, size.z), vec3(side, 0, size.z / 2));
    box.add<BoxCollider>(vec3(size.x, 0.05f, size.z), vec3(0, -size.y / 2, size.z / 2));
    box.add<BoxCollider>(vec3(size.x, 0.05f, size.z), vec3(0, size.y / 2, size.z / 2));
    // The lid hangs from its foot and falls open forward once its four screws are out.
    Object& lid = piece(w, "ScrewLuckaBort", box, vec3(0, -0.42f, size.z));
    look(lid, sa::wallBoxLid());
    lid.add<BoxCollider>(vec3(1.04f, 0.84f, 0.05f), vec3(0, 0.42f, 0.025f));
    lid.add<RigidBody>().setKinematic(true);
    clips(lid, {&sa::lidFalls(socketclips::ScrewedBox)});
    screws(w, s, lid, {0, 0.42f, 0.05f}, {0.43f, 0.35f}, 0);
    s.ScrewBox = &lid;
    guardedPlace(w, places::ScrewedBox, box, vec3(0, -size.y / 2 + 0.15f, size.z / 2));
}

// A board of deal screwed over the front of the gallery's easel, leaning out from it and to one
// side at the top: with its screws out it goes over sideways, clear of whoever unscrewed it, and
// the painting is there to take. It is screwed through its foot batten and through the batten
// across the easel's ledge, both well within reach of a man on the floor; the top only leans.
void paintingCover(World& w, Sockets& s) {
    Object* easel = found(w, "CoveredPainting");
    if (!easel) return;
    const float width = 2.5f, height = 3.4f, lift = 0.02f;
    constexpr float kEaselLedge = 1.15f;  // the easel's ledge, over its floor
    const float foot = -height / 2 + sa::kCoverFoot, ledge = kEaselLedge - (height / 2 + lift);
    Object& board = piece(w, "PaintingProtect", *easel, vec3(0, height / 2 + lift, 0.95f), vec3(3, 0, 7));
    look(board, sa::coverBoard(width, height, ledge));
    board.add<BoxCollider>(vec3(width, height, sa::kCoverDepth + 0.08f),
                           vec3(0, 0, 0.04f - sa::kCoverDepth / 2));
    auto& body = board.add<RigidBody>(12.0f);
    body.setKinematic(true);
    screws(w, s, board, {0, (foot + ledge) / 2, 0.08f}, {width / 2 - 0.15f, (ledge - foot) / 2}, 4);
    s.PaintingProtect = &board;
    // Stood up at the easel's foot, in front of its box and behind the board.
    guardedPlace(w, places::PaintingCover, *easel, vec3(0, 0.35f, 0.7f));
}

// --- The pump and the roof box --------------------------------------------------------------------

// The stand the terrace builds is known by its collider, whose middle is halfway up it; its head is
// this far above that.
constexpr vec3 kPumpHead{0, 1.25f, 0};

// The handle's fork goes into the orange socket on the head's west side, where a lantern stood on
// the head lights it; its strokes turn the wheel on the roof box through the pipe along the lead,
// the wheel's pointer going round its dial from the red to the green, and then the box's barred hood
// clanks off.
void pump(World& w, Sockets& s, const Hud& hud, InteractInventory& hub) {
    Object* top = found(w, "Pump");
    if (!top) return;
    // Round the whole pump, larger than its stand, so that the eyes meet this first.
    Object& socket = piece(w, "PumpPlace", *top, vec3(0, 0.3f, 0));
    socket.add<BoxCollider>(vec3(1.2f, 2.4f, 1.2f));
    look(piece(w, "PumpSocket", *top, kPumpHead + vec3(-0.3f, 0, 0), vec3(0, -90, 0)), sa::pumpSocket());
    Object& hold = piece(w, "PumpHoldCollider", *top, vec3(0, 0.6f, 0));
    hold.add<BoxCollider>(vec3(1.2f, 2.6f, 1.2f));
    hold.setActive(false);
    s.PumpPlace = &socket;
    s.PumpHoldCollider = &hold;
    Object& lantern = piece(w, "PumpLantern", *top, kPumpHead + vec3(0, 0.15f, -0.15f));
    look(lantern, sa::lantern());
    auto& light = piece(w, "Light", lantern, vec3(0, 0.2f, 0)).add<Light>();
    light.color = vec3(1, 0.8f, 0.55f);
    light.intensity = 1.6f;
    light.range = 6;

    // The handle pivots on the socket's pin and reaches out west, towards the attic's door that he
    // comes out by and over where he stands to work it.
    Object& pivot = piece(w, "PumpInPlace", *top, kPumpHead + vec3(-0.51f, 0, 0), vec3(0, -90, 0));
    Object& arm = piece(w, "Arm", pivot, vec3(0));
    lookLike(piece(w, "Handle", arm, vec3(0, 0, 0.4f), vec3(0, 180, 0)), ItemKind::PumpHandle);
    auto& moves = pivot.add<Animation>();
    moves.playAutomatically = false;
    moves.add(&sa::pumpStroke(socketclips::Pumping, socketclips::Pumping, 1.1f, "Arm"));
    moves.defaultClip = socketclips::Pumping;
    auto& squeal = pivot.add<AudioSource>();
    squeal.setClip(sa::pumpStroke());
    squeal.minDistance = 3;
    auto& stroke = pivot.add<PumpHandle>();
    pivot.setActive(false);
    hub.PumpInPlace = &pivot;

    // The box: an iron wheel over its dial on the face towards the pump, where the pipe comes in
    // under it, so that the man at the handle watches the pointer go round as he pumps; and a barred
    // hood over its lid that lifts away once the wheel stands open.
    Object* box = found(w, "BoxLock");
    if (box) {
        const vec3 size = art::upstairs::trunk().size;
        Object& mount =
            piece(w, "BoxLockMount", *box, vec3(0.55f, size.y * 0.5f, -size.z / 2 - 0.02f), vec3(90, 180, 0));
        look(piece(w, "Dial", mount, vec3(0, -0.012f, 0)), sa::lockDial(PumpHandle::kOpenDegrees));
        Object& wheel = piece(w, socketclips::RoofBoxLock, mount, vec3(0));
        look(wheel, sa::lockWheel());
        auto& clank = wheel.add<AudioSource>();
        clank.setClip(art::doors::grateMove());
        clank.minDistance = 3;
        const vec3 hoodSize{size.x + 0.1f, 0.7f, size.z + 0.1f};
        Object& hood = piece(w, "BoxHood", *box, vec3(0, size.y, 0));
        look(hood, sa::boxHood(hoodSize));
        hood.add<BoxCollider>(hoodSize, vec3(0, hoodSize.y / 2, 0));
        stroke.pump3 = &hood;
        guardedPlace(w, places::RoofBox, *box, vec3(0, size.y + 0.1f, 0));

        // The pipe from the stand's foot along the lead to the box's face under the wheel.
        const Transform& t = box->transform();
        const vec3 from = top->transform().position() + vec3(0, -1.0f, 0.42f),
                   to = t.position() + t.rotation() * vec3(0.55f, 0.1f, -size.z / 2);
        const vec3 flat(to.x, from.y, to.z);
        Object& pipe = w.create("PumpPipe", top);
        pipe.transform().setPose(from, turnedFrom(vec3(0, 0, 1), glm::normalize(flat - from)));
        look(pipe, sa::pipe(glm::distance(from, flat)));
    }

    // Held down, the button pumps; lifted, it stops at once. On a desk the hand's key holds it.
    if (Object* button = hud.holdToPump) {
        auto& held = button->add<PumpButton>();
        held.iv = &hub;
        if (auto* b = button->get<Button>()) {
            b->firesOnDown = true;
            b->deskKey = hud.handButton->deskKey;
        }
    }
}

// --- The attic's platform -------------------------------------------------------------------------

void platform(World& w, const PlayerActor& player) {
    Object* path = found(w, "PlatformPath");
    Object* deck = path ? path->child("Platform") : nullptr;
    Object* from = path ? path->child("From") : nullptr;
    Object* to = path ? path->child("To") : nullptr;
    if (!deck || !from || !to) return;
    // The stops are where the deck's top is level with the boards at each edge.
    const vec3 drop = deck->transform().position() - from->transform().position();
    auto& moving = deck->add<MovingPlatform>();
    moving.points = {from->transform().position() + drop, to->transform().position() + drop};
    moving.speed = 1.2f;
    moving.delay_time = 2.5f;
    moving.automatic = true;
    Object& rumble = piece(w, "PlatformSound", *deck, vec3(0));
    auto& run = rumble.add<AudioSource>();
    run.setClip(sa::platformRun());
    run.loop = true;
    run.playOnEnable = true;
    run.minDistance = 3;
    rumble.setActive(false);
    moving.soundHolder = &rumble;

    // The zone over the deck, which follows it.
    const auto* deckBox = deck->get<BoxCollider>();
    const vec3 size = deckBox ? deckBox->size() : vec3(2.4f, 0.3f, 2.4f);
    Object& zone = w.create("PlatformTrigger");
    zone.transform().setPose(deck->transform().position(), deck->transform().rotation());
    zone.add<BoxCollider>(vec3(size.x - 0.1f, 1.2f, size.z - 0.1f), vec3(0, size.y + 0.6f, 0))
        .setTrigger(true);
    zone.add<RigidBody>().setKinematic(true);
    auto& rides = zone.add<PlatformTrigger>();
    rides.FollowPlatform = deck;
    rides.Player = player.body;
}

}  // namespace

void buildSockets(World& world, Object& gameController, const Hud& hud, const PlayerActor& player) {
    auto& s = gameController.get<Sockets>() ? *gameController.get<Sockets>() : gameController.add<Sockets>();
    auto& hub = *gameController.get<InteractInventory>();
    if (const auto* ways = gameController.get<WaysOut>()) s.NothingObject = ways->NothingObject;
    s.PlaceObjects = sa::placeThing();
    s.TurnOnYellowKeySwitch = art::doors::leverClunk();
    s.PlaceCog = sa::placeCog();
    s.ClickButton = sa::clickButton();
    s.RevolverReady = sa::assembled();
    s.ScrewSound = sa::screwTurn();

    chapel(world, s);
    machineRoom(world, s);
    revolverBlueprint(world, s);
    bandageBlueprint(world, s);
    screwedBox(world, s);
    paintingCover(world, s);
    pump(world, s, hud, hub);
    platform(world, player);
}

}  // namespace nl::scenes
