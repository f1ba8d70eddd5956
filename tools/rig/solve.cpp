// `solve`: the loaded night played to one way out as a player would. The plan of the locks over the
// night's layout gives the order; each lock is then worked with the rig's own hands (walk, use, tap,
// press), and the two codes are read off their clue boards, as a person reads them, never from the
// set-up that wrote them.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "house/door_watchers.h"
#include "platform/render/render.h"
#include "player/hub/door_cases.h"
#include "rig/rig.h"
#include "scenes/house/layouts.h"
#include "scenes/house/lock_plan.h"
#include "shared/devices.h"
#include "shared/doors.h"
#include "shared/endings.h"
#include "shared/items.h"
#include "shared/names.h"
#include "shared/places.h"

namespace nl::rig {

namespace house = scenes::house;
using K = ItemKind;

namespace {

std::optional<house::Way> wayNamed(std::string_view word) {
    if (word == "front") return house::Way::Front;
    if (word == "cellar") return house::Way::Cellar;
    if (word == "roof") return house::Way::Roof;
    return std::nullopt;
}

// Some things go by a name of their own in the house.
std::vector<std::string> namesOf(K k) {
    std::vector<std::string> out{itemInfo(k).stem};
    if (k == K::DoorSwitch) out.push_back("DoorSwitchItem");
    if (k == K::Painting) out.push_back("TheNightsPainting");
    return out;
}

// The same picture on two plates: one texture, the same part of it.
bool samePicture(const Object& a, const Object& b) {
    const auto* ma = a.get<MeshRenderer>();
    const auto* mb = b.get<MeshRenderer>();
    if (!ma || !mb || ma->materials.empty() || mb->materials.empty()) return false;
    const Material& x = *ma->materials.front();
    const Material& y = *mb->materials.front();
    return x.texture == y.texture && x.textureOffset == y.textureOffset && x.textureScale == y.textureScale;
}

}  // namespace

/// One run of `solve`: the steps taken so far, and the hands that take them.
struct Rig::Solving {
    Rig& rig;
    int steps = 0;
    std::string doing;

    // One command of the rig's own, as a script would give it; a failure says where it stuck.
    Json act(const std::vector<std::string>& words) {
        ++steps;
        try {
            return (rig.*(commands().at(words.front())))(words);
        } catch (const CommandError& e) {
            throw CommandError(fmt::format("stuck at step {} ({}: {} {}): {}", steps, doing, words.front(),
                                           words.size() > 1 ? words[1] : "", e.what()));
        }
    }
    bool tried(const std::vector<std::string>& words) {
        try {
            act(words);
            return true;
        } catch (const CommandError&) {
            return false;
        }
    }
    void wait(float seconds) { act({"wait", fmt::format("{}", seconds)}); }
    void use(const std::string& what) { act({"use", what}); }

