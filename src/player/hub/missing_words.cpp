/*
 * Turns the state of the night into hint text: each hint's onEnable asks its own words() for a
 * string, and say() puts it on the Text of the same object. LeaveHint reads ExitCheck for what is
 * done and WaysOut for where the doors are; MissingPartHint reads Sockets and Locks. These are
 * looked up through the hub at every call, so nothing is cached between showings. Distance from
 * the player decides which door or place the words are about.
 */
#include "player/hub/missing_words.h"

#include <fmt/format.h>

#include <limits>
#include <vector>

#include "gameflow/exit_check.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "player/hub/door_cases.h"
#include "player/hub/lock_cases.h"
#include "player/hub/socket_cases.h"
#include "player/interact_inventory.h"
#include "shared/hints.h"

namespace nl {

namespace {

bool up(const Ref<Object>& o) {
    return o && o->activeSelf();
}

// A missing end counts as the largest float, so a strict "nearer than" test never picks it.
float distance(const Ref<Object>& a, const Object* b) {
    if (!a || !b) return std::numeric_limits<float>::max();
    return glm::length(a->transform().position() - b->transform().position());
}

/// "a", "a and b", "a, b and c".
std::string listed(const std::vector<const char*>& things) {
    std::string out;
    for (std::size_t i = 0; i < things.size(); ++i) {
        // With three things, i = 1 gets the comma and i = 2, the last, gets the "and"; with two, i
        // = 1 is already the last.
        if (i > 0) out += i + 1 == things.size() ? " and " : ", ";
        out += things[i];
    }
    return out;
}

/// Puts the words on the hint's own text.
void say(Component& hint, const std::string& words) {
    if (Text* text = hint.get<Text>()) text->text = words;
}

}  // namespace

std::string LeaveHint::words() const {
    std::string out = missing::kNotYet;
    const ExitCheck* exit = hub ? hub->get<ExitCheck>() : nullptr;
    const WaysOut* ways = hub ? hub->get<WaysOut>() : nullptr;
    if (!exit) return out;
    // The door he is at is the nearest of the three: they stand storeys apart.
    const Object* me = Player.get();
    if (ways) {
        const float front = distance(ways->EntranceDoor, me), cellar = distance(ways->CellarDoor, me),
                    roof = distance(ways->RoofDoor, me);
        if (front <= cellar && front <= roof) {
            if (!exit->redKeyed) out += std::string(" ") + missing::kRedPadlock;
            if (!exit->HeavyOnDoor) out += std::string(" ") + missing::kScale;
        } else if (cellar <= roof && !exit->GreenKeyed) {
            out += std::string(" ") + missing::kGreenPadlock;
        }
    }
    std::vector<const char*> toFind;
    if (!exit->haveDiamond) toFind.push_back(missing::kDiamond);
    if (!exit->haveCoin) toFind.push_back(missing::kCoin);
    if (!exit->havePainting) toFind.push_back(missing::kPainting);
    // The number given is of treasures already found: with only the coin missing it is 3 - 1 = 2.
    // With none found the other sentence takes the list alone, and with none missing nothing is
    // added.
    if (toFind.size() == 3)
        out += " " + fmt::format(fmt::runtime(missing::kNoTreasures), listed(toFind));
    else if (!toFind.empty())
        out += " " + fmt::format(fmt::runtime(missing::kTreasures), 3 - toFind.size(), listed(toFind));
    return out;
}

void LeaveHint::onEnable() {
    say(*this, words());
}

std::string MissingPartHint::words() const {
    const Sockets* sockets = hub ? hub->get<Sockets>() : nullptr;
    const Locks* locks = hub ? hub->get<Locks>() : nullptr;
    // Each place that can lack a part, with what it lacks; the nearest lacking one is the one he
    // is at.
    struct Lack {
        Ref<Object> at;
        bool lacking;
        const char* words;
    };
    std::vector<Lack> lacks;
    if (sockets) {
        const bool noCog = !up(sockets->CogInPlace), noLever = !up(sockets->DoorSwitchInPlace);
        // Null words mark that both parts are missing. The two sentences are joined only at the
        // end, since this field is a bare pointer and owns no text.
        lacks.push_back(
            {sockets->DoorSwitchItem, noCog || noLever,
             noCog && noLever ? nullptr : (noCog ? missing::kMachineCog : missing::kMachineLever)});
    }
    if (locks) {
        lacks.push_back({locks->GrottaSpak, !up(locks->CogInPlaceGrotta), missing::kCaveCog});
        lacks.push_back({locks->PlacePlankTrigger_, !up(locks->PlankInPlace), missing::kPlank});
    }
    // Points into `lacks`, so the vector must not grow from here on.
    const Lack* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Lack& l : lacks)
        if (l.lacking && distance(l.at, Player.get()) < best) {
            best = distance(l.at, Player.get());
            nearest = &l;
        }
    // Also reached when the player is not set, since the maximum distance never beats `best`. The
    // qualifier is needed because the member words() hides the free function.
    if (!nearest) return nl::words(Hint::SomethingMissing).words;
    if (!nearest->words) return std::string(missing::kMachineCog) + " " + missing::kMachineLever;
    return nearest->words;
}

void MissingPartHint::onEnable() {
    say(*this, words());
}

}  // namespace nl
