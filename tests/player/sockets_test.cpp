// The sockets on the real look chain, the real clips and the real clock: what each wants in the
// hand, what it sets going, and the counts and stops that must come out right.

#include <gtest/gtest.h>

#include <vector>

#include "art/doors.h"
#include "art/sockets.h"
#include "house/moving_platform.h"
#include "house/pump_lock.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "player/hub/look_chain.h"
#include "player/hub/socket_cases.h"
#include "player/interact_inventory.h"
#include "scenes/actors/item_looks.h"
#include "shared/difficulty.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl::test {

namespace {

namespace sa = art::sockets;

// A small world with just the hub and the sockets, in place of the whole house. Tests put a sprite
// in the hand, pass an object to press and read the result from the sockets' fields and from which
// objects are active.
struct SocketBench {
    // Declared before the world, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse, so the preferences outlive the world.
    Preferences prefs;
    World world{WorldSetup{.prefs = &prefs}};
    Object* controller = nullptr;
    InteractInventory* hub = nullptr;
    Sockets* s = nullptr;

    SocketBench() {
        World::Building building(world);
        controller = &world.create(names::GameController);
        controller->setTag(tags::GameController);
        hub = &controller->add<InteractInventory>();
        hub->setEnabled(false);  // no look ray: the cases are handed what they meet
        s = &controller->add<Sockets>();
        // Set before the slots are made, because each slot starts with this sprite and a slot
        // showing it counts as empty.
        hub->EmptySprite = &scenes::emptySlotSprite();
        for (std::size_t k = 0; k < kItemKinds; ++k)
            hub->Sprites[k] = &scenes::itemIcon(static_cast<ItemKind>(k));
        Ref<Image>* slots[3] = {&hub->Place1, &hub->Place2, &hub->Place3};
        for (Ref<Image>* slot : slots) {
            Image& image = world.create("Slot").add<Image>();
            image.sprite = hub->EmptySprite.get();
            *slot = &image;
        }
        for (std::size_t h = 0; h < kHints; ++h) {
            Object& text = world.create(kHintWords[h].object);
            // Hints start hidden, so hinted is true only once something has shown that hint.
            text.setActive(false);
            hub->Hints[h] = &text;
        }
        Object& nothing = world.create("NothingObject");
        nothing.setActive(false);
        s->NothingObject = &nothing;
    }

    Object& thing(const char* name, bool shown = true) {
        Object& o = world.create(name);
        o.add<BoxCollider>(vec3(0.3f));
        o.setActive(shown);
        return o;
    }
    // The hand is whatever sprite Place3 shows. Writing it directly replaces the thing held
    // without pushing it to a pocket or the floor, so a test can change hands freely.
    void hold(ItemKind k) { hub->Place3->sprite = hub->spriteOf(k); }
    bool handEmpty() const { return hub->handEmpty(); }
    bool hinted(Hint h) const { return hub->Hints[static_cast<std::size_t>(h)]->activeSelf(); }

