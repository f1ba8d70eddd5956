// The three ways out at the hand: the player stands in the real house before the real door, looks at
// it and presses the hand button. What the door answers depends on its lock, the front door's scale,
// the three treasures, the difficulty, the power and whether the roof may be walked on.

#include <cmath>
#include <optional>
#include <string>

#include "gameflow/exit_check.h"
#include "house/door_control.h"
#include "house/electric_system.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "player/hub/door_cases.h"
#include "player/hub_scene.h"
#include "shared/difficulty.h"
#include "shared/names.h"

namespace nl::test {
namespace {

/// How a night stands when he tries a door.
struct Night {
    bool red = false, green = false, blue = false, heavy = false, treasures = false;
    bool impossible = false, powerCut = false, roofWalk = false;
};

/// What the door does about it.
struct Answer {
    bool ExitCheck::*escape = nullptr;  // the one way out taken, if any
    std::optional<Hint> hint;
    bool lockedSound = false;
};

struct Row {
    const char* what;
    Night night;
    Answer answer;
};

class WaysOutAtTheHand : public HubScene {
protected:
    WaysOutAtTheHand() {
        ways = hub->get<WaysOut>();
        exit = hub->get<ExitCheck>();
        // Only the hand at the doors: a way out taken here must not go on into its ending, which
        // takes the player out of the house, while the next row still stands him before the door.
        exit->EscapeStarted = true;
        EXPECT_FALSE(ways->BlackScreen->object().activeSelf()) << "the night does not start black";
    }

    /// Stands two strides in front of the middle of a door's leaf, on the side he opens it from,
    /// looking straight at it.
    void standBefore(Object& leaf) {
        const auto* box = leaf.get<BoxCollider>();
        ASSERT_NE(box, nullptr);
        const Transform& t = leaf.transform();
        const vec3 middle = t.transformPoint(vec3(box->center().x, 0, 0));
        const vec3 roomSide = t.rotation() * vec3(0, 0, -1);
        const vec3 feet = middle + roomSide * 2.2f;
        const vec3 to = middle - feet;
        const float yaw = glm::degrees(std::atan2(to.x, to.z));
        Object& body = *hub->Player;
        body.transform().setPose(feet + vec3(0, 0.78f, 0), eulerToQuat(vec3(0, yaw, 0)));
        run(0.4f);
        stoodAt = body.transform().position();
    }

    void setUp(const Night& n) {
        exit->redKeyed = n.red;
        exit->GreenKeyed = n.green;
        exit->blueKeyed = n.blue;
        exit->HeavyOnDoor = n.heavy;
        exit->EntranceEscape = exit->CellarEscape = exit->RoofEscape = false;
        ways->BlackScreen->object().setActive(false);
        prefs.setInt(prefkey::Difficulty,
                     static_cast<int>(n.impossible ? Difficulty::Impossible : Difficulty::Normal));
        prefs.setInt(prefkey::RoofAccess, n.roofWalk ? 1 : 0);
        for (Image* s : {hub->Place1.get(), hub->Place2.get(), hub->Place3.get()})
            s->sprite = hub->EmptySprite.get();
        if (n.treasures)
            for (ItemKind k : {ItemKind::Diamond, ItemKind::GoldCoin, ItemKind::Painting}) give(k);
        ElectricSystem& power = *hub->get<ElectricSystem>();
        if (n.powerCut && !power.cantinteract) power.StartElectric();
        if (!n.powerCut && power.cantinteract) power.ElectricReset();
        hub->AllTextOff(false);
        frame();                                                       // the treasures are counted
        for (int i = 0; i < 600 && soundsPlaying() > 0; ++i) frame();  // the last row's sound dies away
        ASSERT_EQ(exit->EnoughItems, n.treasures);
    }

    /// What the ray meets, as the hub casts it.
    Object* looked() {
        const auto hit =
            physics(world).raycast(eye(), ahead(), InteractInventory::kLookReach, hub->layerMask);
        return hit ? &hit->object() : nullptr;
    }

    int soundsPlaying() const { return hub->SoundEffects->get<AudioSource>()->oneShotsPlaying(); }

    void tryTheDoor(Object& door, const Row& row) {
        SCOPED_TRACE(row.what);
        setUp(row.night);
        ASSERT_EQ(looked(), &door) << "he looks at the door";
        ASSERT_TRUE(hub->ReadyToInteract) << "the door offers the hand";
        ASSERT_EQ(soundsPlaying(), 0);
        tap(handButton());

        const Answer& a = row.answer;
        for (bool ExitCheck::*flag :
             {&ExitCheck::EntranceEscape, &ExitCheck::CellarEscape, &ExitCheck::RoofEscape})
            EXPECT_EQ(exit->*flag, flag == a.escape);
        EXPECT_EQ(shown(ways->BlackScreen->object()), a.escape != nullptr)
            << "the black comes down with an escape";
        for (std::size_t h = 0; h < kHints; ++h)
            EXPECT_EQ(shown(static_cast<Hint>(h)), a.hint && static_cast<std::size_t>(*a.hint) == h)
                << words(static_cast<Hint>(h)).object;
        EXPECT_EQ(soundsPlaying() > 0, a.lockedSound) << "the locked rattle";
    }
    bool shown(const Object& o) const { return o.activeSelf(); }
    using HubScene::shown;

    void tryEach(Object& door, std::initializer_list<Row> rows) {
        standBefore(door);
        for (const Row& r : rows) tryTheDoor(door, r);
    }

