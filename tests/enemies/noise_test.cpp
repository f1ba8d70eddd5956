// Noises and hearing: how a noise object calls the cast and clears what it supersedes, the four ways
// a maker places one, and the makers themselves: a dropped thing, furniture knocked down and put back
// by the house, and a jar that breaks.
#include "enemies/noise/noise_no_sound.h"
#include "noise_house.h"
#include "scenes/house_fixture.h"

namespace nl::test {

namespace {

// The real part comes first, so this is the identity rotation.
constexpr quat kNoTurn{1, 0, 0, 0};

// Reads the marker from the noise's own HearingControl rather than by a name search, so it still
// returns the marker after superseding has renamed it. The noise must carry a HearingControl,
// since the pointer is used unchecked.
Object* markerOf(const Object& noise, Enemy who) {
    return noise.get<HearingControl>()->marker(who).get();
}

}  // namespace

// ---- Dropped things ----

TEST(Noise, ADroppedThingKnocksOnEveryLandingButCallsOnceAndNeverAfterWater) {
    // `noises` is the number of live noises expected after the first landing and again after the
    // second, so one value covers both "it calls" and "it does not call again".
    struct Case {
        const char* where;
        vec3 at;
        std::size_t noises;
        bool knocks, splashes;
    };
    // The second tin starts at (9.5, 2, 15.5), straight above the pool's trigger, which reaches
    // from y 0 to 0.8, so it meets the water before anything else.
    const Case cases[] = {
        {"on the floor", {8, 2, 21}, 1, true, false},
        {"into the pool first", NoiseHouse::kPool + vec3(0, 2, 0), 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        NoiseHouse house;
        house.standPlayerAt(NoiseHouse::kOutOfTheWay);
        house.frames(1);
        // Puts both brothers in the state opposite to the one checked below, hearObject off and
        // the search flags on, so that a pass must come from the noise and not from the starting
        // values.
        house.searching();
        Object& tin = house.drop(c.at);
        house.seconds(2);
        // Kept as a baseline and compared with zero rather than one, because a tin may bounce and
        // knock more than once within the two seconds.
        const std::size_t firstKnocks = house.played(house.knock);
        EXPECT_EQ(house.live(), c.noises);
        EXPECT_EQ(firstKnocks > 0, c.knocks);
        EXPECT_EQ(house.played(house.splash), c.splashes ? 1u : 0u);
        // In the pool case there is no live noise and this stays empty. The comparison after the
        // second landing then checks that there is still none.
        Ref<Object> firstNoise = house.world.find(cast::noise::Live);
        for (EnemyBrain* b : {static_cast<EnemyBrain*>(house.bob), static_cast<EnemyBrain*>(house.buck)}) {
            if (c.noises == 0) {
                EXPECT_FALSE(b->hearObject);
                continue;
            }
            // The noise reached him and cleared the search he was on.
            EXPECT_TRUE(b->hearObject);
            EXPECT_FALSE(b->searching);
            EXPECT_FALSE(b->startTimerSearch);
        }

        // Picked up and dropped again where it lay.
        const vec3 lay = tin.transform().position();
        // The same object is lifted, not a new copy dropped, so whatever its trigger remembers of
        // the first landing still holds. Clearing the velocity makes the second fall start from
        // rest at height 2, as the first did.
        tin.transform().setPosition(vec3(lay.x, 2, lay.z));
        tin.get<RigidBody>()->setVelocity(vec3(0));
        house.seconds(2);
        EXPECT_EQ(house.played(house.knock) > firstKnocks, c.knocks) << "a second landing knocks again";
        EXPECT_EQ(house.live(), c.noises);
        // Compares the object itself, because a count of one would also hold if the second landing
        // had replaced the first noise with a fresh one.
        EXPECT_EQ(house.world.find(cast::noise::Live), firstNoise.get()) << "and calls nobody new";
        EXPECT_EQ(house.played(house.splash), c.splashes ? 1u : 0u);
    }
}

// In the house itself every kind the player can let go of falls as a copy that knocks and calls.
class NoiseInTheHouse : public InTheHouse {};

// Checks each template on the hub by placing a copy and looking at its parts. The assertions on
// pointers stop the test at the first kind that fails, before anything missing is used.
TEST_F(NoiseInTheHouse, EveryDroppedKindCarriesItsLandingTrigger) {
    auto* hub = world.find(names::GameController)->get<InteractInventory>();
    ASSERT_NE(hub, nullptr);
    for (std::size_t k = 0; k < kItemKinds; ++k) {
        SCOPED_TRACE(itemInfo(static_cast<ItemKind>(k)).stem);
        ASSERT_TRUE(hub->Templates[k]);
        // Placed far below the origin and destroyed at the end of the pass with no frame run
        // between, so the checks see the copy as it is made and no landing comes into it.
        Object& copy = world.place(*hub->Templates[k], vec3(0, -50, 0), kNoTurn);
        auto* falls = copy.getInChildren<HandObjectFalls>();
        ASSERT_NE(falls, nullptr);
        // The reference must point to this copy. One left pointing at the template would not be
        // null, so a mere null check would let it through.
        EXPECT_EQ(falls->ParentObject.get(), &copy);
        EXPECT_TRUE(falls->ObjectLjud) << "a knock of its own";
        EXPECT_NE(falls->get<AudioSource>(), nullptr);
        world.destroy(copy);
    }
}

// The tin lands in the north room at (8, 21), and the brothers must reach it with the door shut.
// The door is asserted first, as without one the walk would prove nothing about doors.
TEST(Noise, EachBrotherWalksToHisOwnMarkerThroughTheShutDoor) {
    NoiseHouse house;
    house.standPlayerAt(NoiseHouse::kOutOfTheWay);
    house.frames(1);
    ASSERT_NE(house.shutDoor(), nullptr);
    house.drop(vec3(8, 2, 21));
    house.seconds(1);
    Object* noise = house.world.find(cast::noise::Live);
    ASSERT_NE(noise, nullptr);
    // Both go at once; each is checked as he stops to search there, before that search ends.
    EnemyBrain* brothers[2] = {house.bob, house.buck};
    // Held as references that empty when a marker is destroyed. The condition below tests them
    // before reading a position, so a marker that goes during the walk counts as not reached
    // instead of being read after its end.
    Ref<Object> own[2];
    bool arrived[2] = {}, byName[2] = {};
    for (int i = 0; i < 2; ++i) own[i] = markerOf(*noise, brothers[i]->values.who);
    // The returned time is ignored on purpose: after 40 seconds without success the `arrived`
    // flags still tell which brother failed.
    house.until(
        [&] {
            // The condition also records. Each brother is latched on the first frame he is
            // searching within 3 of his marker, and his target is taken in that same frame, since
            // the other may arrive much later, when this one's target has changed.
            for (int i = 0; i < 2; ++i)
                if (!arrived[i] && own[i] && brothers[i]->searching &&
                    flatDistance(brothers[i]->transform().position(), own[i]->transform().position()) < 3) {
                    arrived[i] = true;
                    // Both markers hang on the same noise, so distance cannot tell one from the
                    // other; the identity of the target can.
                    byName[i] = brothers[i]->target.get() == own[i].get();
                }
            return arrived[0] && arrived[1];
        },
        40);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cast::name(brothers[i]->values.who));
        EXPECT_TRUE(arrived[i]) << "reaches his marker in the north room";
        EXPECT_TRUE(byName[i]) << "his own, found by its name";
    }
}