    // The first matching case decides, as in the chain. If that case withdraws the prompt the
    // answer is null, and later cases are not tried, so a finished socket reads as one that takes
    // no press.
    const LookCase* caseFor(Object& met) {
        const Look look{*hub, met};
        for (const LookCase& c : lookChain())
            if (c.matches(look)) return c.prompt == Prompt::Withdraw ? nullptr : &c;
        return nullptr;
    }
    /// A press of the hand button while looking at it; false when nothing there takes a press.
    bool press(Object& met) {
        const LookCase* c = caseFor(met);
        if (!c) return false;
        Look look{*hub, met};
        // The case acts at once and no frame follows. A clip it starts moves on only when the test
        // runs the world.
        c->act(look);
        return true;
    }
    void run(float seconds) {
        // Frames are 0.02 s, so 0.6 s is 30 of them. The added half rounds to the nearest whole
        // frame, where plain truncation could lose one to a product just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) world.frame(0.02f);
    }
};

// --- Screws ---------------------------------------------------------------------------------------

struct ScrewsBench : SocketBench {
    Object* box = nullptr;
    Object* cover = nullptr;
    ScrewsBench() {
        // Entries 0 to 3 are the box's screws and 4 to 7 the cover's. The tests number them from
        // 1, so screw 7 is entry 6.
        for (std::size_t i = 0; i < 8; ++i) {
            Object& screw = thing("Screw");
            auto& clips = screw.add<Animation>();
            // Off, so that a clip found playing was started by a press and not by the object
            // itself.
            clips.playAutomatically = false;
            clips.add(&sa::screwOut(socketclips::ScrewOut));
            s->Screw[i] = &screw;
        }
        box = &thing("Box");
        auto& lid = box->add<Animation>();
        lid.playAutomatically = false;
        lid.add(&sa::lidFalls(socketclips::ScrewedBox));
        s->ScrewBox = box;
        cover = &thing("Cover");
        // Kinematic holds the cover up. Its fall is seen by this flag being cleared, not by any
        // movement.
        cover->add<RigidBody>().setKinematic(true);
        s->PaintingProtect = cover;
        world.frame(0.02f);
    }
    bool lidFalling() const { return box->get<Animation>()->isPlaying(socketclips::ScrewedBox); }
    bool coverFalls() const { return !cover->get<RigidBody>()->isKinematic(); }
};

// The bench is kept apart from the test class, so a test can also build extra ones as local
// objects, each with its own world and counts.
struct Screws : ScrewsBench, ::testing::Test {};

TEST_F(Screws, TheFourthOutInAnyOrderOpensWhatTheyHoldAndEachCountsOnce) {
    hold(ItemKind::ScrewDriver);
    const std::vector<std::vector<int>> orders{{1, 2, 3, 4}, {4, 2, 1, 3}, {3, 1, 4, 2}};
    for (const auto& order : orders) {
        // The screw count and the open lid would carry over from one order to the next, so each
        // order gets a bench of its own.
        ScrewsBench fresh;
        fresh.hold(ItemKind::ScrewDriver);
        std::vector<Object*> taken;
        for (std::size_t k = 0; k < order.size(); ++k) {
            Object& screw = *fresh.s->Screw[static_cast<std::size_t>(order[k] - 1)];
            ASSERT_TRUE(fresh.press(screw));
            taken.push_back(&screw);
            // A screw already out is no longer one of the four: pressing it again counts nothing.
            EXPECT_FALSE(fresh.press(screw));
            // k counts from 0, so the lid must start on the fourth press and not before. The
            // repeated press just above comes before this check, so a screw counted twice would
            // open the lid too early.
            EXPECT_EQ(fresh.lidFalling(), k == 3) << "after screw " << order[k];
        }
        EXPECT_EQ(fresh.s->screwTime, 4);
        EXPECT_FALSE(fresh.coverFalls()) << "the box's screws do not hold the cover";
        EXPECT_TRUE(fresh.hub->handHolds(ItemKind::ScrewDriver)) << "the screwdriver stays in the hand";
        // With its collider gone, a screw that is out can no longer be met by a look ray.
        for (Object* screw : taken) EXPECT_TRUE(screw->getAll<Collider>().empty());
    }
}

TEST_F(Screws, TheCoverFallsOnlyWithItsOwnFourthScrew) {
    hold(ItemKind::ScrewDriver);
    // Three of the cover's four screws, out of order; the remaining one, screw 7, is pressed after
    // the loop. They have a counter of their own, PaintingScrew, so the lid of the box does not
    // move.
    for (int n : {8, 6, 5}) {
        ASSERT_TRUE(press(*s->Screw[static_cast<std::size_t>(n - 1)]));
        EXPECT_FALSE(coverFalls());
    }
    ASSERT_TRUE(press(*s->Screw[6]));
    EXPECT_TRUE(coverFalls());
    EXPECT_EQ(s->PaintingScrew, 4);
    EXPECT_FALSE(lidFalling());
}

TEST_F(Screws, WithoutTheScrewdriverTheScrewStaysAndSaysWhy) {
    // Count is no real thing here: it marks the pass with an empty hand, which must be refused
    // just as the crowbar is.
    for (ItemKind k : {ItemKind::Crowbar, ItemKind::Count}) {
        hub->Place3->sprite = k == ItemKind::Count ? hub->EmptySprite.get() : hub->spriteOf(k);
        ASSERT_TRUE(press(*s->Screw[0]));
        EXPECT_TRUE(hinted(Hint::NeedScrewDriver));
        EXPECT_FALSE(s->Screw[0]->getAll<Collider>().empty());
    }
    EXPECT_EQ(s->screwTime, 0);
}

// --- The chapel -----------------------------------------------------------------------------------

struct ChapelBench : SocketBench {
    ChapelBench() {
        s->YellowKeyPlace = &thing("YellowKeyPlace");
        // The key seen in the socket is a separate object, hidden until the key is put in. Filling
        // the socket shows it and empties the hand.
        s->YellowKeyInPlace = &thing("YellowKeyInPlace", false);
        Object& lever = thing("YellowKeySwitch");
        auto& pull = lever.add<Animation>();
        pull.playAutomatically = false;
        // The pull lasts 1.2 s, and the hatch waits for it to end. The test's waits are chosen
        // around this length.
        pull.add(&art::doors::leverPull(socketclips::YellowSwitch, 1.2f));
        s->YellowKeySwitch = &lever;
        Object& hatch = thing("DiamondPlace");
        auto& lift = hatch.add<Animation>();
        lift.playAutomatically = false;
        lift.add(&art::doors::tilt(socketclips::HiddenHatch, 0, -100, 1.2f));
        hatch.add<AudioSource>();
        s->DiamondPlace = &hatch;
        world.frame(0.02f);
    }
    bool hatchOpening() const {
        return s->DiamondPlace->get<Animation>()->isPlaying(socketclips::HiddenHatch);
    }
};

struct Chapel : ChapelBench, ::testing::Test {};

TEST_F(Chapel, TheSwitchDoesNothingUntilTheKeyIsInAndThenOpensTheHatchOnce) {
    // A refused pull must leave UsedYellowSwitch unset, or the switch would count as spent before
    // the key is in.
    ASSERT_TRUE(press(*s->YellowKeySwitch));
    EXPECT_TRUE(hinted(Hint::NothingHappens));
    EXPECT_FALSE(s->UsedYellowSwitch);

    hold(ItemKind::Crowbar);
    ASSERT_TRUE(press(*s->YellowKeyPlace));
    EXPECT_TRUE(hinted(Hint::NeedYellowKey));
    EXPECT_TRUE(hub->handHolds(ItemKind::Crowbar));

    hold(ItemKind::YellowKey);
    ASSERT_TRUE(press(*s->YellowKeyPlace));
    EXPECT_TRUE(s->YellowKeyInPlace->activeSelf());
    EXPECT_TRUE(handEmpty()) << "the key is used up in its socket";
    EXPECT_FALSE(press(*s->YellowKeyPlace)) << "a filled socket takes nothing more";

    ASSERT_TRUE(press(*s->YellowKeySwitch));
    EXPECT_TRUE(s->UsedYellowSwitch);
    // At 0.6 s the lever is halfway through its 1.2 s pull. After 0.8 s more, at 1.4 s, the pull
    // is over and the hatch is about 0.2 s into its own 1.2 s clip, so it is still found playing.
    run(0.6f);
    EXPECT_FALSE(hatchOpening()) << "the hatch waits for the lever's pull";
    run(0.8f);
    EXPECT_TRUE(hatchOpening());
    EXPECT_FALSE(press(*s->YellowKeySwitch)) << "the switch works once";
}

// --- The cog machine ------------------------------------------------------------------------------

struct MachineBench : SocketBench {
    MachineBench() {
        s->DoorSwitchPlace = &thing("DoorSwitchPlace");
        // Each socket is a pair: a place that takes the press and a hidden object that appears
        // once it is filled.
        s->DoorSwitchInPlace = &thing("DoorSwitchInPlace", false);
        s->DoorSwitchItem = &thing("DoorSwitchItem");
        s->PlaceCogCollider = &thing("PlaceCogCollider");
        s->CogInPlace = &thing("CogInPlace", false);
        Object& gate = thing("CogMovingPlatform");
        auto& lift = gate.add<Animation>();
        lift.playAutomatically = false;
        lift.add(&art::doors::slide(socketclips::Cradle, vec3(0), vec3(0, 1.6f, 0), 3.6f));
        s->CogMovingPlatform = &gate;
        world.frame(0.02f);
    }
    bool lifting() const { return s->CogMovingPlatform->get<Animation>()->isPlaying(socketclips::Cradle); }
};

struct Machine : MachineBench, ::testing::Test {};

TEST_F(Machine, ItStartsOnlyWithTheLeverAndTheCogInPlaceAndTheCogComesBack) {
    ASSERT_TRUE(press(*s->DoorSwitchItem));
    EXPECT_TRUE(hinted(Hint::SomethingMissing));

    // The cog is tried first where the lever belongs. The refusal leaves it in the hand, which is
    // why the next press can set it in its own place.
    hold(ItemKind::IronCog);
    ASSERT_TRUE(press(*s->DoorSwitchPlace));
    EXPECT_TRUE(hinted(Hint::NeedDoorSwitch));
    ASSERT_TRUE(press(*s->PlaceCogCollider));
    EXPECT_TRUE(s->CogInPlace->activeSelf());
    EXPECT_FALSE(s->PlaceCogCollider->activeSelf());
    EXPECT_TRUE(handEmpty());
    // With one of the two parts in, the press is accepted but starts nothing. doorSwitched stays
    // false, so the same item can be pressed again once the lever is there.
    ASSERT_TRUE(press(*s->DoorSwitchItem));
    EXPECT_FALSE(lifting()) << "the door lever is still missing";
    EXPECT_FALSE(s->doorSwitched);

    hold(ItemKind::DoorSwitch);
    ASSERT_TRUE(press(*s->DoorSwitchPlace));
    EXPECT_TRUE(s->DoorSwitchInPlace->activeSelf());
    ASSERT_TRUE(press(*s->DoorSwitchItem));
    // No frame has run since the press, so the lift starts within the press itself, unlike the
    // chapel's hatch, which waits for its lever.
    EXPECT_TRUE(lifting());
    EXPECT_TRUE(s->doorSwitched);
    EXPECT_FALSE(press(*s->DoorSwitchItem)) << "once started it stays started";

    // The cog is wanted elsewhere in the house: it comes out again into the hand.
    ASSERT_TRUE(press(*s->CogInPlace));
    EXPECT_TRUE(hub->handHolds(ItemKind::IronCog));
    // Taking the cog out reverses the pair: the place is active again and the set cog hidden, so
    // the socket can be filled once more.
    EXPECT_TRUE(s->PlaceCogCollider->activeSelf());
    EXPECT_FALSE(s->CogInPlace->activeSelf());
}

// --- The blueprints -------------------------------------------------------------------------------

struct BlueprintsBench : SocketBench {
    Object* gunSheet = nullptr;
    Object* bandageSheet = nullptr;
    BlueprintsBench() {
        gunSheet = &thing("Gun");
        // The cases know the two sheets by these tags; the object names play no part in the test.
        gunSheet->setTag(sockettags::GunBlueprint);
        bandageSheet = &thing("Bandage");
        bandageSheet->setTag(sockettags::BandageBlueprint);
        for (auto& part : s->RevolverPartInPlace) part = &thing("Part", false);
        s->RevolverCompleted = &thing("Revolver", false);
        s->DirtyFarbicInPlace = &thing("Cloth", false);
        s->bottleOn = &thing("Bottle", false);
        for (auto& b : s->CompleteBandage) b = &thing("CleanBandage", false);
    }
};

struct Blueprints : BlueprintsBench, ::testing::Test {};

TEST_F(Blueprints, TheRevolverIsMadeWhenItsThirdPartGoesDownInAnyOrder) {
    hold(ItemKind::Hammer);
    ASSERT_TRUE(press(*gunSheet));
    EXPECT_TRUE(hinted(Hint::ARevolverBluePrint));
    // Part 3 goes down first, then part 1, with part 2 last. Each leaves the hand, yet the
    // revolver stays hidden until all three are in, whatever their order.
    for (ItemKind part : {ItemKind::Part3Revolver, ItemKind::Part1Revolver}) {
        hold(part);
        ASSERT_TRUE(press(*gunSheet));
        EXPECT_TRUE(handEmpty());
        EXPECT_FALSE(s->RevolverCompleted->activeSelf());
    }
    hold(ItemKind::Part2Revolver);
    ASSERT_TRUE(press(*gunSheet));
    EXPECT_TRUE(s->RevolverCompleted->activeSelf());
    // The finished revolver takes the place of its parts, so all three must be hidden again or
    // they would lie inside it.
    for (const auto& part : s->RevolverPartInPlace) EXPECT_FALSE(part->activeSelf());
    EXPECT_FALSE(press(*gunSheet)) << "a finished blueprint takes nothing more";
}

TEST_F(Blueprints, TheBandagesMadeAreTheDifficultysShare) {
    struct Row {
        Difficulty level;
        std::array<bool, 3> shown;
    };
    // Three bandages appear up to Normal, the first two on Hard, and the middle one alone on
    // Extreme and Impossible. Which ones are shown matters as well as how many.
    const Row rows[] = {
        {Difficulty::Normal, {true, true, true}},    {Difficulty::Easy, {true, true, true}},
        {Difficulty::Practice, {true, true, true}},  {Difficulty::Hard, {true, true, false}},
        {Difficulty::Extreme, {false, true, false}}, {Difficulty::Impossible, {false, true, false}}};
    for (const Row& row : rows) {
        BlueprintsBench b;
        // Written after the bench is built, so the level has to be read when the sheet is pressed
        // and not when the sockets are created.
        b.prefs.setInt(prefkey::Difficulty, static_cast<int>(row.level));
        b.hold(ItemKind::Bottle);
        ASSERT_TRUE(b.press(*b.bandageSheet));
        EXPECT_FALSE(b.s->Bandaged);
        // Pressed between the two parts, a wrong thing gets the hint and stays in the hand, and
        // the bottle already laid down must still count when the cloth follows.
        b.hold(ItemKind::Crowbar);
        ASSERT_TRUE(b.press(*b.bandageSheet));
        EXPECT_TRUE(b.hinted(Hint::aBandageBluePrint));
        EXPECT_TRUE(b.hub->handHolds(ItemKind::Crowbar));
        b.hold(ItemKind::DirtyFabic);
        ASSERT_TRUE(b.press(*b.bandageSheet));
        EXPECT_TRUE(b.s->Bandaged);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(b.s->CompleteBandage[i]->activeSelf(), row.shown[i])
                << "level " << static_cast<int>(row.level) << ", bandage " << i + 1;
    }
}

// --- The pump -------------------------------------------------------------------------------------

struct PumpBench : SocketBench {
    Object* lock = nullptr;
    Object* hood = nullptr;
    PumpHandle* handle = nullptr;
    PumpBench() {
        // The handle is given the hood but not the lock, which the bench creates under the shared
        // name RoofBoxLock.
        lock = &world.create(socketclips::RoofBoxLock);
        hood = &world.create("Hood");
        Object& pivot = world.create("PumpInPlace");
        auto& moves = pivot.add<Animation>();
        moves.playAutomatically = false;
        // One stroke lasts a second, so the seconds of held pumping in the test are also the
        // number of strokes.
        moves.add(&sa::pumpStroke(socketclips::Pumping, socketclips::Pumping, 1.0f));
        moves.defaultClip = socketclips::Pumping;
        handle = &pivot.add<PumpHandle>();
        handle->pump3 = hood;
        pivot.setActive(false);
        hub->PumpInPlace = &pivot;
        hub->HoldToPump = &world.create("HoldToPump");
        s->PumpPlace = &thing("PumpPlace");
        s->PumpHoldCollider = &thing("PumpHoldCollider", false);
        world.frame(0.02f);
    }
    float degrees() const {
        // The turn is read from the quaternion as twice the angle between its vector part and w.
        // At 92 degrees these are sin 46 and cos 46, which gives 46 doubled. It is exactly 0 when
        // unturned and carries no sign.
        const quat q = lock->transform().localRotation();
        return glm::degrees(2 * std::atan2(glm::length(vec3(q.x, q.y, q.z)), q.w));
    }
    /// Looks at the pump for a while, the button held or not, as the chain does every frame.
    void pumpFor(float seconds, bool held) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) {
            hub->PressPump = held;
            // The press is repeated before each frame, so the case always sees the current
            // PressPump. A failed ASSERT leaves this method only; the calling test goes on.
            ASSERT_TRUE(press(*s->PumpHoldCollider));
            world.frame(0.02f);
        }
    }
};

