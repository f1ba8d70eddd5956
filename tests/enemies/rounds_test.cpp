// Both brothers left to their rounds for a long while, on several seeds, with the door between the
// rooms shut on them now and then: they keep to the floor and the rooms, never walk through the door
// while it is shut, and keep getting from one waypoint to the next.
#include "brain_house.h"

namespace nl::test {

TEST(EnemyRounds, TheBrothersKeepToTheFloorAndTheDoorsAndNeverJam) {
    constexpr float kMinutes = 5;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        BrainHouse house(Difficulty::Normal, seed);
        house.standPlayerAt(vec3(6, 0, -40));  // out of the house, where nobody meets him
        house.frames(1);
        Object& door = house.door();
        const auto& inner = doors::model(doors::Kind::Inner);
        EnemyBrain* brothers[2] = {house.bob, house.buck};
        int arrivals[2] = {0, 0};
        bool waiting[2] = {false, false};
        vec3 was[2] = {house.bob->transform().position(), house.buck->transform().position()};
        const int steps = static_cast<int>(kMinutes * 60 / 0.02f);
        for (int step = 0; step < steps; ++step) {
            // Every twenty seconds someone shuts the door again.
            if (step % 1000 == 0 && door.compareTag(inner.openTag))
                door.get<Animation>()->play(inner.closeClip);
            const bool shut = door.compareTag(inner.closedTag);
            house.frames(1);
            for (int b = 0; b < 2; ++b) {
                const vec3 p = brothers[b]->transform().position();
                ASSERT_NEAR(p.y, 0, 0.3f) << "step " << step;
                ASSERT_TRUE(p.x > 0 && p.x < 12 && p.z > 0 && p.z < 24) << "step " << step;
                if (shut) {
                    ASSERT_EQ(was[b].z < 12, p.z < 12) << "through the shut door at step " << step;
                }
                was[b] = p;
                if (brothers[b]->waypointStop && !waiting[b]) ++arrivals[b];
                waiting[b] = brothers[b]->waypointStop;
            }
        }
        // A waypoint every half minute or so, breaks and door waits included.
        for (int b = 0; b < 2; ++b) {
            EXPECT_GE(arrivals[b], kMinutes * 60 / 40) << cast::name(brothers[b]->values.who);
        }
    }
}

}  // namespace nl::test