// The tin is let go at (2, 1.5, 15.5) over the outside patch. The 2.5 seconds must cover the first
// fall, the move to the reset point and the second fall from there.
TEST(Noise, AThingFallenOutsideIsPutBackInsideAndLandsThere) {
    NoiseHouse house;
    house.frames(1);
    Object& tin = house.drop(NoiseHouse::kOutside + vec3(0, 1.5f, 0));
    house.seconds(2.5f);
    EXPECT_LT(flatDistance(tin.transform().position(), NoiseHouse::kResetPoint), 0.6f);
    // The reset object hangs at y 1, so a height under 0.6 shows that the tin went on falling
    // after it was moved and was not left hanging there.
    EXPECT_LT(tin.transform().position().y, 0.6f) << "it fell to the floor under the reset point";
    Object* noise = house.world.find(cast::noise::Live);
    ASSERT_NE(noise, nullptr) << "and called the cast from there";
    // The outside patch lies about 10.3 away on the flat (4 in x, 9.5 in z), so a noise made at
    // the first landing would fail this.
    EXPECT_LT(flatDistance(noise->transform().position(), NoiseHouse::kResetPoint), 0.6f);
}

// ---- The noise object's first frame ----

TEST(Noise, ANoiseForMorvaAndBobClearsOlderOnesButGrandpasMarkerOnlyWhenHeHearsIt) {
    for (bool grandpaHears : {false, true}) {
        SCOPED_TRACE(grandpaHears ? "Grandpa hears the new one" : "Grandpa does not hear the new one");
        NoiseHouse house;
        house.frames(1);
        // placeOnly returns before the noise has had its first frame. Who is to hear it has to be
        // set in that gap, because the first frame is when the noise acts on those flags.
        HearingControl* first = noise::placeOnly(house.world, *house.noise, vec3(3, 0, 3), kNoTurn);
        first->grandpaHear = true;
        house.frames(1);
        // Grandpa's marker is made during the first frame, so it can be read only after that frame
        // has run.
        Ref<Object> olderGrandpa = first->grandpa;
        ASSERT_TRUE(olderGrandpa);
        Ref<Object> olderBob = first->bob;
        Ref<Object> older = first->object();
        // Superseded before the next noise is placed, so that the new one meets an older noise
        // under its old name, the kind it is meant to clear.
        first->supersede();
        noise::placeOnly(house.world, *house.noise, vec3(9, 0, 20), kNoTurn)->grandpaHear = grandpaHears;
        house.frames(1);
        EXPECT_FALSE(older) << "the older noise is gone";
        EXPECT_FALSE(olderBob) << "and its markers with it";
        EXPECT_EQ(house.live(), 1u);
        // The older marker outlives the new noise exactly when Grandpa does not hear it. Either
        // way one marker remains below: the older one if he does not hear, the new one if he does.
        EXPECT_EQ(bool(olderGrandpa), !grandpaHears);
        EXPECT_EQ(house.count("TempNavObjectsGrandpa(Clone)"), 1u);
        Object* bobsMarker = house.world.find(cast::markerName(Enemy::Bob));
        ASSERT_NE(bobsMarker, nullptr);
        EXPECT_EQ(bobsMarker->transform().position(), vec3(9, 0, 20));
    }
}

