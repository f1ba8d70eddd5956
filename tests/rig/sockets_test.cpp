// The sockets in the real house, worked as a person works them: walked to, looked at and pressed,
// with what each wants given to the hand, and the pump held down by its button.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "house/moving_platform.h"
#include "player/hub/door_interaction.h"
#include "player/hub/socket_cases.h"
#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/actors/hub.h"
#include "scenes/scenes.h"
#include "shared/doors.h"
#include "shared/names.h"
#include "shared/places.h"

namespace nl::rig {
namespace {

bool ok(const std::string& answer) {
    return answer.rfind(R"({"ok":true)", 0) == 0;
}

// The quiet house with the player in his body, and the two components the tests look into. Both
// pointers are borrowed from the rig's world, so they are good for no longer than the rig.
struct House {
    Rig rig{{}, scenes::registerScenes};
    Sockets* s = nullptr;
    InteractInventory* hub = nullptr;

    House() {
        rigtest::loadQuietHouse(rig);
        rig.run("wait 8");  // until the opening gives him his body
        Object* controller = rig.world().find(names::GameController);
        s = controller->get<Sockets>();
        hub = controller->get<InteractInventory>();
    }
    /// Gives the hand a kind, then uses the thing with it.
    void useWith(const char* kind, const std::string& thing) {
        // A null kind leaves the hand as it is, be it empty or still holding what an earlier step
        // gave. A failed ASSERT here ends this helper, not the test that called it.
        if (kind) {
            ASSERT_TRUE(ok(rig.run(fmt::format("give {}", kind))));
        }
        // An ok says that the hand reached the thing and used it, not that anything came of it: a
        // lever without its key answers ok too. The tests check the effect themselves.
        const std::string used = rig.run("use " + thing);
        ASSERT_TRUE(ok(used)) << thing << ": " << used;
    }
    // The name must be in the house, as a missing one would leave a null to dereference. The first
    // test, which asks whether places exist, calls findAny itself for that reason.
    Object& find(const char* name) { return *rig.world().findAny(name); }
    // An unset reference or an object without an animation counts as not playing, so the test
    // fails at its own check instead of crashing.
    bool playing(const Ref<Object>& o, const char* clip) {
        return o && o->get<Animation>() && o->get<Animation>()->isPlaying(clip);
    }
    /// The thing behind a lock answers the hand from where a person can stand.
    bool reachable(const char* place) { return ok(rig.run(fmt::format("walk {}", place))); }
};

TEST(RigSockets, EveryGuardedPlaceOfTheSocketsStandsInTheHouse) {
    House h;
    for (const char* place : {places::HiddenHatch, places::PaintingCover, places::ScrewedBox,
                              places::MachineCradle, places::RoofBox})
        EXPECT_NE(h.rig.world().findAny(place), nullptr) << place;
}

TEST(RigSockets, TheYellowKeyThenItsLeverLiftTheChapelsHatch) {
    House h;
    h.useWith(nullptr, "YellowKeySwitch");
    EXPECT_FALSE(h.s->UsedYellowSwitch) << "without the key the lever does nothing";
    h.useWith("YellowKey", "YellowKeyPlace");
    EXPECT_TRUE(h.s->YellowKeyInPlace->activeSelf());
    h.useWith(nullptr, "YellowKeySwitch");
    ASSERT_TRUE(h.s->UsedYellowSwitch);
    // The clip is looked for while it should still be running. The further two seconds let the
    // hatch get out of the way before anyone tries to walk there.
    h.rig.run("wait 1.5");
    EXPECT_TRUE(h.playing(h.s->DiamondPlace, socketclips::HiddenHatch));
    h.rig.run("wait 2");
    EXPECT_TRUE(h.reachable(places::HiddenHatch));
}

// The steps build on each other: the cog, then the lever, then the lever's own press, then the
// switch that lifts the gate. Each part is also tried too early, to show that the machine waits
// for it.
TEST(RigSockets, TheCogMachineLiftsItsCageGateAndBringsTheLibrarysButton) {
    House h;
    auto* doors = h.rig.world().find(names::GameController)->get<DoorInteraction>();
    EXPECT_FALSE(doors->DoorSwitchInPlace->activeSelf()) << "no lever in the machine, no button";
    h.useWith("IronCog", "PlaceCogCollider");
    EXPECT_FALSE(h.s->ReadyLamp->activeSelf()) << "the lamp stays dark while the lever is missing";
    h.useWith(nullptr, "DoorSwitchItem");
    EXPECT_FALSE(h.s->doorSwitched);
    h.useWith("DoorSwitch", "DoorSwitchPlace");
    EXPECT_TRUE(doors->DoorSwitchInPlace->activeSelf());
    EXPECT_TRUE(h.s->ReadyLamp->activeSelf()) << "both parts in: the lamp lights";
    // The lever's own press turns the bookcase below, as the library's button does.
    h.useWith(nullptr, "MachineDoorSwitch");
    EXPECT_TRUE(h.playing(doors->SnurrDoor, doors::model(doors::Kind::Revolving).openClip));
    // The gate's height is taken before the switch is used, and the rise of more than 1.2 is
    // measured from it after 4.5 seconds in all.
    const vec3 shut = h.s->CogMovingPlatform->transform().position();
    h.useWith(nullptr, "DoorSwitchItem");
    ASSERT_TRUE(h.s->doorSwitched);
    h.rig.run("wait 1");
    EXPECT_TRUE(h.playing(h.s->MachineWheel, socketclips::MachineTurns)) << "the flywheel goes round";
    EXPECT_TRUE(h.playing(h.s->CogInPlace, socketclips::MachineTurns)) << "and the cog with it";
    h.rig.run("wait 3.5");
    EXPECT_GT(h.s->CogMovingPlatform->transform().position().y, shut.y + 1.2f) << "the gate stands up";
    EXPECT_TRUE(h.reachable(places::MachineCradle));
    // The cog comes away again for the other sockets of the house.
    h.useWith(nullptr, "CogInPlace");
    // The cog is now in the hand and no longer in the machine, so the lamp, which wants both
    // parts, goes out.
    EXPECT_TRUE(h.hub->handHolds(ItemKind::IronCog));
    EXPECT_FALSE(h.s->ReadyLamp->activeSelf()) << "the cog out, the lamp goes dark";
}

TEST(RigSockets, FourScrewsOpenTheBoxAndFourMoreDropTheCoverOffThePainting) {
    House h;
    h.useWith(nullptr, "Screw1");
    EXPECT_EQ(h.s->screwTime, 0) << "a bare hand turns no screw";
    // One screwdriver does for all eight screws: it is given once, and the calls below pass null
    // so that the hand keeps it.
    ASSERT_TRUE(ok(h.rig.run("give ScrewDriver")));
    for (int i = 1; i <= 4; ++i) h.useWith(nullptr, fmt::format("Screw{}", i));
    EXPECT_EQ(h.s->screwTime, 4);
    EXPECT_TRUE(h.playing(h.s->ScrewBox, socketclips::ScrewedBox));
    h.rig.run("wait 1");
    EXPECT_TRUE(h.reachable(places::ScrewedBox));

    // The night's painting, where a layout lays it: behind the board it is not to be had.
    const Transform& place = h.find(places::PaintingCover).transform();
    // The painting is put at the cover's own position and given a name of its own, so that the use
    // command picks out this one.
    scenes::placeItem(h.rig.world(), ItemKind::Painting, place.position(), 0).setName("TheNightsPainting");
    h.rig.run("wait 1");
    // The same command succeeds at the end of the test, so it is the cover that makes the
    // difference here.
    EXPECT_FALSE(ok(h.rig.run("use TheNightsPainting"))) << "seen round the cover";
    // Taken while the board still hangs, as the fall is measured from this height.
    const vec3 before = h.s->PaintingProtect->transform().position();
    for (int i = 5; i <= 8; ++i) h.useWith(nullptr, fmt::format("Screw{}", i));
    EXPECT_EQ(h.s->PaintingScrew, 4);
    // He steps out of its way: the board comes down over where he stood.
    ASSERT_TRUE(ok(h.rig.run("walk UpperHall")));
    h.rig.run("wait 3");
    EXPECT_LT(h.s->PaintingProtect->transform().position().y, before.y - 0.8f)
        << "the board lies on the floor";
    EXPECT_TRUE(h.reachable(places::PaintingCover));
    h.useWith(nullptr, "TheNightsPainting");
    EXPECT_TRUE(h.hub->handHolds(ItemKind::Painting));
}

TEST(RigSockets, TheBlueprintsMakeARevolverAndBandagesToTake) {
    House h;
    // The parts go in as 2, 1, 3, so the sheet cannot be counting on them in the order of their
    // numbers.
    for (const char* part : {"Part2Revolver", "Part1Revolver", "Part3Revolver"})
        h.useWith(part, "RevolverBlueprintSheet");
    ASSERT_TRUE(h.s->Revolvered);
    h.useWith(nullptr, "RevolverCompleted");
    EXPECT_TRUE(h.hub->handHolds(ItemKind::Revolver));

    h.useWith("DirtyFabic", "BandageBlueprintSheet");
    h.useWith("Bottle", "BandageBlueprintSheet");
    ASSERT_TRUE(h.s->Bandaged);
    for (const auto& bandage : h.s->CompleteBandage)
        EXPECT_TRUE(bandage->activeSelf()) << "three on Practice";
    h.useWith(nullptr, "CompleteBandage1");
    EXPECT_TRUE(h.hub->handHolds(ItemKind::CleanBandage));
}

// The press outlasts the command that makes it: the button stays down through each wait until the
// release. The pumping comes in two spells, the first to see the wheel turn and stop, the second
// to finish the job.
TEST(RigSockets, HoldingThePumpButtonTurnsTheRoofBoxOpen) {
    House h;
    h.useWith("Crowbar", doors::RoofWindowName);  // the terrace is through it
    h.rig.run("wait 2");
    h.useWith("PumpHandle", "PumpPlace");
    ASSERT_TRUE(h.hub->PumpInPlace->activeSelf());
    // He has to face the pump before the button is pressed, and the short wait gives the game time
    // to notice what he is looking at.
    ASSERT_TRUE(ok(h.rig.run("face PumpHoldCollider")));
    h.rig.run("wait 0.3");
    const std::string held = h.rig.run("press HoldToPump");
    ASSERT_TRUE(ok(held)) << held;
    h.rig.run("wait 4");
    ASSERT_TRUE(ok(h.rig.run("release HoldToPump")));
    const quat turned = h.find(socketclips::RoofBoxLock).transform().localRotation();
    // The w of a rotation is the cosine of half its angle, so below 0.9999 means more than about
    // 1.6 degrees from unturned. The sign is dropped because a quaternion and its negative are the
    // same rotation.
    EXPECT_LT(std::abs(turned.w), 0.9999f) << "the wheel has turned";
    h.rig.run("wait 2");
    // The comparison is exact, so even a slow drift after the release would fail.
    EXPECT_EQ(h.find(socketclips::RoofBoxLock).transform().localRotation(), turned) << "let go, it stops";
    // Empties the events, so that the sounds counted below come from the second spell alone.
    h.rig.run("events");
    ASSERT_TRUE(ok(h.rig.run("press HoldToPump")));
    h.rig.run("wait 30");
    ASSERT_TRUE(ok(h.rig.run("release HoldToPump")));
    EXPECT_FALSE(h.find("BoxHood").activeSelf()) << "open at last";
    const std::string heard = h.rig.run("events");
    // First and last place agree when the sound is there once, but also when it is missing, as
    // both then give npos. The next check rules that out.
    EXPECT_EQ(heard.find("grate_move"), heard.rfind("grate_move")) << "the hood clanks off once";
    EXPECT_NE(heard.find("grate_move"), std::string::npos) << heard;
    EXPECT_TRUE(h.reachable(places::RoofBox));
}

TEST(RigSockets, ThePlatformCarriesHimOverTheAtticsHole) {
    House h;
    auto& platform = *h.rig.world().findAny("Platform")->get<MovingPlatform>();
    ASSERT_EQ(platform.points.size(), 2u);
    // Wait for it at its first stop, then step on.
    for (int i = 0; i < 40 && glm::distance(platform.transform().position(), platform.points[0]) > 0.01f; ++i)
        h.rig.run("wait 0.5");
    // The wait above gives up after 40 halves of a second. The deck's position is read afresh so
    // that he is put down where the platform really is, 0.6 above it.
    const vec3 deck = platform.transform().position();
    ASSERT_TRUE(ok(h.rig.run(fmt::format("put Player {} {} {}", deck.x, deck.y + 0.6f, deck.z))));
    h.rig.run("wait 0.5");
    Object& player = *h.rig.world().find(names::Player);
    EXPECT_TRUE(player.get<MobileFPS>()->underPlatform);
    const vec3 far = platform.points[1];
    // At most 60 waits of a quarter second, 15 seconds in all, so a platform that sticks fails the
    // checks below instead of hanging the test.
    for (int i = 0; i < 60 && glm::distance(platform.transform().position(), far) > 0.01f; ++i)
        h.rig.run("wait 0.25");
    // Height is left out here and has its own check after, so a failure tells being left behind
    // from falling through.
    EXPECT_LT(glm::distance(vec2(player.transform().position().x, player.transform().position().z),
                            vec2(far.x, far.z)),
              1.0f)
        << "carried over";
    EXPECT_GT(player.transform().position().y, far.y - 0.2f) << "and not dropped through";
}

}  // namespace
}  // namespace nl::rig