    WaysOut* ways = nullptr;
    ExitCheck* exit = nullptr;
    vec3 stoodAt{0};
};

constexpr auto kFront = &ExitCheck::EntranceEscape;
constexpr auto kCellar = &ExitCheck::CellarEscape;
constexpr auto kRoof = &ExitCheck::RoofEscape;

TEST_F(WaysOutAtTheHand, TheFrontDoorWantsItsPadlockItsWeightAndTheTreasuresAndOnImpossibleTheDark) {
    ASSERT_TRUE(ways->EntranceDoor);
    tryEach(
        *ways->EntranceDoor,
        {
            {"nothing done", {}, {nullptr, Hint::CantLeaveYet, true}},
            {"unlocked and weighed, no treasures",
             {.red = true, .heavy = true},
             {nullptr, Hint::CantLeaveYet, false}},
            {"unlocked with the treasures, no weight",
             {.red = true, .treasures = true},
             {nullptr, Hint::CantLeaveYet, false}},
            {"weighed with the treasures, still padlocked",
             {.heavy = true, .treasures = true},
             {nullptr, Hint::CantLeaveYet, true}},
            {"Impossible with the power on",
             {.red = true, .heavy = true, .treasures = true, .impossible = true},
             {nullptr, Hint::ElectricalDoor, false}},
            {"Impossible, padlocked, power on",
             {.heavy = true, .treasures = true, .impossible = true},
             {nullptr, Hint::ElectricalDoor, true}},
            {"Impossible in a power cut",
             {.red = true, .heavy = true, .treasures = true, .impossible = true, .powerCut = true},
             {kFront, std::nullopt, false}},
            {"everything", {.red = true, .heavy = true, .treasures = true}, {kFront, std::nullopt, false}},
        });
}

TEST_F(WaysOutAtTheHand, TheCellarDoorWantsTheGreenPadlockAndTheTreasures) {
    ASSERT_TRUE(ways->CellarDoor);
    EXPECT_EQ(ways->CellarDoor->tag(), tags::Untagged) << "not a room door that rattles";
    EXPECT_EQ(world.findAny(std::string("CoalCellar/") + names::CellarWayOut + "/Door"),
              ways->CellarDoor.get())
        << "known by a name of its own, apart from the cellar's inner doors";
    tryEach(*ways->CellarDoor,
            {
                {"nothing done", {}, {nullptr, Hint::CantLeaveYet, true}},
                {"treasures, padlocked", {.treasures = true}, {nullptr, Hint::CantLeaveYet, true}},
                {"unlocked, no treasures", {.green = true}, {nullptr, Hint::CantLeaveYet, false}},
                {"another door's padlocks do not open it",
                 {.red = true, .blue = true, .heavy = true, .treasures = true},
                 {nullptr, Hint::CantLeaveYet, true}},
                {"unlocked with the treasures",
                 {.green = true, .treasures = true},
                 {kCellar, std::nullopt, false}},
            });
}

TEST_F(WaysOutAtTheHand, TheRoofDoorLetsHimOutItselfWhereTheRoofIsNotWalked) {
    ASSERT_TRUE(ways->RoofDoor);
    tryEach(
        *ways->RoofDoor,
        {
            {"padlocked, with the treasures", {.treasures = true}, {nullptr, Hint::TheLockedDoor, true}},
            {"padlocked, roof walked", {.roofWalk = true}, {nullptr, Hint::TheLockedDoor, true}},
            {"unlocked, no treasures", {.blue = true}, {nullptr, Hint::CantLeaveYet, true}},
            {"unlocked with the treasures", {.blue = true, .treasures = true}, {kRoof, std::nullopt, false}},
        });
}

// Where the roof may be walked on, the door opens on to it and is the hand's no more: the roof
// itself will be the way out.
TEST_F(WaysOutAtTheHand, WhereTheRoofIsWalkedTheUnlockedRoofDoorSwingsOutAndIsDoneWith) {
    Object& door = *ways->RoofDoor;
    standBefore(door);
    const vec3 farEdgeShut = door.transform().transformPoint(vec3(2.6f, 0, 0));
    tryTheDoor(door,
               {"unlocked, roof walked", {.blue = true, .roofWalk = true}, {nullptr, std::nullopt, true}});
    EXPECT_TRUE(door.get<Animation>()->isPlaying(WaysOut::RoofDoorOpen));
    EXPECT_EQ(ways->RoofDoor, ways->NothingObject);
    ASSERT_TRUE(ways->NothingObject);

    run(2);
    const vec3 farEdge = door.transform().transformPoint(vec3(2.6f, 0, 0));
    EXPECT_GT(farEdge.z, farEdgeShut.z + 2) << "it swung out over the roof, away from him";
    EXPECT_LT(glm::distance(hub->Player->transform().position(), stoodAt), 0.05f) << "nothing shoved him";

    // A new day shuts the room doors, not a way out.
    hub->get<DoorControl>()->AllDoorClosed();
    run(2);
    EXPECT_NEAR(glm::distance(door.transform().transformPoint(vec3(2.6f, 0, 0)), farEdge), 0, 0.01f);

    // Through the open doorway the hand finds nothing to do with the door.
    hub->AllTextOff(false);
    tap(handButton());
    for (std::size_t h = 0; h < kHints; ++h) EXPECT_FALSE(shown(static_cast<Hint>(h)));
    EXPECT_FALSE(exit->RoofEscape);
}

}  // namespace
}  // namespace nl::test