// With both Morva and Bob left out, a noise clears Buck's markers and no others. The older noise
// and Bob's marker on it must survive, which is the opposite of the test above.
TEST(Noise, ACallForBuckAloneLeavesTheOthersOnTheirNoise) {
    NoiseHouse house;
    house.frames(1);
    Object& older = house.heardNoise(vec3(3, 0, 20));
    Ref<Object> olderRef = older;
    Ref<Object> oldBob = markerOf(older, Enemy::Bob), oldBuck = markerOf(older, Enemy::Buck);
    // A marker of Buck's that belongs to no noise. Its removal shows that the clearing reaches
    // through the world and not just through the markers under older noises.
    Object& stray = house.world.create(cast::markerName(Enemy::Buck));
    stray.setTag(cast::markerTag(Enemy::Buck));
    Ref<Object> strayRef = stray;
    // Cleared because the older noise called him too; from here on only the bell could set it
    // again.
    house.bob->hearObject = false;

    HearingControl* bell = noise::placeOnly(house.world, *house.noise, vec3(9, 0, 3), kNoTurn);
    bell->morvaHear = bell->bobHear = false;
    // Taken before the frame, because the bell drops the markers for Bob and Morva in its first
    // frame and the references are how the test sees them go.
    Ref<Object> bellBob = bell->bob, bellMorva = bell->morva, bellBuck = bell->buck;
    house.frames(1);

    EXPECT_TRUE(olderRef) << "the older noise stays";
    EXPECT_TRUE(oldBob) << "and Bob keeps his marker on it";
    EXPECT_FALSE(oldBuck);
    EXPECT_FALSE(strayRef) << "every other marker of Buck's goes";
    EXPECT_FALSE(bellBob);
    EXPECT_FALSE(bellMorva);
    ASSERT_TRUE(bellBuck);
    EXPECT_EQ(house.world.find(cast::markerName(Enemy::Buck)), bellBuck.get());
    EXPECT_TRUE(house.buck->hearObject);
    EXPECT_FALSE(house.bob->hearObject) << "Bob is not called by the bell";
}

