// The hand and the look ray in the real house: prompts, the press that waits for a thing to act on,
// the hints, and taking, pocketing, swapping and dropping, all by touch.

#include "platform/audio/audio.h"
#include "player/hub/look_chain.h"
#include "player/hub/pickups.h"
#include "player/hub_scene.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "weapons/ammo_counters.h"

namespace nl::test {
namespace {

using HubLatch = HubScene;
using HubHints = HubScene;
using InventorySlots = HubScene;
using PickupsAmmo = HubScene;

// With its last argument left out, inFront returns with the look already taken, so the prompt is
// up without a frame of the test's own. The tap then carries the hammer from the floor to slot 3,
// which is the hand; slots 1 and 2 are the pockets.
TEST_F(HubLatch, LookingAtAThingOffersItAndThePressTakesIt) {
    EXPECT_FALSE(shown(hub->PlayerHand)) << "nothing to use yet";
    Object& hammer = inFront(ItemKind::Hammer);
    EXPECT_TRUE(hub->ReadyToInteract);
    EXPECT_TRUE(shown(hub->PlayerHand));
    EXPECT_TRUE(shown(hub->Ring));
    EXPECT_TRUE(shown(NameText::HammerText));

    // Taken before the tap, because the plain reference dangles once the object is destroyed,
    // while a Ref can still be asked and turns false.
    const Ref<Object> gone(hammer);
    tap(handButton());
    EXPECT_FALSE(gone) << "the hammer left the floor";
    EXPECT_EQ(slot(3), sprite(ItemKind::Hammer));
    EXPECT_TRUE(shown(hub->HandModels[index(ItemKind::Hammer)]));
    EXPECT_FALSE(hub->Interact) << "the press is used up";
    run(0.1f);
    EXPECT_FALSE(shown(NameText::HammerText));
}

TEST_F(HubLatch, APressMadeWhileTurningAwayWaitsForTheNextThing) {
    Object& hammer = inFront(ItemKind::Hammer);
    // Down on the button, then the hammer is gone from view before the finger lifts.
    down(handButton(), 41);
    frame();
    // No frame runs between hiding the hammer and lifting the finger, so the prompt from the last
    // look still stands when the button is released. With a frame in between, the prompt would be
    // withdrawn and the press refused.
    hammer.setActive(false);
    up(handButton(), 41);
    frame();
    EXPECT_TRUE(hub->Interact);
    EXPECT_FALSE(hub->ReadyToInteract);
    run(0.5f);
    EXPECT_TRUE(hub->Interact) << "looking at nothing keeps the press";

    // Passing false keeps the hub from looking yet. The waiting press takes the key on the first
    // look, so the Ref has to exist before that frame.
    const Ref<Object> k(inFront(ItemKind::RedKey, 2.2f, false));
    frame();
    EXPECT_FALSE(k) << "the next thing met takes the waiting press";
    EXPECT_EQ(slot(3), sprite(ItemKind::RedKey));
    EXPECT_FALSE(hub->Interact);
}

TEST_F(HubLatch, TheHandButtonIsDeadWithoutAPromptOrWhileKnockedDown) {
    hub->HandInteract();
    EXPECT_FALSE(hub->Interact);
    inFront(ItemKind::Hammer);
    hub->Player->get<MobileFPS>()->landBad = true;
    hub->HandInteract();
    EXPECT_FALSE(hub->Interact);
    // Cleared before the menu flag is set, so that the last refusal can come from isMenu alone.
    hub->Player->get<MobileFPS>()->landBad = false;
    hub->Player->get<PlayerControl>()->isMenu = true;
    hub->HandInteract();
    EXPECT_FALSE(hub->Interact);
}

TEST_F(HubLatch, ThingsOnTheSeeThroughLayerAreLookedPast) {
    Object& hammer = inFront(ItemKind::Hammer, 3.0f);
    // The block at 1.5 stands between the eye and the hammer at 3.0. At first it stops the ray and
    // has no prompt to offer; on layer 8 the ray goes on to the hammer, though neither object has
    // moved.
    Object& veil = blockInFront("Untagged", 1.5f);
    EXPECT_FALSE(hub->ReadyToInteract) << "a plain block in the way withdraws the prompt";
    veil.setLayer(8);
    frame();
    EXPECT_TRUE(hub->ReadyToInteract);
    EXPECT_TRUE(shown(NameText::HammerText));
    (void)hammer;
}

TEST_F(HubHints, ARefusalShowsItsHintForThreeSecondsAndUsesThePress) {
    Object& box = blockInFront(tags::RevolverAmmo);
    EXPECT_TRUE(shown(NameText::RevolverAmmoText));
    tap(handButton());
    EXPECT_TRUE(shown(Hint::NeedRevolver));
    // A press left waiting would go to the box again on the next look, since the box is still in
    // view.
    EXPECT_FALSE(hub->Interact);
    EXPECT_TRUE(box.alive() && box.activeSelf()) << "the box stays";
    run(2.8f);
    EXPECT_TRUE(shown(Hint::NeedRevolver));
    run(0.3f);
    EXPECT_FALSE(shown(Hint::NeedRevolver));
    frame();
    EXPECT_TRUE(shown(NameText::RevolverAmmoText)) << "the prompt still standing shows its name again";
}

TEST_F(HubHints, ASecondHintReplacesTheFirstAndGetsItsOwnThreeSeconds) {
    hub->showHint(Hint::NeedRevolver);
    run(2.0f);
    hub->showHint(Hint::NeedShotgun);
    EXPECT_FALSE(shown(Hint::NeedRevolver));
    // This is 4.5 s after the first hint, whose own time ended at 3.0 s. A timer left over from it
    // would have closed the second hint by now. Another 0.6 s brings the second hint to 3.1 s.
    run(2.5f);
    EXPECT_TRUE(shown(Hint::NeedShotgun));
    run(0.6f);
    EXPECT_FALSE(shown(Hint::NeedShotgun));
}

TEST_F(InventorySlots, ANewThingPushesTheHeldOneToPocketOneThenTwoThenTheFloor) {
    const ItemKind order[] = {ItemKind::Hammer, ItemKind::Crowbar, ItemKind::BlueKey, ItemKind::Diamond};
    const std::size_t lying = loose(ItemKind::BlueKey);  // the house's own
    // The hammer goes to the hand, then to pocket 1 when the crowbar comes. The blue key sends the
    // crowbar to pocket 2, leaving the hammer where it is. With both pockets full, the diamond
    // sends the blue key to the floor.
    for (ItemKind k : order) {
        inFront(k);
        tap(handButton());
        EXPECT_EQ(slot(3), sprite(k));
    }
    EXPECT_EQ(slot(1), sprite(ItemKind::Hammer));
    EXPECT_EQ(slot(2), sprite(ItemKind::Crowbar));
    // The blue key was in the hand when the diamond came: it fell in front of the eyes, moving away.
    Object* dropped = world.find("newBlueKey(Clone)");
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(loose(ItemKind::BlueKey), lying + 1) << "the house's own and the dropped one";
    run(0.05f);
    // Height is left out of both vectors, so the fall under gravity adds nothing. The dot product
    // is then the speed away from the player along the floor.
    const vec3 v = dropped->get<RigidBody>()->velocity();
    EXPECT_GT(glm::dot(vec3(v.x, 0, v.z), glm::normalize(vec3(ahead().x, 0, ahead().z))), 2.0f);
}

TEST_F(InventorySlots, APocketSwapsWithTheHandOncePerQuarterSecond) {
    give(ItemKind::Hammer);
    give(ItemKind::Crowbar);  // the hammer went to pocket 1
    tap(pocket(1));
    EXPECT_EQ(slot(3), sprite(ItemKind::Hammer));
    EXPECT_EQ(slot(1), sprite(ItemKind::Crowbar));
    // This tap is ignored, not kept for later: after the 0.3 s wait the hammer is still in the
    // hand, and the key press swaps it just once.
    tap(pocket(1));
    EXPECT_EQ(slot(3), sprite(ItemKind::Hammer)) << "too soon after the last swap";
    run(0.3f);
    key("1");
    EXPECT_EQ(slot(3), sprite(ItemKind::Crowbar));
    EXPECT_TRUE(shown(hub->HandModels[index(ItemKind::Crowbar)]));
    EXPECT_FALSE(shown(hub->HandModels[index(ItemKind::Hammer)]));
}

TEST_F(InventorySlots, AnEmptyHandTakesThePocketAndAnEmptyPocketDoesNothing) {
    give(ItemKind::Hammer);
    give(ItemKind::Crowbar);
    tap(pocket(3));  // drop the crowbar
    EXPECT_EQ(slot(3), hub->EmptySprite.get());
    run(0.3f);
    // No wait follows this tap, so the swap with pocket 1 right after it also shows that pressing
    // an empty pocket starts no pause.
    tap(pocket(2));
    EXPECT_EQ(slot(3), hub->EmptySprite.get());
    tap(pocket(1));
    EXPECT_EQ(slot(3), sprite(ItemKind::Hammer));
    EXPECT_EQ(slot(1), hub->EmptySprite.get());
}

TEST_F(InventorySlots, ADropAndASwapInOneFrameNeitherCopyNorLoseAThing) {
    give(ItemKind::Hammer);
    give(ItemKind::Crowbar);  // hammer in pocket 1, crowbar in hand
    // Two thumbs lift in the same frame: the drop button, then pocket 1.
    down(*hub->dropButton, 50);
    // Two finger numbers make these separate touches. The drop has to empty the hand before the
    // pocket reads it: the hammer then comes out and leaves the pocket empty. Read too early, the
    // crowbar would lie on the floor and sit in the pocket as well.
    down(pocket(1), 51);
    frame();
    up(*hub->dropButton, 50);
    up(pocket(1), 51);
    frame();
    EXPECT_EQ(slot(3), sprite(ItemKind::Hammer));
    EXPECT_EQ(slot(1), hub->EmptySprite.get()) << "the dropped crowbar must not come back into the pocket";
    EXPECT_EQ(loose(ItemKind::Crowbar), 2u) << "the hall's own crowbar and the dropped one";
}

TEST_F(InventorySlots, ADropNeedsRoomInFrontOfTheEyes) {
    give(ItemKind::Hammer);
    blockInFront("Untagged", 0.6f);
    // Gives the hub time to see the block and clear Dropable before the drop is tried.
    run(0.1f);
    EXPECT_FALSE(hub->Dropable);
    tap(pocket(3));
    EXPECT_EQ(slot(3), sprite(ItemKind::Hammer)) << "nothing is dropped into a wall";
}

TEST_F(InventorySlots, ADroppedCrossbowLeavesItsDartBesideIt) {
    give(ItemKind::Crossbow);
    // The dart is a flag on the hub, not part of what the hand slot shows, so the drop has to
    // clear it separately.
    hub->haveDart = true;
    tap(*hub->dropButton);
    EXPECT_FALSE(hub->haveDart);
    EXPECT_NE(world.find("newCrossbow(Clone)"), nullptr);
}

TEST_F(InventorySlots, EveryKindIsTakenPocketedSwappedDroppedAndTakenAgain) {
    for (std::size_t i = 0; i < kItemKinds; ++i) {
        const auto k = static_cast<ItemKind>(i);
        const std::string stem = itemInfo(k).stem;
        inFront(k);
        ASSERT_TRUE(hub->ReadyToInteract) << stem << " is not offered";
        tap(handButton());
        ASSERT_EQ(slot(3), sprite(k)) << stem << " was not taken";

        // The second thing must differ from k, or slots 1 and 3 would show the same sprite and the
        // swap could not be seen. The hammer is therefore paired with the crowbar.
        give(ItemKind::Hammer == k ? ItemKind::Crowbar : ItemKind::Hammer);
        EXPECT_EQ(slot(1), sprite(k)) << stem << " did not go to the pocket";
        run(0.3f);
        tap(pocket(1));
        EXPECT_EQ(slot(3), sprite(k)) << stem << " did not come back out";

        tap(*hub->dropButton);
        run(0.05f);
        // A dropped thing is found by a name built from its stem, as newBlueKey(Clone) is for the
        // blue key.
        Object* dropped = world.find("new" + stem + "(Clone)");
        ASSERT_NE(dropped, nullptr) << stem << " was not dropped";
        EXPECT_EQ(slot(3), hub->EmptySprite.get());
        // Picked up from where it fell, held still before the eyes.
        dropped->get<RigidBody>()->setKinematic(true);
        dropped->transform().setPosition(eye() + ahead() * 2.2f);
        frame();
        tap(handButton());
        EXPECT_EQ(slot(3), sprite(k)) << stem << " was not taken again";

        // By now k is in the hand and the hammer or crowbar in pocket 1. What a slot holds is its
        // sprite, so setting the empty one clears it, and the next kind starts with nothing to
        // push out. The wait after it lets the swap pause run out.
        for (const Ref<Image>& s : {hub->Place1, hub->Place2, hub->Place3})
            s->sprite = hub->EmptySprite.get();
        run(0.3f);
    }
}

TEST_F(InventorySlots, LightAndHeavyThingsLeaveTheHandAtTheSameToss) {
    for (ItemKind k : {ItemKind::GoldCoin, ItemKind::Shotgun2}) {
        give(k);
        tap(*hub->dropButton);
        run(0.05f);
        Object* dropped = world.find(std::string("new") + itemInfo(k).stem + "(Clone)");
        ASSERT_NE(dropped, nullptr) << itemInfo(k).stem;
        // The horizontal speed alone is compared, since gravity has already changed the vertical
        // part. Both things must leave at 4.0, give or take 0.6, so the toss cannot depend on
        // mass.
        const vec3 v = dropped->get<RigidBody>()->velocity();
        EXPECT_NEAR(glm::length(vec2(v.x, v.z)), 4.0f, 0.6f) << itemInfo(k).stem;
    }
}

TEST_F(InventorySlots, AThingDroppedAgainstAWallStaysOnThisSideOfIt) {
    // A stride and a half from the hall's front wall, facing it.
    Object& body = *hub->Player;
    body.transform().setPose(vec3(2, 0.78f, -18.4f), eulerToQuat(vec3(0, 180, 0)));
    run(0.3f);
    give(ItemKind::Plank);
    // Without room the tap would drop nothing, and the search for the plank would fail for a
    // reason that has nothing to do with the wall.
    ASSERT_TRUE(hub->Dropable);
    tap(*hub->dropButton);
    run(2.0f);
    Object* plank = world.find("newPlank(Clone)");
    ASSERT_NE(plank, nullptr);
    const vec3 at = plank->transform().position();
    EXPECT_GT(at.z, -20.0f) << "inside the wall or beyond it";
    EXPECT_LT(glm::distance(at, eye()), InteractInventory::kLookReach);
}

TEST_F(InventorySlots, WhatTheEnemiesCarryIsHiddenNotDestroyed) {
    // Neither outcome is destruction: the thing taken is either switched off or left active where
    // it was.
    enum class After { Hidden, Standing };
    const struct {
        ItemKind kind;
        const char* tag;  // Bob's cage key goes by a tag of its own
        const char* name;
        After after;
    } cases[] = {
        {ItemKind::Shotgun2, nullptr, names::ShotgunParent, After::Hidden},
        {ItemKind::Shotgun2, nullptr, names::ShotgunBed, After::Hidden},
        {ItemKind::Slingshot, nullptr, names::SlingshotMorva, After::Hidden},
        {ItemKind::BurKey, tags::BurKeyBob, names::BurKeyBuck, After::Hidden},
        {ItemKind::Crowbar, nullptr, names::CrowbarGrandpa, After::Standing},
    };
    for (const auto& c : cases) {
        // Placed without a look, so that the name and tag are in place before the hub first sees
        // the thing.
        Object& thing = inFront(c.kind, 2.2f, false);
        thing.setName(c.name);
        if (c.tag) thing.setTag(c.tag);
        const Ref<Object> kept(thing);
        frame();
        tap(handButton());
        EXPECT_EQ(slot(3), sprite(c.kind)) << c.name;
        ASSERT_TRUE(kept) << c.name << " was destroyed";
        EXPECT_EQ(kept->activeSelf(), c.after == After::Standing) << c.name;
        // The thing outlives being taken, so it is removed by hand; one left standing could
        // otherwise meet the next row's look.
        world.destroy(thing);
        run(0.1f);
    }
}

TEST_F(PickupsAmmo, RevolverCartridgesRefillToFourAndOnlyIntoTheRevolver) {
    RevolverAmmo& ammo = *hub->revolverAmmo();
    EXPECT_EQ(ammo.ammo, 4);
    give(ItemKind::Revolver);
    blockInFront(tags::RevolverAmmo);
    tap(handButton());
    EXPECT_TRUE(shown(Hint::RevolverLoaded));
    // One box serves both presses: the full revolver refuses it and leaves it there, and the
    // second press takes the count from 1 to 4.
    ammo.ammo = 1;
    run(0.1f);
    tap(handButton());
    EXPECT_EQ(ammo.ammo, 4);
}

TEST_F(PickupsAmmo, ShellsLoadTheShotgunsUpToTheirCapacity) {
    RevolverAmmo& ammo = *hub->revolverAmmo();
    const std::size_t lying = loose(ItemKind::Shotgun2);  // the house's own
    give(ItemKind::Shotgun2);
    // Three boxes meet a capacity of two, so the last is refused with the hint and the count stays
    // at 2.
    for (int i = 0; i < 3; ++i) {
        blockInFront(tags::ShotgunAmmo);
        tap(handButton());
        run(0.1f);
    }
    EXPECT_EQ(ammo.shotgunAmmo, 2);
    EXPECT_TRUE(shown(Hint::ShotgunLoaded));
    EXPECT_EQ(loose(ItemKind::Shotgun2), lying) << "the loaded shotgun stays in the hand";
    run(0.2f);
    EXPECT_TRUE(shown(ammo.Ammo2) || !ammo.Ammo2);
}

TEST_F(PickupsAmmo, TheSixthStoneIsRefused) {
    StoneControl& pouch = *hub->stones();
    pouch.Stone = 5;
    Object& stone = world.create("Stone");
    // A stone is known by its flag in Items, and the collider gives the look ray something to hit.
    stone.add<Items>().Stone = true;
    stone.add<BoxCollider>(vec3(0.3f));
    stone.transform().setPosition(eye() + ahead() * 2.0f);
    frame();
    const Ref<Object> pebble(stone);
    tap(handButton());
    EXPECT_TRUE(shown(Hint::CantCarryAnymore));
    EXPECT_TRUE(pebble);
    // One below the limit, the stone refused before is accepted, which brings the pouch back to 5.
    pouch.Stone = 4;
    run(0.1f);
    tap(handButton());
    EXPECT_EQ(pouch.Stone, 5);
}

TEST_F(PickupsAmmo, AGasCylinderLoadsAnEmptyPlasmaGunAndIsOtherwiseCarried) {
    auto& gauge = world.create("Gauge").add<GasMeter>();
    hub->GasMeter_ = &gauge.object();
    give(ItemKind::PlasmaGun);
    const Ref<Object> first(inFront(ItemKind::GasCylinder));
    tap(handButton());
    EXPECT_TRUE(gauge.haveCylinder);
    EXPECT_FALSE(first) << "it went into the gun";
    EXPECT_EQ(slot(3), sprite(ItemKind::PlasmaGun));

    const Ref<Object> second(inFront(ItemKind::GasCylinder));
    tap(handButton());
    EXPECT_TRUE(second) << "the gun holds one";
    EXPECT_FALSE(hub->Interact) << "the press is used all the same";
    run(0.1f);
    // The hammer takes the place of the plasma gun in the hand. The second cylinder is still in
    // view, so the same thing that was refused is now picked up.
    give(ItemKind::Hammer);
    tap(handButton());
    EXPECT_FALSE(second) << "with anything else in the hand it is simply carried";
    EXPECT_EQ(slot(3), sprite(ItemKind::GasCylinder));
}

// The gas values sit on either side of a step: at level 0, 0.32 gives no shot and 0.33 gives one,
// 0.98 gives two and 0.99 three. Level 7 has no steps of its own and returns the third argument,
// 9.
TEST(GasGauge, ShotsFollowTheGasByDifficulty) {
    struct Case {
        float gas;
        int level;
        float shots;
    } cases[] = {{0.32f, 0, 0}, {0.33f, 0, 1}, {0.98f, 0, 2}, {0.99f, 0, 3}, {0.99f, 1, 5}, {0.79f, 1, 3},
                 {0.99f, 5, 1}, {0.89f, 5, 0}, {0.6f, 2, 1},  {0.99f, 3, 2}, {0.5f, 7, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(GasMeter::shotsFor(c.gas, c.level, 9), c.shots) << c.gas << " at level " << c.level;
}

TEST(LookChain, EveryKindIsTakenByTheFirstCaseThatFitsIt) {
    // A loose one of each kind ends in the hand, whatever the order of the table around it.
    const auto& chain = lookChain();
    World w;
    auto& hub = w.create("Hub").add<InteractInventory>();
    for (std::size_t k = 0; k < kItemKinds; ++k) {
        const ItemKindInfo& info = kItemTable[k];
        // The table is indexed by the kind's number, so its rows must keep the order of the enum.
        EXPECT_EQ(info.kind, static_cast<ItemKind>(k)) << info.stem;
        Object& o = w.create(info.stem);
        if (info.tag)
            o.setTag(info.tag);
        else
            o.add<Items>().set(info.flag);
        const Look look{hub, o};
        // The first match wins in the chain, so a broad case placed too early would take a kind
        // meant for a later one. The names compared below would then differ.
        std::size_t first = 0;
        while (first < chain.size() && !chain[first].matches(look)) ++first;
        ASSERT_LT(first, chain.size());
        EXPECT_EQ(chain[first].name, info.name) << info.stem;
    }
}

}  // namespace
}  // namespace nl::test
