// The hand on the doors: the look chain's cases that open, shut, pull levers and cut the power,
// run on the real chain against the real doors.

#include "art/doors.h"
#include "door_room.h"
#include "platform/ui/ui.h"
#include "player/hub/look_chain.h"
#include "player/interact_inventory.h"

namespace nl::test {

namespace {

using scenes::kit::against;
using scenes::kit::east;
using scenes::kit::north;
using scenes::kit::south;
using scenes::kit::west;
namespace kdoors = scenes::kit::doors;

// Puts the real look chain on top of the door room, so a test can press an object by naming it
// instead of walking up and aiming at it. A press goes through caseFor and then the chosen case's
// act. Neither moves time on, so a test runs frames itself before it checks a tag or a watcher
// that changes with the clip.
struct HandRoom : DoorRoom {
    InteractInventory* hub = nullptr;
    Object* hint[2] = {};

    HandRoom()
        : DoorRoom([](scenes::kit::Room& r) {
              // Grates 1 and 2 follow the first lever, 4 and 5 the second lever and the cog. With
              // two of each group hung here, a test can see one group move while the other stays
              // shut.
              r.wall(north).door(DoorKind::Inner, 3).door(DoorKind::Electric, 8);
              r.wall(south).grate(1, 3).grate(4, 8);
              r.wall(west).grate(2, 3).grate(5, 8);
              r.add(kdoors::lever(1), against(east, 2));
              r.add(kdoors::lever(2), against(east, 5));
              r.add(kdoors::wallCog(), against(east, 8));
              r.add(kdoors::powerSwitch(), against(south, 11));
              r.add(kdoors::frontDoorPowerLock(), against(south, 5.5f));
          }) {
        // The base constructor has already built the room, so the hub joins a finished controller.
        hub = &controller->add<InteractInventory>();
        hub->setEnabled(false);  // no look ray here: the cases are given what they meet
        // Only these two hint slots are filled here. A test whose press shows another hint has to
        // put its own object in that slot first, as the roof window test does.
        for (Hint h : {Hint::ElectricalDoor, Hint::MaybeICanCutThePower}) {
            Object& text = world.create(words(h).object);
            text.setActive(false);
            hub->Hints[static_cast<std::size_t>(h)] = &text;
        }
        frames(2);
    }

