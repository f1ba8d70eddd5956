// The locks that a thing in the hand opens, breaks or weighs down, in the real house with the real
// hub: each press goes to the first case of the look chain that takes the thing, as the hub's own
// look would send it.

#include "player/hub/lock_cases.h"

#include <vector>

#include "enemies/beetle_ai.h"
#include "gameflow/exit_check.h"
#include "platform/animation/animation.h"
#include "player/hub/door_cases.h"
#include "player/hub_scene.h"
#include "shared/doors.h"
#include "shared/items.h"
#include "shared/locks.h"
#include "shared/places.h"
#include "shared/prefs_keys.h"

namespace nl::test {
namespace {

class Locked : public HubScene {
protected:
    Locked() {
        locks = hub->get<Locks>();
        exit = hub->get<ExitCheck>();
        EXPECT_NE(locks, nullptr);
    }

    const LookCase* caseFor(Object& met) {
        for (const LookCase& c : lookChain())
            if (c.matches(Look{*hub, met})) return &c;
        return nullptr;
    }
    void press(Object& met, bool thenLook = true) {
        const LookCase* c = caseFor(met);
        ASSERT_NE(c, nullptr);
        Look l{*hub, met};
        if (c->act) c->act(l);
        if (thenLook) frame();
    }
    void holding(std::optional<ItemKind> k) {
        if (k) return give(*k);
        hub->Place3->sprite = hub->EmptySprite.get();
        frame();
    }
    static Object* coinOn(Object& floatDrum) {
        for (Object* o : floatDrum.children())
            if (o->compareTag(itemInfo(ItemKind::GoldCoin).tag)) return o;
        return nullptr;
    }
    static bool hanging(const Ref<Object>& o) { return o && o->get<RigidBody>()->isKinematic(); }
    Object* nothing() const { return hub->get<WaysOut>()->NothingObject.get(); }

    Locks* locks = nullptr;
    ExitCheck* exit = nullptr;
};

TEST_F(Locked, EachPadlockFallsToItsOwnKeyAloneAndIsNoLockAfterwards) {
    struct Row {
        const char* name;
        ItemKind key, wrong;
        bool ExitCheck::*opened;
        Hint refusal;
    };
    for (const Row& r : {Row{locknames::RedPadlock, ItemKind::RedKey, ItemKind::BlueKey, &ExitCheck::redKeyed,
                             Hint::NeedRedKey},
                         Row{locknames::GreenPadlock, ItemKind::GreenKey, ItemKind::RedKey,
                             &ExitCheck::GreenKeyed, Hint::NeedGreenKey},
                         Row{locknames::BluePadlock, ItemKind::BlueKey, ItemKind::GreenKey,
                             &ExitCheck::blueKeyed, Hint::NeedBlueKey}}) {
        SCOPED_TRACE(r.name);
        Object* lock = world.find(r.name);
        ASSERT_NE(lock, nullptr);
        holding(r.wrong);
        press(*lock);
        EXPECT_TRUE(shown(r.refusal));
        EXPECT_FALSE(exit->*r.opened);
        EXPECT_TRUE(lock->get<RigidBody>()->isKinematic());

        holding(r.key);
        press(*lock);
        EXPECT_TRUE(exit->*r.opened);
        EXPECT_FALSE(lock->get<RigidBody>()->isKinematic()) << "it drops off its hasp";
        EXPECT_EQ(lock->name(), std::string(r.name) + locknames::Used);
        EXPECT_EQ(slot(3), sprite(r.key)) << "the key stays in the hand";
        EXPECT_EQ(caseFor(*lock)->prompt, Prompt::Withdraw) << "an open padlock offers nothing";
    }
}

TEST_F(Locked, TheYardDoorsBoardComesOffAsThePlankAndLeavesAnOrdinaryDoor) {
    Object* board = world.find("YardDoorBoard");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->compareTag(locknames::PlankOnDoorTag));
    holding(std::nullopt);
    press(*board);
    EXPECT_TRUE(shown(Hint::PlankThing));
    EXPECT_TRUE(board->compareTag(locknames::PlankOnDoorTag));