// Here Bob alone is left out. His marker is not destroyed as it was for the bell: it is still
// reached through `n->bob`, but it carries the bare stem as its name, so a search for the name he
// looks for misses it.
TEST(Noise, TheMarkersOfThoseNotToHearItAreNotFound) {
    NoiseHouse house;
    house.frames(1);
    HearingControl* n = noise::placeOnly(house.world, *house.noise, vec3(3, 0, 3), kNoTurn);
    n->bobHear = false;
    house.bob->hearObject = false;
    house.frames(1);
    EXPECT_EQ(house.world.find(cast::markerName(Enemy::Bob)), nullptr);
    EXPECT_EQ(n->bob->name(), cast::noise::markerStem(Enemy::Bob));
    EXPECT_EQ(house.world.find(cast::markerName(Enemy::Buck)), n->buck.get());
    EXPECT_FALSE(house.bob->hearObject);
    EXPECT_TRUE(house.buck->hearObject);
}

// ---- The placing rules ----

// The rules that place at once, from each state the house can be in. The noises here clear nothing
// older themselves (Morva is not to hear them), so what is left is the rule's own doing.
TEST(Noise, ThePlacingRulesThatPlaceAtOnce) {
    using Rule = HearingControl* (*)(World&, const Template&, vec3, quat);
    // The three rules share one signature and so can be table rows. The graceful replacement is a
    // timed sequence that needs a component to run it, and has its own tests below.
    struct Case {
        const char* what;
        Rule rule;
        bool liveBefore, oldBefore;
        std::size_t liveAfter, oldAfter;
    };
    // For rename and remove, live noises become old and then one old noise goes. Live alone gives
    // 1 - 1 = 0 old, live and old give 2 - 1 = 1, and old alone gives 1 - 1 = 0. Place only
    // removes nothing, so 1 live becomes 2.
    const Case cases[] = {
        {"clear and place, none before", noise::clearAndPlace, false, false, 1, 0},
        {"clear and place, live and old before", noise::clearAndPlace, true, true, 1, 0},
        {"rename and remove, live before", noise::renameAndRemove, true, false, 1, 0},
        {"rename and remove, live and old before", noise::renameAndRemove, true, true, 1, 1},
        {"rename and remove, old before", noise::renameAndRemove, false, true, 1, 0},
        {"place only, live and old before", noise::placeOnly, true, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoiseHouse house;
        Template& quiet = house.noiseTemplate([](HearingControl& h) { h.morvaHear = false; });
        house.frames(1);
        // The superseded noise is set up before the live one, and both use the quiet template.
        // With the ordinary one, the live noise would clear the superseded one in its first frame
        // and the "live and old" state could not be made.
        if (c.oldBefore) house.heardNoise(vec3(2, 0, 2), &quiet).get<HearingControl>()->supersede();
        if (c.liveBefore) house.heardNoise(vec3(4, 0, 2), &quiet);
        HearingControl* placed = c.rule(house.world, quiet, vec3(6, 0, 6), kNoTurn);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->object().name(), cast::noise::Live);
        house.frames(1);
        EXPECT_EQ(house.live(), c.liveAfter);
        EXPECT_EQ(house.old(), c.oldAfter);
    }
}