    // Walks the chain in order and stops at the first case that matches, so the order of the cases
    // decides. A first match that only withdraws the prompt counts as nothing to do: it gives null
    // and does not fall through to later cases.
    const LookCase* caseFor(Object& met) {
        const Look look{*hub, met};
        for (const LookCase& c : lookChain())
            if (c.matches(look)) return c.prompt == Prompt::Withdraw ? nullptr : &c;
        return nullptr;
    }
    // True means that some case acted, not that anything opened: the electric door with the power
    // on also returns true, because refusing and showing a hint is an action. False means caseFor
    // found nothing to do.
    bool press(Object& met) {
        const LookCase* c = caseFor(met);
        if (!c) return false;
        Look look{*hub, met};
        c->act(look);
        return true;
    }
    // Follows the slot's pointer without a check, so ask only about hints whose slot has been
    // filled.
    bool hintShown(Hint h) { return hub->Hints[static_cast<std::size_t>(h)]->activeSelf(); }
};

}  // namespace

// Shut, opening (nothing to do), open, shutting, shut again: the press follows the tag.
TEST(DoorsHand, APressOpensAShutDoorAndShutsAnOpenOneButLeavesAMovingOneAlone) {
    HandRoom room;
    Object& door = room.find("TestRoom/Doorway/Door");
    ASSERT_TRUE(room.press(door));
    room.frames(2);
    EXPECT_EQ(door.tag(), tags::Untagged);
    // The tag is off while the leaf swings, and with it the case that would match, so this press
    // must find nothing and leave the clip alone.
    EXPECT_FALSE(room.press(door));
    room.seconds(1);
    EXPECT_EQ(door.tag(), "innerdooropen");
    ASSERT_TRUE(room.press(door));
    room.seconds(1);
    EXPECT_EQ(door.tag(), "innerdoorclosed");
}

TEST(DoorsHand, EachLeverWorksItsOwnThreeGratesAndTheCogWorksTheSecondLeversGroup) {
    HandRoom room;
    Object& lever1 = room.find("Lever1");
    Object& cog = room.find("CogPlate/WallCog");
    // Looks the grate up afresh and reads its tag at the moment of the call, so the same call
    // gives different answers before and after a pull.
    auto tagOf = [&](int grate) { return room.find("Grate" + std::to_string(grate)).tag(); };
    ASSERT_TRUE(room.press(lever1));
    EXPECT_FALSE(room.press(lever1));  // busy while its clip runs
    room.seconds(2);
    EXPECT_EQ(tagOf(1), "gallerdooropen");
    EXPECT_EQ(tagOf(2), "gallerdooropen");
    // Grate 4 belongs to the other group: still shut, it shows that the first lever moved only its
    // own.
    EXPECT_EQ(tagOf(4), "gallerdoorclosed");
    EXPECT_EQ(lever1.tag(), nl::doors::Lever1Tag);
    ASSERT_TRUE(room.press(lever1));
    room.seconds(2);
    EXPECT_EQ(tagOf(1), "gallerdoorclosed");

    // The cog and the second lever share one open or shut state. The cog opens 4 and 5 here, so
    // the lever's first pull must shut them, not open them a second time.
    ASSERT_TRUE(room.press(cog));
    room.seconds(2);
    EXPECT_EQ(tagOf(4), "gallerdooropen");
    EXPECT_EQ(tagOf(5), "gallerdooropen");
    ASSERT_TRUE(room.press(room.find("Lever2")));  // the same group, so it shuts them again
    room.seconds(2);
    EXPECT_EQ(tagOf(4), "gallerdoorclosed");
    // After the new day the levers start over from shut grates.
    room.press(lever1);
    room.seconds(2);
    // The pull above left the group open. Shutting the grates must also clear the lever's own
    // memory of that, or the next pull would count as a shutting one and grate 1 would stay shut.
    room.controller->get<DoorControl>()->AllDoorClosed();
    room.seconds(2);
    EXPECT_EQ(tagOf(1), "gallerdoorclosed");
    ASSERT_TRUE(room.press(lever1));
    room.seconds(2);
    EXPECT_EQ(tagOf(1), "gallerdooropen");
}

TEST(DoorsHand, TheElectricDoorRefusesUntilThePowerIsCutAndSaysWhyOnce) {
    HandRoom room;
    Object& door = room.find("ElectricDoor");
    Object& powerSwitch = room.find("ElectricSwitch");
    auto& power = *room.controller->get<ElectricSystem>();

    ASSERT_TRUE(room.press(door));
    room.frames(1);
    EXPECT_TRUE(room.hintShown(Hint::ElectricalDoor));
    EXPECT_FALSE(door.get<ElectricDoor>()->Open);
    // Long enough for the first hint to give way to the second thought. The same wait after the
    // next press shows that the swap does not happen again.
    room.seconds(3.2f);
    EXPECT_TRUE(room.hintShown(Hint::MaybeICanCutThePower));
    EXPECT_FALSE(room.hintShown(Hint::ElectricalDoor));
    room.press(door);
    room.seconds(3.2f);
    EXPECT_TRUE(room.hintShown(Hint::ElectricalDoor));  // the second thought comes only once
    EXPECT_FALSE(room.hintShown(Hint::MaybeICanCutThePower));

    ASSERT_TRUE(room.press(powerSwitch));
    room.frames(1);
    EXPECT_TRUE(power.cantinteract);
    EXPECT_EQ(room.caseFor(powerSwitch), nullptr);  // no prompt from the switch during the cut
    // The same press that was refused above now opens the door, since the cut is still running.
    ASSERT_TRUE(room.press(door));
    room.frames(2);
    EXPECT_TRUE(door.get<ElectricDoor>()->Open);
    EXPECT_EQ(room.caseFor(door), nullptr);  // open: nothing more to do with it
}

}  // namespace nl::test

