#include <gtest/gtest.h>

#include <set>
#include <string>

#include "death_fixture.h"

namespace nl::test {
namespace {

using Request = bool PlayerDead::*;

struct DeathCase {
    const char* name;
    Request request;
    /// From the request to the day reset, seconds.
    float toReset;
    /// The life line on Normal from a full bar once the body is down.
    float lifeAfter;
    std::size_t bodies;
};

// Each death freezes the player at once, hurts him once, leaves his body (the spider keeps hers) and
// hands over to the day reset at its own time.
TEST(Deaths, EachRunsItsTimelineToTheDayReset) {
    const DeathCase cases[] = {
        {"Bob", &PlayerDead::BobKilledPlayer, 6.5f, 0.75f, 1},
        {"Buck", &PlayerDead::BuckKilledPlayer, 6.6f, 0.75f, 1},
        {"Grandpa", &PlayerDead::GrandpaKilledPlayer, 3.8f, 0.75f, 1},
        {"explosion", &PlayerDead::PlayerGotExploded, 3.0f, 0.65f, 1},
        {"deadly fall", &PlayerDead::PlayerDamaged, 4.0f, 0.75f, 1},
        {"spider", &PlayerDead::MomAte, 7.02f, 0.75f, 0},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeathRoom room;
        room.director->*c.request = true;
        room.run(2 * DeathRoom::kDt);
        EXPECT_FALSE(room.director->*c.request) << "the request is taken";
        EXPECT_FALSE(room.hud.allUIs->activeSelf());
        EXPECT_FALSE(room.player.fps->enabled());
        EXPECT_TRUE(room.hub->CantInteract);

        const float reset = room.until([&] { return room.director->IsStarting; }, 10) + 2 * DeathRoom::kDt;
        // Each wait ends on a frame: up to one frame late for each of its four waits.
        EXPECT_NEAR(reset, c.toReset + 2 * DeathRoom::kDt, 2.5f * DeathRoom::kDt);
        EXPECT_NEAR(room.lifeLine(), c.lifeAfter, 1e-4f);
        EXPECT_EQ(room.ragdolls(), c.bodies);
    }
}

TEST(Deaths, BobsAndBucksCatchesLayTheBodyAtTheirPlacesAndPutAwayWhatTheyShowed) {
    DeathRoom room;
    room.director->BobKilledPlayer = true;
    room.run(3.3f);
    EXPECT_TRUE(room.onBob->activeSelf());
    EXPECT_EQ(room.ragdolls(), 0u);
    room.run(0.4f);
    EXPECT_FALSE(room.onBob->activeSelf());
    ASSERT_EQ(room.ragdolls(), 1u);
    const vec3 body = room.world.findWithTag(tags::PlayerRagdoll)->transform().position();
    EXPECT_LT(glm::distance(body, DeathRoom::kOnBob), 1e-3f);
    EXPECT_FALSE(room.player.camera->object().get<AudioListener>()->enabled())
        << "he hears nothing lying there";

    DeathRoom bucks;
    bucks.director->BuckKilledPlayer = true;
    bucks.run(3.8f);
    EXPECT_FALSE(bucks.onBuck->activeSelf());
    EXPECT_FALSE(bucks.electricOnPlayer->activeSelf());
    ASSERT_EQ(bucks.ragdolls(), 1u);
    EXPECT_LT(glm::distance(bucks.world.findWithTag(tags::PlayerRagdoll)->transform().position(),
                            DeathRoom::kOnBuck),
              1e-3f);
}

// The brother's grip hides the controls before the death begins; the player still lets go of what he
// holds, at once, or, in the old man's hands, only as he falls.
TEST(Deaths, ThePlayerLetsGoOfWhatHeHolds) {
    const struct {
        const char* name;
        Request request;
        float dropsAt;
    } cases[] = {{"Bob", &PlayerDead::BobKilledPlayer, 0},
                 {"Grandpa", &PlayerDead::GrandpaKilledPlayer, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeathRoom room;
        room.hub->Place3->sprite = room.hub->spriteOf(ItemKind::Hammer);
        room.run(0.1f);
        room.hud.allUIs->setActive(false);
        room.director->*c.request = true;
        const float dropped = room.until([&] { return room.hub->handEmpty(); }, 3);
        EXPECT_NEAR(dropped, c.dropsAt, 0.1f);
        EXPECT_EQ(room.world.findAllWithTag(itemInfo(ItemKind::Hammer).tag).size(), 1u) << "on the floor";
    }
}

// The old man's catch drags the view round to his eyes and narrows it; as the body drops the view is
// given back its width.
TEST(Deaths, TheOldMansCatchTurnsTheViewToHisEyesAndZoomsIn) {
    DeathRoom room;
    Object& eyes = room.world.create("GrandpaEye");
    const vec3 view = room.player.camera->object().transform().position();
    eyes.transform().setPosition(view + vec3(-3, 0.4f, 0.5f));
    room.director->grandpaEye = eyes;
    room.director->GrandpaKilledPlayer = true;
    room.director->startFOV = true;
    room.run(0.5f);
    const Transform& camera = room.player.camera->object().transform();
    const vec3 towards = glm::normalize(eyes.transform().position() - camera.position());
    EXPECT_GT(glm::dot(camera.forward(), towards), 0.99f);
    EXPECT_LE(room.player.camera->fieldOfView, PlayerDead::kZoomedIn);
    EXPECT_GT(room.player.camera->fieldOfView, PlayerDead::kZoomedIn - 3) << "held once narrow enough";
    EXPECT_TRUE(room.director->stopFOV);
    room.run(0.4f);
    EXPECT_FLOAT_EQ(room.player.camera->fieldOfView, room.director->normalFieldOfView);
}

// An explosion and a deadly fall in one frame: both hurt, one body, one new day.
TEST(Deaths, ASecondRequestInOneDeathHurtsButMakesNoSecondDay) {
    DeathRoom room;
    room.director->PlayerGotExploded = true;
    room.director->PlayerDamaged = true;
    room.run(0.5f);
    EXPECT_NEAR(room.lifeLine(), 1 - 0.35f - 0.25f, 1e-4f);
    EXPECT_EQ(room.ragdolls(), 1u);

    EXPECT_GT(room.untilControlBack(), 0);
    // The second death's reset found the first one running and ended; nothing comes down again.
    int blackFrames = 0;
    for (int i = 0; i < 500; ++i) {
        room.world.frame(DeathRoom::kDt);
        if (room.hud.blackScreen->object().activeSelf()) ++blackFrames;
    }
    EXPECT_EQ(blackFrames, 0);
    EXPECT_TRUE(room.hasControl());
    EXPECT_NEAR(room.lifeLine(), 0.4f, 1e-4f) << "the new day heals nothing";
}

// Every start point is drawn in time; the player wakes there facing its way, and has his controls back
// at seven seconds and the wake clip's length after the reset began.
TEST(DayReset, WakesThePlayerAtEachOfTheThreeStartPointsWithControlBack) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed < 40 && seen.size() < 3; ++seed) {
        DeathRoom room(0, seed);
        room.director->PlayerGotExploded = true;
        room.run(2 * DeathRoom::kDt);
        const float reset = room.until([&] { return room.director->IsStarting; }, 5);
        ASSERT_GE(reset, 0);
        const float back = room.untilControlBack();
        ASSERT_GT(back, 0) << "seed " << seed;
        const int where = room.director->WhereDoSpawn;
        ASSERT_TRUE(where >= 1 && where <= 3);
        if (!seen.insert(where).second) continue;
        SCOPED_TRACE(where);

        const float wake =
            where == 2 ? DeathRoom::kCageWake : room.player.fps->CameraAnim->length(clips::PlayerRise);
        EXPECT_NEAR(back, 7 + wake + 3 * DeathRoom::kDt, 3.5f * DeathRoom::kDt)
            << "a frame late at most for each of six waits";
        const Transform& body = room.player.body->transform();
        const vec3 start = DeathRoom::kStarts[where - 1];
        EXPECT_LT(glm::distance(vec2(body.position().x, body.position().z), vec2(start.x, start.z)), 0.05f);
        EXPECT_NEAR(std::abs(deltaAngle(body.euler().y, DeathRoom::kStartYaw[where - 1])), 0, 0.5f);
        EXPECT_FALSE(room.hud.blackScreen->object().activeSelf());
        EXPECT_EQ(room.ragdolls(), 0u) << "yesterday's body is gone";
        EXPECT_TRUE(room.player.camera->object().get<AudioListener>()->enabled());
        EXPECT_NEAR(room.player.camera->fieldOfView, room.director->normalFieldOfView, 1e-4f);
    }
    EXPECT_EQ(seen.size(), 3u);
}

// The floor a start point is on leaves each one's places out, and the first place left is never taken:
// these are the places each may be put at.
TEST(DayReset, TheCastIsKeptOffTheFloorThePlayerWakesOn) {
    const struct {
        int floor;
        Enemy who;
        std::vector<int> candidates;
    } cases[] = {
        {2, Enemy::Morva, {1, 2, 3}},      {2, Enemy::Grandpa, {0, 1, 3}}, {2, Enemy::Buck, {1, 2, 3}},
        {2, Enemy::Bob, {0, 1, 3}},        {0, Enemy::Morva, {0, 2, 3}},   {0, Enemy::Grandpa, {0, 2, 3}},
        {0, Enemy::Buck, {0, 2, 3}},       {0, Enemy::Bob, {0, 2, 3}},     {3, Enemy::Morva, {0, 1, 2}},
        {3, Enemy::Grandpa, {0, 1, 2, 3}}, {3, Enemy::Buck, {0, 1, 2}},    {3, Enemy::Bob, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(cast::name(c.who)) + " off floor " + std::to_string(c.floor));
        EXPECT_EQ(PlayerDead::spawnCandidates(c.who, c.floor), c.candidates);
    }
}

// Whichever slot held the cage key at the death, the new day finds it empty.
TEST(DayReset, TheCageKeyLeavesEverySlot) {
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        DeathRoom room;
        const Ref<Image> slots[3] = {room.hub->Place1, room.hub->Place2, room.hub->Place3};
        Sprite* key = room.hub->spriteOf(ItemKind::BurKey);
        Sprite* hammer = room.hub->spriteOf(ItemKind::Hammer);
        for (int i = 0; i < 3; ++i) slots[i]->sprite = i == slot ? key : hammer;
        room.director->PlayerGotExploded = true;
        room.run(DeathRoom::kDt);
        ASSERT_GT(room.untilControlBack(), 0);
        for (int i = 0; i < 3; ++i) {
            // Only the key: what the hand held was dropped at the death.
            if (i == 2 && slot != 2) continue;
            EXPECT_EQ(slots[i]->sprite.get(), i == slot ? room.hub->EmptySprite.get() : hammer)
                << "slot " << i;
        }
    }
}

