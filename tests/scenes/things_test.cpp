// The things of the night as the house lays them: every kind once, each lying at rest on something
// and in nothing, and each where a player walking the house can see it and reach it with his hand
// once he has opened what it is kept in. The things the night's layout keeps behind a lock are
// reached by that lock's own tests.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "gameflow/randomized_start.h"
#include "house/door_control.h"
#include "house_fixture.h"
#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "player/interact_inventory.h"
#include "scenes/house/layouts.h"
#include "shared/doors.h"
#include "shared/items.h"
#include "shared/prefs_keys.h"

namespace nl {
namespace {

// The standing eye, and the eye of a player stooping to look into something low.
constexpr float kEyes[] = {2.1f, 1.0f};
// The body's girth: the walking mesh reaches a few places the player does not fit, such as the
// floor of a wardrobe.
constexpr float kBodyRadius = 0.55f;

class Things : public InTheHouse {
protected:
    /// The loose things of each kind, wherever they lie.
    std::map<ItemKind, std::vector<Object*>> laid() const {
        std::map<ItemKind, std::vector<Object*>> out;
        for (Object* o : world.objects()) {
            if (!o->activeInHierarchy() || !o->get<RigidBody>()) continue;
            for (std::size_t k = 0; k < kItemKinds; ++k) {
                const ItemKindInfo& info = itemInfo(static_cast<ItemKind>(k));
                const Items* marker = o->get<Items>();
                if (info.tag ? o->compareTag(info.tag) : marker && marker->has(info.flag))
                    out[static_cast<ItemKind>(k)].push_back(o);
            }
        }
        return out;
    }

    /// The guests' things lie in the house only when the guests come.
    bool inTonight(ItemKind kind) const {
        const bool guestsThing = kind == ItemKind::WyvessaMask || kind == ItemKind::GrandpaVase;
        return !guestsThing || prefs.getInt(prefkey::WithGuests) == 1;
    }
    /// The kind lies behind a lock in tonight's layout.
    bool behindALock(ItemKind kind) const {
        const auto* night = world.find(names::GameController)->get<RandomizedStart>();
        if (!night || night->layout < 0) return false;
        for (const scenes::house::LayoutRow& row : scenes::house::layout(night->layout))
            if (row.kind == kind && !scenes::house::openSpot(row.place) && world.findAny(row.place))
                return true;
        return false;
    }

    /// Every drawer, closet, cupboard and locker of the house pulled or swung open.
    void openEverything() {
        auto* doors = world.find(names::GameController)->get<DoorControl>();
        ASSERT_NE(doors, nullptr);
        auto open = [](const DoorControl::Doors& list, doors::Kind kind) {
            for (const Ref<Object>& d : list)
                if (d) d->get<Animation>()->play(doors::model(kind).openClip);
        };
        open(doors->Drawers, doors::Kind::Drawer);
        open(doors->LargeClosetDoorsV, doors::Kind::ClosetV);
        open(doors->LargeClosetDoorsH, doors::Kind::ClosetH);
        open(doors->KitchenDoorUnder, doors::Kind::KitchenUnder);
        open(doors->KitchenDoorUp, doors::Kind::KitchenUp);
        open(doors->Lockers, doors::Kind::Locker);
        run(1.5f);
    }

