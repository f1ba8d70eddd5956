// The hands in the real house, worked by fingers alone: every kind of thing taken, pocketed, swapped,
// dropped and taken again; what lies in a drawer riding out and in with it; things dropped against
// walls, on the stairs and into water staying within reach; and every kind of door opened and shut,
// none of them shoving the player through a wall or shutting him in.

#include <functional>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "house/door_control.h"
#include "house/door_watchers.h"
#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "player/hub/door_interaction.h"
#include "player/interact_inventory.h"
#include "quiet_house.h"
#include "rig/rig.h"
#include "scenes/scenes.h"
#include "shared/doors.h"
#include "shared/items.h"
#include "shared/names.h"

namespace nl::rig {
namespace {

bool ok(const std::string& answer) {
    return answer.rfind(R"({"ok":true)", 0) == 0;
}

/// The house loaded once, and a player who only ever moves by the stick, the look field and the
/// buttons. Laying things out and standing him somewhere are the only other hands at work.
class Hands : public ::testing::Test {
protected:
    Hands() : rig({}, scenes::registerScenes) {
        rigtest::loadQuietHouse(rig);
        hub = rig.world().find(names::GameController)->get<InteractInventory>();
    }

    Object& player() { return *rig.world().find(names::Player); }
    vec3 feet() { return player().transform().position() - vec3(0, 0.775f, 0); }

    /// What pocket 1, pocket 2 and the hand show, as their pictures are named.
    std::string slots() const {
        auto name = [](const Ref<Image>& s) {
            const Sprite* p = s ? s->sprite.get() : nullptr;
            return p ? p->name : std::string("none");
        };
        return fmt::format("{} {} | {}", name(hub->Place1), name(hub->Place2), name(hub->Place3));
    }

    /// A thing of this kind laid on the floor (or wherever `at` is), under a name of its own.
    Object& lay(ItemKind k, vec3 at, const std::string& name, float yaw = 30) {
        Object& o = rig.world().place(*hub->Templates[index(k)], at, eulerToQuat(vec3(0, yaw, 0)));
        o.setName(name);
        return o;
    }

    /// The copy the drop button just let fall, renamed so that it can be walked to.
    Object* dropped(ItemKind k, const std::string& name) {
        Object* found = rig.world().find(std::string("new") + itemInfo(k).stem + "(Clone)");
        if (found) found->setName(name);
        return found;
    }

    std::string run(const std::string& command) { return rig.run(command); }

    /// A mark on the floor or in the air for the walk or the eyes to go to; it is gone again after.
    std::string mark(vec3 at) {
        Object& m = rig.world().create("Mark");
        m.transform().setPosition(at);
        marks.push_back(&m);
        return "Mark";
    }
    void clearMarks() {
        for (const Ref<Object>& m : marks)
            if (m) {
                m->setName("Cleared");
                rig.world().destroy(*m);
            }
        marks.clear();
        rig.step(1);
    }

    /// Walks up to the thing and takes it, as a person does: a walk to it, a look at it, a tap of the
    /// hand.
    std::string take(const std::string& name) {
        if (!rig.world().find(name)) return "no " + name;
        return run("use " + name);
    }

    /// Looks level towards a point, as one does to toss a thing a little way off rather than on
    /// one's feet.
    std::string lookLevelTowards(vec3 p) {
        const vec3 eye = hub->MainCamera->transform().position();
        vec3 ahead = p - eye;
        ahead.y = 0;
        const std::string answer = run("face " + mark(eye + glm::normalize(ahead) * 3.0f));
        clearMarks();
        return answer;
    }

    std::vector<Ref<Object>> marks;

