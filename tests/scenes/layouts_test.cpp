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
#include "shared/places.h"

namespace nl {
namespace {

using scenes::house::kLayouts;
using scenes::house::layout;
using scenes::house::LayoutRow;
using scenes::house::Storey;
using K = ItemKind;
namespace p = places;

// One thing a lock wants: any one of the kinds, kept by the lock when `usedUp`.
struct Want {
    std::vector<K> anyOf;
    bool usedUp = false;
};
// A lock of the house, or a step that is not a lock but that locks wait on (the pump handle
// mounted, the door switch put in the machine).
struct Lock {
    std::string name;
    std::vector<Want> wants;
    std::vector<std::string> after;
};

// What opens what. The cog and the disc come out of every socket again; keys in sockets, the hand
// wheel, the valve handle, the plank, the pump handle and the door switch stay where they are put.
const std::vector<Lock> kLocks = {
    {p::HiddenHatch, {{{K::YellowKey}, true}}, {}},
    {p::PaintingCover, {{{K::ScrewDriver}}}, {}},
    {p::Safe, {}, {}},      // the code clue lies open
    {p::DotNiche, {}, {}},  // and so does the dot clue
    {p::ScrewedBox, {{{K::ScrewDriver}}}, {}},
    {p::TankFloat, {{{K::HandWheel}, true}}, {}},
    {p::Vault, {{{K::ValveDoor}, true}}, {}},
    {p::Store, {}, {}},  // the power switch
    {p::WallBeamShelf, {{{K::IronCog, K::IronDisc}}}, {}},
    {"SwitchInMachine", {{{K::DoorSwitch}, true}}, {}},
    {p::MachineCradle, {{{K::IronCog}}}, {"SwitchInMachine"}},
    {p::Closet, {}, {"SwitchInMachine"}},
    {p::Yard, {{{K::Crowbar, K::Hammer}}}, {}},
    {p::UnderSlab, {}, {p::Yard}},
    {p::Ledge, {{{K::Plank}, true}}, {}},
    {"PumpMounted", {{{K::Crowbar}}, {{K::PumpHandle}, true}}, {}},
    {p::RoofBox, {}, {"PumpMounted"}},
    {p::BreakableBox, {{{K::Crowbar, K::Hammer}}}, {"PumpMounted"}},
    {p::Den, {{{K::Crowbar, K::Hammer}}, {{K::IronCog}}}, {}},
    {p::UnderMattress, {}, {}},
};
struct WayOut {
    const char* name;
    std::vector<Want> wants;
};
const std::vector<Want> kTreasures = {{{K::Diamond}}, {{K::GoldCoin}}, {{K::Painting}}};
const std::vector<WayOut> kWaysOut = {
    {"front door", {{{K::RedKey}}, {{K::IronCog, K::IronDisc}}}},
    {"cellar door", {{{K::GreenKey}}}},
    {"roof", {{{K::BlueKey}}}},
};
const std::set<K> kKeys = {K::RedKey, K::BlueKey, K::GreenKey, K::YellowKey};

bool isLock(const std::string& place) {
    return std::any_of(kLocks.begin(), kLocks.end(), [&](const Lock& l) { return l.name == place; });
}

// A game in progress: which locks stand open and which things are spent.
struct State {
    std::set<std::string> open;
    std::set<K> spent;
    bool operator<(const State& o) const { return std::tie(open, spent) < std::tie(o.open, o.spent); }
};

class Plan {
public:
    explicit Plan(std::span<const LayoutRow> rows) {
        for (const LayoutRow& r : rows) where_[r.kind] = r.place;
    }

    // A thing is to hand when the place it lies in is open to him and he has not spent it.
    bool toHand(const State& s, K k) const {
        if (s.spent.count(k)) return false;
        const auto it = where_.find(k);
        return it == where_.end() || !isLock(it->second) || s.open.count(it->second);
    }
    bool lockOpen(const State& s, const std::string& name) const { return s.open.count(name) > 0; }

