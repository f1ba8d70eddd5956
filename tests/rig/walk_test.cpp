// Walking the real house by fingers alone: across the hall and up both flights, through the crawl
// hole into the cupboard, up the ladder when the stair is gone, and a clear word when a place cannot
// be reached.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "gameflow/intro_start.h"
#include "house/door_watchers.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "player/player_control.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/scenes.h"
#include "shared/names.h"

namespace nl::rig {
namespace {

Object& player(Rig& rig) {
    return *rig.world().find(names::Player);
}

/// The feet stand 0.755 below the body's centre.
float feetHeight(Rig& rig) {
    return player(rig).transform().position().y - 0.755f;
}

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.rfind(prefix, 0) == 0;
}

/// Boards nailed across the way from the hall into the stairwell, across the upper hall's door onto
/// the landing (the other way up to it), and over the whole back stair, cellar to attic (the way round
/// by the back of the house). Hiding "Boards" takes them all down.
Object& boardUpTheWaysUp(Rig& rig) {
    Object& boards = rig.world().create("Boards");
    boards.transform().setPosition({7.6f, 3, -12});
    boards.add<BoxCollider>(vec3(0.3f, 6, 16));
    Object& upper = rig.world().create("UpperBoards", &boards);
    upper.transform().setPosition({14, 8, -4});
    upper.add<BoxCollider>(vec3(3, 5, 0.6f));
    Object& back = rig.world().create("BackStairBoards", &boards);
    back.transform().setPosition({-8, 6, 12});
    back.add<BoxCollider>(vec3(8.4f, 24, 16.4f));
    return boards;
}

TEST(RigWalk, CrossesTheHallAndClimbsToTheTopLanding) {
    for (const int fps : {60, 20, 240}) {
        Options options;
        options.fps = fps;
        Rig rig(options, scenes::registerScenes);
        rigtest::loadQuietHouse(rig);
        const vec3 woke = player(rig).transform().position();
        const std::string answer = rig.run("walk Landing2");
        EXPECT_TRUE(startsWith(answer, R"({"ok":true,"position":)")) << fps << ": " << answer;
        EXPECT_NE(answer.find(R"("room":"Stairwell")"), std::string::npos) << answer;
        EXPECT_NEAR(feetHeight(rig), 12, 0.1f) << fps;
        EXPECT_GT(glm::distance(player(rig).transform().position(), woke), 15) << fps;
        // Past the broken banisters without a slip into the well.
        EXPECT_EQ(rig.run("events").find(clips::PlayerFall), std::string::npos) << fps;
    }
}

// The night as it really begins: by his bed upstairs, with the intro, told only by a script. The
// walk waits as he would for his body, and then takes him out of his room and down to the front hall.
TEST(RigWalk, FromHisBedHeWalksDownToTheFrontHallOnceTheOpeningIsOver) {
    Rig rig({}, scenes::registerScenes);
    rig.run("pref DifficultyData 4");
    rig.run("load Scene");
    EXPECT_NEAR(feetHeight(rig), 6, 0.1f) << "he wakes upstairs";
    const std::string answer = rig.run("walk Hall");
    EXPECT_TRUE(startsWith(answer, R"({"ok":true,"position":)")) << answer;
    EXPECT_NE(answer.find(R"("room":"Hall")"), std::string::npos) << answer;
    EXPECT_GT(rig.world().clock().time(), IntroStart::kControlsWithIntro)
        << "he walked before he had his body";
}

TEST(RigWalk, CrouchesThroughTheCrawlHoleAndWadesIntoZones) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    // The cupboard is too low to stand in: the walk crouches at the hole and stays down inside.
    const std::string answer = rig.run("walk Cupboard");
    EXPECT_NE(answer.find(R"("room":"Cupboard")"), std::string::npos) << answer;
    EXPECT_TRUE(player(rig).get<PlayerControl>()->isCrouch);

    // Back out, up a flight, and into the hiding place's zone: the body ends inside it.
    EXPECT_TRUE(startsWith(rig.run("walk Landing1"), R"({"ok":true)"));
    EXPECT_NEAR(feetHeight(rig), 6, 0.1f);
    EXPECT_FALSE(player(rig).get<PlayerControl>()->isCrouch);
    EXPECT_TRUE(startsWith(rig.run("walk Cupboard/HidingPlace"), R"({"ok":true)"));
    const Collider& zone = *rig.world().findAny("Cupboard/HidingPlace")->get<Collider>();
    const vec3 body = player(rig).transform().position();
    EXPECT_LT(glm::distance(zone.closestPoint(body), body), 1e-3f);
}