    Rig rig;
    InteractInventory* hub = nullptr;
};

/// Why the hand did not take what the eye was on, for a failure's message.
std::string whatTheEyeMeets(Rig& rig, const InteractInventory& hub) {
    const Transform& eye = hub.MainCamera->transform();
    const auto hit = physics(rig.world()).raycast(eye.position(), eye.forward(), 5, hub.layerMask);
    return fmt::format("the eye at {:.2f} {:.2f} {:.2f} meets {}", eye.position().x, eye.position().y,
                       eye.position().z,
                       hit ? hit->object().path() + " (" + hit->object().tag() + ")" : "nothing");
}

TEST_F(Hands, EveryKindIsTakenPocketedSwappedDroppedAndTakenAgain) {
    // Spread over the hall and the foot of the stair, so that every take is a walk of its own.
    const vec3 spots[] = {{1, 0.3f, -12}, {4.5f, 0.3f, -10.5f}, {0, 0.3f, -16}, {5.5f, 0.3f, -16.5f}};
    // Things are tossed towards the middle of the hall, or along it when he stands there.
    auto openFloor = [&] {
        const vec3 middle{2, 0, -12};
        return glm::distance(vec2(feet().x, feet().z), vec2(middle.x, middle.z)) > 2 ? middle
                                                                                     : vec3(2, 0, -17);
    };
    int spot = 0;
    for (const ItemKindInfo& info : kItemTable) {
        const ItemKind k = info.kind;
        const std::string stem = info.stem;
        const ItemKind otherKind = k == ItemKind::Hammer ? ItemKind::Crowbar : ItemKind::Hammer;
        const std::string other = itemInfo(otherKind).stem;
        const std::string loose = "Loose" + stem, again = "Dropped" + stem;

        // Each step in turn, the slots checked after it; the first that goes wrong ends this kind.
        auto roundTrip = [&]() -> bool {
            auto need = [&](bool good, const std::string& what) {
                if (!good) ADD_FAILURE() << stem << ": " << what;
                return good;
            };
            auto slotsAre = [&](const std::string& want, const std::string& after) {
                return need(slots() == want,
                            fmt::format("after {} the slots show {}, not {}", after, slots(), want));
            };
            auto command = [&](const std::string& c) {
                const std::string answer = c.starts_with("take ") ? take(c.substr(5))
                                           : c == "look up"       ? lookLevelTowards(openFloor())
                                                                  : run(c);
                std::string where;
                if (Object* t = rig.world().find(c.substr(c.find(' ') + 1)))
                    where = fmt::format(" thing at {:.2f} {:.2f} {:.2f}", t->transform().position().x,
                                        t->transform().position().y, t->transform().position().z);
                return need(ok(answer), c + ": " + answer + "; " + whatTheEyeMeets(rig, *hub) + where);
            };
            // The hand holds something else, which the take puts in pocket 1.
            if (!command("give " + other)) return false;
            lay(k, spots[spot++ % 4], loose);
            rig.stepSeconds(0.5f);
            if (!command("take " + loose) || !slotsAre(fmt::format("{} Empty | {}", other, stem), "the take"))
                return false;
            need(rig.world().find(loose) == nullptr, "still lying there once taken");
            // Into the pocket and out again.
            if (!command("tap Place1") || !slotsAre(fmt::format("{} Empty | {}", stem, other), "pocketing"))
                return false;
            rig.stepSeconds(0.3f);
            if (!command("tap Place1") || !slotsAre(fmt::format("{} Empty | {}", other, stem), "the swap"))
                return false;
            // Down to the floor, and up again from wherever it came to rest.
            if (!command("look up") || !command("tap dropButton")) return false;
            if (!slotsAre(fmt::format("{} Empty | Empty", other),
                          fmt::format("the drop (room in front: {})", hub->Dropable)))
                return false;
            rig.stepSeconds(1.0f);
            if (!need(dropped(k, again) != nullptr, "nothing fell from the hand")) return false;
            return command("take " + again) &&
                   slotsAre(fmt::format("{} Empty | {}", other, stem), "taking it again");
        };
        roundTrip();
        // Empty hands for the next kind, and nothing of this one left lying about.
        for (const Ref<Image>& s : {hub->Place1, hub->Place2, hub->Place3})
            s->sprite = hub->EmptySprite.get();
        for (const std::string& name : {loose, again, "new" + stem + "(Clone)", "new" + other + "(Clone)"})
            while (Object* o = rig.world().find(name)) {
                o->setName("Cleared");
                rig.world().destroy(*o);
            }
        rig.stepSeconds(0.3f);
    }
}

/// The box round a door's solid parts as they stand now.
Collider::Bounds solidBox(const Object& door) {
    Collider::Bounds box{vec3(1e9f), vec3(-1e9f)};
    for (const Collider* c : door.getAllInChildren<Collider>())
        if (!c->isTrigger()) {
            box.min = glm::min(box.min, c->bounds().min);
            box.max = glm::max(box.max, c->bounds().max);
        }
    return box;
}

TEST_F(Hands, WhatLiesInADrawerGoesOutAndInWithIt) {
    const std::string drawerPath = "Hall/ChestOfDrawers/Drawer2";
    Object& drawer = *rig.world().findAny(drawerPath);
    const vec3 shut = drawer.transform().position();  // the middle of its front
    // On the drawer's bottom, halfway into the chest.
    lay(ItemKind::GoldCoin, shut - drawer.transform().forward() * 0.44f - vec3(0, 0.07f, 0), "Coin");
    rig.stepSeconds(0.5f);
    Object& coin = *rig.world().find("Coin");
    const vec3 inside = coin.transform().position();
    ASSERT_LT(inside.y, shut.y) << "the coin is not in the drawer";
    ASSERT_GT(inside.y, 0.5f) << "the coin fell through the drawer";
    // It may slide about in it, but stays between its sides, back and front, above its bottom.
    auto inDrawer = [&](vec3 p) {
        const Collider::Bounds box = solidBox(drawer);
        return p.x > box.min.x && p.x < box.max.x && p.z > box.min.z && p.z < box.max.z && p.y > box.min.y &&
               p.y < box.max.y;
    };
    ASSERT_TRUE(inDrawer(inside));

    ASSERT_TRUE(ok(run("use " + drawerPath)));
    rig.stepSeconds(1.0f);
    ASSERT_EQ(drawer.tag(), "drawerout");
    ASSERT_GT(glm::distance(drawer.transform().position(), shut), 0.3f);
    EXPECT_TRUE(inDrawer(coin.transform().position())) << "left behind as it came out";

    ASSERT_TRUE(ok(run("use " + drawerPath)));
    rig.stepSeconds(1.0f);
    ASSERT_EQ(drawer.tag(), "drawerin");
    EXPECT_TRUE(inDrawer(coin.transform().position())) << "left out as it went in";

    // Out once more, and the hand takes it from the open drawer.
    ASSERT_TRUE(ok(run("use " + drawerPath)));
    rig.stepSeconds(1.0f);
    const std::string answer = run("use Coin");
    EXPECT_TRUE(ok(answer)) << answer;
    EXPECT_EQ(slots(), "Empty Empty | GoldCoin");
}

TEST_F(Hands, ThingsDroppedAgainstAWallOnTheStairAndIntoWaterAreTakenAgain) {
    // Where he stands, where he looks (level, at this point), and where the thing must stay.
    struct Place {
        const char* what;
        vec3 feet, towards;
        std::function<bool(vec3)> stays;
    };
    const Place wall{"against the stairwell's east wall", {14.2f, 0, -19}, {20, 0, -19}, [](vec3 p) {
                         return p.x < 16 && p.y > -0.1f;
                     }};
    const Place stair{"on the stair, looking down it", {14.5f, 3, -12.5f}, {14.5f, 0, -30}, [](vec3 p) {
                          return p.x > 8 && p.x < 16 && p.z > -20 && p.y > -0.1f;
                      }};
    const Place puddle{"into the hall's puddle", {0.6f, 0, -5.5f}, {-6, 0, -5.5f}, [](vec3 p) {
                           return p.x > -4 && p.y > -0.2f;
                       }};
    const struct {
        const Place& place;
        ItemKind kind;
    } cases[] = {
        {wall, ItemKind::GoldCoin}, {wall, ItemKind::Plank},      {stair, ItemKind::IronCog},
        {stair, ItemKind::Crowbar}, {puddle, ItemKind::GoldCoin}, {puddle, ItemKind::Dynamite},
    };
    for (const auto& c : cases) {
        const std::string stem = itemInfo(c.kind).stem;
        const std::string label = fmt::format("{} {}", stem, c.place.what);
        player().transform().setPosition(c.place.feet + vec3(0, 0.8f, 0));
        rig.stepSeconds(0.3f);
        ASSERT_TRUE(ok(lookLevelTowards(c.place.towards))) << label;
        ASSERT_TRUE(ok(run("give " + stem))) << label;
        ASSERT_TRUE(hub->Dropable) << label << ": no room in front to drop it";
        ASSERT_TRUE(ok(run("tap dropButton"))) << label;
        rig.stepSeconds(2.0f);
        Object* thing = dropped(c.kind, "Fallen");
        ASSERT_NE(thing, nullptr) << label;
        const vec3 at = thing->transform().position();
        EXPECT_TRUE(c.place.stays(at)) << label << ": came to rest at " << at.x << " " << at.y << " " << at.z;
        const std::string answer = take("Fallen");
        EXPECT_TRUE(ok(answer)) << label << ": " << answer << "; " << whatTheEyeMeets(rig, *hub)
                                << " thing at " << at.x << " " << at.y << " " << at.z;
        EXPECT_EQ(slots(), "Empty Empty | " + stem) << label;
        for (const Ref<Image>& s : {hub->Place1, hub->Place2, hub->Place3})
            s->sprite = hub->EmptySprite.get();
        while (Object* o = rig.world().find("Fallen")) {
            o->setName("Cleared");
            rig.world().destroy(*o);
        }
        rig.step(1);
    }
}

/// One thing of each kind that opens, where it stands, and how a hand works it.
struct Opening {
    const char* thing;  // the part that moves
    const char* room;   // the room it opens into, where he must still be after it has moved
    std::optional<nl::doors::Kind> kind = std::nullopt;  // its tags, where it is tagged
    const char* hand = nullptr;    // what the hand works, if not the part itself: a lever, a button
    const char* before = nullptr;  // what the hand works first: the power switch
    // How far out from the middle of where it comes to rest he stands: a drawer's middle is inside
    // its chest, and nobody stands inside a bookcase.
    float standOut = 0;
    // Only an enemy's hand opens it onto him (a grate, whose lever is across the room); only the new
    // day shuts it (the steel door); or it turns and stands across its doorway again (the bookcase).
    bool enemyOpens = false;
    bool newDayShuts = false;
    bool turns = false;
};

enum class Rest { Shut, Open, Moving };

/// The state of an opening as the game reads it: its watcher's flags, or the hand's for the oven and
/// the larder, which nothing else opens.
Rest restOf(const Object& o, const DoorInteraction& hand) {
    auto of = [](bool moving, bool open) { return moving ? Rest::Moving : open ? Rest::Open : Rest::Shut; };
    const bool playing = o.get<Animation>() && o.get<Animation>()->isPlaying();
    if (const auto* d = o.get<OpenCloseDoors>()) return of(d->DoorMoving, d->DoorOpen);
    if (const auto* c = o.get<ClosetSystem>()) return of(c->isMoving, c->Opened);
    if (const auto* e = o.get<ElectricDoor>()) return of(e->isOpening, e->Open);
    if (const auto* g = o.get<GallerDoor>())
        return of(!o.compareTag(nl::doors::model(nl::doors::Kind::Grate).openTag) &&
                      !o.compareTag(nl::doors::model(nl::doors::Kind::Grate).closedTag),
                  g->DoorOpen);
    if (&o == hand.Ugn.get()) return of(playing, hand.UgnOpen);
    if (&o == hand.FrigdeDoor.get()) return of(playing, hand.FridgeOpen);
    return of(playing, false);
}

const char* nameOf(Rest r) {
    return r == Rest::Shut ? "shut" : r == Rest::Open ? "open" : "moving";
}

class Doors : public Hands {
protected:
    Doors() { hand = rig.world().find(names::GameController)->get<DoorInteraction>(); }