    // Every way the player can open one more lock that keeps something of his, with what that
    // spends, and then every lock that keeps nothing: opening one of those can never stand in his
    // way, so the plan opens them at once and has far fewer games to follow.
    std::vector<State> next(const State& s) const {
        std::vector<State> out;
        for (const Lock& l : kLocks)
            if (keepsSomething(l))
                for (State& way : opening(s, l)) out.push_back(settled(way));
        return out;
    }
    State settled(State s) const {
        for (bool more = true; more;) {
            more = false;
            for (const Lock& l : kLocks)
                if (!keepsSomething(l))
                    for (State& way : opening(s, l)) s = way, more = true;
        }
        return s;
    }

    static bool keepsSomething(const Lock& l) {
        return std::any_of(l.wants.begin(), l.wants.end(), [](const Want& w) { return w.usedUp; });
    }
    // The ways of opening one lock from here: none if it is open or cannot be opened yet.
    std::vector<State> opening(const State& s, const Lock& l) const {
        if (s.open.count(l.name)) return {};
        if (!std::all_of(l.after.begin(), l.after.end(),
                         [&](const std::string& a) { return s.open.count(a); }))
            return {};
        std::vector<State> ways{s};
        for (const Want& w : l.wants) {
            std::vector<State> more;
            for (const State& way : ways)
                for (K k : w.anyOf)
                    if (toHand(way, k)) {
                        State n = way;
                        if (w.usedUp) n.spent.insert(k);
                        more.push_back(n);
                    }
            ways = more;
        }
        for (State& way : ways) way.open.insert(l.name);
        return ways;
    }
    bool canLeave(const State& s, const WayOut& w) const {
        for (const std::vector<Want>* list : {&kTreasures, &w.wants})
            for (const Want& want : *list)
                if (std::none_of(want.anyOf.begin(), want.anyOf.end(), [&](K k) { return toHand(s, k); }))
                    return false;
        return true;
    }

    // Every state a player can reach, and from each whether he can still get out by each way. The
    // first is the house as he finds it, with what opens for nothing opened.
    std::map<State, std::vector<bool>> explore() const {
        std::map<State, std::vector<bool>> seen;
        std::vector<State> order;
        const State first = settled(State{});
        std::vector<State> todo{first};
        seen[first];
        while (!todo.empty()) {
            State s = todo.back();
            todo.pop_back();
            order.push_back(s);
            for (State& n : next(s))
                if (!seen.count(n)) {
                    seen[n];
                    todo.push_back(n);
                }
        }
        // Locks only ever open, so a state's successors have more open: settle the fullest first.
        std::sort(order.begin(), order.end(),
                  [](const State& a, const State& b) { return a.open.size() > b.open.size(); });
        for (const State& s : order) {
            std::vector<bool> out(kWaysOut.size());
            for (std::size_t i = 0; i < kWaysOut.size(); ++i) out[i] = canLeave(s, kWaysOut[i]);
            for (const State& n : next(s))
                for (std::size_t i = 0; i < out.size(); ++i) out[i] = out[i] || seen.at(n)[i];
            seen[s] = out;
        }
        return seen;
    }

    // How many locks deep a thing lies: the locks one must open one behind the other to reach it.
    int depth(K k, int guard = 0) const {
        const auto it = where_.find(k);
        return it == where_.end() ? 0 : depthOfPlace(it->second, guard);
    }
    int depthOfPlace(const std::string& place, int guard) const {
        const auto lock =
            std::find_if(kLocks.begin(), kLocks.end(), [&](const Lock& l) { return l.name == place; });
        if (lock == kLocks.end() || guard > 20) return 0;
        int deepest = 0;
        for (const Want& w : lock->wants) {
            int easiest = 99;
            for (K k : w.anyOf) easiest = std::min(easiest, depth(k, guard + 1));
            deepest = std::max(deepest, easiest);
        }
        for (const std::string& a : lock->after) deepest = std::max(deepest, depthOfPlace(a, guard + 1));
        // The steps that are not locks add nothing of their own.
        const bool real = place != "SwitchInMachine" && place != "PumpMounted";
        return deepest + (real ? 1 : 0);
    }

private:
    std::map<K, std::string> where_;
};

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
                ASSERT_TRUE(ways[i]) << "with " << said(state) << " the " << kWaysOut[i].name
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
    for (const Lock& l : kLocks)
        if (l.name != "SwitchInMachine" && l.name != "PumpMounted") {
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
