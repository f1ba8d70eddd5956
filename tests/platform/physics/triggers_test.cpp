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
    World w;
    Object& zone = box(w, "Zone", vec3(0), vec3(2), true);
    Ears& zoneEars = zone.add<Ears>();
    Object& thing = floating(ball(w, "Ball", vec3(0), 0.25f));
    Ears& thingEars = thing.add<Ears>();

    static Object& floating(Object& o) {
        o.get<RigidBody>()->setUseGravity(false);
        return o;
    }
};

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

struct Parting {
    const char* how;
    std::function<void(ZoneAndBall&)> part;
    bool thingHears;  // whether the side that went away is still there to hear it
};

class PhysicsTriggerParting : public ::testing::TestWithParam<Parting> {};

TEST_P(PhysicsTriggerParting, ThePairThatPartsHearsSoAtOnceOrAtTheNextStep) {
    ZoneAndBall s;
    steps(s.w, 2);
    GetParam().part(s);
    steps(s.w, 1);
    EXPECT_EQ(s.zoneEars.heard, (std::vector<std::string>{"enter Ball", "exit Ball"})) << GetParam().how;
    if (GetParam().thingHears) {
        EXPECT_EQ(s.thingEars.heard.back(), "exit Zone") << GetParam().how;
    }
    steps(s.w, 3);
    EXPECT_EQ(s.zoneEars.heard.size(), 2u) << GetParam().how;  // and nothing more after
}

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
    EXPECT_EQ(s.thingEars.heard, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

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
    sense.setParent(&enemy);
    physics(w).setMover(enemy);
    steps(w, 1);
    enemy.transform().setPosition(vec3(0, 0, 0));
    steps(w, 1);
    EXPECT_EQ(roomEars.heard, std::vector<std::string>{"enter Sense"});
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
    zone.setActive(false);
    zone.add<BoxCollider>(vec3(2)).setTrigger(true);
    auto& ears = zone.add<Ears>();
    steps(w, 2);
    EXPECT_TRUE(ears.heard.empty());
    zone.setActive(true);
    steps(w, 1);
    EXPECT_EQ(ears.heard, std::vector<std::string>{"enter Ball"});
}

TEST(PhysicsTriggers, AQuickBodyCrossingAZoneWithinOneStepIsSeen) {
    World w;
    Object& zone = box(w, "Zone", vec3(0, 0, 5), vec3(2, 2, 0.2f), true);
    auto& ears = zone.add<Ears>();
    Object& dart = ball(w, "Dart", vec3(0), 0.05f, 0.1f);
    dart.get<RigidBody>()->setUseGravity(false);
    dart.get<RigidBody>()->setVelocity(vec3(0, 0, 200));  // 4 units a step
    steps(w, 5);
    EXPECT_GT(dart.transform().position().z, 10.0f);
    EXPECT_EQ(ears.heard, (std::vector<std::string>{"enter Dart", "exit Dart"}));
}

TEST(PhysicsTriggers, EventsReachDisabledComponentsAndTheBodyOfAChildCollider) {
    World w;
    box(w, "Zone", vec3(0), vec3(2), true);
    Object& body = w.create("Body");
    body.add<RigidBody>().setUseGravity(false);
    auto& bodyEars = body.add<Ears>();
    bodyEars.setEnabled(false);
    Object& hand = w.create("Hand", &body);
    hand.add<SphereCollider>(0.2f);
    auto& handEars = hand.add<Ears>();
    steps(w, 1);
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
    physics(w).ignoreLayerCollision(5, 0);
    steps(w, 2);
    EXPECT_TRUE(ears.heard.empty());
}

}  // namespace
}  // namespace nl
