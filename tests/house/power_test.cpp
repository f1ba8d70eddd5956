/*
 * Runs power cuts in a small room and checks what follows them: fog, darkness, sound, lamps,
 * plasma beams and the electric door. A cut starts with StartElectric and ends either when its
 * chosen length of game time has passed or at once through ElectricReset. cantinteract is true for
 * as long as it lasts. The tests run a frame after starting a cut before they look at the room,
 * while the flag and the length can be read straight away.
 */
#include "door_room.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"

namespace nl::test {

namespace {

using scenes::kit::against;
using scenes::kit::north;
using scenes::kit::south;
namespace kdoors = scenes::kit::doors;

struct PoweredRoom : DoorRoom {
    ElectricSystem* power = nullptr;
    Object* trap = nullptr;
    // The difficulty is stored after the room is built but before its first frames, so what
    // depends on the level is already settled when a test begins. The beam is made and listed by
    // hand, since the power only switches the beams in PlasmaTrap.
    explicit PoweredRoom(int difficulty = 0)
        : DoorRoom([](scenes::kit::Room& r) {
              r.wall(north).door(DoorKind::Electric, 6);
              r.add(kdoors::powerSwitch(), against(south, 11));
              r.add(kdoors::frontDoorPowerLock(), against(south, 5.5f));
          }) {
        prefs.setInt(prefkey::Difficulty, difficulty);
        power = controller->get<ElectricSystem>();
        trap = &world.create("PlasmaBeam");
        power->PlasmaTrap.push_back(trap);
        frames(2);
    }
    const Image& dark() const { return *power->Dark; }
    vec4 lampColour(const char* name) { return find(name).get<MeshRenderer>()->materials.front()->color; }
};

}  // namespace

TEST(PowerCut, TheHouseDarksAndTheFogClosesInUntilThePowerReturns) {
    PoweredRoom room;
    RenderSettings& fog = renderSettings(room.world);
    EXPECT_FALSE(room.power->cantinteract);
    EXPECT_FALSE(room.dark().object().activeSelf());
    EXPECT_EQ(room.lampColour("ElectricDoorThing"), kPowerRed);

    room.power->StartElectric();
    room.frames(1);
    EXPECT_TRUE(room.power->cantinteract);
    EXPECT_EQ(fog.fogStart, kFogStartPowerCut);
    EXPECT_EQ(fog.fogEnd, kFogEnd);
    EXPECT_TRUE(room.dark().object().activeInHierarchy());
    EXPECT_FLOAT_EQ(room.dark().displayedAlpha(), kDarkAlpha);
    EXPECT_TRUE(room.find("ElectricSound").activeSelf());
    EXPECT_EQ(room.lampColour("ElectricDoorThing"), kPowerWhite);

    // The length is picked anew for each cut, so it is read after the start and the waits are
    // measured from it. With 150 seconds, the first wait ends about 149 seconds in, still dark,
    // and the second just past 150, with the power back.
    const float length = room.power->electricTime;
    EXPECT_GE(length, kShortestCut);
    EXPECT_LE(length, kLongestCut);
    room.seconds(length - 1);
    EXPECT_TRUE(room.power->cantinteract);
    room.seconds(1.1f);
    EXPECT_FALSE(room.power->cantinteract);
    EXPECT_EQ(fog.fogStart, kFogStartPowerOn);
    EXPECT_FALSE(room.dark().object().activeSelf());
    EXPECT_FALSE(room.find("ElectricSound").activeSelf());
    EXPECT_EQ(room.lampColour("ElectricDoorThing"), kPowerRed);
    EXPECT_EQ(room.power->ElectricCount, 0);
    EXPECT_TRUE(room.find("ElectricSwitch").get<Animation>()->isPlaying(nl::doors::SwitchOnClip));
}

TEST(PowerCut, EveryCutLastsTwoToThreeMinutesOfGameTime) {
    PoweredRoom room;
    for (int i = 0; i < 40; ++i) {
        room.power->StartElectric();
        EXPECT_GE(room.power->electricTime, kShortestCut);
        EXPECT_LE(room.power->electricTime, kLongestCut);
        // Ends the cut at once, so each round starts a fresh one with a new length.
        room.power->ElectricReset();
    }
    // Paused, the cut holds: only game time counts.
    room.power->StartElectric();
    room.world.clock().setTimeScale(0);
    // These frames add up to 200 seconds, more than the longest cut, yet with time scaled to zero
    // none of it counts and ElectricCount stays at 0.
    for (int i = 0; i < 200; ++i) room.world.frame(1.0f);
    EXPECT_TRUE(room.power->cantinteract);
    EXPECT_EQ(room.power->ElectricCount, 0);
}

TEST(PowerCut, AResetEndsItAtOnceAndLeavesTheElectricDoorWhereItIs) {
    PoweredRoom room;
    room.power->StartElectric();
    Object& door = room.find("ElectricDoor");
    DoorRoom::play(door, "ElectricDoorOpen");
    room.seconds(2);
    room.power->ElectricReset();
    room.frames(1);
    EXPECT_FALSE(room.power->cantinteract);
    EXPECT_EQ(renderSettings(room.world).fogStart, kFogStartPowerOn);
    EXPECT_FALSE(room.dark().object().activeSelf());
    // The reset puts back the lights and the fog but not the door: opened during the cut, it stays
    // open and its seal stays off.
    EXPECT_TRUE(door.get<ElectricDoor>()->Open);
    EXPECT_FALSE(room.find("ElectricDoorSeal").activeSelf());
    // Again with no cut running: it only puts the powered look back.
    room.power->ElectricReset();
    EXPECT_FALSE(room.power->cantinteract);
}

TEST(PowerImpossible, TheFrontDoorLampAndThePlasmaBeamsFollowThePower) {
    PoweredRoom room(static_cast<int>(Difficulty::Impossible));
    EXPECT_TRUE(room.find("EntranceDoorLock").activeSelf());
    EXPECT_EQ(room.lampColour("EntranceDoorLock"), kPowerRed);
    EXPECT_TRUE(room.trap->activeSelf());
    room.power->StartElectric();
    room.frames(1);
    EXPECT_EQ(room.lampColour("EntranceDoorLock"), kPowerGreen);
    EXPECT_FALSE(room.trap->activeSelf());
    room.seconds(room.power->electricTime - 0.01f);
    while (room.power->cantinteract) room.frames(1);
    // The frame in which the power comes back already has the beams and the red lamp.
    EXPECT_TRUE(room.trap->activeSelf());
    EXPECT_EQ(room.lampColour("EntranceDoorLock"), kPowerRed);
}

TEST(PowerImpossible, OnOtherLevelsThePowerLeavesTheBeamsAloneAndTheLampIsGone) {
    PoweredRoom room;
    EXPECT_FALSE(room.find("EntranceDoorLock").activeSelf());
    room.power->StartElectric();
    room.frames(2);
    // The beam is in the list here too, so it is the level and not an empty list that keeps it lit
    // through the cut.
    EXPECT_TRUE(room.trap->activeSelf());
}

}  // namespace nl::test