    // What a slot shows: the hand's, or a pocket's.
    std::string inSlot(const char* slot) {
        const std::string shown = act({"show", slot}).str();
        const auto at = shown.find(R"("sprite":")");
        if (at == std::string::npos) return {};
        const auto from = at + 10;
        return shown.substr(from, shown.find('"', from) - from);
    }
    std::string inHand() { return inSlot("Place3"); }
    static bool isEmpty(const std::string& sprite) { return sprite.empty() || sprite == "Empty"; }
    static bool isKind(const std::string& sprite, K k) {
        for (const std::string& n : namesOf(k))
            if (sprite == n) return true;
        return false;
    }
    bool holds(K k) { return isKind(inHand(), k); }
    void emptyHand() {
        if (isEmpty(inHand())) return;
        act({"tap", "dropButton"});
        wait(0.5f);
    }
    // The three treasures take every slot: what the pockets hold comes out into the hand and is put
    // down with the rest.
    void emptyAll() {
        emptyHand();
        for (const char* pocket : {"Place1", "Place2"}) {
            if (isEmpty(inSlot(pocket))) continue;
            act({"tap", pocket});
            wait(0.5f);
            emptyHand();
        }
    }
    // Where things of that kind lie loose in the house, the nearest first, and then what goes by a
    // name of its own.
    std::vector<Object*> lying(K k) {
        std::vector<Object*> loose;
        for (Object* o : rig.world().findAllWithTag(itemInfo(k).tag))
            if (o->activeInHierarchy()) loose.push_back(o);
        const vec3 at = rig.feet();
        std::sort(loose.begin(), loose.end(), [&](const Object* a, const Object* b) {
            return glm::distance(a->transform().position(), at) <
                   glm::distance(b->transform().position(), at);
        });
        for (const std::string& n : namesOf(k))
            if (n != itemInfo(k).stem)
                if (Object* o = rig.world().findAny(n)) loose.push_back(o);
        return loose;
    }
    // A thing in a drawer or behind a cupboard's door is had once the front is open: the fronts
    // shut close by it are opened first, as a searcher opens them.
    void openAround(const Object& thing) {
        const vec3 at = thing.transform().position();
        for (ClosetSystem* front : rig.world().componentsOf<ClosetSystem>()) {
            Object& o = front->object();
            if (front->Opened || !o.activeInHierarchy()) continue;
            if (glm::distance(o.transform().position(), at) > kFrontReach) continue;
            try {
                useThing(o);
                wait(1);
            } catch (const CommandError&) {
            }
        }
    }
    static constexpr float kFrontReach = 2.0f;

    void useThing(Object& o) {
        ++steps;
        try {
            rig.useThing(o, o.path());
        } catch (const CommandError& e) {
            throw CommandError(
                fmt::format("stuck at step {} ({}: use {}): {}", steps, doing, o.path(), e.what()));
        }
    }
    // Takes the thing into the hand, putting down what it held. A press that the look slid off
    // before the hand closed stays with the hand and takes the next thing it meets, as it does for
    // anyone: what is in the hand is looked at after every try, and a thing missed is tried again.
    void hold(K k) {
        if (holds(k)) return;
        emptyHand();
        for (const char* pocket : {"Place1", "Place2"})
            if (isKind(inSlot(pocket), k)) {
                act({"tap", pocket});
                wait(0.5f);
                if (holds(k)) return;
            }
        std::vector<std::string> why;
        for (Object* o : lying(k)) {
            const Ref<Object> thing(o);
            const std::string name = o->path();
            for (int attempt = 0; attempt < kTries && thing; ++attempt) {
                try {
                    openAround(*thing);
                    // A tap meant for a front can land on what lies behind it.
                    if (holds(k)) return;
                    if (!thing) break;
                    useThing(*thing);
                    wait(0.5f);
                    if (!holds(k))
                        why.push_back(
                            fmt::format("the hand went to {} and came back with {}", name, inHand()));
                } catch (const CommandError& e) {
                    why.push_back(e.what());
                }
                if (holds(k)) return;
            }
        }
        if (why.empty()) why.push_back("there is none");
        throw CommandError(fmt::format("no {} came to hand: {}", itemInfo(k).stem, fmt::join(why, "; ")));
    }
    static constexpr int kTries = 2;

    // ---- The codes, read off their boards --------------------------------------------------------

    // Goes up to a board and looks at it, close enough to read.
    void read(const char* board) {
        act({"walk", board});
        act({"face", board});
    }
    void enterSafeCode() {
        read(names::CodeClue);
        std::vector<int> code;
        for (int i = 1; i <= 4; ++i) {
            const Object* plate = rig.world().findAny(fmt::format("{}/Num{}", names::CodeClue, i));
            int digit = 0;
            for (int d = 1; d <= 4 && plate; ++d)
                if (const Object* figure = rig.world().findAny(fmt::format("SafeButtonFigure{}", d)))
                    if (samePicture(*plate, *figure)) digit = d;
            if (!digit) throw CommandError(fmt::format("the code clue's place {} cannot be read", i));
            code.push_back(digit);
        }
        for (int d : code) {
            use(fmt::format("SafeButton{}", d));
            wait(0.3f);
        }
        wait(2);
    }
    void enterDots() {
        read(names::DotClue);
        std::array<int, 3> dots{};
        for (int line = 0; line < 3; ++line)
            for (int d = 0; d < 3; ++d)
                if (const Object* red =
                        rig.world().findAny(fmt::format("{}/Dot{}", names::DotClue, line * 3 + d + 1)))
                    if (red->activeInHierarchy()) dots[static_cast<std::size_t>(line)] = d + 1;
        for (int line = 0; line < 3; ++line) {
            if (!dots[static_cast<std::size_t>(line)])
                throw CommandError(fmt::format("the dot clue's line {} shows no dot", line + 1));
            use(fmt::format("DotPlate/Dot{}{}", line + 1, dots[static_cast<std::size_t>(line)]));
            wait(0.3f);
        }
        wait(2);
    }