TEST(RigWalk, ClimbsTheLadderUpAndDownWhenTheStairIsGone) {
    for (const int fps : {60, 20, 240}) {
        Options options;
        options.fps = fps;
        Rig rig(options, scenes::registerScenes);
        rigtest::loadQuietHouse(rig);
        ASSERT_EQ(rig.run("hide Stairwell/Stairs"), R"({"ok":true})");  // the first flight
        std::string answer = rig.run("walk Landing1");
        EXPECT_TRUE(startsWith(answer, R"({"ok":true)")) << fps << ": " << answer;
        EXPECT_NEAR(feetHeight(rig), 6, 0.1f) << fps;
        // Down again the same way, on the rungs: no fall, no knock-down.
        answer = rig.run("walk Hall");
        EXPECT_NE(answer.find(R"("room":"Hall")"), std::string::npos) << fps << ": " << answer;
        EXPECT_EQ(rig.run("events").find(clips::PlayerFall), std::string::npos) << fps;
        EXPECT_FALSE(player(rig).get<PlayerControl>()->isCrouch) << fps;
    }
}

TEST(RigWalk, APlaceThatCannotBeReachedFailsSayingWhere) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    // A shelf high on the hall wall: floor to stand on, but no way up to it.
    Object& shelf = rig.world().create("Shelf");
    shelf.transform().setPosition({0, 3.5f, -18});
    shelf.add<BoxCollider>(vec3(3, 0.2f, 2.5f));
    // A lamp hanging in the air over the well, with nothing under it for a long way.
    Object& moth = rig.world().create("Moth");
    moth.transform().setPosition({12, 40, -12});

    const struct {
        const char* command;
        const char* error;
    } cases[] = {
        {"walk Shelf", R"({"ok":false,"error":"no way from Hall (2.0, 0.0, -17.0) to Shelf"})"},
        {"use Shelf", R"({"ok":false,"error":"no way from Hall (2.0, 0.0, -17.0) to Shelf"})"},
        {"walk Moth", R"({"ok":false,"error":"Moth stands where nobody can walk"})"},
        {"walk Nobody", R"({"ok":false,"error":"no object: Nobody"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(rig.run(c.command), c.error) << c.command;
    // The player never moved for any of them.
    EXPECT_NEAR(player(rig).transform().position().x, 2, 0.05f);

    // A boarded-up opening into the stairwell that the mesh knows nothing of, as with a shut door, and
    // nothing for the hand to work: the walk says where it gave up, and against what.
    Object& boards = boardUpTheWaysUp(rig);
    boards.add<NavObstacle>(vec3(0.3f, 6, 16));
    const std::string answer = rig.run("walk Landing2");
    EXPECT_TRUE(startsWith(answer, R"({"ok":false,"error":"the walk to Landing2 stuck in Hall at ()"))
        << answer;
    EXPECT_NE(answer.find(", against Boards"), std::string::npos) << answer;
    EXPECT_LT(player(rig).transform().position().x, 7.5f);
}

TEST(RigWalk, FindsTheWayAgainWhenAWallComesDown) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    // Boards across the ways up, part of the house as it was first walked.
    boardUpTheWaysUp(rig);
    EXPECT_EQ(rig.run("walk Landing1"),
              R"({"ok":false,"error":"no way from Hall (2.0, 0.0, -17.0) to Landing1"})");
    ASSERT_EQ(rig.run("hide Boards"), R"({"ok":true})");
    const std::string answer = rig.run("walk Landing1");
    EXPECT_TRUE(startsWith(answer, R"({"ok":true)")) << answer;
}

TEST(RigWalk, GoesRoundWhatTheHandCannotOpenUntilItsLeverOrThePowerOpensIt) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    const struct {
        const char* command;
        const char* answer;  // the whole answer, or a part of it
    } steps[] = {
        // Both refused where he stands, before a step is taken.
        {"walk CogBay", R"({"ok":false,"error":"the way to CogBay is shut at MachineRoom/Doorway/Grate5"})"},
        {"walk Store", R"({"ok":false,"error":"the way to Store is shut at Workshop/Doorway/ElectricDoor"})"},
        // The second lever lifts the machine room's grates: the bay is a walk like any other.
        {"use Lever2", R"({"ok":true,)"},
        {"walk CogBay", R"("room":"CogBay")"},
        // With the power off the steel door opens to the hand, and the walk opens it.
        {"use ElectricSwitch", R"({"ok":true,)"},
        {"walk Store", R"("room":"Store")"},
    };
    for (const auto& s : steps) {
        const std::string answer = rig.run(s.command);
        EXPECT_NE(answer.find(s.answer), std::string::npos) << s.command << ": " << answer;
        rig.stepSeconds(2);  // while grates swing
    }
    const Object* steel = rig.world().findAny("ElectricDoor");
    ASSERT_NE(steel, nullptr);
    EXPECT_TRUE(steel->get<ElectricDoor>()->Open);
}

TEST(RigWalk, GoesRoundAnOpenLeafOrShutsItWhenItStandsAcrossTheWay) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    // The landing's door swings open into the broken landing, across the way to it from the north;
    // the cage room's door onto the back stair swings open across the foot of the stair.
    for (const char* room : {"TopHall", "Landing2", "CageRoom", "Passage", "CageRoom", "Passage"}) {
        const std::string answer = rig.run(std::string("walk ") + room);
        EXPECT_TRUE(startsWith(answer, R"({"ok":true)")) << room << ": " << answer;
    }
}

