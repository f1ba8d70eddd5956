// Where the night's things lie. Every kind is laid once, by the furniture it lies on or in, so that a
// chest or a table moved in its room takes its things along. Each row says what a searcher finds
// there: the tools in the workshop, the guns where the family hid them, the keys in drawers and
// cupboards, the three treasures in the rooms that would keep them. Nothing lies where a lock still
// shuts the way to it, but for the store, which a cut in the power opens.
//
// The things a way out hangs on are laid six times over, once in each layout's holder, and the night
// keeps one holder: a kind that a layout leaves out lies there where this table puts it.

#include "scenes/house/things.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/items/items.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "scenes/actors/hub.h"
#include "scenes/house/layouts.h"
#include "shared/names.h"

namespace nl::scenes::house {

namespace {

// What a thing lies on, in the terms of the piece that holds it. A drawer's origin is the middle of
// its front: its floor lies this far down and its inside runs this far back. A closet's or
// cupboard's floor is its carcass's bottom board. Furniture stands on the floor at its own origin.
constexpr float kDrawerFloor = -0.17f;
constexpr float kDrawerMiddleBack = 0.44f;
constexpr float kInsideFloor = 0.12f;
constexpr float kClearance = 0.01f;

enum class Where {
    On,      // on the top of a piece of furniture
    Drawer,  // in one of a chest's drawers, counted from the bottom
    Inside,  // on the floor of a closet or cupboard, behind its door
    Beside,  // on the floor in front of it, z out from its front
};

enum class Lay {
    AsMade,  // standing as it is modelled: a bottle, a vase
    Flat,    // on its broadest face, as a thing put down lies
};

struct Thing {
    ItemKind kind;
    const char* furniture;  // "Room/Piece"
    Where where;
    int drawer;  // for a drawer, 1 is the bottom one
    // Across the piece and out from its middle, in its own terms (its front faces +z).
    float x, z;
    float yaw;  // turned on its place, degrees
    Lay lay;
};

using K = ItemKind;
using W = Where;
constexpr Lay flat = Lay::Flat, made = Lay::AsMade;

// clang-format off
constexpr Thing kThings[] = {
    // The ground floor: a chest in the hall by where he wakes, the family's rooms, the workshop's tools.
    {K::Spray,         "Hall/ChestOfDrawers",            W::Drawer, 3,  0.35f,  0.00f,  20, made},
    {K::RedKey,        "Parlour/Drawers_Parlour",        W::Drawer, 3, -0.40f,  0.05f,  65, flat},
    {K::GrandpaVase,   "DiningRoom/Sideboard_Dining",    W::On,     0,  0.55f,  0.00f,   0, made},
    {K::Part3Revolver, "DiningRoom/Drawers_Dining",      W::Drawer, 3,  0.25f,  0.00f,  35, flat},
    {K::RatPoison,     "Pantry/Shelves_Pantry",          W::Beside, 0,  0.40f,  0.25f,  30, made},
    {K::GreenKey,      "Kitchen/FloorCupboard7",         W::Inside, 0,  0.20f,  0.05f, 100, flat},
    {K::DirtyFabic,    "Kitchen/FloorCupboard10",        W::Inside, 0, -0.20f,  0.00f,  15, flat},
    {K::Crowbar,       "Workshop/Workbench",             W::On,     0, -0.60f,  0.15f,  80, flat},
    {K::ScrewDriver,   "Workshop/Drawers_Workshop",      W::Drawer, 3,  0.30f,  0.00f,  95, flat},
    {K::Hammer,        "Workshop/Workbench",             W::On,     0,  0.70f,  0.10f, 110, flat},
    {K::GasCylinder,   "Workshop/RefillStation",         W::Beside, 0,  1.10f, -0.30f,  10, flat},
    {K::Dynamite,      "Store/Shelves_Store2",           W::Beside, 0,  0.60f,  0.40f,  40, flat},
    {K::Plank,         "BackHall/bench",                 W::On,     0,  0.00f,  0.00f,  90, flat},
    {K::OldShotgun,    "Cloakroom/Closet_Cloakroom",     W::Inside, 0,  0.00f,  0.00f,  60, flat},
    {K::Shotgun2,      "BilliardRoom/BilliardTable",     W::On,     0,  0.30f,  0.40f,  75, flat},
    {K::PumpHandle,    "Conservatory/PottingBench",      W::On,     0, -0.40f,  0.00f,  85, flat},
    // The cellar.
    {K::BurKey,        "Passage/bench",                  W::On,     0,  0.40f,  0.00f,  70, flat},
    {K::HandWheel,     "CoalCellar/Cupboard",            W::Inside, 0,  0.00f,  0.00f,   0, flat},
    {K::IronDisc,      "GrateHallWest/bench",            W::On,     0, -0.50f,  0.00f,   0, flat},
    {K::ValveDoor,     "BoilerRoom/bench",               W::On,     0,  0.50f,  0.00f,  20, flat},
    {K::Part2Revolver, "WineCellar/table",               W::On,     0,  0.30f,  0.20f,  40, flat},
    // The first floor.
    {K::DoorSwitch,    "PlayersRoom/Closet",             W::Inside, 0,  0.20f,  0.00f,  90, flat},
    {K::Slingshot,     "PlayersRoom/PlayersDrawers",     W::Drawer, 3,  0.20f,  0.00f,  30, flat},
    {K::Bottle,        "Bathroom/washstand",             W::On,     0,  0.40f,  0.10f,   0, made},
    {K::CleanBandage,  "UpperHall/UpperHallDrawers",     W::Drawer, 3, -0.30f,  0.00f,  80, flat},
    {K::GoldCoin,      "Study/StudyDesk",                W::On,     0, -0.50f,  0.10f,   0, flat},
    {K::Revolver,      "GuestRoom/GuestDrawers",         W::Drawer, 3,  0.30f,  0.00f,  80, flat},
    // Slipped out from under the mattress he sleeps on.
    {K::BlueKey,       "GuestRoom/Mattress",             W::Beside, 0,  0.30f,  0.15f, 120, flat},
    // The second floor.
    {K::YellowKey,     "BrothersRoom/BrothersDrawers",   W::Drawer, 3, -0.30f,  0.00f,  75, flat},
    {K::Part1Revolver, "CctvRoom/CctvDrawers",           W::Drawer, 2,  0.20f,  0.00f,  90, flat},
    {K::StunGun,       "CctvRoom/table",                 W::On,     0,  0.30f,  0.10f,  70, flat},
    {K::IronCog,       "BrokenLanding/LandingDrawers",   W::Drawer, 2,  0.00f,  0.00f,   0, flat},
    {K::Diamond,       "TopHall/TopHallWardrobe",        W::Inside, 0,  0.30f,  0.10f,   0, made},
    {K::WyvessaMask,   "BoxRoom/BoxRoomTrunk",           W::On,     0, -0.20f,  0.00f,  10, flat},
    {K::Crossbow,      "BoxRoom/Closet",                 W::Inside, 0,  0.00f,  0.00f,   0, flat},
    // Under the roof: what the family put away.
    {K::PlasmaGun,     "Attic/Closet",                   W::Inside, 0,  0.00f,  0.00f,  90, flat},
    {K::Painting,      "Attic/table",                    W::On,     0, -0.75f,  0.05f,  10, flat},
};
// clang-format on

// How a thing of this kind is turned to lie as the row says, and how high its middle then stands
// over what it lies on.
quat layOf(ItemKind kind, Lay lay, float& halfHeight) {
    const art::ItemArt& art = art::itemArt(itemInfo(kind).stem);
    const vec3 size = art.size * art.scale;
    halfHeight = size.y / 2;
    if (lay == Lay::AsMade) return quat(1, 0, 0, 0);
    const float thinnest = std::min({size.x, size.y, size.z});
    halfHeight = thinnest / 2;
    if (thinnest == size.x) return eulerToQuat(vec3(0, 0, 90));  // on its side
    if (thinnest == size.z) return eulerToQuat(vec3(90, 0, 0));  // on its back
    return quat(1, 0, 0, 0);
}

// The point the thing lies on, in the terms of the part of the furniture that holds it. The rooms are
// still being put up when the things are laid, so this goes by the furniture's own shape, not by
// looking for what is there.
Object* restingOn(World& w, const Thing& t, vec3& on) {
    Object* piece = w.findAny(t.furniture);
    if (!piece) return nullptr;
    switch (t.where) {
        case Where::On: {
            const auto* box = piece->get<BoxCollider>();
            if (!box) return nullptr;
            on = vec3(t.x, box->center().y + box->size().y / 2, t.z);
            return piece;
        }
        case Where::Drawer:
            on = vec3(t.x, kDrawerFloor, t.z - kDrawerMiddleBack);
            return piece->child("Drawer" + std::to_string(t.drawer));
        case Where::Inside:
            on = vec3(t.x, kInsideFloor, t.z);
            return piece->child("Body");
        case Where::Beside: {
            const auto* box = piece->get<BoxCollider>();
            on = vec3(t.x, 0, t.z + (box ? box->center().z + box->size().z / 2 : 0));
            return piece;
        }
    }
    return nullptr;
}

Object* lay(World& w, const Thing& t) {
    vec3 on{0};
    const Object* part = restingOn(w, t, on);
    if (!part) {
        w.log(std::string("no ") + t.furniture + " to lay the " + itemInfo(t.kind).stem + " on");
        return nullptr;
    }
    const Transform& frame = part->transform();
    float halfHeight = 0;
    const quat lying = layOf(t.kind, t.lay, halfHeight);
    const vec3 facing = frame.forward();
    const float pieceYaw = glm::degrees(std::atan2(facing.x, facing.z));
    Object& thing = placeItem(w, t.kind, frame.transformPoint(on) + kUp * (halfHeight + kClearance));
    thing.transform().setRotation(eulerToQuat(vec3(0, pieceYaw + t.yaw, 0)) * lying);
    return &thing;
}

const Thing& usualPlace(ItemKind kind) {
    for (const Thing& t : kThings)
        if (t.kind == kind) return t;
    return kThings[0];  // every kind has its row
}

bool anyLayoutMoves(ItemKind kind) {
    for (int n = 0; n < kLayouts; ++n)
        for (const LayoutRow& row : layout(n))
            if (row.kind == kind) return true;
    return false;
}

// A guarded place is an empty object the lock in front of it leaves: the thing lies on it, turned
// as the place is, on its broadest face.
Object* layAtPlace(World& w, ItemKind kind, const Object& place) {
    float halfHeight = 0;
    const quat lying = layOf(kind, Lay::Flat, halfHeight);
    const Transform& at = place.transform();
    Object& thing = placeItem(w, kind, at.position() + kUp * (halfHeight + kClearance));
    thing.transform().setRotation(at.rotation() * lying);
    return &thing;
}

Object* layAtSpot(World& w, ItemKind kind, const OpenSpot& s) {
    const Thing usual = usualPlace(kind);
    const Thing t{kind, s.furniture, static_cast<Where>(s.where), s.drawer, s.x, s.z, s.yaw, usual.lay};
    return lay(w, t);
}

// One row of a layout. A place the house does not have yet is said in the log, and the thing lies
// where the house always keeps it, so that the night can still be won.
Object* layRow(World& w, const LayoutRow& row) {
    Object* thing = nullptr;
    if (const OpenSpot* spot = openSpot(row.place)) {
        thing = layAtSpot(w, row.kind, *spot);
    } else if (const Object* place = w.findAny(row.place)) {
        thing = layAtPlace(w, row.kind, *place);
    } else {
        w.log(std::string("no ") + row.place + " to lay the " + itemInfo(row.kind).stem + " in");
    }
    return thing ? thing : lay(w, usualPlace(row.kind));
}

}  // namespace

// The vault's lock takes two handles. A layout moves one; the other always waits on the boiler
// room's bench, so that every night has both.
constexpr Thing kSecondValveHandle{K::ValveDoor, "BoilerRoom/bench", W::On, 0, -0.50f, 0.00f, 160, flat};

void layThings(World& w) {
    for (const Thing& t : kThings)
        if (!anyLayoutMoves(t.kind)) lay(w, t);
    lay(w, kSecondValveHandle);
}

std::array<Object*, kLayouts> layLayouts(World& w) {
    std::array<Object*, kLayouts> holders{};
    for (int n = 0; n < kLayouts; ++n) {
        Object& holder = w.create(names::Presets[n]);
        holders[static_cast<std::size_t>(n)] = &holder;
        const std::span<const LayoutRow> rows = layout(n);
        for (std::size_t k = 0; k < kItemKinds; ++k) {
            const ItemKind kind = static_cast<ItemKind>(k);
            if (!anyLayoutMoves(kind)) continue;
            const LayoutRow* mine = nullptr;
            for (const LayoutRow& row : rows)
                if (row.kind == kind) mine = &row;
            Object* thing = mine ? layRow(w, *mine) : lay(w, usualPlace(kind));
            if (thing) thing->setParent(&holder);
        }
        // Until the night's set-up picks one, the house holds the first.
        holder.setActive(n == 0);
    }
    return holders;
}

}  // namespace nl::scenes::house