struct Pump : PumpBench, ::testing::Test {};

TEST_F(Pump, TheLockTurnsFourDegreesAStrokeAndOpensAtNinetyTwo) {
    for (int start : {0, 8, 88}) {
        lock->transform().setLocalRotation(
            glm::angleAxis(glm::radians(static_cast<float>(start)), vec3(0, 1, 0)));
        // The pass before ended with the hood hidden, so it is shown again before the lock starts
        // from a new angle.
        hood->setActive(true);
        // At 4 degrees a stroke, this is 23 strokes from 0, 21 from 8 and a single one from 88,
        // each ending at exactly 92.
        const int strokes = (92 - start) / 4;
        for (int k = 0; k < strokes; ++k) handle->pumping();
        EXPECT_NEAR(degrees(), 92, 0.01f) << "from " << start;
        EXPECT_TRUE(hood->activeSelf()) << "open, but the stroke that finds it open is still to come";
        // The first of these finds the lock open and hides the hood; the rest must neither turn
        // the lock further nor bring the hood back.
        for (int k = 0; k < 10; ++k) handle->pumping();
        EXPECT_NEAR(degrees(), 92, 0.01f) << "never past the open turn";
        EXPECT_FALSE(hood->activeSelf());
    }
}

TEST_F(Pump, TheHandleStrokesOnlyWhileTheButtonIsHeldAndGoesOnFromWhereItStopped) {
    hold(ItemKind::Crowbar);
    ASSERT_TRUE(press(*s->PumpPlace));
    EXPECT_TRUE(hinted(Hint::NeedPumpHandle));
    hold(ItemKind::PumpHandle);
    ASSERT_TRUE(press(*s->PumpPlace));
    ASSERT_TRUE(hub->PumpInPlace->activeSelf());
    ASSERT_TRUE(s->PumpHoldCollider->activeSelf());
    EXPECT_FALSE(s->PumpPlace->activeSelf());

    Animation& moves = *hub->PumpInPlace->get<Animation>();
    pumpFor(1.0f, false);
    EXPECT_EQ(degrees(), 0) << "looking at it is not pumping";
    pumpFor(3.0f, true);  // three strokes of a second
    const float after = degrees();
    EXPECT_NEAR(after, 12, 0.01f);
    // The clip's time is kept as well as the lock's angle, since a handle that swung on or jumped
    // back to its start could leave the angle unchanged.
    const float at = moves.time(socketclips::Pumping);
    pumpFor(2.0f, false);
    EXPECT_EQ(degrees(), after) << "let go, the handle stands where it is";
    EXPECT_FLOAT_EQ(moves.time(socketclips::Pumping), at);
    // Going on from where it stopped, one full second of clip holds one stroke, so the lock gains
    // 4 degrees even if the handle was let go partway.
    pumpFor(1.0f, true);
    EXPECT_NEAR(degrees(), after + 4, 0.01f);
}