    Rest rest(const Object& o) const { return restOf(o, *hand); }
    /// Waits until it has come to rest, and a little more for whoever it moved to settle.
    void waitForRest(const Object& o) {
        for (int i = 0; i < rig.options().fps * 4 && rest(o) == Rest::Moving; ++i) rig.step(1);
        rig.stepSeconds(0.3f);
    }
    /// Works it with the hand, and waits until it has come to rest; the answer if the hand failed.
    std::string work(const Opening& o, Object& part) {
        const std::string answer = run(std::string("use ") + (o.hand ? o.hand : o.thing));
        rig.stepSeconds(0.2f);  // its clip starts the frame after the tap
        waitForRest(part);
        return ok(answer) ? "" : answer;
    }
    /// What solid thing his body is inside, the moving part aside: it lets him through until he
    /// steps out of it.
    std::string insideOf(const Object& part) {
        const auto* body = player().get<CharacterController>();
        const float r = body->radius() * 0.9f;
        for (float up = body->radius(); up <= body->height() - body->radius(); up += r)
            for (Collider* c : physics(rig.world()).overlapSphere(feet() + vec3(0, up, 0), r))
                if (&c->object() != &player() && &c->object() != &part && !c->object().isChildOf(part))
                    return c->object().path();
        return "";
    }
    /// His whole body within the room's own box.
    bool within(const nl::Room& room) {
        const float r = player().get<CharacterController>()->radius();
        for (const vec3 side : {vec3(r, 0.3f, 0), vec3(-r, 0.3f, 0), vec3(0, 0.3f, r), vec3(0, 0.3f, -r)})
            if (!room.contains(feet() + side)) return false;
        return true;
    }