// Follows one sequence through its three branches: a live noise to replace, just a superseded one,
// and none at all.
TEST(Noise, AGracefulReplacementSupersedesAtOnceAndClearsHalfASecondLater) {
    NoiseHouse house;
    Template& quiet = house.noiseTemplate([](HearingControl& h) { h.morvaHear = false; });
    house.frames(1);
    Object& first = house.heardNoise(vec3(2, 0, 2), &quiet);
    // Starting the sequence runs it up to its first wait within this call. The checks that follow
    // need no frame: the old noise is already renamed and the new one already placed.
    house.maker->start(noise::replaceGracefully(&house.world, &quiet, vec3(6, 0, 6), kNoTurn));
    EXPECT_EQ(first.name(), cast::noise::Old);
    EXPECT_EQ(house.live(), 1u);
    EXPECT_EQ(markerOf(first, Enemy::Bob)->name(), std::string(cast::markerName(Enemy::Bob)) + "Old");
    EXPECT_EQ(house.world.find(cast::markerName(Enemy::Bob))->transform().position(), vec3(6, 0, 6))
        << "Bob finds only the new marker";
    // The two steps straddle the half second: at 0.3 the old noise is still there, at 0.6 it is
    // gone.
    house.seconds(0.3f);
    EXPECT_EQ(house.old(), 1u);
    house.seconds(0.3f);
    EXPECT_EQ(house.old(), 0u);
    EXPECT_EQ(house.live(), 1u);

    // Only a superseded one about: it is cleared and nothing new calls.
    house.world.find(cast::noise::Live)->get<HearingControl>()->supersede();
    // This branch has no wait before its work, so both counts are zero as soon as the call
    // returns. The count skips objects already marked destroyed.
    house.maker->start(noise::replaceGracefully(&house.world, &quiet, vec3(8, 0, 8), kNoTurn));
    EXPECT_EQ(house.old(), 0u);
    EXPECT_EQ(house.live(), 0u);
    // And with none at all it simply places one.
    house.maker->start(noise::replaceGracefully(&house.world, &quiet, vec3(8, 0, 8), kNoTurn));
    EXPECT_EQ(house.live(), 1u);
}

TEST(Noise, TwoGracefulReplacementsWithinHalfASecondEachClearOneSupersededNoise) {
    NoiseHouse house;
    Template& quiet = house.noiseTemplate([](HearingControl& h) { h.morvaHear = false; });
    house.frames(1);
    house.heardNoise(vec3(2, 0, 2), &quiet);
    house.maker->start(noise::replaceGracefully(&house.world, &quiet, vec3(4, 0, 4), kNoTurn));
    house.seconds(0.2f);
    house.maker->start(noise::replaceGracefully(&house.world, &quiet, vec3(6, 0, 6), kNoTurn));
    EXPECT_EQ(house.old(), 2u);
    EXPECT_EQ(house.live(), 1u);
    house.seconds(0.36f);  // the first wait is over, the second not yet
    EXPECT_EQ(house.old(), 1u);
    house.seconds(0.2f);
    EXPECT_EQ(house.old(), 0u);
    ASSERT_EQ(house.live(), 1u);
    EXPECT_EQ(house.world.find(cast::noise::Live)->transform().position(), vec3(6, 0, 6));
}

// ---- The house's silent alarms ----

TEST(Noise, AnAutomaticAlarmCallsOnceInItsLifeAndTheMicrowaveCallsGrandpaToo) {
    NoiseHouse house;
    house.frames(1);
    Object& alarm = house.world.create("CameraNoise");
    alarm.transform().setPosition(vec3(3, 0, 20));
    auto& automatic = alarm.add<NoiseNoSound>();
    automatic.NoiseObject = house.noise;
    // Set before the component's first frame, which is when the alarm goes off by itself.
    automatic.Automatic = true;
    house.frames(1);
    ASSERT_EQ(house.live(), 1u);
    EXPECT_EQ(house.count("TempNavObjectsGrandpa(Clone)"), 1u) << "Grandpa is called as well";
    // The first noise is removed so that any live noise counted later must be a new call.
    house.world.destroy(*house.world.find(cast::noise::Live));
    // A frame runs in each state, so the object really goes through being off and on again before
    // the count.
    alarm.setActive(false);
    house.frames(1);
    alarm.setActive(true);
    house.frames(1);
    EXPECT_EQ(house.live(), 0u) << "switched on again, it calls nobody";

    Object& oven = house.world.create("MicrowaveSound");
    oven.transform().setPosition(vec3(9, 0, 20));
    auto& microwave = oven.add<NoiseNoSound>();
    // `Automatic` is left alone here: this one is set off by calling Create.
    microwave.NoiseObject = house.noise;
    house.heardNoise(vec3(2, 0, 2));
    microwave.Create();
    // Longer than the half second a graceful replacement waits, so the noise at (2, 0, 2) must be
    // gone by now.
    house.seconds(0.6f);
    ASSERT_EQ(house.live(), 1u);
    EXPECT_EQ(house.old(), 0u);
    EXPECT_EQ(house.world.find(cast::noise::Live)->transform().position(), vec3(9, 0, 20));
    // The template does not set this flag, so it comes from the caller of the noise.
    EXPECT_TRUE(house.world.find(cast::noise::Live)->get<HearingControl>()->grandpaHear);
}

