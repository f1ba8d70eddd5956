/*
 * Wires the player's hand and inventory at build time, and sets items, ammo and the refill station
 * into the house. The hub component, already on the controller, is filled in turn with templates,
 * held models, HUD widgets, sounds and doors; after that the buttons call straight into it. The
 * order matters in places: the item kinds come before what reads their models and the empty
 * sprite, and the doors are looked up before their tags are taken off. The placing functions work
 * on their own, but hidden ammo and the station also look up the game controller to register
 * themselves there.
 */
#include "scenes/actors/hub.h"

#include <string>

#include "art/doors.h"
#include "art/items/items.h"
#include "enemies/noise/hand_object_falls.h"
#include "gameflow/exit_check.h"
#include "house/door_control.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "player/hold_buttons.h"
#include "player/hub/door_cases.h"
#include "player/hub/follow.h"
#include "player/hub/missing_words.h"
#include "player/interact_inventory.h"
#include "scenes/actors/item_looks.h"
#include "scenes/actors/player.h"
#include "scenes/house/plan.h"
#include "scenes/kit/doors.h"
#include "scenes/panels/hud.h"
#include "shared/names.h"
#include "weapons/ammo_counters.h"

namespace nl::scenes {

namespace {

// The refill station's box, and how far from its wall the player stands to use it.
constexpr vec3 kStationSize{1.2f, 2.2f, 0.8f};
// A dropped thing starts this far in front of the eyes, where the room probe found space.
constexpr vec3 kDropOffset{0, -0.25f, 0.8f};

// A dropped thing knocks on each floor it lands on and calls the cast to the first. Its trigger is a
// little larger than the thing, so that it meets the floor before the thing rests there.
void listenForLanding(Object& o, ItemKind kind) {
    const art::ItemArt& art = art::itemArt(itemInfo(kind).stem);
    Object& falls = o.world().create("Falls", &o);
    // The trigger grows by a fifth plus a fixed 0.04, so that flat things get a margin too: a side
    // of 0.5 becomes 0.64, and one of 0.01 becomes 0.052, where the fifth alone would add only
    // 0.002.
    falls.add<BoxCollider>(art.size * 1.2f + vec3(0.04f)).setTrigger(true);
    falls.add<AudioSource>();
    falls.add<HandObjectFalls>().ObjectLjud = art.land;
}

Template& dropTemplate(World& w, ItemKind kind) {
    const ItemKindInfo& info = itemInfo(kind);
    // The builder captures the kind by value and looks everything else up from it, so it holds no
    // reference to this function's locals.
    return w.makeTemplate(std::string("new") + info.stem, [kind](Object& o) {
        dressAsLoose(o, kind);
        listenForLanding(o, kind);
    });
}

// Unlike a dropped item, ammo made from this template gets no landing trigger here, so it neither
// knocks nor calls the cast through one.
Template& ammoTemplate(World& w, Ammo a) {
    return w.makeTemplate(std::string("new") + ammoInfo(a).stem, [a](Object& o) { dressAsLoose(o, a); });
}

// Fills the hub's tables by the numeric value of the kind, so icon, drop template and held model
// share one index. The loop must finish before the gun parts are fetched, because those are
// children of the held models it builds.
void fillKinds(World& w, InteractInventory& hub, Object& camera) {
    // The holder keeps to the eyes and turns after them a moment late, so the hand swings a little.
    Object& holder = w.create("HandObject");
    // Starting at the camera's own pose leaves the follower no distance to close, so the hand does
    // not sweep in from the world's origin.
    holder.transform().setPose(camera.transform().position(), camera.transform().rotation());
    auto& follow = holder.add<ObjectsFollow>();
    follow.goFollow = &camera;
    follow.speed = 14;
    Object& hand = w.create("Hand", &holder);
    for (std::size_t k = 0; k < kItemKinds; ++k) {
        const auto kind = static_cast<ItemKind>(k);
        hub.Sprites[k] = &itemIcon(kind);
        hub.Templates[k] = &dropTemplate(w, kind);
        Object& held = w.create(std::string(itemInfo(kind).stem) + "Hand", &hand);
        dressAsHeld(held, kind);
        // Every kind's model is built up front and hidden; taking a thing in hand then needs only
        // a switch of the active flag, not a build.
        held.setActive(false);
        hub.HandModels[k] = &held;
    }
    hub.EmptySprite = &emptySlotSprite();
    hub.newDart = &ammoTemplate(w, Ammo::Dart);
    // The parts of the held guns that show their load.
    auto part = [&hub](ItemKind k, const char* name) { return hub.handModel(k)->child(name); };
    hub.ArrowOnStunGun = part(ItemKind::StunGun, art::item_parts::ArrowOnStunGun);
    hub.UnloadedCrossbow = part(ItemKind::Crossbow, art::item_parts::UnloadedCrossbow);
    hub.LoadedCrossbow = part(ItemKind::Crossbow, art::item_parts::LoadedCrossbow);
    hub.DartHand = part(ItemKind::Crossbow, art::item_parts::DartHand);
    hub.Ready = part(ItemKind::Slingshot, art::item_parts::Ready);
    hub.Unready = part(ItemKind::Slingshot, art::item_parts::Unready);
    hub.AmmoL = part(ItemKind::Shotgun2, art::item_parts::AmmoL);
    // The whole held revolver is taken here, not a named part of it as for the guns above.
    hub.RevolverAnimHand = hub.handModel(ItemKind::Revolver);
}

void wireGauges(const Hud& hud, InteractInventory& hub, StoneControl& stones) {
    auto& gauge = hud.gasMeter->add<GasMeter>();
    gauge.GasBackground = hud.gasBackground;
    gauge.GasImage = hud.gasFill;
    gauge.GasCylinder = hud.gasCylinderIcon;
    gauge.Glow = hud.gasGlow;
    gauge.ShootCount = hud.gasShots;
    hub.GasMeter_ = hud.gasMeter;

    stones.StoneCounter = hud.stoneCounter;
    stones.StoneCounterText = hud.stoneCounterText;
    // The plan's rectangle bounds the stones in x and z only; height is not limited here.
    stones.MinX = house::plan::kStones.x0;
    stones.MaxX = house::plan::kStones.x1;
    stones.MinZ = house::plan::kStones.z0;
    stones.MaxZ = house::plan::kStones.z1;
}

void fillSounds(InteractInventory& hub) {
    // Counting starts at 1, so entry 0 keeps whatever it held before and no sound is looked up for
    // it.
    for (std::size_t s = 1; s < kHandSounds; ++s) hub.Sounds[s] = handSound(static_cast<HandSound>(s));
}

void bindButtons(const Hud& hud, InteractInventory& hub) {
    // Each handler keeps its own copy of this reference and tests it at the click, so a press with
    // no hub behind it does nothing.
    const Ref<InteractInventory> h(hub);
    hud.handButton->onClick.push_back([h] {
        if (h) h->HandInteract();
    });
    // The slots are images whose buttons sit on the same objects. Slots count from 0 and the hub's
    // places from 1, so slot 0 presses place 1.
    hud.slots[0]->object().get<Button>()->onClick.push_back([h] {
        if (h) h->PressPlace1();
    });
    hud.slots[1]->object().get<Button>()->onClick.push_back([h] {
        if (h) h->PressPlace2();
    });
    hud.slots[2]->object().get<Button>()->onClick.push_back([h] {
        if (h) h->PressPlace3();
    });
    hud.dropButton->get<Button>()->onClick.push_back([h] {
        if (h) h->InventoryCheck();
    });
    hud.holdToPump->get<Button>()->onClick.push_back([h] {
        if (h) h->PumpInteract();
    });
    hud.fillButton->add<KeepButton>();
}

// The cellar's and the roof's ways out hang in their walls as room doors that do not open yet; the
// one the hand knows is the leaf.
Object* lockedLeafIn(World& w, const char* room) {
    const Object* r = w.findAny(room);
    if (!r) return nullptr;
    // Only a doorway's direct child called "Door" is considered, and the first one with the locked
    // tag wins. Ordinary doors of the same room are passed over.
    for (Object* doorway : r->children())
        if (Object* leaf = doorway->child("Door"); leaf && leaf->compareTag(nl::doors::InnerLockedTag))
            return leaf;
    return nullptr;
}

// A way out is not a room door: nobody rattles it as one, and the new day does not swing it shut
// again, so the roof door once open stays open.
void makeWayOut(World& w, Object& leaf) {
    // This is the very tag lockedLeafIn searches by, so a leaf can't be found that way again once
    // it has been through here.
    leaf.setTag(tags::Untagged);
    auto& innerDoors = kit::doorControl(w).InnerDoors;
    // The entry is matched by object, not by name, since many leaves are called "Door". A leaf
    // that is not in the list changes nothing.
    std::erase_if(innerDoors, [&leaf](const Ref<Object>& d) { return d.get() == &leaf; });
}

// Finds the three ways out and hands them to WaysOut. It must run before buildEndings, which
// copies the front and cellar doors from WaysOut and goes without them if that component is not
// there yet.
void wireWaysOut(World& w, Object& controller, const Hud& hud) {
    auto& ways = controller.get<WaysOut>() ? *controller.get<WaysOut>() : controller.add<WaysOut>();
    // buildEndings also takes an existing ExitCheck before adding one, so the controller ends up
    // with a single one whichever runs first.
    if (!controller.get<ExitCheck>()) controller.add<ExitCheck>();
    ways.BlackScreen = hud.blackScreen;
    ways.UnlockDoor = art::doors::doorUnlock();
    Object& nothing = w.create("NothingObject", &controller);
    nothing.setActive(false);
    ways.NothingObject = &nothing;

    // The front door is found by its path and keeps its tag and its place among the doors; only
    // the other two go through makeWayOut.
    ways.EntranceDoor = w.findAny("Hall/Door");
    ways.CellarDoor = lockedLeafIn(w, "CoalCellar");
    ways.RoofDoor = lockedLeafIn(w, "Attic");
    for (const Ref<Object>& door : {ways.CellarDoor, ways.RoofDoor})
        if (door) makeWayOut(w, *door);
    // The roof door swings out over the parapet walk, away from the attic he opens it from.
    if (ways.RoofDoor)
        if (auto* clips = ways.RoofDoor->get<Animation>())
            clips->add(&art::doors::swing(WaysOut::RoofDoorOpen, 0, -90, 1.2f));
    // A door that was not found is only logged. Its reference stays empty and the rest of the
    // build goes on.
    auto missing = [&w](const Ref<Object>& door, const char* way) {
        if (!door) w.log(std::string("the house has no ") + way + " for the hand");
    };
    missing(ways.EntranceDoor, "front door");
    missing(ways.CellarDoor, "cellar door");
    missing(ways.RoofDoor, "roof door");
}

/// The hints at a way out and at a place that lacks its part say what is missing there.
void wireMissingWords(const Hud& hud, InteractInventory& hub, const PlayerActor& player) {
    // The hint's enum value is its index in the HUD's list. An empty entry is skipped below, and
    // that hint then gets no words of its own.
    auto hintOf = [&hud](Hint h) { return hud.hints[static_cast<std::size_t>(h)]; };
    if (Object* leave = hintOf(Hint::CantLeaveYet)) {
        auto& words = leave->add<LeaveHint>();
        words.hub = hub;
        words.Player = player.body;
    }
    if (Object* part = hintOf(Hint::SomethingMissing)) {
        auto& words = part->add<MissingPartHint>();
        words.hub = hub;
        words.Player = player.body;
    }
}

}  // namespace

// The controller must already carry InteractInventory and StoneControl, as both are dereferenced
// without a test; WaysOut and ExitCheck are added if absent. The HUD and the player must be built
// first, because their objects are stored and bound here.
InteractInventory& buildHub(World& w, Object& controller, const Hud& hud, const PlayerActor& player) {
    auto& hub = *controller.get<InteractInventory>();
    auto& stones = *controller.get<StoneControl>();

    Object& camera = player.camera->object();
    hub.MainCamera = &camera;
    hub.Player = player.body;
    hub.SoundEffects = player.body->child("SoundEffects");
    // As a child of the camera the point turns with the view, so the offset runs along the line of
    // sight: looking up lifts it, looking down lowers it.
    Object& drop = w.create("DropPoint", &camera);
    drop.transform().setLocalPosition(kDropOffset);
    hub.DropPoint = &drop;

    hub.Ring = hud.ring;
    hub.PlayerHand = &hud.handButton->object();
    hub.HoldToPump = hud.holdToPump;
    hub.FillButton = hud.fillButton;
    hub.dropButton = hud.dropButton;
    hub.Place1 = hud.slots[0];
    hub.Place2 = hud.slots[1];
    hub.Place3 = hud.slots[2];
    for (std::size_t i = 0; i < kNameTexts; ++i) hub.NameTexts[i] = hud.nameTexts[i];
    for (std::size_t i = 0; i < kHints; ++i) hub.Hints[i] = hud.hints[i];

    fillKinds(w, hub, camera);
    wireGauges(hud, hub, stones);
    stones.StonePrefab = &ammoTemplate(w, Ammo::Stone);
    // The empty sprite is set by fillKinds, so this has to come after it.
    for (Image* slot : hud.slots) slot->sprite = hub.EmptySprite.get();
    fillSounds(hub);
    bindButtons(hud, hub);
    wireWaysOut(w, controller, hud);
    wireMissingWords(hud, hub, player);
    return hub;
}

// Sets a loose item standing in the house, with yaw in degrees about the vertical. It has no
// landing trigger, unlike the copies the hub drops, which come from dropTemplate.
Object& placeItem(World& w, ItemKind kind, vec3 position, float yaw) {
    Object& o = w.create(itemInfo(kind).stem);
    dressAsLoose(o, kind);
    o.transform().setPose(position, eulerToQuat(vec3(0, yaw, 0)));
    return o;
}

Object& placeAmmo(World& w, Ammo ammo, vec3 position, float yaw) {
    Object& o = w.create(ammoInfo(ammo).stem);
    dressAsLoose(o, ammo);
    o.transform().setPose(position, eulerToQuat(vec3(0, yaw, 0)));
    return o;
}

// Hides a box in one of two ways. Single places store it under k and switch the box itself off.
// The extra revolver sets gather their boxes under one parent and switch that off, so turning the
// parent on shows them all; k is not used for them.
Object& placeHiddenAmmo(World& w, AmmoPlace place, int k, vec3 position, float yaw) {
    const bool revolver = place == AmmoPlace::Revolver || place == AmmoPlace::ExtraRevolverEasy ||
                          place == AmmoPlace::ExtraRevolverNormal;
    Object& box = placeAmmo(w, revolver ? Ammo::RevolverAmmo : Ammo::ShotgunAmmo, position, yaw);
    // The game controller and its AmmoSystem must exist before any hidden ammo is placed.
    AmmoSystem* ammo = w.find(names::GameController)->get<AmmoSystem>();
    auto setOf = [&w, &box](Ref<Object>& set, const char* name) {
        // The first box of a set creates its parent and later ones join it: three boxes make one
        // parent with three children.
        if (!set) set = &w.create(name);
        box.setParent(set.get());
        set->setActive(false);
    };
    switch (place) {
        case AmmoPlace::Revolver:
            // The checked access throws if k lies outside the list, instead of writing past its
            // end.
            ammo->AmmoPlace.at(k) = &box;
            box.setActive(false);
            break;
        case AmmoPlace::Shotgun:
            ammo->ShotgunAmmoPlace.at(k) = &box;
            box.setActive(false);
            break;
        case AmmoPlace::ExtraShotgun:
            ammo->ExtrasShotgun.at(k) = &box;
            box.setActive(false);
            break;
        case AmmoPlace::ExtraRevolverEasy:
            setOf(ammo->ExtraAmmoRevolverEasy, "ExtraAmmoRevolverEasy");
            break;
        case AmmoPlace::ExtraRevolverNormal:
            setOf(ammo->ExtraAmmoRevolverNormal, "ExtraAmmoRevolverNormal");
            break;
    }
    return box;
}

Object& makeRefillStation(World& w, vec3 feet, float yaw) {
    Object& o = w.create("RefillCollider");
    // The box is raised by half its height, so the object's origin lies at its foot: with a height
    // of 2.2 it spans 0 to 2.2 above the given point.
    o.add<BoxCollider>(kStationSize, vec3(0, kStationSize.y / 2, 0));
    dressAsStation(o, kStationSize);
    o.transform().setPose(feet, eulerToQuat(vec3(0, yaw, 0)));
    // Without a controller or a hub the station still stands, but no hub is told of it. The hub
    // keeps one station, so a later call replaces the earlier.
    if (Object* controller = w.find(names::GameController))
        if (auto* hub = controller->get<InteractInventory>()) hub->RefillCollider = &o;
    return o;
}

}  // namespace nl::scenes