// Buck's own key has the tag of the keys dropped about the house; a new key leaves it with him.
TEST(DayReset, ANewKeyClearsTheLooseKeysAndSparesBucksOwn) {
    DeathRoom room;
    room.buckKey->setActive(true);
    Object& dropped = room.world.create("DroppedKey");
    dropped.setTag(itemInfo(ItemKind::BurKey).tag);
    Object& another = room.world.create("BobsKey");
    another.setTag(tags::BurKeyBob);
    const Ref<Object> keptDropped(dropped), keptAnother(another), bucks(room.buckKey);
    room.director->NewKey();
    room.run(DeathRoom::kDt);
    EXPECT_FALSE(keptDropped);
    EXPECT_FALSE(keptAnother);
    ASSERT_TRUE(bucks);
    EXPECT_TRUE(bucks->activeSelf());
}

// On Practice there is no Buck to carry it: the key lies loose where the player wakes in the cage.
TEST(DayReset, OnPracticeTheNewKeyLiesLoose) {
    DeathRoom room(static_cast<int>(Difficulty::Practice));
    room.buckKey->setActive(true);
    room.director->NewKey();
    room.run(DeathRoom::kDt);
    EXPECT_FALSE(room.buckKey->activeSelf());
    const auto loose = room.world.findAllWithTag(itemInfo(ItemKind::BurKey).tag);
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_LT(
        glm::distance(loose[0]->transform().position(), room.director->BurKeySpawn->transform().position()),
        0.5f);
}

// With the life line used up there is no new day: the death stays as it is and the game over begins.
TEST(DayReset, AUsedUpLifeLineEndsTheGameInsteadOfANewDay) {
    DeathRoom room;
    room.life->HealthDecrease(0.8f);  // 0.2 left: one catch takes the rest
    room.director->BobKilledPlayer = true;
    room.run(6.6f);
    EXPECT_LE(room.lifeLine(), LifeLineSystem::kUsedUp);
    EXPECT_FALSE(room.director->IsStarting);
    EXPECT_TRUE(room.player.camera->object().get<AudioListener>()->enabled());
    EXPECT_EQ(room.gameOver->starts, 0);
    room.run(2.2f);
    EXPECT_EQ(room.gameOver->starts, 1);
    room.run(10);
    EXPECT_FALSE(room.hasControl());
    EXPECT_FALSE(room.player.fps->enabled());
    EXPECT_EQ(room.ragdolls(), 1u);
}

}  // namespace
}  // namespace nl::test
