// The six layouts against the rules of the house, worked out on their tables by a plan of the locks:
// what each lock wants in the hand, whether it keeps it, and what it opens. A player may open the
// locks in any order he likes; in no order may he shut himself out of a way out.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scenes/house/layouts.h"
#include "scenes/house/lock_plan.h"
#include "shared/places.h"

namespace nl {
namespace {

using scenes::house::kLayouts;
using scenes::house::layout;
using scenes::house::LayoutRow;
using scenes::house::Storey;
using K = ItemKind;
namespace p = places;

using scenes::house::Lock;
using scenes::house::LockPlan;
using scenes::house::PlayState;
using scenes::house::Way;
using scenes::house::waysOut;
using State = PlayState;
using Plan = LockPlan;

const std::set<K> kKeys = {K::RedKey, K::BlueKey, K::GreenKey, K::YellowKey};

std::string said(const State& s) {
    std::string out = "open:";
    for (const std::string& l : s.open) out += " " + l;
    out += "; spent:";
    for (K k : s.spent) out += std::string(" ") + itemInfo(k).stem;
    return out;
}

TEST(Layouts, EveryWayOutStaysOpenToAPlayerWithoutWeaponsInAnyOrderOfPlay) {
    for (int n = 0; n < kLayouts; ++n) {
        SCOPED_TRACE("layout " + std::to_string(n + 1));
        const Plan plan(layout(n));
        for (const auto& [state, ways] : plan.explore())
            for (std::size_t i = 0; i < ways.size(); ++i)
                ASSERT_TRUE(ways[i]) << "with " << said(state) << " the " << waysOut()[i].name
                                     << " can no longer be reached";
    }
}

TEST(Layouts, TheTreasuresLieWhereTheHouseKeepsThemAndEachChainIsThreeLocksDeep) {
    for (int n = 0; n < kLayouts; ++n) {
        SCOPED_TRACE("layout " + std::to_string(n + 1));
        std::map<K, std::string> where;
        for (const LayoutRow& r : layout(n)) {
            EXPECT_TRUE(where.emplace(r.kind, r.place).second) << itemInfo(r.kind).stem << " is laid twice";
            EXPECT_NE(scenes::house::storeyOf(r.place), Storey::Count)
                << r.place << " is no place of the house";
        }
        EXPECT_EQ(where[K::Diamond], p::HiddenHatch);
        EXPECT_EQ(where[K::Painting], p::PaintingCover);
        const Plan plan(layout(n));
        int deepest = 0;
        for (const auto& [kind, place] : where) deepest = std::max(deepest, plan.depth(kind));
        EXPECT_GE(deepest, 3);
    }
}

TEST(Layouts, EachSendsThePlayerToEveryStoreyAndTogetherTheyUseEveryLock) {
    std::set<std::string> used;
    for (int n = 0; n < kLayouts; ++n) {
        SCOPED_TRACE("layout " + std::to_string(n + 1));
        std::set<Storey> storeys;
        for (const LayoutRow& r : layout(n)) {
            storeys.insert(scenes::house::storeyOf(r.place));
            used.insert(r.place);
        }
        EXPECT_EQ(storeys.size(), static_cast<std::size_t>(Storey::Count));
    }
    for (const Lock& l : scenes::house::locks())
        if (scenes::house::isRealLock(l.name)) {
            EXPECT_TRUE(used.count(l.name)) << l.name;
        }
}

TEST(Layouts, NoTwoKeepAKeyInTheSamePlace) {
    std::map<std::string, int> keyAt;
    for (int n = 0; n < kLayouts; ++n)
        for (const LayoutRow& r : layout(n)) {
            if (!kKeys.count(r.kind)) continue;
            const auto [it, fresh] = keyAt.emplace(r.place, n + 1);
            EXPECT_TRUE(fresh) << "layouts " << it->second << " and " << n + 1 << " both keep a key at "
                               << r.place;
        }
    // Every layout moves every key, so none lies in the house's usual place twice.
    EXPECT_EQ(keyAt.size(), kKeys.size() * kLayouts);
}

// The order of play the rig follows: for every layout and every way out there is one, and played
// step by step each lock's things are to hand when it comes and the way out stands open at the end.
TEST(Layouts, AnOrderOfPlayReachesEveryWayOutWithEachStepsThingsToHand) {
    for (int n = 0; n < kLayouts; ++n)
        for (int w = 0; w < static_cast<int>(Way::Count); ++w) {
            SCOPED_TRACE("layout " + std::to_string(n + 1) + ", " + waysOut()[w].name);
            const Plan plan(layout(n));
            const auto order = plan.orderOfPlay(static_cast<Way>(w));
            ASSERT_TRUE(order);
            State s;
            for (const auto& step : *order) {
                const Lock* lock = scenes::house::lockNamed(step.lock);
                ASSERT_TRUE(lock) << step.lock;
                const auto ways = plan.opening(s, *lock);
                const auto it = std::find_if(ways.begin(), ways.end(),
                                             [&](const auto& way) { return way.second == step.with; });
                ASSERT_NE(it, ways.end()) << step.lock << " cannot be opened at its turn";
                s = it->first;
            }
            EXPECT_TRUE(plan.canLeave(s, waysOut()[w]));
        }
    // A layout that seals the way has none.
    const LayoutRow sealed[] = {
        {K::Diamond, p::HiddenHatch}, {K::Painting, p::PaintingCover}, {K::YellowKey, p::HiddenHatch}};
    EXPECT_FALSE(Plan(sealed).orderOfPlay(Way::Front));
}

// The plan itself catches a layout that seals a thing behind the lock it opens.
TEST(Layouts, ThePlanFindsAKeySealedBehindItsOwnLock) {
    const LayoutRow sealed[] = {
        {K::Diamond, p::HiddenHatch}, {K::Painting, p::PaintingCover}, {K::YellowKey, p::HiddenHatch}};
    const Plan plan(sealed);
    EXPECT_FALSE(plan.explore().at(plan.settled(State{}))[1]);
    // And a ring: the plank lies in the box the pump opens, the pump handle beyond the bridge the
    // plank makes.
    const LayoutRow spent[] = {{K::Diamond, p::HiddenHatch},
                               {K::Painting, p::PaintingCover},
                               {K::GoldCoin, p::RoofBox},
                               {K::PumpHandle, p::Ledge},
                               {K::Plank, p::RoofBox}};
    const Plan ring(spent);
    EXPECT_FALSE(ring.explore().at(ring.settled(State{}))[0]);
}

}  // namespace
}  // namespace nl
