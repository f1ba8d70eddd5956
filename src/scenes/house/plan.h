#pragma once
// The whole house on one page, so that rooms built apart meet. Every figure is in house terms: x runs
// east, z north (the front of the house faces -z), y up. A room's rectangle is the inner faces of its
// walls; two rooms that share a wall share its coordinate, as the hall and the stairwell do at x 8.
// A door's (x, z) is the middle of its doorway on that shared line, and `y` the floor it stands on.
// docs/house-plan.md draws the same plan.

namespace nl::scenes::house::plan {

struct Rect {
    float x0, z0, x1, z1;
};
struct Spot {
    float x, y, z;
};

/// What fills a doorway.
enum class Opening {
    Doorway,    // an empty opening
    Door,       // an ordinary hinged door
    Locked,     // a door kept shut by a padlock or a key
    Closet,     // a closet's or locker's own door
    Grate,      // iron bars lifted by a lever
    Hatch,      // a trap door in a floor or a ceiling
    Revolving,  // a panel that turns on a pivot
    Electric,   // a steel door that opens only with the power off
    Valve,      // the vault's door, turned by two handles
    Crawl,      // a hole only a crouched player gets through
};

struct Door {
    float x, z, y;
    Opening kind;
    float width = 2.2f;
};

// ---------------------------------------------------------------------------------------------------
// Levels and sizes

inline constexpr float kStorey = 6;
inline constexpr float kCaveY = -10, kCellarY = -6, kFloor1Y = 0, kYardY = 0, kFloor2Y = 6, kFloor3Y = 12,
                       kFloor4Y = 18;
inline constexpr float kRidgeY = 25;  // the attic's roof ridge

inline constexpr Rect kFootprint{-28, -20, 28, 20};
/// The east wing stands one storey high: above it, from y 6, is its roof, seen from the stairwell.
inline constexpr Rect kEastWing{16, -20, 28, 20};
/// Floors 2 to 4 stand on this.
inline constexpr Rect kUpperFootprint{-28, -20, 16, 20};

/// Every doorway an enemy walks through is at least this wide and high.
inline constexpr float kDoorWidth = 2.2f, kDoorHeight = 4.5f;
/// A flight climbs one storey over this run: 31 degrees, under the 35 the body can walk.
inline constexpr float kFlightRun = 10, kFlightWidth = 3;

// ---------------------------------------------------------------------------------------------------
// The two stairs. The main stair is the stairwell of floor 1; the back stair is the servants' stair
// from the cellar to the attic. Both climb one storey per flight, alternating sides of a well.

inline constexpr Rect kStairwell{8, -20, 16, -4};  // y 0..18
inline constexpr Spot kMainFoot1{14.5f, 0, -17.5f}, kMainHead1{14.5f, 6, -7.5f};
inline constexpr Spot kMainFoot2{9.5f, 6, -7.5f}, kMainHead2{9.5f, 12, -17.5f};
inline constexpr Rect kMainLanding1{8, -7.5f, 16, -4};    // y 6
inline constexpr Rect kMainLanding2{8, -20, 16, -17.5f};  // y 12

inline constexpr Rect kBackStair{-12, 4, -4, 20};  // y -6..18; its last flight rises into the attic
// Flights on the east side (x -7..-4) climb north, on the west side (x -12..-9) south.
inline constexpr Spot kBackFoot0{-5.5f, -6, 6.5f}, kBackHead0{-5.5f, 0, 16.5f};
inline constexpr Spot kBackFoot1{-10.5f, 0, 16.5f}, kBackHead1{-10.5f, 6, 6.5f};
inline constexpr Spot kBackFoot2{-5.5f, 6, 6.5f}, kBackHead2{-5.5f, 12, 16.5f};
inline constexpr Spot kBackFoot3{-10.5f, 12, 16.5f}, kBackHead3{-10.5f, 18, 6.5f};
inline constexpr Rect kBackLandingSouth{-12, 4, -4, 6.5f};    // y -6, 6 and 18
inline constexpr Rect kBackLandingNorth{-12, 16.5f, -4, 20};  // y 0 and 12

/// The cellar steps go down the east side of the back hall, northwards.
inline constexpr Spot kCellarStepsTop{2.5f, 0, 6}, kCellarStepsFoot{2.5f, -6, 16};
/// The cave tunnel runs north from behind the brick wall, under the yard.
inline constexpr Spot kTunnelTop{22, -6, 20}, kTunnelFoot{22, -10, 28};

/// The rubbish chute: a boarded shaft from the hatch on floor 3 to the rubbish room.
inline constexpr Rect kChute{13.6f, 17.6f, 16, 20};

// ---------------------------------------------------------------------------------------------------
// Cave, y -10 (under the yard, so that it has headroom)

inline constexpr Rect kTunnel{19, 20, 25, 28};
inline constexpr Rect kCave{4, 28, 28, 40};
inline constexpr Rect kDen{20, 34, 28, 40};  // under its hatch, off the cave
inline constexpr float kCaveTop = -3;

// ---------------------------------------------------------------------------------------------------
// Cellar, y -6

inline constexpr Rect kCistern{-28, -20, -12, 4};
inline constexpr Rect kVault{-12, -20, -4, -4};
inline constexpr Rect kBoilerRoom{-4, -20, 16, -4};
inline constexpr Rect kWineCellar{16, -20, 28, -4};
inline constexpr Rect kCageRoom{-12, -4, -4, 4};
inline constexpr Rect kCage{-11.5f, -3.5f, -7, 1.5f};  // the bars, inside the cage room
inline constexpr Rect kCoalCellar{-28, 4, -12, 20};
inline constexpr Rect kCellarPassage{-4, -4, 4, 20};
inline constexpr Rect kRubbishRoom{4, 8, 16, 20};
inline constexpr Rect kGrateHall{4, -4, 28, 8};
inline constexpr Rect kTunnelRoom{16, 8, 28, 20};
inline constexpr Rect kCisternWater{-27, -19, -13, 3};  // knee deep, its surface at y -5.3

inline constexpr Door kCellarDoor{-28, 14, kCellarY, Opening::Locked, 2.6f};  // a way out
inline constexpr Door kVaultDoor{-12, -12, kCellarY, Opening::Valve};
inline constexpr Door kCageGate{-7, -1, kCellarY, Opening::Locked, 1.6f};
inline constexpr Door kGrate1{10, -4, kCellarY, Opening::Grate};          // boiler room - grate hall
inline constexpr Door kGrate2{16, 2, kCellarY, Opening::Grate};           // across the grate hall
inline constexpr Door kGrate3{22, 8, kCellarY, Opening::Grate};           // grate hall - tunnel room
inline constexpr Door kBrickWall{22, 20, kCellarY, Opening::Doorway, 3};  // knocked through later
inline constexpr Door kDenHatch{24, 34, kCaveY, Opening::Hatch, 3};

// ---------------------------------------------------------------------------------------------------
// Floor 1, y 0

inline constexpr Rect kHall{-4, -20, 8, -4};
inline constexpr Rect kUnderstairCupboard{13, -11.5f, 16, -4};
inline constexpr Rect kParlour{-28, -20, -16, -4};
inline constexpr Rect kDiningRoom{-16, -20, -4, -4};
inline constexpr Rect kKitchen{-28, -4, -12, 20};  // its north end tiled as the scullery
inline constexpr Rect kPantry{-12, -4, -4, 4};
inline constexpr Rect kBackHall{-4, -4, 4, 20};
inline constexpr Rect kCloakroom{4, -4, 16, 4};
inline constexpr Rect kBilliardRoom{4, 4, 16, 20};
inline constexpr Rect kStore{16, -20, 28, -12};
inline constexpr Rect kWorkshop{16, -12, 28, 4};
inline constexpr Rect kConservatory{16, 4, 28, 20};
/// Morva stands here at the sink, facing +x.
inline constexpr Spot kSinkStand{-13.4f, 0, 14};

inline constexpr Door kFrontDoor{2, -20, kFloor1Y, Opening::Locked, 2.6f};  // a way out
/// The front door's leaf hangs from the east jamb and spans west; see the plan for its rotations.
inline constexpr Spot kFrontDoorHinge{3.3f, 0, -20};
inline constexpr Door kYardDoor{0, 20, kFloor1Y, Opening::Locked};  // boarded
inline constexpr Door kElectricDoor{22, -12, kFloor1Y, Opening::Electric, 2.6f};

// ---------------------------------------------------------------------------------------------------
// Yard, y 0: walled, behind the house

inline constexpr Rect kYard{-28, 20, 28, 42};
inline constexpr float kYardWallHeight = 4;
inline constexpr Rect kOuthouse{18, 34, 24, 40};
inline constexpr Rect kCar{-22, 28, -12, 33};
/// Where the slingshot's stones are scattered and come back (at y 0.14).
inline constexpr Rect kStones{-24, 23, 24, 39};

// ---------------------------------------------------------------------------------------------------
// Floor 2, y 6

inline constexpr Rect kGuestRoom{-28, -20, -16, -4};
inline constexpr Rect kStudy{-16, -20, -4, -4};
inline constexpr Rect kGallery{-4, -20, 8, -4};
inline constexpr Rect kPlayersRoom{-28, -4, -12, 20};  // the old nursery opens off its north end
inline constexpr Rect kBathroom{-12, -4, -4, 4};
inline constexpr Rect kUpperHall{-4, -4, 16, 8};
inline constexpr Rect kLibrary{-4, 8, 12, 20};
inline constexpr Rect kLibraryCloset{12, 8, 16, 17.6f};
/// The wake zone fills the player's only doorway.
inline constexpr Door kPlayersDoor{-12, 5.25f, kFloor2Y, Opening::Door};
inline constexpr Door kRevolvingDoor{12, 13, kFloor2Y, Opening::Revolving, 2.4f};

// ---------------------------------------------------------------------------------------------------
// Floor 3, y 12

inline constexpr Rect kChapel{-28, -20, -16, -4};
inline constexpr Rect kCctvRoom{-16, -20, -4, -4};
inline constexpr Rect kBrokenLanding{-4, -20, 8, -4};
inline constexpr Rect kLandingGap{-1, -20, 3, -13};  // open down to the gallery
inline constexpr Rect kLedge{-4, -20, -1, -13};      // across the plank bridge
inline constexpr Rect kBrothersRoom{-28, -4, -12, 8};
inline constexpr Rect kBoxRoom{-28, 8, -12, 20};
inline constexpr Rect kLinenCupboard{-12, -4, -4, 4};  // floor 3's safe place
inline constexpr Rect kTopHall{-4, -4, 16, 8};
inline constexpr Rect kMachineRoom{-4, 8, 16, 20};  // grates 4-6, their lever and the wall cog
/// Grandpa watches the monitors from this chair.
inline constexpr Spot kCctvSeat{-10, kFloor3Y, -16.5f};
/// His waypoints hang under one unturned object, so that the seat is at its local
/// (-18.82, -3.961, 46.39).
inline constexpr Spot kGrandpaRoute{kCctvSeat.x + 18.82f, kCctvSeat.y + 3.961f, kCctvSeat.z - 46.39f};
inline constexpr Door kHiddenHatch{-22, -10, kFloor3Y, Opening::Hatch, 1.8f};  // in the chapel floor
inline constexpr Door kChuteHatch{14.8f, 18.8f, kFloor3Y, Opening::Hatch, 1.6f};
inline constexpr Door kGrate4{2, 8, kFloor3Y, Opening::Grate};
inline constexpr Door kGrate5{8, 14, kFloor3Y, Opening::Grate};
inline constexpr Door kGrate6{12, 14, kFloor3Y, Opening::Grate};

// ---------------------------------------------------------------------------------------------------
// Floor 4, y 18, and the roof

inline constexpr Rect kAttic{-28, -20, 8, 20};
inline constexpr Rect kAtticGap{-8, -6, -2, 2};  // the moving platform crosses it
// The attic's west aisle, from the knee wall to the plank wall off the chimney, and the z of each
// of the three lines of boards nailed across it.
inline constexpr float kAtticAisleX0 = -27.85f, kAtticAisleX1 = -19.5f;
inline constexpr float kAtticBoardLines[3]{-3.4f, -7.2f, -11.0f};
inline constexpr Door kMonsterHatch{-20, 14, kFloor4Y, Opening::Hatch, 1.8f};  // over the box room
inline constexpr Rect kTerrace{8, -4, 16, 20};  // lead flat, reached by the roof window
inline constexpr Door kRoofWindow{8, 8, kFloor4Y, Opening::Door, 2.2f};
inline constexpr Rect kRoof{-28, 20, -12, 24};                        // the parapet walk beyond the roof door
inline constexpr Door kRoofDoor{-20, 20, kFloor4Y, Opening::Locked};  // a way out
/// The roof door's leaf hangs from the west jamb and spans east.
inline constexpr Spot kRoofDoorHinge{-21.1f, 18, 20};

// ---------------------------------------------------------------------------------------------------
// Starts, spawns and the safety net

inline constexpr Spot kStart1{-22, kFloor2Y, 2};        // the player's bed
inline constexpr Spot kStart2{-9.2f, kCellarY, -1};     // in the cage
inline constexpr Spot kStart3{-20, kFloor3Y, 14};       // the box room
inline constexpr Spot kWakeZone{-12, kFloor2Y, 5.25f};  // across the player's doorway

// Each enemy's four spawn candidates, in order; each lies on the floor that bars it.
inline constexpr Spot kMorvaSpawns[4]{{-20, 0, 4}, {0, -6, 10}, {-22, 0, -12}, {6, 12, 2}};
inline constexpr Spot kGrandpaSpawns[4]{{-10, 18, 0}, {6, -6, -12}, {-22, 6, -12}, {10, 0, 12}};
inline constexpr Spot kBuckSpawns[4]{{6, 6, 2}, {10, -6, 2}, {22, 0, -4}, {4, 12, 14}};
inline constexpr Spot kBobSpawns[4]{{-20, 18, -10}, {22, -6, -12}, {2, 6, 14}, {-10, 0, -12}};

// Where each brother gets up after a knock-out, in order. The first is where a death brings him back;
// each of the others lies on a floor that bars it, so that he never gets up where the player is.
/// The brothers' room (floor 3), the coal cellar, the gallery (floor 2), the parlour (floor 1).
inline constexpr Spot kBobRespawns[4]{{-16, 12, 3}, {-20, -6, 12}, {2, 6, -14}, {-22, 0, -10}};
/// The guest room (floor 2), the grate hall, the conservatory (floor 1), the CCTV room (floor 3).
inline constexpr Spot kBuckRespawns[4]{{-22, 6, -12}, {10, -6, 2}, {22, 0, 12}, {-10, 12, -12}};

/// Anything that falls out of the house lands in this box and is put back.
inline constexpr Rect kResetFloor{-80, -80, 80, 100};
inline constexpr float kResetFloorY0 = -40, kResetFloorY1 = -25;
/// Where the reset puts the player: the middle of the hall, which every way through the house passes.
inline constexpr Spot kResetPoint{2, kFloor1Y, -12};

}  // namespace nl::scenes::house::plan
