/*
 * Plays the house as a search over states, each a set of open locks and spent things, against one
 * fixed table of locks and one layout's map of kinds to places. `toHand` judges a single thing,
 * `opening` builds on it to give the states one lock leads to, and both searches run on `opening`.
 * `explore` takes the locks that cost nothing in one sweep, while `orderOfPlay` goes lock by lock
 * so that it can count and name its steps. The depths need no state at all.
 */
#include "scenes/house/lock_plan.h"

#include <algorithm>
#include <deque>
#include <tuple>

#include "shared/places.h"

namespace nl::scenes::house {

namespace {

using K = ItemKind;
namespace p = places;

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
    {kSwitchInMachine, {{{K::DoorSwitch}, true}}, {}},
    {p::MachineCradle, {{{K::IronCog}}}, {kSwitchInMachine}},
    {p::Closet, {}, {kSwitchInMachine}},
    {p::Yard, {{{K::Crowbar, K::Hammer}}}, {}},
    {p::UnderSlab, {}, {p::Yard}},
    {p::Ledge, {{{K::Plank}, true}}, {}},
    {kPumpMounted, {{{K::Crowbar}}, {{K::PumpHandle}, true}}, {}},
    {p::RoofBox, {}, {kPumpMounted}},
    {p::BreakableBox, {{{K::Crowbar, K::Hammer}}}, {kPumpMounted}},
    {p::Den, {{{K::Crowbar, K::Hammer}}, {{K::IronCog}}}, {}},
    {p::UnderMattress, {}, {}},
};
const std::vector<Want> kTreasures = {{{K::Diamond}}, {{K::GoldCoin}}, {{K::Painting}}};
// Kept in the order of `Way`: `orderOfPlay` picks an entry by the enum's number, and the flags
// from `explore` follow the same index.
const std::vector<WayOut> kWaysOut = {
    {"front door", {{{K::RedKey}}, {{K::IronCog, K::IronDisc}}}},
    {"cellar door", {{{K::GreenKey}}}},
    {"roof", {{{K::BlueKey}}}},
};

// One used-up want is enough: opening such a lock costs a thing, so it is a choice `explore` has
// to branch on.
bool keepsSomething(const Lock& l) {
    return std::any_of(l.wants.begin(), l.wants.end(), [](const Want& w) { return w.usedUp; });
}

}  // namespace

std::span<const Lock> locks() {
    return kLocks;
}
const Lock* lockNamed(const std::string& name) {
    const auto it = std::find_if(kLocks.begin(), kLocks.end(), [&](const Lock& l) { return l.name == name; });
    return it == kLocks.end() ? nullptr : &*it;
}
std::span<const Want> treasures() {
    return kTreasures;
}
std::span<const WayOut> waysOut() {
    return kWaysOut;
}
bool isLock(const std::string& place) {
    return lockNamed(place) != nullptr;
}
bool isRealLock(const std::string& name) {
    return name != kSwitchInMachine && name != kPumpMounted;
}

bool PlayState::operator<(const PlayState& o) const {
    return std::tie(open, spent) < std::tie(o.open, o.spent);
}

LockPlan::LockPlan(std::span<const LayoutRow> rows) {
    // A kind named in two rows keeps the later place.
    for (const LayoutRow& r : rows) where_[r.kind] = r.place;
}

std::optional<std::string> LockPlan::placeOf(ItemKind k) const {
    const auto it = where_.find(k);
    if (it == where_.end()) return std::nullopt;
    return it->second;
}

bool LockPlan::toHand(const PlayState& s, ItemKind k) const {
    if (s.spent.count(k)) return false;
    const auto it = where_.find(k);
    // A kind at an open spot is to hand from the start, since no lock bears that name. In the
    // second layout that is the blue key in the attic closet, while the red key waits for the
    // breakable box.
    return it == where_.end() || !isLock(it->second) || s.open.count(it->second);
}

std::vector<PlayState> LockPlan::next(const PlayState& s) const {
    std::vector<PlayState> out;
    for (const Lock& l : kLocks)
        if (keepsSomething(l))
            for (auto& [way, with] : opening(s, l)) out.push_back(settled(way));
    return out;
}

PlayState LockPlan::settled(PlayState s) const {
    // Goes round until a whole pass opens nothing, since a late lock may free what an earlier one
    // waits on. These locks spend nothing, so all the ways of opening one give the same state and
    // any of them will do.
    for (bool more = true; more;) {
        more = false;
        for (const Lock& l : kLocks)
            if (!keepsSomething(l))
                for (auto& [way, with] : opening(s, l)) s = way, more = true;
    }
    return s;
}

std::vector<std::pair<PlayState, std::vector<ItemKind>>> LockPlan::opening(const PlayState& s,
                                                                           const Lock& l) const {
    if (s.open.count(l.name)) return {};
    if (!std::all_of(l.after.begin(), l.after.end(), [&](const std::string& a) { return s.open.count(a); }))
        return {};
    // Grows the ways want by want. With crowbar and hammer both to hand, the den's first want
    // makes two ways, and the cog is then added to each. A want that nothing meets empties the
    // list, and the lock stays shut.
    std::vector<std::pair<PlayState, std::vector<ItemKind>>> ways{{s, {}}};
    for (const Want& w : l.wants) {
        std::vector<std::pair<PlayState, std::vector<ItemKind>>> more;
        for (const auto& [way, with] : ways)
            for (K k : w.anyOf)
                if (toHand(way, k)) {
                    auto n = std::pair{way, with};
                    // Spent in this way's own copy, which `toHand` is asked about, so a later want
                    // of the same lock cannot use the thing again.
                    if (w.usedUp) n.first.spent.insert(k);
                    n.second.push_back(k);
                    more.push_back(n);
                }
        ways = more;
    }
    for (auto& [way, with] : ways) way.open.insert(l.name);
    return ways;
}

