#include "door_room.h"

namespace nl::test {

namespace {

using scenes::kit::against;
using scenes::kit::at;
using scenes::kit::east;
using scenes::kit::north;
using scenes::kit::south;
using scenes::kit::west;
namespace kdoors = scenes::kit::doors;

/// One of every kind that keeps its state in its tag.
DoorRoom everyKind() {
    return DoorRoom([](scenes::kit::Room& r) {
        r.wall(north).door(DoorKind::Inner, 3).door(DoorKind::RubbishRoom, 8);
        r.wall(south).lockedDoor(3).grate(1, 8);
        r.add(kdoors::closet(), against(west, 2));
        r.add(kdoors::linenPress(), against(west, 6));
        r.add(kdoors::wallCupboard(), against(west, 10));
        r.add(kdoors::floorCupboard(), against(east, 2));
        r.add(kdoors::chestOfDrawers(2), against(east, 6));
        r.add(kdoors::locker(), against(east, 10));
    });
}

struct Case {
    DoorKind kind;
    const char* path;
};

const Case kTagged[] = {
    {DoorKind::Inner, "TestRoom/Doorway/Door"},
    {DoorKind::RubbishRoom, "RubbishRoomDoor"},
    {DoorKind::Grate, "Grate1"},
    {DoorKind::ClosetV, "Closet/Body/Hinge/Door"},
    {DoorKind::ClosetH, "LinenPress/Body/Hinge/Door"},
    {DoorKind::KitchenUp, "WallCupboard/Body/Hinge/Door"},
    {DoorKind::KitchenUnder, "FloorCupboard/Body/Hinge/Door"},
    {DoorKind::Drawer, "ChestOfDrawers/Drawer1"},
    {DoorKind::Locker, "Locker/Body/Hinge/Door"},
};

}  // namespace

// Closed, then untagged while it opens, open at the end; the same back again. A close clip started
// on a shut door changes nothing at all.
TEST(DoorsWatchers, EveryKindTurnsItsClipsIntoItsTags) {
    DoorRoom room = everyKind();
    room.frames(2);
    for (const Case& c : kTagged) {
        SCOPED_TRACE(c.path);
        Object& door = room.find(c.path);
        const auto& m = nl::doors::model(c.kind);
        ASSERT_EQ(door.tag(), m.closedTag);

        room.world.events().clear();
        DoorRoom::play(door, m.closeClip);
        room.seconds(2.5f);
        EXPECT_EQ(door.tag(), m.closedTag);
        EXPECT_TRUE(room.world.events().sounds.empty());

        ASSERT_TRUE(DoorRoom::play(door, m.openClip));
        room.frames(2);
        EXPECT_EQ(door.tag(), tags::Untagged);
        EXPECT_FALSE(room.world.events().sounds.empty());
        room.seconds(2.5f);
        EXPECT_EQ(door.tag(), m.openTag);

        DoorRoom::play(door, m.closeClip);
        room.frames(2);
        EXPECT_EQ(door.tag(), tags::Untagged);
        room.seconds(2.5f);
        EXPECT_EQ(door.tag(), m.closedTag);
    }
}

TEST(DoorsWatchers, ALockedDoorRattlesOnceASecondAndOpensWithItsUnlockSound) {
    DoorRoom room = everyKind();
    room.frames(2);
    Object& door = room.find("TestRoom/Doorway/Door");
    Object* locked = room.world.findWithTag(nl::doors::InnerLockedTag);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(locked, &door);
    auto rattles = [&] {
        return std::count(room.world.events().sounds.begin(), room.world.events().sounds.end(),
                          "door_rattle");
    };
    room.world.events().clear();
    for (int i = 0; i < 5; ++i) {  // tried again and again for half a second
        locked->get<Animation>()->restart(nl::doors::InnerLockedClip);
        room.seconds(0.1f);
    }
    EXPECT_EQ(rattles(), 1);
    room.seconds(1.0f);
    locked->get<Animation>()->restart(nl::doors::InnerLockedClip);
    room.frames(2);
    EXPECT_EQ(rattles(), 2);
    EXPECT_EQ(locked->tag(), nl::doors::InnerLockedTag);  // a rattle does not open it

    room.world.events().clear();
    DoorRoom::play(*locked, "HouseDoorOpen");
    room.frames(2);
    EXPECT_TRUE(room.heard("door_unlock"));
    EXPECT_FALSE(room.heard("door_open"));
    room.seconds(1);
    EXPECT_EQ(locked->tag(), "innerdooropen");
    DoorRoom::play(*locked, "HouseDoorClose");
    room.seconds(1);
    EXPECT_EQ(locked->tag(), "innerdoorclosed");
}

// Reversed halfway, the two timers end in turn and the last one leaves the closed tag.
TEST(DoorsWatchers, ADoorTurnedBackMidwayEndsShut) {
    DoorRoom room = everyKind();
    room.frames(2);
    Object& door = room.find("TestRoom/Doorway/Door");
    DoorRoom::play(door, "HouseDoorOpen");
    room.seconds(0.3f);
    DoorRoom::play(door, "HouseDoorClose");
    room.seconds(0.34f);
    EXPECT_EQ(door.tag(), "innerdooropen");
    room.seconds(0.4f);
    EXPECT_EQ(door.tag(), "innerdoorclosed");
}

TEST(DoorsObstacles, RoomDoorsCutTheMeshWhileOpenClosetsOnlyWhileOpening) {
    DoorRoom room = everyKind();
    room.frames(2);
    auto carving = [&](const char* path) { return room.find(path).get<NavObstacle>()->carve; };
    Object& inner = room.find("TestRoom/Doorway/Door");
    Object& rubbish = room.find("RubbishRoomDoor");
    Object& grate = room.find("Grate1");
    for (Object* d : {&inner, &rubbish, &grate})
        DoorRoom::play(*d, nl::doors::model(DoorKind::Inner).openClip);
    DoorRoom::play(rubbish, "soprumsDoorOpen");
    DoorRoom::play(grate, "GallerDoorOpen");
    room.frames(2);
    EXPECT_TRUE(carving("TestRoom/Doorway/Door"));
    EXPECT_TRUE(carving("RubbishRoomDoor"));
    EXPECT_TRUE(carving("Grate1"));
    room.seconds(2.5f);
    EXPECT_TRUE(carving("TestRoom/Doorway/Door"));  // open: the enemies plan through it
    EXPECT_FALSE(carving("RubbishRoomDoor"));
    EXPECT_FALSE(carving("Grate1"));
    DoorRoom::play(inner, "HouseDoorClose");
    room.seconds(1);
    EXPECT_FALSE(carving("TestRoom/Doorway/Door"));
}

TEST(DoorsObstacles, OnPracticeNoDoorBlocksTheEnemies) {
    DoorRoom room = everyKind();
    room.prefs.setInt(prefkey::Difficulty, static_cast<int>(Difficulty::Practice));
    room.frames(2);
    EXPECT_FALSE(room.find("TestRoom/Doorway/Door").get<NavObstacle>()->enabled());
    EXPECT_FALSE(room.find("Grate1").get<NavObstacle>()->enabled());
}

TEST(DoorsNewDay, EveryListedDoorIsShutAndTheLeversAndPowerReset) {
    DoorRoom room([](scenes::kit::Room& r) {
        r.wall(north).door(DoorKind::Inner, 3).door(DoorKind::Electric, 8);
        r.wall(south).grate(4, 3).door(DoorKind::RubbishRoom, 8);
        r.add(kdoors::closet(), against(west, 2));
        r.add(kdoors::linenPress(), against(west, 6));
        r.add(kdoors::wallCupboard(), against(west, 10));
        r.add(kdoors::floorCupboard(), against(east, 2));
        r.add(kdoors::chestOfDrawers(2), against(east, 6));
        r.add(kdoors::locker(), against(east, 10));
        r.add(kdoors::powerSwitch(), against(south, 11));
        r.add(kdoors::frontDoorPowerLock(), against(south, 5.5f));
    });
    room.frames(2);
    auto& power = *room.controller->get<ElectricSystem>();
    auto& hand = *room.controller->get<DoorInteraction>();
    power.StartElectric();
    hand.OpenedSpak2 = true;
    for (const Case& c : kTagged) {
        if (c.kind == DoorKind::Grate) continue;
        DoorRoom::play(room.find(c.path), nl::doors::model(c.kind).openClip);
    }
    DoorRoom::play(room.find("Grate4"), "GallerDoorOpen");
    DoorRoom::play(room.find("ElectricDoor"), "ElectricDoorOpen");
    room.seconds(2.5f);
    ASSERT_EQ(room.find("Grate4").tag(), "gallerdooropen");

    room.controller->get<DoorControl>()->AllDoorClosed();
    room.seconds(2.5f);
    for (const Case& c : kTagged) {
        if (c.kind == DoorKind::Grate || c.kind == DoorKind::RubbishRoom) continue;
        EXPECT_EQ(room.find(c.path).tag(), nl::doors::model(c.kind).closedTag) << c.path;
    }
    EXPECT_EQ(room.find("Grate4").tag(), "gallerdoorclosed");
    EXPECT_EQ(room.find("RubbishRoomDoor").tag(), "soprumopen");  // the rubbish room is left as it is
    EXPECT_FALSE(room.find("ElectricDoor").get<ElectricDoor>()->Open);
    EXPECT_FALSE(hand.OpenedSpak2);
    EXPECT_FALSE(power.cantinteract);
}

TEST(DoorsDrawers, WhatLiesInADrawerGoesOutAndInWithIt) {
    DoorRoom room([](scenes::kit::Room& r) { r.add(kdoors::chestOfDrawers(3), against(north, 6)); });
    Object& drawer = room.find("ChestOfDrawers/Drawer2");
    Object& thing = room.world.create("Thing");
    // On the drawer's bottom, behind its front.
    thing.transform().setPosition(drawer.transform().position() +
                                  drawer.transform().rotation() * vec3(0.3f, 0, -0.45f));
    thing.add<BoxCollider>(vec3(0.3f));
    thing.add<RigidBody>(0.5f);
    room.seconds(1);
    const vec3 lying = thing.transform().position();
    DoorRoom::play(drawer, "drawerOut");
    room.seconds(1);
    const vec3 out = thing.transform().position();
    EXPECT_LT(out.z, lying.z - 0.4f);  // the chest stands on the north wall: out is towards -z
    EXPECT_NEAR(out.y, lying.y, 0.05f);
    DoorRoom::play(drawer, "drawerIn");
    room.seconds(1);
    EXPECT_NEAR(thing.transform().position().z, lying.z, 0.08f);
    EXPECT_NEAR(thing.transform().position().y, lying.y, 0.05f);
}

// The player stands where the leaf swings. Opening or shutting, it passes through him, never shoves
// him into the wall, and he can walk away from it; a door left shut behind him is solid again.
TEST(DoorsPlayer, ASwingingLeafNeverPushesThePlayerIntoTheWall) {
    DoorRoom room([](scenes::kit::Room& r) { r.wall(north).door(DoorKind::Inner, 6); });
    Object& door = room.find("TestRoom/Doorway/Door");
    // The door is hinged at x 4.9 and swings in towards -z: stand in its arc, close to the wall.
    room.standAt({6.2f, 0, 10.9f});
    const vec3 before = room.player->transform().position();
    DoorRoom::play(door, "HouseDoorOpen");
    room.seconds(1);
    EXPECT_LT(glm::distance(room.player->transform().position(), before), 0.1f);
    DoorRoom::play(door, "HouseDoorClose");
    room.seconds(1);
    EXPECT_LT(glm::distance(room.player->transform().position(), before), 0.1f);
    EXPECT_LT(room.player->transform().position().z, 12 - 0.5f);
    room.walk({0, 0, -1}, 40);
    EXPECT_LT(room.player->transform().position().z, 9);
    // Back out of the door's reach and in again: now it is shut and solid.
    room.walk({0, 0, -1}, 40);
    room.walk({0, 0, 1}, 120);
    EXPECT_LT(room.player->transform().position().z, 12);
}

TEST(DoorsPlayer, AnOpenDoorLeavesItsDoorwayClearAndAShutOneBlocksIt) {
    DoorRoom room([](scenes::kit::Room& r) { r.wall(north).door(DoorKind::Inner, 6); });
    Object& door = room.find("TestRoom/Doorway/Door");
    room.standAt({6, 0, 8});
    room.walk({0, 0, 1}, 60);
    EXPECT_LT(room.player->transform().position().z, 11.6f);  // against the leaf in the middle of the wall
    room.standAt({6, 0, 6});
    DoorRoom::play(door, "HouseDoorOpen");
    room.seconds(1);
    room.walk({0, 0, 1}, 120);
    EXPECT_GT(room.player->transform().position().z, 12.5f);
}

// A grate is no door to walk through: swinging open into him it shoves him aside, out of its way,
// never through the wall beside it nor into the bars.
TEST(DoorsPlayer, AGrateSwingingIntoThePlayerShovesHimAsideIntoTheRoom) {
    DoorRoom room([](scenes::kit::Room& r) { r.wall(north).grate(1, 6); });
    Object& grate = room.find("Grate1");
    for (const vec3 spot : {vec3(6.2f, 0, 10.9f), vec3(5.6f, 0, 11.2f), vec3(5.4f, 0, 10.6f)}) {
        SCOPED_TRACE(spot.x);
        room.standAt(spot);
        DoorRoom::play(grate, "GallerDoorOpen");
        room.seconds(2);
        const vec3 p = room.player->transform().position();
        EXPECT_GT(glm::distance(p, spot), 0.3f);  // it came round at him
        EXPECT_LT(p.z, 12 - 0.5f);                // still in the room
        EXPECT_GT(p.x, 0.5f);
        // Nowhere inside the open grate's bars.
        EXPECT_GT(glm::distance(grate.get<BoxCollider>()->closestPoint(p + vec3(0, 1, 0)), p + vec3(0, 1, 0)),
                  0.5f);
        DoorRoom::play(grate, "GallerDoorClose");
        room.seconds(2);
    }
}

// He hides in the locker and pulls its door to behind him; it shuts through him, and he can open it
// again from inside and walk out.
TEST(DoorsPlayer, ThePlayerShutInALockerCanOpenItAndWalkOut) {
    DoorRoom room([](scenes::kit::Room& r) { r.add(kdoors::locker(), against(north, 6)); });
    Object& door = room.find("Locker/Body/Hinge/Door");
    DoorRoom::play(door, "LockerDoorOpen");
    room.seconds(1);
    Object& hiding = room.find("Locker/LockerInside");
    room.world.destroy(*hiding.get<SafeTrigger>());  // this bare body has no hiding flags to raise
    const vec3 inside = hiding.transform().position();
    room.standAt(vec3(inside.x, 0, inside.z + 0.1f));
    DoorRoom::play(door, "LockerDoorClose");
    room.seconds(1.2f);
    EXPECT_EQ(door.tag(), "gardedoorclosed");
    EXPECT_LT(
        glm::distance(vec2(room.player->transform().position().x, room.player->transform().position().z),
                      vec2(inside.x, inside.z + 0.1f)),
        0.2f);
    DoorRoom::play(door, "LockerDoorOpen");
    room.seconds(1.2f);
    room.walk({0, 0, -1}, 60);
    EXPECT_LT(room.player->transform().position().z, inside.z - 1.5f);  // out in the room
}

TEST(DoorsPlayer, TheLeafStandsOpenAndShutAgainstABoxInItsWay) {
    // A moving leaf shoves loose things aside instead of stopping.
    DoorRoom room([](scenes::kit::Room& r) { r.wall(north).door(DoorKind::Inner, 6); });
    Object& box = room.world.create("Crate");
    box.transform().setPosition({5.6f, 0.4f, 10.4f});
    box.add<BoxCollider>(vec3(0.6f));
    box.add<RigidBody>(2);
    room.frames(10);
    Object& door = room.find("TestRoom/Doorway/Door");
    DoorRoom::play(door, "HouseDoorOpen");
    room.seconds(1.2f);
    EXPECT_EQ(door.tag(), "innerdooropen");
    EXPECT_GT(glm::distance(box.transform().position(), vec3(5.6f, 0.4f, 10.4f)), 0.2f);
}

TEST(DoorsElectric, OpensOnlyByItsClipAndLetsThePlayerThroughWhileOpen) {
    DoorRoom room([](scenes::kit::Room& r) {
        r.wall(north).door(DoorKind::Electric, 6);
        r.add(kdoors::powerSwitch(), against(south, 11));
        r.add(kdoors::frontDoorPowerLock(), against(south, 5.5f));
    });
    room.frames(2);
    Object& door = room.find("ElectricDoor");
    auto& watcher = *door.get<ElectricDoor>();
    DoorRoom::play(door, nl::doors::ElectricLockedClip);
    room.seconds(1);
    EXPECT_FALSE(watcher.Open);
    EXPECT_TRUE(room.find("ElectricDoorSeal").activeSelf());
    DoorRoom::play(door, "ElectricDoorOpen");
    room.frames(2);
    EXPECT_TRUE(watcher.Open);
    EXPECT_TRUE(watcher.isOpening);
    EXPECT_TRUE(door.get<NavObstacle>()->carve);
    EXPECT_FALSE(room.find("ElectricDoorSeal").activeSelf());
    room.seconds(2);
    EXPECT_FALSE(watcher.isOpening);
    EXPECT_FALSE(door.get<NavObstacle>()->carve);
    room.standAt({6, 0, 9});
    room.walk({0, 0, 1}, 60);
    EXPECT_GT(room.player->transform().position().z, 12.2f);  // through the doorway and out
}

TEST(DoorsNewDay, TheCageDoorIsShutAgain) {
    DoorRoom room([](scenes::kit::Room& r) { r.wall(east).door(DoorKind::Cage, 6); });
    Object& cage = room.find("BurDoor");
    DoorRoom::play(cage, "burdoorOpen");
    room.seconds(1.5f);
    ASSERT_LT(std::abs(cage.transform().localRotation().w), 0.9f);  // swung open
    room.controller->get<DoorControl>()->AllDoorClosed();
    room.seconds(1.5f);
    EXPECT_NEAR(std::abs(cage.transform().localRotation().w), 1.0f, 1e-3f);  // back to shut
}

TEST(DoorsRevolving, TheBookcaseGrindsExactlyWhileItTurns) {
    DoorRoom room([](scenes::kit::Room& r) { r.wall(north).door(DoorKind::Revolving, 6, 2.4f); });
    room.frames(2);
    Object& shelves = room.find("SnurrDoor");
    Object& grind = room.find("SnurrDoor/SnurrSound");
    EXPECT_FALSE(grind.activeSelf());
    DoorRoom::play(shelves, "snurrDoorAnim");
    room.frames(2);
    EXPECT_TRUE(grind.activeSelf());
    room.seconds(3.2f);
    EXPECT_FALSE(grind.activeSelf());
    const vec3 facing = shelves.transform().rotation() * vec3(0, 0, 1);
    EXPECT_LT(facing.z, -0.9f);  // turned half round: the other side of the shelves faces the room
}

}  // namespace nl::test