// ---- Furniture and breakables ----

TEST(Noise, APieceCallsOnceUntilTheHousePutsItBack) {
    NoiseHouse house;
    Object& bottle = house.piece("BottleTable", vec3(6, 1.2f, 8));
    auto& tidy = house.controller->add<FurnitureControl>();
    // Filled before the first frame, in which the control collects its triggers. The other slots
    // stay empty, and the single entry in `noice` shows that they are passed over.
    tidy.BottleTable = bottle;
    house.nobodyAbout();
    house.frames(1);
    ASSERT_EQ(tidy.noice.size(), 1u);

    house.knockDown(bottle);
    house.seconds(2);
    ASSERT_EQ(house.live(), 1u);
    EXPECT_EQ(house.played(house.clatter), 1u);
    Ref<Object> firstNoise = house.world.find(cast::noise::Live);
    house.seconds(4);
    EXPECT_TRUE(bottle.get<RigidBody>()->isKinematic()) << "it lies still where it fell";
    EXPECT_FALSE(bottle.get<Collider>()->enabled());

    // Settling had made the piece kinematic and switched its collider off. knockDown undoes both,
    // without which it could not fall again.
    house.knockDown(bottle);
    house.seconds(2);
    EXPECT_EQ(house.world.find(cast::noise::Live), firstNoise.get()) << "a second fall calls nobody";

    // Called directly to skip the wait after a report. Besides the position, it must let the
    // trigger make a noise again, which the next fall proves.
    tidy.putBack();
    EXPECT_EQ(bottle.transform().position(), vec3(6, 1.2f, 8));
    house.knockDown(bottle);
    house.seconds(2);
    EXPECT_FALSE(firstNoise) << "put back, it calls again and the new noise replaces the old";
    EXPECT_EQ(house.live(), 1u);
    // Three falls but two clatters: the second fall, before the piece was put back, made no sound
    // either.
    EXPECT_EQ(house.played(house.clatter), 2u);
}

TEST(Noise, TheHousePutsTheFurnitureBackFifteenSecondsAfterTheFirstReport) {
    NoiseHouse house;
    auto& tidy = house.controller->add<FurnitureControl>();
    Ref<Object>* slots[] = {&tidy.BeetlePainting, &tidy.BottleTable, &tidy.BottleKitchen,
                            &tidy.BuckHead,       &tidy.BobHead,     &tidy.BuckPainting,
                            &tidy.Chair,          &tidy.BobPainting, &tidy.MorvaPainting};
    std::vector<Object*> pieces;
    for (int i = 0; i < 9; ++i) {
        // The pieces stand 1 apart and their triggers are 0.62 wide, which leaves 0.38 between
        // neighbours, so each falls clear of the next.
        pieces.push_back(&house.piece("Piece" + std::to_string(i), vec3(1 + i, 1.2f, 10)));
        *slots[i] = pieces.back();
    }
    house.nobodyAbout();
    house.frames(1);
    for (int i = 0; i < 8; ++i) house.knockDown(*pieces[i]);  // the last one stays where it stood
    house.seconds(1);
    tidy.FoundGameObject = true;
    house.seconds(10);
    // The checks come at 14.9 and 15.1 seconds after the first report. If this one restarted the
    // wait, the furniture would not be back until 25.
    tidy.FoundGameObject = true;  // a second report does not put it off
    house.seconds(4.9f);
    EXPECT_TRUE(tidy.FoundGameObject);
    EXPECT_NE(pieces[0]->transform().position(), vec3(1, 1.2f, 10));
    house.seconds(0.2f);
    EXPECT_FALSE(tidy.FoundGameObject);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[static_cast<std::size_t>(i)]->transform().position(), vec3(1 + i, 1.2f, 10));
        // A settled piece is kinematic as well, but with its collider off, so both are checked to
        // tell a piece put back from one lying still.
        EXPECT_TRUE(pieces[static_cast<std::size_t>(i)]->get<RigidBody>()->isKinematic());
        EXPECT_TRUE(pieces[static_cast<std::size_t>(i)]->get<Collider>()->enabled());
    }
    // A trigger left marked would keep its piece silent at the next fall.
    for (const Ref<ObjectsMakeSound>& trigger : tidy.noice) EXPECT_FALSE(trigger->MadeNoice);
}