bool LockPlan::canLeave(const PlayState& s, const WayOut& w) const {
    for (const std::vector<Want>* list : {&kTreasures, &w.wants})
        for (const Want& want : *list)
            if (std::none_of(want.anyOf.begin(), want.anyOf.end(), [&](K k) { return toHand(s, k); }))
                return false;
    return true;
}

std::map<PlayState, std::vector<bool>> LockPlan::explore() const {
    std::map<PlayState, std::vector<bool>> seen;
    std::vector<PlayState> order;
    const PlayState first = settled(PlayState{});
    std::vector<PlayState> todo{first};
    // An empty entry only marks the state as found; the last loop fills in its flags.
    seen[first];
    while (!todo.empty()) {
        PlayState s = todo.back();
        todo.pop_back();
        order.push_back(s);
        for (PlayState& n : next(s))
            if (!seen.count(n)) {
                seen[n];
                todo.push_back(n);
            }
    }
    // Locks only ever open, so a state's successors have more open: settle the fullest first.
    std::sort(order.begin(), order.end(),
              [](const PlayState& a, const PlayState& b) { return a.open.size() > b.open.size(); });
    for (const PlayState& s : order) {
        std::vector<bool> out(kWaysOut.size());
        for (std::size_t i = 0; i < kWaysOut.size(); ++i) out[i] = canLeave(s, kWaysOut[i]);
        // Every successor has more open and so was sorted ahead: its flags are already filled when
        // they are read here.
        for (const PlayState& n : next(s))
            for (std::size_t i = 0; i < out.size(); ++i) out[i] = out[i] || seen.at(n)[i];
        seen[s] = out;
    }
    return seen;
}

int LockPlan::depth(ItemKind k) const {
    return depthOf(k, 0);
}
int LockPlan::depthOf(ItemKind k, int guard) const {
    const auto it = where_.find(k);
    return it == where_.end() ? 0 : depthOfPlace(it->second, guard);
}
// The longest chain counts, not the sum: the easiest kind for each want, then the deepest of the
// wants and earlier steps. In the second layout the dot niche is 1, the screwed box 2, the mounted
// pump still 2 and the breakable box 3, so the red key lies 3 deep.
int LockPlan::depthOfPlace(const std::string& place, int guard) const {
    const Lock* lock = lockNamed(place);
    // The guard ends the recursion if a layout's things lie behind one another in a ring.
    if (!lock || guard > 20) return 0;
    int deepest = 0;
    for (const Want& w : lock->wants) {
        int easiest = 99;
        for (K k : w.anyOf) easiest = std::min(easiest, depthOf(k, guard + 1));
        deepest = std::max(deepest, easiest);
    }
    for (const std::string& a : lock->after) deepest = std::max(deepest, depthOfPlace(a, guard + 1));
    // The steps that are not locks add nothing of their own.
    return deepest + (isRealLock(place) ? 1 : 0);
}

std::optional<std::vector<PlayStep>> LockPlan::orderOfPlay(Way way) const {
    // Breadth first over single openings, so that the order names each lock the player must work
    // and none he need not. A lock that keeps nothing of the layout's and that no lock waits on is
    // never worth his while.
    const auto worthOpening = [&](const Lock& l) {
        const bool keeps =
            std::any_of(where_.begin(), where_.end(), [&](const auto& w) { return w.second == l.name; });
        const bool waitedOn = std::any_of(kLocks.begin(), kLocks.end(), [&](const Lock& o) {
            return std::find(o.after.begin(), o.after.end(), l.name) != o.after.end();
        });
        return keeps || waitedOn;
    };
    const WayOut& out = kWaysOut.at(static_cast<std::size_t>(way));
    std::map<PlayState, std::pair<PlayState, PlayStep>> cameFrom;
    // Starts unsettled, so that locks which cost nothing are counted as steps too. States leave
    // the queue in order of locks opened, so the first that lets him leave has the fewest.
    std::deque<PlayState> todo{PlayState{}};
    std::set<PlayState> seen{PlayState{}};
    while (!todo.empty()) {
        const PlayState s = todo.front();
        todo.pop_front();
        if (canLeave(s, out)) {
            std::vector<PlayStep> steps;
            // Walks back to the start, which has no entry in `cameFrom`. If he can leave at once,
            // the answer is an empty list, not none.
            for (PlayState at = s; !(at == PlayState{});) {
                const auto& [before, step] = cameFrom.at(at);
                steps.push_back(step);
                at = before;
            }
            std::reverse(steps.begin(), steps.end());
            return steps;
        }
        for (const Lock& l : kLocks)
            if (worthOpening(l))
                for (auto& [n, with] : opening(s, l))
                    if (seen.insert(n).second) {
                        cameFrom.emplace(n, std::pair{s, PlayStep{l.name, with}});
                        todo.push_back(n);
                    }
    }
    return std::nullopt;
}

}  // namespace nl::scenes::house