TEST(PumpButton, ItHoldsTheHubsPressExactlyWhileAFingerIsDown) {
    Preferences prefs;
    World world{WorldSetup{.prefs = &prefs}};
    Object& controller = world.create(names::GameController);
    auto& hub = controller.add<InteractInventory>();
    hub.setEnabled(false);
    Object& button = world.create("HoldToPump");
    auto& held = button.add<PumpButton>();
    held.iv = &hub;
    // The handlers are called directly with empty pointer data, so the result cannot depend on
    // where the finger is.
    held.onPointerDown({});
    EXPECT_TRUE(hub.PressPump);
    held.onPointerUp({});
    EXPECT_FALSE(hub.PressPump);
    EXPECT_FALSE(held.isTouching);
}

// --- The moving platform --------------------------------------------------------------------------

struct PlatformBench {
    World world;
    Object* deck = nullptr;
    Object* sound = nullptr;
    MovingPlatform* moving = nullptr;

    // heading is the index of the stop the deck is making for at the start. All decks move at 2
    // units a second and pause for 2 s, and the times in the tests follow from these two values.
    MovingPlatform& make(vec3 start, bool automatic, std::vector<vec3> points, int heading = 0) {
        World::Building building(world);
        deck = &world.create("Deck");
        deck->transform().setPosition(start);
        sound = &world.create("Sound", deck);
        sound->setActive(false);
        moving = &deck->add<MovingPlatform>();
        moving->points = std::move(points);
        moving->speed = 2;
        moving->delay_time = 2;
        moving->automatic = automatic;
        moving->point_number = heading;
        moving->soundHolder = sound;
        return *moving;
    }
    vec3 at() const { return deck->transform().position(); }
    /// Runs until the deck comes within a hair of `p`; the seconds it took, or -1.
    float until(vec3 p, float limit) {
        // The place is checked before each frame, so a deck already there gives 0. Tests that ask
        // for more than 0 therefore demand a real trip, and the -1 of a deck that never arrives
        // fails them too.
        for (float t = 0; t < limit; t += 0.02f) {
            if (glm::distance(at(), p) < 1e-3f) return t;
            world.frame(0.02f);
        }
        return -1;
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) world.frame(0.02f);
    }
};

