#include <gtest/gtest.h>

#include "enemies/brain_house.h"
#include "gameflow/new_day_trigger.h"

namespace nl {
namespace {

/// The brothers asleep in the south room, with a wake zone across the north room's far end; the
/// player starts in the north room, outside it.
struct Asleep : test::BrainHouse {
    static constexpr vec3 kZone{6, 1, 22};
    Object* zone = nullptr;
    NewDayTrigger* wake = nullptr;
    Component* spider = nullptr;

    Asleep() {
        zone = &world.create("NewDayTrigger");
        zone->transform().setPosition(kZone);
        zone->add<BoxCollider>(vec3(4, 2, 1)).setTrigger(true);
        wake = &zone->add<NewDayTrigger>();
        wake->Bob = bob->object();
        wake->Buck = buck->object();
        // The spider is not in this house: her brain is a stand-in that only knows whether it is on.
        spider = &world.create("MomSpider").add<Component>();
        spider->setEnabled(false);
        wake->MomSpider = spider;
        for (EnemyBrain* b : {static_cast<EnemyBrain*>(bob), static_cast<EnemyBrain*>(buck)}) {
            b->setEnabled(false);
            b->navComponent->setEnabled(false);
            b->hearObject = true;  // something fell while he slept
        }
        standPlayerAt(vec3(6, 0, 17));
        seconds(0.5f);
    }

    bool awake(EnemyBrain& b) const { return b.enabled() && b.navComponent->enabled(); }
};

TEST(WakeZone, TheBrothersSleepUntilThePlayerFirstStepsInAndThenWakeHavingHeardNothing) {
    Asleep house;
    const vec3 bobAt = house.bob->transform().position();
    house.seconds(3);
    EXPECT_FALSE(house.awake(*house.bob));
    EXPECT_FALSE(house.awake(*house.buck));
    EXPECT_FALSE(house.spider->enabled());
    EXPECT_LT(glm::distance(house.bob->transform().position(), bobAt), 0.01f) << "he walked in his sleep";

    house.standPlayerAt(Asleep::kZone - vec3(0, 1, 0));
    house.seconds(0.1f);
    EXPECT_TRUE(house.wake->HasTouchPlayer);
    for (EnemyBrain* b : {static_cast<EnemyBrain*>(house.bob), static_cast<EnemyBrain*>(house.buck)}) {
        EXPECT_TRUE(house.awake(*b)) << b->object().name();
        EXPECT_FALSE(b->hearObject) << b->object().name() << " still goes to what he heard asleep";
    }
    EXPECT_TRUE(house.spider->enabled());
}

TEST(WakeZone, ActsOnceInANight) {
    Asleep house;
    house.standPlayerAt(Asleep::kZone - vec3(0, 1, 0));
    house.seconds(0.1f);
    ASSERT_TRUE(house.awake(*house.bob));

    // Put to sleep again (as a day reset does), he is not woken by the zone a second time.
    house.bob->setEnabled(false);
    house.bob->navComponent->setEnabled(false);
    house.standPlayerAt(vec3(6, 0, 17));
    house.seconds(0.3f);
    house.standPlayerAt(Asleep::kZone - vec3(0, 1, 0));
    house.seconds(0.3f);
    EXPECT_FALSE(house.awake(*house.bob));
}

TEST(WakeZone, OnlyThePlayerWakesTheHouse) {
    Asleep house;
    // Buck's body walks like anyone, but he is not the player: send him through the zone awake.
    house.buck->setEnabled(true);
    house.buck->navComponent->setEnabled(true);
    house.buck->navComponent->warp(Asleep::kZone - vec3(0, 1, 0));
    house.seconds(0.3f);
    EXPECT_FALSE(house.wake->HasTouchPlayer);
    EXPECT_FALSE(house.awake(*house.bob));
}

}  // namespace
}  // namespace nl
