// The house's devices worked by hand in the quiet house: what moves once, what calls the cast, what
// a tool breaks, and the ride down the rubbish chute.

#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "enemies/coffee_check.h"
#include "enemies/noise/hearing_control.h"
#include "house/breakable_motion.h"
#include "house/cctv_system.h"
#include "house/electric_system.h"
#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/hub/house_devices.h"
#include "player/interact_inventory.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/actors/hub.h"
#include "scenes/scenes.h"
#include "shared/cast.h"
#include "shared/devices.h"
#include "shared/names.h"
#include "shared/places.h"

namespace nl::rig {
namespace {

bool ok(const std::string& answer) {
    return answer.rfind(R"({"ok":true)", 0) == 0;
}
bool has(const std::string& answer, const std::string& part) {
    return answer.find(part) != std::string::npos;
}

struct House {
    Rig rig{{}, scenes::registerScenes};
    InteractInventory* hub = nullptr;
    HouseDevices* d = nullptr;

    explicit House(bool cctv = false) {
        if (cctv) rig.run("pref CCTV 1");
        rigtest::loadQuietHouse(rig);
        Object& controller = *rig.world().find(names::GameController);
        hub = controller.get<InteractInventory>();
        d = controller.get<HouseDevices>();
        rig.run("wait 1");
    }
    std::string put(vec3 p) { return rig.run(fmt::format("put Player {} {} {}", p.x, p.y, p.z)); }
    std::string use(const std::string& what) { return rig.run("use " + what); }
    std::string sounds() { return rig.run("events"); }
    bool shown(const char* what) { return has(rig.run(fmt::format("show {}", what)), R"("active":true)"); }
    void hold(const char* kind) {
        rig.run(fmt::format("give {}", kind));
        rig.run("wait 3.5");  // until the pick-up's words have gone
    }
};

// Each moves once, by its clip, with its sound, and the chain forgets it; what it hid has a place.
TEST(Devices, TheOneTimePropsMoveOnceAndUncoverTheirPlaces) {
    struct Prop {
        const char* use;
        vec3 from;
        const char* clip;
        const char* sound;
        const char* after;  // what it is called by once moved
        const char* place;
    };
    const Prop props[] = {
        {cast::breaks::Toilet,
         {-10.75f, 6.8f, -1.6f},
         devices::ToiletSeatClip,
         "toilet_seat",
         "Bathroom/Toilet",
         nullptr},
        {"LooseSlab",
         {-4, 0.8f, 27},
         devices::SlabClip,
         "slab_grind",
         "Yard/LooseSlabRest/LooseSlab",
         places::UnderSlab},
        {devices::Mattress,
         {-19.5f, 6.8f, -12.5f},
         devices::MattressClip,
         "mattress_flop",
         devices::MattressMoved,
         places::UnderMattress},
    };
    House h;
    for (const Prop& p : props) {
        SCOPED_TRACE(p.use);
        h.put(p.from);
        h.sounds();
        const std::string used = h.use(p.use);
        ASSERT_TRUE(ok(used)) << used;
        EXPECT_TRUE(has(h.rig.run(fmt::format("show {}", p.after)), p.clip));
        EXPECT_TRUE(has(h.sounds(), p.sound));
        h.rig.run("wait 2");
        EXPECT_TRUE(has(h.use(p.after), "the hand is not offered")) << "once only";
        if (p.place) {
            EXPECT_NE(h.rig.world().findAny(p.place), nullptr);
        }
    }
    EXPECT_EQ(h.rig.world().findAny(devices::Mattress), nullptr) << "known by its new name";
}

std::vector<HearingControl*> noises(World& w) {
    return w.componentsOf<HearingControl>();
}

// Opening the collar is quiet; shutting it calls Morva, Bob and Buck to the pole, and the old noises
// that were calling them elsewhere go.
TEST(Devices, TheShamePoleCallsOnlyWhenItIsShutAndReplacesEveryOtherNoise) {
    House h;
    World& w = h.rig.world();
    h.put({9, 0.8f, 31.5f});
    ASSERT_TRUE(ok(h.use("ShamePole")));
    EXPECT_TRUE(h.d->PoleOpen);
    h.rig.run("wait 1");
    EXPECT_TRUE(noises(w).empty()) << "opening makes no noise";
    EXPECT_TRUE(has(h.sounds(), "pole_open"));

    // Two of Buck's noises calling elsewhere, as the cellar's bell leaves them: one live, one
    // superseded.
    HearingControl* older = noise::placeOnly(w, *h.d->EnemyHearing, vec3(0, 0, -10), quat(1, 0, 0, 0));
    older->bobHear = false;
    h.rig.run("wait 0.1");
    older->supersede();
    noise::placeOnly(w, *h.d->EnemyHearing, vec3(0, 0, -12), quat(1, 0, 0, 0))->bobHear = false;
    h.rig.run("wait 0.1");
    ASSERT_EQ(noises(w).size(), 2u);

    ASSERT_TRUE(ok(h.use("ShamePole")));
    EXPECT_FALSE(h.d->PoleOpen);
    EXPECT_TRUE(has(h.sounds(), "pole_close"));
    h.rig.run("wait 0.1");
    const auto left = noises(w);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_LT(glm::distance(left[0]->object().transform().position(), h.d->PolePos->transform().position()),
              0.01f);
    EXPECT_TRUE(left[0]->morvaHear && left[0]->bobHear && left[0]->buckHear);
    EXPECT_FALSE(left[0]->grandpaHear);
}

// Three blows and the bricks hold, each time said two seconds after; the fourth brings them down in
// a cloud of dust for ten seconds, the word that they hold goes with them, and the tunnel is open.
TEST(Devices, TheBrickWallFallsAtTheFourthBlowAndOnlyToATool) {
    House h;
    // The brothers' own mesh, from the cellar side of the wall to the foot of the tunnel's steps.
    Navigation& theirs = navigation(h.rig.world());
    const vec3 cellarSide{22, -6, 17.3f}, tunnelFoot{22, -10, 27};
    auto theyGetThrough = [&] {
        const std::vector<vec3> path = theirs.findPath(cellarSide, tunnelFoot);
        return !path.empty() && glm::distance(path.back(), tunnelFoot) < 1.0f;
    };
    EXPECT_FALSE(theyGetThrough()) << "the standing wall is a wall to them";
    h.put({22, -5.2f, 17.3f});
    ASSERT_TRUE(ok(h.use(names::BrickWall)));
    EXPECT_TRUE(h.shown("NeedSomethingToBreak"));
    EXPECT_EQ(h.d->BrickCounter, 0);

    h.hold("Hammer");
    // A blow it withstands still shows: more of its bricks stand askew after each.
    auto given = [&] {
        return std::count_if(h.d->AllBrickWalls.begin(), h.d->AllBrickWalls.end(),
                             [](const Ref<Object>& b) { return b->transform().localPosition().z > 0.01f; });
    };
    for (int blow = 1; blow <= 3; ++blow) {
        SCOPED_TRACE(blow);
        const auto before = given();
        ASSERT_TRUE(ok(h.use(names::BrickWall)));
        EXPECT_GT(given(), before);
        EXPECT_TRUE(has(h.sounds(), "brick_hit"));
        h.rig.run("wait 1.8");
        EXPECT_FALSE(h.shown("StrongBrick"));
        h.rig.run("wait 0.4");
        EXPECT_TRUE(h.shown("StrongBrick"));
        EXPECT_TRUE(h.shown(names::BrickWall));
        if (blow < 3) h.rig.run("wait 3.5");
    }
    // The third blow's word is still up when the fourth comes; the wall's fall takes it away.
    const vec3 brick = h.d->AllBrickWalls.back()->transform().position();
    ASSERT_TRUE(ok(h.use(names::BrickWall)));
    EXPECT_EQ(h.d->BrickCounter, 4);
    EXPECT_FALSE(h.shown("StrongBrick")) << "not said to hold as it falls";
    EXPECT_FALSE(h.shown(names::BrickWall));
    EXPECT_TRUE(h.shown(devices::BrickDust));
    for (const Ref<Object>& b : h.d->AllBrickWalls) EXPECT_FALSE(b->get<RigidBody>()->isKinematic());
    h.rig.run("wait 9.5");
    EXPECT_TRUE(h.shown(devices::BrickDust));
    h.rig.run("wait 1");
    EXPECT_FALSE(h.shown(devices::BrickDust));
    EXPECT_FALSE(h.shown("StrongBrick")) << "the wall that fell is not said to hold";
    EXPECT_GT(glm::distance(h.d->AllBrickWalls.back()->transform().position(), brick), 0.5f);
    const std::string through = h.rig.run("walk Tunnel");
    EXPECT_TRUE(ok(through)) << through;
    EXPECT_TRUE(theyGetThrough()) << "their mesh has learnt the new way";
}

// Down the chute: no overlay and no hand on the way, and at the foot he has it all back, with the
// sound of what he holds coming out.
TEST(Devices, TheChuteRideHidesTheOverlayAndEndsInTheRubbishRoom) {
    House h;
    h.hold("Crowbar");
    h.put({14.8f, 12.8f, 16.9f});
    ASSERT_TRUE(ok(h.use("ChuteHatch")));
    h.rig.run("wait 1.2");
    h.put({13.0f, 12.8f, 18.8f});
    h.rig.run("wait 0.5");
    ASSERT_TRUE(ok(h.rig.run(fmt::format("face {}", devices::ChuteMouth))));
    h.sounds();
    ASSERT_TRUE(ok(h.rig.run("tap PlayerHand")));
    h.rig.run("wait 1");
    EXPECT_TRUE(h.hub->CantInteract);
    EXPECT_FALSE(h.shown("AllUIs"));
    EXPECT_FALSE(h.shown(names::Player));
    EXPECT_TRUE(h.shown(devices::ChuteRide));
    EXPECT_TRUE(has(h.sounds(), "chute_ride"));
    h.rig.run("wait 3");
    EXPECT_FALSE(h.hub->CantInteract);
    EXPECT_TRUE(h.shown("AllUIs"));
    EXPECT_FALSE(h.shown(devices::ChuteRide));
    EXPECT_TRUE(has(h.sounds(), "item_PickUpCrowbar"));
    const vec3 feet = h.rig.world().find(names::Player)->transform().position();
    EXPECT_LT(glm::distance(feet, h.d->PlayerSpawnPos->transform().position()), 2.0f);
}

// Until the pump's handle is in, the crate holds and says what it waits for, even to a crowbar;
// then only a tool splits it. What lies in it is neither seen nor taken through its sides until
// then, from low or high.
TEST(Devices, TheCrateBreaksOnlyWithThePumpHandleInAndATool) {
    House h;
    World& w = h.rig.world();
    const vec3 inside = w.findAny(places::BreakableBox)->transform().position();
    Object& key = scenes::placeItem(w, ItemKind::GreenKey, inside + vec3(0, 0.05f, 0));
    key.setName("KeyInTheCrate");
    h.rig.run("wait 1");
    for (const vec2 side : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1), vec2(0.7f, -0.7f)})
        for (const float eye : {0.9f, 1.4f, 2.1f}) {
            const vec3 from = inside + vec3(side.x * 1.7f, eye, side.y * 1.7f);
            const vec3 to = key.transform().position();
            const auto hit = physics(w).raycast(from, glm::normalize(to - from), 5, h.hub->layerMask);
            EXPECT_TRUE(!hit || &hit->object() != &key)
                << "the key is seen from " << from.x << " " << from.y << " " << from.z;
        }
    h.put({10.2f, 18.8f, 15.2f});
    h.hub->PumpInPlace->setActive(true);
    ASSERT_TRUE(ok(h.use(devices::BreakableBox)));
    EXPECT_TRUE(h.shown("BreakableBox"));
    h.hub->PumpInPlace->setActive(false);
    h.hold("Crowbar");
    ASSERT_TRUE(ok(h.use(devices::BreakableBox)));
    EXPECT_TRUE(h.shown("CrateWaitsForPump"));
    EXPECT_NE(h.rig.world().findAny(devices::BreakableBox), nullptr) << "it holds without the pump's handle";
    h.rig.run("wait 3.5");
    h.hub->PumpInPlace->setActive(true);
    ASSERT_TRUE(ok(h.use(devices::BreakableBox)));
    h.rig.run("wait 0.5");
    EXPECT_EQ(h.rig.world().findAny(devices::BreakableBox), nullptr);
    EXPECT_NE(h.rig.world().findAny(std::string(devices::BrokenBox) + "(Clone)"), nullptr);
    EXPECT_TRUE(has(h.sounds(), "box_break"));
    EXPECT_NE(h.rig.world().findAny(places::BreakableBox), nullptr);
    const std::string taken = h.use("KeyInTheCrate");
    ASSERT_TRUE(ok(taken)) << taken;
    EXPECT_TRUE(has(h.rig.run("show Place3"), "GreenKey"));
}