    // ---- Each lock by hand ----------------------------------------------------------------------

    void screws(int first) {
        for (int i = first; i < first + 4; ++i) use(fmt::format("Screw{}", i));
        wait(1.5f);
    }

    void work(const house::PlayStep& step) {
        doing = step.lock;
        namespace p = places;
        const std::string& l = step.lock;
        const auto with = [&](std::size_t i) { return step.with.at(i); };
        if (l == p::HiddenHatch) {
            hold(K::YellowKey);
            use("YellowKeyPlace");
            use("YellowKeySwitch");
            wait(2);
        } else if (l == p::PaintingCover) {
            hold(K::ScrewDriver);
            screws(5);
            wait(2);
        } else if (l == p::Safe) {
            enterSafeCode();
        } else if (l == p::DotNiche) {
            enterDots();
        } else if (l == p::ScrewedBox) {
            hold(K::ScrewDriver);
            screws(1);
        } else if (l == p::TankFloat) {
            hold(K::HandWheel);
            use("TankGlass");
            use("HandWheelPlace");
            wait(5);
        } else if (l == p::Vault) {
            for (int handle = 0; handle < 2; ++handle) {  // the lock takes two
                hold(K::ValveDoor);
                use("ValveDoorLock");
            }
            wait(5);
        } else if (l == p::Store) {
            use("ElectricSwitch");
            wait(2);
        } else if (l == p::WallBeamShelf) {
            hold(with(0));
            use("PlaceHeavyColliderElectric");
            wait(1.5f);
        } else if (l == house::kSwitchInMachine) {
            hold(K::DoorSwitch);
            use("DoorSwitchPlace");
            wait(1);
        } else if (l == p::MachineCradle) {
            hold(K::IronCog);
            use("PlaceCogCollider");
            use("DoorSwitchItem");
            wait(4.5f);
            use("CogInPlace");  // the cog comes away again for the other sockets
        } else if (l == p::Closet) {
            use("MachineDoorSwitch");
            wait(3);
        } else if (l == p::Yard) {
            hold(with(0));
            use("YardDoorBoard");
            wait(1.5f);
        } else if (l == p::UnderSlab) {
            use("Yard/LooseSlabRest/LooseSlab");
            wait(2);
        } else if (l == p::Ledge) {
            hold(K::Plank);
            use("PlacePlankTrigger_");
            wait(1.5f);
        } else if (l == house::kPumpMounted) {
            hold(K::Crowbar);  // the terrace is through the window, and its catch is rusted fast
            use(doors::RoofWindowName);
            wait(2);
            hold(K::PumpHandle);
            use("PumpPlace");
            wait(1);
        } else if (l == p::RoofBox) {
            emptyHand();
            act({"face", "PumpHoldCollider"});
            act({"press", "HoldToPump"});
            wait(30);
            act({"release", "HoldToPump"});
            wait(2);
        } else if (l == p::BreakableBox) {
            hold(with(0));
            use(devices::BreakableBox);
            // The first touch may only be him finding it nailed shut.
            if (rig.world().findAny(devices::BreakableBox)) use(devices::BreakableBox);
            wait(0.5f);
        } else if (l == p::Den) {
            hold(with(0));
            for (int blow = 0; blow < 4; ++blow) {
                use(names::BrickWall);
                wait(0.5f);
            }
            wait(2);
            hold(K::IronCog);
            use("PlaceCogGrottaCollider");
            use("Lever_Cave");
            wait(2);
        } else if (l == p::UnderMattress) {
            use(devices::Mattress);
            wait(2);
        } else {
            throw CommandError(fmt::format("no hands for {}", l));
        }
    }

