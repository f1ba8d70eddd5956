#pragma once
// The look chain: what the hand can do with the thing the player looks at. One ordered table; the
// first case that fits runs, so the order settles a thing that two cases would both take.

#include <functional>
#include <optional>
#include <vector>

#include "shared/hints.h"

namespace nl {

class Object;
class InteractInventory;

/// What a case sees: the hub and the thing under the look ray.
struct Look {
    InteractInventory& hub;
    Object& met;
};

enum class Prompt {
    Named,     // the hand button, the ring and the thing's name
    Bare,      // the hand button and the ring
    Plain,     // the same, leaving whatever text is up
    Hold,      // a button of its own that acts while held; the case runs every frame
    Withdraw,  // nothing to do here: the prompt goes, a latched press stays
};

struct LookCase {
    std::function<bool(const Look&)> matches;
    Prompt prompt = Prompt::Named;
    std::optional<NameText> name;
    /// Runs once the press is taken (every frame for a hold case).
    std::function<void(Look&)> act;
};

const std::vector<LookCase>& lookChain();

}  // namespace nl