namespace nl::test {

namespace {

/// A bare thing with clips of its own, to stand for a hatch or a lid that a room builder makes.
Object& hatch(World& w, const std::string& name, std::initializer_list<const char*> clips,
              const char* defaultClip = "") {
    // Nothing may play before the press, or the isPlaying checks would pass without it; hence
    // playAutomatically is off even when a default clip is named. The clips are added by address,
    // as swing hands back a reference to a clip that lives elsewhere.
    Object& o = w.create(name);
    auto& a = o.add<Animation>();
    a.playAutomatically = false;
    a.defaultClip = defaultClip;
    for (const char* c : clips) a.add(&art::doors::swing(c, 0, 90, 0.5f));
    o.add<AudioSource>();
    return o;
}

}  // namespace

// Each of these opens once: its clip plays, it is renamed or untagged, and it is never a case again.
TEST(DoorsHand, AHatchThatOpensOnceIsNeverOfferedAgain) {
    HandRoom room;
    struct Once {
        const char* name;
        const char* clip;
        const char* tag;
    };
    const Once cases[] = {{"GrillLock", "grillLockOpen", ""},
                          {"LuckaBedLocker", "bedLockeropen", ""},
                          {"BadrumsSkopsDoor", "badrumsDoorOpen", ""},
                          {"PlasmagunBoxLock", "boxLockOpen", ""},
                          {"MonsterHatch", "LuckMonster", "luckamonster"}};
    // Starts hidden, so the check after the loop proves that one of the openings switched it on.
    Object& nav = room.world.create("NavLucka");
    nav.setActive(false);
    room.controller->get<DoorInteraction>()->NavLucka = &nav;
    for (const Once& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = hatch(room.world, c.name, {c.clip}, c.clip);
        if (*c.tag) o.setTag(c.tag);
        ASSERT_TRUE(room.press(o));
        EXPECT_TRUE(o.get<Animation>()->isPlaying(c.clip));
        // Waits until the clip is over. Checked sooner, a missing case could just mean that the
        // hatch was still moving.
        room.seconds(1);
        EXPECT_EQ(room.caseFor(o), nullptr);
    }
    EXPECT_TRUE(nav.activeSelf());
}

TEST(DoorsHand, ThePantryDoorAndTheOvenToggleButNotWhileTheyMove) {
    HandRoom room;
    auto& hand = *room.controller->get<DoorInteraction>();
    Object& pantry = hatch(room.world, "Pantry", {"skafferiOpen", "skafferiClose"});
    Object& oven = hatch(room.world, "Oven", {"ugnsLuckaOpen", "ugnsLuckaClose"});
    // The hand meets this tagged child, but the clips sit on the oven above it, which the case
    // reaches through Ugn.
    Object& ovenHatch = room.world.create("OvenHatch", &oven);
    ovenHatch.setTag("ugnslucka");
    // The pantry door is kept under the fridge's names: FrigdeDoor for the object and FridgeOpen
    // for its state.
    hand.FrigdeDoor = &pantry;
    hand.Ugn = &oven;
    ASSERT_TRUE(room.press(pantry));
    ASSERT_TRUE(room.press(ovenHatch));
    // No frame has run since the presses: the flags turn at the press itself, not when the clip
    // ends. They tell which way the next press goes, not whether the door has arrived.
    EXPECT_TRUE(hand.FridgeOpen);
    EXPECT_TRUE(hand.UgnOpen);
    EXPECT_EQ(room.caseFor(pantry), nullptr);
    EXPECT_EQ(room.caseFor(ovenHatch), nullptr);
    room.seconds(1);
    ASSERT_TRUE(room.press(pantry));
    ASSERT_TRUE(room.press(ovenHatch));
    EXPECT_TRUE(pantry.get<Animation>()->isPlaying("skafferiClose"));
    EXPECT_TRUE(oven.get<Animation>()->isPlaying("ugnsLuckaClose"));
    EXPECT_FALSE(hand.FridgeOpen);
    EXPECT_FALSE(hand.UgnOpen);
}

TEST(DoorsHand, OnlyTheCrowbarBreaksTheRoofWindow) {
    HandRoom room;
    Object& window = hatch(room.world, "RoofWindow", {"BrakeWindowRoof"});
    window.setTag("takwindowlocked");
    Object& hint = room.world.create("MaybeCanUseCrowbar");
    hint.setActive(false);
    room.hub->Hints[static_cast<std::size_t>(Hint::MaybeCanUseCrowbar)] = &hint;
    // Both sprites share one blank texture, so the picture cannot tell them apart. What counts is
    // which sprite from the hub's list the Place3 image holds.
    Texture blank("blank", 1, 1);
    Sprite crowbar("Crowbar", &blank), hammer("Hammer", &blank);
    room.hub->Sprites[index(ItemKind::Crowbar)] = &crowbar;
    room.hub->Sprites[index(ItemKind::Hammer)] = &hammer;
    Object& slot = room.world.create("Place3");
    auto& hand = slot.add<Image>();
    room.hub->Place3 = &hand;

    hand.sprite = &hammer;
    // With the wrong tool the press still finds a case, but it only shows the hint; the tag stays,
    // so the window can be tried again.
    ASSERT_TRUE(room.press(window));
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_EQ(window.tag(), "takwindowlocked");
    hand.sprite = &crowbar;
    ASSERT_TRUE(room.press(window));
    // The tag goes at the press, before any frame runs, so the window stops being a locked one
    // while its clip still plays.
    EXPECT_EQ(window.tag(), tags::Untagged);
    EXPECT_TRUE(window.get<Animation>()->isPlaying("BrakeWindowRoof"));
}

}  // namespace nl::test