    void leave(house::Way way) {
        doing = house::waysOut()[static_cast<std::size_t>(way)].name;
        const WaysOut* ways = rig.world().find(names::GameController)->get<WaysOut>();
        Object* door = nullptr;
        if (way == house::Way::Front) {
            hold(K::RedKey);
            use("RedPadlock");
            // Something heavy for the door's scale: the disc, or else the cog.
            try {
                hold(K::IronDisc);
            } catch (const CommandError&) {
                hold(K::IronCog);
            }
            use("PlaceHeavyColliderDoor");
            door = ways->EntranceDoor.get();
        } else if (way == house::Way::Cellar) {
            hold(K::GreenKey);
            use("GreenPadlock");
            door = ways->CellarDoor.get();
        } else {
            hold(K::BlueKey);
            use("BluePadlock");
            door = ways->RoofDoor.get();
        }
        emptyAll();
        for (K t : {K::Diamond, K::GoldCoin, K::Painting}) {
            doing = itemInfo(t).stem;
            std::string why = "there is none";
            bool taken = false;
            for (Object* o : lying(t)) try {
                    openAround(*o);
                    useThing(*o);
                    taken = true;
                    break;
                } catch (const CommandError& e) {
                    why = e.what();
                }
            if (!taken) throw CommandError(fmt::format("the {} would not come: {}", doing, why));
            wait(0.5f);
        }
        doing = "the way out";
        if (!door) throw CommandError("the way out has no door");
        useThing(*door);
        // Through the roof door he may still have the parapet to walk out onto.
        if (way == house::Way::Roof && rig.world().find(names::Player)) {
            wait(1.5f);
            try {
                if (rig.world().find(names::Player)) act({"walk", endings::RoofAccessZone});
            } catch (const CommandError&) {
                // Into the zone is out of the house: the ending takes him from the walk's hands.
                if (rig.world().find(names::Player)) throw;
            }
        }
    }
};

Json Rig::solve(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: solve front|cellar|roof");
    const auto way = wayNamed(a[1]);
    if (!way) throw CommandError("usage: solve front|cellar|roof");
    if (world_->sceneName() != names::HouseScene) throw CommandError("load the house first");
    waitForControls();
    int layout = -1;
    for (int n = 0; n < house::kLayouts; ++n)
        if (const Object* holder = world_->findAny(names::Presets[n]); holder && holder->activeSelf())
            layout = n;
    if (layout < 0) throw CommandError("no layout is laid");
    const house::LockPlan plan(house::layout(layout));
    const auto order = plan.orderOfPlay(*way);
    if (!order) throw CommandError(fmt::format("layout {} has no way to the {}", layout + 1, a[1]));

    const double from = simulatedSeconds_;
    std::vector<std::string> locks;
    for (const auto& step : *order) locks.push_back(step.lock);
    Solving s{*this};
    try {
        for (const house::PlayStep& step : *order) s.work(step);
        s.leave(*way);
    } catch (const CommandError& e) {
        throw CommandError(
            fmt::format("layout {}, order {}: {}", layout + 1, fmt::join(locks, " "), e.what()));
    }
    // The ending plays out and hands over to the menu.
    for (int i = 0; i < 90 && world_->sceneName() != names::MenuScene; ++i) stepSeconds(1);
    if (world_->sceneName() != names::MenuScene)
        throw CommandError(fmt::format("stuck after step {}: no ending came", s.steps));
    return Json()
        .add("layout", layout + 1)
        .add("steps", s.steps)
        .add("seconds", simulatedSeconds_ - from)
        .add("locks", locks);
}

}  // namespace nl::rig
