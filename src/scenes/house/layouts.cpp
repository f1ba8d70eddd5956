// The six layouts. Each is a chain: a clue opens the safe or the dots' niche, what lies there opens
// a lock further on, and so on three locks deep at least before a way out stands open; between them
// they take the player to every storey, no two keep a key in the same place, and together they use
// every lock of the house. The diamond is always under the chapel's hatch and the painting always
// under the gallery's cover: the treasures stay where the house's story puts them.

#include "scenes/house/layouts.h"

#include "shared/places.h"

namespace nl::scenes::house {

namespace {

using K = ItemKind;
using W = OpenSpot::Where;
using S = Storey;
namespace p = places;

// clang-format off
constexpr OpenSpot kSpots[] = {
    {"HallChest",       "Hall/ChestOfDrawers",           W::Drawer, 1, -0.30f, 0.00f,  90, S::Ground},
    {"WineTable",       "WineCellar/table",              W::On,     0, -0.35f, 0.00f, 120, S::Cellar},
    {"GuestDrawer",     "GuestRoom/GuestDrawers",        W::Drawer, 1, -0.25f, 0.00f,  60, S::First},
    {"Washstand",       "Bathroom/washstand",            W::On,     0, -0.35f, 0.05f,  30, S::First},
    {"CctvDrawer",      "CctvRoom/CctvDrawers",          W::Drawer, 1, -0.20f, 0.00f,  20, S::Second},
    {"BrothersDrawer",  "BrothersRoom/BrothersDrawers",  W::Drawer, 1,  0.25f, 0.00f, 100, S::Second},
    {"TopHallWardrobe", "TopHall/TopHallWardrobe",       W::Inside, 0, -0.30f, 0.10f,  50, S::Second},
    {"AtticCloset",     "Attic/Closet",                  W::Inside, 0,  0.35f, 0.10f,  20, S::Roof},
    {"AtticTable",      "Attic/table",                   W::On,     0,  0.60f, 0.00f,  70, S::Roof},
};

constexpr struct {
    const char* place;
    Storey storey;
} kGuarded[] = {
    {p::HiddenHatch, S::Second},  {p::PaintingCover, S::First}, {p::Safe, S::First},
    {p::DotNiche, S::First},      {p::ScrewedBox, S::Second},   {p::TankFloat, S::Cellar},
    {p::Vault, S::Cellar},        {p::Store, S::Ground},        {p::WallBeamShelf, S::Ground},
    {p::MachineCradle, S::Second},{p::Closet, S::First},        {p::Yard, S::Ground},
    {p::Ledge, S::Second},        {p::RoofBox, S::Roof},        {p::BreakableBox, S::Roof},
    {p::Den, S::Cellar},          {p::UnderSlab, S::Ground},    {p::UnderMattress, S::First},
};

// The safe's code, a door switch in the machine and the valve handle behind the library's closet,
// the hand wheel in the vault, and the coin in the drained tank.
constexpr LayoutRow kOne[] = {
    {K::Diamond, p::HiddenHatch},   {K::Painting, p::PaintingCover},
    {K::YellowKey, p::Safe},        {K::ValveDoor, p::Closet},     {K::HandWheel, p::Vault},
    {K::GoldCoin, p::TankFloat},    {K::ScrewDriver, p::Store},    {K::RedKey, p::RoofBox},
    {K::GreenKey, p::UnderMattress},{K::BlueKey, p::Den},
};
// The dots give the screwdriver, the screwed box the pump handle, and the pump the terrace's box.
constexpr LayoutRow kTwo[] = {
    {K::Diamond, p::HiddenHatch},   {K::Painting, p::PaintingCover},
    {K::ScrewDriver, p::DotNiche},  {K::PumpHandle, p::ScrewedBox}, {K::RedKey, p::BreakableBox},
    {K::YellowKey, p::TankFloat},   {K::GoldCoin, p::Ledge},       {K::GreenKey, p::UnderSlab},
    {K::BlueKey, "AtticCloset"},
};
// The cog behind the wall scale's beam, then the machine; the disc stays for the front door.
constexpr LayoutRow kThree[] = {
    {K::Diamond, p::HiddenHatch},   {K::Painting, p::PaintingCover},
    {K::IronCog, p::WallBeamShelf}, {K::YellowKey, p::MachineCradle}, {K::GoldCoin, p::Vault},
    {K::RedKey, p::DotNiche},       {K::GreenKey, "AtticTable"},   {K::BlueKey, "CctvDrawer"},
};
// The plank under the yard's slab bridges the landing, where the hand wheel drains the tank.
constexpr LayoutRow kFour[] = {
    {K::Diamond, p::HiddenHatch},   {K::Painting, p::PaintingCover},
    {K::Plank, p::UnderSlab},       {K::HandWheel, p::Ledge},      {K::GoldCoin, p::TankFloat},
    {K::Hammer, p::Store},          {K::ScrewDriver, "AtticTable"}, {K::YellowKey, p::ScrewedBox},
    {K::RedKey, p::Closet},         {K::GreenKey, p::Vault},       {K::BlueKey, "Washstand"},
};
// The store gives the hand wheel, the tank the pump handle, and the pump the breakable box.
constexpr LayoutRow kFive[] = {
    {K::Diamond, p::HiddenHatch},   {K::Painting, p::PaintingCover},
    {K::HandWheel, p::Store},       {K::PumpHandle, p::TankFloat}, {K::GoldCoin, p::BreakableBox},
    {K::YellowKey, p::Yard},        {K::RedKey, p::Ledge},         {K::GreenKey, p::WallBeamShelf},
    {K::BlueKey, "BrothersDrawer"},
};
// Out in the yard lies the valve handle; the vault keeps the door switch, and the closet the coin.
// The power cut opens the store on the yellow key.
constexpr LayoutRow kSix[] = {
    {K::Diamond, p::HiddenHatch},   {K::Painting, p::PaintingCover},
    {K::ValveDoor, p::UnderSlab},   {K::DoorSwitch, p::Vault},     {K::GoldCoin, p::Closet},
    {K::YellowKey, p::Store},       {K::RedKey, "GuestDrawer"},    {K::GreenKey, "WineTable"},
    {K::BlueKey, "TopHallWardrobe"},{K::ScrewDriver, "AtticCloset"},{K::Crowbar, "HallChest"},
};
// clang-format on

constexpr std::array<std::span<const LayoutRow>, kLayouts> kAll{kOne, kTwo, kThree, kFour, kFive, kSix};

}  // namespace

std::span<const LayoutRow> layout(int n) {
    return kAll.at(static_cast<std::size_t>(n));
}

std::span<const OpenSpot> openSpots() {
    return kSpots;
}

const OpenSpot* openSpot(std::string_view name) {
    for (const OpenSpot& s : kSpots)
        if (name == s.name) return &s;
    return nullptr;
}

Storey storeyOf(std::string_view place) {
    if (const OpenSpot* s = openSpot(place)) return s->storey;
    for (const auto& g : kGuarded)
        if (place == g.place) return g.storey;
    return Storey::Count;
}

}  // namespace nl::scenes::house
