#pragma once
// The locks of the house on one page: what each wants in the hand, whether it keeps what it is given,
// and what it opens. Over a layout's table it answers whether a way out can still be reached from
// any state of a game, and finds an order of play that reaches one.

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "scenes/house/layouts.h"
#include "shared/items.h"

namespace nl::scenes::house {

/// One thing a lock wants: any one of the kinds, kept by the lock when `usedUp`.
struct Want {
    std::vector<ItemKind> anyOf;
    bool usedUp = false;
};

/// A lock of the house, or a step that is not a lock but that locks wait on (the pump handle
/// mounted, the door switch put in the machine).
struct Lock {
    std::string name;
    std::vector<Want> wants;
    std::vector<std::string> after;
};

/// The steps that are not locks of their own.
inline constexpr const char* kSwitchInMachine = "SwitchInMachine";
inline constexpr const char* kPumpMounted = "PumpMounted";

struct WayOut {
    const char* name;
    std::vector<Want> wants;
};
enum class Way { Front, Cellar, Roof, Count };

std::span<const Lock> locks();
const Lock* lockNamed(const std::string& name);
/// What every way out wants besides its own: the three treasures.
std::span<const Want> treasures();
std::span<const WayOut> waysOut();
bool isLock(const std::string& place);
/// Whether this is a real lock, not one of the steps locks wait on.
bool isRealLock(const std::string& name);

/// A game in progress: which locks stand open and which things are spent.
struct PlayState {
    std::set<std::string> open;
    std::set<ItemKind> spent;
    bool operator<(const PlayState& o) const;
    bool operator==(const PlayState& o) const = default;
};

/// One step of an order of play: a lock opened with these things, one for each of its wants.
struct PlayStep {
    std::string lock;
    std::vector<ItemKind> with;
};

class LockPlan {
public:
    explicit LockPlan(std::span<const LayoutRow> rows);

    /// Where the layout puts a kind, or none if the house keeps it in its usual place.
    std::optional<std::string> placeOf(ItemKind k) const;
    /// A thing is to hand when the place it lies in is open to him and he has not spent it.
    bool toHand(const PlayState& s, ItemKind k) const;

    /// Every way the player can open one more lock that keeps something of his, each followed by
    /// every lock that keeps nothing: opening one of those can never stand in his way.
    std::vector<PlayState> next(const PlayState& s) const;
    /// The state with every lock that keeps nothing opened.
    PlayState settled(PlayState s) const;
    /// The ways of opening one lock from here, with the things each used: none if it is open or
    /// cannot be opened yet.
    std::vector<std::pair<PlayState, std::vector<ItemKind>>> opening(const PlayState& s, const Lock& l) const;
    bool canLeave(const PlayState& s, const WayOut& w) const;

    /// Every state a player can reach, and from each whether he can still get out by each way.
    std::map<PlayState, std::vector<bool>> explore() const;

    /// How many locks deep a thing lies: the locks one must open one behind the other to reach it.
    int depth(ItemKind k) const;

    /// The fewest locks to open, one after another, before that way out can be taken; none if no
    /// order reaches it. Each step's things are to hand when it comes.
    std::optional<std::vector<PlayStep>> orderOfPlay(Way way) const;

private:
    int depthOfPlace(const std::string& place, int guard) const;
    int depthOf(ItemKind k, int guard) const;
    std::map<ItemKind, std::string> where_;
};

}  // namespace nl::scenes::house