    /// Walks to it and works it open and shut; then, standing where it comes to rest, has it move
    /// onto him, and sees that it left him in the room, free, and able to walk off.
    void openShutAndStandIn(const Opening& o) {
        SCOPED_TRACE(o.thing);
        Object* found = rig.world().findAny(o.thing);
        ASSERT_NE(found, nullptr);
        Object& part = *found;
        const nl::Room& room = *rig.world().find(o.room)->get<nl::Room>();
        auto isNow = [&](Rest want) {
            EXPECT_EQ(nameOf(rest(part)), nameOf(want));
            if (!o.kind) return;
            const nl::doors::Model& tags = nl::doors::model(*o.kind);
            EXPECT_EQ(part.tag(), want == Rest::Open ? tags.openTag : tags.closedTag);
        };
        const Collider::Bounds shut = solidBox(part);
        if (o.before) {
            ASSERT_EQ(work({.thing = o.before, .room = o.room}, *rig.world().findAny(o.before)), "");
        }
        ASSERT_EQ(work(o, part), "");
        const vec3 workedFrom = feet();
        // The bookcase turns and stands across its doorway again.
        isNow(o.turns ? Rest::Shut : Rest::Open);
        const Collider::Bounds open = solidBox(part);
        // Out of it into the room, whichever way it faces now.
        vec3 out = part.transform().forward();
        out.y = 0;
        if (glm::dot(out, (room.boundsMin + room.boundsMax - open.min - open.max) * 0.5f) < 0) out = -out;

        // He stands where it comes to rest, and it moves onto him. The steel door comes to rest open
        // inside the wall: he stands in its doorway, and the new day shuts it.
        auto standAt = [&](const Collider::Bounds& box) {
            vec3 stand = (box.min + box.max) * 0.5f + out * o.standOut;
            stand.y = room.boundsMin.y + 0.3f;
            player().transform().setPosition(stand + vec3(0, 0.8f, 0));
            rig.stepSeconds(0.5f);
            return stand;
        };
        vec3 stood;
        if (o.newDayShuts) {
            stood = standAt(shut);
            doorControl().AllDoorClosed();
            rig.stepSeconds(0.2f);
            waitForRest(part);
            isNow(Rest::Shut);
        } else {
            if (!o.turns) {
                ASSERT_EQ(work(o, part), "");
                isNow(Rest::Shut);
            }
            stood = standAt(open);
            run("events");  // what came before
            if (o.enemyOpens) {
                part.get<Animation>()->play(nl::doors::model(*o.kind).openClip);
            } else {
                ASSERT_EQ(work(o, part), "");
            }
            if (o.turns) {
                const std::string turned = run("events");
                EXPECT_NE(turned.find(nl::doors::model(nl::doors::Kind::Revolving).openClip),
                          std::string::npos)
                    << "it did not turn: " << turned;
            }
            rig.stepSeconds(0.2f);
            waitForRest(part);
        }
        const vec3 f = feet();
        const std::string where = fmt::format(" (stood at {:.2f} {:.2f} {:.2f}, now at {:.2f} {:.2f} {:.2f})",
                                              stood.x, stood.y, stood.z, f.x, f.y, f.z);
        EXPECT_TRUE(within(room)) << "shoved out of " << o.room << where;
        EXPECT_EQ(insideOf(part), "") << "he stands inside it" << where;
        const std::string answer = run("walk " + mark(workedFrom));
        clearMarks();
        EXPECT_TRUE(ok(answer)) << "he cannot walk away: " << answer << where;
        // Shut again for whoever comes next.
        if (o.enemyOpens)
            doorControl().AllDoorClosed();
        else if (!o.turns && !o.newDayShuts)
            work(o, part);
        waitForRest(part);
    }

