// Trigger zones: entering, staying and leaving, for every way that a pair can part.

#include <functional>

#include "fixture.h"

namespace nl {
namespace {

using test::ball;
using test::box;
using test::Ears;
using test::steps;

/// A zone with ears, and a floating ball with ears resting inside it.
struct ZoneAndBall {
    // Declared first because the zone, the ball and their ears are built from it in the order
    // written.
    World w;
    Object& zone = box(w, "Zone", vec3(0), vec3(2), true);
    Ears& zoneEars = zone.add<Ears>();
    Object& thing = floating(ball(w, "Ball", vec3(0), 0.25f));
    Ears& thingEars = thing.add<Ears>();

    // Returns the object it was given, so that it can wrap ball() in a member's initialiser.
    static Object& floating(Object& o) {
        o.get<RigidBody>()->setUseGravity(false);
        return o;
    }
};

// The step that reports the entry reports no stay, so one step and then three more give exactly
// three stays. At 10 units/s the ball moves 0.2 a step and is clear of the zone once its centre
// passes 1 + 0.25, in the seventh step. Comparing the whole list shows that neither event is
// repeated.
TEST(PhysicsTriggers, ABodyEntersStaysAndLeaves) {
    ZoneAndBall s;
    steps(s.w, 1);
    EXPECT_EQ(s.zoneEars.heard, std::vector<std::string>{"enter Ball"});
    EXPECT_EQ(s.thingEars.heard, std::vector<std::string>{"enter Zone"});
    steps(s.w, 3);
    EXPECT_EQ(s.zoneEars.stays, 3);
    EXPECT_EQ(s.thingEars.stays, 3);
    s.thing.get<RigidBody>()->setVelocity(vec3(0, 0, 10));
    steps(s.w, 20);
    EXPECT_EQ(s.zoneEars.heard, (std::vector<std::string>{"enter Ball", "exit Ball"}));
    EXPECT_EQ(s.thingEars.heard, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

// Each listener overrides a single event, so an event must be delivered even to a component that
// takes none of the others.
TEST(PhysicsTriggers, EachEventReachesWhoeverTakesJustThatOne) {
    struct Entering : Component {
        int n = 0;
        void onTriggerEnter(Collider&) override { ++n; }
    };
    struct Staying : Component {
        int n = 0;
        void onTriggerStay(Collider&) override { ++n; }
    };
    struct Leaving : Component {
        int n = 0;
        void onTriggerExit(Collider&) override { ++n; }
    };
    ZoneAndBall s;
    auto& in = s.zone.add<Entering>();
    auto& stay = s.zone.add<Staying>();
    auto& out = s.thing.add<Leaving>();
    steps(s.w, 3);
    s.thing.get<RigidBody>()->setVelocity(vec3(0, 0, 10));
    steps(s.w, 20);
    EXPECT_EQ(in.n, 1);
    // Compared with the ears' count and not with a fixed number, since how many stays there are
    // depends on when the ball gets out.
    EXPECT_EQ(stay.n, s.zoneEars.stays);
    EXPECT_EQ(out.n, 1);
}

struct Parting {
    const char* how;
    // Does the parting itself; the test runs the steps before and after it.
    std::function<void(ZoneAndBall&)> part;
    bool thingHears;  // whether the side that went away is still there to hear it
};

class PhysicsTriggerParting : public ::testing::TestWithParam<Parting> {};

TEST_P(PhysicsTriggerParting, ThePairThatPartsHearsSoAtOnceOrAtTheNextStep) {
    ZoneAndBall s;
    steps(s.w, 2);
    GetParam().part(s);
    steps(s.w, 1);
    // Holds whether the exit was sent at the moment of parting or in the step after it. The exact
    // list also rules out a second exit when both could have sent one.
    EXPECT_EQ(s.zoneEars.heard, (std::vector<std::string>{"enter Ball", "exit Ball"})) << GetParam().how;
    if (GetParam().thingHears) {
        EXPECT_EQ(s.thingEars.heard.back(), "exit Zone") << GetParam().how;
    }
    steps(s.w, 3);
    EXPECT_EQ(s.zoneEars.heard.size(), 2u) << GetParam().how;  // and nothing more after
}

// In the last case the ball still lies in the zone, but without its body neither side can move,
// and that alone ends the pair. Where the flag is false, what the ball hears is simply not
// checked.
INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsTriggerParting,
    ::testing::Values(
        Parting{"teleported", [](ZoneAndBall& s) { s.thing.transform().setPosition(vec3(50, 0, 0)); }, true},
        Parting{"hidden", [](ZoneAndBall& s) { s.thing.setActive(false); }, false},
        Parting{"destroyed", [](ZoneAndBall& s) { s.w.destroy(s.thing); }, false},
        Parting{"collider off", [](ZoneAndBall& s) { s.thing.get<Collider>()->setEnabled(false); }, false},
        Parting{"body gone, so nothing moves", [](ZoneAndBall& s) { s.w.destroy(*s.thing.get<RigidBody>()); },
                true}));

TEST(PhysicsTriggers, ADestroyedZoneTellsTheLivingSideAtOnce) {
    ZoneAndBall s;
    steps(s.w, 2);
    s.w.destroy(s.zone);
    // No step is run after the destroy, so the exit must be sent from within it, while the zone's
    // name can still be read.
    EXPECT_EQ(s.thingEars.heard, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

// A zone, a crate and a second zone overlap, but none has a body or is marked as a mover. Overlap
// alone is not enough for an event, not even between two zones.
TEST(PhysicsTriggers, NothingIsHeardWhenNeitherSideCanMove) {
    World w;
    Object& zone = box(w, "Zone", vec3(0), vec3(2), true);
    auto& ears = zone.add<Ears>();
    box(w, "Crate", vec3(0), vec3(0.5f));
    box(w, "Zone2", vec3(0.5f, 0, 0), vec3(2), true);
    steps(w, 3);
    EXPECT_TRUE(ears.heard.empty());
}

TEST(PhysicsTriggers, AZoneCarriedByAMoverMeetsAnotherZone) {
    World w;
    Object& room = box(w, "Room", vec3(0), vec3(4), true);
    auto& roomEars = room.add<Ears>();
    Object& enemy = w.create("Enemy");
    enemy.transform().setPosition(vec3(10, 0, 0));
    Object& sense = box(w, "Sense", vec3(10, 0, 0), vec3(1), true);
    // The box was placed at x = 10 in the world before it got its parent. It has to keep that
    // place when it is attached, or it would end up 10 units from the enemy and miss the room.
    sense.setParent(&enemy);
    // The enemy has no collider of its own; marking it must cover the zone on its child.
    physics(w).setMover(enemy);
    steps(w, 1);
    enemy.transform().setPosition(vec3(0, 0, 0));
    steps(w, 1);
    EXPECT_EQ(roomEars.heard, std::vector<std::string>{"enter Sense"});
    // The sense still lies inside the room here. It leaves only because neither side counts as
    // moving any more.
    physics(w).setMover(enemy, false);
    steps(w, 1);
    EXPECT_EQ(roomEars.heard.back(), "exit Sense");
}

TEST(PhysicsTriggers, AZoneThatAppearsReportsWhatIsAlreadyInside) {
    World w;
    Object& b = ball(w, "Ball", vec3(0), 0.25f);
    b.get<RigidBody>()->setUseGravity(false);
    steps(w, 3);
    Object& zone = w.create("Zone");
    // Switched off before the collider is added, so the zone is never live until it is shown
    // below. By then the ball has been lying still for several steps, and the zone has to find it
    // without any movement to prompt the search.
    zone.setActive(false);
    zone.add<BoxCollider>(vec3(2)).setTrigger(true);
    auto& ears = zone.add<Ears>();
    steps(w, 2);
    EXPECT_TRUE(ears.heard.empty());
    zone.setActive(true);
    steps(w, 1);
    EXPECT_EQ(ears.heard, std::vector<std::string>{"enter Ball"});
}

/// A door at rest, its reach zone two wide about its hinge, long enough still to have stopped
/// looking afresh at what it touches. Its ears are on the door, which carries the zone.
struct StillDoor {
    World w;
    Object& door = hinge(w);
    Ears& ears = door.add<Ears>();

    // Static so that other fixtures can build the same door in their own world. The collider sits
    // on the child "Reach" while the body is on the door, so events have to go up to the door's
    // ears.
    static Object& hinge(World& w) {
        Object& o = w.create("Door");
        o.add<RigidBody>().setKinematic(true);
        w.create("Reach", &o).add<BoxCollider>(vec3(2)).setTrigger(true);
        return o;
    }
    // The object is named "Crate" like the other visitors, so the same lookup and the same
    // expected entries fit it too.
    static Object& drawer(World& w, vec3 at) {
        Object& o = box(w, "Crate", at, vec3(0.5f));
        o.add<RigidBody>().setKinematic(true);
        return o;
    }
};

// One way to meet: an optional preparation, what brings the crate into the zone, and what takes it
// out again.
struct Meeting {
    const char* how;
    std::function<void(StillDoor&)> before, bring, take;
};

class PhysicsStillZone : public ::testing::TestWithParam<Meeting> {};

TEST_P(PhysicsStillZone, HearsWhatComesAndGoesWhileItRests) {
    const Meeting& m = GetParam();
    StillDoor s;
    // An empty preparation is a std::function without a target, and calling one would throw.
    if (m.before) m.before(s);
    steps(s.w, 3);
    ASSERT_TRUE(s.ears.heard.empty()) << m.how;
    m.bring(s);
    // Four steps are one entry and three stays. The crate must be found in the very first of them,
    // or there would be fewer stays.
    steps(s.w, 4);
    EXPECT_EQ(s.ears.heard, std::vector<std::string>{"enter Crate"}) << m.how;
    EXPECT_EQ(s.ears.stays, 3) << m.how;
    m.take(s);
    steps(s.w, 2);
    EXPECT_EQ(s.ears.heard, (std::vector<std::string>{"enter Crate", "exit Crate"})) << m.how;
    // Still three: the step that reports the exit must not report a stay as well.
    EXPECT_EQ(s.ears.stays, 3) << m.how;
}

Object& crate(StillDoor& s) {
    // Looked up by name each time, so the cases need not share a pointer, and each of them puts
    // just one object called "Crate" in its world.
    return *s.w.find("Crate");
}

// Between them the cases change the pair from either side: a crate made, switched, moved, carried
// or destroyed, and the door itself moved. In the swing case the zone covers x from 1 to 3 with
// the door at 2, and so takes in the crate at 2.5 that was out of its reach before.
INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsStillZone,
    ::testing::Values(
        Meeting{"a crate set down inside, then switched off",
                {},
                [](StillDoor& s) { box(s.w, "Crate", vec3(0.5f, 0, 0), vec3(0.5f)); },
                [](StillDoor& s) { crate(s).get<Collider>()->setEnabled(false); }},
        Meeting{"a crate set down inside, then put on a layer the door does not meet",
                {},
                [](StillDoor& s) { box(s.w, "Crate", vec3(0.5f, 0, 0), vec3(0.5f)); },
                [](StillDoor& s) {
                    // The rule between the layers is set before the crate changes to layer 5. The
                    // door stays on layer 0, so the pair may no longer meet although it still
                    // overlaps.
                    physics(s.w).ignoreLayerCollision(5, 0);
                    crate(s).setLayer(5);
                }},
        Meeting{"a switched-off crate inside switched on, then destroyed",
                [](StillDoor& s) {
                    box(s.w, "Crate", vec3(0.5f, 0, 0), vec3(0.5f)).get<Collider>()->setEnabled(false);
                },
                [](StillDoor& s) { crate(s).get<Collider>()->setEnabled(true); },
                [](StillDoor& s) { s.w.destroy(crate(s)); }},
        Meeting{"a crate put inside from afar, and back",
                [](StillDoor& s) { box(s.w, "Crate", vec3(20, 0, 0), vec3(0.5f)); },
                [](StillDoor& s) { crate(s).transform().setPosition(vec3(0.5f, 0, 0)); },
                [](StillDoor& s) { crate(s).transform().setPosition(vec3(20, 0, 0)); }},
        Meeting{"the door swings onto a crate, and back",
                [](StillDoor& s) { box(s.w, "Crate", vec3(2.5f, 0, 0), vec3(0.5f)); },
                [](StillDoor& s) { s.door.transform().setPosition(vec3(2, 0, 0)); },
                [](StillDoor& s) { s.door.transform().setPosition(vec3(0)); }},
        Meeting{"a drawer slides in, and out", [](StillDoor& s) { StillDoor::drawer(s.w, vec3(4, 0, 0)); },
                [](StillDoor& s) { crate(s).transform().setPosition(vec3(0.5f, 0, 0)); },
                [](StillDoor& s) { crate(s).transform().setPosition(vec3(4, 0, 0)); }},
        Meeting{"a crate carried in and out by what it stands on",
                [](StillDoor& s) {
                    Object& tray = s.w.create("Tray");
                    tray.transform().setPosition(vec3(20, 0, 0));
                    // Only the tray's transform is changed later on, so the crate's collider has
                    // to notice a move that was made to its parent.
                    box(s.w, "Crate", vec3(20, 0, 0), vec3(0.5f)).setParent(&tray);
                },
                [](StillDoor& s) { s.w.find("Tray")->transform().setPosition(vec3(0.5f, 0, 0)); },
                [](StillDoor& s) { s.w.find("Tray")->transform().setPosition(vec3(20, 0, 0)); }},
        Meeting{"a crate put inside, then moved and destroyed before the next step",
                [](StillDoor& s) { box(s.w, "Crate", vec3(20, 0, 0), vec3(0.5f)); },
                [](StillDoor& s) { crate(s).transform().setPosition(vec3(0.5f, 0, 0)); },
                [](StillDoor& s) {
                    // Still inside the zone at x = 1, so this move alone would part nothing. The
                    // crate is then destroyed with its move not yet handled, and the zone must
                    // hear one exit, not none or two.
                    crate(s).transform().setPosition(vec3(1, 0, 0));
                    s.w.destroy(crate(s));
                }},
        Meeting{"a loose ball put in and taken out, as a respawn does",
                [](StillDoor& s) {
                    // Without gravity the ball stays where it is put and does not fall out of the
                    // zone between the steps.
                    ball(s.w, "Crate", vec3(20, 0, 0), 0.25f).get<RigidBody>()->setUseGravity(false);
                },
                [](StillDoor& s) { crate(s).transform().setPosition(vec3(0.5f, 0, 0)); },
                [](StillDoor& s) { crate(s).transform().setPosition(vec3(20, 0, 0)); }}));

TEST(PhysicsTriggers, AThingInAStillZoneStaysMetWhenItStopsMoving) {
    // The thing came in after the door had come to rest, so its own search found the zone; once it
    // no longer moves, only the zone can find it.
    struct Way {
        const char* how;
        std::function<Object&(World&)> make;
        std::function<void(World&, Object&)> stop;
    };
    // Both ways leave the thing in its place and take away only its ability to count as moving.
    // The door's kinematic body must then be enough to keep the pair alive.
    const Way ways[] = {
        {"a drawer loses its body", [](World& w) -> Object& { return StillDoor::drawer(w, vec3(5, 0, 0)); },
         [](World& w, Object& o) { w.destroy(*o.get<RigidBody>()); }},
        {"a walker is no longer a mover",
         [](World& w) -> Object& {
             Object& o = box(w, "Crate", vec3(5, 0, 0), vec3(0.5f));
             physics(w).setMover(o);
             return o;
         },
         [](World& w, Object& o) { physics(w).setMover(o, false); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        StillDoor s;
        Object& thing = way.make(s.w);
        steps(s.w, 3);
        thing.transform().setPosition(vec3(0.5f, 0, 0));
        steps(s.w, 1);
        way.stop(s.w, thing);
        steps(s.w, 3);
        // One entry and three stays mean that the pair was handed over from one side's search to
        // the other's without a false exit and a second entry.
        EXPECT_EQ(s.ears.heard, std::vector<std::string>{"enter Crate"});
        EXPECT_EQ(s.ears.stays, 3);
        // The zone now covers x from 4 to 6 and the thing stays at 0.5, so it is the door's own
        // move that must end the pair.
        s.door.transform().setPosition(vec3(5, 0, 0));
        steps(s.w, 1);
        EXPECT_EQ(s.ears.heard.back(), "exit Crate");
    }
}

/// A door set in a wall, its reach zone through the wall and over a cupboard's drawer beside it,
/// none of which moves by itself. Each side keeps ears.
struct DoorInAWall {
    // The zone reaches 1 unit each way from the door. It runs through the wall, and overlaps the
    // drawer, which starts at x = 0.95, by just 0.05, so both pairs already exist at the first
    // step.
    World w;
    Object& wall = box(w, "Wall", vec3(0, 0, 0), vec3(6, 3, 0.2f));
    Ears& wallEars = wall.add<Ears>();
    Object& drawer = made(box(w, "Drawer", vec3(1.2f, 0, 0.5f), vec3(0.5f)));
    Ears& drawerEars = drawer.add<Ears>();
    Object& door = StillDoor::hinge(w);
    Ears& doorEars = door.add<Ears>();

    static Object& made(Object& o) {
        o.add<RigidBody>().setKinematic(true);
        return o;
    }
    // One step takes in the door's new place, and the second runs with the door at rest again, so
    // both states are covered.
    void swing(float x) {
        door.transform().setPosition(vec3(x, 0, 0));
        steps(w, 2);
    }
};

TEST(PhysicsTriggers, ADoorHearsNothingOfWhatItIsBuiltInto) {
    DoorInAWall s;
    steps(s.w, 3);
    // It swings clear and back, and stays open a while against nothing.
    s.swing(0.5f);
    s.swing(0);
    EXPECT_TRUE(s.doorEars.heard.empty());
    EXPECT_EQ(s.doorEars.stays, 0);
    EXPECT_TRUE(s.wallEars.heard.empty());
    EXPECT_TRUE(s.drawerEars.heard.empty());

    // What comes later is heard as ever: a crate set down in its reach, the door swung onto a
    // crate, and the drawer once it is loose and can fall out by itself.
    box(s.w, "Crate", vec3(-0.6f, 0, 0.6f), vec3(0.3f));
    steps(s.w, 1);
    box(s.w, "Chair", vec3(3.5f, 0, -0.6f), vec3(0.3f));
    // At x = 3 the zone covers 2 to 4: it loses the crate, gains the chair, and leaves the drawer
    // altogether. Coming back over the drawer in the next swing must still give no entry for it.
    s.swing(3);
    s.swing(0);
    // Gravity is turned off before the body is made loose, so that the drawer stays in the zone
    // for the step that follows.
    s.drawer.get<RigidBody>()->setUseGravity(false);
    s.drawer.get<RigidBody>()->setKinematic(false);
    steps(s.w, 1);
    // The order counts too: in both swings the crate's event comes before the chair's, though it
    // is an exit the first time and an entry the second. The drawer comes last, heard only once it
    // is no longer kinematic.
    EXPECT_EQ(s.doorEars.heard, (std::vector<std::string>{"enter Crate", "exit Crate", "enter Chair",
                                                          "enter Crate", "exit Chair", "enter Drawer"}));
    // The drawer hears the name of the object that holds the collider, "Reach", and not that of
    // the door above it.
    EXPECT_EQ(s.drawerEars.heard, std::vector<std::string>{"enter Reach"});
    EXPECT_TRUE(s.wallEars.heard.empty());
}

TEST(PhysicsTriggers, ADoorBuiltIntoAWallStillMeetsWhatWalksOrRolls) {
    struct Way {
        const char* how;
        std::function<Object&(World&)> make;
    };
    const Way ways[] = {
        {"a walker",
         [](World& w) -> Object& {
             Object& o = w.create("Walker");
             // The object is placed at y = -1 because the capsule stands on its position: with a
             // height of 2 it then covers y from -1 to 1, the same as the door's zone.
             o.transform().setPosition(vec3(-0.5f, -1, 3));
             o.add<CharacterController>(0.3f, 2.0f, vec3(0, 1, 0));
             return o;
         }},
        {"an enemy's sense",
         [](World& w) -> Object& {
             Object& o = box(w, "Walker", vec3(-0.5f, 0, 3), vec3(0.4f), true);
             // The sense is a trigger without a body. Being marked as a mover is what sets it
             // apart from the wall and the drawer, which the door ignores.
             physics(w).setMover(o);
             return o;
         }},
        {"a ball",
         [](World& w) -> Object& {
             return ZoneAndBall::floating(ball(w, "Walker", vec3(-0.5f, 0, 3), 0.2f));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        DoorInAWall s;
        Object& walker = way.make(s.w);
        steps(s.w, 3);
        // It comes up to the shut door, which then swings away from it and back onto it.
        walker.transform().setPosition(walker.transform().position() - vec3(0, 0, 2.4f));
        steps(s.w, 2);
        EXPECT_EQ(s.doorEars.heard, std::vector<std::string>{"enter Walker"});
        s.swing(3);
        s.swing(0);
        EXPECT_EQ(s.doorEars.heard,
                  (std::vector<std::string>{"enter Walker", "exit Walker", "enter Walker"}));
        EXPECT_TRUE(s.wallEars.heard.empty());
    }
}

// The zone covers heights from 1.6 to 2, and the standing capsule reaches up to 2. With its centre
// at -0.5 the capsule covers -1.5 to 0.5 and is out of the zone, though the object's transform
// never changed. Watching transforms alone would miss this.
TEST(PhysicsTriggers, AShapeMovedWithinItsStillObjectIsMetWhereItIsNow) {
    // A walker standing under a low zone ducks: its capsule drops, its object stays where it is.
    World w;
    Object& low = box(w, "Low", vec3(0, 1.8f, 0), vec3(2, 0.4f, 2), true);
    auto& ears = low.add<Ears>();
    Object& walker = w.create("Walker");
    auto& capsule = walker.add<CharacterController>(0.3f, 2.0f, vec3(0, 1, 0));
    steps(w, 3);
    EXPECT_EQ(ears.heard, std::vector<std::string>{"enter Walker"});
    capsule.setCenter(vec3(0, -0.5f, 0));
    steps(w, 1);
    EXPECT_EQ(ears.heard, (std::vector<std::string>{"enter Walker", "exit Walker"}));
}

// The zone lies between z = 4.9 and 5.1, and the dart goes from 4 to 8 in a single step, so it is
// never inside at the end of one. The entry has to come from the path it swept, and the exit must
// follow.
TEST(PhysicsTriggers, AQuickBodyCrossingAZoneWithinOneStepIsSeen) {
    World w;
    Object& zone = box(w, "Zone", vec3(0, 0, 5), vec3(2, 2, 0.2f), true);
    auto& ears = zone.add<Ears>();
    Object& dart = ball(w, "Dart", vec3(0), 0.05f, 0.1f);
    dart.get<RigidBody>()->setUseGravity(false);
    dart.get<RigidBody>()->setVelocity(vec3(0, 0, 200));  // 4 units a step
    steps(w, 5);
    // Five steps of 4 units bring the dart to 20, so the zone must have let it through without
    // stopping it.
    EXPECT_GT(dart.transform().position().z, 10.0f);
    EXPECT_EQ(ears.heard, (std::vector<std::string>{"enter Dart", "exit Dart"}));
}

TEST(PhysicsTriggers, EventsReachDisabledComponentsAndTheBodyOfAChildCollider) {
    World w;
    box(w, "Zone", vec3(0), vec3(2), true);
    Object& body = w.create("Body");
    body.add<RigidBody>().setUseGravity(false);
    auto& bodyEars = body.add<Ears>();
    // A disabled listener still gets its trigger events, so switching a component off does not
    // make it lose an entry or an exit.
    bodyEars.setEnabled(false);
    Object& hand = w.create("Hand", &body);
    hand.add<SphereCollider>(0.2f);
    auto& handEars = hand.add<Ears>();
    steps(w, 1);
    // Both lists hold the event exactly once: it goes to the object with the collider and also to
    // the one with the body.
    EXPECT_EQ(handEars.heard, std::vector<std::string>{"enter Zone"});
    EXPECT_EQ(bodyEars.heard, std::vector<std::string>{"enter Zone"});
}

TEST(PhysicsTriggers, LayersThatDoNotMeetHearNothing) {
    World w;
    Object& zone = box(w, "Zone", vec3(0), vec3(2), true);
    zone.setLayer(5);
    auto& ears = zone.add<Ears>();
    Object& b = ball(w, "Ball", vec3(0), 0.25f);
    b.get<RigidBody>()->setUseGravity(false);
    // Set before the first step, so the pair never forms. The ball lies right inside the zone and
    // has a body, so without this rule it would be heard at once.
    physics(w).ignoreLayerCollision(5, 0);
    steps(w, 2);
    EXPECT_TRUE(ears.heard.empty());
}

}  // namespace
}  // namespace nl