    holding(ItemKind::Hammer);
    press(*board);
    EXPECT_TRUE(board->compareTag(itemInfo(ItemKind::Plank).tag));
    EXPECT_TRUE(locks->BackYardDoor->compareTag(doors::model(doors::Kind::Inner).closedTag));
    EXPECT_FALSE(board->get<RigidBody>()->isKinematic());
    EXPECT_EQ(slot(3), sprite(ItemKind::Hammer));
    press(*board);  // now a plank lying there, taken like any other
    EXPECT_EQ(slot(3), sprite(ItemKind::Plank));
}

// The first line's second board counts for the first line only while it is still nailed up; once
// loose (a brother went through it), it belongs to no line, and a blow on it breaks nothing.
TEST_F(Locked, TheAtticBoardsBreakALineAtATimeByTheFirstLinesRule) {
    auto& p = locks->PlankPart;
    Object& first2 = *p[0][1];
    EXPECT_EQ(lockcases::plankLine(*locks, *p[0][0]), 0);
    EXPECT_EQ(lockcases::plankLine(*locks, first2), 0);
    EXPECT_EQ(lockcases::plankLine(*locks, *p[1][1]), 1);
    EXPECT_EQ(lockcases::plankLine(*locks, *p[2][0]), 2);
    first2.get<RigidBody>()->setKinematic(false);
    EXPECT_EQ(lockcases::plankLine(*locks, first2), -1);
    holding(ItemKind::Crowbar);
    press(first2);
    EXPECT_TRUE(hanging(p[0][0])) << "nothing else on the first line gave";
    EXPECT_TRUE(hanging(p[1][0]) && hanging(p[2][0]));

    holding(std::nullopt);
    Object& second = *p[1][0];
    press(second, false);
    EXPECT_TRUE(shown(Hint::PlankThing)) << "bare hands are told what would pry it off";
    EXPECT_TRUE(hanging(p[1][0]));

    holding(ItemKind::Crowbar);
    press(second);
    EXPECT_EQ(p[1][0].get(), nothing());
    EXPECT_EQ(p[1][1].get(), nothing());
    EXPECT_FALSE(second.get<RigidBody>()->isKinematic());
    EXPECT_TRUE(hanging(p[0][0]) && hanging(p[2][0]) && hanging(p[2][1])) << "the other lines stand";
}

// Both scales take either heavy thing; only the front door's says so to the way out.
TEST_F(Locked, AWeightOnEitherScaleLiftsItsBeamAndOnlyTheFrontDoorsCounts) {
    struct Row {
        const char* what;
        Ref<Object> Locks::*pan;
        Ref<Object> Locks::*placed;
        ItemKind kind;
        bool counts;
    };
    for (const Row& r :
         {Row{"cog, front door", &Locks::PlaceHeavyColliderDoor, &Locks::CogInDoor, ItemKind::IronCog, true},
          Row{"disc, front door", &Locks::PlaceHeavyColliderDoor, &Locks::DiscOnDoor, ItemKind::IronDisc,
              true},
          Row{"cog, wall", &Locks::PlaceHeavyColliderElectric, &Locks::CogOnElectric, ItemKind::IronCog,
              false},
          Row{"disc, wall", &Locks::PlaceHeavyColliderElectric, &Locks::DiscOnElectric, ItemKind::IronDisc,
              false}}) {
        SCOPED_TRACE(r.what);
        Object& pan = *(locks->*r.pan);
        holding(ItemKind::Hammer);
        press(pan);
        EXPECT_TRUE(shown(Hint::NeedHeavyThing));
        EXPECT_TRUE(pan.activeSelf());

        holding(r.kind);
        press(pan);
        EXPECT_FALSE(pan.activeSelf());
        ASSERT_TRUE(shown(locks->*r.placed));
        EXPECT_EQ(slot(3), hub->EmptySprite.get()) << "set down, it leaves the hand";
        EXPECT_EQ(exit->HeavyOnDoor, r.counts);
        run(1.5f);

        press(*(locks->*r.placed));  // no pick-up takes it for a loose thing: it is the scale's
        EXPECT_EQ(slot(3), sprite(r.kind));
        EXPECT_TRUE(pan.activeSelf());
        EXPECT_FALSE(shown(locks->*r.placed));
        EXPECT_FALSE(exit->HeavyOnDoor);
        run(1.0f);
    }
}

TEST_F(Locked, TheFirstValveHandleOnlySitsThereTheSecondOpensTheVault) {
    Object& lock = *locks->ValveDoorLock;
    holding(ItemKind::Crowbar);
    press(lock);
    EXPECT_TRUE(shown(Hint::NeedDoorHandle));
    holding(ItemKind::ValveDoor);
    press(lock);
    EXPECT_TRUE(shown(locks->Valve1InPlace));
    EXPECT_FALSE(shown(locks->Valve2InPlace));
    EXPECT_FALSE(locks->Valved);
    const quat seated = locks->Valve1InPlace->transform().localRotation();
    run(1.0f);
    EXPECT_NE(locks->Valve1InPlace->transform().localRotation(), seated) << "it gives a turn as it is seated";
    EXPECT_FALSE(locks->Valve1InPlace->get<Animation>()->isPlaying()) << "and stops: the lock wants both";
    EXPECT_TRUE(shown(Hint::NeedSecondValveHandle)) << "it says one is still to come";
    holding(ItemKind::Crowbar);
    press(lock);
    EXPECT_TRUE(shown(Hint::NeedSecondValveHandle));
    EXPECT_FALSE(shown(Hint::NeedDoorHandle)) << "not both any more";
    holding(ItemKind::ValveDoor);
    press(lock);
    EXPECT_TRUE(shown(locks->Valve2InPlace));
    EXPECT_TRUE(locks->Valved);
    const quat shut = locks->ValveDoorL->transform().localRotation();
    run(0.5f);
    EXPECT_EQ(locks->ValveDoorL->transform().localRotation(), shut) << "not before the lock has spun";
    run(lock.get<Animation>()->length(clips::ValveDoorLockSpin) + 3);
    EXPECT_GT(std::abs(glm::eulerAngles(locks->ValveDoorL->transform().localRotation()).y), 1.0f);
    EXPECT_NE(caseFor(lock)->prompt, Prompt::Bare) << "the lock is done with";
}

TEST_F(Locked, TheHandWheelDrainsTheCisternAndTheGlassSaysOnceWhatTheTankLacks) {
    Object& glass = *locks->tankGlass;
    press(glass);
    EXPECT_TRUE(shown(Hint::NeedToBeFilledWithWater));
    EXPECT_TRUE(locks->Needtofilled);
    EXPECT_EQ(caseFor(glass)->prompt, Prompt::Withdraw) << "said once a night";

    holding(ItemKind::HandWheel);
    press(*locks->HandWheelPlace);
    EXPECT_TRUE(shown(locks->HandWheelInPlace));
    EXPECT_FALSE(locks->HandWheelPlace->activeSelf());
    const float low = locks->WaterTank->child("Float")->transform().position().y;
    const quat set = locks->HandWheelInPlace->transform().localRotation();
    run(Locks::kDrainSeconds - 0.5f);
    EXPECT_NE(locks->HandWheelInPlace->transform().localRotation(), set) << "the wheel is cranked round";
    EXPECT_TRUE(locks->Water->activeSelf()) << "it takes its time to run off";
    EXPECT_TRUE(hub->WaterFloor->compareTag(tags::Water));
    run(1.0f);
    EXPECT_FALSE(locks->Water->activeSelf());
    EXPECT_TRUE(hub->WaterFloor->compareTag(tags::Floor));
    EXPECT_GT(locks->WaterTank->child("Float")->transform().position().y, low + 1) << "the float has risen";
}

// What the night lays on the float lies deep in the glass, where no eye beside the column meets it,
// even at the top of a jump; the filled tank brings it up out of the column's top to just under a
// standing eye, still on the float.
TEST_F(Locked, WhatLiesOnTheTanksFloatIsInSightOnlyOnceTheTankHasFilled) {
    const Object& place = *world.findAny(places::TankFloat);
    // The first layout's coin, which the night has laid there.
    Object* laid = coinOn(*locks->WaterTank->child("Float"));
    ASSERT_NE(laid, nullptr);
    Object& thing = *laid;
    EXPECT_FALSE(lockcases::tankGlass().matches(Look{*hub, thing})) << "a thing, not the glass";

    const Transform& tank = locks->WaterTank->parent()->transform();
    const vec3 axis = place.transform().position();
    // His eye stands 2.1 above his feet, and a jump lifts it 1.3 more; his body keeps it a body's
    // width from the glass.
    constexpr float kEye = 2.1f, kJump = 1.3f;
    auto eyeAt = [&](float degrees, float out, float high) {
        const vec3 d = glm::angleAxis(glm::radians(degrees), vec3(0, 1, 0)) * tank.forward();
        return vec3(axis.x, tank.position().y + high, axis.z) + glm::normalize(vec3(d.x, 0, d.z)) * out;
    };
    auto meets = [&](vec3 eye) {
        const auto hit = physics(world).linecast(eye, thing.transform().position(), hub->layerMask);
        return hit && &hit->object() == &thing;
    };
    for (float degrees : {-75.0f, -40.0f, 0.0f, 40.0f, 75.0f})
        for (float out : {0.95f, 1.6f, 3.0f})
            for (float high : {kEye, kEye + kJump}) {
                SCOPED_TRACE(testing::Message() << degrees << " deg, " << out << " out, eye " << high);
                EXPECT_FALSE(meets(eyeAt(degrees, out, high))) << "out of sight, down in the glass";
            }

    holding(ItemKind::HandWheel);
    press(*locks->HandWheelPlace);
    run(5);
    for (float degrees : {-40.0f, 0.0f, 40.0f})
        for (float out : {0.95f, 1.6f}) {
            SCOPED_TRACE(testing::Message() << degrees << " deg, " << out << " out");
            EXPECT_TRUE(meets(eyeAt(degrees, out, kEye))) << "risen into sight";
        }
    EXPECT_LT(thing.transform().position().y, tank.position().y + kEye) << "he looks down onto it";
    EXPECT_LT(glm::distance(vec2(thing.transform().position().x, thing.transform().position().z),
                            vec2(axis.x, axis.z)),
              0.3f)
        << "still on the float";
}

// Until the night's set-up keeps one layout's things, the house holds the first layout's: the float
// takes hold only of what the night has kept, or the first layout's coin would ride up beside it.
TEST_F(Locked, TheFloatTakesOnlyTheNightsOwnThing) {
    prefs.setInt(prefkey::RandomNR, 3);  // the fourth layout lays its coin on the float as well
    world.loadScene("Scene");
    run(0.5f);
    std::vector<const Object*> coins;
    for (const Object* o : world.objects())
        if (!o->destroyed() && o->activeInHierarchy() && o->compareTag(itemInfo(ItemKind::GoldCoin).tag))
            coins.push_back(o);
    ASSERT_EQ(coins.size(), 1u);
    const Locks& fresh = *world.find(names::GameController)->get<Locks>();
    EXPECT_EQ(coinOn(*fresh.WaterTank->child("Float")), coins[0]) << "and it is the one on the float";
}

TEST_F(Locked, TheCaveLeverDropsTheHatchOnTheBeetleOnlyWithTheCogOnItsSpindle) {
    Object& lever = *locks->GrottaSpak;
    press(lever);
    EXPECT_TRUE(shown(Hint::SomethingMissing));
    EXPECT_FALSE(locks->beetle->BeetleLocked);

    holding(ItemKind::IronCog);
    press(*locks->PlaceCogGrottaCollider);
    EXPECT_TRUE(shown(locks->CogInPlaceGrotta));
    press(*locks->CogInPlaceGrotta);  // and back again, as often as he likes
    EXPECT_EQ(slot(3), sprite(ItemKind::IronCog));
    press(*locks->PlaceCogGrottaCollider);

    press(lever);
    EXPECT_TRUE(locks->beetle->BeetleLocked);
    EXPECT_EQ(locks->GrottaSpak.get(), nothing()) << "pulled once";
    EXPECT_TRUE(locks->GrottaLucka->get<Animation>()->isPlaying(clips::DenHatchClose));
    EXPECT_TRUE(locks->CogPlaced3->get<Animation>()->isPlaying(Locks::StortKugg));
}

TEST_F(Locked, ThePlankIsLaidOnlyFromTheGapsEdge) {
    Object& socket = *locks->PlacePlankTrigger_;
    holding(ItemKind::Plank);
    EXPECT_FALSE(lockcases::plankBridge().matches(Look{*hub, socket})) << "not from anywhere else";
    locks->StandInPlank = true;
    holding(ItemKind::Crowbar);
    press(socket);
    EXPECT_TRUE(shown(Hint::SomethingMissing));
    holding(ItemKind::Plank);
    press(socket);
    EXPECT_TRUE(shown(locks->PlankInPlace));
    EXPECT_FALSE(socket.activeSelf());
    EXPECT_FALSE(locks->StandInPlank);
    EXPECT_EQ(slot(3), hub->EmptySprite.get());
}

}  // namespace
}  // namespace nl::test
