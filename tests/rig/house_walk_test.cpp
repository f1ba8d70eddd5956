// The whole house by fingers alone: from the front hall, one walk into each room that no lock
// guards, in the order a visitor would take them, and a plain refusal, naming what is shut, for each
// room behind a padlock, a locked door, a grate worked from its lever or the power.

#include <iostream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/scenes.h"

namespace nl::rig {
namespace {

// Round the ground floor, up the main stair storey by storey to the attic, and down the back stair to
// the cellar, where the grate hall's east half is come to through the wine cellar.
// clang-format off
constexpr const char* kTour[] = {
    "Hall",            "DiningRoom",      "Parlour",       "Kitchen",         "Pantry",
    "BackHall",        "Cloakroom",       "Workshop",      "Conservatory",    "BilliardRoom",
    "Stairwell",       "Cupboard",        "UpperHall",     "Library",         "Gallery",
    "Study",           "GuestRoom",       "Bathroom",      "PlayersRoom",     "TopHall",
    "LinenCupboard",   "MachineRoom",     "BoxRoom",       "BrothersRoom",    "Chapel",
    "CctvRoom",        "BrokenLanding",   "Attic",         "BackStairSecond", "BackStairFirst",
    "BackStairGround", "BackStairCellar", "CageRoom",      "Passage",         "BoilerRoom",
    "WineCellar",      "WineNook",        "GrateHallEast", "GrateHallWest",   "RubbishRoom",
    "TunnelRoom",      "CoalCellar",      "Cistern",
};
// clang-format on

// Rooms of the tour that the walk does not reach yet, and what stops it. Each is a fault of the
// house; when it is mended, the room comes off this list.
const std::map<std::string, std::string> kNotYetReached = {};

// Rooms behind something shut that a tap of the hand does not open, and the first such thing on the
// way from wherever the tour leaves him.
constexpr struct {
    const char* room;
    const char* shutAt;
} kGuarded[] = {
    {"Store", "Workshop/Doorway/ElectricDoor"},  // held by the power
    {"CogBay", "MachineRoom/Doorway/Grate5"},    // the floor's grates are worked from the lever
    {"ChuteBay", "MachineRoom/Doorway/Grate5"},
    {"Cage", "Cage/Doorway/BurDoor"},   // the cage opens to its key
    {"Yard", "BackHall/Doorway/Door"},  // the boarded yard door
    {"Outhouse", "BackHall/Doorway/Door"},
    {"RoofWalk", "Attic/Doorway/Door"},  // the roof door's blue padlock
    // The bookcase's button is there only once the door lever is set in the machine upstairs.
    {"LibraryCloset", "Library/Doorway/SnurrDoor"},
};

// Rooms beyond something the house builds solid until the game opens it, for which there is no way
// at all: the brick wall between the tunnel room and the tunnel, the valve door of the vault, and the
// attic's window on to the terrace until the crowbar forces it.
constexpr const char* kWalledOff[] = {"Vault", "Tunnel", "Cave", "Den", "Terrace"};

TEST(RigHouseWalk, ReachesEveryRoomNoLockGuardsAndNamesWhatGuardsTheRest) {
    Rig rig({}, scenes::registerScenes);
    ASSERT_EQ(rigtest::loadQuietHouse(rig), R"({"ok":true,"scene":"Scene"})");
    for (const char* room : kTour) {
        if (const auto why = kNotYetReached.find(room); why != kNotYetReached.end()) {
            std::cout << "not yet reached: " << room << ": " << why->second << "\n";
            continue;
        }
        const std::string answer = rig.run(std::string("walk ") + room);
        EXPECT_EQ(answer.rfind(R"({"ok":true,)", 0), 0u) << room << ": " << answer;
        EXPECT_NE(answer.find(R"("room":")" + std::string(room) + '"'), std::string::npos)
            << room << ": " << answer;
    }
    for (const auto& g : kGuarded)
        EXPECT_EQ(rig.run(std::string("walk ") + g.room), std::string(R"({"ok":false,"error":"the way to )") +
                                                              g.room + " is shut at " + g.shutAt + R"("})")
            << g.room;
    for (const char* room : kWalledOff) {
        const std::string answer = rig.run(std::string("walk ") + room);
        EXPECT_EQ(answer.rfind(R"({"ok":false,"error":"no way from )", 0), 0u) << room << ": " << answer;
        EXPECT_NE(answer.find(std::string(" to ") + room + R"("})"), std::string::npos) << answer;
    }
}

// The bookcase is gone through only as a person goes: by the button on his side of it. With that
// button gone (the switch taken from its place, or never set), the way is shut at the bookcase.
TEST(RigHouseWalk, TheBookcaseLetsTheWalkThroughOnlyByTheButtonOnItsSide) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    const std::string shut = R"(is shut at Library/Doorway/SnurrDoor"})";
    // The library's button is there once the door lever is in its slot in the machine room.
    ASSERT_NE(rig.run("give DoorSwitch").find(R"("ok":true)"), std::string::npos);
    ASSERT_NE(rig.run("use DoorSwitchPlace").find(R"("ok":true)"), std::string::npos);
    const struct {
        const char* from;
        const char* to;
        const char* button;  // the one on this side
    } ways[] = {{"Library", "LibraryCloset", "DoorSwitchInPlace"},
                {"LibraryCloset", "Library", "DoorSwitchInPlace2"}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.to);
        ASSERT_NE(rig.run(std::string("walk ") + w.from).find(R"("ok":true)"), std::string::npos);
        Object* button = rig.world().find(w.button);
        ASSERT_NE(button, nullptr);
        button->setActive(false);
        EXPECT_EQ(rig.run(std::string("walk ") + w.to),
                  std::string(R"({"ok":false,"error":"the way to )") + w.to + " " + shut);
        button->setActive(true);
        const std::string answer = rig.run(std::string("walk ") + w.to);
        EXPECT_NE(answer.find(std::string(R"("room":")") + w.to + '"'), std::string::npos) << answer;
    }
}

}  // namespace
}  // namespace nl::rig