// The small ones: the coffee, the keyboard, the radio and a sensor.
TEST(Devices, TheCupTheKeyboardTheRadioAndASensorAnswerTheRightHand) {
    House h(true);
    World& w = h.rig.world();
    h.put({-19.9f, 0.8f, 5.3f});
    ASSERT_TRUE(ok(h.use(cast::breaks::CoffeeCup)));
    EXPECT_TRUE(h.shown("CupsOfCoffee"));
    EXPECT_FALSE(h.d->CoffeeScript->Poisoned);
    h.hold("RatPoison");
    ASSERT_TRUE(ok(h.use(cast::breaks::CoffeeCup)));
    EXPECT_TRUE(h.d->CoffeeScript->Poisoned);
    EXPECT_TRUE(has(h.rig.run("show Place3"), "RatPoison")) << "the poison stays in the hand";
    h.rig.run("wait 0.1");
    EXPECT_EQ(h.d->CoffeeScript->Coffee->color, CoffeeCheck::kPoisoned);
    EXPECT_TRUE(has(h.use(cast::breaks::CoffeeCup), "the hand is not offered"));

    h.put({-8.6f, 12.8f, -16.2f});
    ASSERT_TRUE(h.d->cctv->CCTVOn);
    ASSERT_TRUE(ok(h.use(devices::Keyboard)));
    EXPECT_TRUE(h.d->cctv->CCTVOpened);
    auto* power = w.find(names::GameController)->get<ElectricSystem>();
    power->StartElectric();
    h.sounds();
    ASSERT_TRUE(ok(h.use(devices::Keyboard)));
    EXPECT_TRUE(has(h.sounds(), "keyboard_keys"));
    EXPECT_TRUE(h.d->cctv->CCTVOpened) << "nothing changes in a cut";
    power->ElectricReset();

    h.put({-19.2f, 0.8f, -8});
    ASSERT_TRUE(ok(h.use("Radio")));
    EXPECT_TRUE(h.d->RadioSound->isPlaying());
    EXPECT_TRUE(has(h.use("Radio"), "the hand is not offered")) << "not while it plays";

    // A sensor's unit by the parlour's door, met with the poison still in the hand, then a hammer.
    Object& unit = w.create("SensorUnit");
    unit.transform().setPosition(vec3(-18.2f, 2.2f, -9.5f));
    unit.add<BoxCollider>(vec3(0.4f));
    auto& sensor = unit.add<BreakableMotion>();
    sensor.NormalSen = &w.create("Whole", &unit);
    sensor.BrokeSen = &w.create("Smashed", &unit);
    sensor.BrokeSen->setActive(false);
    h.rig.run("wait 3.5");
    ASSERT_TRUE(ok(h.use("SensorUnit")));
    EXPECT_FALSE(sensor.broken());
    for (const Ref<Object>& hint : h.hub->Hints) EXPECT_FALSE(hint && hint->activeSelf()) << hint->name();
    h.hold("Hammer");
    ASSERT_TRUE(ok(h.use("SensorUnit")));
    EXPECT_TRUE(sensor.broken());
    EXPECT_TRUE(sensor.BrokeSen->activeSelf());
    EXPECT_FALSE(sensor.NormalSen->activeSelf());
    EXPECT_FALSE(unit.get<BoxCollider>()->enabled());
}

}  // namespace
}  // namespace nl::rig