struct Platform : PlatformBench, ::testing::Test {};

TEST_F(Platform, AnAutomaticOneShuttlesAndPausesAtEachStopWithItsSoundOnOnlyWhileMoving) {
    const vec3 a(0, 0, 0), b(4, 0, 0);
    make(a, true, {a, b});
    world.frame(0.02f);
    const float out = until(b, 5);
    ASSERT_GT(out, 0) << "it reaches the far stop";
    // Four units at speed 2 take 2 s; the margin covers starting and arriving between frames.
    EXPECT_NEAR(out, 2, 0.2f);
    run(0.1f);
    EXPECT_FALSE(sound->activeSelf()) << "silent at the stop";
    // 1.7 s after arriving the 2 s pause still holds. Half a second later, at 2.2 s, the deck has
    // been on its way back for about 0.2 s and its sound is on again.
    run(1.6f);
    EXPECT_EQ(at(), b) << "it waits out its pause";
    run(0.5f);
    EXPECT_TRUE(sound->activeSelf());
    EXPECT_LT(at().x, 4);
    EXPECT_GT(until(a, 4), 0) << "and comes back";
    run(1.0f);
    // Compared exactly, though until accepts a small gap: the deck has to settle on the stop
    // itself. One second is still within the pause.
    EXPECT_EQ(at(), a);
    EXPECT_LE(at().x, b.x);
}