    DoorControl& doorControl() { return *rig.world().find(names::GameController)->get<DoorControl>(); }

    DoorInteraction* hand = nullptr;
};

using K = nl::doors::Kind;

TEST_F(Doors, OnTheGroundFloorEachKindOpensAndShutsByHandAndNoneShovesThePlayerThroughAWall) {
    const Opening openings[] = {
        {.thing = "Hall/Doorway/Door", .room = "Hall", .kind = K::Inner},
        {.thing = "Hall/Closet/Body/Hinge/Door", .room = "Hall", .kind = K::ClosetV},
        {.thing = "Hall/Locker/Body/Hinge/Door", .room = "Hall", .kind = K::Locker},
        {.thing = "Hall/ChestOfDrawers/Drawer1", .room = "Hall", .kind = K::Drawer, .standOut = 0.6f},
        {.thing = "OvenDoor", .room = "Kitchen"},
        {.thing = "Kitchen/WallCupboard9/Body/Hinge/Door", .room = "Kitchen", .kind = K::KitchenUp},
        {.thing = "Kitchen/FloorCupboard9/Body/Hinge/Door", .room = "Kitchen", .kind = K::KitchenUnder},
        {.thing = "LarderDoor", .room = "Pantry"},
    };
    for (const Opening& o : openings) openShutAndStandIn(o);
}

TEST_F(Doors, BelowStairsTheRubbishRoomTheGrateByItsLeverAndTheSteelDoorInAPowerCut) {
    const Opening openings[] = {
        {.thing = "RubbishRoomDoor", .room = "Passage", .kind = K::RubbishRoom},
        {.thing = "Grate1", .room = "BoilerRoom", .kind = K::Grate, .hand = "Lever1", .enemyOpens = true},
        // A hand's breadth into the workshop: dead in the middle of the steel, either side is as near.
        {.thing = "ElectricDoor",
         .room = "Workshop",
         .before = "ElectricSwitch",
         .standOut = 0.1f,
         .newDayShuts = true},
    };
    for (const Opening& o : openings) openShutAndStandIn(o);
}

TEST_F(Doors, UpstairsTheLinenPressFoldsDownAndTheBookcaseTurnsOnTheButtonEitherSide) {
    // The bookcase turns by the door lever's gear: set in its slot upstairs, it brings the button.
    ASSERT_EQ(rig.run("give DoorSwitch").rfind(R"({"ok":true)", 0), 0u);
    const std::string placed = rig.run("use DoorSwitchPlace");
    ASSERT_EQ(placed.rfind(R"({"ok":true)", 0), 0u) << placed;
    const Opening openings[] = {
        {.thing = "TopHall/TopHallLinenPress/Body/Hinge/Door", .room = "TopHall", .kind = K::ClosetH},
        {.thing = "SnurrDoor",
         .room = "Library",
         .hand = "DoorSwitchInPlace",
         .standOut = 0.8f,
         .turns = true},
        {.thing = "SnurrDoor",
         .room = "LibraryCloset",
         .hand = "DoorSwitchInPlace2",
         .standOut = 0.8f,
         .turns = true},
    };
    for (const Opening& o : openings) openShutAndStandIn(o);
}

}  // namespace
}  // namespace nl::rig