TEST(Noise, OnPracticeAFallenPieceAsksToBePutBackWhenItSettles) {
    for (Difficulty level : {Difficulty::Normal, Difficulty::Practice}) {
        SCOPED_TRACE(static_cast<int>(level));
        NoiseHouse house(level);
        Object& chair = house.piece("Chair", vec3(6, 1.2f, 8));
        auto& tidy = house.controller->add<FurnitureControl>();
        tidy.Chair = chair;
        house.nobodyAbout();
        house.frames(1);
        house.knockDown(chair);
        // Long enough for the chair to fall and settle, and short of the fifteen seconds after
        // which putting it back would lower the flag again.
        house.seconds(7);
        EXPECT_EQ(tidy.FoundGameObject, level == Difficulty::Practice);
    }
}

// Morva is sent to a breaking jar even by a noise that is not for her, and even while she is not in
// the house; a noise that replaces a live one puts off the jar's end by its half second.
TEST(Noise, AJarThatFallsSmashesCallsTheCastAndIsGoneThirteenSecondsLater) {
    struct Case {
        const char* what;
        bool liveBefore;
        float gone;
    };
    // `gone` is counted from the smash. The second row is 13 plus the half second spent replacing
    // the live noise.
    const Case cases[] = {{"no noise before", false, 13.0f}, {"replacing a live noise", true, 13.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoiseHouse house;
        Object& morva = house.world.create(cast::name(Enemy::Morva));
        morva.setActive(false);
        auto& her = morva.add<EnemyAIBob>();  // her brain's flags are the same as theirs
        house.registry->enemies[index(Enemy::Morva)] = morva;
        house.registry->TempNavThird = &house.noiseTemplate([](HearingControl& h) { h.morvaHear = false; });
        house.frames(1);
        if (c.liveBefore) house.heardNoise(vec3(2, 0, 2));
        // Comes after the older noise, which would otherwise leave hearObject set and make the
        // check on Bob pass without the jar.
        house.searching();
        Object& jar = house.jar(vec3(6, 1.5f, 8));
        // The plain reference `jar` must not be used once the jar is destroyed; this one empties
        // then and tells the test so.
        Ref<Object> jarRef = jar;
        // A negative result means the three seconds ran out. The frame in which the smash is first
        // heard is the zero of the times that follow.
        ASSERT_GE(house.until([&] { return house.played(house.smash) > 0; }, 3), 0);
        house.frames(1);
        EXPECT_EQ(house.live(), 1u);
        EXPECT_TRUE(house.bob->hearObject);
        EXPECT_TRUE(her.hearObject) << "Morva is sent there";
        const float late = c.gone - 13.0f;
        // With nothing to replace, the checks fall at about 2.9, 3.1, 12.8 and 13.1 seconds,
        // around the break at 3 and the end at 13. After a live noise, `late` moves them all by
        // 0.5, to 3.4, 3.6, 13.3 and 13.6.
        house.seconds(2.9f + late);
        EXPECT_EQ(jar.name(), "Jar");
        house.seconds(0.2f);
        EXPECT_EQ(jar.name(), "Jar(Clone)") << "broken, it is no longer a thing to take";
        EXPECT_TRUE(jar.get<RigidBody>()->isKinematic());
        house.seconds(9.7f);
        EXPECT_TRUE(jarRef);
        house.seconds(0.3f);
        EXPECT_FALSE(jarRef);
        EXPECT_EQ(house.played(house.smash), 1u) << "it smashes once";
    }
}

}  // namespace nl::test