    /// From somewhere on the walking mesh round the thing, standing or stooping, the look ray meets
    /// the thing itself within the hand's reach.
    bool inReach(Object& thing) {
        const vec3 at = thing.transform().position();
        const LayerMask eye = ~(layerBit(8) | layerBit(layers::Player));
        const Navigation& nav = navigation(world);
        for (float r : {0.8f, 1.4f, 2.0f, 2.8f, 3.6f})
            for (int a = 0; a < 16; ++a) {
                const float turn = glm::radians(22.5f * static_cast<float>(a));
                const vec3 near = at + vec3(std::sin(turn) * r, -1.5f, std::cos(turn) * r);
                const auto feet = nav.samplePosition(near, 2.0f);
                if (!feet || std::abs(feet->y - near.y) > 2.0f) continue;
                if (physics(world).checkSphere(*feet + vec3(0, kBodyRadius + 0.15f, 0), kBodyRadius))
                    continue;
                for (float height : kEyes) {
                    const vec3 from = *feet + vec3(0, height, 0);
                    const vec3 to = at - from;
                    const float d = glm::length(to);
                    if (d > InteractInventory::kLookReach - 0.2f) continue;
                    const auto hit = physics(world).raycast(from, to, d + 0.5f, eye);
                    if (hit && &hit->object() == &thing) return true;
                }
            }
        return false;
    }
};

TEST_F(Things, EveryKindLiesInTheHouseOnceAtRestOnSomethingAndInNothing) {
    // A place whose lock is not in the house yet is told, and its thing lies where the house keeps it.
    std::vector<std::string> told;
    for (const std::string& line : world.events().log)
        if (line.find(" in") != line.size() - 3) told.push_back(line);
    for (const std::string& line : told) ADD_FAILURE() << line;
    const auto before = laid();
    std::map<Object*, vec3> where;
    std::map<Object*, ItemKind> kindOf;
    for (std::size_t k = 0; k < kItemKinds; ++k) {
        const ItemKind kind = static_cast<ItemKind>(k);
        const auto it = before.find(kind);
        if (!inTonight(kind)) {
            EXPECT_TRUE(it == before.end()) << itemInfo(kind).stem << " is in the house without the guests";
            continue;
        }
        // The vault's lock takes two valve handles; of every other kind there is one.
        const std::size_t wanted = kind == ItemKind::ValveDoor ? 2 : 1;
        ASSERT_TRUE(it != before.end() && it->second.size() == wanted)
            << itemInfo(kind).stem << ": " << (it == before.end() ? 0 : it->second.size()) << " in the house";
        for (Object* thing : it->second) {
            where[thing] = thing->transform().position();
            kindOf[thing] = kind;
        }
    }

    run(3);
    for (const auto& [thing, laidAt] : where) {
        SCOPED_TRACE(thing->name());
        const vec3 now = thing->transform().position();
        EXPECT_LT(glm::distance(now, laidAt), 0.25f) << "it fell or sprang from where it was laid";
        EXPECT_LT(glm::length(thing->get<RigidBody>()->velocity()), 0.05f) << "still moving";
        const auto* box = thing->get<BoxCollider>();
        const vec3 half = box->size() * thing->transform().lossyScale() * 0.5f;
        // Something close under it, and nothing through it.
        const auto under = physics(world).raycast(now + kUp * 0.05f, -kUp, glm::length(half) + 0.2f);
        EXPECT_TRUE(under.has_value()) << "nothing under it at " << now.x << " " << now.y << " " << now.z;
        // A lock's own parts close round what it keeps: its tests see to the fit.
        if (behindALock(kindOf.at(thing))) continue;
        for (Collider* c : physics(world).overlapBox(now, half * 0.6f, thing->transform().rotation()))
            EXPECT_EQ(&c->object(), thing) << "it is in " << c->object().path();
    }
}

TEST_F(Things, EachIsInTheHandsReachFromTheWalkingMeshOnceItsDrawerOrCupboardIsOpen) {
    ASSERT_TRUE(navigation(world).ready());
    // Out of the way of every look.
    stand({2, 0, -12}, 0);
    openEverything();
    for (const auto& [kind, things] : laid())
        for (Object* thing : things) {
            if (behindALock(kind)) continue;
            const vec3 p = thing->transform().position();
            EXPECT_TRUE(inReach(*thing)) << itemInfo(kind).stem << " at " << p.x << " " << p.y << " " << p.z;
        }
}

// A thing a layout lays in a drawer lies wholly inside it, clear of its boards. One laid too long
// for it pokes through the shut front, where the hand reaching to pull the drawer meets the thing;
// at rest it ends pressed hard against the front and the back.
TEST(LayoutThings, ThoseInDrawersLieWhollyInsideThem) {
    using scenes::house::OpenSpot;
    for (int n = 0; n < scenes::house::kLayouts; ++n) {
        SCOPED_TRACE("layout " + std::to_string(n + 1));
        Preferences prefs;
        prefs.setInt(prefkey::Intro, 1);
        prefs.setInt(prefkey::RandomNR, n);
        World world{WorldSetup{.seed = 1, .prefs = &prefs}};
        scenes::registerScenes(world);
        world.loadScene("Scene");
        for (int i = 0; i < 120; ++i) world.frame(1.0f / 60);
        for (const scenes::house::LayoutRow& row : scenes::house::layout(n)) {
            const OpenSpot* spot = scenes::house::openSpot(row.place);
            if (!spot || spot->where != OpenSpot::Where::Drawer) continue;
            const std::string stem = itemInfo(row.kind).stem;
            const Object* drawer =
                world.findAny(std::string(spot->furniture) + "/Drawer" + std::to_string(spot->drawer));
            const Object* thing = world.findAny("Preset" + std::to_string(n + 1) + "/" + stem);
            ASSERT_TRUE(drawer && thing) << stem << " in " << row.place;
            vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
            for (const Collider* c : drawer->getAllInChildren<Collider>())
                if (!c->isTrigger()) {
                    lo = glm::min(lo, c->bounds().min);
                    hi = glm::max(hi, c->bounds().max);
                }
            // Inside the drawer's sides, back and front, each a board thick, with a little room.
            constexpr float kBoard = 0.04f + 0.01f;
            const auto laid = thing->get<BoxCollider>()->bounds();
            for (int axis : {0, 2}) {
                EXPECT_GE(laid.min[axis], lo[axis] + kBoard)
                    << stem << " is pressed against a board, axis " << axis;
                EXPECT_LE(laid.max[axis], hi[axis] - kBoard)
                    << stem << " is pressed against a board, axis " << axis;
            }
            EXPECT_LE(laid.max.y, hi.y) << stem << " stands up out of the drawer";
        }
    }
}

}  // namespace
}  // namespace nl