TEST_F(Platform, OneThatIsNotAutomaticStaysOnItsFirstStopAndOneElsewhereComesToIt) {
    const vec3 a(0, 0, 0), b(4, 0, 0);
    make(a, false, {a, b});
    run(5);
    EXPECT_EQ(at(), a);
    EXPECT_FALSE(sound->activeSelf());

    PlatformBench other;
    // From halfway, the first stop is 1 s away. The pause of 2 s and the 2 s crossing then bring
    // the deck to the far stop after about 4 s, within the limit of 6.
    other.make(vec3(2, 0, 0), false, {a, b});
    EXPECT_GT(other.until(a, 3), 0);
    EXPECT_GT(other.until(b, 6), 0) << "and from there it shuttles";
}

TEST_F(Platform, AStopBeyondTheFirstTwoIsReachedAndKept) {
    const vec3 a(0, 0, 0), b(4, 0, 0), c(0, 0, 3);
    // Starting at a and heading for index 2, the deck covers 3 units in 1.5 s. The 5 s run
    // afterwards outlasts the pause, so a deck that meant to shuttle would have left by then.
    make(a, false, {a, b, c}, 2);
    EXPECT_GT(until(c, 3), 0);
    run(5);
    EXPECT_EQ(at(), c);
    EXPECT_EQ(moving->point_number, 2);
}

}  // namespace

}  // namespace nl::test