TEST(RigUse, OpensAndShutsWhatTheHandWorksAndOpensDoorsOnTheWay) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    auto tagOf = [&](const char* path) { return rig.world().findAny(path)->tag(); };
    const struct {
        const char* command;
        const char* thing;
        const char* tag;  // once it has moved
    } cases[] = {
        {"use Hall/Doorway/Door", "Hall/Doorway/Door", "innerdooropen"},
        {"use Hall/Doorway/Door", "Hall/Doorway/Door", "innerdoorclosed"},
        // The hiding place is inside the locker: the walk opens its door and steps in.
        {"walk Hall/Locker/LockerInside", "Hall/Locker/Body/Hinge/Door", "gardedooropen"},
        // The middle drawer of three, not the one above it.
        {"use Hall/ChestOfDrawers/Drawer2", "Hall/ChestOfDrawers/Drawer2", "drawerout"},
    };
    for (const auto& c : cases) {
        const std::string answer = rig.run(c.command);
        EXPECT_TRUE(startsWith(answer, R"({"ok":true)")) << c.command << ": " << answer;
        rig.stepSeconds(1.5f);
        EXPECT_EQ(tagOf(c.thing), c.tag) << c.command;
    }
    EXPECT_EQ(tagOf("Hall/ChestOfDrawers/Drawer3"), "drawerin");
    const Collider& inLocker = *rig.world().findAny("Hall/Locker/LockerInside")->get<Collider>();
    EXPECT_TRUE(startsWith(rig.run("walk Hall/Locker/LockerInside"), R"({"ok":true)"));
    const vec3 body = player(rig).transform().position();
    EXPECT_LT(glm::distance(inLocker.closestPoint(body), body), 1e-3f);
}

TEST(RigGive, FillsTheHandAsAPickUpWouldAndTheWalkTakesBackWhatFell) {
    Rig rig({}, scenes::registerScenes);
    rigtest::loadQuietHouse(rig);
    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {"give Crowbar", R"({"ok":true,"hand":"Crowbar","pockets":["Empty","Empty"]})"},
        {"give Hammer", R"({"ok":true,"hand":"Hammer","pockets":["Crowbar","Empty"]})"},
        {"give RedKey", R"({"ok":true,"hand":"RedKey","pockets":["Crowbar","Hammer"]})"},
        // Both pockets full: the key in the hand falls to the floor.
        {"give Diamond", R"({"ok":true,"hand":"Diamond","pockets":["Crowbar","Hammer"]})"},
        {"give Nothing", R"({"ok":false,"error":"no kind of thing is called Nothing"})"},
        {"give", R"({"ok":false,"error":"usage: give KIND"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(rig.run(c.command), c.answer) << c.command;

    rig.stepSeconds(1);  // while it falls
    const Object* dropped = nullptr;
    for (const Object* o : rig.world().findAllWithTag("redkey"))
        if (o->name().ends_with("(Clone)")) dropped = o;
    ASSERT_NE(dropped, nullptr);
    const std::string answer = rig.run("use " + dropped->path());
    EXPECT_TRUE(startsWith(answer, R"({"ok":true)")) << answer;
    EXPECT_NE(rig.run("show Place3").find(R"("sprite":"RedKey")"), std::string::npos);
}

}  // namespace
}  // namespace nl::rig
